#pragma once
// Reading and showing the numbers the property editor's boxes hold.

#include <QString>

// The number a text begins with (after leading blanks, an optional sign, digits and decimals);
// 0 for an empty text or one that begins with no number.
double leadingNumber(const QString& text);

// The share of tax-credit units as the editor shows it: two decimals, no leading zero below 1
// (".50"), no thousands separator.
QString percentText(double percent);

// The percentage of qualified tax-credit units among all units, from the two boxes' texts: "0"
// when both are exactly "0"; nothing (the box keeps its text) when the total is 0 otherwise or
// either box is empty.
struct PercentResult {
    bool changed = false;
    QString text;
};
PercentResult taxCreditPercent(const QString& qualifiedText, const QString& totalText);

// A whole number as the total boxes show it: "87", no decimals, no separator.
QString wholeNumberText(double value);
