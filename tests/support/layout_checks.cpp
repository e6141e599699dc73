/*
 * Holds layout assertions for fixed-size windows. expectNothingCutOff compares, for every visible
 * label, button and group box, the room the widget's own style gives it with what its font needs.
 * expectHeaderSpansGrid grabs the header's pixels and compares the empty strip past the last
 * column with a spot inside that column. The helpers ask the widget's style for the rectangles it
 * paints into, so the results follow the current style and fonts.
 */
#include "support/layout_checks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Where the style draws a frame's title: it does not wrap, so what lies past the frame is lost.
QRect titleRect(const QGroupBox& box) {
    // The option is filled the way the group box fills it for painting, so the style returns the
    // same label rectangle the box draws into.
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isFlat()) {
        option.features |= QStyleOptionFrame::Flat;
    }
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// The room a push button leaves its caption inside its bevel; other buttons are their caption's
// whole width.
int captionRoom(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button) == nullptr) {
        return button.width();
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // SE_PushButtonContents excludes the bevel and margins, so this is narrower than the button
    // itself.
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// One column of the header's pixels, top to bottom.
std::vector<QRgb> pixelColumn(const QImage& image, int x) {
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        pixels.push_back(image.pixel(x, y));
    }
    return pixels;
}

}  // namespace

void expectHeaderSpansGrid(const QTableView& grid) {
    const QHeaderView& header = *grid.horizontalHeader();
    ASSERT_TRUE(header.isVisible()) << grid.objectName().toStdString();
    int last = -1;
    // Visual positions are scanned from the right so that the rightmost column on screen is found
    // even when sections are moved or hidden.
    for (int visual = header.count() - 1; visual >= 0 && last < 0; --visual) {
        if (!header.isSectionHidden(header.logicalIndex(visual))) {
            last = header.logicalIndex(visual);
        }
    }
    ASSERT_GE(last, 0) << grid.objectName().toStdString() << ": no column shown";
    const int columnsEnd = header.sectionViewportPosition(last) + header.sectionSize(last);
    const int edge = header.viewport()->width();
    // When the columns reach or pass the viewport edge, there is no empty strip to test.
    if (columnsEnd >= edge) {
        return;
    }
    const QImage image = header.viewport()->grab().toImage();
    // Just inside the last column's left border, where no caption is drawn, against the middle of
    // the room past the last column.
    const std::vector<QRgb> inColumn = pixelColumn(image, header.sectionViewportPosition(last) + 3);
    // For example, a last section at x 300 that is 100 wide in a 500-wide viewport ends at 400, so
    // x 303 is compared with x 450. Equal pixel columns mean the strip is painted like a header
    // section.
    const std::vector<QRgb> pastColumns = pixelColumn(image, (columnsEnd + edge) / 2);
    EXPECT_EQ(pastColumns, inColumn) << grid.objectName().toStdString() << ": the header ends at " << columnsEnd
                                     << " of " << edge;
}

void expectNothingCutOff(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Mnemonic ampersands are removed before measuring because they are not drawn.
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (button->isVisible() && !caption.isEmpty()) {
            // The comparison is strict: a caption exactly as wide as its room fails.
            EXPECT_GT(captionRoom(*button), button->fontMetrics().horizontalAdvance(caption))
                << button->objectName().toStdString() << ": " << caption.toStdString();
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        const QString title = box->title();
        if (box->isVisible() && !title.isEmpty()) {
            // Group box titles do not wrap, so their right edge must stay inside the box.
            EXPECT_LE(titleRect(*box).right(), box->rect().right())
                << box->objectName().toStdString() << ": " << title.toStdString();
        }
    }
}
