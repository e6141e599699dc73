/*
 * Reads a leading number with a regular expression, and formats percentages for the editors.
 */
#include "common/numbertext.h"

#include <QRegularExpression>
#include <cmath>

double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

QString percentText(double percent) {
    QString text = QString::number(std::fabs(percent), 'f', 2);
    if (text.startsWith(QLatin1String("0."))) {
        text.remove(0, 1);
    }
    // Rounding decides the sign: -0.004 gives ".00" with no minus, while -0.5 gives "-.50".
    return percent < 0 && text != QLatin1String(".00") ? QStringLiteral("-") + text : text;
}
