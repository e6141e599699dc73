#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A date as a user types it, month first: "3/7/2035", "03-07-2035", "3.7.35", "3/7" (this year),
// "2035-03-07", "March 7, 2035", "7-Mar-2035". Four-digit years are kept as typed; a two-digit
// year means 2000-2029 for 00-29 and 1930-1999 for 30-99. Nothing when the text is no date.
std::optional<QDate> parseTypedDate(const QString& text);
