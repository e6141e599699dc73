#pragma once
// The grid of the missing-information list: read-only rows of one line each, one current row that
// is also the selected row, and what the window asks of it to keep the user's place: the current
// row's distance from the top row, making a row the top row, scrolling by rows, the redraw switch.

#include <QTableView>
#include <functional>

#include "verification/validationgridmodel_qt.h"

class ValidationGrid : public QTableView {
public:
    explicit ValidationGrid(QWidget* parent = nullptr);

    ValidationGridModel& list() { return model_; }
    const ValidationGridModel& list() const { return model_; }
    int rows() const { return model_.rowCount(); }

    int currentRow() const;  // -1 without rows
    // Makes `row` current and the only selected row, and shows it.
    void setCurrentRow(int row);
    int firstVisibleRow() const;
    // The current row's place among the visible rows: 0 when it is the top row.
    int currentOffset() const;
    void makeCurrentRowTop();
    // Scrolls by rows, towards the start when negative.
    void scrollRows(int rowsToScroll);
    void setRedraw(bool on);

    std::function<void()> onDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ValidationGridModel model_;
};
