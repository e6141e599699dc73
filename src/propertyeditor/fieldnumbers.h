#pragma once
// Reading and showing the numbers the property editor's boxes hold.

#include "common/numbertext.h"

#include <QString>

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
