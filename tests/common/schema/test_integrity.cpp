// The template's keys and relations: deletions cascade down the hierarchy, key changes carry the
// children along, and duplicate keys are refused.

#include "schema_fixture.h"

#include "platform/apperror.h"

namespace {

const QStringList kBelowProperty{"Buildings", "Units", "UnitEvents", "Member", "Race",
                                 "Ethnicities", "OtherProgram", "AdditionalSetAsides", "SysParameters"};

}  // namespace

TEST_F(ReportFileTest, DeletingAPropertyEmptiesEveryTableBelowIt)
{
    const auto gone = static_cast<long long>(addFullProperty("Gone", "CA-20-00101", "101"));
    const auto kept = static_cast<long long>(addFullProperty("Kept", "CA-20-00101", "101"));

    EXPECT_EQ(db.execute("DELETE FROM [Property] WHERE [PropNumber] = ?", {gone}), 1);

    for (const auto& table : kBelowProperty) {
        EXPECT_EQ(count(table, "[PropNumber] = ?", {gone}), 0) << table.toStdString();
        EXPECT_GT(count(table, "[PropNumber] = ?", {kept}), 0) << table.toStdString();
    }
}

TEST_F(ReportFileTest, DeletingABuildingUnitOrMemberTakesOnlyItsOwnRows)
{
    const qint64 prop = addFullProperty("One", "CA-20-00101", "101");
    const auto p = static_cast<long long>(prop);
    addUnit(prop, "CA-20-00101", "102");
    addEvent(prop, "CA-20-00101", "102");

    db.execute("DELETE FROM [Member] WHERE [PropNumber] = ? AND [MemberID] = '1001'", {p});
    EXPECT_EQ(count("Race", "[MemberID] = '1001'"), 0);
    EXPECT_EQ(count("Ethnicities", "[MemberID] = '1001'"), 0);
    EXPECT_EQ(count("Race", "[MemberID] = '1002'"), 1);

    db.execute("DELETE FROM [Units] WHERE [PropNumber] = ? AND [UnitID] = '101'", {p});
    for (const QString table : {"Member", "Race", "Ethnicities", "OtherProgram"})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    EXPECT_EQ(count("UnitEvents", "[UnitID] = '102'"), 1);
    EXPECT_EQ(count("UnitEvents", "[UnitID] = '101'"), 0);

    db.execute("DELETE FROM [Buildings] WHERE [PropNumber] = ?", {p});
    EXPECT_EQ(count("Units"), 0);
    EXPECT_EQ(count("UnitEvents"), 0);
    EXPECT_EQ(count("AdditionalSetAsides"), 1);  // the property's own rows stay
}

// Each rename changes one key field of one table; every row below it must follow, none may be lost.
struct RenameCase {
    const char* what;
    const char* sql;
    const char* table;   // a table below the renamed row
    const char* field;   // its copy of the renamed key field
    const char* value;   // the new value
    qint64 rows;         // how many rows of `table` carry it afterwards
};

class RenameTest : public ReportFileTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(RenameTest, KeyChangeCarriesTheChildrenAlong)
{
    const RenameCase& c = GetParam();
    addFullProperty("One", "CA-20-00101", "101");
    const qint64 before = count(c.table);

    EXPECT_EQ(db.execute(c.sql), 1);

    EXPECT_EQ(count(c.table), before) << c.what;
    EXPECT_EQ(count(c.table, QString("[%1] = ?").arg(c.field), {c.value}), c.rows) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Renames, RenameTest,
    ::testing::Values(
        RenameCase{"BIN to units", "UPDATE [Buildings] SET [BldgNumber] = 'CA-20-00999'", "Units", "BldgNumber",
                   "CA-20-00999", 1},
        RenameCase{"BIN to certifications", "UPDATE [Buildings] SET [BldgNumber] = 'CA-20-00999'", "UnitEvents",
                   "BldgNumber", "CA-20-00999", 1},
        RenameCase{"BIN to members", "UPDATE [Buildings] SET [BldgNumber] = 'CA-20-00999'", "Member", "BIN",
                   "CA-20-00999", 2},
        RenameCase{"BIN to races", "UPDATE [Buildings] SET [BldgNumber] = 'CA-20-00999'", "Race", "BIN",
                   "CA-20-00999", 2},
        RenameCase{"BIN to ethnicities", "UPDATE [Buildings] SET [BldgNumber] = 'CA-20-00999'", "Ethnicities",
                   "BIN", "CA-20-00999", 2},
        RenameCase{"BIN to other programs", "UPDATE [Buildings] SET [BldgNumber] = 'CA-20-00999'", "OtherProgram",
                   "BIN", "CA-20-00999", 1},
        RenameCase{"unit to members", "UPDATE [Units] SET [UnitID] = '101A'", "Member", "UnitNumber", "101A", 2},
        RenameCase{"unit to other programs", "UPDATE [Units] SET [UnitID] = '101A'", "OtherProgram", "UnitNumber",
                   "101A", 1},
        RenameCase{"certification date to races", "UPDATE [UnitEvents] SET [EventDate] = '2024-04-01'", "Race",
                   "EventDate", "2024-04-01", 2},
        RenameCase{"member to races", "UPDATE [Member] SET [MemberID] = '9999' WHERE [MemberID] = '1001'", "Race",
                   "MemberID", "9999", 1},
        RenameCase{"member to ethnicities", "UPDATE [Member] SET [MemberID] = '9999' WHERE [MemberID] = '1001'",
                   "Ethnicities", "MemberID", "9999", 1}),
    [](const auto& info) {
        QString name = info.param.what;
        return name.replace(' ', '_').toStdString();
    });

TEST_F(ReportFileTest, AKeyIsMatchedWithoutLetterCase)
{
    addFullProperty("One", "CA-20-00101", "a1");
    db.execute("UPDATE [Buildings] SET [BldgNumber] = 'ca-20-00101'");
    EXPECT_EQ(count("Member", "[BIN] = 'ca-20-00101'"), 2);
    EXPECT_EQ(count("Member", "[UnitNumber] = 'a1'"), 2);
}

// Each case writes a row whose key a row of the full property already holds (letter case aside).
class DuplicateTest : public ReportFileTest, public ::testing::WithParamInterface<const char*> {
protected:
    void addAgain(const QString& what, qint64 prop);
};

void DuplicateTest::addAgain(const QString& what, qint64 prop)
{
    if (what == "building")
        addBuilding(prop, "CA-20-00101");
    else if (what == "unit")
        addUnit(prop, "ca-20-00101", "101");
    else if (what == "certification")
        addEvent(prop, "CA-20-00101", "101");
    else if (what == "member")
        addMember(prop, "CA-20-00101", "101", "1001", 1);
    else if (what == "race")
        addRace(prop, "CA-20-00101", "101", "1001", 1, "w");
    else if (what == "ethnicity")
        addEthnicity(prop, "CA-20-00101", "101", "1001", 1, "N");
    else if (what == "other program")
        addOtherProgram(prop, "CA-20-00101", "101", "home");
}

TEST_P(DuplicateTest, SecondRowWithTheSameKeyIsRefused)
{
    const qint64 prop = addFullProperty("One", "CA-20-00101", "101");
    try {
        addAgain(GetParam(), prop);
        FAIL() << GetParam() << " was added twice";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::DuplicateKey) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DuplicateTest,
                         ::testing::Values("building", "unit", "certification", "member", "race", "ethnicity",
                                           "other program"),
                         [](const auto& info) { return QString(info.param).replace(' ', '_').toStdString(); });

TEST_F(ReportFileTest, DistinctKeysAreAccepted)
{
    const qint64 first = addFullProperty("One", "CA-20-00101", "101");
    const qint64 second = addProperty("Two");
    addBuilding(second, "CA-20-00101");  // the same BIN in another property
    addEvent(first, "CA-20-00101", "101", "MI", 2);  // same date and type, another number
    addEvent(first, "CA-20-00101", "101", "R", 1);   // same date, another type
    addRace(first, "CA-20-00101", "101", "1001", 1, "B");       // a second race of one member
    addEthnicity(first, "CA-20-00101", "101", "1001", 1, "H");  // a second ethnicity of one member
    EXPECT_EQ(count("Buildings"), 2);
    EXPECT_EQ(count("UnitEvents"), 3);
    EXPECT_EQ(count("Race", "[MemberID] = '1001'"), 2);
    EXPECT_EQ(count("Ethnicities", "[MemberID] = '1001'"), 2);
}

TEST_F(ReportFileTest, ARowWithoutItsParentIsRefused)
{
    const qint64 prop = addProperty("One");
    EXPECT_THROW(addBuilding(prop + 1, "CA-20-00101"), AppError);  // no such property
    EXPECT_THROW(addUnit(prop, "CA-20-00101", "101"), AppError);   // no such building
    addBuilding(prop, "CA-20-00101");
    addUnit(prop, "CA-20-00101", "101");
    EXPECT_THROW(addMember(prop, "CA-20-00101", "101", "1001", 1), AppError);  // no certification
    EXPECT_EQ(count("Member"), 0);
}

TEST_F(ReportFileTest, AffiliatesAreLinkedWithoutAConstraint)
{
    db.execute("INSERT INTO [Owners] ([PropLegalOwner]) VALUES ('Owner LLC')");
    const auto owner = static_cast<long long>(db.lastInsertId());
    const auto p = static_cast<long long>(addProperty("One"));
    db.execute("UPDATE [Property] SET [PropOwnerNumber] = ?, [PropOwnerName] = 'Owner LLC', [PropGpNumber] = 0",
               {owner});

    // Deleting the affiliate leaves the property; the code then sets the link to Null.
    db.execute("DELETE FROM [Owners] WHERE [PropOwnerNumber] = ?", {owner});
    EXPECT_EQ(count("Property", "[PropNumber] = ?", {p}), 1);
    db.execute("UPDATE [Property] SET [PropOwnerNumber] = NULL WHERE [PropOwnerNumber] = ?", {owner});
    EXPECT_EQ(count("Property", "[PropOwnerNumber] IS NULL"), 1);
}

// A member is keyed by all ten fields, ProjectId and BldgState included, and its race and
// ethnicity rows rest on the ten: a row that names the member with another ProjectId or BldgState
// belongs to no member, and a change of either in the member carries its rows along.
TEST_F(ReportFileTest, TheMemberKeyHoldsProjectIdAndBldgState)
{
    const auto p = static_cast<long long>(addFullProperty("One", "CA-20-00101", "101"));
    const QString memberKey = "[PropNumber] = ? AND [MemberID] = '1001'";

    db.execute("INSERT INTO [Member] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], "
               "[EventType], [EventNumber], [MemberID], [HUD_MemberNumber]) SELECT [ProjectId], [PropNumber], [BIN], "
               "'NV', [UnitNumber], [EventDate], [EventType], [EventNumber], [MemberID], [HUD_MemberNumber] "
               "FROM [Member] WHERE " + memberKey, {p});
    EXPECT_EQ(count("Member", memberKey, {p}), 2) << "a member differing only in BldgState is another member";

    for (const char* table : {"Race", "Ethnicities"}) {
        SCOPED_TRACE(table);
        try {
            db.execute(QStringLiteral("UPDATE [%1] SET [ProjectId] = 'CA-OTHER' WHERE %2").arg(table, memberKey), {p});
            ADD_FAILURE() << "a row of no member was kept";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, err::RelatedRecordRequired);
        }
    }

    db.execute("UPDATE [Member] SET [ProjectId] = 'CA-NEW' WHERE " + memberKey + " AND [BldgState] = 'CA'", {p});
    EXPECT_EQ(count("Race", "[ProjectId] = 'CA-NEW'"), 1);
    EXPECT_EQ(count("Ethnicities", "[ProjectId] = 'CA-NEW'"), 1);

    // A writer that names neither gets an empty text, so the member still has its whole key.
    addEvent(p, "CA-20-00101", "101", "R", 1);
    db.execute("INSERT INTO [Member] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber], "
               "[MemberID], [HUD_MemberNumber]) VALUES (?, 'CA-20-00101', '101', ?, 'R', 1, '2001', 1)",
               {p, kEventDate});
    db.execute("INSERT INTO [Race] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber], "
               "[MemberID], [HUD_MemberNumber], [Race]) VALUES (?, 'CA-20-00101', '101', ?, 'R', 1, '2001', 1, 'W')",
               {p, kEventDate});
    db.execute("DELETE FROM [Member] WHERE [MemberID] = '2001'");
    EXPECT_EQ(count("Race", "[MemberID] = '2001'"), 0);
}
