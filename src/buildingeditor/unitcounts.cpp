/*
 * Computes the applicable fraction shown in the building window and checks the window's typed unit
 * counts. Both read each box's text through leadingNumber. validateTotalUnits runs its checks in a
 * fixed order and stops at the first failure: first each later box against the total, then vacant
 * plus occupied against qualified, then two database sums over the property's other buildings
 * against the property total. Each failure pairs a message from the local builders with the boxes
 * to clear, through failWith. kCaptions is indexed by Box, so its order must follow the enum.
 */
#include "buildingeditor/unitcounts.h"

#include "common/numbertext.h"

namespace unitcounts {

namespace {

// The captions of the boxes after the total, as the "cannot exceed" messages quote them.
const std::array<QString, BoxCount> kCaptions = {
    QStringLiteral("Total Units in the Building"),
    QStringLiteral("Total Tax Credit Units at ALLOCATION"),
    kQualifiedCaption,
    QStringLiteral("Total Units QUALIFIED as Tax Credit Units in The Previous Year"),
    kVacantCaption,
    kOccupiedCaption,
};

// Quotes the box's caption and both texts exactly as typed, not the parsed numbers.
QString cannotExceed(const Texts& counts, int box) {
    return QStringLiteral("'") + kCaptions[box] + QStringLiteral(" (") + counts[box] +
           QStringLiteral(")' cannot exceed 'Total Units in the Building (") + counts[Total] + QStringLiteral(")'.");
}

QString mustEqual() {
    return QStringLiteral("'") + kVacantCaption + QStringLiteral("' combined with '") + kOccupiedCaption +
           QStringLiteral("' must equal '") + kQualifiedCaption + QStringLiteral("'.");
}

// %2 is the number of Units rows the property's other buildings already hold, as counted by
// unitsOfOtherBuildings.
QString unitsAlreadyAdded(const Texts& counts, long long added, int propertyTotal) {
    return QStringLiteral(
               "The (%1) units you are trying to set for this building, combined with the (%2) that have "
               "already been added to the property, would cause the total number of units to exceed the "
               "(%3) unit(s) that have been set in the property window. If necessary, change the total "
               "number of units listed in the property window or delete units that have been previoulsy "
               "added.")
        .arg(counts[Total])
        .arg(added)
        .arg(propertyTotal);
}

QString unitsAlreadyAssigned(const Texts& counts, long long assigned, int propertyTotal) {
    return QStringLiteral(
               "The (%1) units you are trying to set for this building, combined with the (%2) that have "
               "already been assigned to the other buildings in the property, would cause the total number "
               "of units to exceed the (%3) units that have been set in the property window. Either change "
               "the total number of units listed in the property window or change the number of units set "
               "for specific buildings in the building window.")
        .arg(counts[Total])
        .arg(assigned)
        .arg(propertyTotal);
}

// A secondBox of -1 names no second box, the same value Failure holds by default.
Failure failWith(const QString& message, int box, int secondBox = -1) { return Failure{message, {box, secondBox}}; }

// The counts may be typed wider than the property columns hold; sums are taken in 64 bits.
long long unitsOfOtherBuildings(db::Database& db, int propNumber, const QString& bin) {
    // Counts Units rows of the property whose building differs from bin, so this building's own
    // rows never count against it.
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] <> ?"),
                {propNumber, bin})
        .toLongLong();
}

long long unitsClaimedByOtherBuildings(db::Database& db, int propNumber, const QString& bin) {
    // COALESCE turns the SUM over no other buildings, which is NULL, into 0.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM([TotalUnits]), 0) FROM [Buildings] "
                               "WHERE [PropNumber] = ? AND [BldgNumber] <> ?"),
                {propNumber, bin})
        .toLongLong();
}

}  // namespace

QString caption(Box box) { return kCaptions.at(box); }

// Either box empty gives nullopt, so the fraction box keeps its text.
std::optional<QString> applicableFraction(const QString& totalText, const QString& qualifiedText) {
    if (totalText.isEmpty() || qualifiedText.isEmpty()) {
        return std::nullopt;
    }
    const double total = leadingNumber(totalText);
    const double qualified = leadingNumber(qualifiedText);
    // A zero count gives an empty text and avoids the division; for example total 3 and qualified
    // 2 give 66.666..., which percentText formats.
    if (total == 0.0 || qualified == 0.0) {
        return QString();
    }
    return percentText(qualified / total * 100.0);
}

std::optional<Failure> validateTotalUnits(db::Database& db, int propNumber, const QString& bin, const Texts& counts,
                                          int propertyTotalUnits) {
    const double units = leadingNumber(counts[Total]);
    // Every box after Total is compared in enum order and empty ones are skipped; for example
    // total 10 with vacant 12 fails on Vacant, and only Vacant is cleared.
    for (int box = Allocation; box < BoxCount; ++box) {
        if (!counts[box].isEmpty() && units < leadingNumber(counts[box])) {
            return failWith(cannotExceed(counts, box), box);
        }
    }
    // Runs only when both vacant and occupied are typed: qualified 5, vacant 2, occupied 3 passes,
    // while vacant 3 fails and clears Vacant then Occupied.
    if (!counts[Vacant].isEmpty() && !counts[Occupied].isEmpty() &&
        leadingNumber(counts[Qualified]) != leadingNumber(counts[Vacant]) + leadingNumber(counts[Occupied])) {
        return failWith(mustEqual(), Vacant, Occupied);
    }
    // Without a typed total, the database checks are skipped.
    if (counts[Total].isEmpty()) {
        return std::nullopt;
    }
    const long long added = unitsOfOtherBuildings(db, propNumber, bin);
    // Applies only when other buildings already have Units rows; for example property total 20,
    // added 15 and a total of 8 give 23 > 20 and fail.
    if (added > 0 && static_cast<double>(added) + units > propertyTotalUnits) {
        return failWith(unitsAlreadyAdded(counts, added, propertyTotalUnits), Total);
    }
    const long long assigned = unitsClaimedByOtherBuildings(db, propNumber, bin);
    // Runs even when assigned is 0, so a building total above the property total fails here.
    if (static_cast<double>(assigned) + units > propertyTotalUnits) {
        return failWith(unitsAlreadyAssigned(counts, assigned, propertyTotalUnits), Total);
    }
    return std::nullopt;
}

}  // namespace unitcounts
