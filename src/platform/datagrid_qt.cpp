/*
 * Puts a QTableView over a RecordTableModel and keeps it in step with one DataControl, which owns
 * the current row. The grid listens to the control and mirrors its current row through
 * showCurrent, while a user move arriving in currentChanged is pushed back to the control. A depth
 * counter marks moves made by code, so they raise no onRowColChange. Column widths live in the
 * model, are applied again after every reset and are never narrower than the caption, whose
 * measured width is cached by caption and header font. Key and mouse events go to the callbacks
 * first, and a callback may drop a key.
 */
#include "platform/datagrid_qt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/griddelegate_qt.h"
#include "platform/gridheader_qt.h"
#include "platform/ui.h"

namespace {

// Counts a move of the current index made by code, so currentChanged raises no notification.
struct ProgramMove {
    int& depth;
    // Moves may nest: the count returns to 0 only when the outermost one ends.
    explicit ProgramMove(int& d) : depth(d) { ++depth; }
    ~ProgramMove() { --depth; }
    ProgramMove(const ProgramMove&) = delete;
    ProgramMove& operator=(const ProgramMove&) = delete;
};

}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new GridHeader(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new GridDelegate(this));
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    // Every row has the same fixed height, which visibleRowCount and sizeHint rely on.
    verticalHeader()->setDefaultSectionSize(oneLineHeight());
    // A refresh resets the header's sections, so the model keeps the widths the user chose.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Widths the grid applies itself, zero widths, and sections past the model's columns are
        // not stored.
        if (!applyingLayout_ && records_ && width > 0 && column < records_->columnCount())
            records_->setColumnWidth(column, width);
    });
}

DataGrid::~DataGrid() {
    // Leaves the control's listener list so the control never calls a destroyed grid.
    if (data_) data_->removeListener(this);
    // Detaches the view from the model before records_ is destroyed with the other members.
    setModel(nullptr);
}

void DataGrid::bind(DataControl& data, std::vector<GridColumn> columns) {
    // Rebinding first drops the listener from the old control.
    if (data_) data_->removeListener(this);
    auto records = std::make_unique<RecordTableModel>(data);
    records->setColumns(std::move(columns));
    records->setCellChanged([this](int, int) {
        if (onChange) onChange();
    });
    // setModel makes a new selection model and leaves the old one to the caller, so it is deleted
    // here.
    QItemSelectionModel* oldSelection = selectionModel();
    setModel(records.get());
    delete oldSelection;
    // The old model is destroyed only now, after the view has moved to the new one.
    records_ = std::move(records);
    data_ = &data;
    data_->addListener(this);  // after the model, so the model has its rows when the grid moves
    applyColumnLayout();
    showCurrent(data_->currentRow());
}

DataControl& DataGrid::dataControl() const {
    if (!data_) throw AppError(err::NoCurrentRecord);
    return *data_;
}

void DataGrid::applyColumnLayout() {
    // Keeps the sectionResized handler from storing caption-fitted widths in the model as if the
    // user had chosen them.
    applyingLayout_ = true;
    for (int c = 0; c < records_->columnCount(); ++c) {
        const GridColumn& column = records_->column(c);
        setColumnHidden(c, !column.visible);
        QTableView::setColumnWidth(c, captionFit(c, column.width));
    }
    applyingLayout_ = false;
}

// A column is never narrower than its caption.
int DataGrid::captionFit(int column, int width) const {
    // The NUL separator keeps one caption and font pair from running into another.
    const QString key = records_->column(column).caption + QChar(0) + horizontalHeader()->font().key();
    auto known = captionWidths_.constFind(key);
    if (known == captionWidths_.constEnd()) {
        // Measured once per key; changeEvent empties the cache when the font or style changes.
        known = captionWidths_.insert(key, horizontalHeader()->sectionSizeHint(column));
    }
    // Example: asked for 40 px with a caption that needs 65 px, the column gets 65.
    return std::max(width, known.value());
}

// ---- rows ---------------------------------------------------------------------------------------

int DataGrid::rows() const { return records_ ? records_->rowCount() : 0; }

int DataGrid::firstVisibleRow() const {
    // With per-item scrolling the scroll value is the top row's number; it is clamped into
    // 0..rows-1.
    return rows() == 0 ? 0 : std::clamp(verticalScrollBar()->value(), 0, rows() - 1);
}

int DataGrid::visibleRow() const {
    const int current = bookmark();
    // Example: current row 12 with row 10 at the top gives 2; a current row scrolled out of view
    // gives a negative value or one past the visible rows.
    return current < 0 ? 0 : current - firstVisibleRow();
}

int DataGrid::oneLineHeight() const {
    // One line of text with the room a cell's frame and focus take: as compact as a data grid's.
    return fontMetrics().height() + 4;
}

void DataGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Cached caption widths depend on both font and style, so either change drops them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) captionWidths_.clear();
    if (event->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(oneLineHeight());
        updateGeometry();
    }
}

void DataGrid::setDesignRows(int rows) {
    designRows_ = rows;
    updateGeometry();
}

QSize DataGrid::sizeHint() const {
    QSize hint = QTableView::sizeHint();
    if (designRows_ > 0) {
        const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
        // Example: 10 design rows of 20 px, a 24 px header, a 1 px frame and a 16 px scroll bar
        // give 2 + 24 + 200 + 16 = 242.
        hint.setHeight(2 * frameWidth() + header + designRows_ * verticalHeader()->defaultSectionSize() +
                       horizontalScrollBar()->sizeHint().height());
    }
    return hint;
}

int DataGrid::visibleRowCount() const {
    // Only whole rows count: a 95 px viewport with 20 px rows shows 4; the max guards against a
    // zero row height.
    return std::max(viewport()->height(), 0) / std::max(verticalHeader()->defaultSectionSize(), 1);
}

void DataGrid::keepCurrentInView() {
    const int current = bookmark();
    if (current < 0) return;
    // At least one row, so a viewport shorter than a row still scrolls to the current row.
    const int shown = std::max(visibleRowCount(), 1);
    const int top = firstVisibleRow();
    // Example: current row 30 with 10 rows shown from top row 15 sets the top to 21, leaving the
    // current row on the bottom line.
    if (current < top)
        verticalScrollBar()->setValue(current);
    else if (current >= top + shown)
        verticalScrollBar()->setValue(current - shown + 1);
}

void DataGrid::scrollRowTo(int row, int position) {
    // Pending layout is done first so the scroll range and viewport height match the rows now in
    // the model, as right after a refresh.
    executeDelayedItemsLayout();
    updateGeometries();
    const int lastShown = std::max(visibleRowCount() - 1, 0);
    // Example: row 50 at position 3 puts row 47 at the top; a position past the last visible line
    // is pulled back to it.
    verticalScrollBar()->setValue(row - std::clamp(position, 0, lastShown));
    // May undo part of the requested scroll to keep the current row visible.
    keepCurrentInView();
}

void DataGrid::scrollBy(int columnsToScroll, int rowsToScroll) {
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(verticalScrollBar()->value() + rowsToScroll);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + columnsToScroll);
    keepCurrentInView();
}

void DataGrid::setRedraw(bool on) {
    redraw_ = on;
    // With updates disabled the widget paints nothing until they are enabled again.
    setUpdatesEnabled(on);
}

void DataGrid::refresh() {
    if (!data_) return;
    // The top row and the selection are taken before reread resets the model, which loses both.
    const int top = verticalScrollBar()->value();
    const std::vector<Bookmark> selected = selectedRows();
    data_->reread();
    // Restored by position; addSelectedRow skips rows past the new count.
    for (const Bookmark row : selected) addSelectedRow(row);
    scrollRowTo(top, 0);
}

// ---- current and selected rows ------------------------------------------------------------------

DataGrid::Bookmark DataGrid::bookmark() const { return data_ ? data_->currentRow() : -1; }

// The control's currentRowChanged brings the move back through showCurrent under ProgramMove, so
// no onRowColChange is raised.
void DataGrid::setBookmark(Bookmark row) { dataControl().setCurrentRow(row); }

std::vector<DataGrid::Bookmark> DataGrid::selectedRows() const {
    std::vector<Bookmark> rows;
    if (!selectionModel()) return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // Sorted into row order, which the selection model does not promise.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DataGrid::addSelectedRow(Bookmark row) {
    if (!records_ || row < 0 || row >= rows()) return;
    // Select with Rows adds the whole row to the existing selection instead of replacing it.
    selectionModel()->select(records_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void DataGrid::clearSelectedRows() {
    if (selectionModel()) selectionModel()->clearSelection();
}

// Shows the data control's current row as the grid's current row, without a notification.
void DataGrid::showCurrent(int row) {
    // Returns early when the view already stands on that row, so the column is not changed and the
    // view does not scroll.
    if (!records_ || row < 0 || row >= rows() || currentIndex().row() == row) return;
    ProgramMove move(programMove_);
    // Keeps the current column, starting at 0 when there is none, then skips hidden columns to the
    // right, stopping at the last column even if it is hidden.
    int column = std::max(currentIndex().column(), 0);
    while (column < columns() - 1 && isColumnHidden(column)) ++column;
    const QModelIndex index = records_->index(row, column);
    // NoUpdate moves the current index without touching the selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moves made by code and a cleared index stop here, so only user moves reach the control and
    // onRowColChange.
    if (programMove_ > 0 || !current.isValid() || !data_) return;
    // Comparing first avoids telling the control's listeners about a move to the row it already
    // has.
    if (current.row() != data_->currentRow()) data_->setCurrentRow(current.row());
    // A change of column alone also counts; the previous cell is reported as -1, -1 when there was
    // none.
    if (onRowColChange && (current.row() != previous.row() || current.column() != previous.column()))
        onRowColChange(previous.isValid() ? previous.row() : -1, previous.isValid() ? previous.column() : -1);
}

void DataGrid::rowsReset() {
    // A reset rebuilds the header sections, so the hidden flags and widths are applied again from
    // the model.
    applyColumnLayout();
    if (data_) showCurrent(data_->currentRow());
}

void DataGrid::currentRowChanged(int row) { showCurrent(row); }

// The control is gone, so the grid forgets it instead of removing itself; dataControl() then
// raises 3021.
void DataGrid::dataControlDestroyed() { data_ = nullptr; }

// ---- columns ------------------------------------------------------------------------------------

int DataGrid::columns() const { return records_ ? records_->columnCount() : 0; }

db::Value DataGrid::columnValue(int column) const {
    const int row = bookmark();
    return row < 0 ? db::Value() : records_->cellValue(row, column);
}

QString DataGrid::columnText(int column) const {
    const int row = bookmark();
    return row < 0 ? QString() : records_->displayText(row, column);
}

QString DataGrid::cellToolTip(int row, int column) const {
    if (!records_ || row < 0 || row >= rows() || column < 0 || column >= columns()) return {};
    const QString text = records_->displayText(row, column);
    // The room a cell gives its text, as the style lays it out: the column less its grid line and
    // the text margins on both sides.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = columnWidth(column) - (showGrid() ? 1 : 0) - 2 * margin;
    // Example: a 100 px column with a grid line and 4 px margins leaves 91 px, so a text 120 px
    // wide gets the tooltip.
    return fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

void DataGrid::setColumnValue(int column, const db::Value& value) {
    const int row = bookmark();
    const QString& field = records_->column(column).field;
    // Without a current row, or for a column bound to no field, nothing changes and nothing is
    // raised.
    if (row >= 0 && !field.isEmpty()) data_->setValue(row, field, value);
}

QString DataGrid::columnCaption(int column) const { return records_->column(column).caption; }

void DataGrid::setColumnCaption(int column, const QString& caption) {
    records_->setColumnCaption(column, caption);
    // A hidden column keeps its width as it is.
    if (!isColumnHidden(column)) QTableView::setColumnWidth(column, captionFit(column, columnWidth(column)));
}

bool DataGrid::isColumnVisible(int column) const { return !isColumnHidden(column); }

void DataGrid::setColumnVisible(int column, bool visible) {
    records_->setColumnVisible(column, visible);
    setColumnHidden(column, !visible);
    // Showing a column restores the model's width, widened to fit its caption.
    if (visible) QTableView::setColumnWidth(column, captionFit(column, records_->column(column).width));
}

void DataGrid::setColumnWidth(int column, int width) {
    records_->setColumnWidth(column, width);
    QTableView::setColumnWidth(column, captionFit(column, width));
}

void DataGrid::setStyleSet(const QString& name, const QColor& background) {
    records_->setStyleSet(name, background.rgba());
}

QColor DataGrid::cellBackground(int row, int column) const {
    const auto rgb = records_->cellBackground(row, column);
    // No style for the cell gives an invalid QColor.
    return rgb ? QColor::fromRgba(*rgb) : QColor();
}

// ---- deletion -----------------------------------------------------------------------------------

bool DataGrid::deleteSelectedRows(const std::function<void(db::Database&, int row)>& remove) {
    const std::vector<Bookmark> selected = selectedRows();
    // Without a selection or a control, nothing is asked and false is returned.
    if (selected.empty() || !data_) return false;
    bool cancel = false;
    bool dispPromptMsg = true;
    // The handler may set cancel, or clear the prompt flag to skip the question.
    if (onBeforeDelete) onBeforeDelete(cancel, dispPromptMsg);
    if (cancel) return false;
    if (dispPromptMsg &&
        ui::msgBox(QStringLiteral("Delete the selected rows?"), ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return false;
    db::Database& db = data_->database();
    db::Transaction transaction(db);
    // Each removal runs inside the one transaction; if remove throws, commit is not reached.
    for (const Bookmark row : selected) remove(db, row);
    transaction.commit();
    // The rows are read again only after the commit, so the grid shows what the file now holds.
    data_->reread();
    return true;
}

// ---- input --------------------------------------------------------------------------------------

int DataGrid::virtualKey(int qtKey) {
    // Qt's codes for A to Z and 0 to 9 equal the virtual-key codes, so they pass through
    // unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // F1 maps to 112 and each later function key adds one, so F12 gives 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) {
        int key = virtualKey(event->key());
        const int before = key;
        onKeyDown(key, event->modifiers());
        // Only a nonzero key the handler set to 0 is dropped; any other change still lets the view
        // handle the original event.
        if (key == 0 && before != 0) {
            event->accept();
            return;
        }
    }
    const QString text = event->text();
    if (onKeyPress && !text.isEmpty()) {
        // Only the first character of the text is offered; a changed nonzero value does not reach
        // the view.
        int keyAscii = text.at(0).unicode();
        onKeyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    // Raised before the view handles the press, so the handler still sees the previous current
    // row.
    if (onClick && event->button() == Qt::LeftButton) onClick();
    QTableView::mousePressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The view handles the double click first, so the handler sees the row it moved to.
    QTableView::mouseDoubleClickEvent(event);
    if (onDblClick && event->button() == Qt::LeftButton) onDblClick();
}
