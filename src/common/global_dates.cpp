/*
 * Turns a typed date into a QDate. Numeric forms, month first or year first, are tried before
 * English month names.
 */
#include "common/global_dates.h"

#include "platform/clock.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

int fullYear(const QString& digits) {
    const int year = digits.toInt();
    if (digits.size() > 2) {
        return year;
    }
    // Only two digits get a century: "29" gives 2029 and "30" gives 1930. Longer digit strings are
    // kept as typed.
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> validDate(int year, int month, int day) {
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> numericDate(const QString& text) {
    // The backreference makes the second separator repeat the first, so "3/7-2035" is no date.
    // When the year is missing, this year by the program's clock is used.
    static const QRegularExpression monthFirst(R"(^(\d{1,2})([/.\-])(\d{1,2})(?:\2(\d{4}|\d{2}))?$)");
    static const QRegularExpression yearFirst(R"(^(\d{4})([/.\-])(\d{1,2})\2(\d{1,2})$)");
    if (const auto m = monthFirst.match(text); m.hasMatch()) {
        const int year = m.captured(4).isEmpty() ? appclock::today().year() : fullYear(m.captured(4));
        // validDate refuses impossible days such as 2/30 instead of rolling them over.
        return validDate(year, m.captured(1).toInt(), m.captured(3).toInt());
    }
    if (const auto m = yearFirst.match(text); m.hasMatch()) {
        return validDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    return std::nullopt;
}

std::optional<QDate> namedMonthDate(const QString& text) {
    // A fixed English locale reads month names the same whatever the system language. The first
    // format that gives a valid date wins.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const char* format : {"MMMM d, yyyy", "MMMM d yyyy", "MMM d, yyyy", "MMM d yyyy", "d-MMM-yyyy", "d MMMM yyyy",
                               "d MMM yyyy"}) {
        const QDate date = english.toDate(text, QString::fromLatin1(format));
        if (date.isValid()) {
            return date;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QDate> parseTypedDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (auto date = numericDate(trimmed)) {
        return date;
    }
    return namedMonthDate(trimmed);
}
