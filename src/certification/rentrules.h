#pragma once
// The sums and texts of Part VI (rent) of a certification: the gross rent of its three parts, the
// total rent assistance, whether a federal amount is assistance that needs its source, and the
// descriptions of the sources of federal rental assistance.
//
// An amount box's text is read as entrytext::amount reads it (rounded to cents); an empty text,
// or one that is no number (a lone ",", "." or "-"), counts 0.
//
// Qt Core only.

#include <QString>

namespace tic {

// Tenant rent + utility allowance + non-optional charges, shown as an amount ("0.00" at least).
QString grossRentText(const QString& rent, const QString& utility, const QString& nonOptional);

// Federal + non-federal assistance shown as an amount; "0.00" when both boxes are empty.
QString assistanceTotalText(const QString& federal, const QString& nonFederal);

// Whether the federal amount is assistance (a number other than 0), which needs a source.
bool federalAssistanceGiven(const QString& federal);

// The description of a source code "1" to "8" ("5-HUD Housing Choice Voucher (HCV), tenant-based");
// "" for any other code.
QString sourceDescription(const QString& code);

}  // namespace tic
