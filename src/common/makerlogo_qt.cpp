/*
 * Paints the logo into a white pixmap: a rounded panel inset 4 pixels on each side, then the word
 * centred over it in bold white.
 */
#include "common/makerlogo_qt.h"

#include <QFont>
#include <QPainter>

QPixmap gMakerLogo(QSize size, const QString& word, const QColor& panel) {
    QPixmap logo(size);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(panel);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(logo.rect()).adjusted(4, 4, -4, -4), 12, 12);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    painter.drawText(logo.rect(), Qt::AlignCenter, word);
    return logo;
}
