/*
 * Tests DataControl, which opens a database file, runs its record source with bound parameters on
 * refresh, buffers the rows and keeps a current row. refresh reads the rows and starts on row 0,
 * or on -1 when there are none. findFirst moves the current row only when it finds a match, and
 * reread keeps the position, clamping it to the new row count. setValue changes the buffer and not
 * the table, and close releases the rows. Every test starts from the fixture's 40 Items, filtered
 * here to IDs 10 and below.
 */
#include "platform/datacontrol.h"

#include "grid_fixture.h"

namespace {

class DataControlTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        data.setDatabaseName(path());
        // The source orders IDs 10 down to 1, so row r holds ID 10 - r: row 6 is ID 4, and row 9
        // is ID 1.
        data.setRecordSource("SELECT * FROM [Items] WHERE [ID] <= ? ORDER BY [ID] DESC", {10});
        data.refresh();
    }

    DataControl data{"datItems"};
};

// After refresh, row 0 holds ID 10 and row 9 holds ID 1. Row 5 is ID 5, and the fixture leaves its
// Note Null because 5 % 5 == 0. field reads the current row, which is row 0.
TEST_F(DataControlTest, RefreshReadsTheRowsAndStartsOnTheFirst) {
    ASSERT_EQ(data.rowCount(), 10);
    EXPECT_EQ(data.currentRow(), 0);
    EXPECT_EQ(data.value(0, "ID").toInt(), 10);
    EXPECT_EQ(data.value(9, "name").toString(), "Item 01");  // field names without case
    EXPECT_TRUE(data.value(5, "Note").isNull());             // ID 5: Null stays Null
    EXPECT_EQ(data.field("Name").toString(), "Item 10");
}

// "ITEM 04" finds ID 4 at row 6 (10 - 4). A double 4.0 matches the integer ID, and the text "3"
// finds ID 3 at row 7.
TEST_F(DataControlTest, FindFirstMovesTheCurrentRecord) {
    EXPECT_EQ(data.findFirst("Name", "ITEM 04"), 6);  // Jet compares text without case
    EXPECT_EQ(data.currentRow(), 6);
    EXPECT_EQ(data.field("ID").toInt(), 4);

    EXPECT_EQ(data.findFirst("ID", 4.0), 6);  // numbers by value
    EXPECT_EQ(data.findFirst("Name", "Item 77"), -1);
    EXPECT_EQ(data.currentRow(), 6);                     // no match keeps the current row
    EXPECT_EQ(data.findFirst("Note", db::Value()), -1);  // Null matches nothing
    EXPECT_EQ(data.findFirst("ID", "3"), 7);              // a number found by its text
    EXPECT_EQ(data.findFirst("Name", "Item 0"), -1);      // the whole text, not its start

    // Letters beyond ASCII compare without case too, in either direction.
    db.execute("UPDATE [Items] SET [Name] = ? WHERE [ID] = 2", {QStringLiteral("\u00c9mile \u00d1and\u00fa")});
    // ID 2 sits at row 8 and ID 9 at row 1. Each find must land on its own row, so the accented
    // name and the plain ASCII name must not match each other.
    db.execute("UPDATE [Items] SET [Name] = 'Emile Nandu' WHERE [ID] = 9");
    data.refresh();
    EXPECT_EQ(data.findFirst("Name", QStringLiteral("\u00e9MILE \u00f1AND\u00da")), 8);
    EXPECT_EQ(data.findFirst("Name", "emile nandu"), 1);
}

TEST_F(DataControlTest, UnknownFieldsAndRowsAreErrors) {
    try {
        data.value(0, "Missing");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::ItemNotInCollection);
    }
    try {
        data.value(10, "ID");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::NoCurrentRecord);
    }
}

// Row 3 is ID 7, so the renamed item is the current record once reread reads the table again.
TEST_F(DataControlTest, RereadKeepsThePositionAndSeesNewValues) {
    data.setCurrentRow(3);
    db.execute("UPDATE [Items] SET [Name] = 'renamed' WHERE [ID] = 7");
    data.reread();
    EXPECT_EQ(data.currentRow(), 3);
    EXPECT_EQ(data.field("Name").toString(), "renamed");

    // A new source with no parameters gives two rows, so current row 3 clamps to 1, the last row.
    data.setRecordSource("SELECT * FROM [Items] WHERE [ID] <= 2");
    data.reread();
    EXPECT_EQ(data.currentRow(), 1);  // clamped to the new rows
}

// The refresh throws, and the ten rows read before stay readable.
TEST_F(DataControlTest, AFailedRefreshKeepsTheRowsReadBefore) {
    data.setRecordSource("SELECT * FROM [NoSuchTable]");
    EXPECT_THROW(data.refresh(), AppError);
    EXPECT_EQ(data.rowCount(), 10);
    EXPECT_EQ(data.value(0, "ID").toInt(), 10);
}

// Checking for the file after the error shows that opening a missing file does not create it.
TEST_F(DataControlTest, AMissingFileIsAnErrorAndNeverCreated) {
    DataControl other;
    other.setDatabaseName(QString::fromStdString(folder.file("absent.dat").string()));
    other.setRecordSource("SELECT 1");
    try {
        other.refresh();
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::DbFileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("absent.dat")));
}

// ID 10 has Flag 0 in the fixture because 10 % 3 != 0, so the table still reading 0 shows that
// setValue wrote nothing.
TEST_F(DataControlTest, SetValueChangesTheBufferOnlyAndCloseReleasesTheRows) {
    data.setValue(0, "Flag", true);
    EXPECT_TRUE(data.value(0, "Flag").toBool());
    EXPECT_EQ(db.scalar("SELECT [Flag] FROM [Items] WHERE [ID] = 10").toInt(), 0);

    data.close();
    EXPECT_EQ(data.rowCount(), 0);
    EXPECT_EQ(data.currentRow(), -1);
    EXPECT_FALSE(data.hasRecordset());
}

// WHERE 0 selects no rows, so there is no current row and reading a field throws.
TEST_F(DataControlTest, AnEmptyResultHasNoCurrentRow) {
    data.setRecordSource("SELECT * FROM [Items] WHERE 0");
    data.refresh();
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(data.currentRow(), -1);
    EXPECT_THROW(data.field("ID"), AppError);
}

}  // namespace
