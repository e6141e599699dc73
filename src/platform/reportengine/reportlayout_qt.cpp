// Lays a report's content out as a document and paints it page by page with the page header and
// footer.
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

#include "platform/clock.h"
#include "platform/reportengine/reportengine_qt.h"

namespace reportengine {

namespace {

constexpr qreal kBodyPoints = 8.0;
// Sizes for heading levels 1 to 3; heading() clamps the level so it always indexes into this
// array.
constexpr qreal kHeadingPoints[] = {12.0, 10.0, 8.5};
const QColor kMarkerColour(0xC0, 0x00, 0x00);
const QColor kCaptionBackground(0xE4, 0xE4, 0xE4);
const QColor kLabelColour(0x50, 0x50, 0x50);

QTextCharFormat textFormat(qreal points, bool bold = false) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

Qt::Alignment qtAlign(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// A heading and what must stand on its page with it: the first line of the table or paragraph
// that follows (fields and further headings in between belong to the heading too). Document
// positions.
struct KeepTogether {
    int heading = 0;
    int anchor = 0;
};

// Turns the content's blocks into paragraphs and tables at a single cursor, in order, and records
// which headings must share a page with what follows them. A heading's position waits in
// headingsWaiting_ until the next paragraph or table claims it. Fields leave it waiting; a page
// break drops it.
class DocumentWriter {
public:
    DocumentWriter(const Content& content, QTextDocument& document) : content_(content), cursor_(&document) {}

    std::vector<KeepTogether> write() {
        for (const Block& block : content_.blocks()) {
            switch (block.kind) {
                case Block::Kind::Heading:
                    heading(block);
                    break;
                case Block::Kind::Fields:
                    fields(block);
                    break;
                case Block::Kind::Table:
                    table(block.table);
                    break;
                case Block::Kind::Text:
                    paragraph(block.text);
                    break;
                case Block::Kind::PageBreak:
                    // The break is held until the next block is made, which carries it as a
                    // break-before. Headings still waiting are dropped, so nothing is kept
                    // together across a forced break.
                    pageBreak_ = true;
                    headingsWaiting_.clear();
                    break;
            }
        }
        return keep_;
    }

private:
    // A new paragraph after the one written last (the document starts with an empty one).
    void nextBlock(QTextBlockFormat format = {}) {
        if (pageBreak_) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            pageBreak_ = false;
        }
        // The document's first paragraph already exists, and reusing it keeps an empty line off
        // the top of the first page.
        if (first_) {
            cursor_.setBlockFormat(format);
            first_ = false;
        } else {
            cursor_.insertBlock(format);
        }
    }

    void heading(const Block& block) {
        // Levels outside 1..3 are pulled into range: 0 becomes 1 and 5 becomes 3, which keeps the
        // size lookup valid.
        const int level = std::clamp(block.level, 1, 3);
        QTextBlockFormat format;
        format.setTopMargin(level == 1 ? 10 : 6);
        format.setBottomMargin(3);
        nextBlock(format);
        // Recorded before the text goes in, so the position is the heading's first character.
        headingsWaiting_.push_back(cursor_.position());
        cursor_.insertText(block.text, textFormat(kHeadingPoints[level - 1], true));
    }

    void paragraph(const QString& text) {
        QTextBlockFormat format;
        format.setBottomMargin(3);
        nextBlock(format);
        // Any waiting headings are tied to the page of this paragraph's first line.
        keepWaitingHeadingsWith(cursor_.position());
        cursor_.insertText(text, textFormat(kBodyPoints));
    }

    void keepWaitingHeadingsWith(int anchor) {
        for (const int heading : headingsWaiting_) {
            keep_.push_back({heading, anchor});
        }
        headingsWaiting_.clear();
    }

    // A value, emphasised when it is the report's marker.
    void cellText(QTextCursor cell, const QString& text, qreal points, bool bold = false) {
        QTextCharFormat format = textFormat(points, bold);
        // An empty marker matches nothing, so an empty value is never emphasised.
        if (!content_.marker().isEmpty() && text == content_.marker()) {
            format.setForeground(kMarkerColour);
            format.setFontWeight(QFont::Bold);
        }
        cell.insertText(text, format);
    }

    void fields(const Block& block) {
        // An empty block is made first for the grid to sit in, even when there are no fields.
        nextBlock();
        const int perLine = block.fieldsPerLine;
        // The line count rounds up: 5 fields at two per line make 3 lines of 4 columns, and the
        // last line holds one pair and two empty cells.
        const int lines = static_cast<int>((block.fields.size() + perLine - 1) / perLine);
        if (lines == 0) {
            return;
        }
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setCellPadding(1);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QTextTable* grid = cursor_.insertTable(lines, perLine * 2, format);
        for (std::size_t i = 0; i < block.fields.size(); ++i) {
            const int line = static_cast<int>(i) / perLine;
            const int column = static_cast<int>(i) % perLine * 2;
            QTextCharFormat label = textFormat(kBodyPoints);
            label.setForeground(kLabelColour);
            grid->cellAt(line, column).firstCursorPosition().insertText(block.fields[i].label, label);
            cellText(grid->cellAt(line, column + 1).firstCursorPosition(), block.fields[i].value, kBodyPoints, true);
        }
        // insertTable leaves the cursor in the first cell; moving to the end puts the next block
        // after the grid.
        cursor_.movePosition(QTextCursor::End);
    }

    void table(const Table& table) {
        nextBlock();
        const int columns = static_cast<int>(table.columns.size());
        // With no columns there is no table, only the empty block made above.
        if (columns == 0) {
            return;
        }
        QTextTableFormat format;
        format.setBorder(0.5);
        format.setBorderBrush(Qt::gray);
        format.setBorderCollapse(true);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        // The caption row is a header row, which the document repeats at the top of each page the
        // table spans.
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // Widths below 1 count as 1. Widths 1, 2 and 0 give 4 shares, so the columns take 25%, 50%
        // and 25% of the table.
        int shares = 0;
        for (const Column& column : table.columns) {
            shares += std::max(column.width, 1);
        }
        QList<QTextLength> widths;
        for (const Column& column : table.columns) {
            widths << QTextLength(QTextLength::PercentageLength, 100.0 * std::max(column.width, 1) / shares);
        }
        format.setColumnWidthConstraints(widths);
        // Row 0 holds the captions, so data row r lands on grid row r + 1.
        QTextTable* grid = cursor_.insertTable(static_cast<int>(table.rows.size()) + 1, columns, format);
        for (int c = 0; c < columns; ++c) {
            QTextTableCell cell = grid->cellAt(0, c);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBackground(kCaptionBackground);
            cell.setFormat(cellFormat);
            align(cell, table.columns[static_cast<std::size_t>(c)].align);
            cellText(cell.firstCursorPosition(), table.columns[static_cast<std::size_t>(c)].caption, table.points,
                     true);
        }
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
            const QStringList& row = table.rows[static_cast<std::size_t>(r)];
            // A short row leaves its last cells empty; texts beyond the column count are dropped.
            for (int c = 0; c < columns && c < row.size(); ++c) {
                QTextTableCell cell = grid->cellAt(r + 1, c);
                align(cell, table.columns[static_cast<std::size_t>(c)].align);
                cellText(cell.firstCursorPosition(), row[c], table.points);
            }
        }
        // Its captions alone at the foot of a page would not do: the first row counts.
        keepWaitingHeadingsWith(grid->cellAt(table.rows.empty() ? 0 : 1, 0).firstPosition());
        cursor_.movePosition(QTextCursor::End);
    }

    static void align(const QTextTableCell& cell, Align alignment) {
        QTextCursor at = cell.firstCursorPosition();
        QTextBlockFormat format = at.blockFormat();
        format.setAlignment(qtAlign(alignment));
        at.setBlockFormat(format);
    }

    const Content& content_;
    QTextCursor cursor_;
    bool first_ = true;
    bool pageBreak_ = false;
    // Positions of headings not yet paired with a paragraph or table.
    std::vector<int> headingsWaiting_;
    std::vector<KeepTogether> keep_;
};

// A zero document margin lets the body use the full width and height that paintPages gives it. The
// default font sets the body size for any text written without a size of its own.
std::unique_ptr<QTextDocument> newDocument() {
    auto document = std::make_unique<QTextDocument>();
    QFont font = document->defaultFont();
    font.setPointSizeF(kBodyPoints);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    return document;
}

// A heading left at the foot of a page, with what it introduces on the next, moves to the next
// page. The headings are taken in order and each is judged where the moves before it put it; one
// already at the top of its page stays (what it keeps is taller than a page). Run it before anything
// reads the whole layout: the document is laid out lazily, so a move then costs a layout up to the
// next heading only, not of the rest of the report.
void keepHeadingsWithNext(QTextDocument& document, const std::vector<KeepTogether>& keep) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    // Maps a document y to a page index: with a 700-pixel page, y 1450 is on page 2.
    const auto pageOf = [&](qreal y) { return static_cast<int>(y / pageHeight); };
    for (const KeepTogether& group : keep) {
        const QTextBlock heading = document.findBlock(group.heading);
        const QRectF head = layout->blockBoundingRect(heading);
        const QRectF anchor = layout->blockBoundingRect(document.findBlock(group.anchor));
        const int page = pageOf(head.top());
        // A heading within its own height of its page's top counts as already there: top 705 on a
        // 700-pixel page, with height 20, sits 5 below the top.
        const bool atTopOfPage = head.top() - page * pageHeight <= head.height();
        // Example: a heading 20 high at 680 on page 0, whose anchor starts at 710 on page 1, is
        // not at the top, so it gets a break-before and moves to page 1 with its anchor.
        if (pageOf(anchor.top()) > page && !atTopOfPage) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // mergeBlockFormat adds the break and keeps the heading's margins.
            QTextCursor(heading).mergeBlockFormat(format);
        }
    }
}

// Heights of the page header and footer, in points.
constexpr qreal kHeaderPoints = 30.0;
constexpr qreal kFooterPoints = 22.0;

// 72 points to the inch: 30 points at 300 dpi are 125 pixels.
qreal pointsToPixels(qreal points, int dpi) { return points * dpi / 72.0; }

void paintHeader(QPainter& painter, const Content& content, qreal width, int dpi) {
    const qreal height = pointsToPixels(kHeaderPoints, dpi);
    QFont title = painter.font();
    title.setPointSizeF(11.0);
    title.setBold(true);
    painter.setFont(title);
    // The title and the date share the top 70% of the header; the rule is drawn at 80%.
    const QRectF band(0, 0, width, height * 0.7);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, content.title());
    QFont small = painter.font();
    small.setPointSizeF(7.5);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Printed ") + appclock::today().toString(QStringLiteral("MM/dd/yyyy")));
    painter.setPen(QPen(Qt::gray, pointsToPixels(0.5, dpi)));
    painter.drawLine(QPointF(0, height * 0.8), QPointF(width, height * 0.8));
    painter.setPen(Qt::black);
}

void paintFooter(QPainter& painter, qreal top, qreal width, int dpi, int page, int pages) {
    QFont small = painter.font();
    small.setPointSizeF(7.5);
    small.setBold(false);
    painter.setFont(small);
    const QRectF band(0, top, width, pointsToPixels(kFooterPoints, dpi));
    // Bottom-aligned in the band below the body, for example "Page 2 of 5".
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page).arg(pages));
}

}  // namespace

// Built the same way as for painting, but with no page size and no heading moves.
std::unique_ptr<QTextDocument> layoutDocument(const Content& content) {
    std::unique_ptr<QTextDocument> document = newDocument();
    DocumentWriter(content, *document).write();
    return document;
}

bool paintPages(const Content& content, QPagedPaintDevice& device) {
    QPainter painter;
    // If the device will not start painting, the function returns false and does nothing else.
    if (!painter.begin(&device)) {
        return false;
    }
    const int dpi = device.logicalDpiY();
    // The page's printable area inside the margins, in pixels at the device's resolution. The body
    // is what is left between the header and the footer.
    const QRectF page = device.pageLayout().paintRectPixels(dpi);
    const qreal header = pointsToPixels(kHeaderPoints, dpi);
    const qreal footer = pointsToPixels(kFooterPoints, dpi);
    const QSizeF body(page.width(), page.height() - header - footer);

    std::unique_ptr<QTextDocument> document = newDocument();
    const std::vector<KeepTogether> keep = DocumentWriter(content, *document).write();
    // Laying out against the device measures the text at its resolution, and the page size set
    // next makes the document break pages at the body's height. Both must come before
    // keepHeadingsWithNext, which reads positions.
    document->documentLayout()->setPaintDevice(&device);
    document->setPageSize(body);
    keepHeadingsWithNext(*document, keep);
    // An empty report still gets one page with a header and a footer.
    const int pages = std::max(document->pageCount(), 1);
    for (int index = 0; index < pages; ++index) {
        // The device starts on its first page, and each later page needs newPage; a failure ends
        // with false.
        if (index > 0 && !device.newPage()) {
            return false;
        }
        paintHeader(painter, content, body.width(), dpi);
        painter.save();
        // Shifts document y = index * body height to just below the header. With a 2900-pixel
        // body, page 2 (index 1) draws document y 2900 at the foot of the header.
        painter.translate(0, header - index * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        // The clip is in document coordinates and cuts off the lines of the pages before and after
        // this one.
        context.clip = QRectF(0, index * body.height(), body.width(), body.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        paintFooter(painter, header + body.height(), body.width(), dpi, index + 1, pages);
    }
    // painter.end() reports whether the whole job finished.
    return painter.end();
}

}  // namespace reportengine
