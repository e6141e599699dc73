#include "propertyeditor/fieldnumbers.h"

#include <QRegularExpression>
#include <cmath>

double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

QString percentText(double percent) {
    QString text = QString::number(percent, 'f', 2);
    if (text.startsWith(QLatin1String("0."))) {
        text.remove(0, 1);
    }
    return text;
}

PercentResult taxCreditPercent(const QString& qualifiedText, const QString& totalText) {
    if (qualifiedText.isEmpty() || totalText.isEmpty()) {
        return {};
    }
    if (qualifiedText == QLatin1String("0") && totalText == QLatin1String("0")) {
        return {true, QStringLiteral("0")};
    }
    const double total = leadingNumber(totalText);
    if (total == 0.0) {
        return {};
    }
    return {true, percentText(leadingNumber(qualifiedText) / total * 100.0)};
}

QString wholeNumberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<long long>(value));
    }
    return QString::number(value, 'g', 15);
}
