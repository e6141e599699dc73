/*
 * Tests RecordTableModel, a Qt table model over a DataControl's buffered rows and a list of
 * GridColumns. Cell text comes from the record. An optional rowLoaded handler can then replace
 * texts and set named styles, which setStyleSet maps to background colours. Rows are formatted
 * when first shown, and that look is kept until reformat, a refresh of the data, or a change to
 * that row. A checkbox edit writes only the buffer and is reported through setCellChanged.
 */
#include "platform/recordtablemodel.h"

#include "grid_fixture.h"

namespace {

std::vector<GridColumn> itemColumns() {
    // These are the grid tests' columns plus a fifth column with an empty field name, bound to
    // nothing, which is colComputed.
    return {
        {"ID", "Key", 40, true, false, false},    {"Name", "Name", 90, true, false, false},
        {"Flag", "Flag", 40, true, true, true},   {"Note", "Note", 90, false, false, false},
        {"", "Computed", 90, true, false, false},
    };
}

class RecordTableModelTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        data.setDatabaseName(path());
        data.setRecordSource("SELECT * FROM [Items] ORDER BY [ID]");
        data.refresh();
        model.setColumns(itemColumns());
    }

    DataControl data;
    RecordTableModel model{data};
};

// ID 3 at row 2 is flagged because 3 % 3 == 0, so it is Checked. ID 1 is Unchecked. ID 5 at row 4
// has a Null note. A column that is not a checkbox has no check state.
TEST_F(RecordTableModelTest, ShowsTheBoundValuesAsText) {
    EXPECT_EQ(model.rowCount(), kRows);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(colID, Qt::Horizontal).toString(), "Key");
    EXPECT_EQ(model.data(model.index(2, colName)).toString(), "Item 03");
    EXPECT_EQ(model.displayText(4, colNote), "");      // Null shows as nothing
    EXPECT_EQ(model.displayText(0, colComputed), "");  // unbound
    EXPECT_EQ(model.data(model.index(2, colFlag), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(0, colFlag), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(model.data(model.index(0, colName), Qt::CheckStateRole).isValid());
}

TEST_F(RecordTableModelTest, RowLoadedReplacesTextsAndStylesButNeverTheRecord) {
    model.setStyleSet("Blue", 0xFFC0FFFF);
    model.setStyleSet("Yellow", 0xFFFFFFC0);
    model.setRowLoaded([](RowLoadedContext& row) {
        if (row.isEmpty(colNote)) row.setStyle(colNote, "Blue");
        if (row.value("Flag").toBool()) {
            row.setText(colName, "flagged");
            row.setStyle(colName, "Yellow");
        }
        // Row 6 is ID 7, so its computed text is 7 * 2 = 14, shown as "#14".
        row.setText(colComputed, QStringLiteral("#%1").arg(row.columnValue(colID).toInt() * 2));
        if (row.row() == 0) row.setStyle(colID, "Undefined");
    });

    EXPECT_EQ(model.displayText(2, colName), "flagged");      // ID 3 is flagged
    EXPECT_EQ(model.value(2, "Name").toString(), "Item 03");  // the record is untouched
    EXPECT_EQ(model.cellStyle(2, colName), "Yellow");
    EXPECT_EQ(model.data(model.index(2, colName), RecordTableModel::BackgroundRgbRole).toUInt(), 0xFFFFFFC0u);
    EXPECT_EQ(model.cellStyle(4, colNote), "Blue");
    // ID 4 at row 3 has a note, so its Note cell has no style and no background.
    EXPECT_EQ(model.cellStyle(3, colNote), "");
    EXPECT_FALSE(model.cellBackground(3, colNote).has_value());
    EXPECT_EQ(model.displayText(6, colComputed), "#14");
    // A style name without a style set keeps the default look.
    EXPECT_EQ(model.cellStyle(0, colID), "Undefined");
    EXPECT_FALSE(model.data(model.index(0, colID), RecordTableModel::BackgroundRgbRole).isValid());
}

TEST_F(RecordTableModelTest, EachFormattingStartsFromTheRecordAgain) {
    int calls = 0;
    // The handler appends "!" to the text it is given. That text is the record's text every time,
    // so reformatting cannot pile up marks.
    model.setRowLoaded([&calls](RowLoadedContext& row) {
        ++calls;
        row.setText(colName, row.text(colName) + "!");
    });
    EXPECT_EQ(calls, 0) << "rows are formatted when shown, not when the handler is set";
    EXPECT_EQ(model.displayText(0, colName), "Item 01!");
    // Reading a second column of row 0 reuses the kept look, so the handler runs only once.
    EXPECT_EQ(model.displayText(0, colID), "1");
    EXPECT_EQ(calls, 1) << "a row's look is kept";
    model.reformat();
    EXPECT_EQ(model.displayText(0, colName), "Item 01!");  // not "Item 01!!"
    EXPECT_EQ(calls, 2);

    db.execute("UPDATE [Items] SET [Name] = 'fresh' WHERE [ID] = 1");
    // A refresh of the data drops the kept looks, so the new record text is formatted again.
    data.refresh();
    EXPECT_EQ(model.displayText(0, colName), "fresh!");
}

// A refill formats only what is shown; a changed row is formatted again, the others keep their look.
TEST_F(RecordTableModelTest, OnlyShownAndChangedRowsAreFormatted) {
    model.setRowLoaded(
        [](RowLoadedContext& row) { row.setText(colComputed, row.value("Flag").toBool() ? "on" : "off"); });
    // formattedRows is a running count, so each check measures the difference from `before`.
    const long long before = model.formattedRows();
    for (int row = 0; row < 10; ++row) model.displayText(row, colComputed);
    EXPECT_EQ(model.formattedRows() - before, 10);

    // Changing row 3's buffer reformats only that row, which adds one to the count and shows "on".
    data.setValue(3, "Flag", true);
    for (int row = 0; row < 10; ++row) model.displayText(row, colComputed);
    EXPECT_EQ(model.formattedRows() - before, 11);
    EXPECT_EQ(model.displayText(3, colComputed), "on");

    data.setCurrentRow(20);  // moving the current row changes no look
    for (int row = 0; row < 10; ++row) model.displayText(row, colComputed);
    EXPECT_EQ(model.formattedRows() - before, 11);

    // Far more rows than the model keeps: each is made when asked for, and still right.
    data.setRecordSource(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "SELECT i AS [ID], 'Row ' || i AS [Name], i % 2 AS [Flag], NULL AS [Note] FROM n");
    data.refresh();
    EXPECT_EQ(model.rowCount(), 3000);
    for (int row = 0; row < 3000; ++row)
        ASSERT_EQ(model.displayText(row, colComputed), row % 2 == 0 ? "on" : "off") << row;
    EXPECT_EQ(model.displayText(2999, colName), "Row 3000");
    // Row 3000 is one past the last row and throws.
    EXPECT_THROW(model.displayText(3000, colName), AppError);
}

TEST_F(RecordTableModelTest, OnlyAnEditableCheckBoxTakesAnEdit) {
    std::vector<std::pair<int, int>> changed;
    model.setCellChanged([&](int row, int column) { changed.emplace_back(row, column); });
    model.setRowLoaded(
        [](RowLoadedContext& row) { row.setText(colComputed, row.value("Flag").toBool() ? "on" : "off"); });

    EXPECT_TRUE(model.flags(model.index(0, colFlag)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(0, colName)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.setData(model.index(0, colName), "x", Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(0, colName), Qt::Checked, Qt::CheckStateRole));

    // Only the editable Flag checkbox accepts the edit. It reports row 0, column colFlag, through
    // the cell-changed callback.
    EXPECT_TRUE(model.setData(model.index(0, colFlag), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], std::make_pair(0, int(colFlag)));
    EXPECT_EQ(data.value(0, "Flag").toInt(), -1);                                  // Yes as Jet stores it
    EXPECT_EQ(model.displayText(0, colComputed), "on");                            // the row is formatted again
    EXPECT_EQ(db.scalar("SELECT [Flag] FROM [Items] WHERE [ID] = 1").toInt(), 0);  // nothing written
}

TEST_F(RecordTableModelTest, AFailingHandlerLeavesTheRowInItsDefaultLook) {
    // The handler sets a style before it throws on row 5. Row 5 must still show its record text
    // with no style and no computed text, and rows 4 and 6 format normally.
    model.setRowLoaded([](RowLoadedContext& row) {
        row.setStyle(colName, "Blue");
        if (row.row() == 5) throw AppError(err::NoCurrentRecord);
        row.setText(colComputed, "done");
    });
    EXPECT_EQ(model.rowCount(), kRows);
    EXPECT_EQ(model.displayText(4, colComputed), "done");
    EXPECT_EQ(model.displayText(5, colComputed), "");  // no half-made look
    EXPECT_EQ(model.cellStyle(5, colName), "");
    EXPECT_EQ(model.displayText(5, colName), "Item 06");
    EXPECT_EQ(model.displayText(6, colComputed), "done");
}

TEST_F(RecordTableModelTest, OutlivesItsDataControl) {
    auto other = std::make_unique<DataControl>();
    other->setDatabaseName(path());
    other->setRecordSource("SELECT * FROM [Items]");
    other->refresh();
    RecordTableModel orphan(*other);
    orphan.setColumns(itemColumns());
    EXPECT_EQ(orphan.rowCount(), kRows);
    // Destroying the data control leaves the model empty and without a data control.
    other.reset();
    EXPECT_EQ(orphan.rowCount(), 0);
    EXPECT_EQ(orphan.dataControl(), nullptr);
}

}  // namespace
