#pragma once
// The HUD fields an import derives instead of taking them from the vendor's file, as rules on the
// certifications of one unit: the 140 percent answer of a recertification, the qualification date
// with the household's income and size at qualification, and the date and household size of the
// most recent income certification. xmlderive.cpp reads the certifications and writes back what
// the rules changed.
//
// Type codes are compared exactly as written ("R", not "r"), in every rule: a code in another
// letter case is neither derived nor taken as a source. Two certifications belong to one household
// when both name a head of household and the names are equal, letter case aside.

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/db/value.h"

namespace hudderive {

// Rounds to the nearest whole number, an exact half to the even neighbour (140.5 -> 140, 141.5 -> 142).
double roundHalfEven(double value);

// UnitExceeds140Percent of a recertification: 1 when the income, rounded to a whole number, lies
// above the income limit rounded to a whole number, times 1.4 and rounded again; 2 when it does
// not; 3 when the income or the limit is missing or not above 0.
int exceeds140Percent(const db::Value& annualIncome, const db::Value& maxEligibleIncome);

// The reporting period, both days included.
struct Period {
    QDate from;
    QDate to;
    bool contains(const QDate& day) const { return day.isValid() && day >= from && day <= to; }
};

// The fields the derivation writes.
struct Derived {
    db::Value exceeds140;             // UnitExceeds140Percent
    db::Value qualificationDate;      // LihtcQualificationDate
    db::Value incomeAtQualification;  // HouseholdIncomeAtMostRecentQualificationDate
    db::Value sizeAtQualification;    // HouseholdSizeAtMostRecentQualificationDate
    db::Value mostRecentDate;         // EffectiveDateofMostRecentIncomeCertification
    db::Value sizeAtMostRecent;       // HouseholdSizeAtMostRecentIncomeCertification
    bool operator==(const Derived& other) const = default;
};

// One interim certification as the rules read it.
struct Certification {
    std::int64_t row = 0;  // where it is stored: of several on one date, the first stored comes first
    QString type;          // EventType
    QDate date;            // EventDate
    db::Value head;        // HeadHoushold
    db::Value annualIncome;
    db::Value occupants;          // NumOccupants
    db::Value maxIncome;          // FederalMaxEligibleIncome
    db::Value selfCertification;  // IsSelfCertification: 1 for a self-certification
    Derived derived;
};

// The qualification date or most recent certification date as the rules read it: the XML load
// stores 1 January 1900 for one the vendor's file leaves out, and that is no date.
db::Value withoutMissingDatePlaceholder(const db::Value& date);

// XML files of version 2.0 get the 140 percent answer only.
bool onlyThe140PercentRule(const QString& xmlVersion);

// The 140 percent answer of every recertification ("R") in the period.
void apply140PercentRule(std::vector<Certification>& certifications, const Period& period);

// The qualification values of the unit's move-ins, transfer-ins, initial certifications,
// recertifications and self-certifications in the period. `unit` is the unit's whole history:
// the qualifying certification of a recertification may lie before the period.
void deriveQualification(std::vector<Certification>& unit, const Period& period);

// The most recent income certification of each certification of the unit in the period: its own
// date and size, or for a self-certification those of the household's latest earlier move-in,
// initial certification, transfer-in or recertification.
void deriveMostRecentCertification(std::vector<Certification>& unit, const Period& period);

}  // namespace hudderive
