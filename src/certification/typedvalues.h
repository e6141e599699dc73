#pragma once
// Dates and numbers typed into the unit form: what counts as one there and how a date is shown back.

#include <QDate>
#include <QString>

namespace unitentry {

enum class DateCheck { Empty, NotADate, TooEarly, Valid };

struct TypedDate {
    DateCheck check = DateCheck::Empty;
    QDate date;  // valid for TooEarly and Valid
};

// Reads a typed date (month first, as parseTypedDate reads it). Dates before 1 January 1880 are
// TooEarly: no certification or household member of the program's years lies before it.
TypedDate checkTypedDate(const QString& text);

// The form's way of showing a date: "mm-dd-yyyy".
QString shownDate(const QDate& date);

// A typed text rewritten as the form shows dates when it reads as a date; otherwise as typed.
QString reshownDate(const QString& text);

// Whether the text is a whole number written with the digits 0-9 alone.
bool allDigits(const QString& text);

}  // namespace unitentry
