#pragma once
// How the report databases show amounts and dates, as United States settings format them.

#include <QDate>
#include <QString>

#include "platform/db/recordset.h"
#include "platform/db/value.h"

namespace reporttext {

// "$###,###,##0.00": 1234.5 gives "$1,234.50", 0 "$0.00", -5 "-$5.00".
QString money(double amount);
// "mm/dd/yy": 5 March 2024 gives "03/05/24".
QString shortDate(const QDate& date);
// A date field's value; the stored form "YYYY-MM-DD" (with or without a time) is read directly, as
// the builds read tens of thousands of them.
QDate dateValue(const db::Value& value);

// A field's value as the report-file reports show it: amounts in the money form, dates
// "mm/dd/yyyy"; "" for Null.
QString moneyOf(const db::Value& value);
QString dateOf(const db::Value& value);

// The current row's field as text ("" for Null).
QString textOf(const db::Recordset& rs, const QString& name);
QString textOf(const db::Recordset& rs, const char* name);

// "City, ST 12345" from those of the row's three fields that are given.
QString cityLine(const db::Recordset& rs, const QString& city, const QString& state, const QString& zip);

}  // namespace reporttext
