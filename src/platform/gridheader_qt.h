#pragma once
// A data grid's column header. Where the columns end short of the grid's right edge the header
// still runs on to that edge as one empty, caption-less section, so the header bar spans the whole
// grid whatever its column widths, with rows or without.

#include <QHeaderView>

class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the header to the right of the last column, in viewport coordinates; empty when
    // the columns reach the edge.
    QRect emptyArea() const;
};
