// What the sections and the household write without the window: other programs with the
// certification's flags, Hawaii's RHRF marks, a member's deletion, the upgraded mark, the
// household's HUD completeness, and the California save's unit type.
#include "certification/eventsave.h"
#include "certification/householdedits.h"
#include "certification/memberchecks.h"
#include "certification/otherprograms.h"
#include "tic_fixture.h"

// Each test starts from one active certification, event number 1, and a cleared file-saved date,
// so stamped() tells whether the call under test wrote a date.
class SectionData : public TicTest {
public:
    void SetUp() override {
        TicTest::SetUp();
        cert = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
        // Cleared after the certification is added, so a date seen later comes from the call under
        // test.
        db().execute("UPDATE [Property] SET [FileSavedDate] = NULL");
    }

    // Reads name=status pairs for the certification, ordered by name. The WHERE text and its
    // params come from the same call, so they must be used together.
    QStringList programs(const unitentry::CertificationKey& key) {
        QStringList names;
        db::Params params;
        const QString where = unitentry::memberLevelCertificationWhere(key, params);
        db::Recordset rows =
            db().openRecordset("SELECT * FROM [OtherProgram] WHERE " + where + " ORDER BY [NameOfTheProgram]", params);
        for (; !rows.eof(); rows.moveNext()) {
            names << rows["NameOfTheProgram"].toString() + "=" + rows["IncomeStatus"].toString();
        }
        return names;
    }
    bool stamped() { return !value("SELECT [FileSavedDate] FROM [Property]").isNull(); }

    unitentry::CertificationKey cert;
    // Shared by every write in a test; the calls update anyListed and rhrfListed as the list
    // changes.
    tic::ProgramFlags flags;
};

TEST_F(SectionData, OtherProgramsAddedChangedAndDeletedWithTheCertificationsFlags) {
    ASSERT_EQ(tic::addOtherProgram(db(), cert, {"HOME Plus", "60"}, flags), tic::ProgramWrite::Written);
    EXPECT_TRUE(flags.anyListed);
    EXPECT_FALSE(flags.rhrfListed);
    EXPECT_EQ(field(cert, "HUDOtherPrograms").toInt(), 1);
    EXPECT_EQ(field(cert, "RecordSource").toString(), "Original");
    EXPECT_TRUE(stamped());
    // The concatenation checks two key columns at once: state TX followed by project TX-P1.
    EXPECT_EQ(value("SELECT [BldgState] || [ProjectId] FROM [OtherProgram]").toString(), "TXTX-P1")
        << "the row carries the certification's whole key";

    // Stored in lower case, the name still sets the RHRF flag on the certification.
    ASSERT_EQ(tic::addOtherProgram(db(), cert, {"rhrf", "50"}, flags), tic::ProgramWrite::Written);
    EXPECT_TRUE(flags.rhrfListed) << "names compare without letter case";
    EXPECT_TRUE(field(cert, "HI_RHTF").toBool());

    // Saving another program keeps the RHRF flag: it follows the list, not the last name saved.
    ASSERT_EQ(tic::changeOtherProgram(db(), cert, "HOME Plus", {"HOME Plus", "80"}, flags), tic::ProgramWrite::Written);
    EXPECT_TRUE(field(cert, "HI_RHTF").toBool());
    EXPECT_EQ(programs(cert), (QStringList{"HOME Plus=80", "rhrf=50"}));

    // Deleted by its upper-case name. The count flag stays 1 while HOME Plus remains and drops to
    // 0 with the last program.
    ASSERT_TRUE(tic::deleteOtherProgram(db(), cert, "RHRF", flags));
    EXPECT_FALSE(field(cert, "HI_RHTF").toBool());
    EXPECT_EQ(field(cert, "HUDOtherPrograms").toInt(), 1);
    ASSERT_TRUE(tic::deleteOtherProgram(db(), cert, "HOME Plus", flags));
    EXPECT_FALSE(flags.anyListed);
    EXPECT_EQ(field(cert, "HUDOtherPrograms").toInt(), 0);
    EXPECT_FALSE(tic::deleteOtherProgram(db(), cert, "HOME Plus", flags)) << "nothing left to delete";
}

// Names are stored cut to 25 characters, so a 35-character name keeps its first 25, and any name
// sharing those 25 is a duplicate.
TEST_F(SectionData, ADuplicateIsTheStoredNameAndNeverOverwritesAnotherProgram) {
    const QString longName = "Neighbourhood Stabilisation Program";  // 35 characters
    ASSERT_EQ(tic::addOtherProgram(db(), cert, {longName, "60"}, flags), tic::ProgramWrite::Written);
    EXPECT_EQ(programs(cert), QStringList{longName.left(25) + "=60"});
    ASSERT_EQ(tic::addOtherProgram(db(), cert, {"CDBG-DR", "50"}, flags), tic::ProgramWrite::Written);
    // Snapshot taken after two programs, so each refused write below can be checked to leave the
    // file exactly as it was.
    const QString before = dump();

    const struct {
        const char* what;
        QString name;
    } duplicates[] = {
        {"its first 25 characters are listed", longName.left(25) + " II"},
        {"letter case aside", "cdbg-dr"},
    };
    for (const auto& d : duplicates) {
        EXPECT_EQ(tic::addOtherProgram(db(), cert, {d.name, "40"}, flags), tic::ProgramWrite::Duplicate) << d.what;
    }
    EXPECT_EQ(tic::changeOtherProgram(db(), cert, "CDBG-DR", {longName, "40"}, flags), tic::ProgramWrite::Duplicate)
        << "renamed to another listed program";
    EXPECT_EQ(dump(), before) << "a duplicate writes nothing";

    // Renaming a program to its own name in another letter case is allowed, and the new spelling,
    // cdbg-dr, is stored.
    EXPECT_EQ(tic::changeOtherProgram(db(), cert, "CDBG-DR", {"cdbg-dr", "45"}, flags), tic::ProgramWrite::Written)
        << "a program may keep its own name";
    // A program that is not listed gives Gone rather than adding a row.
    EXPECT_EQ(tic::changeOtherProgram(db(), cert, "Gone", {"Gone", "45"}, flags), tic::ProgramWrite::Gone);
    EXPECT_EQ(programs(cert), (QStringList{"cdbg-dr=45", longName.left(25) + "=60"}));
    EXPECT_EQ(tic::otherProgramCount(db(), cert), 2);

    // Duplicates are judged within one certification; event number 2 may list a name the first one
    // holds.
    const auto other = addCertification(kUnit, QDate(2023, 6, 1), "R", 2, true, "Ames, Ann");
    EXPECT_EQ(tic::addOtherProgram(db(), other, {"CDBG-DR", "50"}, flags), tic::ProgramWrite::Written)
        << "another certification may list it";
}

TEST_F(SectionData, AFailedProgramWriteLeavesTheFileAsItWas) {
    ASSERT_EQ(tic::addOtherProgram(db(), cert, {"HOME Plus", "60"}, flags), tic::ProgramWrite::Written);
    // Cleared again because the first add stamped the file.
    db().execute("UPDATE [Property] SET [FileSavedDate] = NULL");
    // The trigger refuses every update of UnitEvents, which the flag writes need, so both calls
    // throw and their program-row changes must be undone.
    db().execute("CREATE TRIGGER [refuse] BEFORE UPDATE ON [UnitEvents] BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QString before = dump();
    EXPECT_THROW(tic::addOtherProgram(db(), cert, {"Other", "60"}, flags), AppError);
    EXPECT_THROW(tic::deleteOtherProgram(db(), cert, "HOME Plus", flags), AppError);
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(programs(cert), QStringList{"HOME Plus=60"});
    EXPECT_FALSE(stamped());
}

TEST_F(SectionData, RHRFMarksActiveCertificationsOnly) {
    const auto other = addCertification(kUnit, QDate(2023, 6, 1), "R", 2, true, "Ames, Ann");
    const auto inactive = addCertification(kUnit, QDate(2022, 6, 1), "R", 3, false, "Ames, Ann");
    // The second certification gets its flag set directly, without an RHRF row.
    db().execute("UPDATE [UnitEvents] SET [HI_RHTF] = -1 WHERE [EventNumber] = 2");
    // Raw inserts, because addOtherProgram would set the flag itself and leave nothing to mark.
    for (const auto& key : {cert, inactive}) {
        db().execute(
            "INSERT INTO [OtherProgram] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], "
            "[EventDate], [EventType], [EventNumber], [NameOfTheProgram]) VALUES ('TX-P1', ?, ?, 'TX', ?, ?, "
            "?, ?, 'rhrf')",
            {key.unit.propNumber, key.unit.bin, key.unit.unitID, db::Value(key.eventDate), key.eventType,
             static_cast<int>(key.eventNumber)});
    }
    // Of the two certifications listing RHRF, only the active one is marked, so one row is
    // written.
    EXPECT_EQ(tic::markRHRFCertifications(db(), cert.unit), 1);
    EXPECT_TRUE(field(cert, "HI_RHTF").toBool());
    EXPECT_TRUE(field(other, "HI_RHTF").toBool()) << "a flag set stays set";
    EXPECT_FALSE(field(inactive, "HI_RHTF").toBool());
    EXPECT_EQ(tic::markRHRFCertifications(db(), cert.unit), 0) << "nothing written a second time";
}

TEST_F(SectionData, DeletingAMemberTakesItsRaceAndEthnicityRowsInOneTransaction) {
    addMember(cert, "1111", 1, true, "Ames", "Ann");
    const auto bo = addMember(cert, "2222", 2, false, "Ames", "Bo");
    addCode("Race", bo, "W");
    addCode("Race", bo, "B");
    addCode("Ethnicities", bo, "N");
    // With cascades off, the race and ethnicity rows go only if deleteMember removes them itself.
    db().execute("PRAGMA foreign_keys = OFF");  // a file whose relations do not cascade
    EXPECT_TRUE(tic::deleteMember(db(), bo));
    db().execute("PRAGMA foreign_keys = ON");
    EXPECT_EQ(members(cert), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Race] WHERE [MemberID] = '2222'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Ethnicities] WHERE [MemberID] = '2222'"), 0);
    EXPECT_TRUE(stamped());
    EXPECT_FALSE(tic::deleteMember(db(), bo)) << "a member gone already";

    const auto cy = addMember(cert, "3333", 3, false, "Care", "Cy");
    addCode("Race", cy, "W");
    // The trigger refuses the member delete, so any race row removed before it must be restored
    // along with the member.
    db().execute("CREATE TRIGGER [refuse] BEFORE DELETE ON [Member] BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QString before = dump();
    EXPECT_THROW(tic::deleteMember(db(), cy), AppError);
    EXPECT_EQ(dump(), before) << "its race rows stay with it";
}

TEST_F(SectionData, TheUpgradedMarkGoesFromThatCertificationAlone) {
    const auto other = addCertification(kUnit, QDate(2023, 6, 1), "R", 2, true, "Ames, Ann");
    // Every certification gets the mark, so the test can see that only the one passed is cleared.
    db().execute("UPDATE [UnitEvents] SET [UpgradedFrom] = '4.1.1'");
    tic::clearUpgradedFrom(db(), cert);
    EXPECT_TRUE(field(cert, "UpgradedFrom").isNull());
    EXPECT_EQ(field(other, "UpgradedFrom").toString(), "4.1.1");
    EXPECT_TRUE(stamped());
}

TEST_F(SectionData, AHouseholdLacksHUDDataWhenAnyOfItsMembersDoes) {
    EXPECT_FALSE(tic::householdLacksHudData(db(), cert)) << "no members, nothing lacking";
    const auto ann = addMember(cert, "1111", 1, true, "Ames", "Ann");
    // No WHERE, but only the head exists yet; race and ethnicity are left out on purpose.
    db().execute("UPDATE [Member] SET [DateOfBirth] = '1980-01-02', [FullTimeStudent] = 2, [Disabled] = 'ND'");
    EXPECT_TRUE(tic::householdLacksHudData(db(), cert)) << "neither race nor ethnicity given";
    addCode("Race", ann, "W");
    addCode("Ethnicities", ann, "N");
    EXPECT_FALSE(tic::householdLacksHudData(db(), cert));
    const auto other = addCertification(kUnit, QDate(2023, 6, 1), "R", 2, true, "Ames, Ann");
    // A member ID of NONE makes the other household lack HUD data while the first stays complete.
    addMember(other, "NONE", 1, true, "Ames", "Ann");
    EXPECT_FALSE(tic::householdLacksHudData(db(), cert)) << "another certification's household does not count";
    EXPECT_TRUE(tic::householdLacksHudData(db(), other));
    // The WHERE keeps the other certification's member out of the change.
    db().execute("UPDATE [Member] SET [Disabled] = 'MT' WHERE [MemberID] = ?", {ann.memberID});
    EXPECT_TRUE(tic::householdLacksHudData(db(), cert)) << "the blank disability";
    // HUDMissingData is set while all entries are present: the verdict is worked out from the
    // entries, not from the stored mark.
    db().execute("UPDATE [Member] SET [Disabled] = 'ND', [HUDMissingData] = 'X' WHERE [MemberID] = ?", {ann.memberID});
    EXPECT_FALSE(tic::householdLacksHudData(db(), cert)) << "a mark left by an earlier verdict is no verdict";
}

TEST_F(SectionData, TheCaliforniaSaveTakesTheUnitTypeFromTheTaxCreditBox) {
    addMember(cert, "1111", 1, true, "Ames", "Ann");
    // One save context is reused for each row, and each save writes the same certification again.
    tic::SaveContext context;
    context.stored = cert;
    context.setAsideElection = 60;
    context.reportingYear = 2024;
    context.caMode = true;
    tic::CertificationEntries e;
    e.typeText = "Recertification";
    e.typeCode = "R";
    e.eventDate = "06-01-2024";
    const struct {
        bool box;
        int option;  // the hidden LIHTC status the certification came with
        const char* unitType;
        int taxCredit;
    } cases[] = {
        {true, tic::kNone, "LI", 1},  // an import with Tax Credit 1 and no status keeps it
        {true, 1, "LI", 1},          {false, 0, "", 2}, {false, 1, "MKT", 2}, {false, tic::kNone, "", 2},
    };
    // A ticked box gives LI and tax credit 1 whatever the hidden status. Unticked, status 1 gives
    // MKT, and 0 or kNone give an empty unit type, with tax credit 2 in each.
    for (const auto& c : cases) {
        e.otherProgram[0] = c.box;
        e.unitType = c.option;
        const tic::SaveResult result = tic::mEventSave(db(), e, context);
        EXPECT_EQ(field(result.saved, "UnitType").toString(), c.unitType) << c.box << " " << c.option;
        EXPECT_EQ(field(result.saved, "HUDTaxCredit").toInt(), c.taxCredit) << c.box << " " << c.option;
    }
    // The same entries outside California: the ticked box no longer wins, and status 1 gives MKT.
    context.caMode = false;
    e.otherProgram[0] = true;
    e.unitType = 1;
    const tic::SaveResult raz = tic::mEventSave(db(), e, context);
    EXPECT_EQ(field(raz.saved, "UnitType").toString(), "MKT") << "elsewhere the LIHTC status decides";
    EXPECT_EQ(field(raz.saved, "HUDTaxCredit").toInt(), 2);
}

TEST_F(SectionData, DroppedOtherProgramsTakeTheirFlagsWithThem) {
    addMember(cert, "1111", 1, true, "Ames", "Ann");
    ASSERT_EQ(tic::addOtherProgram(db(), cert, {"RHRF", "50"}, flags), tic::ProgramWrite::Written);
    tic::SaveContext context;
    context.stored = cert;
    context.setAsideElection = 60;
    context.reportingYear = 2024;
    // The save drops the listed programs, and with them the count and RHRF flags, even though the
    // entries still ask for HI_RHTF.
    context.deleteOtherPrograms = true;
    tic::CertificationEntries e;
    e.typeText = "Recertification";
    e.typeCode = "R";
    e.eventDate = "06-01-2024";
    e.unitType = 0;
    e.hiRHTF = true;  // as the box still showed it
    tic::mEventSave(db(), e, context);
    EXPECT_EQ(tic::otherProgramCount(db(), cert), 0);
    EXPECT_EQ(field(cert, "HUDOtherPrograms").toInt(), 0);
    EXPECT_FALSE(field(cert, "HI_RHTF").toBool());
}

TEST_F(SectionData, AnAmountThatIsNoNumberIsSavedAsNone) {
    addMember(cert, "1111", 1, true, "Ames", "Ann");
    tic::SaveContext context;
    context.stored = cert;
    context.reportingYear = 2024;
    tic::CertificationEntries e;
    e.typeText = "Recertification";
    e.typeCode = "R";
    e.eventDate = "06-01-2024";
    e.unitType = 1;
    // A lone comma, point or minus, and a number with two points, are each not a number. Each is
    // saved over the same certification and must leave both amounts null.
    for (const char* notANumber : {",", ".", "-", "1,2.3.4"}) {
        e.rent = notANumber;
        e.totalIncome = notANumber;
        tic::mEventSave(db(), e, context);
        EXPECT_TRUE(field(cert, "TenantRent").isNull()) << notANumber;
        EXPECT_TRUE(field(cert, "AnnualIncome").isNull()) << notANumber;
    }
}
