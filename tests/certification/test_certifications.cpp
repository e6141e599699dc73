// New certifications: their numbers, the duplicate rule, the fields by edition and election, and
// the form in mode "EventNew" for a new household (two OKs) and for a household carried forward.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certification/certificationsave.h"
#include "certification/frmUnitsCAAdd.h"
#include "common/globals.h"
#include "entry_fixture.h"

using namespace unitentry;

namespace {

// Builds on EntryTest: it adds a key and a base entry for direct calls to unitentry, and helpers
// that drive the form the way a user would.
class Certifications : public EntryTest {
public:
    // The tests count on rows added through the fixture's addCertification(kUnit, ...) having this
    // key, since the duplicate and numbering checks below mix both kinds of call.
    UnitKey unit() { return UnitKey{QStringLiteral("TX-P1"), prop, kBin, QStringLiteral("TX"), kUnit}; }

    // A base entry with a head and election 60; each case changes only what it checks, so the
    // 40/60 case of the fields test is this entry unchanged.
    CertificationEntry entry(const QString& type, const QDate& date) {
        CertificationEntry e;
        e.typeCode = type;
        e.effectiveDate = date;
        e.headOfHousehold = "Ames, Ann";
        e.setAsideElection = 60;
        return e;
    }

    // findText gives -1 when no item shows display, and setCurrentIndex(-1) leaves nothing chosen,
    // so a misspelled display reaches the form as a missing type.
    static void choose(QComboBox* combo, const QString& display) { combo->setCurrentIndex(combo->findText(display)); }

    // The certification frame filled and OK pressed: the first OK of a new household.
    static void certificationStep(frmUnitsCAAdd& form, const QString& type, const QString& date) {
        choose(form.dboEventType, type);
        form.txtEventDate->setText(date);
        // setText alone does not run the lost-focus handler, so the step calls it to reach the
        // state that leaving the field would.
        form.txtEventDate_LostFocus();
        // Throughout these tests cmdOKCancel[0] is OK and cmdOKCancel[1] is Cancel.
        form.cmdOKCancel[0]->click();
    }
};

// The next number is one above the highest active number; inactive rows are skipped, and the range
// has a ceiling.
TEST_F(Certifications, TheNextNumberFollowsTheHighestActiveCertification) {
    // On a unit with no certification the number starts at 1.
    EXPECT_EQ(unitentry::addCertification(db(), unit(), entry("MI", QDate(2020, 1, 1))).eventNumber, 1) << "the first";
    // Number 7 is added inactive (last argument false), so the highest active number is still 1
    // and the next is 2, not 8.
    addCertification(kUnit, QDate(2021, 1, 1), "R", 7, false);
    EXPECT_EQ(unitentry::addCertification(db(), unit(), entry("R", QDate(2022, 1, 1))).eventNumber, 2)
        << "inactive certifications do not count";
    // With an active 32767, the largest 16-bit signed value, there is no next number, and the add
    // throws AppError with err::Overflow.
    addCertification(kUnit, QDate(2023, 1, 1), "R", 32767);
    try {
        unitentry::addCertification(db(), unit(), entry("R", QDate(2024, 1, 1)));
        // Reached only if the add returned without throwing.
        FAIL() << "no overflow";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::Overflow);
    }
}

// Rows 1 and 2 are active, row 3 is inactive; each has its own date, so each probe below hits
// exactly one row or none.
TEST_F(Certifications, ADuplicateIsAnyActiveCertificationOfTheSameTypeAndDate) {
    addCertification(kUnit, QDate(2023, 1, 15), "R", 1);
    addCertification(kUnit, QDate(2024, 1, 15), "R", 2);
    addCertification(kUnit, QDate(2022, 1, 15), "R", 3, false);
    // The 2023 row is not the highest-numbered one, so the check looks at every active row, not
    // just the latest.
    EXPECT_TRUE(certificationExists(db(), unit(), "R", QDate(2023, 1, 15))) << "not only the highest-numbered";
    // A lower-case "r" still finds the "R" row: the type is compared without regard to case.
    EXPECT_TRUE(certificationExists(db(), unit(), "r", QDate(2024, 1, 15)));
    // Same type and date as row 3, but row 3 is inactive, so it is no duplicate.
    EXPECT_FALSE(certificationExists(db(), unit(), "R", QDate(2022, 1, 15))) << "inactive";
    // The date matches row 2, but the type differs.
    EXPECT_FALSE(certificationExists(db(), unit(), "MI", QDate(2024, 1, 15)));
}

TEST_F(Certifications, FieldsFollowTheEditionTheElectionAndTheType) {
    struct Case {
        const char* what;
        std::function<void(CertificationEntry&)> change;
        QString setAside;  // "-" for Null
        QString designation;
        QString taxCredit;
        QString unitType;
        QString lihtcDate;
    };
    // Worked example: the base election 60 gives set-aside 40/60 and designation 60; election 0
    // gives an empty set-aside and designation 0; 99 gives "Average Income" with no designation;
    // caMode adds HUDTaxCredit 1 and UnitType LI; the Hawaii flag adds only LI; a LIHTC date is
    // kept only for SELF.
    const std::vector<Case> cases{
        {"RAZ, 40/60", [](CertificationEntry&) {}, "40/60", "60", "", "", ""},
        {"no election", [](CertificationEntry& e) { e.setAsideElection = 0; }, "", "0", "", "", ""},
        {"income averaging", [](CertificationEntry& e) { e.setAsideElection = 99; }, "Average Income", "", "", "", ""},
        {"California", [](CertificationEntry& e) { e.caMode = true; }, "40/60", "60", "1", "LI", ""},
        {"Hawaii bond", [](CertificationEntry& e) { e.hawaiiBondRHTF = true; }, "40/60", "60", "", "LI", ""},
        {"self-certification",
         [](CertificationEntry& e) {
             e.typeCode = "SELF";
             e.lihtcCertDate = QDate(2023, 6, 1);
         },
         "40/60", "60", "", "", "2023-06-01"},
        {"LIHTC date of another type is not kept", [](CertificationEntry& e) { e.lihtcCertDate = QDate(2023, 6, 1); },
         "40/60", "60", "", "", ""},
    };
    // Each case gets its own day in February 2024, so no two cases share a type and date.
    int day = 1;
    for (const Case& c : cases) {
        CertificationEntry e = entry("R", QDate(2024, 2, day++));
        c.change(e);
        // The returned key picks out the row just written, so the check reads back exactly this
        // case's row.
        const CertificationKey key = unitentry::addCertification(db(), unit(), e);
        db::Params params;
        // certificationWhere builds the condition for the key and fills params, which the query
        // then binds.
        db::Recordset row =
            db().openRecordset("SELECT * FROM [UnitEvents] WHERE " + certificationWhere(key, params), params);
        // ASSERT ends the test here, so the field checks below never read from an empty result.
        ASSERT_FALSE(row.eof()) << c.what;
        EXPECT_EQ(row["OriginalSetAside"].toString(), c.setAside) << c.what;
        EXPECT_EQ(row["FederalIncomeDesignation"].toString(), c.designation) << c.what;
        EXPECT_EQ(row["HUDTaxCredit"].toString(), c.taxCredit) << c.what;
        EXPECT_EQ(row["UnitType"].toString(), c.unitType) << c.what;
        EXPECT_EQ(row["EffectiveDateofMostRecentIncomeCertification"].toString(), c.lihtcDate) << c.what;
        // Whatever the case changes, every row carries the entry's head and the source "Original".
        EXPECT_EQ(row["HeadHoushold"].toString(), "Ames, Ann");
        EXPECT_EQ(row["RecordSource"].toString(), "Original");
    }
}

// ---- the form --------------------------------------------------------------------------------------

TEST_F(Certifications, ANewHouseholdIsSavedWithItsHeadInOneOK) {
    // These globals pick the path: a new certification for a new household, which takes two OKs,
    // one per frame.
    gNewCertification = true;
    gHeadOfHousehold = 1;
    gIsHUDEvent = false;
    // showForm runs the lambda while the form is shown and returns the dialog's result once it
    // closes.
    const int result = showForm("EventNew", [this](frmUnitsCAAdd& form) {
        EXPECT_EQ(form.windowTitle(), "Add a New Certification");
        EXPECT_TRUE(form.fraEvent->isVisible());
        EXPECT_FALSE(form.fraMember->isVisible());
        EXPECT_TRUE(form.cmdDateHelp[1]->isVisible());
        // gCarryForward2 is true while nothing is saved; later checks expect it false after a save
        // and still true after a cancel or a failed save.
        EXPECT_TRUE(gCarryForward2);
        // Six types in this edition; the California edition in a later test offers seven, the
        // extra one being SELF.
        EXPECT_EQ(form.dboEventType->count(), 6) << "RAZ edition: no self-certification";
        // Sets up the message box the next click must raise and the button that answers it, so the
        // call comes before the click.
        ui->expectMsgBox(ui::vbOK, "Please enter a 'Certification Type'.");
        form.cmdOKCancel[0]->click();
        // With no type chosen, OK leaves the certification frame in place.
        EXPECT_TRUE(form.fraEvent->isVisible()) << "the certification step stays while its entries are wrong";

        certificationStep(form, "Move In", "3/5/2024");
        // The move-in's date 3/5/2024 is copied into the move-in field and shown as 03-05-2024.
        EXPECT_EQ(form.txtMoveInDate->text(), "03-05-2024") << "a move-in copies its date";
        EXPECT_TRUE(form.fraMember->isVisible());
        EXPECT_FALSE(form.fraEvent->isVisible());
        EXPECT_FALSE(form.cmdDateHelp[1]->isVisible());
        // The form sets this flag at the first OK; the test names it the reporting year's
        // certification.
        EXPECT_TRUE(gIsHUDEvent) << "the reporting year's certification";
        // Both the certification and its head are written only at the second OK.
        EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 0) << "the first OK stores nothing";
        EXPECT_TRUE(form.txtHeadOfHousehold->isVisible());
        EXPECT_FALSE(form.cmdUnbornChild->isVisible());

        form.txtLastName->setText("Ames");
        form.txtFirstName->setText("Ann");
        form.txtMemberID->setText("1234");
        // Race box 1 is stored as the code W, as the last check of this test expects.
        form.chkRace[1]->click();
        // Yes to the HUD warning lets the save go on with data missing, so the head row is stored
        // with HUDMissingData "X".
        ui->expectMsgBox(ui::vbYes, "Information highlighted in BLUE is required by HUD.");
        form.cmdOKCancel[0]->click();
    });
    // After the dialog closes, the globals hold the saved certification for the rest of the
    // program.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(gCarryForward2);
    EXPECT_TRUE(gDataChanged);
    EXPECT_EQ(gEventType, "MI");
    EXPECT_EQ(gEventNumber, 1);
    EXPECT_EQ(gEventDate.toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(gMemberID, "1234");
    EXPECT_EQ(gHUDMemberNumber, 1);
    // The head's name is stored as "Last, First" from the two name fields.
    EXPECT_EQ(value("SELECT [HeadHoushold] FROM [UnitEvents]").toString(), "Ames, Ann");
    // For this move-in the LIHTC qualification date is the effective date, 2024-03-05.
    EXPECT_EQ(value("SELECT [LihtcQualificationDate] FROM [UnitEvents]").toDate(), QDate(2024, 3, 5));
    db::Recordset head = db().openRecordset("SELECT * FROM [Member]");
    ASSERT_FALSE(head.eof());
    // The member entered at this step becomes the head: relationship H and HeadOfHousehold 1.
    EXPECT_EQ(head["Relationship"].toString(), "H");
    EXPECT_EQ(head["HeadOfHousehold"].toInt(), 1);
    EXPECT_EQ(head["HeadHoushold"].toString(), "Ames, Ann");
    EXPECT_EQ(head["HUDMissingData"].toString(), "X");
    EXPECT_EQ(head["EventNumber"].toInt(), 1);
    EXPECT_EQ(value("SELECT [Race] FROM [Race]").toString(), "W");
}

// Two active R rows exist, on 2023-01-15 and 2024-01-15; the entry repeats the first one.
TEST_F(Certifications, ARefusedDuplicateIsToldOnTheCertificationStep) {
    addCertification(kUnit, QDate(2023, 1, 15), "R", 1);
    addCertification(kUnit, QDate(2024, 1, 15), "R", 2);
    gNewCertification = true;
    gHeadOfHousehold = 1;
    showForm("EventNew", [this](frmUnitsCAAdd& form) {
        form.dboEventType->setCurrentIndex(form.dboEventType->findText("Recertification"));
        form.txtEventDate->setText("1/15/2023");
        // The message shows the type's display name and the date as 01-15-2023.
        ui->expectMsgBox(ui::vbOK, "There is currently a 'Recertification' certification for the date '01-15-2023'.",
                         "Duplicate Certification");
        form.cmdOKCancel[0]->click();
        // After the refusal the form stays on the certification frame, and the member frame is not
        // reached.
        EXPECT_TRUE(form.fraEvent->isVisible());
        EXPECT_FALSE(form.fraMember->isVisible());
        // Cancel closes the form without saving.
        form.cmdOKCancel[1]->click();
    });
    // The cancelled form made no certification, so the carry-forward flag is still set.
    EXPECT_TRUE(gCarryForward2) << "no certification was made";
    EXPECT_TRUE(gUnitsCAAddOK);
    // Only the two seeded rows exist.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 2);
}

// With gNewCertification false and the members carried, the form skips the member frame and one OK
// saves the certification alone.
TEST_F(Certifications, ACarriedHouseholdSavesTheCertificationAloneWithTheCarriedValues) {
    // The carried head, move-in date, LIHTC date and household size arrive through globals, and
    // the form fills its fields from them.
    gCAMode = true;
    gNewCertification = false;
    gCarryMembers = true;
    gCarryForward = true;
    gHeadOfHousehold = 1;
    gCarryHeadHousehold = "Ames, Ann";
    gMoveInDate = QStringLiteral("05-01-2020");
    gLihtcCertDate = QStringLiteral("06-01-2023");
    gHHoldSizeAtCert = QStringLiteral("3");
    showForm("EventNew", [](frmUnitsCAAdd& form) {
        EXPECT_FALSE(form.fraMember->isVisible());
        EXPECT_EQ(form.txtMoveInDate->text(), "05-01-2020");
        // gCAMode turns on the California edition, which adds SELF to the six types.
        EXPECT_EQ(form.dboEventType->count(), 7) << "California edition offers the self-certification";
        form.dboEventType->setCurrentIndex(form.dboEventType->findText("SELF"));
        // The LIHTC certification date can be edited only for SELF.
        EXPECT_TRUE(form.txtLihtcCertDate->isEnabled());
        EXPECT_EQ(form.txtHHoldSizeAtCert->text(), "3");
        form.dboEventType->setCurrentIndex(form.dboEventType->findText("Recertification"));
        EXPECT_FALSE(form.txtLihtcCertDate->isEnabled());
        // Choosing another type disables the field and clears it.
        EXPECT_EQ(form.txtLihtcCertDate->text(), "");
        form.dboEventType->setCurrentIndex(form.dboEventType->findText("SELF"));
        // Choosing SELF again restores the carried date instead of leaving it empty.
        EXPECT_EQ(form.txtLihtcCertDate->text(), "06-01-2023") << "carried values come back";
        form.txtEventDate->setText("2/1/2024");
        form.cmdOKCancel[0]->click();
    });
    EXPECT_FALSE(gCarryForward2);
    // No member rows are written when the household is carried.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Member]"), 0);
    db::Recordset row = db().openRecordset("SELECT * FROM [UnitEvents]");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row["EventType"].toString(), "SELF");
    EXPECT_EQ(row["HeadHoushold"].toString(), "Ames, Ann");
    EXPECT_EQ(row["HouseholdSizeAtMostRecentIncomeCertification"].toInt(), 3);
    EXPECT_EQ(row["EffectiveDateofMostRecentIncomeCertification"].toDate(), QDate(2023, 6, 1));
    // As with caMode in the fields test, the California edition stores HUDTaxCredit 1.
    EXPECT_EQ(row["HUDTaxCredit"].toInt(), 1);
    // The save leaves the carried size as it was.
    EXPECT_EQ(gHHoldSizeAtCert.toString(), "3");
}

// Four typed dates: empty, month 13, the last day of 1879, and the first day of 1880; only the
// last is accepted and shown reformatted.
TEST_F(Certifications, EffectiveDatesAreRefusedOrShownAsTheFormShowsDates) {
    struct Case {
        QString typed;
        QString message;  // "" when accepted
        QString shown;
    };
    // The expected texts differ by a trailing period and are compared exactly; refused dates stay
    // as typed, and the accepted one is shown as 01-01-1880.
    for (const Case& c : std::vector<Case>{{"", "Please enter the 'Effective Date'.", ""},
                                           {"13/45/2024", "Please enter a valid EFFECTIVE DATE", "13/45/2024"},
                                           {"12/31/1879", "Please enter a valid EFFECTIVE DATE.", "12/31/1879"},
                                           {"1/1/1880", "", "01-01-1880"}}) {
        // Set again for every case, so each showing starts from the same globals.
        gCarryMembers = true;
        gNewCertification = false;
        showForm("EventNew", [this, &c](frmUnitsCAAdd& form) {
            form.dboEventType->setCurrentIndex(form.dboEventType->findText("Recertification"));
            form.txtEventDate->setText(c.typed);
            if (!c.message.isEmpty()) {
                ui->expectMsgBox(ui::vbOK, c.message);
            }
            form.cmdOKCancel[0]->click();
            EXPECT_EQ(form.txtEventDate->text(), c.shown);
            // An accepted date saves and closes the form; a refused one leaves it open, and Cancel
            // closes it.
            if (form.isVisible()) {
                form.cmdOKCancel[1]->click();
            }
        });
    }
    // Only the 1880 case wrote a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 1);
}

TEST_F(Certifications, ANewHouseholdsFailedSaveLeavesTheFileAsItWasAndARetrySucceeds) {
    // Storing the head's ethnicity loses its member row: the database refuses the row.
    db().execute(
        "CREATE TRIGGER [inject] BEFORE INSERT ON [Ethnicities] BEGIN "
        "DELETE FROM [Member] WHERE [MemberID] = NEW.[MemberID]; END");
    // A dump of the whole file, taken before anything is entered, to compare with after the failed
    // save.
    const QString before = dump();
    gNewCertification = true;
    gHeadOfHousehold = 1;
    showForm("EventNew", [this, &before](frmUnitsCAAdd& form) {
        certificationStep(form, "Recertification", "2/1/2023");
        form.txtLastName->setText("Ames");
        form.txtFirstName->setText("Ann");
        form.txtMemberID->setText("1234");
        form.chkEthnicity[2]->click();
        // The save reports the refusal in a "Process Error" box naming mSaveEvent.
        ui->expectMsgBox(ui::vbOK, "(Error 3201, mSaveEvent)", "Process Error");
        form.cmdOKCancel[0]->click();
        EXPECT_TRUE(form.isVisible()) << "the form stays open with the entries";
        EXPECT_EQ(form.txtLastName->text(), "Ames");
        // The save is undone as a whole: no certification, member or code row is left from the
        // attempt.
        EXPECT_EQ(dump(), before) << "nothing of the certification or its head is left";
        EXPECT_TRUE(gCarryForward2);

        // With the trigger gone, the same entries are sent again without retyping.
        db().execute("DROP TRIGGER [inject]");
        form.cmdOKCancel[0]->click();
    });
    EXPECT_FALSE(gCarryForward2) << "the retry is no duplicate of the failed attempt";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 1);
    // Ethnicity box 2 is stored as the code N.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Ethnicities] WHERE [Ethnicity] = 'N'"), 1);
}

// cmdDateHelp[1] toggles the help text over the certification frame; while it is shown, OK and the
// frame are disabled.
TEST_F(Certifications, DateHelpOpensAndClosesOverTheCertificationFrame) {
    gNewCertification = false;
    showForm("EventNew", [](frmUnitsCAAdd& form) {
        form.cmdDateHelp[1]->click();
        EXPECT_TRUE(form.txtDateHelp->isVisible());
        EXPECT_FALSE(form.cmdOKCancel[0]->isEnabled());
        EXPECT_FALSE(form.fraEvent->isEnabled());
        // reject() is what Esc calls on a QDialog; while the help is open, the form stays.
        form.reject();
        EXPECT_TRUE(form.isVisible()) << "Esc does nothing while the help is open";
        // A second click on the same button hides the help and enables the buttons again.
        form.cmdDateHelp[1]->click();
        EXPECT_FALSE(form.txtDateHelp->isVisible());
        EXPECT_TRUE(form.cmdOKCancel[1]->isEnabled());
        form.cmdOKCancel[1]->click();
    });
}

}  // namespace
