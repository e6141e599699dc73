// Record sets: DAO's navigation, AddNew with its AutoNumber, edits with Jet's conversions,
// finds and bookmarks.

#include "dbtest.h"

using db::Database;
using db::Recordset;
using db::Value;
using dbtest::errorOf;

namespace {

// Fixture whose Units table, as the tests below show, holds three rows (101, 102 and 201, two of
// them in BIN B1) and whose Property table holds one row, "Elm Court", with PropNumber 1.
class DbRecordset : public dbtest::DbTest {
protected:
    Database d;
    // Each test takes its own database from dbtest::familyDatabase, so deletes and edits in one
    // test are not seen by the next.
    void SetUp() override { d = dbtest::familyDatabase(file("rs.raz")); }
};


TEST_F(DbRecordset, AnEmptySetIsAtBothEnds) {
    // The bound "none" matches no UnitID, so the set opens with no rows.
    auto rs = d.openRecordset("SELECT * FROM [Units] WHERE [UnitID] = ?", {"none"});
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 0);
    // With no current record the position is -1; with rows it counts from zero, as the 2 on the
    // last of three rows shows further down.
    EXPECT_EQ(rs.absolutePosition(), -1);
    // Even moveFirst and moveLast refuse an empty set rather than leaving it at bof or eof.
    for (auto step : {&Recordset::moveNext, &Recordset::movePrevious, &Recordset::moveFirst, &Recordset::moveLast})
        EXPECT_EQ(errorOf([&] { (rs.*step)(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs["UnitID"]; }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.edit(); }), err::NoCurrentRecord);
    // A find on an empty set returns false and sets noMatch instead of throwing NoCurrentRecord.
    EXPECT_FALSE(rs.findFirst("UnitID", "101"));
    EXPECT_TRUE(rs.noMatch());
}

TEST_F(DbRecordset, MovingWalksTheRowsAndStopsAtTheEnds) {
    auto rs = d.openRecordset("SELECT * FROM [Units] ORDER BY [UnitID]");
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.bof());
    QStringList seen;
    while (!rs.eof()) {
        seen << rs["unitid"].toString();  // names ignore case, as in DAO
        rs.moveNext();
    }
    EXPECT_EQ(seen, QStringList({"101", "102", "201"}));
    // Past the last row, both another move and a field read throw. Only movePrevious brings the
    // set back, here onto 201.
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.field("UnitID"); }), err::NoCurrentRecord);
    rs.movePrevious();
    EXPECT_EQ(rs["UnitID"].toString(), "201");
    rs.moveFirst();
    // From the first row, movePrevious leaves the set at bof only; eof stays false because the set
    // still has rows.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    rs.moveLast();
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_EQ(errorOf([&] { rs["NoSuchField"]; }), err::ItemNotInCollection);
    // A numeric index past the last field gives the same error number as an unknown name.
    EXPECT_EQ(errorOf([&] { rs.field(4); }), err::ItemNotInCollection);
}

TEST_F(DbRecordset, ADeletedRowReadsAsDeletedUntilTheNextMove) {
    auto rs = d.openRecordset("SELECT * FROM [Units] ORDER BY [UnitID]");
    rs.moveNext();
    // This deletes 102, the second row. The set stays on it, and every use of the row now throws
    // RecordDeleted.
    rs.remove();
    EXPECT_EQ(errorOf([&] { rs["UnitID"]; }), err::RecordDeleted);
    EXPECT_EQ(errorOf([&] { rs.remove(); }), err::RecordDeleted);
    EXPECT_EQ(errorOf([&] { rs.edit(); }), err::RecordDeleted);
    // The count drops from 3 to 2 at once, before any move.
    EXPECT_EQ(rs.recordCount(), 2);
    rs.moveNext();
    EXPECT_EQ(rs["UnitID"].toString(), "201");
    rs.movePrevious();  // skips the deleted row
    EXPECT_EQ(rs["UnitID"].toString(), "101");
    // Deleting 101, moving to 201 and deleting it too leaves all three rows gone, so the set is at
    // both bof and eof, as an empty set is.
    rs.remove();
    rs.moveNext();
    rs.remove();
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units]").toInt(), 0);
}

TEST_F(DbRecordset, AddNewShowsTheAutoNumberBeforeUpdate) {
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('second')");
    // The insert takes number 2 and the delete does not give it back, so the next AutoNumber shown
    // is 3.
    d.execute("DELETE FROM [Property] WHERE [PropertyName] = 'second'");  // number 2 is used up
    auto rs = d.openRecordset("SELECT * FROM [Property]");
    auto other = d.openRecordset("SELECT * FROM [Property]");
    rs.addNew();
    EXPECT_EQ(rs["PropNumber"].toLongLong(), 3);
    EXPECT_EQ(rs["Active"].toLongLong(), 0);  // defaults show as in DAO
    EXPECT_EQ(rs["Units"].toLongLong(), 0);
    // The first set's 3 is still pending, so the second set's AddNew is handed 4.
    other.addNew();
    EXPECT_EQ(other["PropNumber"].toLongLong(), 4);  // two pending rows never share a number
    rs.set("PropertyName", "Oak Row");
    rs.update();
    EXPECT_EQ(d.scalar("SELECT [PropNumber] FROM [Property] WHERE [PropertyName] = 'Oak Row'").toLongLong(), 3);
    // Two rows now: the fixture's Elm Court and the new Oak Row with number 3.
    EXPECT_EQ(rs.recordCount(), 2);
    // The current row is the one before AddNew; the new one is lastModified.
    EXPECT_EQ(rs["PropertyName"].toString(), "Elm Court");
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs["PropertyName"].toString(), "Oak Row");
    other.cancelUpdate();
    // cancelUpdate ends the pending add, so a second call finds nothing to cancel.
    EXPECT_EQ(errorOf([&] { other.cancelUpdate(); }), err::UpdateWithoutEdit);
}

TEST_F(DbRecordset, TheAutoNumberOfAPendingAddNewIsNotTakenByAnotherInsert) {
    auto rs = d.openRecordset("SELECT * FROM [Property]");
    rs.addNew();
    // The fixture's row has number 1, so the pending row shows 2. The plain INSERT that follows
    // skips 2 and takes 3.
    EXPECT_EQ(rs["PropNumber"].toLongLong(), 2);
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('meanwhile')");
    EXPECT_EQ(d.lastInsertId(), 3);
    rs.set("PropertyName", "Oak Row");
    rs.update();
    EXPECT_EQ(d.scalar("SELECT [PropNumber] FROM [Property] WHERE [PropertyName] = 'Oak Row'").toLongLong(), 2);

    rs.addNew();  // as in DAO, a cancelled AddNew uses its number up
    EXPECT_EQ(rs["PropNumber"].toLongLong(), 4);
    rs.cancelUpdate();
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('after')");
    // 4 was spent by the cancelled AddNew, so the next insert gets 5.
    EXPECT_EQ(d.lastInsertId(), 5);
}

TEST_F(DbRecordset, AddNewOnAnEmptySetStaysAtItsEnd) {
    auto rs = d.openRecordset("SELECT * FROM [Units] WHERE [BIN] = 'B3'");
    // The building B3 must exist first; relations refuse a unit whose building is missing.
    d.execute("INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, 'B3')");
    rs.addNew();
    rs.set("PropNumber", 1);
    rs.set("BIN", "B3");
    rs.set("UnitID", "301");
    rs.update();
    // After update the set stays past its end, yet moveFirst finds the new row, so the added row
    // did join the set.
    EXPECT_TRUE(rs.eof());
    rs.moveFirst();
    EXPECT_EQ(rs["UnitID"].toString(), "301");
}

TEST_F(DbRecordset, UpdateWritesOnlyTheChangedFieldsAndReadsTheRowBack) {
    auto rs = d.openRecordset("SELECT * FROM [Property]");
    // This changes Notes after rs has read its row. Because update writes only PropertyName, rs
    // does not put its older Notes back, and reading the row again shows the new text.
    d.execute("UPDATE [Property] SET [Notes] = 'written meanwhile'");
    rs.edit();
    rs.set("PropertyName", "Elm Court East");
    EXPECT_EQ(rs["PropertyName"].toString(), "Elm Court East");  // the pending value reads back
    rs.update();
    EXPECT_EQ(rs["Notes"].toString(), "written meanwhile");
    EXPECT_EQ(d.scalar("SELECT [Notes] FROM [Property]").toString(), "written meanwhile");
}

TEST_F(DbRecordset, SetConvertsToTheFieldTypeAsJetDoes) {
    struct Case {
        const char* field;
        Value given;
        Value stored;
    };
    // The cases show how values are stored. Yes/No stores -1 for "True" and for 1, and 0 for Null.
    // Date text is read month first, so "3/4/2024" becomes 2024-03-04. Empty or blank text becomes
    // Null for a date, number or currency field. 2.5 in Units gives 2, and a number in a text
    // field becomes its digits.
    const Case cases[] = {
        {"Active", "True", -1},
        {"Active", 1, -1},
        {"Active", Value(), 0},
        {"Placed", "3/4/2024", "2024-03-04"},
        {"Placed", QDate(2024, 3, 4), "2024-03-04"},
        {"Placed", "", Value()},
        {"Placed", "  ", Value()},
        {"Units", "12", 12},
        {"Units", 2.5, 2},
        {"Units", "", Value()},
        {"Units", "  ", Value()},
        {"Rent", " \t", Value()},
        {"Rent", "10.5", 10.5},
        {"PropertyName", 42, "42"},
    };
    auto rs = d.openRecordset("SELECT * FROM [Property]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        rs.edit();
        rs.set(c.field, c.given);
        rs.update();
        // The value compared is the one rs shows after update has read the row back.
        EXPECT_EQ(rs[c.field], c.stored);
    }
    rs.edit();
    // A failed conversion leaves the edit open; the cancelUpdate below succeeds only because an
    // edit is still pending.
    EXPECT_EQ(errorOf([&] { rs.set("Placed", "not a date"); }), err::DataTypeConversion);
    EXPECT_EQ(errorOf([&] { rs.set("Units", "many"); }), err::DataTypeConversion);
    rs.cancelUpdate();
    EXPECT_EQ(errorOf([&] { rs.set("Units", 1); }), err::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::UpdateWithoutEdit);
}

TEST_F(DbRecordset, OnlySingleTableSetsAreUpdatable) {
    struct Case {
        const char* sql;
        bool updatable;
    };
    // The cases are updatable when every field comes from one table: with WHERE, ORDER BY or an
    // alias, or through a join that selects only that table's fields. Star over a join, DISTINCT,
    // GROUP BY, UNION, a subquery or no table at all make a set read-only.
    const Case cases[] = {
        {"SELECT * FROM [Units]", true},
        {"SELECT [UnitID], [BIN] FROM [Units] WHERE [BIN] = 'B1' ORDER BY 1", true},
        {"SELECT u.[UnitID] FROM [Units] AS u", true},
        {"SELECT [Units].[UnitID] FROM [Units] INNER JOIN [Buildings] ON [Units].[BIN] = [Buildings].[BIN]", true},
        {"SELECT * FROM [Units] INNER JOIN [Buildings] ON [Units].[BIN] = [Buildings].[BIN]", false},
        {"SELECT DISTINCT [BIN] FROM [Units]", false},
        {"SELECT [BIN], count(*) AS n FROM [Units] GROUP BY [BIN]", false},
        {"SELECT [BIN] FROM [Units] UNION SELECT [BIN] FROM [Buildings]", false},
        {"SELECT * FROM (SELECT * FROM [Units])", false},
        {"SELECT 1 AS one", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = d.openRecordset(c.sql);
        EXPECT_EQ(rs.isUpdatable(), c.updatable);
        // Edit is tried only when there is a current row; on an empty set it would fail with
        // NoCurrentRecord instead.
        if (!c.updatable && !rs.eof()) {
            EXPECT_EQ(errorOf([&] { rs.edit(); }), err::ReadOnlyObject);
        }
    }
    auto aliased = d.openRecordset("SELECT [UnitID], [UnitID] || '-x' AS Label FROM [Units] ORDER BY 1");
    aliased.edit();
    EXPECT_EQ(errorOf([&] { aliased.set("Label", "y"); }), err::FieldNotUpdatable);
    // ORDER BY 1 puts 101 first, so this renames 101 to 100.
    aliased.set("UnitID", "100");
    aliased.update();
    EXPECT_EQ(aliased["Label"].toString(), "101-x");  // an expression keeps its value until requery
    aliased.requery();
    // The requery starts over at the first row, where 100 now sorts first, so Label shows the new
    // key.
    EXPECT_EQ(aliased["Label"].toString(), "100-x");
}

TEST_F(DbRecordset, JoinedFieldsOfOneNameAreReachedThroughTheirTable) {
    auto rs = d.openRecordset(
        "SELECT [Units].[BIN], [Buildings].[BIN] FROM [Units] INNER JOIN [Buildings] "
        "ON [Units].[BIN] = [Buildings].[BIN] AND [Units].[PropNumber] = [Buildings].[PropNumber]");
    // Both fields keep their bare name. Only the table-qualified name tells them apart, and the
    // join makes their values equal.
    EXPECT_EQ(rs.fieldNames(), QStringList({"BIN", "BIN"}));
    EXPECT_EQ(rs["Buildings.BIN"], rs["Units.BIN"]);
}

TEST_F(DbRecordset, FindFirstComparesLikeJet) {
    // Bedrooms becomes UnitID mod 100: 101 gives 1, 102 gives 2 and 201 gives 1.
    d.execute("UPDATE [Units] SET [Bedrooms] = CAST([UnitID] AS INTEGER) % 100");
    auto rs = d.openRecordset("SELECT * FROM [Units] ORDER BY [UnitID]");
    rs.moveLast();
    struct Case {
        const char* field;
        Value wanted;
        const char* unit;
    };
    // "b2" finds B2 regardless of case. Numbers and digit text match each other in either
    // direction. "1" finds 101 rather than 201 even though the search starts from the last row, so
    // findFirst searches from the first row.
    const Case cases[] = {
        {"BIN", "b2", "201"},     {"Bedrooms", 2, "102"}, {"Bedrooms", 2.0, "102"},
        {"Bedrooms", "1", "101"}, {"UnitID", 102, "102"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_TRUE(rs.findFirst(c.field, c.wanted));
        EXPECT_EQ(rs["UnitID"].toString(), c.unit);
    }
    EXPECT_FALSE(rs.findFirst("BIN", "B7"));
    EXPECT_TRUE(rs.noMatch());
    // The last match was 102, and the failed search leaves the set there.
    EXPECT_EQ(rs["UnitID"].toString(), "102");  // no match keeps the current row
    // Null is never equal to anything, so a search for it finds no row.
    EXPECT_FALSE(rs.findFirst("BIN", Value()));
}

TEST_F(DbRecordset, BookmarksReturnToTheirRow) {
    auto rs = d.openRecordset("SELECT * FROM [Units] ORDER BY [UnitID]");
    rs.moveNext();
    auto mark = rs.bookmark();
    rs.moveLast();
    rs.setBookmark(mark);
    EXPECT_EQ(rs["UnitID"].toString(), "102");
    EXPECT_EQ(errorOf([&] { rs.setBookmark(99); }), err::InvalidBookmark);
    // The bookmark put the set on 102, so remove deletes the very row the bookmark names.
    rs.remove();
    rs.moveFirst();
    EXPECT_EQ(errorOf([&] { rs.setBookmark(mark); }), err::RecordDeleted);
    // A default-constructed Recordset was never opened and refuses any use with ObjectNotSet.
    EXPECT_EQ(errorOf([&] { Recordset().eof(); }), err::ObjectNotSet);
}

TEST_F(DbRecordset, RequeryShowsOtherWritesAndStartsOver) {
    // B1 holds 101 and 102. After 101 is deleted elsewhere, requery shows one row and stands on
    // 102.
    auto rs = d.openRecordset("SELECT * FROM [Units] WHERE [BIN] = ?", {"B1"});
    rs.moveLast();
    d.execute("DELETE FROM [Units] WHERE [UnitID] = '101'");
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["UnitID"].toString(), "102");
    // A row deleted behind the set's back is found gone when written.
    d.execute("DELETE FROM [Units]");
    rs.edit();
    rs.set("Bedrooms", 2);
    // edit and set still work on the stale row; only update finds the row gone.
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::RecordDeleted);
}

// A field read by name row after row is found again after a requery whose columns moved, and a
// name that went away is missing rather than read from the column it had.
TEST_F(DbRecordset, FieldsAreFoundByNameAfterTheColumnsMove) {
    d.execute("CREATE TABLE [Moving] ([A] TEXT, [B] TEXT)");
    d.execute("INSERT INTO [Moving] ([A], [B]) VALUES ('a', 'b')");
    auto rs = d.openRecordset("SELECT * FROM [Moving]");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(rs["b"].toString(), "b");
        EXPECT_EQ(rs["Moving.A"].toString(), "a");
    }
    // The old table keeps column A under a new name, and the new Moving has B first, in the
    // position where A used to be.
    d.execute("ALTER TABLE [Moving] RENAME TO [Old]");
    d.execute("CREATE TABLE [Moving] ([B] TEXT, [C] TEXT)");
    d.execute("INSERT INTO [Moving] ([B], [C]) VALUES ('new b', 'c')");
    rs.requery();
    EXPECT_EQ(rs["b"].toString(), "new b");
    EXPECT_EQ(rs["C"].toString(), "c");
    EXPECT_EQ(errorOf([&] { rs["Moving.A"]; }), err::ItemNotInCollection);
    EXPECT_EQ(errorOf([&] { rs["A"]; }), err::ItemNotInCollection);
}

}  // namespace
