/*
 * Shows the list read-only, in single rows of fixed height, with one selected row that is also the
 * current row. The view owns its model, so the model lives and dies with the grid. Scrolling is
 * counted in rows, which lets the window restore the user's place through currentOffset,
 * makeCurrentRowTop and scrollRows. A left double-click on a row calls the onDblClick hook.
 */
#include "verification/validationgrid_qt.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/formbuild_qt.h"

ValidationGrid::ValidationGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Per-item scrolling makes the scroll bar's value a row count, which scrollRows depends on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->hide();
    // A fixed row height with an equal minimum keeps every row the same height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(formbuild::px(250));
    verticalHeader()->setMinimumSectionSize(formbuild::px(250));
    horizontalHeader()->setStretchLastSection(true);
}

int ValidationGrid::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ValidationGrid::setCurrentRow(int row) {
    // A row out of range leaves the current row and the scroll position untouched.
    if (row < 0 || row >= rows()) {
        return;
    }
    const QModelIndex index = model_.index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int ValidationGrid::firstVisibleRow() const {
    // rowAt(0) is -1 when no row lies at the top of the viewport, as in an empty grid; that is
    // reported as row 0.
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

int ValidationGrid::currentOffset() const {
    const int current = currentRow();
    // Example: the current row is 12 and the top visible row is 9, so the offset is 3. With no
    // current row the offset is 0.
    return current < 0 ? 0 : current - firstVisibleRow();
}

void ValidationGrid::makeCurrentRowTop() {
    if (currentRow() >= 0) {
        scrollTo(currentIndex(), QAbstractItemView::PositionAtTop);
    }
}

void ValidationGrid::scrollRows(int rowsToScroll) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + rowsToScroll);
}

void ValidationGrid::setRedraw(bool on) {
    setUpdatesEnabled(on);
    if (on) {
        viewport()->update();
    }
}

void ValidationGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler runs first, so the clicked row is already current when the hook runs.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() && onDblClick) {
        onDblClick();
    }
}
