/*
 * Turns box texts into the tax-credit percentage and formats whole numbers for the total boxes.
 */
#include "propertyeditor/fieldnumbers.h"

#include <cmath>

PercentResult taxCreditPercent(const QString& qualifiedText, const QString& totalText) {
    if (qualifiedText.isEmpty() || totalText.isEmpty()) {
        return {};
    }
    // Checked before the total, so "0" of "0" gives "0" instead of being dropped by the zero-total
    // test.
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
    // The 1e15 bound keeps the cast in range. Fractions, larger values, NaN and infinities take
    // the 15-digit form.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<long long>(value));
    }
    return QString::number(value, 'g', 15);
}
