/*
 * Paints the header as usual, then fills the strip to the right of the last column with one blank,
 * caption-less section drawn by the style, so the header bar reaches the grid's right edge.
 */
#include "platform/gridheader_qt.h"

#include <QPainter>
#include <QStyleOptionHeader>

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As a table view's own header is.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QRect GridHeader::emptyArea() const {
    // Where the columns end in viewport coordinates: a length of 300 scrolled by 50 in a viewport
    // 400 wide leaves an empty area from 250 that is 150 wide.
    const int columnsEnd = length() - offset();
    const int edge = viewport()->width();
    // Nothing is drawn for right-to-left layouts.
    if (columnsEnd >= edge || isRightToLeft()) return {};
    return QRect(columnsEnd, 0, edge - columnsEnd, viewport()->height());
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    const QRect area = emptyArea();
    if (area.isEmpty()) return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = area;
    option.section = count();
    // With no columns the filler is the header's only section; otherwise it is drawn as the last
    // one.
    option.position = count() == 0 ? QStyleOptionHeader::OnlyOneSection : QStyleOptionHeader::End;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.text.clear();
    option.icon = QIcon();
    option.sortIndicator = QStyleOptionHeader::None;
    QPainter painter(viewport());
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
}
