#include "support/layout_checks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

namespace {

// Where the style draws a frame's title: it does not wrap, so what lies past the frame is lost.
QRect titleRect(const QGroupBox& box) {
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
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

}  // namespace

void expectNothingCutOff(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (button->isVisible() && !caption.isEmpty()) {
            EXPECT_GT(captionRoom(*button), button->fontMetrics().horizontalAdvance(caption))
                << button->objectName().toStdString() << ": " << caption.toStdString();
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        const QString title = box->title();
        if (box->isVisible() && !title.isEmpty()) {
            EXPECT_LE(titleRect(*box).right(), box->rect().right())
                << box->objectName().toStdString() << ": " << title.toStdString();
        }
    }
}
