#pragma once
// How the texts of a vendor XML file become values: the character substitutions every value goes
// through, the numeric test and leading number the value rules use, and dates and whole numbers.

#include <QDate>
#include <QString>
#include <optional>

namespace xmlvalues {

// The substitutions every attribute value and element text of a vendor file goes through once
// parsed: the right single quotation mark becomes an apostrophe, ñ Ñ ó Ó become n N o O, and
// apostrophes are removed. Entities have been decoded by the parser before this.
QString cleanValue(const QString& text);

// A text that reads as a decimal number: an optional sign, digits with thousands separators, a
// decimal point, blanks around it. The empty text is not a number.
bool isNumeric(const QString& text);
// Its value, when isNumeric.
std::optional<double> numericValue(const QString& text);

// The number the text begins with (blanks skipped, an optional sign, digits and a decimal point);
// 0 when it begins with none.
double leadingNumber(const QString& text);

// A whole number within [min, max] as the database's conversion gives it (a numeric text or a
// number rounded half to even); nothing when the text is not a number or the value out of range.
std::optional<long long> wholeNumber(const QString& text, long long min, long long max);
std::optional<short> shortNumber(const QString& text);

// A date as vendor files write them: "2024-03-01", "2024-03-01T00:00:00" (any time or zone after
// the date is left out), "3/1/2024", "03-01-24", "March 1, 2024", with or without a time of day
// after a blank. Nothing when the text is no date.
std::optional<QDate> xmlDate(const QString& text);
// The text is a date that exists, written "yyyy-MM-dd" and nothing else.
bool isCanonicalDate(QStringView text);

}  // namespace xmlvalues
