/*
 * Checks and reshapes dates and numbers typed into the unit form. Reading and display come from
 * parseTypedDate and entrytext; checkTypedDate only adds the empty and pre-1880 cases.
 */
#include "certification/typedvalues.h"

#include <algorithm>

#include "common/entrytext.h"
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
    // 31 December 1879 gives TooEarly but still carries the date.
    return {*date < QDate(1880, 1, 1) ? DateCheck::TooEarly : DateCheck::Valid, *date};
}

QString shownDate(const QDate& date) { return entrytext::dateText(date); }

QString reshownDate(const QString& text) { return entrytext::reformatDate(text); }

bool allDigits(const QString& text) {
    // An empty text, "+1" and "1.0" are all false.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace unitentry
