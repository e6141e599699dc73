/*
 * Decides, from field values already in memory, whether a certification or its household members
 * lack data HUD requires. A rule table pairs each certification field with the condition under
 * which it is required and with the test for what counts as missing. certificationLacksHudData
 * scans that table, stops at the first hit and then adds the other-program income-status check;
 * fieldLacksHudData applies the same table to one field. Member checks test fixed fields and the
 * first race and ethnicity codes. judgeCertification combines both, after letting a HUDTaxCredit
 * value other than 1 exempt the whole household.
 */
#include "verification/hudrules.h"

#include "common/membercodes.h"

namespace hudrules {

namespace {

using CF = CertField;
using MF = MemberField;

// Indexed by CertField's integer value, so the names must stay in the enum's order: the snapshot
// queries build their column lists from this table.
const char* const kCertFieldNames[kCertFieldCount] = {
    "EventType",
    "IsSelfCertification",
    "EffectiveDateofMostRecentIncomeCertification",
    "HouseholdSizeAtMostRecentIncomeCertification",
    "LihtcQualificationDate",
    "AnnualIncome",
    "FederalMaxEligibleIncome",
    "HouseholdIncomeAtMostRecentQualificationDate",
    "HouseholdSizeAtMostRecentQualificationDate",
    "FederalIncomeDesignation",
    "TenantRent",
    "UtilityAllowance",
    "NonOptionalCharges",
    "GrossRent",
    "FederalMaxEligibleLIHTCRent",
    "FederalRentAssistanceAmount",
    "OtherNonFederalRentAssistance",
    "TotalMonthlyRentAssistance",
    "SourcesOfFederalRentAssistance",
    "AllStudentHousehold",
    "StudentUseCode",
    "HUDHOME",
    "HUDHOMEIncomeStatus",
    "HUDTaxExempt",
    "HUDTaxExemptIncomeStatus",
    "HUDAHDP",
    "HUDAHDPIncomeStatus",
    "HUDOtherPrograms",
    "HUDTaxCredit",
};

// Kept in MemberField's order, for the same reason as the certification names.
const char* const kMemberFieldNames[kMemberFieldCount] = {
    "DateOfBirth", "FullTimeStudent", "Disabled", "MemberID", "Relationship", "FirstName", "LastName",
};

// ---- comparisons with Null kept apart -----------------------------------------------------------

bool isText(const db::Value& value, QLatin1String code) { return !value.isNull() && value.toString() == code; }

// Empty text fails just as Null does, so a column holding "" counts as missing.
bool isNullOrEmpty(const db::Value& value) { return value.isNull() || value.toString().isEmpty(); }

// A numeric code; a Null is no code at all.
bool isCode(const db::Value& value, int code) { return !value.isNull() && value.toDouble() == code; }

// A Null amount is not positive, so a Null FederalRentAssistanceAmount never makes the sources
// field required.
bool isPositive(const db::Value& value) { return !value.isNull() && value.toDouble() > 0; }

// An income status that was not given: Null, or 0 (an empty or zero text in the text column of
// the other programs).
bool isNullOrZero(const db::Value& value) {
    if (value.isNull()) {
        return true;
    }
    // Text is trimmed and parsed, so "", " 0 " and "0.0" count as not given. "abc" fails to parse
    // and is not empty, so it counts as given.
    if (value.type() == db::Value::Type::Text) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const double number = text.toDouble(&ok);
        return text.isEmpty() || (ok && number == 0);
    }
    // Any other type compares numerically, so both 0 and 0.0 count as missing.
    return value.toDouble() == 0;
}

// ---- the certification rules, in their order ------------------------------------------------------

enum class When {
    // The conditions under which a rule's field is required, evaluated by applies against the
    // certification and the property's election.
    Always,
    SelfOrTHIF,
    NotSelfOrTHIF,
    NotSelfUnderIncomeAveraging,
    AssistanceAmountPositive,
    AllStudentHousehold,
    HOMEClaimed,
    TaxExemptClaimed,
    AHDPClaimed,
};

// NotApplicableCode flags the value 3 itself; any other value, Null included, passes that test.
enum class Missing { Null, NullOrEmpty, NullEmptyOrZeroText, NullOrZero, NotApplicableCode };

struct Rule {
    CF field;
    When when;
    Missing missing;
};

// certificationLacksHudData returns at the first rule that fails, so this order decides only which
// rule is hit first. For a self-certification, only the first two of the first eight rules apply.
const Rule kRules[] = {
    {CF::EffectiveDateofMostRecentIncomeCertification, When::SelfOrTHIF, Missing::Null},
    {CF::HouseholdSizeAtMostRecentIncomeCertification, When::SelfOrTHIF, Missing::Null},
    {CF::LihtcQualificationDate, When::NotSelfOrTHIF, Missing::Null},
    {CF::AnnualIncome, When::NotSelfOrTHIF, Missing::Null},
    {CF::FederalMaxEligibleIncome, When::NotSelfOrTHIF, Missing::Null},
    {CF::HouseholdIncomeAtMostRecentQualificationDate, When::NotSelfOrTHIF, Missing::Null},
    {CF::HouseholdSizeAtMostRecentQualificationDate, When::NotSelfOrTHIF, Missing::Null},
    {CF::FederalIncomeDesignation, When::NotSelfUnderIncomeAveraging, Missing::Null},
    {CF::TenantRent, When::Always, Missing::Null},
    {CF::UtilityAllowance, When::Always, Missing::Null},
    {CF::NonOptionalCharges, When::Always, Missing::Null},
    {CF::GrossRent, When::Always, Missing::Null},
    {CF::FederalMaxEligibleLIHTCRent, When::Always, Missing::Null},
    {CF::FederalRentAssistanceAmount, When::Always, Missing::Null},
    {CF::OtherNonFederalRentAssistance, When::Always, Missing::Null},
    {CF::TotalMonthlyRentAssistance, When::Always, Missing::Null},
    {CF::SourcesOfFederalRentAssistance, When::AssistanceAmountPositive, Missing::NullEmptyOrZeroText},
    {CF::StudentUseCode, When::AllStudentHousehold, Missing::NullOrEmpty},
    {CF::HUDHOMEIncomeStatus, When::HOMEClaimed, Missing::NullOrZero},
    {CF::HUDHOME, When::Always, Missing::NotApplicableCode},
    {CF::HUDTaxExemptIncomeStatus, When::TaxExemptClaimed, Missing::NullOrZero},
    {CF::HUDTaxExempt, When::Always, Missing::NotApplicableCode},
    {CF::HUDAHDPIncomeStatus, When::AHDPClaimed, Missing::NullOrZero},
    {CF::HUDAHDP, When::Always, Missing::NotApplicableCode},
};

// The election matters only for NotSelfUnderIncomeAveraging. For example, a certification that is
// not a self-certification and has election 99 needs FederalIncomeDesignation; with any other
// election it does not.
bool applies(When when, const Certification& c, short election) {
    switch (when) {
        case When::Always:
            return true;
        case When::SelfOrTHIF:
            return isSelfCertificationOrTHIF(c);
        case When::NotSelfOrTHIF:
            return !isSelfCertificationOrTHIF(c);
        case When::NotSelfUnderIncomeAveraging:
            return !isSelfCertificationOrTHIF(c) && election == kIncomeAveragingElection;
        case When::AssistanceAmountPositive:
            return isPositive(c[CF::FederalRentAssistanceAmount]);
        case When::AllStudentHousehold:
            return isCode(c[CF::AllStudentHousehold], 1);
        case When::HOMEClaimed:
            return isCode(c[CF::HUDHOME], 1);
        case When::TaxExemptClaimed:
            return isCode(c[CF::HUDTaxExempt], 1);
        case When::AHDPClaimed:
            return isCode(c[CF::HUDAHDP], 1);
    }
    // Reached only with a value outside the enumeration, and such a rule then applies to nothing.
    return false;
}

bool isMissing(Missing missing, const db::Value& value) {
    switch (missing) {
        case Missing::Null:
            return value.isNull();
        case Missing::NullOrEmpty:
            return isNullOrEmpty(value);
        case Missing::NullEmptyOrZeroText:
            // Only the exact text "0" is added here, so " 0" counts as given.
            return isNullOrEmpty(value) || value.toString() == QLatin1String("0");
        case Missing::NullOrZero:
            return isNullOrZero(value);
        case Missing::NotApplicableCode:
            return isCode(value, 3);
    }
    return false;
}

// A race or ethnicity that was never given: no row at all, or a first row holding the placeholder
// or nothing.
bool codeNotGiven(const std::optional<db::Value>& firstCode) {
    // A first row whose code is Null counts as given. Only a missing row, the placeholder code or
    // empty text fails.
    return !firstCode || (!firstCode->isNull() &&
                          (firstCode->toString() == membercodes::kMissingCode || firstCode->toString().isEmpty()));
}

}  // namespace

// The field must not be Count, which has no name in the table.
QString certFieldName(CertField field) { return QString::fromLatin1(kCertFieldNames[static_cast<int>(field)]); }

QString memberFieldName(MemberField field) { return QString::fromLatin1(kMemberFieldNames[static_cast<int>(field)]); }

// The exact text "SELF" or "THIF" in EventType is enough, as is IsSelfCertification equal to 1
// whatever the type.
bool isSelfCertificationOrTHIF(const Certification& c) {
    const db::Value& type = c[CF::EventType];
    return isText(type, QLatin1String("SELF")) || isText(type, QLatin1String("THIF")) ||
           isCode(c[CF::IsSelfCertification], 1);
}

// Only when every applicable rule passes does the other-program check decide the result.
bool certificationLacksHudData(const Certification& certification, short election) {
    for (const Rule& rule : kRules) {
        if (applies(rule.when, certification, election) && isMissing(rule.missing, certification[rule.field])) {
            return true;
        }
    }
    return otherProgramLacksIncomeStatus(certification);
}

// Leaves out the other-program check, so this can be false for every field while
// certificationLacksHudData is true.
bool fieldLacksHudData(const Certification& certification, CertField field, short election) {
    for (const Rule& rule : kRules) {
        if (rule.field == field && applies(rule.when, certification, election) &&
            isMissing(rule.missing, certification[rule.field])) {
            return true;
        }
    }
    return false;
}

// The other programs need the first program's income status once any is claimed.
bool otherProgramLacksIncomeStatus(const Certification& c) {
    // A certification that claims other programs but has no other-program row passes, because the
    // optional is empty. A first row whose status is Null, empty or 0 fails.
    return isCode(c[CF::HUDOtherPrograms], 1) && c.firstOtherProgramIncomeStatus &&
           isNullOrZero(*c.firstOtherProgramIncomeStatus);
}

bool memberLacksHudData(const Member& m) {
    // "MT" in Disabled and "NONE" in MemberID count as missing, just as Null or empty text does.
    const bool ownDataMissing = m[MF::DateOfBirth].isNull() || m[MF::FullTimeStudent].isNull() ||
                                isNullOrEmpty(m[MF::Disabled]) || isText(m[MF::Disabled], QLatin1String("MT")) ||
                                m[MF::MemberID].isNull() || isText(m[MF::MemberID], QLatin1String("NONE")) ||
                                isNullOrEmpty(m[MF::Relationship]) || isNullOrEmpty(m[MF::FirstName]) ||
                                isNullOrEmpty(m[MF::LastName]);
    return ownDataMissing || codeNotGiven(m.firstRace) || codeNotGiven(m.firstEthnicity);
}

// A Null value does not exempt, so the rules still apply; 0 or 2, for example, exempts, because
// isCode(…, 1) is false.
bool exemptFromHudData(const db::Value& hudTaxCredit) { return !hudTaxCredit.isNull() && !isCode(hudTaxCredit, 1); }

Verdict judgeCertification(const Certification& certification, const std::vector<Member>& members, short election) {
    Verdict verdict;
    // Every member starts unmarked, so an exempt household still gets one false entry per member.
    verdict.members.assign(members.size(), false);
    if (exemptFromHudData(certification[CF::HUDTaxCredit])) {
        return verdict;
    }
    verdict.certification = certificationLacksHudData(certification, election);
    for (std::size_t i = 0; i < members.size(); ++i) {
        verdict.members[i] = memberLacksHudData(members[i]);
        // Any marked member also marks the certification. The loop still judges every member, so
        // each one gets its own mark.
        verdict.certification = verdict.certification || verdict.members[i];
    }
    return verdict;
}

}  // namespace hudrules
