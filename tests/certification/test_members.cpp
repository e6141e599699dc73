// Household members through the form: a new member, an edited one with its stored race and
// ethnicity, the head of household's name, the fill-in commands, and saves that fail.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAAdd.h"
#include "common/globals.h"
#include "entry_fixture.h"

using namespace unitentry;

namespace {

// Each test starts from one certification with a single member, number 1, flagged as head. The
// certification is selected for the form before the test body runs, so new members in these tests
// are numbered from 2 upward.
class Members : public EntryTest {
public:
    void SetUp() override {
        EntryTest::SetUp();
        certification = addCertification(kUnit, QDate(2024, 5, 1), "MI", 1, true, "Ames, Ann");
        head = addMember(certification, "1234", 1, true, "Ames", "Ann");
        useCertification(certification);
    }

    // Picks an entry by its shown text. If no entry has that text, findText gives -1 and
    // setCurrentIndex(-1) leaves the box with no selection, so a mistyped label surfaces as a
    // failed expectation about the saved row rather than here.
    static void choose(QComboBox* combo, const QString& display) { combo->setCurrentIndex(combo->findText(display)); }

    // Filters on the member number alone, which is enough because every test here works inside the
    // one certification from SetUp.
    db::Recordset memberRow(int number) {
        return db().openRecordset("SELECT * FROM [Member] WHERE [HUD_MemberNumber] = ?", {number});
    }

    // Kept so tests can add members and codes to the same certification and reach the head's key.
    CertificationKey certification;
    MemberKey head;
};

// With members 1, 2 and 5 stored, the new one must be number 6: one past the highest number, not
// the count plus one, which would give 4.
TEST_F(Members, ANewMemberGetsTheNextNumberAndItsRows) {
    addMember(certification, "2222", 2, false, "Ames", "Bo");
    addMember(certification, "5555", 5, false, "Ames", "Cy");
    // Not a new certification, no head-of-household member chosen, and a HUD event. So the form
    // offers a relationship list without the head choice and paints the HUD-requested entries.
    gNewCertification = false;
    gHeadOfHousehold = 0;
    gIsHUDEvent = true;
    showForm("MemberNew", [](frmUnitsCAAdd& form) {
        EXPECT_EQ(form.windowTitle(), "Household Member Information");
        EXPECT_EQ(form.fraMember->title(), "Add New Household Member Information");
        EXPECT_EQ(entryfields::backColour(form.txtDOB), entryfields::hudRequestedColour());
        EXPECT_EQ(entryfields::backColour(form.fraRace), entryfields::hudRequestedColour());
        EXPECT_TRUE(form.dboRelation->isVisible());
        EXPECT_EQ(form.dboRelation->findData("H"), -1) << "no second head of household";
        // Typed key by key, unlike setText, so the field's key handling runs on the quote.
        EntryTest::type(form.txtLastName, "Ames\"");
        EXPECT_EQ(form.txtLastName->text(), "Ames") << "a double quote is dropped";
        form.txtFirstName->setText("Di");
        EntryTest::type(form.txtMemberID, "4x32e1");
        // LostFocus is called by hand because setting or typing text never moves focus in the
        // test; letters mixed into the number turn it into NONE.
        form.txtMemberID_LostFocus();
        EXPECT_EQ(form.txtMemberID->text(), "NONE");
        form.txtMemberID->setText("4321");
        form.txtDOB->setText("1/2/1990");
        // A month-first entry like 1/2/1990 comes back padded and joined with dashes, and the
        // saved row below confirms it was read as January 2.
        form.txtDOB_LostFocus();
        EXPECT_EQ(form.txtDOB->text(), "01-02-1990");
        choose(form.dboRelation, "Spouse");
        choose(form.dboDisabled, "2-Not Disabled");
        // Choosing an option clears the requested colour from its frame; the first option is
        // stored as 1.
        form.optFTStudent[0]->click();
        EXPECT_EQ(entryfields::backColour(form.fraFTStudent), entryfields::buttonFaceColour());
        form.chkRace[4]->click();
        form.chkRace[2]->click();
        // Ticking only the sub-group box is enough to have both ethnicity codes saved.
        form.chkEthnicity[5]->click();
        EXPECT_TRUE(form.chkEthnicity[1]->isChecked()) << "a sub-group pulls in Hispanic";
        form.cmdOKCancel[0]->click();
    });
    // The globals carry the saved member back to the caller. The OK flag stays false after a save,
    // unlike the deleted-member case, where the form closes without one and the flag ends true.
    EXPECT_EQ(gHUDMemberNumber, 6);
    EXPECT_EQ(gMemberID, "4321");
    EXPECT_EQ(gMemberFirstName, "Di");
    EXPECT_TRUE(gDataChanged);
    EXPECT_FALSE(gUnitsCAAddOK);
    EXPECT_TRUE(gRaceEthnicityChanged);
    db::Recordset row = memberRow(6);
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row["Relationship"].toString(), "S");
    EXPECT_EQ(row["Disabled"].toString(), "ND");
    EXPECT_EQ(row["FullTimeStudent"].toInt(), 1);
    EXPECT_EQ(row["DateOfBirth"].toDate(), QDate(1990, 1, 2));
    // Empty because every HUD-requested entry was filled before OK.
    EXPECT_EQ(row["HUDMissingData"].toString(), "");
    EXPECT_EQ(row["RecordSource"].toString(), "Original");
    const MemberKey added{certification, "4321", 6};
    EXPECT_EQ(codes("Race", added), QStringList({"AIND", "B"}));
    EXPECT_EQ(codes("Ethnicities", added), QStringList({"H", "MAC"}));
}

// With the head as member 1, the unborn child becomes member 2 and the caretaker member 3.
TEST_F(Members, TheFillInCommandsMakeALiveInAideOrAnUnbornChild) {
    gHeadOfHousehold = 0;
    showForm("MemberNew", [this](frmUnitsCAAdd& form) {
        // Each message box is scripted before the click that raises it, because the box is
        // answered while the click is still running.
        ui->expectMsgBox(ui::vbYes, "Do want to add an UNBORN CHILD", "Enter an Unborn Child");
        form.cmdUnbornChild->click();
        EXPECT_EQ(form.txtLastName->text(), "Unborn");
        EXPECT_TRUE(form.chkRace[16]->isChecked());
        EXPECT_FALSE(form.chkEthnicity[7]->isChecked()) << "the child's ethnicity is left as it was";
        EXPECT_EQ(form.dboDisabled->currentText(), "3-Did not respond");
        // The command leaves ethnicity unset, so one is ticked here before saving.
        form.chkEthnicity[2]->click();
        form.cmdOKCancel[0]->click();
    });
    db::Recordset child = memberRow(2);
    ASSERT_FALSE(child.eof());
    EXPECT_EQ(child["Relationship"].toString(), "U");
    EXPECT_EQ(child["Disabled"].toString(), "TDR");
    EXPECT_EQ(child["MemberID"].toString(), "0000");
    EXPECT_EQ(child["DateOfBirth"].toDate(), QDate(1111, 11, 11));
    EXPECT_EQ(child["FullTimeStudent"].toInt(), 2);

    showForm("MemberNew", [this](frmUnitsCAAdd& form) {
        // Six races are ticked first so that the caretaker command meets the limit of six and must
        // leave the Did Not Respond box unticked.
        for (int race = 1; race <= 6; ++race) {
            form.chkRace[race]->click();
        }
        // Two boxes follow the click in this order: the caretaker question, then the notice that
        // six races are already ticked.
        ui->expectMsgBox(ui::vbYes, "LIVE-IN CARETAKER", "Enter  a Live-in Caretaker");
        ui->expectMsgBox(ui::vbOK, "The maximum of six race designations has been reached.");
        form.cmdLiveInCaretaker->click();
        EXPECT_FALSE(form.chkRace[16]->isChecked()) << "Did Not Respond is a seventh race here";
        EXPECT_TRUE(form.chkEthnicity[7]->isChecked());
        form.cmdOKCancel[0]->click();
    });
    db::Recordset aide = memberRow(3);
    ASSERT_FALSE(aide.eof());
    EXPECT_EQ(aide["Relationship"].toString(), "L");
    // The caretaker command set the member ID to 0000, so its codes are looked up under that ID
    // and number 3.
    EXPECT_EQ(codes("Race", MemberKey{certification, "0000", 3}).size(), 6);
    EXPECT_EQ(codes("Ethnicities", MemberKey{certification, "0000", 3}), QStringList({"TDR"}));
}

// Lower-case codes, an option value that fits no button, and unknown codes check that the form
// shows what it can read and writes the rest back untouched.
TEST_F(Members, AnEditedMemberShowsItsStoredCodesAndKeepsThoseOfNoBox) {
    const MemberKey spouse = addMember(certification, "2222", 2, false, "Ames", "Bo");
    // Relationship 's' and Disabled 'd' are lower case, and FullTimeStudent 3 matches neither
    // option, which leaves both buttons unticked.
    db().execute(
        "UPDATE [Member] SET [Relationship] = 's', [FullTimeStudent] = 3, [Disabled] = 'd' "
        "WHERE [HUD_MemberNumber] = 2");
    for (const char* code : {"A", "w", "X"}) addCode("Race", spouse, code);
    for (const char* code : {"TDR", "H", "ZZ"}) addCode("Ethnicities", spouse, code);
    useMember(spouse, false);
    gIsHUDEvent = true;
    showForm("MemberEdit", [this](frmUnitsCAAdd& form) {
        EXPECT_EQ(form.fraMember->title(), "Edit Household Member Information");
        EXPECT_EQ(form.txtFirstName->text(), "Bo");
        EXPECT_EQ(form.dboRelation->currentText(), "Spouse") << "codes match whatever their letter case";
        EXPECT_EQ(form.dboDisabled->currentText(), "1-Disabled");
        EXPECT_FALSE(form.optFTStudent[0]->isChecked() || form.optFTStudent[1]->isChecked());
        EXPECT_EQ(entryfields::backColour(form.fraFTStudent), entryfields::hudRequestedColour());
        EXPECT_TRUE(form.chkRace[4]->isChecked()) << "A is Asian Indian";
        EXPECT_TRUE(form.chkRace[1]->isChecked()) << "w is White";
        EXPECT_FALSE(form.chkRace[16]->isChecked()) << "an unknown code is no answer of Did Not Respond";
        EXPECT_TRUE(form.chkEthnicity[7]->isChecked() && form.chkEthnicity[1]->isChecked())
            << "stored ethnicities show as stored";
        EXPECT_FALSE(gRaceEthnicityChanged) << "the load changes nothing";
        // Some HUD-requested entry is still blank on this HUD event, so OK asks the HUD question;
        // Yes lets the save go through with the member marked, as the HUDMissingData check below
        // shows.
        ui->expectMsgBox(ui::vbYes, "Information highlighted in BLUE is required by HUD.");
        form.cmdOKCancel[0]->click();
    });
    // Since no box was changed, the unknown codes X and ZZ survive the save. The lists follow the
    // order codes() returns, not insertion order: the ethnicities went in as TDR, H, ZZ.
    EXPECT_EQ(codes("Race", spouse), QStringList({"A", "w", "X"})) << "an unchanged member keeps its codes";
    EXPECT_EQ(codes("Ethnicities", spouse), QStringList({"H", "TDR", "ZZ"}));
    EXPECT_EQ(gHUDMemberNumber, 2);
    EXPECT_EQ(value("SELECT [HUDMissingData] FROM [Member] WHERE [HUD_MemberNumber] = 2").toString(), "X");
}

// The head keeps relationship H while the relation list is locked. The new name and member ID must
// reach the certification's head name, the member row, and the race and ethnicity rows, which move
// from 1234 to 9876.
TEST_F(Members, AnEditedHeadOfHouseholdTakesItsNewNameAndNumberToEveryRow) {
    addCode("Race", head, "W");
    addCode("Ethnicities", head, "N");
    useMember(head, true);
    showForm("MemberEdit", [](frmUnitsCAAdd& form) {
        EXPECT_FALSE(form.dboRelation->isEnabled());
        EXPECT_TRUE(form.txtHH_Warning->isVisible());
        EXPECT_TRUE(form.cmdHHRelationChange->isVisible());
        EXPECT_FALSE(form.cmdLiveInCaretaker->isVisible());
        form.txtLastName->setText("Baker");
        form.txtFirstName->setText("Ann");
        form.txtMemberID->setText("9876");
        form.cmdOKCancel[0]->click();
    });
    // These queries carry no WHERE, which works because the fixture holds one certification and
    // one member; the head name is written as last name, comma, first name.
    EXPECT_EQ(value("SELECT [HeadHoushold] FROM [UnitEvents]").toString(), "Baker, Ann");
    EXPECT_EQ(value("SELECT [HeadHoushold] FROM [Member]").toString(), "Baker, Ann");
    EXPECT_EQ(value("SELECT [Relationship] FROM [Member]").toString(), "H");
    const MemberKey renamed{certification, "9876", 1};
    EXPECT_EQ(codes("Race", renamed), QStringList({"W"}));
    EXPECT_EQ(codes("Ethnicities", renamed), QStringList({"N"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Race] WHERE [MemberID] = '1234'"), 0);
    EXPECT_EQ(gMemberID, "9876");
    EXPECT_EQ(gMemberLastName, "Baker");
}

TEST_F(Members, AMemberDeletedMeanwhileIsToldAndTheFormCloses) {
    // Member 7777, number 7, was never inserted, so loading the edit finds no row.
    useMember(MemberKey{certification, "7777", 7}, false);
    // Set beforehand so the test shows that the failed load clears an answer left from an earlier
    // showing.
    gDataChanged = true;
    // Scripted before showForm because the notice appears while the form loads, before the
    // callback could run.
    ui->expectMsgBox(ui::vbOK, "The selected household member record has been deleted.", "Access Error");
    const int result = showForm("MemberEdit", [](frmUnitsCAAdd&) {});
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(gUnitsCAAddOK);
    EXPECT_FALSE(gDataChanged) << "no stale answer of an earlier showing";
}

TEST_F(Members, AFailedMemberSaveLeavesTheFileAsItWasAndKeepsTheFormOpen) {
    // The trigger deletes the new member as soon as its first race row is inserted. The save then
    // reports an error after the member row was already written, and the unchanged dump shows that
    // write undone.
    db().execute(
        "CREATE TRIGGER [inject] BEFORE INSERT ON [Race] BEGIN "
        "DELETE FROM [Member] WHERE [MemberID] = NEW.[MemberID]; END");
    gHeadOfHousehold = 0;
    // Whole-file snapshot taken before the form opens and compared while it is still open after
    // the failure.
    const QString before = dump();
    showForm("MemberNew", [this, &before](frmUnitsCAAdd& form) {
        form.txtLastName->setText("Ames");
        form.txtFirstName->setText("Bo");
        form.txtMemberID->setText("2222");
        form.chkRace[2]->click();
        ui->expectMsgBox(ui::vbOK, "(Error 3201, mSaveMember)", "Process Error");
        form.cmdOKCancel[0]->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(dump(), before);
        // Dropped while the form stays open, so the second OK retries with the same entries and
        // succeeds, giving member 2.
        db().execute("DROP TRIGGER [inject]");
        form.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Member]"), 2);
    EXPECT_EQ(gHUDMemberNumber, 2);
}

TEST_F(Members, ADateOfBirthThatIsNoDateIsRefused) {
    gHeadOfHousehold = 0;
    showForm("MemberNew", [this](frmUnitsCAAdd& form) {
        form.txtLastName->setText("Ames");
        form.txtFirstName->setText("Bo");
        form.txtMemberID->setText("2222");
        // 13/45 is no month and day, so the focus handler leaves the text as typed instead of
        // reformatting it, and only OK reports it.
        form.txtDOB->setText("13/45/2000");
        form.txtDOB_LostFocus();
        EXPECT_EQ(form.txtDOB->text(), "13/45/2000");
        ui->expectMsgBox(ui::vbOK, "Please enter a valid DATE OF BIRTH.", "Invalid Entry");
        form.cmdOKCancel[0]->click();
        EXPECT_TRUE(form.isVisible());
        // Cancel after the refusal; the count below shows the head is still the only member.
        form.cmdOKCancel[1]->click();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Member]"), 1);
}

}  // namespace
