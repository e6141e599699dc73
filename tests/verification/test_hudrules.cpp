// The HUD data rules for the certification examined for the year and for its household members.
#include <gtest/gtest.h>

#include <functional>

#include "verification/hudrules.h"

namespace {

using hudrules::CertField;
using hudrules::MemberField;

// A recertification that lacks nothing, under the 40/60 election.
hudrules::Certification completeCertification() {
    // Builds the baseline every case starts from, so that each table entry below shows which
    // single change makes `certificationLacksHudData` answer true. The "Complete" case checks that
    // this baseline itself is found complete under election 60.
    hudrules::Certification c;
    c[CertField::EventType] = "R";
    c[CertField::EffectiveDateofMostRecentIncomeCertification] = "2024-03-01";
    c[CertField::HouseholdSizeAtMostRecentIncomeCertification] = 2;
    c[CertField::LihtcQualificationDate] = "2022-03-01";
    c[CertField::AnnualIncome] = 31000.0;
    c[CertField::FederalMaxEligibleIncome] = 42000.0;
    c[CertField::HouseholdIncomeAtMostRecentQualificationDate] = 29000.0;
    c[CertField::HouseholdSizeAtMostRecentQualificationDate] = 2;
    c[CertField::FederalIncomeDesignation] = 60;
    // Every rent and assistance amount is given as 0.0, so no amount is Null. Federal assistance
    // of 0 also asks for no source, because the cases below ask for a source only when the amount
    // is above 0.
    for (CertField amount :
         {CertField::TenantRent, CertField::UtilityAllowance, CertField::NonOptionalCharges, CertField::GrossRent,
          CertField::FederalMaxEligibleLIHTCRent, CertField::FederalRentAssistanceAmount,
          CertField::OtherNonFederalRentAssistance, CertField::TotalMonthlyRentAssistance}) {
        c[amount] = 0.0;
    }
    // The tenant rent is the one amount above zero. It is set after the loop so the loop's 0.0
    // does not overwrite it.
    c[CertField::TenantRent] = 850.0;
    // The value 2 sets these program flags and the all-student answer to the state the cases treat
    // as asking nothing more. A program flag of 2 needs no income status, and a student answer
    // other than 1 needs no use code.
    for (CertField flag : {CertField::HUDHOME, CertField::HUDTaxExempt, CertField::HUDAHDP, CertField::HUDOtherPrograms,
                           CertField::AllStudentHousehold}) {
        c[flag] = 2;
    }
    // A tax-credit claim of 1 is the claim under which `judgeCertification` keeps its marks, as
    // `TaxCreditClaimDecidesWhetherAnyMarkStays` shows.
    c[CertField::HUDTaxCredit] = 1;
    return c;
}

// One row of the certification table. `name` becomes the test name, `change` edits a fresh
// complete certification, `election` is passed through unchanged, and `missing` is the expected
// verdict.
struct CertCase {
    const char* name;
    std::function<void(hudrules::Certification&)> change;
    short election;
    bool missing;
};

// gtest finds this overload by argument-dependent lookup, so failure messages print the case name
// rather than the struct's raw bytes.
void PrintTo(const CertCase& c, std::ostream* os) { *os << c.name; }

class CertificationRules : public ::testing::TestWithParam<CertCase> {};

TEST_P(CertificationRules, DecideWhetherHudDataAreMissing) {
    hudrules::Certification c = completeCertification();
    // The change is applied to a copy made for this run only. One case's edits therefore never
    // leak into another case.
    GetParam().change(c);
    EXPECT_EQ(hudrules::certificationLacksHudData(c, GetParam().election), GetParam().missing);
}

// Lets the generic lambdas below assign string literals, numbers and `nullptr` through one
// conversion to `db::Value`. In this table `nullptr` writes a Null field.
void set(hudrules::Certification& c, CertField field, const db::Value& value) { c[field] = value; }

// Each case edits one rule's fields. For example, "AssistanceWithSourceZero" sets federal
// assistance to 150.0 with source "0", and expects missing, because "0" counts as no source.
const CertCase kCertCases[] = {
    {"Complete", [](auto&) {}, 60, false},
    // Self-certifications and THIF need the most recent income certification, others the qualification.
    {"SelfWithoutQualificationDate",
     [](auto& c) {
         set(c, CertField::EventType, "SELF");
         set(c, CertField::LihtcQualificationDate, nullptr);
         set(c, CertField::AnnualIncome, nullptr);
     },
     99, false},
    {"SelfWithoutEffectiveDate",
     [](auto& c) {
         set(c, CertField::EventType, "SELF");
         set(c, CertField::EffectiveDateofMostRecentIncomeCertification, nullptr);
     },
     60, true},
    {"THIFWithoutHouseholdSizeAtCertification",
     [](auto& c) {
         set(c, CertField::EventType, "THIF");
         set(c, CertField::HouseholdSizeAtMostRecentIncomeCertification, nullptr);
     },
     60, true},
    {"LowerCaseSelfIsNoSelfCertification",
     [](auto& c) {
         set(c, CertField::EventType, "self");
         set(c, CertField::LihtcQualificationDate, nullptr);
     },
     60, true},
    {"RecertificationWithoutEffectiveDate",
     [](auto& c) { set(c, CertField::EffectiveDateofMostRecentIncomeCertification, nullptr); }, 60, false},
    {"ImportedSelfCertificationKeptItsRecertificationType",
     [](auto& c) {
         set(c, CertField::IsSelfCertification, 1);
         set(c, CertField::LihtcQualificationDate, nullptr);
     },
     60, false},
    {"RecertificationWithoutQualificationDate", [](auto& c) { set(c, CertField::LihtcQualificationDate, nullptr); }, 60,
     true},
    {"WithoutHouseholdSizeAtQualification",
     [](auto& c) { set(c, CertField::HouseholdSizeAtMostRecentQualificationDate, nullptr); }, 60, true},
    {"ZeroIncomeIsGiven", [](auto& c) { set(c, CertField::AnnualIncome, 0.0); }, 60, false},
    // The designation is asked for under income averaging only.
    {"IncomeAveragingWithoutDesignation", [](auto& c) { set(c, CertField::FederalIncomeDesignation, nullptr); }, 99,
     true},
    {"FortySixtyWithoutDesignation", [](auto& c) { set(c, CertField::FederalIncomeDesignation, nullptr); }, 60, false},
    {"SelfUnderIncomeAveragingWithoutDesignation",
     [](auto& c) {
         set(c, CertField::EventType, "SELF");
         set(c, CertField::FederalIncomeDesignation, nullptr);
     },
     99, false},
    {"WithoutTenantRent", [](auto& c) { set(c, CertField::TenantRent, nullptr); }, 60, true},
    {"WithoutTotalAssistance", [](auto& c) { set(c, CertField::TotalMonthlyRentAssistance, nullptr); }, 60, true},
    // The source of federal assistance is needed for an amount above 0 only, and "0" is none.
    {"AssistanceWithoutSource", [](auto& c) { set(c, CertField::FederalRentAssistanceAmount, 150.0); }, 60, true},
    {"AssistanceWithSourceZero",
     [](auto& c) {
         set(c, CertField::FederalRentAssistanceAmount, 150.0);
         set(c, CertField::SourcesOfFederalRentAssistance, "0");
     },
     60, true},
    {"AssistanceWithEmptySource",
     [](auto& c) {
         set(c, CertField::FederalRentAssistanceAmount, 150.0);
         set(c, CertField::SourcesOfFederalRentAssistance, "");
     },
     60, true},
    {"AssistanceWithSource",
     [](auto& c) {
         set(c, CertField::FederalRentAssistanceAmount, 150.0);
         set(c, CertField::SourcesOfFederalRentAssistance, "2");
     },
     60, false},
    {"NegativeAssistanceNeedsNoSource", [](auto& c) { set(c, CertField::FederalRentAssistanceAmount, -5.0); }, 60,
     false},
    {"StudentsWithoutUseCode",
     [](auto& c) {
         set(c, CertField::AllStudentHousehold, 1);
         set(c, CertField::StudentUseCode, "");
     },
     60, true},
    {"NoStudentTestUnlessAllStudents",
     [](auto& c) {
         set(c, CertField::AllStudentHousehold, 3);
         set(c, CertField::StudentUseCode, nullptr);
     },
     60, false},
    // A program flag of 1 asks for its income status; 3 is missing in itself; 2 and Null ask nothing.
    {"HomeWithoutIncomeStatus", [](auto& c) { set(c, CertField::HUDHOME, 1); }, 60, true},
    {"HomeWithZeroIncomeStatus",
     [](auto& c) {
         set(c, CertField::HUDHOME, 1);
         set(c, CertField::HUDHOMEIncomeStatus, 0);
     },
     60, true},
    {"HomeWithIncomeStatus",
     [](auto& c) {
         set(c, CertField::HUDHOME, 1);
         set(c, CertField::HUDHOMEIncomeStatus, 2);
     },
     60, false},
    {"HomeNotApplicable",
     [](auto& c) {
         set(c, CertField::HUDHOME, 3);
         set(c, CertField::HUDHOMEIncomeStatus, 2);
     },
     60, true},
    {"HomeNullNeedsNothing", [](auto& c) { set(c, CertField::HUDHOME, nullptr); }, 60, false},
    {"TaxExemptWithoutIncomeStatus", [](auto& c) { set(c, CertField::HUDTaxExempt, 1); }, 60, true},
    {"TaxExemptNotApplicable", [](auto& c) { set(c, CertField::HUDTaxExempt, 3); }, 60, true},
    {"AHDPWithoutIncomeStatus", [](auto& c) { set(c, CertField::HUDAHDP, 1); }, 60, true},
    {"AHDPNotApplicable", [](auto& c) { set(c, CertField::HUDAHDP, 3); }, 60, true},
    // Other programs: only the first program row's income status counts, and only with a row.
    {"OtherProgramsWithoutRows", [](auto& c) { set(c, CertField::HUDOtherPrograms, 1); }, 60, false},
    {"OtherProgramWithoutIncomeStatus",
     [](auto& c) {
         set(c, CertField::HUDOtherPrograms, 1);
         // `firstOtherProgramIncomeStatus` is kept apart from the field map. Assigning a Null
         // value stands for a first program row with no status, while leaving it unset means there
         // is no row at all, which "OtherProgramsWithoutRows" expects to pass.
         c.firstOtherProgramIncomeStatus = db::Value();
     },
     60, true},
    {"OtherProgramWithZeroText",
     [](auto& c) {
         set(c, CertField::HUDOtherPrograms, 1);
         // The text "0" counts as no status, the same way "0" counts as no source of assistance.
         c.firstOtherProgramIncomeStatus = db::Value("0");
     },
     60, true},
    {"OtherProgramWithIncomeStatus",
     [](auto& c) {
         set(c, CertField::HUDOtherPrograms, 1);
         // Any other status text, such as "50", satisfies the rule when programs are claimed.
         c.firstOtherProgramIncomeStatus = db::Value("50");
     },
     60, false},
    {"OtherProgramRowsNotClaimed", [](auto& c) { c.firstOtherProgramIncomeStatus = db::Value(); }, 60, false},
};

// The name generator turns each case's `name` into its test name. gtest accepts only letters,
// digits and underscores there, and a repeated name would fail registration.
INSTANTIATE_TEST_SUITE_P(Table, CertificationRules, ::testing::ValuesIn(kCertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A member that lacks nothing: a date of birth, answers, names, a race and an ethnicity.
hudrules::Member completeMember() {
    // The member baseline, which the "Complete" member case expects to lack nothing.
    hudrules::Member m;
    m[MemberField::DateOfBirth] = "1980-03-01";
    m[MemberField::FullTimeStudent] = 2;
    // "ND" is an accepted disability answer. The cases reject "MT", an empty string and Null, and
    // accept "TDR".
    m[MemberField::Disabled] = "ND";
    // The cases reject the identifier "NONE" and a Null identifier, but accept this one.
    m[MemberField::MemberID] = "1234";
    m[MemberField::Relationship] = "H";
    m[MemberField::FirstName] = "Ana";
    m[MemberField::LastName] = "Ruiz";
    // Race and ethnicity come from separate rows, not from the field map. Calling `reset()` means
    // there is no row, which is missing. A row holding Null passes ("FirstRaceNull"). A row
    // holding "MISSING" or "" fails.
    m.firstRace = db::Value("W");
    m.firstEthnicity = db::Value("NH");
    return m;
}

// One row of the member table. Members have no election, so each case carries only its edit and
// the expected verdict.
struct MemberCase {
    const char* name;
    std::function<void(hudrules::Member&)> change;
    bool missing;
};

void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

class MemberRules : public ::testing::TestWithParam<MemberCase> {};

// As with certifications, each case edits its own fresh copy of the complete member.
TEST_P(MemberRules, DecideWhetherHudDataAreMissing) {
    hudrules::Member m = completeMember();
    GetParam().change(m);
    EXPECT_EQ(hudrules::memberLacksHudData(m), GetParam().missing);
}

// "BlankLastNameIsGiven" expects a single space to count as a name. The name check therefore
// rejects only empty or Null values and does not trim blanks.
const MemberCase kMemberCases[] = {
    {"Complete", [](auto&) {}, false},
    {"WithoutDateOfBirth", [](auto& m) { m[MemberField::DateOfBirth] = db::Value(); }, true},
    {"WithoutStudentAnswer", [](auto& m) { m[MemberField::FullTimeStudent] = db::Value(); }, true},
    {"DisabledBlankEntry", [](auto& m) { m[MemberField::Disabled] = "MT"; }, true},
    {"DisabledEmpty", [](auto& m) { m[MemberField::Disabled] = ""; }, true},
    {"DisabledNull", [](auto& m) { m[MemberField::Disabled] = db::Value(); }, true},
    {"DisabledAnswerGiven", [](auto& m) { m[MemberField::Disabled] = "TDR"; }, false},
    {"WithoutIdentifier", [](auto& m) { m[MemberField::MemberID] = "NONE"; }, true},
    {"IdentifierNull", [](auto& m) { m[MemberField::MemberID] = db::Value(); }, true},
    {"WithoutRelationship", [](auto& m) { m[MemberField::Relationship] = ""; }, true},
    {"WithoutFirstName", [](auto& m) { m[MemberField::FirstName] = db::Value(); }, true},
    {"WithoutLastName", [](auto& m) { m[MemberField::LastName] = ""; }, true},
    {"BlankLastNameIsGiven", [](auto& m) { m[MemberField::LastName] = " "; }, false},
    {"WithoutRaceRow", [](auto& m) { m.firstRace.reset(); }, true},
    {"FirstRaceMissing", [](auto& m) { m.firstRace = db::Value("MISSING"); }, true},
    {"FirstRaceEmpty", [](auto& m) { m.firstRace = db::Value(""); }, true},
    {"FirstRaceNull", [](auto& m) { m.firstRace = db::Value(); }, false},
    {"WithoutEthnicityRow", [](auto& m) { m.firstEthnicity.reset(); }, true},
    {"FirstEthnicityMissing", [](auto& m) { m.firstEthnicity = db::Value("MISSING"); }, true},
};

INSTANTIATE_TEST_SUITE_P(Table, MemberRules, ::testing::ValuesIn(kMemberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The household that claims no tax credit owes nothing; a Null claim does not exempt.
TEST(HudVerdict, TaxCreditClaimDecidesWhetherAnyMarkStays) {
    // The certification is made incomplete by a Null rent, so its own fields would mark it
    // whenever marks are kept.
    hudrules::Certification c = completeCertification();
    c[CertField::TenantRent] = db::Value();
    hudrules::Member incomplete = completeMember();
    // Only the second member lacks data. The first stays complete, so it is never marked whatever
    // the tax-credit claim.
    incomplete[MemberField::LastName] = db::Value();
    const std::vector<hudrules::Member> members{completeMember(), incomplete};

    struct Case {
        db::Value taxCredit;
        bool marked;
    };
    // Claims of 1 and Null keep every mark. Claims of 2 and 0 clear all of them, including the
    // member's, even though the data are still missing.
    for (const Case& k : {Case{1, true}, Case{db::Value(), true}, Case{2, false}, Case{0, false}}) {
        // The trace labels each failure with the claim under test, since all four runs share the
        // same expectations.
        SCOPED_TRACE(k.taxCredit.toString().toStdString());
        c[CertField::HUDTaxCredit] = k.taxCredit;
        // Election 60 is used, so the missing income designation rule (income averaging only)
        // plays no part here.
        const hudrules::Verdict v = hudrules::judgeCertification(c, members, 60);
        EXPECT_EQ(v.certification, k.marked);
        // The verdict lists one flag per member, in input order. For the claim 1 this is {false,
        // true}.
        EXPECT_EQ(v.members, (std::vector<bool>{false, k.marked}));
    }
}

// One incomplete member marks the certification whose own fields are complete.
TEST(HudVerdict, AnIncompleteMemberMarksItsCertification) {
    // Only the date of birth is removed. The certification fields keep the baseline's claim of 1,
    // so marks are kept.
    hudrules::Member incomplete = completeMember();
    incomplete[MemberField::DateOfBirth] = db::Value();
    const hudrules::Verdict v =
        hudrules::judgeCertification(completeCertification(), {completeMember(), incomplete}, 60);
    // A complete certification is still marked when one of its members is incomplete.
    EXPECT_TRUE(v.certification);
    EXPECT_EQ(v.members, (std::vector<bool>{false, true}));
    // With no members, a complete certification has nothing that marks it.
    EXPECT_FALSE(hudrules::judgeCertification(completeCertification(), {}, 60).certification);
}

}  // namespace
