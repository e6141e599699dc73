#pragma once
// Reading and showing the numbers that the editors' boxes hold.

#include <QString>

// The number a text begins with (after leading blanks, an optional sign, digits and decimals);
// 0 for an empty text or one that begins with no number. "5-3" counts 5.
double leadingNumber(const QString& text);

// A percentage as the editors show it: two decimals, no leading zero below 1 (".50", "-.50"),
// no thousands separator.
QString percentText(double percent);
