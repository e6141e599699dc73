#pragma once
// What HUD requires of a certification reported for the year and of its household members: the
// rules as functions on the values, without a database. The whole-file verification reads the
// values in bulk and asks these functions; the certification window can ask them for the record
// it holds.
//
// Codes compare exactly, letter case included. A Null satisfies no comparison: it is neither equal
// nor unequal to a code and not greater than 0; only the rules that name Null catch it.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/value.h"

namespace hudrules {

// The certification fields the rules read, by their column names in UnitEvents.
enum class CertField {
    EventType,
    IsSelfCertification,
    EffectiveDateofMostRecentIncomeCertification,
    HouseholdSizeAtMostRecentIncomeCertification,
    LihtcQualificationDate,
    AnnualIncome,
    FederalMaxEligibleIncome,
    HouseholdIncomeAtMostRecentQualificationDate,
    HouseholdSizeAtMostRecentQualificationDate,
    FederalIncomeDesignation,
    TenantRent,
    UtilityAllowance,
    NonOptionalCharges,
    GrossRent,
    FederalMaxEligibleLIHTCRent,
    FederalRentAssistanceAmount,
    OtherNonFederalRentAssistance,
    TotalMonthlyRentAssistance,
    SourcesOfFederalRentAssistance,
    AllStudentHousehold,
    StudentUseCode,
    HUDHOME,
    HUDHOMEIncomeStatus,
    HUDTaxExempt,
    HUDTaxExemptIncomeStatus,
    HUDAHDP,
    HUDAHDPIncomeStatus,
    HUDOtherPrograms,
    HUDTaxCredit,
    Count
};
inline constexpr int kCertFieldCount = static_cast<int>(CertField::Count);

// The column name of a field, as UnitEvents names it.
QString certFieldName(CertField field);

struct Certification {
    std::array<db::Value, kCertFieldCount> values;
    // IncomeStatus of the certification's first other-program row; nothing when it has none.
    std::optional<db::Value> firstOtherProgramIncomeStatus;

    const db::Value& operator[](CertField field) const { return values[static_cast<int>(field)]; }
    db::Value& operator[](CertField field) { return values[static_cast<int>(field)]; }
};

// The member fields the rules read, by their column names in Member.
enum class MemberField { DateOfBirth, FullTimeStudent, Disabled, MemberID, Relationship, FirstName, LastName, Count };
inline constexpr int kMemberFieldCount = static_cast<int>(MemberField::Count);

QString memberFieldName(MemberField field);

struct Member {
    std::array<db::Value, kMemberFieldCount> values;
    // The code of the member's first Race and Ethnicities row; nothing when it has no row.
    std::optional<db::Value> firstRace;
    std::optional<db::Value> firstEthnicity;

    const db::Value& operator[](MemberField field) const { return values[static_cast<int>(field)]; }
    db::Value& operator[](MemberField field) { return values[static_cast<int>(field)]; }
};

// The income-averaging election (gMinSetAsideElection's code for "Average Income").
inline constexpr short kIncomeAveragingElection = 99;

// A self-certification needs, of the income data, only the most recent income certification's
// date and household size; so does a "THIF" certification. A California self-certification may
// still carry the type it was imported under ("R") with IsSelfCertification 1: it is one all the
// same.
bool isSelfCertificationOrTHIF(const Certification& certification);

// Whether the certification's own fields lack data HUD requires. `election` is the set-aside
// election code of the certification's property (99 asks for the federal income designation).
bool certificationLacksHudData(const Certification& certification, short election);

// Whether a rule on `field` applies to the certification and finds the field missing: the same
// judgement as certificationLacksHudData, one field at a time.
bool fieldLacksHudData(const Certification& certification, CertField field, short election);

// The certification claims other programs and its first one lacks its income status.
bool otherProgramLacksIncomeStatus(const Certification& certification);

// Whether a household member lacks data HUD requires, its race and ethnicity included.
bool memberLacksHudData(const Member& member);

// A household that claims no tax credit (HUDTaxCredit holds a value other than 1) owes HUD none of
// this data; a Null HUDTaxCredit does not exempt.
bool exemptFromHudData(const db::Value& hudTaxCredit);

// The marks of a certification examined for the year and of its members, in the members' order.
struct Verdict {
    bool certification = false;
    std::vector<bool> members;
};
Verdict judgeCertification(const Certification& certification, const std::vector<Member>& members, short election);

}  // namespace hudrules
