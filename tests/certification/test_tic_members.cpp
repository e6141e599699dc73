// The certification window's household page: the members grid's rows and their missing HUD data,
// the selected member's race and ethnicity, the member commands and the grid's events.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/markershape_qt.h"
#include "common/globals.h"
#include "platform/datagrid_qt.h"
#include "tic_fixture.h"

class TicMembers : public TicTest {
public:
    // gCAMode is a global that tests here switch on; clearing it in TearDown, which runs even
    // after a failed ASSERT, keeps the California path out of later tests.
    void TearDown() override {
        gCAMode = false;
        TicTest::TearDown();
    }

    // A tax-credit recertification of the HUD reporting year: the unit's HUD event.
    unitentry::CertificationKey addHudEvent() {
        // Effective 2024-06-01 as certification number 1; the UPDATE has no WHERE, so every
        // UnitEvents row present becomes an LI unit with the tax credit set.
        const auto c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
        db().execute("UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDTaxCredit] = 1");
        return c;
    }
    // A member with every item HUD asks for.
    unitentry::MemberKey addCompleteMember(const unitentry::CertificationKey& c, const QString& id, int number,
                                           bool head, const QString& last, const QString& first) {
        const auto m = addMember(c, id, number, head, last, first);
        // Fills the birth date, student and disability answers, which the grid shows as
        // "01-02-80", "No" and "2-Not Disabled"; one race row and one ethnicity row complete the
        // set, so the member's missing-data column stays empty.
        db().execute(
            "UPDATE [Member] SET [DateOfBirth] = '1980-01-02', [FullTimeStudent] = 2, [Disabled] = 'ND' "
            "WHERE [MemberID] = ?",
            {id});
        addCode("Race", m, "W");
        addCode("Ethnicities", m, "N");
        return m;
    }

    // Display text and style name of a members-grid cell; a cell HUD lacks reads "X" (or keeps its
    // text) with the style "Blue".
    QString cell(int row, int column) { return window().grdMembers->records().displayText(row, column); }
    QString style(int row, int column) { return window().grdMembers->records().cellStyle(row, column); }
    // Moves the grid's bookmark, then runs the row-change handler directly, so the selected
    // member's details are refreshed before the test reads them.
    void selectMember(int row) {
        window().grdMembers->setBookmark(row);
        window().grdMembers_RowColChange();
    }
    // Fills what the add dialog needs for a non-head member: names, ID, relationship S found by
    // its item data and one race box, then presses OK. It is static so the modal callbacks can
    // call it without the fixture.
    static void fillMember(frmUnitsCAAdd& form, const QString& last, const QString& id) {
        form.txtLastName->setText(last);
        form.txtFirstName->setText("Bo");
        form.txtMemberID->setText(id);
        form.dboRelation->setCurrentIndex(form.dboRelation->findData("S"));
        form.chkRace[1]->click();
        form.cmdOKCancel[0]->click();
    }
};

// Ann has every item; Bo gets only a race row, the ID NONE and the unknown relationship code Z, so
// his row lacks several items.
TEST_F(TicMembers, TheGridShowsMembersInWordsAndMarksWhatHUDLacks) {
    const auto c = addHudEvent();
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    const auto bo = addMember(c, "NONE", 2, false, "Ames", "Bo");
    db().execute("UPDATE [Member] SET [Relationship] = 'Z' WHERE [MemberID] = 'NONE'");
    addCode("Race", bo, "W");
    frmUnitsCAEvent& w = open();
    ASSERT_TRUE(gIsHUDEvent);
    ASSERT_TRUE(w.chkOtherProgram[0]->isChecked());
    EXPECT_EQ(cell(0, 6), "Head of Household");
    EXPECT_EQ(cell(0, 7), "01-02-80");
    EXPECT_EQ(cell(0, 9), "No");
    EXPECT_EQ(cell(0, 12), "2-Not Disabled");
    EXPECT_EQ(cell(0, 1), "") << "nothing lacking";
    // Row 1's marked cells: column 1 is the row's overall missing mark, column 10 keeps its text
    // NONE and is only coloured, and the others show X in place of the value.
    const struct {
        int column;
        const char* text;
    } marks[] = {{1, "X"}, {6, "X"}, {7, "X"}, {9, "X"}, {10, "NONE"}, {12, "X"}};
    for (const auto& m : marks) {
        EXPECT_EQ(cell(1, m.column), m.text) << m.column;
        EXPECT_EQ(style(1, m.column), "Blue") << m.column;
    }
    // A value that is present stays unstyled, even in a row that lacks other values.
    EXPECT_EQ(style(1, 3), "") << "the last name is there";
    // A lacking member also shows the household's missing-data label and fills the HUD bar with
    // the requested colour, and the grid ends with painting switched back on.
    EXPECT_TRUE(w.lblMissingHudMemberData->isVisibleTo(w.fraHouseholdComp));
    EXPECT_EQ(w.shpHUDBar[0]->fillColor(), entryfields::hudRequestedColour());
    EXPECT_TRUE(w.grdMembers->redraw());
}

// The relationship and disability words of a household are readable whole in their columns (the
// unborn child's long description is the one that may be cut short).
TEST_F(TicMembers, TheMembersWordsFitTheirColumns) {
    const auto c = addHudEvent();
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    addCompleteMember(c, "2222", 2, false, "Ames", "Bo");
    // Bo is made an other family member who did not respond on disability, two of the longer texts
    // the columns must hold.
    db().execute("UPDATE [Member] SET [Relationship] = 'O', [Disabled] = 'TDR' WHERE [MemberID] = '2222'");
    frmUnitsCAEvent& w = open();
    w.show();
    const DataGrid& grid = *w.grdMembers;
    // The cell's text margins: a focus-frame margin and a pixel on each side.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    // Both rows are checked, in the relationship column and the disability column.
    for (int row = 0; row < 2; ++row) {
        for (int column : {6, 12}) {
            EXPECT_GE(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(cell(row, column)) + margins)
                << cell(row, column).toStdString();
        }
    }
    EXPECT_EQ(cell(0, 6), "Head of Household");
    EXPECT_EQ(cell(1, 6), "Other Family Member");
    EXPECT_EQ(cell(1, 12), "3-Did not respond");
}

TEST_F(TicMembers, OutsideTheHUDEventOrTheTaxCreditNothingIsMarked) {
    // Certification 1 falls in 2023 and lacks an SSN. A year before the reporting year holds no
    // HUD event, so nothing is marked, even though the unit is a tax-credit one.
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "NONE", 1, true, "Ames", "Ann");
    db().execute("UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDTaxCredit] = 1");
    addCertification(kUnit, QDate(2024, 6, 1), "MO", 2, true, "Ames, Ann");
    frmUnitsCAEvent& w = open();
    // Moves to certification 1 the way a click in the event list does: find its row, bookmark it
    // and run the row-change handler.
    w.datUnitEvents.findFirst("EventNumber", 1);
    w.grdUnitEvents->setBookmark(w.datUnitEvents.currentRow());
    w.grdUnitEvents_RowColChange();
    ASSERT_EQ(gEventNumber, 1);
    EXPECT_FALSE(gIsHUDEvent);
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(cell(0, 6), "Head of Household");
    // The NONE ID gets no blue style here.
    EXPECT_EQ(style(0, 10), "");
}

TEST_F(TicMembers, TheSelectedMembersRaceAndEthnicity) {
    // Ann's race rows are W and AO and her ethnicity rows are N and MAC; Bo's only race row is
    // MISSING and he has no ethnicity row.
    const auto c = addHudEvent();
    const auto ann = addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    addCode("Race", ann, "AO");
    addCode("Ethnicities", ann, "MAC");
    const auto bo = addMember(c, "2222", 2, false, "Ames", "Bo");
    addCode("Race", bo, "MISSING");
    frmUnitsCAEvent& w = open();
    selectMember(0);
    EXPECT_EQ(gHeadOfHousehold, 1);
    // Only the two boxes of Ann's race codes are checked, and only those two are enabled; the
    // other 14 are cleared and disabled.
    for (int box = 1; box <= 16; ++box) {
        EXPECT_EQ(w.chkRace[box]->isChecked(), box == 1 || box == 10) << box;
        EXPECT_EQ(w.chkRace[box]->isEnabledTo(w.fraRace), box == 1 || box == 10) << box;
    }
    EXPECT_TRUE(w.chkEthnicity[2]->isChecked() && w.chkEthnicity[5]->isChecked());
    // The race frame keeps the plain button-face colour while the member lacks nothing.
    EXPECT_EQ(entryfields::backColour(w.fraRace), entryfields::buttonFaceColour());

    selectMember(1);
    EXPECT_EQ(gHeadOfHousehold, 0);
    EXPECT_FALSE(w.chkRace[1]->isChecked());
    EXPECT_EQ(entryfields::backColour(w.fraRace), entryfields::hudRequestedColour()) << "race missing";
    EXPECT_EQ(entryfields::backColour(w.fraEthnicity), entryfields::hudRequestedColour()) << "no ethnicity rows";
    EXPECT_TRUE(w.grdMembers->redraw());

    // The household leaves: nothing is asked for, a missing ethnicity reads Did Not Respond.
    addCode("Ethnicities", bo, "MISSING");
    // The type is changed in the combo itself, and the member is selected again so the page is
    // rebuilt under the new type.
    w.dboEventType->setCurrentIndex(w.dboEventType->findText("Move Out"));
    selectMember(1);
    EXPECT_TRUE(w.chkEthnicity[7]->isChecked());
    EXPECT_FALSE(w.lblMissingHudMemberData->isVisibleTo(w.fraHouseholdComp));
}

TEST_F(TicMembers, AMemberGoesWithItsRaceAndEthnicityRowsButTheHeadStays) {
    // A 2023 certification, so no HUD marking is involved; FileSavedDate is cleared so that the
    // stamp written by the delete can be seen.
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    addCompleteMember(c, "2222", 2, false, "Ames", "Bo");
    db().execute("UPDATE [Property] SET [FileSavedDate] = NULL");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    // Reset after entering edit mode so that the later checks see only what the delete changes.
    gDataChanged = false;
    selectMember(0);
    // The head cannot be deleted: the message appears and the count stays at 2.
    ui->expectMsgBox(ui::vbNo, "The 'Head of Household' record cannot be deleted.", "Invalid Action");
    w.cmdMember[2]->click();
    EXPECT_EQ(members(c), 2);

    selectMember(1);
    // Declining the confirmation leaves the member in place and gDataChanged false.
    ui->expectMsgBox(ui::vbNo, "Do you want to DELETE the Household Member 'Ames, Bo,'?", "Verify Action");
    w.cmdMember[2]->click();
    EXPECT_EQ(members(c), 2);
    EXPECT_FALSE(gDataChanged);

    selectMember(1);
    // The same confirmation, answered Yes: the member goes along with its race and ethnicity rows,
    // the file is stamped, the occupant count and the member set drop to 1, and Add stays enabled.
    ui->expectMsgBox(ui::vbYes, {}, "Verify Action");
    w.cmdMember[2]->click();
    EXPECT_EQ(members(c), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Race] WHERE [MemberID] = '2222'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Ethnicities] WHERE [MemberID] = '2222'"), 0);
    EXPECT_TRUE(gDataChanged);
    EXPECT_FALSE(value("SELECT [FileSavedDate] FROM [Property]").isNull());
    EXPECT_EQ(w.txtNumOccs->text(), "1");
    EXPECT_EQ(w.datMembers.rowCount(), 1);
    EXPECT_TRUE(w.cmdMember[1]->isEnabled());
}

TEST_F(TicMembers, TheFirstMemberAddedToAnUpgradedCertificationCountsTheHousehold) {
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    // NumOccupants 5 on an event upgraded from 4.1.1 differs from the single member; until the
    // household changes, the typed count is what shows.
    db().execute("UPDATE [UnitEvents] SET [UpgradedFrom] = '4.1.1', [NumOccupants] = 5");
    frmUnitsCAEvent& w = open();
    ASSERT_TRUE(gEventUpgraded);
    EXPECT_EQ(w.txtNumOccs->text(), "5") << "the typed count stands";
    w.cmdEditCert[1]->click();

    // A cancelled add leaves the upgrade mark and the typed count untouched.
    ui->expectModal(ScriptedUi::rejecting());
    w.cmdMember[0]->click();
    EXPECT_EQ(field(c, "UpgradedFrom").toString(), "4.1.1") << "a cancelled add changes nothing";
    EXPECT_EQ(w.txtNumOccs->text(), "5");

    // The first real add warns once and clears UpgradedFrom and gEventUpgraded; the count then
    // becomes 2, counted from the members, and the new member is the current one.
    ui->expectModal(ScriptedUi::shown([](QDialog& d) { fillMember(static_cast<frmUnitsCAAdd&>(d), "Ames", "2222"); }));
    ui->expectMsgBox(ui::vbOK, "updating a TIC that was created prior to the 2014 data collection cycle",
                     "Verify Occupancy Count");
    w.cmdMember[0]->click();
    EXPECT_TRUE(field(c, "UpgradedFrom").isNull());
    EXPECT_FALSE(gEventUpgraded);
    EXPECT_EQ(w.txtNumOccs->text(), "2");
    EXPECT_EQ(gMemberID, "2222");
    EXPECT_EQ(w.datMembers.field("MemberID").toString(), "2222") << "the new member is selected";

    // With the upgrade mark gone, the second add counts straight to 3.
    ui->expectModal(ScriptedUi::shown([](QDialog& d) { fillMember(static_cast<frmUnitsCAAdd&>(d), "Baker", "3333"); }));
    w.cmdMember[0]->click();  // no second message
    EXPECT_EQ(w.txtNumOccs->text(), "3");
}

TEST_F(TicMembers, ADoubleClickOpensTheCertificationAndTheMember) {
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    frmUnitsCAEvent& w = open();
    // The dialog sees the member-edit mode and the selected member's globals. Rejecting it still
    // leaves the certification in editing and the grid painting.
    ui->expectModal(ScriptedUi::shown([](QDialog& d) {
        EXPECT_EQ(gUnitsCAAddMode, "MemberEdit");
        EXPECT_EQ(gMemberLastName, "Ames");
        EXPECT_EQ(gHeadOfHousehold, 1);
        d.reject();
    }));
    w.grdMembers_DblClick();
    EXPECT_TRUE(gEditingEvent);
    EXPECT_TRUE(w.grdMembers->redraw());
}

TEST_F(TicMembers, TheGridPaintsAgainAfterAFailure) {
    const auto c = addHudEvent();
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    frmUnitsCAEvent& w = open();
    // With the Race table renamed, the row-change handler fails; its error is shown as a message
    // and the grid's painting is still switched back on.
    db().execute("ALTER TABLE [Race] RENAME TO [RaceAway]");
    ui->expectMsgBox(ui::vbOK, "error occured", "Program Error Intercepted");
    w.grdMembers_RowColChange();
    db().execute("ALTER TABLE [RaceAway] RENAME TO [Race]");
    EXPECT_TRUE(w.grdMembers->redraw());
}

TEST_F(TicMembers, ASaveJudgesTheHouseholdOfTheCertificationSaved) {
    const auto c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    addCompleteMember(c, "1111", 1, true, "Ames", "Ann");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    // Option 0 of the unit type is chosen while editing, before the second click saves.
    w.optUnitType[0]->setChecked(true);
    // Set beforehand to show that the save recomputes the flag and does not just keep it.
    gBldgHighlighted = true;  // left by a household shown before
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    EXPECT_FALSE(gBldgHighlighted) << "this household lacks nothing";

    // With Bo added under ID NONE, editing and saving again highlights the building and stores the
    // row's X mark.
    addMember(c, "NONE", 2, false, "Ames", "Bo");
    gBldgHighlighted = false;
    w.cmdEditCert[1]->click();
    w.cmdEditCert[1]->click();
    ASSERT_FALSE(gEditingEvent);
    EXPECT_TRUE(gBldgHighlighted) << "a member without an SSN";
    EXPECT_EQ(field(c, "HUDMissingData").toString(), "X");
}

TEST_F(TicMembers, TheCaliforniaEditionShowsTheMemberWithItsOwnRaceRule) {
    // California mode with the Hawaii bond flag on: missing race is still requested but missing
    // ethnicity is not. The flag is cleared at the end because TearDown resets only gCAMode.
    gCAMode = true;
    gHawaiiBondRHTF = true;
    const auto c = addHudEvent();
    const auto ann = addMember(c, "1111", 1, true, "Ames", "Ann");
    addCode("Race", ann, "MISSING");
    addCode("Ethnicities", ann, "MISSING");
    frmUnitsCAEvent& w = open();
    selectMember(0);
    EXPECT_EQ(entryfields::backColour(w.fraRace), entryfields::hudRequestedColour())
        << "the California race rule leaves Hawaii out";
    EXPECT_EQ(entryfields::backColour(w.fraEthnicity), entryfields::buttonFaceColour());
    gHawaiiBondRHTF = false;
}

TEST_F(TicMembers, TheYearsMarksOfAMemberWhateverTheHUDEvent) {
    const auto earlier = addCertification(kUnit, QDate(2024, 3, 1), "R", 1, true, "Ames, Ann");
    addMember(earlier, "NONE", 1, true, "Ames", "Ann");
    addCertification(kUnit, QDate(2024, 9, 1), "R", 2, true, "Ames, Ann");
    // Both certifications are 2024 tax-credit ones; the later one is the HUD event, so
    // certification 1 shows no grid marks.
    db().execute("UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDTaxCredit] = 1");
    // Each pass sets gCAMode first, then opens its own window and closes it before the next pass.
    for (const bool california : {false, true}) {
        gCAMode = california;
        frmUnitsCAEvent& w = open();
        w.datUnitEvents.findFirst("EventNumber", 1);
        w.grdUnitEvents->setBookmark(w.datUnitEvents.currentRow());
        w.grdUnitEvents_RowColChange();
        ASSERT_FALSE(gIsHUDEvent) << "a later certification of the year is the HUD event";
        EXPECT_EQ(cell(0, 1), "");
        gBldgHighlighted = false;
        // Calling the row-loaded handler directly still highlights the building and fills the HUD
        // bar for the member without an SSN, although this is not the HUD event; only the
        // non-California handler shows the label.
        california ? w.mMembersRowLoaded_CA() : w.mMembersRowLoaded();
        EXPECT_TRUE(gBldgHighlighted);
        EXPECT_EQ(w.shpHUDBar[0]->fillColor(), entryfields::hudRequestedColour());
        EXPECT_EQ(w.lblMissingHudMemberData->isVisibleTo(w.fraHouseholdComp), !california);
        closeWindow();
    }
}
