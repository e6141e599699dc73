// What the in-place update adds to a current report file made before those fields and tables
// existed. The steps add these groups, and the checks before the update accept a file that lacks
// them, so the two never disagree.

#include <map>

#include "common/updatedb_steps.h"

namespace updatedb {

namespace {

const std::map<Added, FieldGroup>& groups() {
    static const std::map<Added, FieldGroup> all = {
        {Added::HawaiiProperty,
         {"Property",
          {"HI_BOND_RHTF", "HI_UnitsAt_1", "HI_UnitsAt_2", "HI_UnitsAt_3", "HI_PercentOf_1", "HI_PercentOf_2",
           "HI_PercentOf_3", "HI_UnitsAsMrkt", "HI_UnitsAsEmp", "HI_UnitsTotal"}}},
        {Added::HawaiiEvents, {"UnitEvents", {"HI_Bond", "HI_RHTF"}}},
        {Added::FileSavedDate, {"Property", {"FileSavedDate"}}},
        {Added::HudVerifyRan, {"Property", {"HUDVerifyRan"}}},
        {Added::IssueFlags, {"Property", {"HasIssues", "InvalidProjectID", "MissingHUDEvents"}}},
        {Added::BuildingFields, {"Buildings", {"TaxCreditValue", "CountyName"}}},
        {Added::HudPrograms,
         {"UnitEvents", {"HUDCDBG", "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA", "HUDOtherStateLocal"}}},
        {Added::SysParametersKey, {"SysParameters", {"PropNumber"}}},
        {Added::IncomeAveraging, {"UnitEvents", {"IncAvgNotActive", "FederalIncomeAveragingDesignation"}}},
        {Added::SetToIncAvg, {"Property", {"SetToIncAvg"}}},
        {Added::PropertySetAside, {"Property", {"OriginalSetAside"}}},
        {Added::EventSetAside, {"UnitEvents", {"OriginalSetAside"}}},
        {Added::XmlFileName, {"Property", {"XMLFileName"}}},
        {Added::RegisterFields, {"Updates", {"Update", "UpdateDate", "CA_Update", "RAZ_Update"}}},
        {Added::SubmissionMarks, {"Property", {"ProcessDate", "FileSubmissionDate", "RAZFileName"}}},
    };
    return all;
}

// The tables a step makes when they are missing: the version record, the update register and the
// ethnicities.
const QStringList& addedTables() {
    static const QStringList tables = {QStringLiteral("DB_FileInfo"), QStringLiteral("Updates"),
                                       QStringLiteral("Ethnicities")};
    return tables;
}

}  // namespace

const FieldGroup& addedFields(Added group) { return groups().at(group); }

bool updateAddsTable(const QString& table) { return addedTables().contains(table, Qt::CaseInsensitive); }

bool updateAddsField(const QString& table, const QString& field) {
    for (const auto& [group, added] : groups()) {
        if (added.table.compare(table, Qt::CaseInsensitive) == 0 && added.fields.contains(field, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

QStringList addMissingFields(db::Database& db, Added group) {
    const FieldGroup& added = addedFields(group);
    return addMissingFields(db, added.table, added.fields);
}

}  // namespace updatedb
