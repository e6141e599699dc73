// The 3.5 upgrades' certifications: the old UnitEvents rows by the 3.5 field map.
#include <map>

#include "reportfile/upgrade3_steps.h"
#include "reportfile/upgradecodes.h"
#include "reportfile/upgradeelection.h"

namespace upgrade3 {

namespace {

// Copied unchanged under the same name from the old UnitEvents row to the new one, before any
// derived field is set. HeadHoushold is the column's own spelling.
const QStringList& copiedCertificationFields() {
    static const QStringList fields = {
        QStringLiteral("ProjectID"),        QStringLiteral("PropNumber"),   QStringLiteral("BldgNumber"),
        QStringLiteral("BldgState"),        QStringLiteral("UnitID"),       QStringLiteral("EventDate"),
        QStringLiteral("EventType"),        QStringLiteral("EventNumber"),  QStringLiteral("TenantRent"),
        QStringLiteral("UtilityAllowance"), QStringLiteral("GrossRent"),    QStringLiteral("NumOccupants"),
        QStringLiteral("AnnualIncome"),     QStringLiteral("HeadHoushold"), QStringLiteral("UnitType"),
    };
    return fields;
}

// The income restriction the unit meets, a percentage; none when it is blank or no number.
std::optional<double> restrictionOf(const db::Value& value) {
    bool ok = false;
    // Both a Null value and text that is no number give no restriction, while surrounding blanks
    // are trimmed away first, so " 40 " reads as 40.
    const double percent = value.toString().trimmed().toDouble(&ok);
    return value.isNull() || !ok ? std::nullopt : std::optional<double>(percent);
}

// A unit that meets a restriction below 50 percent has it as its most restrictive income and rent
// designation and takes its federal designations from the property's election; a unit at 50 or
// more has the restriction as its federal income designation.
void setDesignations(NewRows& row, const db::Value& meetsRestrictionAt, std::optional<int> designation) {
    const std::optional<double> restriction = restrictionOf(meetsRestrictionAt);
    // At 60, only FederalIncomeDesignation is set to 60 and the election is ignored. At 40, both
    // most restrictive designations are 40 and the federal ones come from the election, if any.
    // Without a restriction, only the election's designation is written.
    if (restriction && *restriction >= 50) {
        row.set(QStringLiteral("FederalIncomeDesignation"), *restriction);
        return;
    }
    if (restriction) {
        row.set(QStringLiteral("MostRestrictiveIncomeDesignation"), *restriction);
        row.set(QStringLiteral("MostRestrictiveRentDesignation"), *restriction);
    }
    if (designation) {
        row.set(QStringLiteral("FederalIncomeDesignation"), *designation);
        row.set(QStringLiteral("FederalRentDesignation"), *designation);
    }
}

// An exact match against each listed version, with no prefix or range comparison, so "3.5.3"
// matches only itself.
bool isVersion(const QString& version, std::initializer_list<const char*> versions) {
    for (const char* one : versions) {
        if (version == QLatin1String(one)) {
            return true;
        }
    }
    return false;
}

// The qualification date: the HUD one where the file has it, else the move-in date.
db::Value qualificationDateOf(const OldRow& old) {
    // Checks the column first because a file may lack it. A HUD date that is present but Null also
    // falls back to MoveInDate, which may itself be Null.
    const db::Value hud = old.has(QStringLiteral("HUDLihtcQualificationDate"))
                              ? old[QStringLiteral("HUDLihtcQualificationDate")]
                              : db::Value();
    return hud.isNull() ? old[QStringLiteral("MoveInDate")] : hud;
}

}  // namespace

void fillPrograms(NewRows& row, const OldRow& old) {
    // Every converted certification gets 2 here. Only unit type "LI" sets HUDTaxCredit; other
    // types leave it unset.
    row.set(QStringLiteral("AllStudentHousehold"), 2);
    if (old[QStringLiteral("UnitType")].toString() == QLatin1String("LI")) {
        row.set(QStringLiteral("HUDTaxCredit"), 1);
    }
    upgrade::setHomeProgram(row, old[QStringLiteral("HomeStatus")]);
    // The assistance amount is set to 0 only when SubsidyType yields a source; otherwise both
    // fields stay unset.
    if (const std::optional<QString> source = upgrade::rentAssistanceSource(old[QStringLiteral("SubsidyType")])) {
        row.set(QStringLiteral("SourcesOfFederalRentAssistance"), *source);
        row.set(QStringLiteral("FederalRentAssistanceAmount"), 0);
    }
}

void fillCertification(NewRows& row, const OldRow& old, const QString& version, std::optional<int> designation) {
    for (const QString& field : copiedCertificationFields()) {
        row.set(field, old[field]);
    }
    fillPrograms(row, old);
    setDesignations(row, old[QStringLiteral("UnitMeetsRestricionAt")], designation);
    row.set(QStringLiteral("TotalMonthlyRentAssistance"), old[QStringLiteral("RentAssist")]);
    row.set(QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate"), old[QStringLiteral("IncomeAtMoveIn")]);
    // Only 3.5.3 rows are read for MaxEligibleIncome; other versions leave
    // FederalMaxEligibleIncome unset.
    if (isVersion(version, {"3.5.3"})) {
        row.set(QStringLiteral("FederalMaxEligibleIncome"), old[QStringLiteral("MaxEligibleIncome")]);
    }
    // Written only when a date was found, so a certification with neither date leaves the new
    // field as the row has it.
    if (const db::Value qualified = qualificationDateOf(old); !qualified.isNull()) {
        row.set(QStringLiteral("LihtcQualificationDate"), qualified);
    }
    // These HUD certification fields are read only for 3.5.2 and 3.5.3 files.
    if (isVersion(version, {"3.5.2", "3.5.3"})) {
        row.set(QStringLiteral("EffectiveDateofMostRecentIncomeCertification"),
                old[QStringLiteral("HUDLihtcDateOfLihtcCert")]);
        row.set(QStringLiteral("HouseholdSizeAtMostRecentIncomeCertification"),
                old[QStringLiteral("HUDLihtcHHSizeAtCert")]);
    }
    row.set(QStringLiteral("RecordDate"), old[QStringLiteral("RecordDate")]);
    row.set(QStringLiteral("RecordSource"), old[QStringLiteral("RecordSource")]);
    row.set(QStringLiteral("UpgradedFrom"), version);
}

// Status changes are no certifications of their own in the current layout and stay behind.
void convertCertifications(upgrade::Run& run) {
    db::Recordset certifications = run.oldDb.openRecordset(
        QStringLiteral("SELECT * FROM [UnitEvents] WHERE [EventType] <> ?"), {QStringLiteral("Status Change")});
    const qint64 total = certifications.recordCount();
    // With no certifications, neither the elections nor the staging tables of the old file are
    // read.
    if (total == 0) {
        return;
    }
    // Looked up per row by the property's key. A property without an election passes no
    // designation, so only the restriction can set designations.
    const std::map<QString, db::Value> elections = upgrade::electionsByProperty(run.oldDb);
    NewRows rows(run.newDb, QStringLiteral("UnitEvents"), run.tally);
    Households households(run);
    // Built once and read inside the loop after each move, so it gives the fields of the row the
    // cursor is on.
    const OldRow old(certifications, QStringLiteral("UnitEvents"), run.tally);
    qint64 done = 0;
    for (certifications.moveFirst(); !certifications.eof(); certifications.moveNext()) {
        const auto election = elections.find(upgrade::propertyKey(old[QStringLiteral("PropNumber")]));
        rows.addNew();
        fillCertification(rows, old, run.version,
                          election == elections.end() ? std::nullopt : upgrade::designationOf(election->second));
        // A refused row does not advance the progress count, so done can end below total.
        if (!rows.save()) {
            continue;  // left out together with its household and programs
        }
        // Runs only after the certification is saved. The cursor is passed on so the household
        // reads the same current row and its certification key.
        households.convert(certifications, EventKey::ofCertification(old));
        run.view.advance(++done, total);
    }
}

}  // namespace upgrade3
