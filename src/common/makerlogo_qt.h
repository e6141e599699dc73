#pragma once
// The maker's logo as the program's windows show it, drawn at any size: a rounded panel in the
// maker's dark blue with a word in white.

#include <QColor>
#include <QPixmap>
#include <QString>

inline const QColor kMakerBlue(0x00, 0x00, 0x80);

QPixmap gMakerLogo(QSize size, const QString& word = QStringLiteral("Veltrane"), const QColor& panel = kMakerBlue);
