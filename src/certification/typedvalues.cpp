#include "certification/typedvalues.h"

#include <algorithm>

#include "common/global_dates.h"

namespace unitentry {

TypedDate checkTypedDate(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const std::optional<QDate> date = parseTypedDate(text);
    if (!date) {
        return {DateCheck::NotADate, {}};
    }
    return {*date < QDate(1880, 1, 1) ? DateCheck::TooEarly : DateCheck::Valid, *date};
}

QString shownDate(const QDate& date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }

QString reshownDate(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    const std::optional<QDate> date = parseTypedDate(text);
    return date ? shownDate(*date) : text;
}

bool allDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace unitentry
