#pragma once
// How a data grid's cells are drawn: each cell's style-set background, its text on one line cut
// off with "…" where the column is too narrow, and the whole text as the tooltip of a cut-off cell.
//
// A plain text cell (no check box, left to right, one line) is drawn here as the style would draw
// it, but with the text shaped once or twice instead of the style's seven or so passes of laying it
// out: the grids paint every visible cell at each start and scroll. Any other cell goes to the
// style.

#include <QStyledItemDelegate>

class DataGrid;

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGrid* grid);

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    DataGrid* grid_;
};
