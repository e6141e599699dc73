// The certification window end to end: opening, the list, the commands and closing, with the
// report file read back after each step.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "certification/frmUnitsCAAdd.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/markershape_qt.h"
#include "certification/ticlist.h"
#include "common/announce_hook.h"
#include "common/globals.h"
#include "platform/datagrid_qt.h"
#include "tic_fixture.h"

// Fixture for whole-window steps. Its helpers script the unit form for a new certification and
// fill what a tax-credit save requires.
class TicWindow : public TicTest {
public:
    void TearDown() override {
        setAnnounceHandler({});
        // Clearing the announce handler keeps a lambda that captured one test's window from
        // running in a later test.
        TicTest::TearDown();
    }

    // The unit form makes a new certification of `type` on `date`; for a new household its head too.
    void expectNewCertification(const QString& type, const QString& date, bool newHousehold) {
        // The scripted modal casts the dialog to frmUnitsCAAdd. It sets the type and the date and
        // runs the date's leave handler so the date is taken before OK. For a new household it
        // then fills in the head's name, ID and one race, and clicks OK again.
        ui->expectModal(ScriptedUi::shown([type, date, newHousehold](QDialog& dialog) {
            auto& form = static_cast<frmUnitsCAAdd&>(dialog);
            form.dboEventType->setCurrentIndex(form.dboEventType->findText(type));
            form.txtEventDate->setText(date);
            form.txtEventDate_LostFocus();
            form.cmdOKCancel[0]->click();
            if (newHousehold) {
                form.txtLastName->setText("Ames");
                form.txtFirstName->setText("Ann");
                form.txtMemberID->setText("1234");
                form.chkRace[1]->click();
                form.cmdOKCancel[0]->click();
            }
        }));
    }

    // What a tax-credit certification needs to pass the checks outside Hawaii.
    void fillTaxCredit() {
        // A LIHTC status and a federal income designation of 60 are enough for the save checks to
        // pass outside Hawaii.
        window().optUnitType[0]->setChecked(true);
        window().cboFederalIncomeDesignation->setCurrentText("60");
    }

    QString editCaption(int index) { return window().cmdEditCert[index]->text(); }
    bool enabled(QWidget* control) { return control->isEnabled(); }
};

// The third certification, "Inactive, Row", is added with false as its fifth argument and is not
// listed. Bo is added before Ann, and Ann is added with 4, yet Ann comes first with member number
// 1.
TEST_F(TicWindow, OpensOnTheUnitWithItsCertificationsLatestFirst) {
    addCertification(kUnit, QDate(2023, 6, 1), "MI", 1, true, "Adams, Ann");
    const auto latest = addCertification(kUnit, QDate(2024, 6, 1), "R", 2, true, "Adams, Ann");
    addCertification(kUnit, QDate(2024, 9, 1), "R", 3, false, "Inactive, Row");
    addMember(latest, "2222", 7, false, "Adams", "Bo");
    addMember(latest, "1111", 4, true, "Adams", "Ann");
    // The 'None of the Above' code rows are counted before the window opens. The count must be the
    // same afterwards.
    const QString noneOfTheAbove = "SELECT COUNT(*) FROM [Lookups] WHERE [Display] = 'None of the Above'";
    db().execute("INSERT INTO [Lookups] ([Type], [Code], [Display]) VALUES ('RELATE', 'Q', 'None of the Above')");
    const long long codes = count(noneOfTheAbove);
    frmUnitsCAEvent& w = open();
    ASSERT_FALSE(w.loadFailed());
    // Each row reads type, date as mm-dd-yy and head. The latest date comes first, and that
    // certification is shown.
    EXPECT_EQ(listRows(), (QStringList{"Recertification 06-01-24 Adams, Ann", "Move In 06-01-23 Adams, Ann"}));
    EXPECT_EQ(gEventNumber, 2);
    EXPECT_TRUE(gIsHUDEvent);
    EXPECT_EQ(w.txtEventDate->text(), "06-01-2024");
    EXPECT_EQ(w.dboEventType->currentText(), "Recertification");
    EXPECT_EQ(w.txtUnitID->text(), kUnit);
    // The HUD year is the year of the event date.
    EXPECT_EQ(w.txtHUDYear->text(), "2024");
    EXPECT_EQ(w.lblProperty->text(), "Oak Court");
    EXPECT_EQ(w.lblfraHideEvents->text(), "Select 'Edit Cert' to Modify");
    EXPECT_EQ(w.datMembers.rowCount(), 2);
    EXPECT_EQ(w.datMembers.value(0, "LastName").toString() + w.datMembers.value(0, "HUD_MemberNumber").toString(),
              "Adams1")
        << "the head first, numbered 1";
    EXPECT_EQ(w.grdMembers->bookmark(), 0) << "the first member is current";
    EXPECT_EQ(count(noneOfTheAbove), codes) << "opening the window changes no code list";
}

// The full path is pointed at a file that does not exist. The window reports it and loads nothing.
TEST_F(TicWindow, AnOpeningThatFindsNoFileShowsNothing) {
    gDBFullPath = QString::fromStdString((file().parent_path() / "Gone.raz").string());
    ui->expectMsgBox(ui::vbOK, "' is either not a valid report file name or a valid location.",
                     "Invlid File Name or Location");
    EXPECT_TRUE(open().loadFailed());
}

// The database is closed first so that the file can be overwritten with 4096 bytes of 'x'. The
// next open then fails inside Form_Load with the error number given in the message.
TEST_F(TicWindow, AnOpeningOfADamagedFileStopsThereAndTellsWhy) {
    closeWindow();
    db().close();
    {
        QFile damaged(QString::fromStdString(file().string()));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(4096, 'x'));
    }
    ui->expectMsgBox(ui::vbOK, "(Error 3343, frmUnitsCAEvent\\Form_Load)", "Access Error");
    EXPECT_TRUE(open().loadFailed());
}

TEST_F(TicWindow, OnlyTheCloseButtonClosesTheWindow) {
    frmUnitsCAEvent& w = open();
    // A close event is refused, and reject(), which is what Esc calls, leaves the window visible.
    // Only cmdClose hides it.
    QCloseEvent closeBox;
    QApplication::sendEvent(&w, &closeBox);
    EXPECT_FALSE(closeBox.isAccepted()) << "the title bar's close box and Alt+F4 do nothing";
    w.reject();
    EXPECT_TRUE(w.isVisible()) << "nor does Esc";
    w.cmdClose->click();
    EXPECT_FALSE(w.isVisible());
    // Closing always sets gDataChanged, and it leaves the property's HUDVerifyRan false.
    EXPECT_TRUE(gDataChanged) << "Close always tells the home page";
    EXPECT_FALSE(value("SELECT [HUDVerifyRan] FROM [Property]").toBool());
}

TEST_F(TicWindow, ANewHouseholdIsAddedSavedAndTheWindowIdleAgain) {
    frmUnitsCAEvent& w = open();
    EXPECT_EQ(w.lblfraHideEvents->text(), "Select 'New Cert' to Add a TIC");
    EXPECT_FALSE(w.cmdEditCert[1]->isEnabled());
    // The unit has no certification yet, so New asks no carry question and goes straight to the
    // unit form.
    expectNewCertification("Recertification", "6/1/2023", true);  // no carry question: nothing to carry
    w.cmdEditCert[0]->click();

    // In Adding mode, New turns into Cancel New and Edit turns into Save. Delete, sorting, Close
    // and Edit Unit are disabled until the save or the cancel.
    EXPECT_EQ(w.state().mode(), tic::TicMode::Adding);
    EXPECT_EQ(editCaption(0), "Cancel &New");
    EXPECT_EQ(editCaption(1), "&Save Cert");
    EXPECT_FALSE(enabled(w.cmdEditCert[2])) << "no delete while adding";
    EXPECT_FALSE(enabled(w.optSortBy[0])) << "no sorting while adding";
    EXPECT_FALSE(enabled(w.cmdClose));
    EXPECT_FALSE(enabled(w.cmdEditUnit));
    EXPECT_TRUE(gEditingEvent);
    EXPECT_EQ(w.lblfraHideEvents->text(), "    Certification Mode      - ADD - ");
    EXPECT_EQ(w.txtNumOccs->text(), "1");
    EXPECT_EQ(w.datMembers.rowCount(), 1);

    fillTaxCredit();
    w.txtRent->setText("1200");
    w.cmdEditCert[1]->click();
    // The save returns to Idle, restores the idle captions and tooltip, formats the rent and
    // leaves the unit form's mode as "SaveEvent".
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    EXPECT_FALSE(gEditingEvent);
    EXPECT_EQ(editCaption(1), "&Edit Cert");
    EXPECT_EQ(w.cmdEditCert[1]->toolTip(), "Click to EDIT the Cert");
    EXPECT_TRUE(enabled(w.cmdEditCert[2]));
    EXPECT_TRUE(enabled(w.cmdClose));
    EXPECT_EQ(w.txtRent->text(), "1,200.00");
    // The key is built from the current unit, the entered date, type "R" and event number 1, which
    // is what the new certification received.
    const unitentry::CertificationKey saved{unitentry::currentUnitKey(), QDate(2023, 6, 1), "R", 1};
    EXPECT_EQ(field(saved, "TenantRent").toDouble(), 1200.0);
    EXPECT_EQ(field(saved, "UnitType").toString(), "LI");
    EXPECT_EQ(field(saved, "NumOccupants").toInt(), 1);
    EXPECT_EQ(gUnitsCAAddMode, "SaveEvent");
}

TEST_F(TicWindow, NewAsksToCarryAndCancelChangesNothing) {
    addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    frmUnitsCAEvent& w = open();
    // dump() captures the whole file. A carry question answered with Cancel, or a unit form that
    // is cancelled, must leave the file byte-for-byte the same.
    const QString before = dump();
    ui->expectMsgBox(ui::vbCancel,
                     "Do you want the NEW Certification you're about to create to carry forward "
                     "information from the currently selected 'Recertification' certification?",
                     "Verify Carry Forward Certification Information");
    w.cmdEditCert[0]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);

    // The carry question also names the tenant. Answering No goes on to the unit form, which is
    // then left with Cancel.
    ui->expectMsgBox(ui::vbNo, "  Tenant:\tAmes, Ann");
    ui->expectModal(ScriptedUi::rejecting());  // the unit form left with Cancel
    w.cmdEditCert[0]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    EXPECT_EQ(editCaption(0), "&New Cert");
    EXPECT_EQ(dump(), before);
}

// The head has race W and ethnicity 2. The second member has race B and relationship 'L'. The
// stored rent is 900 with a tax-credit type. Yes to carry copies all of this to the new
// certification.
TEST_F(TicWindow, ACarriedHouseholdArrivesWithItsRacesAndEthnicities) {
    const auto from = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    const auto head = addMember(from, "1111", 1, true, "Ames", "Ann");
    const auto care = addMember(from, "2222", 2, false, "Care", "Cy");
    db().execute("UPDATE [Member] SET [Relationship] = 'L' WHERE [MemberID] = '2222'");
    addCode("Race", head, "W");
    addCode("Ethnicities", head, "2");
    addCode("Race", care, "B");
    db().execute("UPDATE [UnitEvents] SET [TenantRent] = 900, [UnitType] = 'LI', [HUDTaxCredit] = 1");
    frmUnitsCAEvent& w = open();

    ui->expectMsgBox(ui::vbYes, {}, "Verify Carry Forward Certification Information");
    expectNewCertification("Recertification", "6/1/2024", false);
    w.cmdEditCert[0]->click();
    ASSERT_EQ(w.state().mode(), tic::TicMode::Adding);
    // The carried certification gets event number 2 on the new date.
    const unitentry::CertificationKey to{unitentry::currentUnitKey(), QDate(2024, 6, 1), "R", 2};
    EXPECT_EQ(codes("Race", {to, "1111", 1}), QStringList{"W"});
    EXPECT_EQ(codes("Ethnicities", {to, "1111", 1}), QStringList{"2"});
    EXPECT_EQ(codes("Race", {to, "2222", 2}), QStringList{"B"});
    EXPECT_EQ(w.datMembers.rowCount(), 2);
    // Only the head counts as an occupant. The 'L' member is listed but not counted, so there are
    // 2 rows and 1 occupant.
    EXPECT_EQ(w.txtNumOccs->text(), "1") << "the live-in caretaker is no occupant";
    EXPECT_EQ(w.txtRent->text(), "900.00");
    EXPECT_EQ(field(to, "HeadHoushold").toString(), "Ames, Ann");
    // After the carry, gCarryMembers is back to false.
    EXPECT_FALSE(gCarryMembers);

    w.cboFederalIncomeDesignation->setCurrentText("60");
    w.cmdEditCert[1]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    EXPECT_EQ(field(to, "TenantRent").toDouble(), 900.0);
    EXPECT_EQ(field(to, "UnitType").toString(), "LI");
    // Saving leaves gMoveInDate null.
    EXPECT_TRUE(gMoveInDate.isNull()) << "what was kept for the carry is used up";
}

TEST_F(TicWindow, CancelNewRemovesTheNewCertificationAndItsHousehold) {
    frmUnitsCAEvent& w = open();
    expectNewCertification("Recertification", "6/1/2023", true);
    w.cmdEditCert[0]->click();
    // Adding created the certification, its head and a race row. Cancel New must remove all three,
    // leave the window Idle and not set gDataChanged.
    ASSERT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 1);
    w.cmdEditCert[0]->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Member]"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Race]"), 0);
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    EXPECT_EQ(w.lblfraHideEvents->text(), "Select 'Add Cert' for a New TIC");
    EXPECT_FALSE(enabled(w.cmdEditCert[1]));
    EXPECT_FALSE(enabled(w.cmdEditCert[2])) << "nothing to delete";
    EXPECT_FALSE(gDataChanged);
}

TEST_F(TicWindow, CancelEditShowsTheStoredCertificationAgain) {
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    db().execute("UPDATE [UnitEvents] SET [TenantRent] = 700");
    frmUnitsCAEvent& w = open();
    const QString before = dump();
    // A double-click on the list opens the shown certification for editing.
    w.grdUnitEvents_DblClick();
    ASSERT_EQ(w.state().mode(), tic::TicMode::Editing);
    EXPECT_EQ(editCaption(0), "Cancel &Edit");
    EXPECT_FALSE(enabled(w.optSortBy[1])) << "no sorting while editing";
    // Calling the sort handler directly while editing must leave the list's order as it is, latest
    // first.
    w.optSortBy_Click(0);
    EXPECT_EQ(w.datUnitEvents.recordSource().sql.contains("DESC"), true) << "the order stays while editing";
    w.txtRent->setText("5");
    w.dboEventType->setCurrentIndex(w.dboEventType->findText("Move In"));
    // With gRaceEthnicityChanged set, Cancel Edit first warns that household members changed. Yes
    // returns to editing.
    gRaceEthnicityChanged = true;
    ui->expectMsgBox(ui::vbYes, "- Household Members", "Cancel Edit Notice");
    w.cmdEditCert[0]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Editing) << "Yes returns to editing";
    w.cmdEditCert[0]->click();  // asks nothing the second time
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    // After the cancel, the stored rent of 700 and the type Recertification are shown again, and
    // the file is unchanged.
    EXPECT_EQ(w.txtRent->text(), "700.00");
    EXPECT_EQ(w.dboEventType->currentText(), "Recertification");
    EXPECT_EQ(w.cmdEditCert[1]->toolTip(), "Click to EDIT a Cert or a Member");
    EXPECT_EQ(dump(), before);
}

TEST_F(TicWindow, AFailedSaveKeepsTheCertificationOpenWithItsEntries) {
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    fillTaxCredit();
    w.txtRent->setText("950");
    // The trigger aborts every update of UnitEvents, so the save fails inside its error trap.
    db().execute("CREATE TRIGGER [inject] BEFORE UPDATE ON [UnitEvents] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = dump();
    ui->expectMsgBox(ui::vbOK, "error occured", "Program Error Intercepted");  // the error trap
    w.cmdEditCert[1]->click();
    // A failed save keeps Editing and the Save caption. The rent keeps its typed text "950",
    // unformatted, and the file stays unchanged.
    EXPECT_EQ(w.state().mode(), tic::TicMode::Editing);
    EXPECT_EQ(editCaption(1), "&Save Cert");
    EXPECT_TRUE(gEditingEvent);
    EXPECT_EQ(w.txtRent->text(), "950");
    EXPECT_EQ(dump(), before);

    // Once the trigger is dropped, the same open entry saves without re-entering anything.
    db().execute("DROP TRIGGER [inject]");
    w.cmdEditCert[1]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    EXPECT_EQ(field(c, "TenantRent").toDouble(), 950.0);
}

TEST_F(TicWindow, SaveRefusesACertificationWithoutItsLIHTCStatus) {
    const auto c = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    w.cboFederalIncomeDesignation->setCurrentText("60");
    ui->expectMsgBox(ui::vbOK, "'LIHTC Status' has not been set. The event cannot be saved.", "Missing Information");
    // Without a LIHTC status the save is refused. The window stays in Editing and shows tab 2,
    // where the status is set.
    w.cmdEditCert[1]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Editing);
    EXPECT_EQ(w.tabDetails->currentIndex(), 2);

    // The state is switched to HI, and the same entries then pass the check.
    gState = "HI";  // Hawaii's certifications need none
    w.cmdEditCert[1]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
}

TEST_F(TicWindow, TheHUDWarningsNoKeepsEditingAndTheCommandsAsTheStateSays) {
    const auto c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    // With gHUDWarningYes set, the save announces "HUDWarning" through the hook and reads
    // gAnnounceAnswer.
    gHUDWarningYes = true;
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    fillTaxCredit();
    w.chkOtherProgram[0]->setChecked(true);
    int asked = 0;
    setAnnounceHandler([&] {
        ++asked;
        EXPECT_EQ(gAnnounceMode, "HUDWarning");
        // The handler enables Delete by hand. The window must set its commands again from its own
        // Editing state, so Delete ends up disabled.
        w.cmdEditCert[2]->setEnabled(true);  // whatever a child window leaves behind
        gAnnounceAnswer = "No";
    });
    w.cmdEditCert[1]->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.state().mode(), tic::TicMode::Editing);
    EXPECT_FALSE(w.cmdEditCert[2]->isEnabled()) << "the window's own state decides its commands";
    EXPECT_TRUE(field(c, "TenantRent").isNull()) << "nothing saved";

    setAnnounceHandler([&] {
        ++asked;
        gAnnounceAnswer = "Yes";
    });
    // Yes saves the certification and marks its HUDMissingData as "X".
    w.cmdEditCert[1]->click();
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
    EXPECT_EQ(field(c, "HUDMissingData").toString(), "X");

    // With the warning off nothing is asked, and an earlier No refuses nothing.
    gHUDWarningYes = false;
    gAnnounceAnswer = "No";
    w.cmdEditCert[1]->click();
    w.cmdEditCert[1]->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(w.state().mode(), tic::TicMode::Idle);
}

TEST_F(TicWindow, AChangedTypeIsFoundAgainByItsWholeKey) {
    const auto older = addCertification(kUnit, QDate(2023, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(older, "1111", 1, true, "Ames", "Ann");
    addCertification(kUnit, QDate(2024, 6, 1), "R", 2, true, "Ames, Ann");
    frmUnitsCAEvent& w = open();
    // Row 1 is the older certification, event 1. Its type and date are changed to Initial on
    // 6/1/2022 before the save.
    w.grdUnitEvents->setBookmark(1);
    w.grdUnitEvents_RowColChange();
    ASSERT_EQ(gEventNumber, 1);
    w.cmdEditCert[1]->click();
    fillTaxCredit();
    w.dboEventType->setCurrentIndex(w.dboEventType->findText("Initial"));
    w.txtEventDate->setText("6/1/2022");
    w.cmdEditCert[1]->click();
    ASSERT_EQ(w.state().mode(), tic::TicMode::Idle);
    // After the save, the list is positioned on the changed row by its whole key. Its stored type
    // code is "IC", it keeps number 1, and the globals follow it.
    EXPECT_EQ(w.datUnitEvents.field("EventType").toString(), "IC");
    EXPECT_EQ(w.datUnitEvents.field("EventNumber").toInt(), 1);
    EXPECT_EQ(gEventType, "IC");
    EXPECT_EQ(gEventDate.toDate(), QDate(2022, 6, 1));
    EXPECT_EQ(w.datMembers.rowCount(), 1) << "the household went with its certification";
}

// There are three certifications, and only b has a member. The delete question gives the type in
// capitals, the mm-dd-yy date and the head in capitals.
TEST_F(TicWindow, DeleteAsksThenShowsTheCertificationLastSavedOrTheFirst) {
    const auto a = addCertification(kUnit, QDate(2022, 6, 1), "R", 1, true, "Ames, Ann");
    const auto b = addCertification(kUnit, QDate(2023, 6, 1), "R", 2, true, "Baker, Bo");
    addCertification(kUnit, QDate(2024, 6, 1), "R", 3, true, "Cole, Cy");
    addMember(b, "1111", 1, true, "Baker", "Bo");
    frmUnitsCAEvent& w = open();
    w.grdUnitEvents->setBookmark(1);
    w.grdUnitEvents_RowColChange();
    ui->expectMsgBox(ui::vbNo, "Do you want to DELETE the RECERTIFICATION on 06-01-23  for BAKER, BO?",
                     "Verify Action");
    w.cmdEditCert[2]->click();
    // No keeps b and its member.
    EXPECT_EQ(members(b), 1);

    ui->expectMsgBox(ui::vbYes, {}, "Verify Action");
    // Yes removes b and its member. The list goes back to its first row, event 3, the latest.
    w.cmdEditCert[2]->click();
    EXPECT_EQ(field(b, "EventNumber"), db::Value());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Member]"), 0);
    EXPECT_EQ(listRows().size(), 2);
    EXPECT_EQ(gEventNumber, 3) << "the first of the list";
    EXPECT_EQ(w.grdUnitEvents->bookmark(), 0);

    // The last one gone: only New is left.
    ui->expectMsgBox(ui::vbYes, {}, "Verify Action");
    // The next two deletes remove event 3 and then event 1. With no certification left, only New
    // is enabled.
    w.cmdEditCert[2]->click();
    ui->expectMsgBox(ui::vbYes, {}, "Verify Action");
    w.cmdEditCert[2]->click();
    EXPECT_EQ(field(a, "EventNumber"), db::Value());
    EXPECT_EQ(w.lblfraHideEvents->text(), "Select 'New Cert' to Add a TIC");
    EXPECT_FALSE(w.cmdEditCert[1]->isEnabled());
    EXPECT_FALSE(w.cmdEditCert[2]->isEnabled());
    EXPECT_TRUE(w.cmdEditCert[0]->isEnabled());
}

// Events 1 and 2 have HUD missing-data marks "X" and "XX", and event 3 has none.
TEST_F(TicWindow, TheOrderOptionsReadTheListAgain) {
    addCertification(kUnit, QDate(2022, 6, 1), "R", 1, true, "A");
    addCertification(kUnit, QDate(2023, 6, 1), "R", 2, true, "B");
    addCertification(kUnit, QDate(2024, 6, 1), "R", 3, true, "C");
    db().execute("UPDATE [UnitEvents] SET [HUDMissingData] = 'XX' WHERE [EventNumber] = 2");
    db().execute("UPDATE [UnitEvents] SET [HUDMissingData] = 'X' WHERE [EventNumber] = 1");
    frmUnitsCAEvent& w = open();
    // Option 0 lists the events oldest first, and the first row of that order is shown.
    w.optSortBy[0]->click();
    EXPECT_EQ(listRows(),
              (QStringList{"Recertification 06-01-22 A", "Recertification 06-01-23 B", "Recertification 06-01-24 C"}));
    EXPECT_EQ(gEventNumber, 1) << "the first row of the new order is shown";
    // Option 2 puts "XX" before "X" before the row with no mark.
    w.optSortBy[2]->click();
    EXPECT_EQ(listRows(),
              (QStringList{"Recertification 06-01-23 B", "Recertification 06-01-22 A", "Recertification 06-01-24 C"}));
    // The HUD cell has a background only for a single "X". The "XX" row has none.
    EXPECT_EQ(w.grdUnitEvents->cellBackground(1, tic::colHUD).isValid(), true) << "an X is light blue";
    EXPECT_EQ(w.grdUnitEvents->cellBackground(0, tic::colHUD).isValid(), false) << "XX is not";
}

TEST_F(TicWindow, CloseWritesTheVacancyOfAMoveOutOfTheReportingYear) {
    // The only certification is a move-out dated May 2024. Close writes the unit as vacant and
    // ticks the vacancy box.
    addCertification(kUnit, QDate(2024, 5, 1), "MO", 1, true, "Ames, Ann");
    frmUnitsCAEvent& w = open();
    w.cmdClose->click();
    EXPECT_TRUE(value("SELECT [isVacant] FROM [Units]").toBool());
    EXPECT_TRUE(w.chkVacantUnit->isChecked());
}

TEST_F(TicWindow, ShowingANumberedHouseholdWritesNothing) {
    const auto c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    addMember(c, "2222", 2, false, "Baker", "Bo");
    // FileSavedDate is cleared first. A household already numbered 1 and 2 must not make opening
    // write to the file, so the date stays null.
    db().execute("UPDATE [Property] SET [FileSavedDate] = NULL");
    open();
    EXPECT_TRUE(value("SELECT [FileSavedDate] FROM [Property]").isNull());
}

TEST_F(TicWindow, TheDateHelpRestsTheCommandsAndGivesBackWhatTheStateAllows) {
    addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    frmUnitsCAEvent& w = open();
    w.cmdEditCert[1]->click();
    // While the date help is open, all three certification commands are disabled.
    w.cmdDateHelp->click();
    EXPECT_EQ(w.cmdDateHelp->text(), "Close Help");
    EXPECT_TRUE(w.txtDateHelp->isVisible());
    for (QPushButton* command : w.cmdEditCert) {
        EXPECT_FALSE(command->isEnabled());
    }
    // Closing the help gives the commands back as Editing allows: New (Cancel) and Save, but not
    // Delete.
    w.cmdDateHelp->click();
    EXPECT_FALSE(w.txtDateHelp->isVisible());
    EXPECT_TRUE(w.cmdEditCert[0]->isEnabled());
    EXPECT_TRUE(w.cmdEditCert[1]->isEnabled());
    EXPECT_FALSE(w.cmdEditCert[2]->isEnabled()) << "still editing: no delete";
}

TEST_F(TicWindow, TheMarkersBlinkOnlyWhileACertificationIsOpen) {
    addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    frmUnitsCAEvent& w = open();
    // The blink timer is off while idle, and a tick called by hand hides nothing.
    EXPECT_FALSE(w.Timer1->isActive());
    w.Timer1_Timer();
    EXPECT_TRUE(w.shpCircle->isVisible()) << "no blinking while idle";
    w.cmdEditCert[1]->click();
    EXPECT_TRUE(w.Timer1->isActive());
    // While editing, the timer runs, and one tick hides the markers.
    w.Timer1_Timer();
    EXPECT_FALSE(w.shpCircle->isVisible());
    EXPECT_FALSE(w.shpCircle_2[1]->isVisibleTo(&w));
    // Cancel Edit is clicked while the markers are hidden. It stops the timer and must show them
    // again.
    w.cmdEditCert[0]->click();  // Cancel Edit while the markers are hidden
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.shpCircle->isVisible());
}

TEST_F(TicWindow, ARenamedUnitKeepsItsCertificationsInTheWindow) {
    const auto c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    // The unit's bedroom count is made null, and the window shows an empty box for it.
    db().execute("UPDATE [Units] SET [NumOfBedrooms] = NULL");
    frmUnitsCAEvent& w = open();
    EXPECT_EQ(w.txtNumBedrooms->text(), "");
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        auto& form = static_cast<frmUnitsCAAdd&>(dialog);
        // The unit form is opened in "UnitEdit" mode with the caller "Unit". It changes the unit
        // ID and the bedrooms.
        EXPECT_EQ(gUnitsCAAddMode, "UnitEdit");
        EXPECT_EQ(gUnitEditCaller, "Unit");
        form.txtUnitID->setText("101A");
        form.txtNumBedrooms->setText("3");
        form.cmdOKCancel[0]->click();
    }));
    w.cmdEditUnit->click();
    // The new ID reaches the globals, the window and the file. The certification, its household
    // and the Edit command are all still there under "101A".
    EXPECT_EQ(gUnitID, "101A");
    EXPECT_EQ(w.txtUnitID->text(), "101A");
    EXPECT_EQ(w.txtNumBedrooms->text(), "3");
    EXPECT_EQ(listRows(), QStringList{"Recertification 06-01-24 Ames, Ann"});
    EXPECT_EQ(w.datMembers.rowCount(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents] WHERE [UnitID] = '101A'"), 1);
    EXPECT_TRUE(w.cmdEditCert[1]->isEnabled());
}

TEST_F(TicWindow, TheCaliforniaEditionTitlesItsWindowAndSetsUnitTypesAtClose) {
    gCAMode = true;
    const auto c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    addMember(c, "1111", 1, true, "Ames", "Ann");
    frmUnitsCAEvent& w = open();
    // The California edition uses its own title and project label, hides the member notice and the
    // occupancy help, and titles the dates frame "THIF Only".
    EXPECT_EQ(w.lblTIC->text(), "CTCAC TENANT DEMOGRAPHIC & INCOME CERTIFICATION");
    EXPECT_EQ(w.lblProjectID->text(), "CTCAC #:");
    EXPECT_FALSE(w.picMemberNotice->isVisible());
    EXPECT_FALSE(w.cmdOccupancyHelp->isVisible());
    EXPECT_EQ(w.fraLIHTCCertDates->title(), "THIF Only");

    w.cmdEditCert[1]->click();
    w.chkOtherProgram[0]->setChecked(true);
    w.optUnitType[0]->setChecked(true);  // what "a. Tax Credit" selects
    w.cboFederalIncomeDesignation->setCurrentText("60");
    w.cmdEditCert[1]->click();
    ASSERT_EQ(w.state().mode(), tic::TicMode::Idle);
    // The saved unit type is cleared in the file. Close then writes LI again, because "a." is
    // ticked.
    db().execute("UPDATE [UnitEvents] SET [UnitType] = NULL");
    w.cmdClose->click();
    EXPECT_EQ(field(c, "UnitType").toString(), "LI");
}

TEST_F(TicWindow, TheNoticesHelpAndTheSourceFrame) {
    addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
    // The election of 50 appears in the set-aside help text.
    gMinSetAsideElection = 50;
    frmUnitsCAEvent& w = open();
    ui->expectMsgBox(ui::vbOK, "The occupancy count can no longer be manually entered.", "Occupancy Count");
    w.cmdOccupancyHelp_Click();
    ui->expectMsgBox(ui::vbOK, "Minimum Federal Income set-aside of  (50%) then", "Deeper Income Restriction");
    w.cmdSetAsideHelp_Click(0);
    // The set-aside help chooses its text by the designation caption, so changing the label alone
    // switches it.
    w.lblFedIncDesignationType->setText("Average Income Election");
    ui->expectMsgBox(ui::vbOK, "When using 'Average Income'", "Using Income Designation");
    w.cmdSetAsideHelp_Click(0);
    ui->expectMsgBox(ui::vbOK, "A deeper Non-Federal Rent Restriction can be set here.", "Deeper Rent Restriction");
    w.cmdSetAsideHelp_Click(1);
    // Help 0 and help 2 each open one link in the shell. The first link ends in "#video12".
    w.cmdHelp_Click(0);
    w.cmdHelp_Click(2);
    EXPECT_EQ(ui->shellOpened().size(), 2);
    EXPECT_TRUE(ui->shellOpened().at(0).endsWith("#video12"));
    w.cmdShowTab2_Click();
    EXPECT_EQ(w.tabDetails->currentIndex(), 2);

    // The source frame rests the commands and the sections; a choice records its code and closes it.
    w.cmdEditCert[1]->click();
    // Opening the source frame ticks the option for the typed code 5. It disables the tabs and the
    // Save command until a choice is made.
    w.txtSourceOfFedRentAssist->setText("5");
    w.cmdSourceOfFedRentAssist_Click(0);
    EXPECT_TRUE(w.fraSourceOfFedAssist->isVisible());
    EXPECT_TRUE(w.optSourceFedAssist[5]->isChecked());
    EXPECT_FALSE(w.tabDetails->isEnabled());
    EXPECT_FALSE(w.cmdEditCert[1]->isEnabled());
    // Choosing source 3 writes its code and its description, closes the frame and enables the tabs
    // and Save again.
    w.optSourceFedAssist[3]->click();
    EXPECT_FALSE(w.fraSourceOfFedAssist->isVisible());
    EXPECT_EQ(w.txtSourceOfFedRentAssist->text(), "3");
    EXPECT_EQ(w.txtSourceOfFedRentAssistDescription->text(), "3 - Public Housing Operating Subsidy");
    EXPECT_TRUE(w.tabDetails->isEnabled());
    EXPECT_TRUE(w.cmdEditCert[1]->isEnabled());
    EXPECT_FALSE(w.cmdEditCert[2]->isEnabled()) << "still editing: no delete";
}
