#pragma once
// The property's minimum set-aside election (its federal income designation) and what a change of
// election does to the property's certifications.

#include <QString>
#include <QStringList>

#include "platform/db/database.h"

namespace setaside {

inline const QString k2050 = QStringLiteral("20/50");
inline const QString k4060 = QStringLiteral("40/60");
inline const QString kAverageIncome = QStringLiteral("Average Income");

// The code of a stored election, compared exactly: 50, 60, 99; 0 for any other text.
short storedCode(const QString& election);

// The election a saved text stands for, by its last two characters as the save reads them:
// "...50" is "20/50", "...60" is "40/60", "...me" is "Average Income"; any other text none ("").
QString savedElection(const QString& text);

// The elections the property editor offers for a property whose election code is `code`:
// 50 or 60 offer "20/50" and "40/60", 99 only "Average Income", any other code all three. A
// property being added is offered all three whatever the code.
QStringList offeredElections(short code, bool adding);

// The button that explains the conversion to income averaging shows for codes 50 and 60.
bool offersConversion(short code);

// Brings the designations of the property's active certifications (IncAvgNotActive false) in line
// with a change of election from `from` (the stored election, "" for none) to `to`:
// - from "Average Income" to "20/50" or "40/60": income and rent designation become 50 or 60; when
//   any of them had an averaging designation, an OriginalSetAside other than Null and
//   "Average Income" becomes the new election;
// - to "Average Income": every certification with an OriginalSetAside takes its averaging
//   designation, or its most restrictive designation in all three fields when it has none;
// - to "20/50" or "40/60" otherwise: income and rent designation 50 or 60, OriginalSetAside the
//   new election.
// Nothing happens when `from` equals `to`. Writes in the caller's transaction.
void convertCertifications(db::Database& db, int propNumber, const QString& from, const QString& to);

}  // namespace setaside
