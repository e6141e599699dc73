#include "xmlimport/xmlvalues.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/global_dates.h"

namespace xmlvalues {

namespace {

bool needsCleaning(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\'' || u == u'\u2019' || u == u'\u00F1' || u == u'\u00D1' || u == u'\u00F3' || u == u'\u00D3') {
            return true;
        }
    }
    return false;
}

// The number part of a numeric text: sign, digits in groups of three after a first group when
// commas separate them, a decimal part.
const QRegularExpression& numericPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(\d{1,3}(,\d{3})+|\d+)?(\.\d*)?$)"));
    return pattern;
}

}  // namespace

QString cleanValue(const QString& text) {
    if (!needsCleaning(text)) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\'':
            case u'\u2019':
                break;
            case u'\u00F1':
                out += QLatin1Char('n');
                break;
            case u'\u00D1':
                out += QLatin1Char('N');
                break;
            case u'\u00F3':
                out += QLatin1Char('o');
                break;
            case u'\u00D3':
                out += QLatin1Char('O');
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool isNumeric(const QString& text) { return numericValue(text).has_value(); }

std::optional<double> numericValue(const QString& text) {
    const QString t = text.trimmed();
    const auto match = numericPattern().match(t);
    // At least one digit, before or after the point.
    if (!match.hasMatch() || std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QString(t).remove(QLatin1Char(',')).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) {
        ++i;
    }
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        ++i;
    }
    bool point = false;
    while (i < text.size() && (text.at(i).isDigit() || (!point && text.at(i) == QLatin1Char('.')))) {
        point = point || text.at(i) == QLatin1Char('.');
        ++i;
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

std::optional<long long> wholeNumber(const QString& text, long long min, long long max) {
    const std::optional<double> value = numericValue(text);
    if (!value) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(*value);  // half to even, as the database's conversion
    if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<long long>(rounded);
}

std::optional<short> shortNumber(const QString& text) {
    const auto value =
        wholeNumber(text, std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
    return value ? std::optional<short>(static_cast<short>(*value)) : std::nullopt;
}

std::optional<QDate> xmlDate(const QString& text) {
    static const QRegularExpression isoDate(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ].*)?$)"));
    static const QRegularExpression timeOfDay(
        QStringLiteral(R"(\s+\d{1,2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:\s*[AaPp][Mm])?$)"));
    const QString t = text.trimmed();
    if (const auto m = isoDate.match(t); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    return parseTypedDate(QString(t).remove(timeOfDay));
}

}  // namespace xmlvalues
