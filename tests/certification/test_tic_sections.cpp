// The certification window's sections: what each certification type and set-aside election shows,
// the edit and view states, the stored answers shown, the entry boxes' input, the income and rent
// handlers, the student and program options, and the other programs, with the file read back.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "common/globals.h"
#include "platform/datagrid_qt.h"
#include "tic_fixture.h"

// Fixture for the certification window's sections. Its helpers add a one-member household, open
// the window in entry mode, pick a certification type by its display text and read a widget's
// colours, so each test can drive the window's handlers directly.
class TicSections : public TicTest {
public:
    // Some tests set the California edition and the Hawaii bond/trust-fund flag, and these globals
    // outlive a test. They are reset here, before the base teardown, so that the next test opens
    // the window in the default edition.
    void TearDown() override {
        gCAMode = false;
        gHawaiiBondRHTF = false;
        TicTest::TearDown();
    }

    // A certification of 2023 (no HUD event: no HUD colouring or warning) with its head.
    unitentry::CertificationKey addHousehold(const QDate& date = QDate(2023, 6, 1), const QString& type = "R") {
        // The certification gets event number 1. Member "1111" is added as its head, so the
        // household composition has a head whenever the window shows it.
        const auto c = addCertification(kUnit, date, type, 1, true, "Ames, Ann");
        addMember(c, "1111", 1, true, "Ames", "Ann");
        return c;
    }

    // cmdEditCert[1] is the Edit Cert command. The EXPECT makes sure entry mode really began,
    // because otherwise the later checks would run against read-only sections and pass or fail for
    // the wrong reason.
    frmUnitsCAEvent& openForEntry() {
        frmUnitsCAEvent& w = open();
        w.cmdEditCert[1]->click();
        EXPECT_TRUE(gEditingEvent);
        return w;
    }

    // Types such as THIF or SELF may be missing from the combo's list. They are added with the
    // display text as their data, so the type can be chosen the same way as the types the list
    // already offers.
    void chooseType(const QString& display) {
        QComboBox* type = window().dboEventType;
        if (type->findText(display) < 0) {
            type->addItem(display, display);  // a type the list does not offer
        }
        type->setCurrentIndex(type->findText(display));
    }

    // Selecting optUnitType[0] is the LIHTC status Tax Credit. The tests show that this also ticks
    // chkOtherProgram[0] ("a."), and the HUD-requested checks depend on it.
    void taxCredit() { window().optUnitType[0]->setChecked(true); }
    // isHidden reads the widget's own hidden flag. A section therefore counts as shown even while
    // one of its parents or the window itself is not on screen.
    bool shown(QWidget* w) { return !w->isHidden(); }
    // The colour that entryfields keeps for the widget is compared with entryfields' named
    // colours, such as required, HUD-requested, window and button face.
    QColor back(QWidget* w) { return entryfields::backColour(w); }
};

// The limit is 10000, and 140 % of it is 14,000.00. The income of 14000.01 is above that, so any
// type that works out the rule ticks opt140[0] and writes code 1.
TEST_F(TicSections, EachCertificationTypeShowsTheSectionsItNeeds) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    w.txtIncomeLimit->setText("10000");
    w.txtTotalIncome->setText("14000.01");
    // Each row gives the sections that one type must show or hide after mSetControls_EventType. A
    // "-" in lbl140 means that the type must leave the label alone.
    const struct {
        const char* type;
        bool lihtcDates;  // the LIHTC certification date and size asked for
        bool partsVAndVIII;
        bool moveInNotice;
        const char* lbl140;  // "-": left as it was
    } cases[] = {
        {"Move In", false, true, true, "-"},
        {"Initial", false, true, true, "-"},
        {"Recertification", false, true, false, "14,000.00"},
        {"THIF", true, false, false, "-"},
        {"SELF", true, false, false, "-"},
        {"Move Out", false, true, false, "-"},
        {"Transfer In", false, true, false, "-"},
        {"Interim", false, true, false, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A sentinel text is written before every type. A "-" case then proves that this type did
        // not touch the label, rather than merely matching what the previous type left.
        w.lbl140->setText("unchanged");
        chooseType(c.type);
        // The handler is called directly after the combo changes. The checks then do not depend on
        // whether changing the index already triggered it.
        w.mSetControls_EventType();
        EXPECT_EQ(w.fraLIHTCCertDates->isEnabled(), c.lihtcDates);
        EXPECT_EQ(shown(w.fraEligibility), c.partsVAndVIII);
        EXPECT_EQ(shown(w.fraProgramType), c.partsVAndVIII);
        // Parts V and VIII and their hiding notice are opposites. A type that drops the
        // eligibility or program sections shows the matching notice frame in their place.
        EXPECT_EQ(shown(w.fraHideIncomeEligable), !c.partsVAndVIII) << "the notice shows instead";
        EXPECT_EQ(shown(w.fraHideProgramType), !c.partsVAndVIII);
        EXPECT_EQ(shown(w.fraHide140Rule[1]), c.moveInNotice);
        EXPECT_FALSE(shown(w.fraHide140Rule[0]));
        EXPECT_EQ(w.lbl140->text(), QString::fromLatin1(c.lbl140) == "-" ? "unchanged" : c.lbl140);
        if (!c.lihtcDates) {
            // When the LIHTC dates are not asked for, the date's text colour is set to its
            // background colour. The stored value is kept, but it cannot be seen.
            EXPECT_EQ(entryfields::foreColour(w.txtLihtcCertDate), back(w.txtLihtcCertDate))
                << "its value is kept but not seen";
        }
    }
    // Only the Recertification row worked out the 140 % rule, giving 14000.01 > 14000.00 and
    // therefore code 1. The types after it did not undo that answer.
    EXPECT_TRUE(w.opt140[0]->isChecked());
    EXPECT_EQ(w.txtExceeds140->text(), "1");
}

// mSelfCert takes the mode strings "ON" and "OFF". Each call with "ON" colours the LIHTC
// certification date and size according to whether they are empty.
TEST_F(TicSections, ASelfCertificationAsksForItsLastIncomeCertification) {
    addHousehold();
    frmUnitsCAEvent& w = open();
    w.mSelfCert("ON");
    // mSelfCert is called before entry mode, and it still sets the colours.
    EXPECT_EQ(back(w.txtLihtcCertDate), entryfields::hudRequestedColour()) << "empty: HUD asks for it";
    // Once a household size is filled in, a second "ON" gives that box the plain window colour
    // instead of the HUD-requested colour.
    w.txtHHoldSizeAtCert->setText("3");
    w.mSelfCert("ON");
    EXPECT_EQ(back(w.txtHHoldSizeAtCert), entryfields::windowColour());
    // Only exact upper-case modes act. The frame keeps the enabled state that the last "ON" gave
    // it.
    w.mSelfCert("on");  // not a mode
    // isEnabledTo(fraEvent) looks only at the widgets between the frame and fraEvent. This is
    // needed because fraEvent itself is disabled while the window is not in entry mode.
    EXPECT_TRUE(w.fraLIHTCCertDates->isEnabledTo(w.fraEvent));
    // "OFF" disables the dates frame but does not clear the typed size. It also leaves the
    // eligibility section shown.
    w.mSelfCert("OFF");
    EXPECT_FALSE(w.fraLIHTCCertDates->isEnabledTo(w.fraEvent));
    EXPECT_EQ(w.txtHHoldSizeAtCert->text(), "3") << "the value stays";
    EXPECT_TRUE(shown(w.fraEligibility));
}

// gMinSetAsideElection is read when the window opens. Each case therefore sets it first, opens a
// fresh window and closes it again.
TEST_F(TicSections, TheSetAsideElectionShowsItsControls) {
    addHousehold();
    const struct {
        short election;
        const char* caption;
        bool averaging;  // fraIncAvg with the designation combo
        bool boxes;      // fra5060
        bool deeper;     // the deeper restriction combos
        bool cover;      // fraHideDeeperSkew
    } cases[] = {
        {99, "Average Income Election", true, false, false, true},
        {50, "20/50 Election", false, true, true, false},
        {60, "40/60 Election", false, true, true, false},
        {0, "Using Income Averaging", true, false, true, false},  // no election: as designed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.election);
        // The election values 99, 50, 60 and 0 each choose one caption. The table gives, case by
        // case, which averaging, 20/50-40/60 and deeper-restriction controls go with that caption.
        gMinSetAsideElection = c.election;
        frmUnitsCAEvent& w = open();
        EXPECT_EQ(w.lblFedIncDesignationType->text(), c.caption);
        EXPECT_EQ(shown(w.fraIncAvg), c.averaging);
        EXPECT_EQ(shown(w.fra5060), c.boxes);
        EXPECT_EQ(shown(w.cboFedIncomeSkew), c.deeper);
        EXPECT_EQ(shown(w.cboFedRentSkew), c.deeper);
        EXPECT_EQ(shown(w.cmdSetAsideHelp[1]), c.deeper);
        EXPECT_EQ(shown(w.fraHideDeeperSkew), c.cover);
        // The designation and skew lists are the same whatever the election: 7 designations and 13
        // skews. The thirteenth rent skew reads 80.
        EXPECT_EQ(w.cboFederalIncomeDesignation->count(), 7);
        EXPECT_EQ(w.cboFedIncomeSkew->count(), 13);
        EXPECT_EQ(w.cboFedRentSkew->itemText(12), "80");
        closeWindow();
    }
}

// The OtherProgram row carries the certification's own key. When the window loads, "e. Other
// Programs" (chkOtherProgram[4]) is ticked, which lets the edit-program command respond to the
// edit state.
TEST_F(TicSections, EditAndViewStates) {
    const auto c = addHousehold();
    db().execute(
        "INSERT INTO [OtherProgram] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], "
        "[EventType], [EventNumber], [NameOfTheProgram], [IncomeStatus]) VALUES ('TX-P1', ?, ?, 'TX', ?, ?, ?, "
        "1, 'HOME Plus', '60')",
        {c.unit.propNumber, c.unit.bin, c.unit.unitID, db::Value(c.eventDate), c.eventType});
    frmUnitsCAEvent& w = open();
    // The lambda checks every editable section, amount box and command against one edit flag. The
    // same checks then serve view mode, edit mode and the return to view mode.
    const auto states = [&w](bool edit) {
        EXPECT_EQ(w.m_EditEnabled, edit);
        for (QWidget* section : std::initializer_list<QWidget*>{w.fraEvent, w.fraEligibility, w.fraRent,
                                                                w.fraProgramType, w.fraStudentStatus}) {
            EXPECT_EQ(section->isEnabled(), edit) << section->objectName().toStdString();
        }
        for (QLineEdit* amount : {w.txtTotalIncome, w.txtIncomeLimit, w.txtRent, w.txtFedRentAssist}) {
            EXPECT_EQ(amount->isReadOnly(), !edit) << amount->objectName().toStdString();
        }
        // The gross rent box is read-only in both states, because the rent-part handlers work it
        // out.
        EXPECT_TRUE(w.txtGrossRent->isReadOnly()) << "the gross rent is worked out, never typed";
        // The certification list is usable only when not editing. Another certification cannot be
        // chosen in the middle of an edit.
        EXPECT_EQ(w.grdUnitEvents->isEnabled(), !edit);
        EXPECT_EQ(w.cmdClearSubsidyType->isEnabled(), edit);
        EXPECT_EQ(w.cmdClearOptionCntrls[3]->isEnabled(), edit);
        for (QPushButton* member : w.cmdMember) {
            EXPECT_EQ(member->isEnabled(), edit);
        }
        EXPECT_EQ(w.cmdAddOtherPrgm[0]->isEnabled(), edit) << "e. Other Programs is checked";
        EXPECT_EQ(w.cmdAddOtherPrgm[1]->isEnabled(), edit);
        // The household frame has a tooltip only in view mode.
        EXPECT_EQ(w.fraHouseholdComp->toolTip().isEmpty(), edit);
    };
    EXPECT_TRUE(w.chkOtherProgram[4]->isChecked());
    states(false);
    w.cmdEditCert[1]->click();
    states(true);
    // The student explanation follows the student answer, not the edit state. With no Yes it stays
    // disabled even in edit mode.
    EXPECT_FALSE(w.fraStudentExplanation->isEnabled()) << "no student answer Yes";
    // mSetControls_Event ignores a mode it does not know. The states stay exactly as the Edit
    // click left them.
    w.mSetControls_Event("edit");  // not a mode: nothing changes
    states(true);
    // While editing, cmdEditCert[0] serves as Cancel Edit, and it returns every control to view
    // mode.
    w.cmdEditCert[0]->click();  // Cancel Edit
    states(false);
}

// Event 1 (a) has stored answers in every section. Event 2 (b) has only a market-rate unit type, a
// student Yes and an unknown use code. Switching between them must replace every shown answer.
TEST_F(TicSections, AStoredCertificationShowsItsAnswersAndAnotherOneItsOwn) {
    const auto a = addHousehold(QDate(2023, 6, 1));
    const auto b = addCertification(kUnit, QDate(2023, 9, 1), "R", 2, true, "Ames, Ann");
    addMember(b, "1111", 1, true, "Ames", "Ann");
    // Event 1 has a limit of 50000 and an income of 70000. 140 % of 50000 is 70,000.00, so the
    // income is equal to it and not above it. HOME income status 4 is shown on optHOME[3], the
    // code minus one.
    db().execute(
        "UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDTaxCredit] = 1, [AllStudentHousehold] = 1, "
        "[StudentUseCode] = '3', [HUDHOME] = 1, [HUDHOMEIncomeStatus] = 4, [HUDUSDA] = 1, "
        "[SourcesOfFederalRentAssistance] = '6', [FederalMaxEligibleIncome] = 50000, [AnnualIncome] = 70000, "
        "[FederalRentDesignation] = 60 WHERE [EventNumber] = 1");
    db().execute(
        "UPDATE [UnitEvents] SET [UnitType] = 'MKT', [HUDTaxCredit] = 2, [AllStudentHousehold] = 1, "
        "[StudentUseCode] = '7' WHERE [EventNumber] = 2");
    // The list is latest first, so the window opens on event 2, dated September.
    frmUnitsCAEvent& w = open();
    ASSERT_EQ(gEventNumber, 2);
    EXPECT_TRUE(w.optUnitType[1]->isChecked());
    EXPECT_FALSE(w.chkOtherProgram[0]->isChecked());
    EXPECT_TRUE(w.optStudent[0]->isChecked());
    EXPECT_EQ(w.lblStudentUseCode->text(), "") << "a code outside 1-5 shows none";
    // The guard that quiets the handlers while the controls are being loaded must be released once
    // loading ends.
    EXPECT_FALSE(w.m_SettingControls);

    // Row 1 of the latest-first list is the June certification, event 1. The row-change handler is
    // called directly, as a user's click would call it.
    w.grdUnitEvents->setBookmark(1);
    w.grdUnitEvents_RowColChange();
    ASSERT_EQ(gEventNumber, 1);
    EXPECT_TRUE(w.optUnitType[0]->isChecked());
    EXPECT_TRUE(w.chkOtherProgram[0]->isChecked());
    EXPECT_EQ(w.lblStudentUseCode->text(), "3");
    EXPECT_TRUE(w.optStudentExplanation[2]->isChecked());
    EXPECT_EQ(w.txtAllStudentHousehold->text(), "1");
    EXPECT_TRUE(w.chkOtherProgram[1]->isChecked());
    EXPECT_TRUE(w.optHOME[3]->isChecked() && w.optHOME[3]->isEnabledTo(w.fraProgramType));
    EXPECT_EQ(w.vHOMEIncomeStatus.toInt(), 4);
    // Tax-exempt was not stored as ticked. Its status options are disabled inside the program
    // section, and its status value stays null.
    EXPECT_FALSE(w.optTaxExempt[0]->isEnabledTo(w.fraProgramType));
    EXPECT_TRUE(w.vTaxExemptIncomeStatus.isNull());
    EXPECT_TRUE(w.chkOtherPrograms[3]->isChecked());
    EXPECT_EQ(w.txtSourceOfFedRentAssistDescription->text(), "6-HUD Project-Based Voucher (PBV)");
    EXPECT_EQ(w.lbl140->text(), "70,000.00");
    EXPECT_TRUE(w.opt140[1]->isChecked()) << "equal is not above";
    EXPECT_EQ(w.lblRentDesignation->text(), "60");
    EXPECT_TRUE(w.chkIncomeRestriction[0]->isChecked()) << "the property's 40/60 election";

    // Back to the second: its save keeps no code of the first.
    w.grdUnitEvents->setBookmark(0);
    w.grdUnitEvents_RowColChange();
    w.cmdEditCert[1]->click();
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    EXPECT_TRUE(field(b, "StudentUseCode").isNull());
    EXPECT_EQ(field(b, "UnitType").toString(), "MKT");
}

// Renaming the table makes the program query inside mSetControlsIncStuOthrPrgm fail, and its error
// trap shows the program-error box.
TEST_F(TicSections, TheProgramGuardIsReleasedAfterAnError) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    db().execute("ALTER TABLE [OtherProgram] RENAME TO [OtherProgramAway]");
    ui->expectMsgBox(ui::vbOK, "error occured", "Program Error Intercepted");
    w.mSetControlsIncStuOthrPrgm();
    // The table is given its name back before the checks, so that the later click can query it.
    db().execute("ALTER TABLE [OtherProgramAway] RENAME TO [OtherProgram]");
    // The error path must still clear m_SettingControls. If it did not, every later checkbox
    // handler would treat its change as a load and do nothing.
    EXPECT_FALSE(w.m_SettingControls);
    w.chkOtherProgram[1]->setChecked(true);
    EXPECT_TRUE(w.optHOME[0]->isEnabled()) << "a later click is not ignored";
}

// Each box filters the characters that are typed, inserted or pasted. Amounts, dates, sizes and
// percents each keep only what their form allows.
TEST_F(TicSections, TypingAndPastingBringOnlyWhatABoxHolds) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    w.txtTotalIncome->clear();
    // The letter is dropped, and so are the second and third decimal points. This leaves 4, 2, the
    // comma, 0, one point and 00, which reads "42,0.00".
    type(w.txtTotalIncome, "4a2,0.0.0");
    EXPECT_EQ(w.txtTotalIncome->text(), "42,0.00");
    w.txtTotalIncome->clear();
    w.txtTotalIncome->insert("12abc");
    EXPECT_EQ(w.txtTotalIncome->text(), "") << "a paste of letters is refused whole";
    // A pasted amount that fits the box is taken whole, commas and point included.
    QApplication::clipboard()->setText("1,500.25");
    w.txtRent->clear();
    w.txtRent->paste();
    EXPECT_EQ(w.txtRent->text(), "1,500.25");
    // A paste holding letters leaves the existing text as it was.
    QApplication::clipboard()->setText("ten");
    w.txtRent->paste();
    EXPECT_EQ(w.txtRent->text(), "1,500.25");
    // "1,500.25" already has eight characters, so one more typed digit is refused.
    type(w.txtRent, "9");
    EXPECT_EQ(w.txtRent->text(), "1,500.25") << "eight characters are the most typed";
    w.txtRent->clear();
    type(w.txtRent, "-5-");
    EXPECT_EQ(w.txtRent->text(), "-5-") << "the tenant rent may be negative";
    w.txtEventDate->clear();
    // Digits and slashes stay. The point and the letter are dropped.
    type(w.txtEventDate, "1/2.x/2024");
    EXPECT_EQ(w.txtEventDate->text(), "1/2/2024");
    w.txtHHSizeAtMoveIn->clear();
    // A household size takes at most two digits, so the third one is refused.
    type(w.txtHHSizeAtMoveIn, "123");
    EXPECT_EQ(w.txtHHSizeAtMoveIn->text(), "12");
    // The length limit applies only to typing. setText still shows a stored amount of nine
    // characters.
    w.txtUtility->setText("10,000.00");  // a stored amount longer than eight typed characters
    EXPECT_EQ(w.txtUtility->text(), "10,000.00");
    w.txtUtility->backspace();
    EXPECT_EQ(w.txtUtility->text(), "10,000.0") << "it can still be edited";
    // Both the percent sign and the digit typed after it are refused, which leaves "6.2".
    type(w.txtOtherProgramStatus, "6.2%5");
    EXPECT_EQ(w.txtOtherProgramStatus->text(), "6.2");
}

// The limit is 30000, and 140 % of it is 42,000.00. An income of 42000 is equal to that, so it
// gets opt140[1] and code 2. At 42000.01 it is above, so it gets opt140[0]. Leaving either box
// also formats its amount with commas and two decimals.
TEST_F(TicSections, The140PercentRuleOfTheIncomeBoxesNeverFails) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    w.txtIncomeLimit->setText("30000");
    w.txtTotalIncome->setText("42000");
    w.txtIncomeLimit_LostFocus();
    EXPECT_EQ(w.lbl140->text(), "42,000.00");
    EXPECT_TRUE(w.opt140[1]->isChecked());
    EXPECT_EQ(w.txtExceeds140->text(), "2");
    EXPECT_EQ(w.txtIncomeLimit->text(), "30,000.00");
    w.txtTotalIncome->setText("42000.01");
    w.txtTotalIncome_LostFocus();
    EXPECT_TRUE(w.opt140[0]->isChecked());
    EXPECT_EQ(w.txtTotalIncome->text(), "42,000.01");

    // A lone comma (or letters set from elsewhere) reaches no error trap and keeps the answer.
    for (const char* notANumber : {",", ".", "abc"}) {
        // The text is set directly, which avoids the typing filter. Both leave handlers must then
        // neither format nor reject it, and must keep the earlier "above" answer.
        w.txtTotalIncome->setText(notANumber);
        w.txtTotalIncome_LostFocus();
        w.txtIncomeLimit_LostFocus();
        EXPECT_TRUE(w.opt140[0]->isChecked()) << notANumber;
        EXPECT_EQ(w.txtTotalIncome->text(), notANumber);
    }
    // With no limit, nothing can be worked out. The label is cleared, both options are unticked,
    // and the code becomes 3.
    w.txtIncomeLimit->setText("");
    w.txtIncomeLimit_LostFocus();
    EXPECT_EQ(w.lbl140->text(), "");
    EXPECT_FALSE(w.opt140[0]->isChecked() || w.opt140[1]->isChecked());
    EXPECT_EQ(w.txtExceeds140->text(), "3");
}

// Leaving a date box turns a valid date into mm-dd-yyyy with leading zeros. February 30 is no
// date, so its text is left as typed.
TEST_F(TicSections, DatesAndRentAmountsTakeTheirFormsWhenLeft) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    w.txtEventDate->setText("1/2/2023");
    w.txtEventDate_LostFocus();
    EXPECT_EQ(w.txtEventDate->text(), "01-02-2023");
    w.txtMoveInDate->setText("02-30-2024");
    w.txtMoveInDate_LostFocus();
    EXPECT_EQ(w.txtMoveInDate->text(), "02-30-2024") << "no date: left as typed";
    // An empty event date takes the required colour at once, with no leave needed.
    w.txtEventDate->clear();
    EXPECT_EQ(back(w.txtEventDate), entryfields::requiredColour());

    // The gross rent is the tenant rent plus the utility plus the non-optional charges. An empty
    // utility counts as 0, so 1234.50 + 0 + 25 = 1,259.50.
    w.txtRent->setText("1234.5");
    w.txtUtility->clear();
    w.txtNonOptional->setText("25");
    w.txtRentPart_LostFocus(w.txtRent);
    EXPECT_EQ(w.txtGrossRent->text(), "1,259.50");
    EXPECT_EQ(w.txtRent->text(), "1,234.50");
    // Only the box that was left is formatted. The non-optional charge keeps its plain "25".
    EXPECT_EQ(w.txtNonOptional->text(), "25");
    // A lone comma is no number and counts as 0. The gross rent becomes 0 + 0 + 25 = 25.00.
    w.txtRent->setText(",");
    w.txtRentPart_LostFocus(w.txtRent);
    EXPECT_EQ(w.txtGrossRent->text(), "25.00") << "a part that is no number counts nothing";
    w.txtRentLimit->setText("1500");
    w.txtRentLimit_LostFocus();
    EXPECT_EQ(w.txtRentLimit->text(), "1,500.00");
}

// Typing a federal assistance amount enables the source command and marks the source as requested.
// Leaving the amount with no source warns and opens the source frame.
TEST_F(TicSections, RentAssistanceAndItsSource) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    taxCredit();
    w.txtFedRentAssist->setText("250");
    EXPECT_TRUE(w.cmdSourceOfFedRentAssist[0]->isEnabled());
    EXPECT_EQ(back(w.txtSourceOfFedRentAssistDescription), entryfields::hudRequestedColour());
    ui->expectMsgBox(ui::vbOK, "A 'Source of Federal Assistance' must be set.", "Missisng Data");
    w.txtFedRentAssist_LostFocus();
    EXPECT_EQ(w.txtFedRentAssist->text(), "250.00");
    // The total assistance is the federal amount plus the other non-federal amount. Here that is
    // 250.00 + 0 = 250.00.
    EXPECT_EQ(w.txtRentTotalAssistance->text(), "250.00");
    EXPECT_TRUE(shown(w.fraSourceOfFedAssist)) << "the sources open";

    // Choosing a source writes its code and its description, then closes the frame.
    w.optSourceFedAssist[5]->click();
    EXPECT_EQ(w.txtSourceOfFedRentAssist->text(), "5");
    EXPECT_EQ(w.txtSourceOfFedRentAssistDescription->text(), "5 - HUD Housing Choice Voucher (HCV), tenant-based");
    EXPECT_FALSE(shown(w.fraSourceOfFedAssist));
    EXPECT_TRUE(w.cmdClearSubsidyType->isEnabled());

    // The total becomes 250.00 + 75.50 = 325.50.
    w.txtOtherNonFedRentAssist->setText("75.5");
    w.txtOtherNonFedRentAssist_LostFocus();
    EXPECT_EQ(w.txtOtherNonFedRentAssist->text(), "75.50");
    EXPECT_EQ(w.txtRentTotalAssistance->text(), "325.50");

    // Clearing the subsidy sets the federal amount to 0.00, which leaves only the non-federal
    // 75.50 in the total. It also empties the source and unticks its option. Both the source
    // command and the clear command are then disabled.
    w.cmdClearSubsidyType->click();
    EXPECT_EQ(w.txtFedRentAssist->text(), "0.00");
    EXPECT_EQ(w.txtRentTotalAssistance->text(), "75.50");
    EXPECT_EQ(w.txtSourceOfFedRentAssist->text(), "");
    EXPECT_EQ(w.txtSourceOfFedRentAssistDescription->text(), "");
    EXPECT_FALSE(w.optSourceFedAssist[5]->isChecked());
    EXPECT_FALSE(w.cmdSourceOfFedRentAssist[0]->isEnabled());
    EXPECT_FALSE(w.cmdClearSubsidyType->isEnabled());

    // With an amount of 0 the leave handler asks for no source, so no message box is queued.
    w.txtFedRentAssist->setText("0");
    w.txtFedRentAssist_LostFocus();  // no assistance, no source asked for

    // Saving leaves entry mode. The saved record is found again through the current certification
    // key, and it holds a zero amount, no source and the non-federal total.
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    const unitentry::CertificationKey saved = unitentry::currentCertificationKey();
    EXPECT_EQ(field(saved, "FederalRentAssistanceAmount").toDouble(), 0.0);
    EXPECT_TRUE(field(saved, "SourcesOfFederalRentAssistance").isNull());
    EXPECT_EQ(field(saved, "TotalMonthlyRentAssistance").toDouble(), 75.5);
}

// The stored certification has a federal amount and source code '1' but no tax-credit unit type,
// so "a." is unticked. Clearing the subsidy must still empty the source.
TEST_F(TicSections, ClearAssistEmptiesTheSourceAlsoOutsideTheTaxCredit) {
    const auto c = addHousehold();
    db().execute("UPDATE [UnitEvents] SET [FederalRentAssistanceAmount] = 300, [SourcesOfFederalRentAssistance] = '1'");
    frmUnitsCAEvent& w = openForEntry();
    ASSERT_FALSE(w.chkOtherProgram[0]->isChecked());
    EXPECT_EQ(w.txtSourceOfFedRentAssistDescription->text(),
              "1-HUD Multi-Family Project-Based Rental Assistance (PBRA)");
    w.cmdClearSubsidyType->click();
    EXPECT_EQ(w.txtSourceOfFedRentAssist->text(), "");
    w.optUnitType[1]->setChecked(true);  // Market Rate passes the checks without a tax credit
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    // The emptied source is saved as null.
    EXPECT_TRUE(field(c, "SourcesOfFederalRentAssistance").isNull());
}

// The Yes answer writes 1 and enables the explanation, marking it as requested. Explanation index
// 2 gives use code 3, which is the index plus one.
TEST_F(TicSections, StudentStatusAndItsExplanation) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    taxCredit();
    w.optStudent[0]->click();
    EXPECT_EQ(w.txtAllStudentHousehold->text(), "1");
    EXPECT_TRUE(w.fraStudentExplanation->isEnabled());
    EXPECT_EQ(back(w.fraStudentExplanation), entryfields::hudRequestedColour()) << "an explanation is asked for";
    w.optStudentExplanation[2]->click();
    EXPECT_EQ(w.lblStudentUseCode->text(), "3");
    EXPECT_EQ(back(w.fraStudentExplanation), entryfields::buttonFaceColour());
    // The No answer writes 2, disables the explanation, unticks it and clears the code.
    w.optStudent[1]->click();
    EXPECT_EQ(w.txtAllStudentHousehold->text(), "2");
    EXPECT_FALSE(w.fraStudentExplanation->isEnabled());
    EXPECT_FALSE(w.optStudentExplanation[2]->isChecked());
    EXPECT_EQ(w.lblStudentUseCode->text(), "");
    // The student clear command unticks both answers and writes 3 for no answer.
    w.cmdClearOptionCntrls[1]->click();
    EXPECT_FALSE(w.optStudent[0]->isChecked() || w.optStudent[1]->isChecked());
    EXPECT_EQ(w.txtAllStudentHousehold->text(), "3");

    // With the Hawaii bond/trust-fund flag set, a Yes no longer enables the explanation.
    gHawaiiBondRHTF = true;
    w.optStudent[0]->click();
    EXPECT_FALSE(w.fraStudentExplanation->isEnabled()) << "a Hawaii bond or trust-fund property asks nothing";
}

// The state is set to HI before opening, so Hawaii's program rules apply.
TEST_F(TicSections, ProgramBoxesAndTheirIncomeStatuses) {
    addHousehold();
    gState = "HI";
    frmUnitsCAEvent& w = openForEntry();
    taxCredit();
    EXPECT_TRUE(w.chkOtherProgram[0]->isChecked()) << "the LIHTC status Tax Credit ticks a.";
    // Ticking HOME enables its status options and marks them as requested until one is chosen.
    // optHOME[2] stores status 3, the index plus one.
    w.chkOtherProgram[1]->setChecked(true);
    EXPECT_TRUE(w.optHOME[0]->isEnabled());
    EXPECT_EQ(back(w.optHOME[0]), entryfields::hudRequestedColour()) << "a status is asked for";
    w.optHOME[2]->click();
    EXPECT_EQ(w.vHOMEIncomeStatus.toInt(), 3);
    EXPECT_EQ(back(w.optHOME[0]), entryfields::buttonFaceColour());
    // AHDP's statuses are offset by two: index 1 gives 3, and later index 2 gives 4.
    w.optAHDP[1]->setChecked(true);
    EXPECT_EQ(w.vAHDPIncomeStatus.toInt(), 3) << "AHDP's 80 % is code 3";
    // Unticking HOME unticks and disables its statuses and sets its stored status to null.
    w.chkOtherProgram[1]->setChecked(false);
    EXPECT_FALSE(w.optHOME[2]->isChecked() || w.optHOME[2]->isEnabled());
    EXPECT_TRUE(w.vHOMEIncomeStatus.isNull());
    // In Hawaii, ticking tax-exempt also ticks the bond box chkHI_BondRHTF[0].
    w.chkOtherProgram[2]->setChecked(true);
    EXPECT_TRUE(w.chkHI_BondRHTF[0]->isChecked()) << "Hawaii's bond program is the tax-exempt one";
    // Clear command 5 unticks the tax-exempt box together with its Hawaii bond box.
    w.cmdClearOptionCntrls[5]->click();
    EXPECT_FALSE(w.chkOtherProgram[2]->isChecked());
    EXPECT_FALSE(w.chkHI_BondRHTF[0]->isChecked());
    // optUnitType[2] is Employee. Choosing it unticks "a.", and clear command 3 then unticks all
    // three unit types.
    w.optUnitType[2]->click();
    EXPECT_FALSE(w.chkOtherProgram[0]->isChecked()) << "Employee unticks a.";
    w.cmdClearOptionCntrls[3]->click();
    EXPECT_FALSE(w.optUnitType[0]->isChecked() || w.optUnitType[1]->isChecked() || w.optUnitType[2]->isChecked());
}

// The state is HI, so Add first asks whether the new program should be RHRF. An RHRF row also
// ticks the trust-fund box and sets HI_RHTF in the file.
TEST_F(TicSections, OtherProgramsAddedChangedAndDeletedFromTheList) {
    const auto c = addHousehold();
    gState = "HI";
    frmUnitsCAEvent& w = openForEntry();
    // With no program listed there is nothing to edit, so cmdAddOtherPrgm[1] is disabled.
    EXPECT_FALSE(w.cmdAddOtherPrgm[1]->isEnabled()) << "no program to edit";
    w.chkOtherProgram[4]->setChecked(true);
    EXPECT_TRUE(w.cmdAddOtherPrgm[0]->isEnabled());
    // Ticking "e." enables Add, and it hides the frame that covers the program grid.
    EXPECT_FALSE(shown(w.fraHideOthrPrgmGrid));

    ui->expectMsgBox(ui::vbYes, "'RHRF' Other Programs type", "Verify Add RHRF Program Type");
    // Yes fills in the name RHRF and opens the entry. While the entry is open, Add serves as Save.
    w.cmdAddOtherPrgm[0]->click();
    EXPECT_EQ(w.cmdAddOtherPrgm[0]->text(), "Save");
    EXPECT_EQ(w.txtOtherProgramName->text(), "RHRF");
    EXPECT_TRUE(shown(w.fraOtherPrograms));
    // Saving without an income status is refused with a message, and the entry stays open.
    ui->expectMsgBox(ui::vbOK, "Please enter the INCOME STATUS of the Other Program", "Missing Information");
    w.cmdAddOtherPrgm[0]->click();
    w.txtOtherProgramStatus->setText("50");
    // The save writes the row and updates the certification's HI_RHTF and HUDOtherPrograms fields
    // right away. It also sets gDataChanged, closes the entry and enables editing.
    w.cmdAddOtherPrgm[0]->click();
    EXPECT_EQ(w.datOtherPrograms.rowCount(), 1);
    EXPECT_TRUE(w.chkHI_BondRHTF[1]->isChecked());
    EXPECT_TRUE(field(c, "HI_RHTF").toBool());
    EXPECT_EQ(field(c, "HUDOtherPrograms").toInt(), 1);
    EXPECT_TRUE(gDataChanged);
    EXPECT_FALSE(shown(w.fraOtherPrograms));
    EXPECT_TRUE(w.cmdAddOtherPrgm[1]->isEnabled());

    // No leaves the name for the user to type. "rhrf" is refused as a duplicate of "RHRF", so the
    // duplicate check ignores case.
    ui->expectMsgBox(ui::vbNo, {}, "Verify Add RHRF Program Type");
    w.cmdAddOtherPrgm[0]->click();
    w.txtOtherProgramName->setText("rhrf");
    w.txtOtherProgramStatus->setText("60");
    ui->expectMsgBox(ui::vbOK, "The program 'rhrf' has already been listed.", "Duplicate Other Program");
    w.cmdAddOtherPrgm[0]->click();
    // The status 60 is still in its box, so the new name alone is enough for the save to pass.
    w.txtOtherProgramName->setText("State HTF");
    w.cmdAddOtherPrgm[0]->click();
    EXPECT_EQ(w.datOtherPrograms.rowCount(), 2);
    EXPECT_TRUE(field(c, "HI_RHTF").toBool()) << "RHRF is still listed";

    // Renamed to a listed program: refused, nothing written over the other one.
    w.datOtherPrograms.findFirst("NameOfTheProgram", "State HTF");
    w.cmdAddOtherPrgm[1]->click();
    EXPECT_EQ(w.txtOtherProgramName->text(), "State HTF");
    w.txtOtherProgramName->setText("RHRF");
    ui->expectMsgBox(ui::vbOK, "has already been listed.", "Duplicate Other Program");
    // Saving under a listed name is refused. cmdAddOtherPrgm[1] now serves as Cancel, and "State
    // HTF" stays in the file once.
    w.cmdAddOtherPrgm[0]->click();
    w.cmdAddOtherPrgm[1]->click();  // Cancel
    EXPECT_EQ(w.cmdAddOtherPrgm[0]->text(), "Add");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OtherProgram] WHERE [NameOfTheProgram] = 'State HTF'"), 1);

    w.datOtherPrograms.findFirst("NameOfTheProgram", "RHRF");
    ui->expectMsgBox(ui::vbYes, "Do you want to DELETE the OTHER PROGRAM 'RHRF'?", "Verify Action");
    // After Yes, Delete removes the current row. Because RHRF is gone, the trust-fund box and
    // HI_RHTF are cleared.
    w.cmdAddOtherPrgm[2]->click();
    EXPECT_EQ(w.datOtherPrograms.rowCount(), 1);
    EXPECT_FALSE(w.chkHI_BondRHTF[1]->isChecked());
    EXPECT_FALSE(field(c, "HI_RHTF").toBool());

    // Unticking e. asks before the programs go with the save; No keeps them.
    ui->expectMsgBox(ui::vbNo, "Unchecking 'e. Other Programs' will delete", "Verify Action");
    // With No, the box is ticked again and no deletion is marked.
    w.chkOtherProgram[4]->setChecked(false);
    EXPECT_TRUE(w.chkOtherProgram[4]->isChecked());
    EXPECT_FALSE(w.bDeleteOtherPrograms);
    ui->expectMsgBox(ui::vbYes, {}, "Verify Action");
    // With Yes, the untick stands and only sets bDeleteOtherPrograms. The listed row is still
    // there until the save.
    w.chkOtherProgram[4]->setChecked(false);
    EXPECT_TRUE(w.bDeleteOtherPrograms);
    ASSERT_EQ(w.datOtherPrograms.rowCount(), 1);
    // Ticking "e." again clears the deletion mark.
    w.chkOtherProgram[4]->setChecked(true);
    EXPECT_FALSE(w.bDeleteOtherPrograms) << "ticked again: the programs stay";
}

// Programs 1 to 6 are entered in turn. The sixth save brings up the Limit Reached box.
TEST_F(TicSections, SixOtherProgramsAreTheMost) {
    addHousehold();
    frmUnitsCAEvent& w = openForEntry();
    w.chkOtherProgram[4]->setChecked(true);
    for (int i = 1; i <= 6; ++i) {
        w.cmdAddOtherPrgm[0]->click();
        w.txtOtherProgramName->setText(QStringLiteral("Program %1").arg(i));
        w.txtOtherProgramStatus->setText("50");
        if (i == 6) {
            ui->expectMsgBox(ui::vbOK, "maximum number(6)", "Limit Reached");
        }
        w.cmdAddOtherPrgm[0]->click();
    }
    // Another Add after six programs shows the limit again and opens no entry, so the caption
    // stays "Add".
    ui->expectMsgBox(ui::vbOK, "maximum number(6)", "Limit Reached");
    w.cmdAddOtherPrgm[0]->click();
    EXPECT_EQ(w.cmdAddOtherPrgm[0]->text(), "Add") << "no entry opens";
}

// The same entries are made in both editions. The California pass adds a July certification
// numbered 2 beside the June one, so it must select its own row before editing.
TEST_F(TicSections, EverySectionFilledShownAndSavedInBothEditions) {
    for (const bool california : {false, true}) {
        SCOPED_TRACE(california ? "California" : "RAZ");
        gCAMode = california;
        const auto c =
            addCertification(kUnit, QDate(2023, california ? 7 : 6, 1), "R", california ? 2 : 1, true, "Ames, Ann");
        addMember(c, "1111", 1, true, "Ames", "Ann");
        frmUnitsCAEvent& w = open();
        // The California edition hides the RAZ unit-type options. Ticking "a." alone must then
        // give the unit type LI.
        EXPECT_EQ(shown(w.fraRAZUnitType), !california);
        EXPECT_EQ(w.fraLIHTCCertDates->title(), california ? "THIF Only" : "Self Certification Only");
        // The row is found by event number and made current in the grid. The row-change handler
        // then loads that certification's controls before the edit.
        w.datUnitEvents.findFirst("EventNumber", california ? 2 : 1);
        w.grdUnitEvents->setBookmark(w.datUnitEvents.currentRow());
        w.grdUnitEvents_RowColChange();
        w.cmdEditCert[1]->click();
        ASSERT_TRUE(gEditingEvent);
        w.chkOtherProgram[0]->setChecked(true);  // in California the box alone
        w.txtTotalIncome->setText("41000");
        w.txtIncomeLimit->setText("30000");
        w.txtIncomeLimit_LostFocus();
        w.txtRent->setText("900");
        w.txtUtility->setText("100");
        // Leaving the utility box also works out the gross rent: 900 + 100 = 1000.
        w.txtRentPart_LostFocus(w.txtUtility);
        w.txtRentLimit->setText("1200");
        w.txtOtherNonFedRentAssist->setText("50");
        w.txtOtherNonFedRentAssist_LostFocus();
        // A rent skew of 55 is saved as the most restrictive rent designation.
        w.cboFedRentSkew->setCurrentText("55");
        w.optStudent[0]->click();
        w.optStudentExplanation[1]->click();
        w.chkOtherProgram[3]->setChecked(true);
        w.optAHDP[2]->click();
        w.chkOtherPrograms[2]->setChecked(true);
        w.cmdEditCert[1]->click();
        ASSERT_FALSE(gEditingEvent);
        // The limit is 30000, so 140 % is 42000. An income of 41000 is not above it, so the code
        // is 2. Explanation index 1 gives use code 2, and AHDP index 2 gives status 4.
        EXPECT_EQ(field(c, "AnnualIncome").toDouble(), 41000.0);
        EXPECT_EQ(field(c, "GrossRent").toDouble(), 1000.0);
        EXPECT_EQ(field(c, "FederalMaxEligibleLIHTCRent").toDouble(), 1200.0);
        EXPECT_EQ(field(c, "TotalMonthlyRentAssistance").toDouble(), 50.0);
        EXPECT_EQ(field(c, "MostRestrictiveRentDesignation").toInt(), 55);
        EXPECT_EQ(field(c, "UnitExceeds140Percent").toInt(), 2);
        EXPECT_EQ(field(c, "AllStudentHousehold").toInt(), 1);
        EXPECT_EQ(field(c, "StudentUseCode").toString(), "2");
        EXPECT_EQ(field(c, "UnitType").toString(), "LI");
        EXPECT_EQ(field(c, "HUDTaxCredit").toInt(), 1);
        EXPECT_EQ(field(c, "HUDAHDP").toInt(), 1);
        EXPECT_EQ(field(c, "HUDAHDPIncomeStatus").toInt(), 4);
        EXPECT_EQ(field(c, "HUDNationalHTF").toInt(), 1);

        // The window is closed and opened again, so every answer is read back from the file rather
        // than from the controls left over from the entry.
        closeWindow();
        frmUnitsCAEvent& again = open();
        again.datUnitEvents.findFirst("EventNumber", california ? 2 : 1);
        again.grdUnitEvents->setBookmark(again.datUnitEvents.currentRow());
        again.grdUnitEvents_RowColChange();
        EXPECT_EQ(again.txtTotalIncome->text(), "41,000.00");
        EXPECT_EQ(again.txtGrossRent->text(), "1,000.00");
        EXPECT_EQ(again.lbl140->text(), "42,000.00");
        EXPECT_TRUE(again.optStudentExplanation[1]->isChecked());
        EXPECT_TRUE(again.optAHDP[2]->isChecked());
        EXPECT_TRUE(again.chkOtherPrograms[2]->isChecked());
        EXPECT_TRUE(again.chkOtherProgram[0]->isChecked());
        closeWindow();
    }
}
