// The support links: pages, mail, folders, address copies, the contact document and the system
// information.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "about_fixture.h"
#include "common/globals.h"
#include "platform/paths.h"
#include "support/supportlinks.h"

namespace {

// Six link clicks open five things, because contact 7 does not exist and opens nothing. The shell
// calls are recorded in click order, and no prompt is raised while the shell reports success.
TEST_F(AboutTest, LinksOpenTheirPagesAndMail) {
    setting("Support", "RemoteSupportPage", "https://help.example.org/join");
    setting("Support", "RAZHelpMail", "raz-help@example.org");
    auto window = open();
    window->lblVeltraneURL_Click();
    window->lblLogMeIn_Click();
    window->lblMailTo_Click();
    window->lblVIZO_TIC_Click();
    window->lblVIZO_MailTo_Click(2);
    window->lblVIZO_MailTo_Click(7);  // no such contact
    const QStringList opened = ui->shellOpened();
    ASSERT_EQ(opened.size(), 5);
    EXPECT_EQ(opened[0], supportlinks::makerWebSite(false));
    EXPECT_EQ(opened[1], "https://help.example.org/join");
    // The mail link is a mailto address, so the address is the URL's path and the subject and
    // empty body are its decoded query.
    EXPECT_EQ(QUrl(opened[2]).path(), "raz-help@example.org");
    EXPECT_EQ(QUrl(opened[2]).query(QUrl::FullyDecoded), "subject=User Request&body=");
    EXPECT_TRUE(opened[3].endsWith("/ctcac/compliance/tic.pdf"));
    EXPECT_EQ(QUrl(opened[4]).path(), supportlinks::agencyContact(2));
    EXPECT_TRUE(ui->prompts().empty());

    // From here on the shell reports failure, so the mail link shows the one expected message box.
    // The empty link shows none, which leaves the prompt count at exactly one.
    ui->setShellOpenResult(false);
    ui->expectMsgBox(ui::vbOK, "Unable to create an eMail message.", "Unable to Create Message");
    window->lblMailTo_Click();
    window->ExecuteMailTo({});  // an empty link is dropped without a word
    EXPECT_EQ(ui->prompts().size(), 1u);
    window->cmdOK->click();
}

// In CA mode the first copy button copies the HUD help address from the settings, and the fourth
// copies agency contact 2.
TEST_F(AboutTest, TheCopyButtonsCopyTheAddressShown) {
    setting("Support", "HUDHelpMail", "ca-help@example.org");
    gCAMode = true;
    auto window = open();
    window->cmdMailTo[0]->click();
    EXPECT_EQ(clipboard(), "ca-help@example.org");
    window->cmdMailTo[3]->click();
    EXPECT_EQ(clipboard(), supportlinks::agencyContact(2));
    window->cmdOK->click();
}

// Heading 3 opens the folder of the report file and heading 4 opens the program folder. Heading 1
// adds no shell call, so two calls are recorded.
TEST_F(AboutTest, TheHeadingsOpenAndTheHiddenSpotsCopyTheFolders) {
    gDBFullPath = QStringLiteral("/home/ann/Reports/Oak.raz");
    auto window = open();
    window->Label3_DblClick(3);
    window->Label3_DblClick(4);
    window->Label3_DblClick(1);  // the support heading names no folder
    ASSERT_EQ(ui->shellOpened().size(), 2);
    EXPECT_EQ(ui->shellOpened()[0], "/home/ann/Reports");
    EXPECT_EQ(ui->shellOpened()[1], paths::fromPath(folder.path()));
    // Label4 copies the same report folder that heading 3 opened.
    window->Label4_DblClick();
    EXPECT_EQ(clipboard(), "/home/ann/Reports");
    window->cmdOK->click();

    // With this report path there is no report folder. Heading 3 adds no shell call, and the count
    // is still 2 from the first window because the record spans windows. lblPercent copies an
    // empty text.
    gDBFullPath = QStringLiteral("/NOTSET.raz");
    auto none = open();
    none->Label3_DblClick(3);
    EXPECT_EQ(ui->shellOpened().size(), 2) << "no report file, no folder to show";
    none->lblPercent_Click();
    EXPECT_EQ(clipboard(), "");
    none->cmdOK->click();
}

// The first click finds no file under Guide/ and shows the expected box instead of opening
// anything. After the stub is written, the second click opens it, so only one shell call is
// recorded.
TEST_F(AboutTest, TheContactDocumentIsAGuideDocument) {
    auto window = open();
    ui->expectMsgBox(ui::vbOK, "'Contact Veltrane.pdf' is not installed", "Help Document Not Found");
    window->cmdHelp[1]->click();
    folder.writeFile("Guide/Contact Veltrane.pdf", "%PDF-1.4");
    window->cmdHelp[1]->click();
    ASSERT_EQ(ui->shellOpened().size(), 1);
    EXPECT_EQ(paths::toPath(ui->shellOpened().last()), folder.file("Guide/Contact Veltrane.pdf"));
    window->cmdOK->click();
}

TEST_F(AboutTest, SystemInfoShowsTheReportOnThisComputer) {
    auto window = open();
    QString report;
    // The information dialog runs modally. The scripted handler reads the report and clicks Close
    // so that cmdSysInfo's click can return.
    ui->expectModal(ScriptedUi::shown([&report](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmSysInfo");
        report = dialog.findChild<QPlainTextEdit*>("txtReport")->toPlainText();
        dialog.findChild<QPushButton*>("cmdClose")->click();
    }));
    window->cmdSysInfo->click();
    EXPECT_FALSE(report.isEmpty());
    // The report text has bare line feeds only.
    EXPECT_FALSE(report.contains("\r"));
    window->cmdOK->click();
}

}  // namespace
