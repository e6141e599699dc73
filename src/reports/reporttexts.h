#pragma once
// How the report databases show amounts and dates, as United States settings format them.

#include <QDate>
#include <QString>

namespace reporttext {

// "$###,###,##0.00": 1234.5 gives "$1,234.50", 0 "$0.00", -5 "-$5.00".
QString money(double amount);
// "mm/dd/yy": 5 March 2024 gives "03/05/24".
QString shortDate(const QDate& date);

}  // namespace reporttext
