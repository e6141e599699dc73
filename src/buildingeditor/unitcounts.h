#pragma once
// The unit counts of a building window: the applicable fraction it shows, and the check of the
// counts against each other and against the property's total units.

#include <QString>
#include <array>
#include <optional>

#include "platform/db/database.h"

namespace unitcounts {

// The applicable fraction from the texts of "Total Units in the Building" and "Total Units
// Currently QUALIFIED as Tax Credit Units": qualified / total * 100 with two decimals and no
// leading zero below 1 (".33", "66.67", "150.00"). Empty when either counts 0 (a division by a
// total of 0 has no value); nothing (the box keeps its text) when either box is empty.
std::optional<QString> applicableFraction(const QString& totalText, const QString& qualifiedText);

// The count boxes in their order on the window: total units, tax-credit units at allocation,
// currently qualified, qualified in the previous year, vacant, occupied.
enum Box { Total, Allocation, Qualified, QualifiedLastYear, Vacant, Occupied, BoxCount };
using Texts = std::array<QString, BoxCount>;

// The caption of a count box, as the window shows it and the messages quote it.
QString caption(Box box);

// Captions that the messages quote.
inline const QString kVacantCaption =
    QStringLiteral("Total Tax Credit Units VACANT at The End of The Current Reporting Year");
inline const QString kOccupiedCaption =
    QStringLiteral("Total Tax Credit Units OCCUPIED at The End of The Current Reporting Year");
inline const QString kQualifiedCaption = QStringLiteral("Total Units Currently QUALIFIED as Tax Credit Units");

// A failed check: its message, and the boxes to empty (the first one takes the focus).
struct Failure {
    QString message;
    std::array<int, 2> boxes{-1, -1};
};

// Checks the counts typed for the building `bin` of property `propNumber`, whose property holds
// `propertyTotalUnits` units (-1 when it has no positive total), in this order: no count above
// the building's total; vacant and occupied together equal to the qualified count (when both are
// given); the units already added to the property's other buildings, and the units that the other
// buildings claim, each with this building's total, within the property's total. Nothing when all
// pass.
std::optional<Failure> validateTotalUnits(db::Database& db, int propNumber, const QString& bin, const Texts& counts,
                                          int propertyTotalUnits);

}  // namespace unitcounts
