#include "support/layout_checks.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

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
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(caption))
                << button->objectName().toStdString() << ": " << caption.toStdString();
        }
    }
}
