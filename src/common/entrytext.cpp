/*
 * Reads and writes the amount and number texts of the entry boxes, and the date texts.
 * decimalDigits splits a text into its sign, whole digits and fraction digits. number() turns
 * those into a double. amount() and amountText() go through centsOf to get exact whole cents, and
 * centsText writes the grouped form. Dates are written in fixed formats and read back through
 * parseTypedDate.
 */
#include "common/entrytext.h"

#include <QRegularExpression>
#include <cmath>

#include "common/global_dates.h"

namespace entrytext {

namespace {

// A number written in decimal digits, as read from a text.
struct DecimalDigits {
    bool negative = false;
    QString whole;     // digits before the point ("" for ".5")
    QString fraction;  // digits after it
};

// Every comma and dollar sign is removed, wherever it stands, before the pattern is matched, so
// "1$2" reads as 12. A text with neither whole nor fraction digits ("", "-", "+.") gives nothing.
std::optional<DecimalDigits> decimalDigits(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    plain.remove(QLatin1Char('$'));
    const QRegularExpressionMatch match = shape.match(plain);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())) {
        return std::nullopt;
    }
    return DecimalDigits{match.captured(1) == QLatin1String("-"), match.captured(2), match.captured(3)};
}

// Whole cents, halves away from zero; nothing when the number is too large for exact cents.
std::optional<qint64> centsOf(const DecimalDigits& digits) {
    // Leading zeros are dropped first, so only significant digits count toward the 15-digit limit.
    // That limit keeps whole * 100 far inside qint64.
    QString whole = digits.whole;
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) {
        whole.remove(0, 1);
    }
    if (whole.size() > 15) {
        return std::nullopt;
    }
    // Only the third fraction digit decides the rounding; any later digit is ignored. The sign is
    // applied afterwards, so halves go away from zero: "-0.005" has fraction "005", giving 0 + 0 +
    // 1 = 1 cent, then -1. "2.3" pads to "300" and gives 230.
    const QString fraction = (digits.fraction + QStringLiteral("000")).left(3);
    qint64 cents = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= QLatin1Char('5')) {
        ++cents;
    }
    return digits.negative ? -cents : cents;
}

QString groupedThousands(qint64 whole) {
    QString digits = QString::number(whole);
    // Commas go in from the right, every three digits: 1259 gives "1,259". The caller passes a
    // magnitude, so no sign gets in the way.
    for (int at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(','));
    }
    return digits;
}

QString centsText(qint64 cents) {
    // Works on the magnitude and puts the minus back in front: -5 cents gives "0" + "." + "05",
    // then "-0.05".
    const qint64 magnitude = cents < 0 ? -cents : cents;
    const QString text = groupedThousands(magnitude / 100) + QLatin1Char('.') +
                         QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QStringLiteral("-") + text : text;
}

}  // namespace

std::optional<double> number(const QString& text) {
    const std::optional<DecimalDigits> digits = decimalDigits(text);
    if (!digits) {
        return std::nullopt;
    }
    const QString written = (digits->negative ? QStringLiteral("-") : QString()) +
                            (digits->whole.isEmpty() ? QStringLiteral("0") : digits->whole) + QLatin1Char('.') +
                            digits->fraction + QLatin1Char('0');
    return written.toDouble();
}

std::optional<double> amount(const QString& text) {
    const std::optional<DecimalDigits> digits = decimalDigits(text);
    if (!digits) {
        return std::nullopt;
    }
    if (const std::optional<qint64> cents = centsOf(*digits)) {
        return static_cast<double>(*cents) / 100.0;
    }
    // With more than 15 whole digits the double is rounded to cents instead. number() reads the
    // same text, so it has a value here.
    return std::round(*number(text) * 100.0) / 100.0;
}

double amountOrZero(const QString& text) { return amount(text).value_or(0.0); }

QString amountText(double value) {
    // Fifteen significant digits, as the value would be written out, then rounded to cents.
    const QString written = QString::number(value, 'g', 15);
    // A value that 'g' writes with an exponent, such as "1e+20" or "1e-05", fails decimalDigits
    // and takes the plain form below.
    if (const std::optional<DecimalDigits> digits = decimalDigits(written)) {
        if (const std::optional<qint64> cents = centsOf(*digits)) {
            return centsText(*cents);
        }
    }
    // Beyond exact cents (a quadrillion dollars): written plainly.
    return QString::number(value, 'f', 2);
}

QString reformatAmount(const QString& text) {
    const std::optional<double> value = amount(text);
    // A text amount() cannot read, the empty one included, comes back unchanged.
    return value ? amountText(*value) : text;
}

QString dateText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("MM-dd-yyyy")) : QString(); }

QString shortDateText(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("MM-dd-yy")) : QString();
}

QString reformatDate(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    const std::optional<QDate> date = parseTypedDate(text);
    return date ? dateText(*date) : text;
}

}  // namespace entrytext
