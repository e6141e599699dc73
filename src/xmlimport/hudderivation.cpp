/*
 * Implements the HUD rules on one unit's certifications: half-even rounding and the 140 percent
 * test, then the qualification pass and the most-recent-certification pass. Both passes build an
 * index order of the unit sorted newest first and search it with newestWhere for a source
 * certification of the same household. A pass writes only into the derived fields of the
 * certification being filled. A source's own type, date, income and occupants are read, never its
 * derived fields, so the order in which certifications are filled does not change the results.
 */
#include "xmlimport/hudderivation.h"

#include "xmlimport/matchkey.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hudderive {

namespace {

constexpr double kLimitFactor = 1.4;

bool isQualifying(const QString& type) {
    return type == QLatin1String("MI") || type == QLatin1String("TI") || type == QLatin1String("IC");
}

bool isRecertificationOrSelf(const QString& type) {
    return type == QLatin1String("R") || type == QLatin1String("SELF");
}

bool isIncomeCertification(const QString& type) { return isQualifying(type) || type == QLatin1String("R"); }

bool takesMostRecentCertification(const QString& type) {
    return isIncomeCertification(type) || type == QLatin1String("SELF") || type == QLatin1String("A");
}

bool isSelfCertification(const Certification& c) {
    // Either the "SELF" type or an IsSelfCertification that reads as 1 makes a self-certification,
    // so an "R" flagged 1 takes its most recent date from an earlier certification.
    return c.type == QLatin1String("SELF") || (!c.selfCertification.isNull() && c.selfCertification.toDouble() == 1);
}

// A certification without a head of household is not linked to any other.
bool sameHousehold(const Certification& a, const Certification& b) {
    // Only a's head is tested for emptiness; a named head never equals an empty one, so the pair
    // is unlinked either way.
    const QString first = a.head.toString();
    return !first.isEmpty() && first.compare(b.head.toString(), Qt::CaseInsensitive) == 0;
}

bool positive(const db::Value& v) { return !v.isNull() && v.toDouble() > 0; }

// The unit's certifications newest first; of several on one date, the first stored first.
std::vector<std::size_t> newestFirst(const std::vector<Certification>& unit) {
    std::vector<std::size_t> order(unit.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The row tie-break makes the order total, so the same history always yields the same source
    // choice.
    std::sort(order.begin(), order.end(), [&unit](std::size_t a, std::size_t b) {
        if (unit[a].date != unit[b].date) {
            return unit[a].date > unit[b].date;
        }
        return unit[a].row < unit[b].row;
    });
    return order;
}

// The first certification, newest first, that `accepts`; none: unit.size().
template <class Accepts>
std::size_t newestWhere(const std::vector<Certification>& unit, const std::vector<std::size_t>& order,
                        Accepts accepts) {
    for (std::size_t i : order) {
        if (accepts(unit[i])) {
            return i;
        }
    }
    return unit.size();
}

void takeQualificationFrom(Derived& d, const Certification& source) {
    d.incomeAtQualification = source.annualIncome;
    d.sizeAtQualification = source.occupants;
}

void qualifyRecertification(std::vector<Certification>& unit, const std::vector<std::size_t>& order, std::size_t c) {
    const Certification& cert = unit[c];
    // A recertification that already carries a qualification date looks only for a qualifying
    // certification on exactly that day, anywhere in the history. If none matches, the date stays
    // and the income and size keep their values.
    if (!cert.derived.qualificationDate.isNull()) {
        const QDate qualified = storedDay(cert.derived.qualificationDate);
        const std::size_t found = newestWhere(unit, order, [&](const Certification& q) {
            return isQualifying(q.type) && q.date == qualified && sameHousehold(cert, q);
        });
        if (found < unit.size()) {
            takeQualificationFrom(unit[c].derived, unit[found]);
        }
        return;
    }
    // Without a date, it takes the newest qualifying certification strictly before its own date
    // that has an income, and copies that certification's date as well. With an MI and a later IC
    // both before the R, the IC is met first.
    const std::size_t found = newestWhere(unit, order, [&](const Certification& q) {
        return isQualifying(q.type) && q.date < cert.date && sameHousehold(cert, q) && !q.annualIncome.isNull();
    });
    if (found < unit.size()) {
        unit[c].derived.qualificationDate = db::Value(unit[found].date);
        takeQualificationFrom(unit[c].derived, unit[found]);
    }
}

}  // namespace

double roundHalfEven(double value) {
    // floor also keeps negative values right: -2.5 has floor -3 and fraction 0.5; -3 is odd, so
    // the result is -2.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1;
    }
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

int exceeds140Percent(const db::Value& annualIncome, const db::Value& maxEligibleIncome) {
    if (!positive(annualIncome) || !positive(maxEligibleIncome)) {
        return 3;
    }
    // Worked: a limit of 50,000.4 rounds to 50,000, and times 1.4 it gives 70,000. An income of
    // 70,000.5 rounds to 70,000 (even), is not above, and gives 2; an income of 70,001 gives 1.
    const double limit = roundHalfEven(roundHalfEven(maxEligibleIncome.toDouble()) * kLimitFactor);
    return roundHalfEven(annualIncome.toDouble()) > limit ? 1 : 2;
}

db::Value withoutMissingDatePlaceholder(const db::Value& date) {
    // A null stays null, a day of 1 January 1900 becomes null, and any other value is returned
    // unchanged.
    return !date.isNull() && storedDay(date) == QDate(1900, 1, 1) ? db::Value() : date;
}

// Only the first three characters count: "2.0" and "2.01" match; "2" and " 2.0" do not.
bool onlyThe140PercentRule(const QString& xmlVersion) { return xmlVersion.left(3) == QLatin1String("2.0"); }

void apply140PercentRule(std::vector<Certification>& certifications, const Period& period) {
    for (Certification& c : certifications) {
        // Only an "R" inside the period is written; every other certification keeps the exceeds140
        // value it had.
        if (c.type == QLatin1String("R") && period.contains(c.date)) {
            c.derived.exceeds140 = exceeds140Percent(c.annualIncome, c.maxIncome);
        }
    }
}

void deriveQualification(std::vector<Certification>& unit, const Period& period) {
    const std::vector<std::size_t> order = newestFirst(unit);
    for (std::size_t c : order) {
        Certification& cert = unit[c];
        if (!period.contains(cert.date)) {
            continue;
        }
        if (isQualifying(cert.type)) {
            // A qualifying certification keeps a qualification date it already carries and
            // otherwise takes its own date. Its income and size at qualification are always its
            // own.
            if (cert.derived.qualificationDate.isNull()) {
                cert.derived.qualificationDate = db::Value(cert.date);
            }
            takeQualificationFrom(cert.derived, cert);
        } else if (isRecertificationOrSelf(cert.type)) {
            qualifyRecertification(unit, order, c);
        }
    }
}

void deriveMostRecentCertification(std::vector<Certification>& unit, const Period& period) {
    const std::vector<std::size_t> order = newestFirst(unit);
    for (Certification& cert : unit) {
        // Only MI, TI, IC, R, SELF and "A" certifications in the period get a value. One that is
        // not a self-certification uses its own date and occupants.
        if (!period.contains(cert.date) || !takesMostRecentCertification(cert.type)) {
            continue;
        }
        if (!isSelfCertification(cert)) {
            cert.derived.mostRecentDate = db::Value(cert.date);
            cert.derived.sizeAtMostRecent = cert.occupants;
            continue;
        }
        // A self-certification takes the newest MI, TI, IC or R of the same household strictly
        // before it. When there is none, its two fields are left as they were.
        const std::size_t found = newestWhere(unit, order, [&](const Certification& earlier) {
            return isIncomeCertification(earlier.type) && earlier.date < cert.date && sameHousehold(cert, earlier);
        });
        if (found < unit.size()) {
            cert.derived.mostRecentDate = db::Value(unit[found].date);
            cert.derived.sizeAtMostRecent = unit[found].occupants;
        }
    }
}

}  // namespace hudderive
