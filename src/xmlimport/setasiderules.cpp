/*
 * Value rules for an import's set-aside election: mapping election texts to codes and back,
 * filling a certification's designations, and deciding which most restrictive designations remain.
 * applyImportValues sets the starting federal values, which applySetAside then reads and adjusts.
 * programElection picks the code the program keeps at the end.
 */
#include "xmlimport/setasiderules.h"

#include <cmath>
#include <limits>

#include "xmlimport/hudderivation.h"

namespace setaside {

namespace {

const QString kTwentyFifty = QStringLiteral("20/50");
const QString kFortySixty = QStringLiteral("40/60");
const QString kAverageIncome = QStringLiteral("Average Income");

// A whole designation as a whole number, so that it is stored as the code it is.
db::Value designationValue(double d) {
    // 50.0 becomes the integer 50 while 42.5 stays a double, so whole designations are stored as
    // integers.
    return d == std::floor(d) ? db::Value(static_cast<long long>(d)) : db::Value(d);
}

// A missing value never counts as below, so a null designation is left as it is.
bool below(const db::Value& v, double limit) { return !v.isNull() && v.toDouble() < limit; }

bool notBelow(const db::Value& v, const db::Value& other) {
    return !v.isNull() && !other.isNull() && v.toDouble() >= other.toDouble();
}

// Income and rent are handled separately. A most restrictive designation below the buildings'
// shared one makes that the federal designation; otherwise it is cleared. For example, with
// building 60, income 50 sets federalIncome to 60, while income 60 clears mostRestrictiveIncome.
void clearNotBelowBuilding(Designations& d, double building) {
    if (below(d.mostRestrictiveIncome, building)) {
        d.federalIncome = designationValue(building);
    } else {
        d.mostRestrictiveIncome = db::Value();
    }
    if (below(d.mostRestrictiveRent, building)) {
        d.federalRent = designationValue(building);
    } else {
        d.mostRestrictiveRent = db::Value();
    }
}

// A most restrictive designation is cleared when it is not below the federal one, e.g. 60 against
// federal 60. A missing value on either side keeps it.
void clearNotBelowFederal(Designations& d) {
    if (notBelow(d.mostRestrictiveIncome, d.federalIncome)) {
        d.mostRestrictiveIncome = db::Value();
    }
    if (notBelow(d.mostRestrictiveRent, d.federalRent)) {
        d.mostRestrictiveRent = db::Value();
    }
}

}  // namespace

std::optional<QString> codeOfElection(const QString& election) {
    if (election == kTwentyFifty) {
        return QStringLiteral("50");
    }
    if (election == kFortySixty) {
        return QStringLiteral("60");
    }
    if (election == kAverageIncome) {
        return QStringLiteral("99");
    }
    return std::nullopt;
}

std::optional<QString> electionOfCode(const QString& code) {
    if (code == QLatin1String("50")) {
        return kTwentyFifty;
    }
    if (code == QLatin1String("60")) {
        return kFortySixty;
    }
    if (code == QLatin1String("99")) {
        return kAverageIncome;
    }
    return std::nullopt;
}

// Only the codes "50" and "60" map to a building election; unlike electionOfCode, "99" does not.
std::optional<QString> buildingElectionOf(const QString& designation) {
    if (designation == QLatin1String("50") || designation == QLatin1String("60")) {
        return electionOfCode(designation);
    }
    return std::nullopt;
}

bool isElection(const QString& election) { return codeOfElection(election).has_value(); }

void applyImportValues(Designations& d, const QString& importElection) {
    d.federalIncome = d.mostRestrictiveIncome;
    // The rent designation is the most restrictive income designation made whole by
    // hudderive::roundHalfEven, or 0 when there is none.
    d.federalRent =
        d.mostRestrictiveIncome.isNull()
            ? db::Value(0)
            : db::Value(static_cast<long long>(hudderive::roundHalfEven(d.mostRestrictiveIncome.toDouble())));
    // An empty election leaves originalSetAside null rather than an empty text.
    d.originalSetAside = importElection.isEmpty() ? db::Value() : db::Value(importElection);
}

void applySetAside(Designations& d, const ImportElection& e) {
    // Without income averaging, only a building designation of "50" or "60" sets originalSetAside;
    // any other keeps what applyImportValues wrote.
    if (!e.incomeAveraging) {
        if (const auto election = buildingElectionOf(e.buildingDesignation)) {
            d.originalSetAside = *election;
        }
    } else {
        d.federalIncome = d.incomeAveraging;
        d.federalRent = d.incomeAveraging;
        // Only the "Average Income" election overwrites originalSetAside on this path.
        if (e.importElection == kAverageIncome) {
            d.originalSetAside = kAverageIncome;
        }
    }
    // Nothing is cleared when the federal income designation is missing, zero or negative.
    if (d.federalIncome.isNull() || !(d.federalIncome.toDouble() > 0)) {
        return;
    }
    // The building election picks the limit: the shared building designation under 20/50 or 40/60,
    // otherwise the federal designations.
    if (e.buildingElection == kTwentyFifty || e.buildingElection == kFortySixty) {
        clearNotBelowBuilding(d, e.buildingDesignation.toDouble());
    } else {
        clearNotBelowFederal(d);
    }
}

ProgramElection programElection(const QString& importElection, const QString& earlierCode) {
    // A known election's code wins over earlierCode. For example, "40/60" gives "60", while an
    // unknown election falls back to earlierCode.
    const QString code = codeOfElection(importElection).value_or(earlierCode);
    // When neither source gives a code, the result is 0 and marked missing.
    if (code.isEmpty()) {
        return {0, true};
    }
    const int number = db::Value(code).toInt();
    // A number outside short's range is stored as 0 and is not reported as missing.
    const bool fits = number >= std::numeric_limits<short>::min() && number <= std::numeric_limits<short>::max();
    return {static_cast<short>(fits ? number : 0), false};
}

}  // namespace setaside
