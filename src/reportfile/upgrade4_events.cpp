// The 4.0.0 upgrade's certifications: the old UnitEvents rows by the 4.0.0 field map.
#include <map>
#include <optional>

#include "reportfile/upgrade4_steps.h"
#include "reportfile/upgradecodes.h"

namespace upgrade4 {

namespace {

using upgrade::NewRows;
using upgrade::OldRow;

// Null counts as not above zero; otherwise the value is compared as a number. For example, 0 or -5
// give false and 12.5 gives true.
bool aboveZero(const db::Value& value) { return !value.isNull() && value.toDouble() > 0; }

// Each pair is (new field, old field), and the old value is written as it is, Null included.
void copyFields(NewRows& row, const OldRow& old, const std::vector<std::pair<const char*, const char*>>& fields) {
    for (const auto& [to, from] : fields) {
        row.set(QString::fromLatin1(to), old[QString::fromLatin1(from)]);
    }
}

// The old UnitMeetsRestrictionAt feeds both FederalIncomeDesignation and FederalRentDesignation.
// MostRestrictiveMaxLIHTCIncome gets the max income only when DeepSkewSetAside is above zero, and
// is left unset otherwise.
void fillAmounts(NewRows& row, const OldRow& old) {
    const db::Value maxIncome = old[QStringLiteral("MaxEligibleIncome")];
    const db::Value restriction = old[QStringLiteral("UnitMeetsRestrictionAt")];
    const db::Value deepSkew = old[QStringLiteral("DeepSkewSetAside")];
    row.set(QStringLiteral("FederalMaxEligibleIncome"), maxIncome);
    row.set(QStringLiteral("FederalIncomeDesignation"), restriction);
    row.set(QStringLiteral("MostRestrictiveIncomeDesignation"), deepSkew);
    row.set(QStringLiteral("UnitExceeds140Percent"), old[QStringLiteral("UnitExceeds140Percent")]);
    row.set(QStringLiteral("FederalRentDesignation"), restriction);
    if (aboveZero(deepSkew)) {
        row.set(QStringLiteral("MostRestrictiveMaxLIHTCIncome"), maxIncome);
    }
    row.set(QStringLiteral("TenantRent"), old[QStringLiteral("TenantRent")]);
    for (const char* field : {"UtilityAllowance", "NonOptionalCharges"}) {
        const db::Value value = old[QString::fromLatin1(field)];
        // Null utility allowance or charges become 0; any other value, 0 or negative included, is
        // copied.
        row.set(QString::fromLatin1(field), value.isNull() ? db::Value(0) : value);
    }
    const db::Value rentAssist = old[QStringLiteral("RentAssist")];
    // Only a positive RentAssist survives: Null or -20 give 0, while 150 gives 150 in both
    // assistance fields.
    const db::Value assistance = aboveZero(rentAssist) ? rentAssist : db::Value(0);
    row.set(QStringLiteral("FederalRentAssistanceAmount"), assistance);
    row.set(QStringLiteral("TotalMonthlyRentAssistance"), assistance);
    row.set(QStringLiteral("OtherNonFederalRentAssistance"), 0);
    row.set(QStringLiteral("GrossRent"), old[QStringLiteral("GrossRent")]);
    // Every converted certification is marked with the fixed code 2, whatever the old row held.
    row.set(QStringLiteral("AllStudentHousehold"), 2);
}

// The programs: what the old codes say, then the program fields of files that had them, which win.
void fillPrograms(NewRows& row, const OldRow& old) {
    // The source is set only when the subsidy letters map to one; otherwise the field keeps the
    // template's default.
    if (const std::optional<QString> source = upgrade::rentAssistanceSource(old[QStringLiteral("SubsidyType")])) {
        row.set(QStringLiteral("SourcesOfFederalRentAssistance"), *source);
    }
    upgrade::setHomeProgram(row, old[QStringLiteral("HomeStatus")]);
    copyFields(row, old,
               {{"LihtcQualificationDate", "HUDLihtcQualificationDate"},
                {"HouseholdIncomeAtMostRecentQualificationDate", "HUDLihtcIncomeAtQualDate"},
                {"HouseholdSizeAtMostRecentQualificationDate", "HUDLihtcHHSizeAtQualDate"},
                {"EffectiveDateofMostRecentIncomeCertification", "HUDLihtcDateOfLihtcCert"},
                {"HouseholdSizeAtMostRecentIncomeCertification", "HUDLihtcHHSizeAtCert"}});
    // A "LI" unit is marked as tax credit. The loop below can still overwrite this when the old
    // file has its own HUDTaxCredit field.
    if (old[QStringLiteral("UnitType")].toString() == QLatin1String("LI")) {
        row.set(QStringLiteral("HUDTaxCredit"), 1);
    }
    // These fields are copied only where the old file has them. Where present they override what
    // the codes above derived, even with Null.
    for (const char* field : {"HUDTaxCredit", "HUDHOME", "HUDHOMEIncomeStatus", "HUDTaxExempt",
                              "HUDTaxExemptIncomeStatus", "HUDAHDP", "HUDAHDPIncomeStatus", "HUDOtherPrograms"}) {
        const QString name = QString::fromLatin1(field);
        if (old.has(name)) {
            row.set(name, old[name]);
        }
    }
}

}  // namespace

// Writes the certification in groups: keys and counts, amounts, student and head fields, programs,
// then import data. ImportDate is renamed to XMLImportDate. UpgradedFrom and an empty
// HUDMissingData close the row.
void fillCertification(NewRows& row, const OldRow& old, const QString& version) {
    copyFields(row, old,
               {{"ProjectID", "ProjectID"},
                {"PropNumber", "PropNumber"},
                {"BldgNumber", "BldgNumber"},
                {"BldgState", "BldgState"},
                {"UnitID", "UnitID"},
                {"EventDate", "EventDate"},
                {"EventType", "EventType"},
                {"EventNumber", "EventNumber"},
                {"IsSelfCertification", "IsSelfCertification"},
                {"UnitType", "UnitType"},
                {"NumOccupants", "NumOccupants"},
                {"AnnualIncome", "AnnualIncome"}});
    fillAmounts(row, old);
    copyFields(row, old, {{"StudentUseCode", "StudentUseCode"}, {"HeadHoushold", "HeadHoushold"}});
    fillPrograms(row, old);
    copyFields(row, old,
               {{"XMLImportDate", "ImportDate"}, {"RecordSource", "RecordSource"}, {"RecordDate", "RecordDate"}});
    row.set(QStringLiteral("UpgradedFrom"), version);
    row.set(QStringLiteral("HUDMissingData"), QString());
}

// The record count is the progress total. An empty UnitEvents returns before Households is built,
// so the member, race and program tables are never opened.
void convertCertifications(upgrade::Run& run) {
    db::Recordset certifications = run.oldDb.openRecordset(QStringLiteral("SELECT * FROM [UnitEvents] "));
    const qint64 total = certifications.recordCount();
    if (total == 0) {
        return;
    }
    NewRows rows(run.newDb, QStringLiteral("UnitEvents"), run.tally);
    Households households(run);
    const OldRow old(certifications, QStringLiteral("UnitEvents"), run.tally);
    qint64 done = 0;
    for (certifications.moveFirst(); !certifications.eof(); certifications.moveNext()) {
        rows.addNew();
        fillCertification(rows, old, run.version);
        // A certification that fails to save skips its household and does not advance the
        // progress, so done can end below total.
        if (!rows.save()) {
            continue;  // left out together with its household and programs
        }
        // convert reads the certification key from the recordset's current row, so it must run
        // before moveNext.
        households.convert(certifications);
        run.view.advance(++done, total);
    }
}

}  // namespace upgrade4
