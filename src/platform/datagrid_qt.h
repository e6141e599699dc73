#pragma once
// A bound grid: a QTableView over a RecordTableModel of one DataControl, with what the home page
// asks of a grid (row count, current row and its bookmark, selected rows, the visible position of
// a row and scrolling, the redraw switch, refresh, columns by index, named cell styles) and its
// notifications as callbacks.
//
// Bookmarks are row numbers of the data control's rows; a refresh makes the old ones meaningless.
// The notifications report what the user does: moving the current row from code (setBookmark,
// the data control's moves, a refresh) raises no onRowColChange.
//
// Rows are as compact as a data grid's: one line of text each, never wrapped; a text wider than
// its cell ends in "..." and shows whole as the cell's tooltip. Cells are formatted when shown
// (platform/recordtablemodel.h), so a grid of ten thousand rows fills and moves as fast as one of
// ten. Every scroll the program asks for keeps the current row in view.

#include <QColor>
#include <QHash>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/recordtablemodel.h"

class DataGrid : public QTableView, private DataControlListener {
public:
    using Bookmark = int;

    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Binds the grid to a data control with its columns. The grid owns the model.
    void bind(DataControl& data, std::vector<GridColumn> columns);
    RecordTableModel& records() const { return *records_; }
    DataControl& dataControl() const;

    // ---- rows -----------------------------------------------------------------------------------
    int rows() const;
    // The position of the current row among the visible rows (0 = top row); 0 without rows.
    int visibleRow() const;
    int firstVisibleRow() const;
    // How many whole rows the grid shows at its present height.
    int visibleRowCount() const;
    // Scrolls so that `row` stands `position` rows below the top row, as far as the grid can and
    // never below its last visible row.
    void scrollRowTo(int row, int position);
    // Scrolls by columns and rows; negative values scroll towards the start. The current row
    // stays in view: a scroll that would hide it goes only as far as keeps it on the edge.
    void scrollBy(int columns, int rowsToScroll);
    // The number of rows the grid is designed to show: its size hint is tall enough for them.
    void setDesignRows(int rows);
    QSize sizeHint() const override;

    // The redraw switch: off, the grid paints nothing until it is on again.
    void setRedraw(bool on);
    bool redraw() const { return redraw_; }
    // Reads the rows again (one query), keeps the current row's position, the scroll and the
    // selected rows (by position, as far as there are rows).
    void refresh();

    // ---- current and selected rows --------------------------------------------------------------
    Bookmark bookmark() const;                   // the current row; -1 without rows
    void setBookmark(Bookmark row);              // makes the row current and shows it; no onRowColChange
    std::vector<Bookmark> selectedRows() const;  // in row order
    void addSelectedRow(Bookmark row);           // keeps the rows selected before
    void clearSelectedRows();

    // ---- columns by index -----------------------------------------------------------------------
    int columns() const;
    db::Value columnValue(int column) const;  // the current row's record value; Null for unbound
    QString columnText(int column) const;     // the current row's displayed text
    // A cell's tooltip: its whole text when the cell is too narrow to show it, else "".
    QString cellToolTip(int row, int column) const;
    void setColumnValue(int column, const db::Value& value);  // buffered only, raises nothing
    QString columnCaption(int column) const;
    void setColumnCaption(int column, const QString& caption);
    bool isColumnVisible(int column) const;
    void setColumnVisible(int column, bool visible);
    // Widths in pixels, never narrower than the caption; kept across refreshes, as are widths the
    // user drags. columnWidth() is QTableView's.
    void setColumnWidth(int column, int width);

    // Named style sets with a background colour.
    void setStyleSet(const QString& name, const QColor& background);
    QColor cellBackground(int row, int column) const;  // invalid when the cell has the default look

    // Deletes the selected rows through the data control's file: raises onBeforeDelete(cancel,
    // dispPromptMsg); a cancel stops it; a prompt left on asks "Delete the selected rows?".
    // `remove` deletes one row's record (the caller knows the table and key); all rows go in one
    // transaction, then the rows are read again. Returns true when rows were deleted.
    bool deleteSelectedRows(const std::function<void(db::Database&, int row)>& remove);

    // ---- notifications --------------------------------------------------------------------------
    std::function<void(Bookmark lastRow, int lastColumn)> onRowColChange;  // user moved the current cell
    std::function<void(bool& cancel, bool& dispPromptMsg)> onBeforeDelete;
    std::function<void()> onClick;  // raised before the click moves the current row
    std::function<void()> onDblClick;
    std::function<void()> onChange;  // the user changed an editable cell
    // Key codes are the Windows virtual-key codes (Up 38, Down 40, ...); setting key to 0 drops the key.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;  // character keys (Backspace 8); 0 drops the key

    // The virtual-key code of a Qt key (0 for keys without one).
    static int virtualKey(int qtKey);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rowsReset() override;
    void currentRowChanged(int row) override;
    void dataControlDestroyed() override;
    void applyColumnLayout();
    void showCurrent(int row);
    void keepCurrentInView();
    int oneLineHeight() const;
    int captionFit(int column, int width) const;

    std::unique_ptr<RecordTableModel> records_;
    DataControl* data_ = nullptr;
    bool redraw_ = true;
    int programMove_ = 0;  // >0 while code moves the current index
    bool applyingLayout_ = false;
    int designRows_ = 0;
    // The width each caption needs, by caption and header font: a refresh lays the columns out
    // again, and measuring every caption each time was most of a small refresh.
    mutable QHash<QString, int> captionWidths_;
};
