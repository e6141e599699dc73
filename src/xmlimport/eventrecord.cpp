#include "xmlimport/eventrecord.h"

#include <QDate>
#include <array>

#include "xmlimport/xmlvalues.h"

namespace {

using Staged = EventRecord::Staged;
using State = Staged::State;

Staged valueOf(const db::Value& v) { return Staged{State::Value, v}; }
Staged noValue() { return Staged{State::NoValue, {}}; }

// How the text of an element becomes its staged value.
enum class Rule {
    PlainText,        // the text unchanged
    TextRule,         // the text, no value when empty
    TextRuleMinus1,   // the text rule, and "-1" is no value
    NumberRule,       // the text when numeric, otherwise no value
    NumberRuleMinus1, // the number rule, and "-1" is no value
    PositiveOnly,     // the text when its leading number is above 0, otherwise no value
    ZeroOrOneElse3,   // the text when its leading number is 0 or 1, otherwise the number 3
    SelfCertification // "R" only: the text when its leading number is 0 or 1, otherwise 0
};

struct ElementRule {
    const char* element;
    const char* column;
    Rule rule;
};

constexpr std::array kElementRules = {
    ElementRule{"IsSelfCertification", "IsSelfCertification", Rule::SelfCertification},
    ElementRule{"UnitType", "UnitType", Rule::PlainText},
    ElementRule{"NumOccupants", "NumOccupants", Rule::PositiveOnly},
    ElementRule{"MaxEligibleIncome", "FederalMaxEligibleIncome", Rule::NumberRuleMinus1},
    ElementRule{"MaxLIHTCRent", "FederalMaxEligibleLIHTCRent", Rule::NumberRuleMinus1},
    ElementRule{"RentDesignation", "FederalRentDesignation", Rule::NumberRule},
    ElementRule{"SubsidyAmount", "FederalRentAssistanceAmount", Rule::NumberRuleMinus1},
    ElementRule{"SubsidyAmount", "TotalMonthlyRentAssistance", Rule::NumberRuleMinus1},
    ElementRule{"SubsidyType", "SourcesOfFederalRentAssistance", Rule::TextRule},
    ElementRule{"LIHTCQualificationDate", "LIHTCQualificationDate", Rule::TextRule},
    ElementRule{"HouseholdIncomeAtMostRecentQualificationDate", "HouseholdIncomeAtMostRecentQualificationDate",
                Rule::TextRuleMinus1},
    ElementRule{"HouseholdSizeAtMostRecentQualificationDate", "HouseholdSizeAtMostRecentQualificationDate",
                Rule::TextRule},
    ElementRule{"EffectiveDateofMostRecentIncomeCertification", "EffectiveDateofMostRecentIncomeCertification",
                Rule::TextRule},
    ElementRule{"HouseholdSizeAtMostRecentIncomeCertification", "HouseholdSizeAtMostRecentIncomeCertification",
                Rule::TextRule},
    ElementRule{"AnnualIncome", "AnnualIncome", Rule::NumberRuleMinus1},
    ElementRule{"FederalMaxEligibleIncome", "FederalMaxEligibleIncome", Rule::NumberRuleMinus1},
    ElementRule{"MostRestrictiveIncomeDesignation", "MostRestrictiveIncomeDesignation", Rule::NumberRule},
    ElementRule{"MostRestrictiveMaxLIHTCIncome", "MostRestrictiveMaxLIHTCIncome", Rule::NumberRuleMinus1},
    ElementRule{"FederalIncomeAveragingDesignation", "FederalIncomeAveragingDesignation", Rule::NumberRuleMinus1},
    ElementRule{"TenantRent", "TenantRent", Rule::NumberRuleMinus1},
    ElementRule{"UtilityAllowance", "UtilityAllowance", Rule::NumberRuleMinus1},
    ElementRule{"NonOptionalCharges", "NonOptionalCharges", Rule::NumberRuleMinus1},
    ElementRule{"FederalMaxEligibleLIHTCRent", "FederalMaxEligibleLIHTCRent", Rule::NumberRuleMinus1},
    ElementRule{"MostRestrictiveMaxLIHTCRent", "MostRestrictiveMaxLIHTCRent", Rule::NumberRuleMinus1},
    ElementRule{"MostRestrictiveRentDesignation", "MostRestrictiveRentDesignation", Rule::NumberRule},
    ElementRule{"FederalRentAssistanceAmount", "FederalRentAssistanceAmount", Rule::NumberRuleMinus1},
    ElementRule{"SourcesOfFederalRentAssistance", "SourcesOfFederalRentAssistance", Rule::PlainText},
    ElementRule{"OtherNonFederalRentAssistance", "OtherNonFederalRentAssistance", Rule::NumberRuleMinus1},
    ElementRule{"SourceOfOtherNonFederalRentAssistance", "SourceOfOtherNonFederalRentAssistance", Rule::PlainText},
    ElementRule{"TotalMonthlyRentAssistance", "TotalMonthlyRentAssistance", Rule::NumberRuleMinus1},
    ElementRule{"AllStudentHousehold", "AllStudentHousehold", Rule::ZeroOrOneElse3},
    ElementRule{"StudentUseCode", "StudentUseCode", Rule::PlainText},
};

// ProgramType's children: the column, and whether a present element that is not positive gives
// 3 (not applicable) or no value.
struct ProgramRule {
    const char* element;
    const char* column;
    bool threeWhenNotPositive;
};

constexpr std::array kProgramRules = {
    ProgramRule{"TaxCredit", "HUDTaxCredit", true},
    ProgramRule{"HOME", "HUDHOME", true},
    ProgramRule{"HOMEIncomeStatus", "HUDHOMEIncomeStatus", false},
    ProgramRule{"TaxExempt", "HUDTaxExempt", true},
    ProgramRule{"TaxExemptIncomeStatus", "HUDTaxExemptIncomeStatus", false},
    ProgramRule{"AHDP", "HUDAHDP", true},
    ProgramRule{"AHDPIncomeStatus", "HUDAHDPIncomeStatus", false},
    ProgramRule{"CDBG", "HUDCDBG", false},
    ProgramRule{"OtherHUD", "HUDOtherHUD", false},
    ProgramRule{"NationalHTF", "HUDNationalHTF", false},
    ProgramRule{"USDA", "HUDUSDA", false},
    ProgramRule{"OtherStateLocal", "HUDOtherStateLocal", false},
};

// The columns the row takes from the record as they are staged, in the order they are written.
constexpr std::array kStagedColumns = {
    "UnitType", "NumOccupants", "AllStudentHousehold", "StudentUseCode", "LIHTCQualificationDate",
    "HouseholdIncomeAtMostRecentQualificationDate", "HouseholdSizeAtMostRecentQualificationDate",
    "EffectiveDateofMostRecentIncomeCertification", "HouseholdSizeAtMostRecentIncomeCertification", "AnnualIncome",
    "TenantRent", "FederalMaxEligibleLIHTCRent", "MostRestrictiveMaxLIHTCRent", "FederalRentAssistanceAmount",
    "SourcesOfFederalRentAssistance", "OtherNonFederalRentAssistance", "SourceOfOtherNonFederalRentAssistance",
    "TotalMonthlyRentAssistance", "UtilityAllowance", "NonOptionalCharges", "HUDTaxCredit", "HUDHOME",
    "HUDHOMEIncomeStatus", "HUDTaxExempt", "HUDTaxExemptIncomeStatus", "HUDAHDP", "HUDAHDPIncomeStatus", "HUDCDBG",
    "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA", "HUDOtherStateLocal"};

constexpr std::array kDesignationColumns = {"MostRestrictiveIncomeDesignation", "FederalIncomeAveragingDesignation",
                                            "FederalRentDesignation", "MostRestrictiveRentDesignation"};

constexpr std::array kLimitColumns = {"FederalMaxEligibleIncome", "MostRestrictiveMaxLIHTCIncome"};

Staged applyRule(Rule rule, const QString& text, const QString& eventType) {
    const double leading = xmlvalues::leadingNumber(text);
    switch (rule) {
        case Rule::PlainText:
            return valueOf(text);
        case Rule::TextRule:
            return text.isEmpty() ? noValue() : valueOf(text);
        case Rule::TextRuleMinus1:
            return text.isEmpty() || text == QLatin1String("-1") ? noValue() : valueOf(text);
        case Rule::NumberRule:
            return xmlvalues::isNumeric(text) ? valueOf(text) : noValue();
        case Rule::NumberRuleMinus1:
            return xmlvalues::isNumeric(text) && text != QLatin1String("-1") ? valueOf(text) : noValue();
        case Rule::PositiveOnly:
            return leading > 0 ? valueOf(text) : noValue();
        case Rule::ZeroOrOneElse3:
            return leading == 0 || leading == 1 ? valueOf(text) : valueOf(3);
        case Rule::SelfCertification:
            if (eventType != QLatin1String("R")) {
                return Staged{};  // not used: the row gets 0 whatever the element says
            }
            return leading == 0 || leading == 1 ? valueOf(text) : valueOf(0);
    }
    return Staged{};
}

double leadingOf(const db::Value& v) {
    return v.type() == db::Value::Type::Text ? xmlvalues::leadingNumber(v.toString()) : v.toDouble();
}

// A staged value as a number when it is one (a numeric text or a number).
std::optional<double> stagedNumber(const db::Value& v) {
    return v.type() == db::Value::Type::Text ? xmlvalues::numericValue(v.toString()) : std::optional(v.toDouble());
}

// The staged value when its leading number is above 0; no value otherwise.
db::Value designation(const Staged& s) {
    return s.state == State::Value && leadingOf(s.value) > 0 ? s.value : db::Value();
}

// The leading number as a double, 0 when unset.
db::Value limit(const Staged& s) {
    switch (s.state) {
        case State::Unset:
            return 0.0;
        case State::NoValue:
            return {};
        case State::Value:
            return leadingOf(s.value);
    }
    return {};
}

// "R": 0 or 1 as staged, 0 for any other number, no value when unset or not a number.
db::Value selfCertification(const Staged& s, const QString& eventType) {
    if (eventType != QLatin1String("R")) {
        return 0;
    }
    const std::optional<double> n = s.state == State::Value ? stagedNumber(s.value) : std::nullopt;
    if (!n) {
        return {};
    }
    return *n == 0 || *n == 1 ? db::Value(*n) : db::Value(0);
}

}  // namespace

void EventRecord::clear() {
    values_.clear();
    const QDate first(1900, 1, 1);
    put(QStringLiteral("LIHTCQualificationDate"), valueOf(first));
    put(QStringLiteral("EffectiveDateofMostRecentIncomeCertification"), valueOf(first));
    for (const char* column : {"UnitType", "StudentUseCode", "SourceOfOtherNonFederalRentAssistance"}) {
        put(QString::fromLatin1(column), valueOf(QString()));
    }
}

bool EventRecord::stage(const QString& name, const QString& text, const QString& eventType) {
    bool known = false;
    for (const ElementRule& r : kElementRules) {
        if (name == QLatin1String(r.element)) {
            put(QString::fromLatin1(r.column), applyRule(r.rule, text, eventType));
            known = true;
        }
    }
    return known;
}

bool EventRecord::stageProgram(const QString& name, const QString& text) {
    for (const ProgramRule& r : kProgramRules) {
        if (name == QLatin1String(r.element)) {
            const bool positive = xmlvalues::leadingNumber(text) > 0;
            put(QString::fromLatin1(r.column),
                positive ? valueOf(text) : (r.threeWhenNotPositive ? valueOf(3) : noValue()));
            return true;
        }
    }
    return false;
}

const EventRecord::Staged& EventRecord::staged(const QString& column) const {
    static const Staged unset;
    const auto found = values_.constFind(column);
    return found == values_.constEnd() ? unset : *found;
}

void EventRecord::fillRow(xmlstaging::StagingWriter::Row& row, const QString& eventType) const {
    row.set(QStringLiteral("IsSelfCertification"), selfCertification(staged(QStringLiteral("IsSelfCertification")),
                                                                       eventType));
    for (const char* column : kStagedColumns) {
        const QString name = QString::fromLatin1(column);
        row.set(name, staged(name).value);
    }
    for (const char* column : kDesignationColumns) {
        const QString name = QString::fromLatin1(column);
        row.set(name, designation(staged(name)));
    }
    for (const char* column : kLimitColumns) {
        const QString name = QString::fromLatin1(column);
        row.set(name, limit(staged(name)));
    }
}
