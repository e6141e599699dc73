/*
 * Exercises DataGrid bound to a DataControl over the fixture's 40 Items in ID order, where row r
 * shows ID r + 1. The fixture logs the grid's onRowColChange, onClick, onDblClick and onChange
 * callbacks as text in events, so tests can compare which callbacks ran and in what order. Keys
 * and mouse clicks go in as real Qt events. The tests cover which moves raise events, key filters,
 * checkbox edits that stay in the buffer, scrolling, column layout, selection, painting and
 * deleting rows.
 */
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "grid_fixture.h"
#include "platform/datagrid_qt.h"
#include "support/layout_checks.h"
#include "support/scripted_ui.h"

namespace {

class DataGridTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        data.setDatabaseName(path());
        data.setRecordSource("SELECT * FROM [Items] ORDER BY [ID]");
        data.refresh();
        // The fourth entry is visibility, so Note starts hidden. Only Flag has the last two
        // entries set, and the checkbox test uses that column. The visible widths add up to 170
        // pixels.
        grid.bind(data, {
                            {"ID", "Key", 40, true, false, false},
                            {"Name", "Name", 90, true, false, false},
                            {"Flag", "Flag", 40, true, true, true},
                            {"Note", "Note", 90, false, false, false},
                        });
        grid.resize(300, 200);
        grid.show();
        // Events are processed and layout finishes before the handlers are set, so setup itself
        // logs nothing.
        QApplication::processEvents();
        grid.onRowColChange = [this](int lastRow, int lastColumn) {
            // Each row/column change logs the row and column it left and the bookmark it reached.
            events.push_back(QStringLiteral("rowcol %1 %2 -> %3").arg(lastRow).arg(lastColumn).arg(grid.bookmark()));
        };
        grid.onClick = [this] { events.push_back(QStringLiteral("click at %1").arg(grid.bookmark())); };
        grid.onDblClick = [this] { events.push_back("dblclick"); };
        grid.onChange = [this] {
            // The Flag cell's value is logged as an int, so a ticked box logs as -1.
            events.push_back(QStringLiteral("change %1").arg(grid.columnValue(colFlag).toInt()));
        };
    }

    // sendEvent delivers the press to the grid at once. text carries the character that onKeyPress
    // sees.
    void key(int qtKey, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&grid, &press);
    }

    void mouse(QEvent::Type type, int row) {
        // Aims at the centre of the row's Name cell, in viewport coordinates, because the viewport
        // receives the mouse events.
        const QPoint at = grid.visualRect(grid.records().index(row, colName)).center();
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }

    int itemCount() { return db.scalar("SELECT COUNT(*) FROM [Items]").toInt(); }

    DataControl data{"datItems"};
    DataGrid grid;
    QStringList events;
};

// setBookmark, a findFirst on the data control and a refresh each move the grid's current row.
// "Item 30" is row 29. None of these program moves may log an event.
TEST_F(DataGridTest, ProgramMovesRaiseNoRowChange) {
    EXPECT_EQ(grid.rows(), kRows);
    EXPECT_EQ(grid.bookmark(), 0);
    grid.setBookmark(12);
    EXPECT_EQ(grid.currentIndex().row(), 12);
    EXPECT_EQ(data.field("ID").toInt(), 13);
    data.findFirst("Name", "Item 30");
    EXPECT_EQ(grid.bookmark(), 29);
    EXPECT_EQ(grid.currentIndex().row(), 29);
    data.refresh();
    EXPECT_EQ(grid.bookmark(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_TRUE(events.isEmpty()) << events.join("; ").toStdString();
}

// Down is reported as 40 and Up as 38. The three moves log 0→1, 1→2 and 2→1, which ends on ID 2.
TEST_F(DataGridTest, KeysReportVirtualKeyCodesAndMoveTheDataControl) {
    std::vector<int> keys;
    grid.onKeyDown = [&keys](int& k, Qt::KeyboardModifiers) { keys.push_back(k); };
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(keys, (std::vector<int>{40, 40, 38}));
    EXPECT_EQ(grid.bookmark(), 1);
    EXPECT_EQ(data.currentRow(), 1);
    EXPECT_EQ(data.field("ID").toInt(), 2);
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0], "rowcol 0 0 -> 1");
    EXPECT_EQ(events[2], "rowcol 2 0 -> 1");
}

TEST_F(DataGridTest, KeyFiltersCanDropKeys) {
    grid.onKeyDown = [](int& k, Qt::KeyboardModifiers) {
        // Setting the code to 0 drops the key, so the Down arrow never moves the grid.
        if (k == 40) k = 0;
    };
    key(Qt::Key_Down);
    EXPECT_EQ(grid.bookmark(), 0);

    std::vector<int> typed;
    // onKeyPress gets character codes, with backspace as 8. Here it zeroes anything that is not a
    // digit.
    grid.onKeyPress = [&typed](int& ascii) {
        typed.push_back(ascii);
        if (ascii < '0' || ascii > '9') ascii = 0;
    };
    key(Qt::Key_A, "a");
    key(Qt::Key_7, "7");
    key(Qt::Key_Backspace, "\b");
    EXPECT_EQ(typed, (std::vector<int>{'a', '7', 8}));
}

// The press on row 3 logs the click while the bookmark is still 0, and the row change to 3 comes
// after it.
TEST_F(DataGridTest, AClickIsReportedBeforeTheRowChangeItCauses) {
    mouse(QEvent::MouseButtonPress, 3);
    mouse(QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(events, (QStringList{"click at 0", "rowcol 0 0 -> 3"}));
    EXPECT_EQ(grid.selectedRows(), (std::vector<int>{3}));

    events.clear();
    mouse(QEvent::MouseButtonDblClick, 3);
    EXPECT_TRUE(events.contains("dblclick"));
}

TEST_F(DataGridTest, TickingTheCheckBoxChangesTheBufferAndRaisesChange) {
    // The current index moves to row 0's Flag cell with NoUpdate, and events are cleared, so only
    // the Space press is measured.
    grid.selectionModel()->setCurrentIndex(grid.records().index(0, colFlag), QItemSelectionModel::NoUpdate);
    events.clear();
    key(Qt::Key_Space, " ");
    EXPECT_EQ(events, QStringList{"change -1"});
    EXPECT_EQ(data.value(0, "Flag").toInt(), -1);
    // ID 1 is row 0. The table keeps 0 while the buffer holds -1.
    EXPECT_EQ(db.scalar("SELECT [Flag] FROM [Items] WHERE [ID] = 1").toInt(), 0);

    grid.setColumnValue(colFlag, false);  // setting the cell back raises nothing
    EXPECT_EQ(events.size(), 1);
    EXPECT_FALSE(grid.columnValue(colFlag).toBool());
}

TEST_F(DataGridTest, VisibleRowAndScrollingKeepARowAtItsHeight) {
    grid.setBookmark(20);
    grid.scrollRowTo(20, 3);
    EXPECT_EQ(grid.firstVisibleRow(), 17);
    EXPECT_EQ(grid.visibleRow(), 3);

    grid.scrollBy(0, -2);
    EXPECT_EQ(grid.visibleRow(), 5);

    // ID 21 is row 20, the current row. Its new name shows after the refresh, and the refresh
    // keeps the bookmark and the line.
    db.execute("UPDATE [Items] SET [Name] = 'changed' WHERE [ID] = 21");
    grid.setRedraw(false);
    EXPECT_FALSE(grid.updatesEnabled());
    grid.refresh();
    grid.setRedraw(true);
    EXPECT_EQ(grid.bookmark(), 20);
    EXPECT_EQ(grid.visibleRow(), 5);
    EXPECT_EQ(grid.columnText(colName), "changed");
}

TEST_F(DataGridTest, ColumnsByIndex) {
    // The handler changes only what Name shows and its style. columnValue still returns the
    // record's value. Bookmark 4 is ID 5.
    grid.records().setRowLoaded([](RowLoadedContext& row) {
        row.setText(colName, "shown");
        row.setStyle(colName, "Blue");
    });
    grid.setStyleSet("Blue", QColor(0xC0, 0xFF, 0xFF));
    grid.setBookmark(4);

    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(grid.columnText(colName), "shown");
    EXPECT_EQ(grid.columnValue(colName).toString(), "Item 05");
    EXPECT_EQ(grid.cellBackground(4, colName), QColor(0xC0, 0xFF, 0xFF));
    // Only the styled cell gets the style set's background; the ID cell has none.
    EXPECT_FALSE(grid.cellBackground(4, colID).isValid());
    EXPECT_FALSE(grid.isColumnVisible(colNote));
    EXPECT_TRUE(grid.columnValue(colNote).isNull());  // ID 5 has no note; hidden columns still carry data
    grid.setColumnVisible(colNote, true);
    EXPECT_TRUE(grid.isColumnVisible(colNote));
    grid.setColumnCaption(colName, "Title");
    EXPECT_EQ(grid.columnCaption(colName), "Title");
    EXPECT_EQ(grid.model()->headerData(colName, Qt::Horizontal).toString(), "Title");
}

// Widths set in code or by dragging the header, and hidden columns, all survive a refresh of the
// data control.
TEST_F(DataGridTest, ColumnLayoutSurvivesARefresh) {
    grid.setColumnWidth(colName, 150);
    grid.horizontalHeader()->resizeSection(colID, 55);  // as the user drags it
    grid.setColumnVisible(colFlag, false);
    data.refresh();
    EXPECT_EQ(grid.columnWidth(colName), 150);
    EXPECT_EQ(grid.columnWidth(colID), 55);
    EXPECT_FALSE(grid.isColumnVisible(colFlag));
    EXPECT_FALSE(grid.isColumnVisible(colNote));
}

TEST_F(DataGridTest, SelectedRowsAccumulate) {
    grid.addSelectedRow(2);
    grid.addSelectedRow(7);
    // Adding row 2 again leaves one entry, in the order rows were first added.
    grid.addSelectedRow(2);
    EXPECT_EQ(grid.selectedRows(), (std::vector<int>{2, 7}));
    grid.clearSelectedRows();
    EXPECT_TRUE(grid.selectedRows().empty());
}

// Old data grids showed one line per row; a cut-off text shows whole as the cell's tooltip.
TEST_F(DataGridTest, RowsAreOneLineAndACutTextShowsWholeAsItsTooltip) {
    EXPECT_FALSE(grid.wordWrap());
    EXPECT_EQ(grid.textElideMode(), Qt::ElideRight);
    // A row is at least one font height and less than two line spacings tall, so it holds one line
    // of text.
    EXPECT_GE(grid.rowHeight(0), grid.fontMetrics().height());
    EXPECT_LT(grid.rowHeight(0), 2 * grid.fontMetrics().lineSpacing());

    const QString longName = QStringLiteral("Greater Sacramento Affordable Housing Management Partners");
    // ID 4 is row 3. Its long name is wider than the 90-pixel column, so its tooltip shows the
    // full text. Widening the column to the text's width plus 20 makes the tooltip empty.
    db.execute("UPDATE [Items] SET [Name] = ? WHERE [ID] = 4", {longName});
    data.refresh();
    EXPECT_EQ(grid.cellToolTip(3, colName), longName);
    EXPECT_EQ(grid.cellToolTip(2, colName), "");  // "Item 03" fits
    grid.setColumnWidth(colName, grid.fontMetrics().horizontalAdvance(longName) + 20);
    EXPECT_EQ(grid.cellToolTip(3, colName), "");
}

// The grid draws plain text cells itself, more cheaply than the style does; they look exactly as the
// style draws them: fitting, cut off, selected, current, on a background of their own.
class StyleDrawnCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Adds the model's per-cell background to the base options, so this reference delegate paints
    // styled cells the way the grid's own drawing is expected to.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant rgb = index.data(RecordTableModel::BackgroundRgbRole);
        if (rgb.isValid()) option->backgroundBrush = QColor::fromRgba(rgb.toUInt());
    }
};

// Grabs the viewport painted by the grid's delegate and again painted by StyleDrawnCells, then
// requires every pixel to match. Row 1 (ID 2) has a cut-off name and is current, selected and
// focused. Row 2 (ID 3) has a non-ASCII note, and row 4 has a styled Name cell.
TEST_F(DataGridTest, CellsLookAsTheStyleDrawsThem) {
    db.execute("UPDATE [Items] SET [Name] = ? WHERE [ID] = 2",
               {QStringLiteral("Greater Sacramento Affordable Housing Management Partners")});
    db.execute("UPDATE [Items] SET [Note] = ? WHERE [ID] = 3", {QStringLiteral("Caf\u00e9 \u00e0 la cr\u00e8me")});
    data.refresh();
    grid.setStyleSet("Yellow", QColor(0xFF, 0xFF, 0xA0));
    grid.records().setRowLoaded([](RowLoadedContext& row) {
        if (row.row() == 4) row.setStyle(colName, "Yellow");
    });
    grid.setFocus();
    grid.setBookmark(1);
    grid.selectRow(1);
    QApplication::processEvents();
    const QImage quick = grid.viewport()->grab().toImage();

    StyleDrawnCells style;
    QAbstractItemDelegate* own = grid.itemDelegate();
    grid.setItemDelegate(&style);
    const QImage drawn = grid.viewport()->grab().toImage();
    // The grid's own delegate goes back before `style`, a local object, is destroyed at the end of
    // the test.
    grid.setItemDelegate(own);

    ASSERT_EQ(quick.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < quick.height(); ++y) {
        for (int x = 0; x < quick.width(); ++x) differing += quick.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

// From row 30, scrolling up 30 rows would push the current row below the view. The grid corrects
// this to the last visible line, and scrolling down 30 brings it to the first line.
TEST_F(DataGridTest, ScrollCorrectionsKeepTheCurrentRowInView) {
    const auto currentShown = [this] { return grid.visibleRow() >= 0 && grid.visibleRow() < grid.visibleRowCount(); };
    ASSERT_GE(grid.visibleRowCount(), 3);
    grid.setBookmark(30);
    grid.scrollBy(0, -30);  // as "fewer than 6 rows: scroll up 6" would
    EXPECT_TRUE(currentShown()) << grid.visibleRow();
    EXPECT_EQ(grid.visibleRow(), grid.visibleRowCount() - 1);
    grid.scrollBy(0, 30);
    EXPECT_TRUE(currentShown()) << grid.visibleRow();
    EXPECT_EQ(grid.visibleRow(), 0);

    // Lines outside the view, 50 and -4, clamp to the last and first visible line.
    grid.scrollRowTo(30, 50);  // a height saved in a taller grid
    EXPECT_EQ(grid.visibleRow(), grid.visibleRowCount() - 1);
    grid.scrollRowTo(30, -4);
    EXPECT_EQ(grid.visibleRow(), 0);
}

// Selected rows survive a refresh, both in selectedRows and in the selection model. Deleting IDs
// above 6 leaves rows 0 to 5, so row 8 is dropped and row 5 stays.
TEST_F(DataGridTest, ARefreshKeepsTheSelectedRows) {
    grid.setBookmark(5);
    grid.addSelectedRow(5);
    grid.addSelectedRow(8);
    grid.refresh();
    EXPECT_EQ(grid.selectedRows(), (std::vector<int>{5, 8}));
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(5, {}));

    db.execute("DELETE FROM [Items] WHERE [ID] > 6");
    grid.refresh();
    EXPECT_EQ(grid.selectedRows(), (std::vector<int>{5}));
}

TEST_F(DataGridTest, TheHeaderRunsToTheGridsRightEdgeWithRowsOrWithout) {
    // The columns take 170 of the grid's 300 pixels.
    ASSERT_LT(grid.horizontalHeader()->length(), grid.viewport()->width());
    struct Case {
        const char* name;
        const char* source;
        bool enabled;
    };
    const Case cases[] = {
        {"rows, current row highlighted", "SELECT * FROM [Items] ORDER BY [ID]", true},
        {"no rows, grid disabled", "SELECT * FROM [Items] WHERE [ID] < 0", false},
        {"no rows, grid enabled", "SELECT * FROM [Items] WHERE [ID] < 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.setRecordSource(c.source);
        data.refresh();
        grid.setEnabled(c.enabled);
        // A row is selected only when rows exist, since an empty result has no bookmark row to
        // select.
        if (grid.rows() > 0) grid.addSelectedRow(grid.bookmark());
        QApplication::processEvents();
        // In every case the header must reach the viewport's right edge, even though the columns
        // are narrower than the grid.
        expectHeaderSpansGrid(grid);
    }
}

TEST_F(DataGridTest, TheDesignRowsGiveTheGridItsHeight) {
    for (const int rows : {3, 6, 12}) {
        // Sizing the grid to sizeHint after setDesignRows must show exactly that many rows.
        grid.setDesignRows(rows);
        grid.resize(grid.width(), grid.sizeHint().height());
        QApplication::processEvents();
        EXPECT_EQ(grid.visibleRowCount(), rows);
    }
}

class GridDeletion : public DataGridTest {
protected:
    std::function<void(db::Database&, int)> removeItem() {
        // Deletes the item whose ID is in the data control's buffer at the given row, through the
        // database handed to the callback.
        return [this](db::Database& d, int row) {
            d.execute("DELETE FROM [Items] WHERE [ID] = ?", {data.value(row, "ID")});
        };
    }
};

TEST_F(GridDeletion, BeforeDeleteCanSilenceThePromptOrCancel) {
    grid.addSelectedRow(0);
    grid.addSelectedRow(2);

    // The first flag cancels: deleteSelectedRows returns false and all rows stay.
    grid.onBeforeDelete = [](bool& cancel, bool&) { cancel = true; };
    EXPECT_FALSE(grid.deleteSelectedRows(removeItem()));
    EXPECT_EQ(itemCount(), kRows);

    // The second flag off skips the prompt. Rows 0 and 2 (IDs 1 and 3) go, the grid shows 38 rows,
    // and the first row is now ID 2.
    grid.onBeforeDelete = [](bool&, bool& dispPromptMsg) { dispPromptMsg = false; };
    EXPECT_TRUE(grid.deleteSelectedRows(removeItem()));
    EXPECT_EQ(itemCount(), kRows - 2);
    EXPECT_EQ(grid.rows(), kRows - 2);
    EXPECT_EQ(data.value(0, "ID").toInt(), 2);
}

TEST_F(GridDeletion, TheGridsOwnPromptAsksWhenLeftOn) {
    ScriptedUiScope ui;
    grid.addSelectedRow(1);
    // With no onBeforeDelete handler, the grid's own prompt asks, and No deletes nothing.
    ui->expectMsgBox(ui::vbNo, "Delete the selected rows");
    EXPECT_FALSE(grid.deleteSelectedRows(removeItem()));
    EXPECT_EQ(itemCount(), kRows);
}

TEST_F(GridDeletion, AFailedDeletionLeavesEveryRow) {
    grid.addSelectedRow(0);
    grid.addSelectedRow(1);
    grid.onBeforeDelete = [](bool&, bool& dispPromptMsg) { dispPromptMsg = false; };
    int calls = 0;
    // The callback throws on the second row, after the first row's delete has run. The count is
    // still 40 afterwards, so the first delete does not remain either.
    EXPECT_THROW(grid.deleteSelectedRows([&](db::Database& d, int row) {
        d.execute("DELETE FROM [Items] WHERE [ID] = ?", {data.value(row, "ID")});
        if (++calls == 2) throw AppError(err::DiskError);
    }),
                 AppError);
    EXPECT_EQ(itemCount(), kRows);
}

}  // namespace
