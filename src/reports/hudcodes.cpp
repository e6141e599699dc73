/*
 * Turns the report file's codes into the words the HUD report databases show, using small fixed
 * tables of code and text pairs. Each lookup scans its table for an exact, case-sensitive match;
 * numeric codes are first converted to decimal text. An unknown code gives an empty string, except
 * that relationship falls back to "None Above". incomeStatus also gives empty for code 2 under the
 * AHDP program.
 */
#include "reports/hudcodes.h"

#include <algorithm>
#include <iterator>

namespace hudcodes {

namespace {

struct Word {
    const char* code;
    const char* text;
};

// The scan is linear and the first matching row wins, so "MI" gives "Move-In" while "mi" gives an
// empty string.
template <std::size_t N>
QString lookUp(const Word (&words)[N], const QString& code) {
    const auto found =
        std::find_if(std::begin(words), std::end(words), [&](const Word& w) { return code == QLatin1String(w.code); });
    return found == std::end(words) ? QString() : QString::fromLatin1(found->text);
}

constexpr Word kEventNames[] = {
    {"MI", "Move-In"},
    {"TI", "Transfer-In"},
    {"MO", "Move-Out"},
    {"TO", "Transfer-Out"},
    {"IC", "Initial Certification"},
    {"R", "Recertification"},
    {"SELF", "Self Certification"},
    {"IR", "Interim Certification"},
    {"GR", "Gross Rent"},
    {"A", "Adjustment"},
};

constexpr Word kRentAssistanceSources[] = {
    {"1", "1-HUD Multi-Family Project-Based Rental Assistance (PBRA)"},
    {"2", "2-Section 8 Moderate Rehabilitation"},
    {"3", "3-Public Housing Operating Subsidy"},
    {"4", "4-HOME Rental Assistance"},
    {"5", "5-HUD Housing Choice Voucher (HCV), tenant-based"},
    {"6", "6-HUD Project-Based Voucher (PBV)"},
    {"7", "7-USDA Section 521 Rental Assistance Program"},
    {"8", "8-Other Federal Rental Assistance"},
};

constexpr Word kTaxCredits[] = {{"1", "Allocated 4%"}, {"2", "Allocated 9%"}, {"3", "Tax-Exempt Bonds"}};

constexpr Word kIncomeStatuses[] = {{"1", "50%"}, {"2", "60%"}, {"3", "80%"}, {"4", "OI"}};

constexpr Word kRelationships[] = {
    {"C", "Child/Depend"}, {"F", "Foster"}, {"H", "Head"},   {"K", "Co-Head"},           {"L", "Live In"},
    {"N", "None Above"},   {"O", "Other"},  {"S", "Spouse"}, {"U", "Unborn/Anticipate"},
};

constexpr Word kDisabled[] = {{"D", "Yes"}, {"ND", "No"}, {"TDR", "Did Not Respond"}};

constexpr Word kRaces[] = {
    {"AI", "Amer Ind/Alkan"},
    {"A", "Asian"},
    {"AO", "Asian Other"},
    {"AIND", "Asian Ind"},
    {"ACH", "Chinese"},
    {"AF", "Filipino"},
    {"AJ", "Japanese"},
    {"AK", "Korean"},
    {"AV", "Vietnamese"},
    {"B", "Black/Af Amer"},
    {"NH", "Pac Islndr Othr"},
    {"PO", "Pac Islndr Othr"},
    {"PNH", "Nat Hawaiian"},
    {"PGC", "Guaman or Cham"},
    {"PS", "Samoan"},
    {"O", "Other"},
    {"W", "White"},
    {"TDR", "Did Not Respond"},
};

constexpr Word kEthnicities[] = {
    {"H", "Hispc/Latino"},       {"N", "Not Hisp/Latino"},   {"PR", "Puerto Rican"}, {"C", "Cuban"},
    {"MAC", "Mex/MexAmer/Chic"}, {"O", "Other Hisp/Latino"}, {"TDR", "No Respnse"},
};

}  // namespace

QString eventName(const QString& eventType) { return lookUp(kEventNames, eventType); }

// The code is turned into decimal text before the lookup, so 5 matches "5", and 0 or 9 give an
// empty string.
QString rentAssistanceSource(int code) { return lookUp(kRentAssistanceSources, QString::number(code)); }

QString taxCredit(int code) { return lookUp(kTaxCredits, QString::number(code)); }

QString incomeStatus(const QString& program, int code) {
    // Code 2 gives "60%" for HOME or TaxExempt but an empty string for AHDP; every other program
    // and code pair goes through the table unchanged.
    if (program == QLatin1String("AHDP") && code == 2) {
        return {};
    }
    return lookUp(kIncomeStatuses, QString::number(code));
}

QString relationship(const QString& code) {
    const QString word = lookUp(kRelationships, code);
    // An empty or unknown code, such as "Z", gives "None Above" instead of an empty string.
    return word.isEmpty() ? QStringLiteral("None Above") : word;
}

QString disabled(const QString& code) { return lookUp(kDisabled, code); }

QString race(const QString& code) { return lookUp(kRaces, code); }

QString ethnicity(const QString& code) { return lookUp(kEthnicities, code); }

}  // namespace hudcodes
