// The certification window's colouring of missing HUD data: its fields by certification type and
// edition, the HUD bars judged from the controls and from the file alike, the household's race
// and ethnicity, the tax-credit fields switched on and off, and the colouring's errors.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/markershape_qt.h"
#include "common/globals.h"
#include "platform/datagrid_qt.h"
#include "tic_fixture.h"

namespace {

// A colour no procedure paints: a control still showing it was left as it was.
const QColor kUntouched(1, 2, 3);

// Checks run in a fixed order and the first match wins, so each field's colour becomes one letter
// and a whole row of fields can be compared as one string. Any colour that is none of the four and
// not kUntouched gives '?', so an unexpected paint fails the comparison instead of passing as a
// known letter.
char letter(const QColor& colour) {
    if (colour == entryfields::hudRequestedColour()) {
        return 'B';
    }
    if (colour == entryfields::requiredColour()) {
        return 'Y';
    }
    if (colour == entryfields::windowColour()) {
        return 'W';
    }
    if (colour == entryfields::buttonFaceColour()) {
        return 'F';
    }
    return colour == kUntouched ? '-' : '?';
}

// Every field HUD asks of a certification, filled.
const char* const kCompleteCertification =
    "UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDTaxCredit] = 1, [LihtcQualificationDate] = '2020-01-01', "
    "[AnnualIncome] = 30000, [FederalMaxEligibleIncome] = 40000, "
    "[HouseholdIncomeAtMostRecentQualificationDate] = 28000, [HouseholdSizeAtMostRecentQualificationDate] = 1, "
    "[FederalIncomeDesignation] = 60, [EffectiveDateofMostRecentIncomeCertification] = '2023-06-01', "
    "[HouseholdSizeAtMostRecentIncomeCertification] = 1, [TenantRent] = 700, [UtilityAllowance] = 50, "
    "[NonOptionalCharges] = 0, [GrossRent] = 750, [FederalMaxEligibleLIHTCRent] = 900, "
    "[FederalRentAssistanceAmount] = 0, [OtherNonFederalRentAssistance] = 0, [TotalMonthlyRentAssistance] = 0, "
    "[SourcesOfFederalRentAssistance] = NULL, [AllStudentHousehold] = 2, [StudentUseCode] = NULL, [HUDHOME] = 2, "
    "[HUDHOMEIncomeStatus] = NULL, [HUDTaxExempt] = 2, [HUDAHDP] = 2, [HUDOtherPrograms] = 0";

}  // namespace

class TicHighlight : public TicTest {
public:
    // The cases set these globals one by one. Resetting them here keeps one test's California or
    // Hawaii setting from reaching the next test.
    void TearDown() override {
        gCAMode = false;
        gHawaiiBondRHTF = false;
        TicTest::TearDown();
    }

    // A tax-credit certification with a complete head of household and nothing else filled.
    unitentry::CertificationKey addBareCertification(const QString& type, const QDate& date = QDate(2024, 6, 1)) {
        // The UPDATEs carry no WHERE and change every row of the table. Callers empty UnitEvents
        // first or hold only this one certification, so in practice only the new certification and
        // its head are changed.
        const auto c = addCertification(kUnit, date, type, 1, true, "Ames, Ann");
        db().execute("UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDTaxCredit] = 1");
        const auto ann = addMember(c, "1111", 1, true, "Ames", "Ann");
        db().execute("UPDATE [Member] SET [DateOfBirth] = '1980-01-02', [FullTimeStudent] = 2, [Disabled] = 'ND'");
        addCode("Race", ann, "W");
        addCode("Ethnicities", ann, "N");
        // Kept so tests can add codes or compare against the head that the last bare certification
        // made.
        head = ann;
        return c;
    }

    // The order here is the order of the letters in the expected strings listed above the first
    // test. optHOME[0] is the option read for the HOME status.
    std::vector<QWidget*> observedFields() {
        frmUnitsCAEvent& w = window();
        return {w.dboEventType,
                w.txtEventDate,
                w.txtMoveInDate,
                w.txtLihtcCertDate,
                w.txtHHoldSizeAtCert,
                w.cboFederalIncomeDesignation,
                w.txtTotalIncome,
                w.txtIncomeAtMoveIn,
                w.txtRent,
                w.txtRentTotalAssistance,
                w.txtSourceOfFedRentAssistDescription,
                w.cboFedIncomeSkew,
                w.fraStudentStatus,
                w.fraStudentExplanation,
                w.optHOME[0]};
    }

    // The fields' colours after the field highlighting of the edition, each painted kUntouched before.
    QString paintFields() {
        // Each field is painted kUntouched first. A '-' then proves the procedure skipped that
        // field, and cannot be confused with a field it painted in a colour the field already had.
        for (QWidget* field : observedFields()) {
            entryfields::setBackColour(field, kUntouched);
        }
        // The California edition has its own procedure, chosen by gCAMode, so one expected string
        // can be checked against whichever edition the case selects.
        gCAMode ? window().mSetBackColor_CA() : window().mSetBackColor();
        QString colours;
        for (QWidget* field : observedFields()) {
            colours += QLatin1Char(letter(entryfields::backColour(field)));
        }
        return colours;
    }

    // The bars (household, income and rent, student and programs) and "e. Other Programs".
    QString bars() {
        // One letter per HUD bar, plus a last letter for the "e. Other Programs" box. With the
        // three bars this gives the four-letter strings the tests expect, such as "FBFF".
        frmUnitsCAEvent& w = window();
        QString colours;
        for (MarkerShape* bar : w.shpHUDBar) {
            colours += QLatin1Char(letter(bar->fillColor()));
        }
        return colours + QLatin1Char(letter(entryfields::backColour(w.chkOtherProgram[4])));
    }
    // Without this, a bar the judging leaves alone would still show its earlier colour and read as
    // painted.
    void untouchBars() {
        for (MarkerShape* bar : window().shpHUDBar) {
            bar->setFillColor(kUntouched);
        }
        entryfields::setBackColour(window().chkOtherProgram[4], kUntouched);
    }
    // The procedure judges the record as saved in the file, not the controls, so a mismatch with
    // barsFromControls shows that the two ways of judging disagree.
    QString barsFromFile() {
        untouchBars();
        gCAMode ? window().mSetBackColorHUDBar_Data_CA() : window().mSetBackColorHUDBar_Data();
        return bars();
    }
    // The procedure judges what the controls currently show, including edits not yet saved.
    QString barsFromControls() {
        untouchBars();
        gCAMode ? window().mSetBackColorHUDBar_Controls_CA() : window().mSetBackColorHUDBar_Controls();
        return bars();
    }

    // Shows the certification again as the file now holds it.
    void showAgain() {
        // The data control is refreshed first and then the row-change handler runs. Without both
        // steps the window would still show, and judge, the values it read when it was opened, not
        // the rows the test has just rewritten.
        window().datUnitEvents.refresh();
        window().grdUnitEvents_RowColChange();
    }

    // Member key of the head of household made by the last call to addBareCertification.
    unitentry::MemberKey head;
};

// Fields, in order: type, effective date, move-in date, LIHTC certification date and size,
// designation, total income, income at move-in, rent, total assistance, source description,
// deeper income restriction, student status, student explanation, HOME status.
// B light blue, Y yellow, W window, F button face, - left as it was.
TEST_F(TicHighlight, TheFieldsHUDAsksForByTypeAndEdition) {
    // Each case rebuilds the certification from scratch. update is applied on top of the bare
    // certification, and election goes into gMinSetAsideElection. For example, "a recertification"
    // expects "WWBFFWBBBW--BFF": the move-in date, total income, income at move-in, rent and
    // student status are light blue, the LIHTC date and size are button face, and the source
    // description and deeper restriction are left as they were. With election 99 the sixth letter,
    // the designation, turns to B.
    const struct {
        const char* name;
        const char* type;
        QDate date;
        bool california;
        bool hawaii;  // a Hawaii bond or trust-fund property
        short election;
        const char* update;  // besides the bare certification
        const char* colours;
    } cases[] = {
        {"a recertification", "R", QDate(2024, 6, 1), false, false, 60, "", "WWBFFWBBBW--BFF"},
        {"the same in California", "R", QDate(2024, 6, 1), true, false, 60, "", "WWBFFWBBBW--BFF"},
        {"a move-in", "MI", QDate(2024, 6, 1), false, false, 60, "", "WWBFFWBBBW--BFF"},
        {"a self-certification", "SELF", QDate(2024, 6, 1), false, false, 60, "", "WWWBBWWWBW--BFF"},
        {"income averaging asks for the designation", "R", QDate(2024, 6, 1), false, false, 99, "", "WWBFFBBBBW--BFF"},
        {"a move-out", "MO", QDate(2024, 6, 1), false, false, 60, "", "WWWFFWWWWWFWFFF"},
        {"no tax credit", "R", QDate(2024, 6, 1), false, false, 60,
         "UPDATE [UnitEvents] SET [UnitType] = 'MKT', [HUDTaxCredit] = 2", "WWWFFWWWWWFWFFF"},
        {"no type", "", QDate(2024, 6, 1), false, false, 60, "", "YWWFFWWWWWFWFFF"},
        {"dated in the next year: only the student question", "R", QDate(2025, 2, 1), false, false, 60, "",
         "WWWFFWWWWW--BFF"},
        {"no HUD event", "R", QDate(2023, 6, 1), false, false, 60, "", "---------------"},
        {"a Hawaii bond property", "R", QDate(2024, 6, 1), false, true, 60, "", "---------------"},
        {"a Hawaii bond property in California", "R", QDate(2024, 6, 1), true, true, 60, "", "WWBFFWBBBW--BFF"},
        {"a student household without explanation, HOME without status", "R", QDate(2024, 6, 1), false, false, 60,
         "UPDATE [UnitEvents] SET [AllStudentHousehold] = 1, [HUDHOME] = 1", "WWBFFWBBBW--FBB"},
        {"everything given", "R", QDate(2024, 6, 1), false, false, 60, kCompleteCertification, "WWWFFWWWWWW-F-F"},
        {"assistance without its source", "R", QDate(2024, 6, 1), false, false, 60,
         "UPDATE [UnitEvents] SET [FederalRentAssistanceAmount] = 125, [TotalMonthlyRentAssistance] = 125",
         "WWBFFWBBBWB-BFF"},
    };
    // The globals are set and the table is emptied before open(), so the window opens on this
    // case's edition and certification only. The window is closed at the end of each case so the
    // next case opens it afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gCAMode = c.california;
        gHawaiiBondRHTF = c.hawaii;
        gMinSetAsideElection = c.election;
        db().execute("DELETE FROM [UnitEvents]");
        addBareCertification(c.type, c.date);
        // An empty update string fails this first-character test, so no empty statement is
        // executed.
        if (*c.update) {
            db().execute(c.update);
        }
        open();
        EXPECT_EQ(paintFields(), QString(c.colours));
        closeWindow();
    }
}

// With no rows at all, the type and effective date are left alone and every other field still gets
// a plain window or button-face colour, never a request for data.
TEST_F(TicHighlight, AUnitWithoutCertificationsAsksForNothing) {
    open();
    ASSERT_EQ(window().grdUnitEvents->rows(), 0);
    EXPECT_EQ(paintFields(), "--WFFWWWW--W--F");
}

// Every tab's bar shows whichever tab is open, in one row above the tabs, each over its own tab.
TEST_F(TicHighlight, EachBarStandsOverItsOwnTabWhicheverTabIsOpen) {
    // Each tab in turn is made current, and the positions of all three bars are checked against
    // all three tabs.
    addBareCertification("R");
    frmUnitsCAEvent& w = open();
    const QTabBar* tabs = w.tabDetails->tabBar();
    for (int shown = 0; shown < 3; ++shown) {
        w.tabDetails->setCurrentIndex(shown);
        // Pending events are processed so that showing the new tab and laying it out take effect
        // before any geometry is read.
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            const MarkerShape* bar = w.shpHUDBar[static_cast<std::size_t>(i)];
            // The tab and the bar are both mapped into the window's coordinates, so they are
            // compared in one frame of reference. A bar must end at or above the top of its tab
            // and lie within the tab's left and right edges.
            const QRect tab(tabs->mapTo(&w, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
            const QRect shape(bar->mapTo(&w, QPoint(0, 0)), bar->size());
            EXPECT_TRUE(bar->isVisible()) << "bar " << i << ", tab " << shown << " open";
            EXPECT_LE(shape.bottom(), tab.top()) << "bar " << i;
            EXPECT_GE(shape.left(), tab.left()) << "bar " << i;
            EXPECT_LE(shape.right(), tab.right()) << "bar " << i;
        }
    }
}

// The bars judged from the file and from the controls showing the same certification.
TEST_F(TicHighlight, TheBarsFromTheFileAndFromTheControlsAgree) {
    // The window stays open for every case of one edition. Each case first puts the file back to a
    // complete certification and then applies its single change.
    const struct {
        const char* name;
        const char* update;
        const char* bars;
    } cases[] = {
        {"nothing lacking", "", "FFFF"},
        {"no rent", "UPDATE [UnitEvents] SET [TenantRent] = NULL", "FBFF"},
        {"assistance without its source", "UPDATE [UnitEvents] SET [FederalRentAssistanceAmount] = 125", "FBFF"},
        {"a source without assistance", "UPDATE [UnitEvents] SET [SourcesOfFederalRentAssistance] = '5'", "FBFF"},
        {"a self-certification without its last income certification",
         "UPDATE [UnitEvents] SET [EventType] = 'SELF', [EffectiveDateofMostRecentIncomeCertification] = NULL, "
         "[AnnualIncome] = NULL",
         "FBFF"},
        {"a self-certification owes no income", "UPDATE [UnitEvents] SET [EventType] = 'SELF', [AnnualIncome] = NULL",
         "FFFF"},
        {"the student question unanswered", "UPDATE [UnitEvents] SET [AllStudentHousehold] = 3", "FFBF"},
        {"a student household without explanation", "UPDATE [UnitEvents] SET [AllStudentHousehold] = 1", "FFBF"},
        {"HOME without status", "UPDATE [UnitEvents] SET [HUDHOME] = 1", "FFBF"},
        {"an other program without status",
         "INSERT INTO [OtherProgram] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], "
         "[EventType], [EventNumber], [NameOfTheProgram]) SELECT [ProjectID], [PropNumber], [BldgNumber], "
         "[BldgState], [UnitID], [EventDate], [EventType], [EventNumber], 'CDBG' FROM [UnitEvents]; "
         "UPDATE [UnitEvents] SET [HUDOtherPrograms] = 1",
         "FFBB"},
        {"a member without an SSN", "UPDATE [Member] SET [MemberID] = 'NONE'", "BFFF"},
    };
    // Both editions must give the same bars for each case, which is why RAZ and California run the
    // same table.
    for (const bool california : {false, true}) {
        SCOPED_TRACE(california ? "California" : "RAZ");
        gCAMode = california;
        db().execute("DELETE FROM [UnitEvents]");
        addBareCertification("R");
        open();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // These four statements reset the certification to "nothing lacking": no other
            // programs, a recertification, every HUD field filled, and an SSN for the member.
            // Without the reset, one case's change would carry into the next case.
            db().execute("DELETE FROM [OtherProgram]");
            db().execute("UPDATE [UnitEvents] SET [EventType] = 'R'");
            db().execute(kCompleteCertification);
            db().execute("UPDATE [Member] SET [MemberID] = '1111'");
            if (*c.update) {
                // The other-program case holds two statements separated by ';', so the update is
                // split and executed one statement at a time.
                for (const QString& statement : QString(c.update).split(';')) {
                    db().execute(statement);
                }
            }
            // Three views of the same file must agree: the bars as painted when the row is shown,
            // the bars judged from the file, and the bars judged from the controls.
            showAgain();
            ASSERT_TRUE(gIsHUDEvent);
            EXPECT_EQ(bars(), QString(c.bars)) << "as the certification shows";
            EXPECT_EQ(barsFromFile(), QString(c.bars));
            EXPECT_EQ(barsFromControls(), QString(c.bars));
        }
        closeWindow();
    }
}

TEST_F(TicHighlight, WhileEnteredTheBarsAndFieldsFollowTheEntries) {
    addBareCertification("R");
    db().execute(kCompleteCertification);
    frmUnitsCAEvent& w = open();
    // The first click of this button enters editing, as the assertion checks, and the second click
    // further down saves the certification.
    w.cmdEditCert[1]->click();
    ASSERT_TRUE(gEditingEvent);
    EXPECT_EQ(bars(), "FFFF");
    // Clearing the rent repaints both the income-and-rent bar and the rent field at once, with no
    // judging procedure called, so the painting follows the edit itself.
    w.txtRent->clear();
    EXPECT_EQ(bars(), "FBFF");
    EXPECT_EQ(letter(entryfields::backColour(w.txtRent)), 'B');
    type(w.txtRent, "700");
    EXPECT_EQ(bars(), "FFFF");
    w.optStudent[0]->setChecked(true);
    EXPECT_EQ(bars(), "FFBF") << "a student household owes its explanation";
    w.optStudentExplanation[2]->setChecked(true);
    EXPECT_EQ(bars(), "FFFF");

    // With the type set to SELF, the complete certification's LIHTC date stays white because it is
    // filled. The cleared household size then asks for data.
    w.dboEventType->setCurrentIndex(w.dboEventType->findText("SELF"));
    EXPECT_EQ(letter(entryfields::backColour(w.txtLihtcCertDate)), 'W') << "the date is there";
    w.txtHHoldSizeAtCert->clear();
    // The key-up handler is called directly so the window rejudges after the size is cleared.
    w.dboEventType_KeyUp();
    EXPECT_EQ(letter(entryfields::backColour(w.txtHHoldSizeAtCert)), 'B');
    EXPECT_EQ(letter(entryfields::backColour(w.txtTotalIncome)), 'W');
    EXPECT_EQ(bars(), "FBFF");

    // A saved certification shows the bars it showed while entered.
    w.txtHHoldSizeAtCert->setText("1");
    // Saving after the size is restored must leave the same all-clear bars both on screen and when
    // judged from the saved file.
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    EXPECT_EQ(bars(), "FFFF");
    EXPECT_EQ(barsFromFile(), "FFFF");
}

TEST_F(TicHighlight, AnIncompleteHouseholdShowsTheMembersMissingRaceOrEthnicity) {
    const auto c = addBareCertification("R");
    db().execute(kCompleteCertification);
    // Bo is given a race but no ethnicity, so the household bar asks for data while the other
    // three bars stay clear.
    const auto bo = addMember(c, "2222", 2, false, "Ames", "Bo");
    db().execute("UPDATE [Member] SET [DateOfBirth] = '1990-01-02', [FullTimeStudent] = 2, [Disabled] = 'ND'");
    addCode("Race", bo, "W");
    frmUnitsCAEvent& w = open();
    EXPECT_EQ(bars(), "BFFF") << "Bo gave no ethnicity";
    EXPECT_TRUE(w.lblMissingHudMemberData->isVisibleTo(w.fraHouseholdComp));
    // Column 1 of the members grid marks with "X" only the row of a member who lacks race or
    // ethnicity; the head's row stays empty.
    EXPECT_EQ(w.grdMembers->records().displayText(0, 1), "");
    EXPECT_EQ(w.grdMembers->records().displayText(1, 1), "X") << "the row of the member lacking it";
    w.cmdEditCert[1]->click();
    // Bo's row is selected through the bookmark and the row-change handler, so the race and
    // ethnicity controls show Bo before the bars are judged from the controls.
    w.grdMembers->setBookmark(1);
    w.grdMembers_RowColChange();
    w.mSetBackColorHUDBar_Controls();
    EXPECT_EQ(bars(), "BFFF") << "the bar stays while the member shown gave a race";
    EXPECT_EQ(letter(entryfields::backColour(w.fraRace)), 'F');
    EXPECT_EQ(letter(entryfields::backColour(w.chkEthnicity[1])), 'B');
    EXPECT_EQ(letter(entryfields::backColour(w.txtEthnicity)), 'B');
    EXPECT_TRUE(w.grdMembers->redraw());

    // A move-out household owes no member data, so the bar, the label and the row marks are all
    // cleared.
    w.dboEventType->setCurrentIndex(w.dboEventType->findText("Move Out"));
    EXPECT_EQ(bars().left(1), "F") << "a household leaving owes nothing";
    EXPECT_FALSE(w.lblMissingHudMemberData->isVisibleTo(w.fraHouseholdComp));
    EXPECT_EQ(letter(entryfields::backColour(w.fraEthnicity)), 'F');
    EXPECT_EQ(w.grdMembers->records().displayText(1, 1), "") << "its members unmarked";
}

// Fields: move-in date, LIHTC certification date, total income, household size at move-in,
// student status, student explanation, HOME status.
TEST_F(TicHighlight, TheTaxCreditBoxSwitchesItsFieldsOnAndOff) {
    addBareCertification("R");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    ASSERT_TRUE(gEditingEvent && gIsHUDEvent);
    // The order of these fields gives the positions of the letters in each case's colours.
    const auto fields = [&w] {
        return std::vector<QWidget*>{w.txtMoveInDate,    w.txtLihtcCertDate,      w.txtTotalIncome, w.txtHHSizeAtMoveIn,
                                     w.fraStudentStatus, w.fraStudentExplanation, w.optHOME[0]};
    };
    using Setup = std::function<void()>;
    // mode is passed in and read back: the procedure may rewrite it. "on" in lowercase is neither
    // "On" nor "Off", so nothing is painted ("-------") and the mode is returned unchanged. "On"
    // with a household that is leaving comes back as "Off" and paints the fields as switched off.
    const struct {
        const char* name;
        bool california;
        Setup setup;
        const char* mode;
        const char* modeAfter;
        const char* colours;
    } cases[] = {
        {"on", false, [] {}, "On", "On", "BFBBBFF"},
        {"off", false, [] {}, "Off", "Off", "WFW-FFF"},
        {"a mode neither on nor off", false, [] {}, "on", "on", "-------"},
        {"a household leaving is off", false,
         [&w] { w.dboEventType->setCurrentIndex(w.dboEventType->findText("Transfer Out")); }, "On", "Off", "WFW-FFF"},
        {"HI Bond is off", false, [&w] { w.chkHI_BondRHTF[0]->setChecked(true); }, "On", "Off", "WFW-FFF"},
        {"HI Bond greyed is no mark", false, [&w] { w.chkHI_BondRHTF[0]->setCheckState(Qt::PartiallyChecked); }, "On",
         "On", "BFBBBFF"},
        {"HI RHTF is off without the tax credit status", false,
         [&w] {
             w.chkHI_BondRHTF[1]->setChecked(true);
             w.optUnitType[1]->setChecked(true);
         },
         "On", "Off", "WFW-FFF"},
        {"HI RHTF with the tax credit status", false,
         [&w] {
             w.chkHI_BondRHTF[1]->setChecked(true);
             w.optUnitType[0]->setChecked(true);
         },
         "On", "On", "BFBBBFF"},
        {"California knows no Hawaii marks", true, [&w] { w.chkHI_BondRHTF[0]->setChecked(true); }, "On", "On",
         "BFBBBFF"},
        {"no HUD event", false, [] { gIsHUDEvent = false; }, "On", "On", "-------"},
        {"a Hawaii bond property", false, [] { gHawaiiBondRHTF = true; }, "On", "On", "-------"},
        {"a Hawaii bond property in California", true, [] { gHawaiiBondRHTF = true; }, "On", "On", "BFBBBFF"},
        {"a self-certification's date asked", false,
         [&w] { w.dboEventType->setCurrentIndex(w.dboEventType->findText("SELF")); }, "On", "On", "WBWWBFF"},
        {"a student household without explanation", false, [&w] { w.optStudent[0]->setChecked(true); }, "On", "On",
         "BFBB-BF"},
        {"HOME without status", false, [&w] { w.chkOtherProgram[1]->setChecked(true); }, "On", "On", "BFBBBFB"},
        {"HOME with its status", false,
         [&w] {
             w.chkOtherProgram[1]->setChecked(true);
             w.optHOME[2]->setChecked(true);
         },
         "On", "On", "BFBBBFF"},
    };
    // Each case runs its setup, paints kUntouched, calls the edition's procedure, and then
    // compares the mode it returns and the colours.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gCAMode = c.california;
        c.setup();
        for (QWidget* field : fields()) {
            entryfields::setBackColour(field, kUntouched);
        }
        QString mode = c.mode;
        c.california ? w.mSetBackColor_TC_CA(mode) : w.mSetBackColor_TC(mode);
        EXPECT_EQ(mode, QString(c.modeAfter));
        QString colours;
        for (QWidget* field : fields()) {
            colours += QLatin1Char(letter(entryfields::backColour(field)));
        }
        EXPECT_EQ(colours, QString(c.colours));
        // Back to the certification as it was.
        gIsHUDEvent = true;
        gHawaiiBondRHTF = false;
        w.dboEventType->setCurrentIndex(w.dboEventType->findText("Recertification"));
        w.chkHI_BondRHTF[0]->setChecked(false);
        w.chkHI_BondRHTF[1]->setChecked(false);
        w.chkOtherProgram[1]->setChecked(false);
        w.optUnitType[0]->setChecked(true);
        w.cmdClearOptionCntrls[1]->click();
    }
    // The option controls were cleared after the student-household cases, so no student
    // explanation code is left behind.
    EXPECT_TRUE(w.lblStudentUseCode->text().isEmpty()) << "no explanation kept without a student household";
}

TEST_F(TicHighlight, UnmarkingTheTaxCreditTakesTheRequestsAway) {
    addBareCertification("R");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    // Entering editing judges the certification at once: an empty total income asks for data, and
    // so do the income and student bars.
    EXPECT_EQ(letter(entryfields::backColour(w.txtTotalIncome)), 'B');
    EXPECT_EQ(bars(), "FBBF");
    // Unmarking the first program box removes every request it caused, and marking it again brings
    // the same requests back, "FBBF".
    w.chkOtherProgram[0]->setChecked(false);
    EXPECT_EQ(letter(entryfields::backColour(w.txtTotalIncome)), 'W');
    EXPECT_EQ(letter(entryfields::backColour(w.fraStudentStatus)), 'F');
    EXPECT_EQ(bars().left(3), "FFF");
    w.chkOtherProgram[0]->setChecked(true);
    EXPECT_EQ(letter(entryfields::backColour(w.txtTotalIncome)), 'B');
    EXPECT_EQ(bars(), "FBBF");
}

TEST_F(TicHighlight, AFileThatCannotBeReadIsReported) {
    addBareCertification("R");
    frmUnitsCAEvent& w = open();
    // Renaming the table makes every read of OtherProgram fail, in both ways of judging and in
    // both editions.
    db().execute("ALTER TABLE [OtherProgram] RENAME TO [OtherProgramAway]");
    for (const bool california : {false, true}) {
        gCAMode = california;
        // Each of the four calls must show exactly one error box, so a box is expected before each
        // call. The table's name is restored afterwards and the members grid must still redraw.
        ui->expectMsgBox(ui::vbOK, "(Error 3078)", "Access Error");
        california ? w.mSetBackColorHUDBar_Data_CA() : w.mSetBackColorHUDBar_Data();
        ui->expectMsgBox(ui::vbOK, "(Error 3078)", "Access Error");
        california ? w.mSetBackColorHUDBar_Controls_CA() : w.mSetBackColorHUDBar_Controls();
    }
    db().execute("ALTER TABLE [OtherProgramAway] RENAME TO [OtherProgram]");
    EXPECT_TRUE(w.grdMembers->redraw());
}

TEST_F(TicHighlight, AnEmptyRentDesignationIsSavedAsNoneAndShownAsNothing) {
    // With election 99 and both designations empty, the designation bar asks for data. Saving must
    // then keep the rent designation NULL and show an empty label, both before and after the save.
    gMinSetAsideElection = 99;
    const auto c = addBareCertification("R");
    db().execute(kCompleteCertification);
    db().execute("UPDATE [UnitEvents] SET [FederalIncomeDesignation] = NULL, [FederalRentDesignation] = NULL");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    EXPECT_EQ(bars().mid(1, 1), "B") << "income averaging asks for the designation";
    ASSERT_EQ(w.lblRentDesignation->text(), QString());
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    EXPECT_TRUE(field(c, "FederalRentDesignation").isNull());
    EXPECT_EQ(w.lblRentDesignation->text(), QString());
}
