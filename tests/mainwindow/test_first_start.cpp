// From a first start with no report file: create one through the real set-up dialog, land in the
// main window with it open, then switch to another existing file through the same dialog.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/paths.h"
#include "reportfile/frmSetupReport.h"

namespace {

class FirstStart : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        // The set-up dialog makes the user's report folder under the home folder.
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        std::filesystem::copy_file(reportFile(QStringLiteral("template")), program.file("Quarnelis.dat"));
        std::filesystem::remove(reportsFolder() / "template.raz");
        // A first run: the settings name no report file; the error trap's own key may be there already.
        std::filesystem::remove(program.file("Quarnelis.ini"));
        setting(QStringLiteral("Parameters"), QStringLiteral("Errors"), QStringLiteral("True"));
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        HomePageTest::TearDown();
    }
    QString openedPath() { return window().datProperty.databaseName(); }

    QTemporaryDir home;
    QByteArray savedHome;
};

TEST_F(FirstStart, ANewReportFileIsCreatedAndOpenedThenAnotherIsChosen) {
    const auto created = reportsFolder() / "Oak Court.raz";
    // No settings file yet is a first run: the first-use questions lead to a new file for manual entry.
    ui->expectMsgBox(ui::vbYes, "This is the first time");
    ui->expectMsgBox(ui::vbYes, "MANUALLY ENTER");
    ui->expectModal(ScriptedUi::shown([&](QDialog& d) {
        auto& dialog = static_cast<frmSetupReport&>(d);
        ui->expectSaveFile(paths::fromPath(created));
        dialog.txtPropState->setText(QStringLiteral("tx"));
        dialog.cmdSaveNewFile->click();
        dialog.cmdOkCancel[0]->click();
    }));

    start();

    ASSERT_TRUE(std::filesystem::exists(created));
    EXPECT_EQ(paths::toPath(openedPath()), created);
    EXPECT_EQ(readSetting("Parameters", "FileName"), "Oak Court");
    EXPECT_TRUE(window().cmdProperty[0]->isEnabled());  // Add works on the new, empty file

    const auto other = reportFile(QStringLiteral("Pine Grove"));
    ReportRows(other).property(QStringLiteral("Pine Grove Homes"), QStringLiteral("40/60"));
    ui->expectModal(ScriptedUi::shown([&](QDialog& d) {
        auto& dialog = static_cast<frmSetupReport&>(d);
        ui->expectOpenFile(paths::fromPath(other));
        dialog.cmdBrowse->click();
        dialog.cmdOkCancel[0]->click();
    }));

    window().mnuOpenExistingDB_Click();

    EXPECT_EQ(paths::toPath(openedPath()), other);
    EXPECT_EQ(gPropertyName, "Pine Grove Homes");
    EXPECT_EQ(readSetting("Parameters", "FileName"), "Pine Grove");
    EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini"), "Pine Grove");
}

}  // namespace
