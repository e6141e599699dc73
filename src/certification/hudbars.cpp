/*
 * Judges what a certification lacks for HUD, on views built from the HUD verification's rule
 * loader. storedHudView loads the certification, its members and their numbers by key.
 * enteredHudView starts from that and lays the values the save would write over it. judgeHudBars
 * then combines the hudrules field and member checks with the window's two own checks into the
 * three bars and the other-programs box. The type text, election and reporting-year flag on the
 * view gate the judgement, so callers must set them before judging.
 */
#include "certification/hudbars.h"

#include <QStringList>
#include <algorithm>

#include "verification/hudsnapshot.h"

namespace tic {

namespace {

using CF = hudrules::CertField;

// The fields of the tab "Part V. Income Eligibility / Part VI. Rent". The LIHTC qualification date
// stands in the certification's head, under no bar: its own colour tells.
const CF kIncomeRentFields[] = {
    CF::EffectiveDateofMostRecentIncomeCertification,
    CF::HouseholdSizeAtMostRecentIncomeCertification,
    CF::AnnualIncome,
    CF::FederalMaxEligibleIncome,
    CF::HouseholdIncomeAtMostRecentQualificationDate,
    CF::HouseholdSizeAtMostRecentQualificationDate,
    CF::FederalIncomeDesignation,
    CF::TenantRent,
    CF::UtilityAllowance,
    CF::NonOptionalCharges,
    CF::GrossRent,
    CF::FederalMaxEligibleLIHTCRent,
    CF::FederalRentAssistanceAmount,
    CF::OtherNonFederalRentAssistance,
    CF::TotalMonthlyRentAssistance,
    CF::SourcesOfFederalRentAssistance,
};

// The fields of the tab "Part VII. Student / Part VIII. Programs".
const CF kStudentProgramFields[] = {
    CF::StudentUseCode, CF::HUDHOMEIncomeStatus, CF::HUDHOME, CF::HUDTaxExemptIncomeStatus,
    CF::HUDTaxExempt,   CF::HUDAHDPIncomeStatus, CF::HUDAHDP,
};

// True as soon as one field of the array lacks HUD data; later fields are not checked.
template <std::size_t N>
bool anyLacks(const HudView& view, const CF (&fields)[N]) {
    return std::any_of(std::begin(fields), std::end(fields), [&view](CF f) { return lacksHudField(view, f); });
}

// The brace order follows CertificationKeyValues: property number, BIN, unit ID, effective date
// (as a database value), type, event number.
hudverify::CertificationKeyValues keyValues(const unitentry::CertificationKey& key) {
    return {key.unit.propNumber,      key.unit.bin,  key.unit.unitID,
            db::Value(key.eventDate), key.eventType, key.eventNumber};
}

// The rule fields among the fields a save writes.
void takeSavedFields(hudrules::Certification& certification, const unitentry::Fields& fields) {
    // Each saved field is compared by name against every rule field name, so a field that names no
    // rule field is ignored. If a name occurs twice, the later value wins.
    for (const unitentry::Field& field : fields) {
        for (int i = 0; i < hudrules::kCertFieldCount; ++i) {
            if (field.name == hudrules::certFieldName(static_cast<CF>(i))) {
                // The rule value's index is the CertField's underlying number, the same number the
                // loop cast to find the name.
                certification.values[static_cast<std::size_t>(i)] = field.value;
            }
        }
    }
}

// An amount stored as 0 or 0.00 counts as not given, the same as Null.
bool isZeroOrNull(const db::Value& value) { return value.isNull() || value.toDouble() == 0; }

}  // namespace

// Matching is exact and case-sensitive: six display texts and six codes. "mi" or "Move Out" is not
// a HUD-reported type.
bool isHudReportedType(const QString& typeText) {
    // Static, so the list is built once, on the first call.
    static const QStringList types{
        QStringLiteral("Move In"), QStringLiteral("Transfer In"),
        QStringLiteral("Interim"), QStringLiteral("Recertification"),
        QStringLiteral("THIF"),    QStringLiteral("Initial"),
        QStringLiteral("MI"),      QStringLiteral("TI"),
        QStringLiteral("IR"),      QStringLiteral("R"),
        QStringLiteral("SELF"),    QStringLiteral("IC"),
    };
    return types.contains(typeText);
}

bool isLeavingTypeText(const QString& typeText) {
    return typeText == QLatin1String("Move Out") || typeText == QLatin1String("Transfer Out") ||
           typeText == QLatin1String("MO") || typeText == QLatin1String("TO");
}

bool inReportingYear(const QString& eventDateText, const QString& reportingYear) {
    // Only a four-character year can match, and it is compared with the date text's last four
    // characters. With year "2024", "03-15-2024" matches but "3/15/24" does not. An empty year
    // never matches.
    return reportingYear.size() == 4 && eventDateText.right(4) == reportingYear;
}

std::optional<HudView> storedHudView(db::Database& db, const unitentry::CertificationKey& key) {
    std::optional<hudverify::CertificationRules> rules = hudverify::loadCertificationRules(db, keyValues(key));
    // The loader found no such certification.
    if (!rules) {
        return std::nullopt;
    }
    // The election, type text and reporting-year flag keep their defaults (0, empty, false). With
    // an empty type text, judgeHudBars reports nothing until the caller sets the type.
    HudView view;
    view.certification = std::move(rules->certification);
    view.members = std::move(rules->members);
    view.memberNumbers = std::move(rules->memberNumbers);
    return view;
}

std::optional<HudView> enteredHudView(db::Database& db, const CertificationEntries& entries,
                                      const SaveContext& context) {
    // The household and the other programs stay as stored; only the certification's own rule
    // fields come from the entries.
    std::optional<HudView> view = storedHudView(db, context.stored);
    if (!view) {
        return std::nullopt;
    }
    // Rule fields the save does not write keep their stored values.
    takeSavedFields(view->certification, savedFields(entries, context));
    // When the save drops the other programs, their first income status is cleared, so the view is
    // judged as if they were already gone.
    if (context.deleteOtherPrograms) {
        view->certification.firstOtherProgramIncomeStatus.reset();
    }
    view->election = context.setAsideElection;
    view->typeText = entries.typeText;
    return view;
}

bool lacksHudField(const HudView& view, hudrules::CertField field) {
    return hudrules::fieldLacksHudData(view.certification, field, view.election);
}

bool studentStatusUnanswered(const HudView& view) {
    const db::Value& answer = view.certification[CF::AllStudentHousehold];
    // Null or any value but 1 and 2 counts as unanswered; 3 counts as unanswered.
    return answer.isNull() || (answer.toDouble() != 1 && answer.toDouble() != 2);
}

bool sourceWithoutAssistance(const HudView& view) {
    const db::Value& source = view.certification[CF::SourcesOfFederalRentAssistance];
    // A Null source names nothing, so it cannot lack an amount.
    if (source.isNull()) {
        return false;
    }
    const QString code = source.toString();
    // A source text of "", "0" or "0.00" names no source. For example, source "1" with an amount
    // of Null or 0 is true, but source "0" is false whatever the amount.
    const bool named = !code.isEmpty() && code != QLatin1String("0") && code != QLatin1String("0.00");
    return named && isZeroOrNull(view.certification[CF::FederalRentAssistanceAmount]);
}

bool anyMemberLacksHudData(const HudView& view) {
    return std::any_of(view.members.begin(), view.members.end(), hudrules::memberLacksHudData);
}

std::vector<int> membersLackingHudData(const HudView& view) {
    std::vector<int> numbers;
    // The loop stops at the shorter of the two lists, so a member without a number is never
    // reported. Numbers come out in member order.
    for (std::size_t i = 0; i < view.members.size() && i < view.memberNumbers.size(); ++i) {
        if (hudrules::memberLacksHudData(view.members[i])) {
            numbers.push_back(view.memberNumbers[i]);
        }
    }
    return numbers;
}

HudBars judgeHudBars(const HudView& view) {
    HudBars bars;
    const bool year = view.reportingYear;
    // Every other type, such as a move-out, lights nothing, not even the source check.
    if (!isHudReportedType(view.typeText)) {
        return bars;
    }
    // The household is judged as the members list marks it, whatever the year of the HUD event.
    bars.household = anyMemberLacksHudData(view);
    // Example: type "MI", outside the reporting year, source "1", amount 0. The field check is
    // skipped, but the source check still lights the income-and-rent bar.
    bars.incomeRent = (year && anyLacks(view, kIncomeRentFields)) || sourceWithoutAssistance(view);
    bars.otherPrograms = year && hudrules::otherProgramLacksIncomeStatus(view.certification);
    // An other program lacking its income status also lights the student-and-programs bar.
    bars.studentPrograms =
        bars.otherPrograms || (year && (studentStatusUnanswered(view) || anyLacks(view, kStudentProgramFields)));
    return bars;
}

}  // namespace tic
