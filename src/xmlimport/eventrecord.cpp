/*
 * Turns the child elements of one certification event in the XML into values for a row of the
 * staging table event. Each element name is matched against rule tables, and its text goes through
 * a rule that keeps it, drops it as no value, or replaces it with a fixed number. The results are
 * kept per column in values_. clear must run first for each record, since it sizes that list and
 * sets defaults. stage and stageProgram then fill it in XML order, and fillRow writes it into the
 * row, reshaping designations, limits and the self-certification flag. Column positions are found
 * once, by name, in the staging definition.
 */
#include "xmlimport/eventrecord.h"

#include <QDate>
#include <array>

#include "platform/apperror.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlnodes.h"
#include "xmlimport/xmlvalues.h"

namespace {

using Staged = EventRecord::Staged;
using State = Staged::State;

// A staged value that will be written; noValue marks an element that was present but yields an
// empty column.
Staged valueOf(const db::Value& v) { return Staged{State::Value, v}; }
Staged noValue() { return Staged{State::NoValue, {}}; }

// How the text of an element becomes its staged value.
enum class Rule {
    PlainText,         // the text unchanged
    TextRule,          // the text, no value when empty
    TextRuleMinus1,    // the text rule, and "-1" is no value
    NumberRule,        // the text when numeric, otherwise no value
    NumberRuleMinus1,  // the number rule, and "-1" is no value
    PositiveOnly,      // the text when its leading number is above 0, otherwise no value
    ZeroOrOneElse3,    // the text when its leading number is 0 or 1, otherwise the number 3
    SelfCertification  // "R" only: the text when its leading number is 0 or 1, otherwise 0
};

// Pairs one element name with the column it fills; a name may appear in several entries, and each
// of them is applied.
struct ElementRule {
    std::string_view element;
    const char* column;
    Rule rule;
};

// "SubsidyAmount" fills two columns. Several pairs of names write the same column, e.g.
// "MaxEligibleIncome" and "FederalMaxEligibleIncome", so the later of the two in the XML decides
// that column.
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
    std::string_view element;
    const char* column;
    bool threeWhenNotPositive;
};

// TaxCredit "0" stages 3, while HOMEIncomeStatus "0" stages no value.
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
constexpr std::array kStagedColumns = {"UnitType",
                                       "NumOccupants",
                                       "AllStudentHousehold",
                                       "StudentUseCode",
                                       "LIHTCQualificationDate",
                                       "HouseholdIncomeAtMostRecentQualificationDate",
                                       "HouseholdSizeAtMostRecentQualificationDate",
                                       "EffectiveDateofMostRecentIncomeCertification",
                                       "HouseholdSizeAtMostRecentIncomeCertification",
                                       "AnnualIncome",
                                       "TenantRent",
                                       "FederalMaxEligibleLIHTCRent",
                                       "MostRestrictiveMaxLIHTCRent",
                                       "FederalRentAssistanceAmount",
                                       "SourcesOfFederalRentAssistance",
                                       "OtherNonFederalRentAssistance",
                                       "SourceOfOtherNonFederalRentAssistance",
                                       "TotalMonthlyRentAssistance",
                                       "UtilityAllowance",
                                       "NonOptionalCharges",
                                       "HUDTaxCredit",
                                       "HUDHOME",
                                       "HUDHOMEIncomeStatus",
                                       "HUDTaxExempt",
                                       "HUDTaxExemptIncomeStatus",
                                       "HUDAHDP",
                                       "HUDAHDPIncomeStatus",
                                       "HUDCDBG",
                                       "HUDOtherHUD",
                                       "HUDNationalHTF",
                                       "HUDUSDA",
                                       "HUDOtherStateLocal"};

// Written only when their leading number is above 0; "0" or "-2" becomes an empty value.
constexpr std::array kDesignationColumns = {"MostRestrictiveIncomeDesignation", "FederalIncomeAveragingDesignation",
                                            "FederalRentDesignation", "MostRestrictiveRentDesignation"};

// Income limits are written as numbers rather than text.
constexpr std::array kLimitColumns = {"FederalMaxEligibleIncome", "MostRestrictiveMaxLIHTCIncome"};

// A column's position in the staging table `event`.
int fieldIndex(const char* column) {
    const db::TableDef& event = xmlstaging::stagingTable(QStringLiteral("event"));
    for (std::size_t i = 0; i < event.fields.size(); ++i) {
        if (event.fields[i].name == QLatin1String(column)) {
            return static_cast<int>(i);
        }
    }
    // A column absent from the staging definition throws, naming the column; through Positions
    // this surfaces on the first call to positions().
    throw AppError(err::ItemNotInCollection, QString::fromLatin1(column));
}

template <std::size_t N>
std::vector<int> fieldIndexes(const std::array<const char*, N>& columns) {
    std::vector<int> out;
    for (const char* column : columns) {
        out.push_back(fieldIndex(column));
    }
    return out;
}

// Every position is resolved when the single Positions is built. A column absent from the staging
// table therefore fails on first use rather than partway through a row.
struct Positions {
    // One index per rule entry, in table order, so elementRules[i] belongs to kElementRules[i].
    std::vector<int> elementRules = [] {
        std::vector<int> out;
        for (const ElementRule& r : kElementRules) {
            out.push_back(fieldIndex(r.column));
        }
        return out;
    }();
    std::vector<int> programRules = [] {
        std::vector<int> out;
        for (const ProgramRule& r : kProgramRules) {
            out.push_back(fieldIndex(r.column));
        }
        return out;
    }();
    std::vector<int> stagedColumns = fieldIndexes(kStagedColumns);
    std::vector<int> designationColumns = fieldIndexes(kDesignationColumns);
    std::vector<int> limitColumns = fieldIndexes(kLimitColumns);
    int selfCertification = fieldIndex("IsSelfCertification");
    int firstDate = fieldIndex("LIHTCQualificationDate");
    int secondDate = fieldIndex("EffectiveDateofMostRecentIncomeCertification");
    // The three text columns that clear preloads with an empty string.
    std::vector<int> emptyTexts =
        fieldIndexes(std::array<const char*, 3>{"UnitType", "StudentUseCode", "SourceOfOtherNonFederalRentAssistance"});
    // The size clear gives values_: one staged entry per staging field.
    std::size_t fieldCount = xmlstaging::stagingTable(QStringLiteral("event")).fields.size();
};

const Positions& positions() {
    // Built once, on first use, and shared by every record.
    static const Positions p;
    return p;
}

Staged applyRule(Rule rule, const QString& text, const QString& eventType) {
    // Computed for every rule, though only the last three rules read it.
    const double leading = xmlvalues::leadingNumber(text);
    switch (rule) {
        case Rule::PlainText:
            return valueOf(text);
        case Rule::TextRule:
            return text.isEmpty() ? noValue() : valueOf(text);
        case Rule::TextRuleMinus1:
            // e.g. "" and "-1" give no value, while "abc" is kept as text.
            return text.isEmpty() || text == QLatin1String("-1") ? noValue() : valueOf(text);
        case Rule::NumberRule:
            return xmlvalues::isNumeric(text) ? valueOf(text) : noValue();
        case Rule::NumberRuleMinus1:
            // e.g. "500" is kept as the text "500", while "-1" or a non-numeric text gives no
            // value.
            return xmlvalues::isNumeric(text) && text != QLatin1String("-1") ? valueOf(text) : noValue();
        case Rule::PositiveOnly:
            return leading > 0 ? valueOf(text) : noValue();
        case Rule::ZeroOrOneElse3:
            // e.g. "1" is kept as text, while "2" stages the number 3.
            return leading == 0 || leading == 1 ? valueOf(text) : valueOf(3);
        case Rule::SelfCertification:
            if (eventType != QLatin1String("R")) {
                return Staged{};  // not used: the row gets 0 whatever the element says
            }
            // For "R", "0" or "1" is kept and any other leading number stages 0.
            return leading == 0 || leading == 1 ? valueOf(text) : valueOf(0);
    }
    return Staged{};
}

double leadingOf(const db::Value& v) {
    // A text is read by its leading number; a stored number, such as the 3 staged by
    // ZeroOrOneElse3, is taken as it is.
    return v.type() == db::Value::Type::Text ? xmlvalues::leadingNumber(v.toString()) : v.toDouble();
}

// A staged value as a number when it is one (a numeric text or a number).
std::optional<double> stagedNumber(const db::Value& v) {
    // Non-text values, such as the 0 or 3 staged by rules, count as numbers directly.
    return v.type() == db::Value::Type::Text ? xmlvalues::numericValue(v.toString()) : std::optional(v.toDouble());
}

// The staged value when its leading number is above 0; no value otherwise.
db::Value designation(const Staged& s) {
    // e.g. "60" is kept as staged; "0", an element that got no value, or one never seen gives an
    // empty value.
    return s.state == State::Value && leadingOf(s.value) > 0 ? s.value : db::Value();
}

// The number as a double, 0 when unset. A limit written with thousands separators ("38,250")
// keeps its whole value.
db::Value limit(const Staged& s) {
    // A present element that got no value gives an empty value. A staged text is read whole when
    // numericValue accepts it and by its leading number otherwise.
    switch (s.state) {
        case State::Unset:
            return 0.0;
        case State::NoValue:
            return {};
        case State::Value:
            return stagedNumber(s.value).value_or(leadingOf(s.value));
    }
    return {};
}

// "R": 0 or 1 as staged, 0 for any other number, no value when unset or not a number.
db::Value selfCertification(const Staged& s, const QString& eventType) {
    // Every other event type writes 0 whatever was staged.
    if (eventType != QLatin1String("R")) {
        return 0;
    }
    // For "R", an entry that is unset or has no value gives an empty column; e.g. "1" writes 1 and
    // "7" writes 0.
    const std::optional<double> n = s.state == State::Value ? stagedNumber(s.value) : std::nullopt;
    if (!n) {
        return {};
    }
    return *n == 0 || *n == 1 ? db::Value(*n) : db::Value(0);
}

}  // namespace

void EventRecord::clear() {
    const Positions& p = positions();
    // Resets every column to a default entry. This sizes values_, so it has to come before stage
    // and stageProgram for each record.
    values_.assign(p.fieldCount, Staged{});
    // Both date columns start at 1 January 1900, so a record lacking those elements still writes a
    // date.
    const QDate first(1900, 1, 1);
    put(p.firstDate, valueOf(first));
    put(p.secondDate, valueOf(first));
    for (const int column : p.emptyTexts) {
        // These three text columns start as empty strings rather than default entries.
        put(column, valueOf(QString()));
    }
}

bool EventRecord::stage(std::string_view name, pugi::xml_node element, const QString& eventType) {
    // known records whether any rule matched, so the element text is read only once even when the
    // name fills several columns.
    bool known = false;
    QString text;
    for (std::size_t i = 0; i < kElementRules.size(); ++i) {
        if (name == kElementRules[i].element) {
            if (!known) {
                text = xmlnodes::textOf(element);
                known = true;
            }
            // Each matching entry writes its own column. A false return tells the caller the name
            // is none of these elements.
            put(positions().elementRules[i], applyRule(kElementRules[i].rule, text, eventType));
        }
    }
    return known;
}

bool EventRecord::stageProgram(std::string_view name, pugi::xml_node element) {
    for (std::size_t i = 0; i < kProgramRules.size(); ++i) {
        // Each program name appears once, so the loop stops at the first match.
        if (name == kProgramRules[i].element) {
            const QString text = xmlnodes::textOf(element);
            // e.g. "2" is kept as text; "0" stages 3 or no value, depending on the entry's flag.
            const bool positive = xmlvalues::leadingNumber(text) > 0;
            put(positions().programRules[i],
                positive ? valueOf(text) : (kProgramRules[i].threeWhenNotPositive ? valueOf(3) : noValue()));
            return true;
        }
    }
    return false;
}

void EventRecord::fillRow(xmlstaging::StagingWriter::Row& row, const QString& eventType) const {
    const Positions& p = positions();
    // The self-certification column, the unchanged columns, the designations and the limits are
    // distinct, so each is set once here. Staging fields outside these lists are not set by this
    // method.
    row.set(p.selfCertification, selfCertification(staged(p.selfCertification), eventType));
    for (const int column : p.stagedColumns) {
        row.set(column, staged(column).value);
    }
    for (const int column : p.designationColumns) {
        row.set(column, designation(staged(column)));
    }
    for (const int column : p.limitColumns) {
        row.set(column, limit(staged(column)));
    }
}
