// The technical-support window: its opening, the ticket file's name, the request boxes, the panes,
// the documents and Close.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "platform/paths.h"
#include "support/layout_checks.h"
#include "support/requestlists.h"
#include "support/techsupportdb.h"
#include "techsupport_fixture.h"

namespace {

using requestlists::List;

// Seeds one historical request and one ticket in an inner scope, so the database is closed before
// the window opens. The test then checks that opening empties both tables.
TEST_F(TechSupportTest, OpeningEmptiesTheSupportDatabase) {
    {
        db::Database master = techsupport::openMaster();
        requestlists::add(master, List::Historical, {"CA-2010-140", "Oak", "1 Main", "Fresno", "93721"});
        master.execute("INSERT INTO [TechSupportTicket] ([FirstLastName]) VALUES ('earlier')");
    }
    auto window = open();
    EXPECT_EQ(masterCount("Historical"), 0);
    EXPECT_EQ(masterCount("TechSupportTicket"), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_TRUE(window->windowTitle().isEmpty());
    expectNothingCutOff(*window);
}

// Name and phone alone do not name the ticket. A blank e-mail counts as filled, and any index
// passed to the focus handler triggers the check. The name is taken from the fixed clock, and the
// file is created then.
TEST_F(TechSupportTest, TheTicketIsNamedOnceWhenTheContactIsComplete) {
    auto window = open();
    window->txtUserInfo[0]->setText("Ann Lee");
    window->txtUserInfo[1]->setText("559-555-0100");
    window->txtUserInfo_LostFocus(1);
    EXPECT_TRUE(window->ticketFileName().isEmpty());
    window->txtUserInfo[2]->setText(" ");  // blanks count as filled
    window->txtUserInfo_LostFocus(7);      // any contact field can be the moment
    EXPECT_EQ(window->ticketFileName(), expectedTicketName());
    EXPECT_TRUE(std::filesystem::exists(folder.file(expectedTicketName())));
    EXPECT_EQ(gUserName, "Ann Lee");
    // The ticket is named only once. A later name change neither renames the file nor changes
    // gUserName.
    window->txtUserInfo[0]->setText("Ann Lee-Park");
    window->txtUserInfo_LostFocus(0);
    EXPECT_EQ(window->ticketFileName(), expectedTicketName());
    EXPECT_EQ(gUserName, "Ann Lee");
}

TEST_F(TechSupportTest, TheListBoxesOfferTheirPanelsAndDropTheirLists) {
    auto window = open();
    contact(*window);
    // Request boxes 1 and 2 do not enable button 4; only box 3 does.
    window->chkIssues[1]->click();
    window->chkIssues[2]->click();
    EXPECT_FALSE(window->cmdHowTo[4]->isEnabled());
    window->chkIssues[3]->click();
    EXPECT_TRUE(window->cmdHowTo[4]->isEnabled());
    EXPECT_FALSE(window->fraHistorical_DBProps->isVisible()) << "the panel does not open by itself";
    window->chkIssues[3]->click();
    EXPECT_FALSE(window->cmdHowTo[4]->isEnabled()) << "an empty list goes without a question";

    window->chkIssues[4]->click();
    window->cmdHowTo[5]->click();
    typeProperty(*window, "CA-2020-123", "Elm Court");
    window->cmdAddDBProp->click();
    // Button 14 returns to the main area. The pending caption now shows the added request.
    window->cmdHowTo[14]->click();
    EXPECT_FALSE(window->cmdPending[1]->text().isEmpty());

    // Unticking a box whose list has rows asks first. No leaves the box ticked, the button enabled
    // and the row stored. The question carries a critical icon and the program's own title.
    ui->expectMsgBox(ui::vbNo, "This action will delete all the property records you've requested to add.");
    window->chkIssues[4]->click();
    EXPECT_TRUE(window->chkIssues[4]->isChecked());
    EXPECT_TRUE(window->cmdHowTo[5]->isEnabled());
    EXPECT_EQ(masterCount("CAPropsDB"), 1);
    EXPECT_EQ(ui->prompts().back().icon(), ui::vbCritical);
    EXPECT_EQ(ui->prompts().back().title, ui::appTitle()) << "no title of its own";

    // Yes clears the caption and the CAPropsDB table. Ticking the box again opens the panel on an
    // empty list.
    ui->expectMsgBox(ui::vbYes, "This action will delete all the property records you've requested to add.");
    window->chkIssues[4]->click();
    EXPECT_FALSE(window->cmdHowTo[5]->isEnabled());
    EXPECT_TRUE(window->cmdPending[1]->text().isEmpty());
    EXPECT_EQ(masterCount("CAPropsDB"), 0);
    window->chkIssues[4]->click();
    window->cmdHowTo[5]->click();
    EXPECT_EQ(window->cmdCAPropsRows->text(), "(0) Rows");
}

TEST_F(TechSupportTest, APanelOpensOnlyForACompleteContact) {
    auto window = open();
    window->chkIssues[4]->click();
    window->txtUserInfo[0]->setText("Ann Lee");
    // With only the name typed, button 5 shows this message and the panel stays closed.
    ui->expectMsgBox(ui::vbOK,
                     "Your Name, Phone and Email must be completed before you can request that a property be added "
                     "to the CAProps database.",
                     "Missing Data");
    window->cmdHowTo[5]->click();
    EXPECT_FALSE(window->fraAddCAProperty->isVisible());
    EXPECT_FALSE(window->mFormatPIN_CAProps()) << "no panel opened yet: the check answers nothing";

    contact(*window);
    // The size is taken before the panel opens, to show the window grows in both width and height.
    const QSize main = window->size();
    window->cmdHowTo[5]->click();
    EXPECT_TRUE(window->fraAddCAProperty->isVisible());
    EXPECT_GT(window->width(), main.width());
    EXPECT_GT(window->height(), main.height());
    EXPECT_FALSE(window->cmdAddDBProp->isEnabled());
    EXPECT_FALSE(window->cmdDeleteCAProps->isEnabled());
    EXPECT_TRUE(window->cmdAddDBProp->isDefault());
    expectNothingCutOff(*window);
    const int panelHeight = window->height();
    // Back on the main area the window keeps the panel's height. The historical panel then opens
    // from box 3 and button 4.
    window->cmdHowTo[14]->click();
    EXPECT_TRUE(window->fraMain->isVisible());
    EXPECT_EQ(window->height(), panelHeight) << "the height stays";
    window->chkIssues[3]->click();
    window->cmdHowTo[4]->click();
    EXPECT_TRUE(window->fraHistorical_DBProps->isVisible());
    expectNothingCutOff(*window);
    window->cmdHowTo[10]->click();
}

TEST_F(TechSupportTest, TheInformationPanesCoverTheMainArea) {
    auto window = open();
    const struct {
        int button;
        const char* heading;
        int box;
    } panes[] = {{3, "WINDOWS CONFIGURATION", 0}, {1, "SOFTWARE TRAINING", 1}, {0, "SETTING APPOINTMENTS", 2}};
    for (const auto& pane : panes) {
        SCOPED_TRACE(pane.heading);
        window->cmdReadMe[pane.button]->click();
        EXPECT_TRUE(window->fraReadMeText->isVisible());
        // While a pane is open, the main area and the side bar are disabled; closing the pane
        // enables them again.
        EXPECT_FALSE(window->fraMain->isEnabled());
        EXPECT_FALSE(window->fraSideBar->isEnabled());
        EXPECT_EQ(window->lblReadMeTopic->text(), pane.heading);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(window->txtReadMeSoftware[i]->isVisible(), i == pane.box);
        }
        expectNothingCutOff(*window);
        window->cmdCloseFraReadme->click();
        EXPECT_FALSE(window->fraReadMeText->isVisible());
        EXPECT_TRUE(window->fraMain->isEnabled());
        EXPECT_TRUE(window->fraSideBar->isEnabled());
    }
}

TEST_F(TechSupportTest, TheDocumentsAndTheAddressHint) {
    folder.writeFile("Guide/Booking User View.pdf", "%PDF-1.4");
    auto window = open();
    // Document button 2 finds the PDF written under Guide and hands its path to shellOpen. The
    // scripted backend records that path and opens nothing.
    window->cmdReadThis[2]->click();
    ASSERT_EQ(ui->shellOpened().size(), 1);
    EXPECT_EQ(paths::toPath(ui->shellOpened().last()), folder.file("Guide/Booking User View.pdf"));
    // Document button 3 shows two messages, in this order: the printing hint, then a notice that
    // its PDF, which was never written, is not installed.
    ui->expectMsgBox(ui::vbOK,
                     "The PDF file that will be displayed can be printed and/or emailed to your IT "
                     "department.");
    ui->expectMsgBox(ui::vbOK, "'CA_Veltrane Install and Config Info (2025).pdf' is not installed");
    window->cmdReadThis[3]->click();
    ui->expectMsgBox(ui::vbOK, "Only enter the primary property address.");
    window->cmdStreetOnly[0]->click();
}

TEST_F(TechSupportTest, CloseAsksWhenNothingWasSent) {
    auto window = open();
    // Each Close press asks once. No keeps the window open; Yes closes it.
    ui->expectMsgBox(ui::vbNo, "You have not requested Technical Support.", "Very NO SUPPORT");
    window->cmdOkCancel[1]->click();
    EXPECT_TRUE(window->isVisible());
    ui->expectMsgBox(ui::vbYes, "Do you want to close this form without requesting Technical Support?");
    window->cmdOkCancel[1]->click();
    EXPECT_FALSE(window->isVisible());

    auto again = open();
    // Closing through the window's close box shows no prompt. An unexpected prompt would fail the
    // test.
    again->close();  // the close box asks nothing
    EXPECT_FALSE(again->isVisible());
}

TEST_F(TechSupportTest, AForeignSupportDatabaseIsToldAndTheWindowCloses) {
    // 2048 bytes of 'x' are not a usable database. The message is queued before open() because it
    // is shown while the window opens, and the window then closes.
    folder.writeFile("TechSupport.dat", QByteArray(2048, 'x'));
    ui->expectMsgBox(ui::vbOK, "cannot be used", "Tech Support Unavailable");
    auto window = open();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(folder.readFile("TechSupport.dat"), QByteArray(2048, 'x')) << "the file is left as it was";
}

TEST_F(TechSupportTest, TheProblemHoldsAtMost400Characters) {
    auto window = open();
    // 450 characters are typed and the box keeps only the first 400.
    window->txtProblems->setPlainText(QString(450, QLatin1Char('p')));
    EXPECT_EQ(window->txtProblems->toPlainText().size(), 400);
}

}  // namespace
