#pragma once
// Amounts, numbers and dates as the editors show them in their boxes and read them back.
//
// The texts never depend on the system's locale: amounts are written "1,234.50" (comma between
// thousands, point before the cents, a leading minus) and dates "mm-dd-yyyy", whatever language
// the desktop speaks, because the same texts are stored and compared throughout the program.
//
// Qt Core only.

#include <QDate>
#include <QString>
#include <optional>

namespace entrytext {

// The number a box holds: blanks around it, an optional sign, digits with commas anywhere between
// them (they are ignored, "1,2,00" is 1200), an optional decimal point with digits; a "$" is
// passed over. Nothing for an empty text or one that is no number (".", "-", ",", "12-3", "1e5").
std::optional<double> number(const QString& text);

// The amount a box holds: its number rounded to whole cents, halves away from zero (99.995 is
// 100.00, -0.005 is -0.01). Nothing for an empty text or no number.
std::optional<double> amount(const QString& text);
// As amount(), an empty text or a text that is no number counting 0.
double amountOrZero(const QString& text);

// An amount as the boxes show it: thousands separated by commas, at least one digit before the
// point, exactly two decimals, a leading minus when negative ("0.00", "1,259.50", "-50.00").
// The value is taken to 15 significant digits first, as a computed sum is, so 0.1 + 0.2 shows
// "0.30" and 1.005 shows "1.01".
QString amountText(double value);
// A box's text shown as an amount: empty stays empty, a text that is no number stays as it is.
QString reformatAmount(const QString& text);

// Dates as the boxes show them: "mm-dd-yyyy"; "" for an invalid date.
QString dateText(const QDate& date);
// The short form of the members list: "mm-dd-yy"; "" for an invalid date.
QString shortDateText(const QDate& date);
// A typed date shown as "mm-dd-yyyy" when it reads as a date (parseTypedDate); otherwise as typed.
QString reformatDate(const QString& text);

}  // namespace entrytext
