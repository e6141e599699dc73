/*
 * Turns the texts of a vendor XML file into values. cleanValue drops apostrophes and swaps four
 * accented letters, but only after a quick scan finds one. numericValue checks the text's shape
 * with numericForm before parseNumber converts it, and wholeNumber and shortNumber then round and
 * bound that value. leadingNumber reads the longest number the text begins with and shares
 * parseNumber. isoDate recognises the yyyy-MM-dd form for both isCanonicalDate and xmlDate, and
 * xmlDate falls back to parseTypedDate for any other form.
 */
#include "xmlimport/xmlvalues.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/global_dates.h"

namespace xmlvalues {

namespace {

// Looks for the six characters cleanValue changes, so a text without any of them is returned
// unchanged instead of being rebuilt.
bool needsCleaning(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\'' || u == u'\u2019' || u == u'\u00F1' || u == u'\u00D1' || u == u'\u00F3' || u == u'\u00D3') {
            return true;
        }
    }
    return false;
}

// The number part of a numeric text: a sign, digits (in groups of three after the first when
// commas separate them), a decimal part; at least one digit.
bool numericForm(QStringView t) {
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        ++i;
    }
    qsizetype digits = 0;
    qsizetype group = 0;
    bool grouped = false;
    for (; i < t.size() && (t[i].isDigit() || t[i] == u','); ++i) {
        if (t[i] == u',') {
            // A first comma needs one to three digits before it, and every later comma exactly
            // three: "1,234.5" passes, while "1234,567", "12,34" and ",5" fail.
            if ((grouped ? group != 3 : (group == 0 || group > 3))) {
                return false;
            }
            grouped = true;
            group = 0;
        } else {
            ++digits;
            ++group;
        }
    }
    if (grouped && group != 3) {
        return false;
    }
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i].isDigit(); ++i) {
            ++digits;
        }
    }
    // The whole text must be used and must hold a digit, so "", "-" and "." fail while "-.5" and
    // "5." pass.
    return i == t.size() && digits > 0;
}

// "yyyy-MM-dd", alone or followed by a time ("T..." or " ..."); an invalid QDate for a date of
// that form that does not exist; nothing for another form.
std::optional<QDate> isoDate(QStringView t) {
    auto digits = [&](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            // A non-digit gives -1, which the check below takes to mean the text is not of this
            // form.
            if (!t[i].isDigit()) {
                return -1;
            }
            value = value * 10 + t[i].digitValue();
        }
        return value;
    };
    // The length is checked before any index is read, so a shorter text never reaches the digit
    // reads.
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-' || (t.size() > 10 && t[10] != u'T' && t[10] != u' ')) {
        return std::nullopt;
    }
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    if (year < 0 || month < 0 || day < 0) {
        return std::nullopt;
    }
    // The QDate is built even for a day that does not exist, such as month 13, so callers can tell
    // an invalid date from a text of another form.
    return QDate(year, month, day);
}

// The value of a number in the C locale's form (sign, digits, point); thousands separators are
// left out first.
std::optional<double> parseNumber(QStringView text) {
    std::string digits;
    digits.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c != u',') {
            // A non-ASCII character becomes '?', which from_chars rejects, so it makes the whole
            // text fail.
            digits += static_cast<char>(c.unicode() < 128 ? c.unicode() : '?');
        }
    }
    const char* first = digits.data();
    const char* last = first + digits.size();
    // from_chars does not accept a leading '+', so it is skipped here; a '-' is left for
    // from_chars to read.
    if (first != last && *first == '+') {
        ++first;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Leftover text, a value out of double's range, or a non-finite result such as "inf" gives no
    // value.
    if (ec != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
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
    // Blanks around the number are allowed; the shape test rejects texts that parseNumber alone
    // would accept, such as "inf" or "12,34".
    const QString t = text.trimmed();
    if (!numericForm(t)) {
        return std::nullopt;
    }
    return parseNumber(t);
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
    // Only the first point is taken, and a comma ends the scan: "  -12.5kg" gives -12.5, "1.2.3"
    // gives 1.2 and "1,000" gives 1.
    while (i < text.size() && (text.at(i).isDigit() || (!point && text.at(i) == QLatin1Char('.')))) {
        point = point || text.at(i) == QLatin1Char('.');
        ++i;
    }
    // A slice with no digits, such as "" or "-", fails in parseNumber and so gives 0.
    return parseNumber(QStringView(text).mid(start, i - start)).value_or(0.0);
}

std::optional<long long> wholeNumber(const QString& text, long long min, long long max) {
    const std::optional<double> value = numericValue(text);
    if (!value) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(*value);  // half to even, as the database's conversion
    // The range is checked on the rounded value, so within short's bounds "32767.4" passes while
    // "32767.5" rounds to 32768 and fails.
    if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<long long>(rounded);
}

std::optional<short> shortNumber(const QString& text) {
    const auto value = wholeNumber(text, std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
    return value ? std::optional<short>(static_cast<short>(*value)) : std::nullopt;
}

bool isCanonicalDate(QStringView text) {
    // Exactly ten characters, so a date followed by a time is never canonical.
    const auto date = text.size() == 10 ? isoDate(text) : std::nullopt;
    return date && date->isValid();
}

std::optional<QDate> xmlDate(const QString& text) {
    static const QRegularExpression timeOfDay(
        QStringLiteral(R"(\s+\d{1,2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:\s*[AaPp][Mm])?$)"));
    const QString t = text.trimmed();
    if (const auto date = isoDate(t)) {
        // A text in the yyyy-MM-dd form that names no real day gives nothing and is never handed
        // to parseTypedDate.
        return date->isValid() ? date : std::nullopt;
    }
    // A time of day after a blank, such as " 10:15 AM" or " 9:05:30.25", is cut off the end before
    // the rest is parsed.
    return parseTypedDate(QString(t).remove(timeOfDay));
}

}  // namespace xmlvalues
