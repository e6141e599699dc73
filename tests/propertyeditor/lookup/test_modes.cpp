// The state property list window by the mode its caller set: what its buttons say and answer in
// browse, California add and re-set, and RAZ modes, Cancel's questions, the timer's search by the
// current property's name, the can't-find notice, the help, and what the window looks like.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/globals.h"
#include "lookup_fixture.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "support/layout_checks.h"

// The fixture adds one helper to LookupTest. Escape is delivered through sendEvent, which is
// synchronous, so the next check already sees what the key did.
class LookupModes : public LookupTest {
protected:
    void pressEscape(frmPropertyCAGet& window) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &escape);
    }
};

// Browse mode (ShowVIZO) shows a single Close button and hides the second one. The current number
// and name are copied into the labels. Closing by double-click answers no number and raises no
// prompt.
TEST_F(LookupModes, BrowsingEndsWithCloseAndAnswersNothing) {
    caList();
    gShowMode = QStringLiteral("ShowVIZO");
    gResetProjectID = true;  // left by an earlier editor: browsing stays browsing
    gProjectID = QStringLiteral("CA-2010-140");
    gPropertyName = QStringLiteral("Oak Court");
    gPropPicked = true;
    auto window = openWindow();
    EXPECT_EQ(window->cmdOKCancel[0]->text(), "Close");
    EXPECT_TRUE(window->cmdOKCancel[0]->isEnabled());
    EXPECT_FALSE(window->cmdOKCancel[1]->isVisibleTo(window.get()));
    EXPECT_EQ(window->lblCurrProjectID[1]->text(), "CA-2010-140");
    EXPECT_EQ(window->lblCurrProjectID[3]->text(), "Oak Court");
    // Timer1_Timer's search by name is not armed when browsing.
    EXPECT_FALSE(window->bFindOnOpen);
    pressEscape(*window);
    // Escape leaves the window open here because Cancel is hidden.
    EXPECT_TRUE(window->isVisible()) << "no Cancel to press";
    window->grdProperty_DblClick();
    EXPECT_FALSE(window->isVisible());
    // gPropPicked keeps the value it had before the window opened; browsing does not clear it.
    EXPECT_TRUE(gPropPicked);
    EXPECT_TRUE(gSelectedProjectID.isEmpty());
    EXPECT_TRUE(ui->prompts().empty());
}

// A re-set shows Update and arms the timer. The first tick puts the first word of the current
// name, "Sunset", into the name box and searches by it. A later tick in the same opening leaves
// the box alone.
TEST_F(LookupModes, ReSettingACaliforniaNumberAnswersTheEntryAndSearchesByTheCurrentName) {
    caList();
    gResetProjectID = true;
    gProjectID = QStringLiteral("CA-2099-001");
    gPropertyName = QStringLiteral("Sunset Villas of the Bay");
    auto window = openWindow();
    EXPECT_EQ(window->cmdOKCancel[0]->text(), "&Update");
    EXPECT_EQ(window->cmdOKCancel[0]->toolTip(), "Updates the current ProjectID number.");
    EXPECT_TRUE(window->bFindOnOpen);
    window->Timer1_Timer();
    EXPECT_EQ(window->txtPropName->text(), "Sunset");
    EXPECT_EQ(window->cmdFindAll[0]->text(), "&Find by Project Name");
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2010-123"});
    window->txtPropName->setText(QStringLiteral("o"));
    window->Timer1_Timer();
    EXPECT_EQ(window->txtPropName->text(), "o") << "once per opening";

    // Update answers with the row found by the name search, sets the mode to Edit and clears
    // gPropPicked.
    window->cmdOKCancel[0]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(gSelectedProjectID, "CA-2010-123");
    EXPECT_EQ(gSelectedPropName, "Sunset Villas");
    EXPECT_EQ(gAddEditMode, "Edit");
    EXPECT_FALSE(gPropPicked) << "a re-set answers no picked property";

    // A one-word name leaves the box as it is; Cancel answers nothing.
    gPropertyName = QStringLiteral("Sunrise");
    // The answer is cleared first so that the check after Escape can tell that Cancel answered
    // nothing.
    gSelectedProjectID.clear();
    window = openWindow();
    window->Timer1_Timer();
    EXPECT_TRUE(window->txtPropName->text().isEmpty());
    // A one-word name triggers no search, so all five rows from the opening list stay.
    EXPECT_EQ(shownNumbers(*window).size(), 5);
    pressEscape(*window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(gSelectedProjectID.isEmpty());
}

// With the California list, RAZ_PIN mode shows Load and arms the BIN proposal. Cancel asks whether
// to add a property by hand. Yes sets Add mode and both picked flags. No clears gPropPicked.
// Neither answer writes a Property row.
TEST_F(LookupModes, CancelOfACaliforniaAddOffersAManualEntry) {
    caList();
    gShowMode = QStringLiteral("RAZ_PIN");
    gPropPicked = true;
    auto window = openWindow();
    EXPECT_EQ(window->cmdOKCancel[0]->text(), "&Load");
    EXPECT_TRUE(window->bAddBINs);
    EXPECT_TRUE(window->lblCurrProjectID[1]->text().isEmpty());
    // The whole question is compared, including its CRLF line ends and the indent of three blanks.
    const QString question = QStringLiteral(
        "Do you want to enter a NEW PROPERTY manually?\r\n\r\n   YES - Enter a New Property Manually\r\n   NO - "
        "Return to the Home Page without adding a new Property\r\n");
    // The answer is queued before the click that raises the question.
    ui->expectMsgBox(ui::vbYes, question, QStringLiteral("Verify Action"));
    window->cmdOKCancel[1]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(gAddEditMode, "Add");
    EXPECT_TRUE(gPropPicked);
    EXPECT_TRUE(gPropPicked2);

    window = openWindow();
    // gPropPicked2 was set by the Yes above, and the new opening clears it again.
    EXPECT_FALSE(gPropPicked2) << "every opening starts without a manual entry";
    ui->expectMsgBox(ui::vbNo, question, QStringLiteral("Verify Action"));
    window->cmdOKCancel[1]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(gPropPicked);
    EXPECT_EQ(count(QStringLiteral("Property")), 0);
}

// With the RAZ list, Apply answers the chosen row's number and name in Edit mode and sets
// gPropPicked, but creates nothing. Cancel then asks whether to set the ID now. Yes keeps the
// window open. No closes it, setting gPropGetChosen and clearing gPropPicked.
TEST_F(LookupModes, ADesignatedHUDProjectIsAppliedOrLeftForLater) {
    razList();
    gState = QStringLiteral("HI");
    gShowMode = QStringLiteral("RAZ_PIN");
    auto window = openWindow();
    choose(*window, QStringLiteral("HI-2011-002"));
    window->cmdOKCancel[0]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(gSelectedProjectID, "HI-2011-002");
    EXPECT_EQ(gSelectedPropName, "Kona Vista");
    EXPECT_EQ(gAddEditMode, "Edit");
    EXPECT_TRUE(gPropPicked);
    EXPECT_EQ(count(QStringLiteral("Property")), 0) << "a RAZ choice creates nothing";

    gPropPicked = false;
    // The support phone setting is written before the window opens, and the question quotes it.
    setting(QStringLiteral("Support"), QStringLiteral("Phone"), QStringLiteral("1-808-555-0100"));
    window = openWindow();
    ui->expectMsgBox(ui::vbYes, QStringLiteral("immediately at  1-808-555-0100.\r\n"), QStringLiteral("Verify Action"));
    window->cmdOKCancel[1]->click();
    EXPECT_TRUE(window->isVisible()) << "Yes: the Project ID is to be set now";
    ui->expectMsgBox(ui::vbNo, QStringLiteral("   NO - I'll re-set it later\r\n"), QStringLiteral("Verify Action"));
    window->cmdOKCancel[1]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(gPropGetChosen);
    EXPECT_FALSE(gPropPicked);

    // The next case clears the mode so that Cancel takes its plain path.
    gShowMode.clear();
    gPropPicked = true;
    window = openWindow();
    window->cmdOKCancel[1]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(gPropPicked) << "outside RAZ_PIN, Cancel answers that nothing was chosen";
}

// WV has no rows, so the count reads zero and the first button is disabled. A double-click with no
// row first warns that a property must be selected, and then the search by the number box runs.
// That search finds HI-2010-001 and enables the button.
TEST_F(LookupModes, AnEmptyListAsksForAPropertyAndSearchesAgain) {
    razList();
    gState = QStringLiteral("WV");
    gShowMode = QStringLiteral("RAZ_PIN");
    auto window = openWindow();
    EXPECT_EQ(window->lblPropCount->text(), "(0) Properties");
    EXPECT_FALSE(window->cmdOKCancel[0]->isEnabled());
    // The number box is filled before the double-click, and the search that follows the warning
    // uses it.
    window->txtCTCACNumber->setText(QStringLiteral("HI2010"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("A property must be selected."), QStringLiteral("Invalid Selection"));
    window->grdProperty_DblClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownNumbers(*window), QStringList{"HI-2010-001"}) << "then the search by number ran";
    EXPECT_TRUE(window->cmdOKCancel[0]->isEnabled());
    window->reject();
}

// The third find button shows the can't-find notice and disables the grid and the main frame. Its
// info text gives the example number form. The notice's second button hides it and re-enables the
// grid. Its first button opens the tech-support dialog and then closes the lookup with nothing
// picked, even when that dialog is rejected.
TEST_F(LookupModes, ThePropertyThatCannotBeFoundGoesToATechSupportTicket) {
    caList();
    auto window = openWindow();
    window->cmdFindAll[2]->click();
    EXPECT_TRUE(window->fraCantFindPropNotice->isVisibleTo(window.get()));
    EXPECT_FALSE(window->fraGrid->isEnabled());
    EXPECT_FALSE(window->fraMain->isEnabled());
    EXPECT_TRUE(window->txtInfo->toPlainText().contains(
        QStringLiteral("This is what the CTCAC# should look like: CA-2016-123")));
    window->cmdCantFindProp[1]->click();
    EXPECT_FALSE(window->fraCantFindPropNotice->isVisibleTo(window.get()));
    EXPECT_TRUE(window->fraGrid->isEnabled());

    window->cmdFindAll[2]->click();
    // The dialog handler is registered before the click that opens the dialog, and it rejects the
    // ticket.
    expectDialog(QStringLiteral("frmTechSupport"), [](QDialog& ticket) { ticket.reject(); });
    window->cmdCantFindProp[0]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(gPropPicked);
}

// The guide files are written so that there is something to open. Browse mode's help opens the
// lookup guide. Without a mode, the fourth help button opens the load guide and the third opens a
// web address. shellOpened records each open, so last() is the most recent one.
TEST_F(LookupModes, HelpOpensTheGuideOfTheMode) {
    caList();
    folder.writeFile(QStringLiteral("Guide/CTCAC Property Lookup.pdf"), "%PDF-1.4");
    folder.writeFile(QStringLiteral("Guide/CTCAC Property Load.pdf"), "%PDF-1.4");
    gShowMode = QStringLiteral("ShowVIZO");
    auto window = openWindow();
    window->cmdHelp[1]->click();
    EXPECT_TRUE(ui->shellOpened().last().endsWith(QStringLiteral("Guide/CTCAC Property Lookup.pdf")));
    window->reject();
    gShowMode.clear();
    window = openWindow();
    window->cmdHelp[3]->click();
    EXPECT_TRUE(ui->shellOpened().last().endsWith(QStringLiteral("Guide/CTCAC Property Load.pdf")));
    window->cmdHelp[2]->click();
    EXPECT_TRUE(ui->shellOpened().last().startsWith(QStringLiteral("https://")));
    window->reject();
}

// The layout is checked for the California edition, again after the first button is pressed, and
// for the RAZ edition.
TEST_F(LookupModes, NothingIsCutOffInEitherEdition) {
    caList();
    auto window = openWindow();
    expectNothingCutOff(*window);
    window->cmdOKCancel[0]->click();
    expectNothingCutOff(*window);
    window->reject();
    razList();
    gState = QStringLiteral("HI");
    window = openWindow();
    expectNothingCutOff(*window);
    window->reject();
}
