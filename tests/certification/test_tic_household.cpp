// The household of a certification without the window: renumbering, the occupant count, carrying
// it forward into a new certification, and what closing the window writes for the unit.
#include "certification/carryforward.h"
#include "certification/householdrows.h"
#include "certification/ticclose.h"
#include "certification/ticopen.h"
#include "tic_fixture.h"

class TicHousehold : public TicTest {
public:
    // The WHERE clause for the certification's members comes from memberLevelCertificationWhere,
    // which fills params. Rows come back ordered by HUD number, each as "number lastname", e.g. "1
    // Zane".
    QStringList numbered(const unitentry::CertificationKey& key) {
        db::Params params;
        const QString where = unitentry::memberLevelCertificationWhere(key, params);
        db::Recordset rows = db().openRecordset(
            "SELECT [HUD_MemberNumber], [LastName] FROM [Member] WHERE " + where + " ORDER BY [HUD_MemberNumber]",
            params);
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) {
            out << rows.field(0).toString() + " " + rows.field(1).toString();
        }
        return out;
    }
    QDateTime stamped() { return value("SELECT [FileSavedDate] FROM [Property]").toDateTime(); }
};

// The head comes first, whatever its number, and the others follow in last-name order. So Zane
// 5→1, Adams 9→2 and Baker 2→3. The race and ethnicity rows keyed by the old numbers must follow
// their members to the new numbers.
TEST_F(TicHousehold, MembersAreNumberedHeadFirstThenByNameAndKeepTheirRaceRows) {
    const unitentry::CertificationKey c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1);
    const unitentry::MemberKey head = addMember(c, "1111", 5, true, "Zane", "Zed");
    const unitentry::MemberKey baker = addMember(c, "2222", 2, false, "Baker", "Bo");
    const unitentry::MemberKey adams = addMember(c, "3333", 9, false, "Adams", "Al");
    addCode("Race", head, "W");
    addCode("Race", baker, "B");
    addCode("Ethnicities", adams, "1");
    db().execute("UPDATE [Property] SET [FileSavedDate] = NULL");

    EXPECT_TRUE(tic::renumberMembers(db(), c));
    EXPECT_EQ(numbered(c), (QStringList{"1 Zane", "2 Adams", "3 Baker"}));
    EXPECT_EQ(codes("Race", {c, "1111", 1}), QStringList{"W"});
    EXPECT_EQ(codes("Race", {c, "2222", 3}), QStringList{"B"});
    EXPECT_EQ(codes("Ethnicities", {c, "3333", 2}), QStringList{"1"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Race]"), 2) << "no race row lost or left behind";

    // Numbered already: nothing is written.
    db().execute("CREATE TRIGGER [watch] BEFORE UPDATE ON [Member] BEGIN SELECT RAISE(ABORT, 'written'); END");
    EXPECT_FALSE(tic::renumberMembers(db(), c));
}

TEST_F(TicHousehold, OnlyMembersWhoseNumberChangesAreWritten) {
    const unitentry::CertificationKey c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1);
    addMember(c, "1111", 1, true, "Ames", "Ann");
    addMember(c, "2222", 2, false, "Baker", "Bo");
    addMember(c, "3333", 3, false, "Adams", "Al");
    // The trigger records every updated MemberID. Ames already holds 1 and must not be written;
    // Adams moves 3→2 and must be.
    db().execute("CREATE TABLE [Written] ([MemberID] TEXT)");
    db().execute(
        "CREATE TRIGGER [watch] AFTER UPDATE ON [Member] BEGIN "
        "INSERT INTO [Written] VALUES (NEW.[MemberID]); END");
    EXPECT_TRUE(tic::renumberMembers(db(), c));
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Written] WHERE [MemberID] = '1111'"), 0) << "the head keeps 1";
    EXPECT_GT(count("SELECT COUNT(*) FROM [Written] WHERE [MemberID] = '3333'"), 0);
    EXPECT_EQ(numbered(c), (QStringList{"1 Ames", "2 Adams", "3 Baker"}));
}

TEST_F(TicHousehold, ARenumberingThatFailsLeavesTheNumbersAsTheyWere) {
    const unitentry::CertificationKey c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1);
    addMember(c, "1111", 1, true, "Ames", "Ann");
    addMember(c, "2222", 2, false, "Baker", "Bo");
    addMember(c, "3333", 3, false, "Adams", "Al");
    // Only Baker's move from 2 to 3 is refused. The renumbering throws AppError, and Adams's
    // earlier move is undone as well, leaving all the numbers as they were.
    db().execute(
        "CREATE TRIGGER [inject] BEFORE UPDATE ON [Member] WHEN NEW.[HUD_MemberNumber] = 3 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(tic::renumberMembers(db(), c), AppError);
    EXPECT_EQ(numbered(c), (QStringList{"1 Ames", "2 Baker", "3 Adams"}));
}

TEST_F(TicHousehold, OccupantsAreMembersButLiveInCaretakers) {
    const unitentry::CertificationKey c = addCertification(kUnit, QDate(2024, 6, 1), "R", 1);
    addMember(c, "1111", 1, true, "Ames", "Ann");
    addMember(c, "2222", 2, false, "Care", "Cy");
    addMember(c, "3333", 3, false, "Ames", "Bo");
    // A 'L' relationship excludes Cy, while a NULL relationship still counts Bo, so three members
    // give two occupants.
    db().execute("UPDATE [Member] SET [Relationship] = 'L' WHERE [MemberID] = '2222'");
    db().execute("UPDATE [Member] SET [Relationship] = NULL WHERE [MemberID] = '3333'");
    EXPECT_EQ(tic::countOccupants(db(), c), 2);
}

TEST_F(TicHousehold, ACarriedHouseholdBringsItsMembersRacesEthnicitiesAndPrograms) {
    const unitentry::CertificationKey from = addCertification(kUnit, QDate(2023, 6, 1), "R", 1);
    const unitentry::MemberKey head = addMember(from, "1111", 1, true, "Ames", "Ann");
    const unitentry::MemberKey child = addMember(from, "2222", 2, false, "Ames", "Bo");
    addCode("Race", head, "W");
    addCode("Race", head, "MISSING");
    addCode("Race", child, "A");
    addCode("Ethnicities", head, "2");
    addCode("Ethnicities", child, "1");
    db().execute(
        "INSERT INTO [OtherProgram] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], "
        "[EventNumber], [NameOfTheProgram], [IncomeStatus]) VALUES (?, ?, ?, ?, 'R', 1, 'RHRF', '50')",
        {prop, kBin, kUnit, db::Value(from.eventDate)});
    db().execute(
        "UPDATE [UnitEvents] SET [TenantRent] = 1200, [UnitType] = 'MKT', [HUDTaxCredit] = 2, "
        "[HUDHOME] = 1, [HUDHOMEIncomeStatus] = 3, [HUDAHDPIncomeStatus] = 2, [AllStudentHousehold] = 1, "
        "[StudentUseCode] = '4', [HUDUSDA] = 1 WHERE [EventNumber] = 1");
    const unitentry::CertificationKey to = addCertification(kUnit, QDate(2024, 6, 1), "R", 2);
    db().execute("UPDATE [UnitEvents] SET [HUDAHDPIncomeStatus] = 4 WHERE [EventNumber] = 2");

    // Both members, their race and ethnicity codes and the one program row are copied. The
    // "MISSING" race is dropped, so 3 race rows become 2, and no duplicate is found.
    const tic::CarryCopy copied = tic::applyCarry(db(), tic::keepCarry(from), to);
    EXPECT_EQ(copied.members, 2);
    EXPECT_EQ(copied.races, 2) << "MISSING is no race";
    EXPECT_EQ(copied.ethnicities, 2);
    EXPECT_EQ(copied.programs, 1);
    EXPECT_EQ(copied.duplicates, 0);
    EXPECT_EQ(codes("Race", {to, "1111", 1}), QStringList{"W"});
    EXPECT_EQ(codes("Race", {to, "2222", 2}), QStringList{"A"});
    EXPECT_EQ(codes("Ethnicities", {to, "1111", 1}), QStringList{"2"});
    EXPECT_EQ(codes("Ethnicities", {to, "2222", 2}), QStringList{"1"});
    EXPECT_EQ(value("SELECT [RecordSource] FROM [Member] WHERE [EventNumber] = 2 AND [MemberID] = '1111'").toString(),
              "Original");
    EXPECT_EQ(field(to, "TenantRent").toDouble(), 1200.0);
    EXPECT_EQ(field(to, "UnitType").toString(), "MKT");
    EXPECT_EQ(field(to, "HUDTaxCredit").toInt(), 2);
    EXPECT_EQ(field(to, "HUDHOMEIncomeStatus").toInt(), 3);
    // The HOME status of 3 is carried, but the source's AHDP status of 2 is not copied over the
    // new certification's 4.
    EXPECT_EQ(field(to, "HUDAHDPIncomeStatus").toInt(), 4) << "an AHDP status of 2 is none: the new one stays";
    EXPECT_EQ(field(to, "StudentUseCode").toString(), "4");
    EXPECT_EQ(field(to, "HUDUSDA").toInt(), 1);
    EXPECT_EQ(members(from), 2) << "the household carried from stays";
}

TEST_F(TicHousehold, ACarryThatFailsCopiesNothing) {
    const unitentry::CertificationKey from = addCertification(kUnit, QDate(2023, 6, 1), "R", 1);
    const unitentry::MemberKey head = addMember(from, "1111", 1, true, "Ames", "Ann");
    addMember(from, "2222", 2, false, "Ames", "Bo");
    addCode("Ethnicities", head, "2");
    const unitentry::CertificationKey to = addCertification(kUnit, QDate(2024, 6, 1), "R", 2);
    // The first ethnicity insert is refused, after the members may already have been copied. The
    // identical dump shows that the whole carry is undone.
    db().execute("CREATE TRIGGER [inject] BEFORE INSERT ON [Ethnicities] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = dump();
    EXPECT_THROW(tic::applyCarry(db(), tic::keepCarry(from), to), AppError);
    EXPECT_EQ(dump(), before);
}

TEST_F(TicHousehold, TheOpeningRemovesStatusChangesAndMakesTheAssistanceTotalsWhole) {
    addCertification(kUnit, QDate(2024, 1, 1), "Status Change", 1, false);
    addCertification(kUnit, QDate(2024, 2, 1), "R", 2);
    addCertification(kUnit, QDate(2024, 3, 1), "R", 3);
    addCertification(kUnit, QDate(2024, 4, 1), "R", 4, false);
    db().execute(
        "UPDATE [UnitEvents] SET [FederalRentAssistanceAmount] = 100, [OtherNonFederalRentAssistance] = 25 "
        "WHERE [EventNumber] = 2");
    db().execute("UPDATE [UnitEvents] SET [OtherNonFederalRentAssistance] = 40 WHERE [EventNumber] IN (3, 4)");
    // Only the certification of type "Status Change" is removed, and the count returned is 1.
    EXPECT_EQ(tic::deleteStatusChanges(db(), unitentry::currentUnitKey()), 1);
    // For each active certification the total is the federal amount plus the other non-federal
    // amount: 100 + 25 = 125 for the second, and 40 alone for the third, whose federal amount is
    // empty. The inactive fourth stays NULL.
    tic::calcRentAssist(db(), unitentry::currentUnitKey());
    EXPECT_EQ(value("SELECT [TotalMonthlyRentAssistance] FROM [UnitEvents] WHERE [EventNumber] = 2").toDouble(), 125);
    EXPECT_EQ(value("SELECT [TotalMonthlyRentAssistance] FROM [UnitEvents] WHERE [EventNumber] = 3").toDouble(), 40);
    EXPECT_TRUE(value("SELECT [TotalMonthlyRentAssistance] FROM [UnitEvents] WHERE [EventNumber] = 4").isNull())
        << "an inactive certification is left alone";
}

TEST_F(TicHousehold, TheLatestCertificationDecidesTheVacancyAtClose) {
    struct Case {
        const char* name;
        std::vector<std::tuple<QDate, const char*, bool>> certifications;
        // nullopt means no verdict, the case with no certification at all.
        std::optional<bool> vacant;
    };
    const std::vector<Case> cases{
        {"move out in the reporting year", {{QDate(2023, 1, 1), "MI", true}, {QDate(2024, 5, 1), "MO", true}}, true},
        {"transfer out in the reporting year", {{QDate(2024, 5, 1), "TO", true}}, true},
        {"move out of an earlier year", {{QDate(2023, 5, 1), "MO", true}}, false},
        {"a recertification after the move out",
         {{QDate(2024, 5, 1), "MO", true}, {QDate(2024, 8, 1), "R", true}},
         false},
        {"an inactive move out does not count",
         {{QDate(2024, 5, 1), "R", true}, {QDate(2024, 8, 1), "MO", false}},
         false},
        {"no certification", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        db().execute("DELETE FROM [UnitEvents]");
        int number = 1;
        // Certifications are numbered from 1 in the order listed, each with its own active flag.
        for (const auto& [date, type, active] : c.certifications) {
            addCertification(kUnit, date, type, number++, active);
        }
        // 2024 is the reporting year. A move-out or transfer-out in that year makes the unit
        // vacant only when it is the latest active certification.
        EXPECT_EQ(tic::vacancyOnClose(db(), unitentry::currentUnitKey(), 2024), c.vacant) << c.name;
    }
}

TEST_F(TicHousehold, TheCloseWritesTheUnitTheCaliforniaTypesAndCallsForVerification) {
    addCertification(kUnit, QDate(2024, 5, 1), "MO", 1);
    addCertification(kUnit, QDate(2023, 5, 1), "MI", 2);
    addCertification(kUnit, QDate(2022, 5, 1), "MI", 3);
    addCertification(kUnit, QDate(2021, 5, 1), "MI", 4);
    addCertification(kUnit, QDate(2020, 5, 1), "MI", 5, false);
    db().execute("UPDATE [UnitEvents] SET [HUDTaxCredit] = 1 WHERE [EventNumber] = 1");
    db().execute("UPDATE [UnitEvents] SET [HUDTaxCredit] = 2, [UnitType] = 'LI' WHERE [EventNumber] = 2");
    db().execute("UPDATE [UnitEvents] SET [HUDTaxCredit] = 2, [UnitType] = 'MKT' WHERE [EventNumber] = 3");
    db().execute("UPDATE [UnitEvents] SET [UnitType] = 'LI', [HUDMissingData] = 'X' WHERE [EventNumber] IN (4, 5)");

    // true selects the California edition. For each active certification, a tax credit of 1 sets
    // the type to "LI", and an "LI" without a tax credit of 1 is cleared; "MKT" is kept. So
    // certification 1 becomes "LI", 2 and 4 become empty, 3 stays "MKT", and the inactive 5 keeps
    // its "LI".
    tic::CloseResult result = tic::closeUnit(db(), unitentry::currentUnitKey(), 2024, true);
    EXPECT_TRUE(result.vacant);
    EXPECT_TRUE(value("SELECT [isVacant] FROM [Units]").toBool());
    const auto type = [this](int number) {
        return value("SELECT [UnitType] FROM [UnitEvents] WHERE [EventNumber] = ?", {number}).toString();
    };
    EXPECT_EQ(type(1), "LI");
    EXPECT_EQ(type(2), "");
    EXPECT_EQ(type(3), "MKT");
    EXPECT_EQ(type(4), "") << "no tax credit stated";
    EXPECT_EQ(type(5), "LI") << "inactive";
    // The unit takes "X" as its missing-data mark, verification is called for by HUDVerifyRan
    // being false, and the file is stamped kToday at 10:30.
    EXPECT_EQ(result.hudMark, "X");
    EXPECT_EQ(value("SELECT [HUDMissingData] FROM [Units]").toString(), "X");
    EXPECT_FALSE(value("SELECT [HUDVerifyRan] FROM [Property]").toBool());
    EXPECT_EQ(value("SELECT [FileSavedDate] FROM [Property]").toDateTime(), QDateTime(kToday, QTime(10, 30)));

    // The RAZ edition changes no type; a unit without certifications keeps its vacancy.
    db().execute("DELETE FROM [UnitEvents]");
    // With no certifications left, vacancyOnClose gives no verdict, so the stored -1 stays and is
    // reported as vacant. The RAZ close also leaves the mark empty.
    db().execute("UPDATE [Units] SET [isVacant] = -1");
    result = tic::closeUnit(db(), unitentry::currentUnitKey(), 2024, false);
    EXPECT_TRUE(result.vacant);
    EXPECT_EQ(result.hudMark, "");
}
