/*
 * Makes dashed BIN strings: bins joins a stem, taken from a project number or a BIN range, to a
 * two-digit sequence and masks each result, and buildingCount reads a stored count as a whole
 * number.
 */
#include "propertyeditor/listbins.h"

#include <cmath>
#include <limits>

namespace listbins {

// Pads on the left to nine characters and puts dashes before the last seven and the last five,
// e.g. "CA1234501" becomes "CA-12-34501"; longer text keeps its extra characters in the first
// part.
QString binMask(const QString& text) {
    const QString padded = text.size() < 9 ? QString(9 - text.size(), QLatin1Char(' ')) + text : text;
    const qsizetype front = padded.size() - 9;
    return padded.left(front + 2) + QLatin1Char('-') + padded.mid(front + 2, 2) + QLatin1Char('-') +
           padded.mid(front + 4);
}

QString stemFromProjectNumber(const QString& ctcacNumber) {
    QString plain = ctcacNumber;
    plain.remove(QLatin1Char('-'));
    // After the dashes are dropped, up to ten characters from the fifth onward follow "CA".
    return QStringLiteral("CA") + plain.mid(4, 10);
}

QString stemFromRange(const QString& binRange) { return binRange.left(7); }

// Sequences run from 1 to count, with a zero before single digits; a count of zero or less gives
// an empty list.
QStringList bins(const QString& stem, int count) {
    QStringList made;
    for (int i = 1; i <= count; ++i) {
        made << binMask(stem + (i < 10 ? QStringLiteral("0") : QString()) + QString::number(i));
    }
    return made;
}

std::optional<int> buildingCount(const db::Value& numBuildings) {
    if (numBuildings.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    // Only whole, finite values within the short range pass, so "12.0" gives 12 while "12.5", text
    // or null give nothing.
    const double value = numBuildings.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < std::numeric_limits<short>::min() ||
        value > std::numeric_limits<short>::max() || value != static_cast<int>(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace listbins
