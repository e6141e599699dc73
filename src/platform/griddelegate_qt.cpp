/*
 * Paints data grid cells, with a fast path for plain one-line text. paint fills a copy of the
 * style option (initStyleOption adds the model's background colour), and only when isPlainText
 * accepts it does it draw the cell itself: panel, then elided text, then focus frame, in that
 * order; every other cell goes to QStyledItemDelegate. helpEvent asks the grid for each cell's
 * tooltip and hides any tooltip already showing when the cell has none.
 */
#include "platform/griddelegate_qt.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/datagrid_qt.h"
#include "platform/recordtablemodel.h"

namespace {

// A cell the quick drawing can take: text only, laid out as one line from the left.
bool isPlainText(const QStyleOptionViewItem& option) {
    // Any check box, icon or wrapping needs the style's full layout.
    constexpr auto kOtherFeatures =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if ((option.features & kOtherFeatures) != 0 || option.direction != Qt::LeftToRight ||
        option.textElideMode != Qt::ElideRight || option.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter) ||
        (option.state & QStyle::State_Editing)) {
        return false;
    }
    for (const QChar c : option.text) {
        // Control characters (tabs, line breaks) and Unicode line or paragraph separators would
        // need more than one line.
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return false;
    }
    return true;
}

QPalette::ColorGroup colorGroupOf(const QStyleOptionViewItem& option) {
    // A disabled cell uses the Disabled colours whatever the window's state; otherwise the active
    // window gets Normal and any other Inactive.
    if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

// The text as the style places it: inside the cell less its text margins, centred on the line.
void drawPlainText(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style) {
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    // The margin is the focus frame's horizontal margin plus one on each side.
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    // With no room or no text nothing is drawn here; paint still draws the panel and the focus
    // frame.
    if (room.width() <= 0 || option.text.isEmpty()) return;
    const QFontMetrics& metrics = option.fontMetrics;
    const QString text = metrics.elidedText(option.text, Qt::ElideRight, room.width());
    const QPalette::ColorRole role =
        (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    // The clip keeps any glyph that runs past the elided width inside the text area.
    painter->setClipRect(room, Qt::IntersectClip);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(colorGroupOf(option), role));
    // Centres the font's line in the row: a room at top 0 and height 24 with a font height of 16
    // and ascent of 12 puts the baseline at 0 + 4 + 12 = 16.
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    painter->drawText(QPoint(room.left(), baseline), text);
    painter->restore();
}

void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style) {
    if (!(option.state & QStyle::State_HasFocus)) return;
    QStyleOptionFocusRect focus;
    // Only the QStyleOption part is copied: state, rect, palette and widget.
    focus.QStyleOption::operator=(option);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorRole role = (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window;
    focus.backgroundColor = option.palette.color(colorGroupOf(option), role);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
}

}  // namespace

GridDelegate::GridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant rgb = index.data(RecordTableModel::BackgroundRgbRole);
    // The colour arrives as one ARGB number, and fromRgba keeps its alpha.
    if (rgb.isValid()) option->backgroundBrush = QColor::fromRgba(rgb.toUInt());
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The check looks at the filled copy, since the incoming option holds no text yet.
    if (!isPlainText(cell)) {
        // The base paint calls the overridden initStyleOption itself, so these cells get the
        // model's background too.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    // The panel draws the background brush and the selection highlight under the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    drawPlainText(painter, cell, style);
    drawFocus(painter, cell, style);
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    // Only tooltips come from the grid; What's This and other help events take the base route.
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = grid_->cellToolTip(index.row(), index.column());
    if (tip.isEmpty()) {
        // Hiding here removes a tooltip still showing from a neighbouring cell.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(event->globalPos(), tip, view, view->visualRect(index));
    }
    return true;
}
