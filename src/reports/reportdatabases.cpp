/*
 * Defines and opens the report databases kept in the program folder. There is one HUD layout
 * (Property, Buildings, Units, UnitEvents, Members, StateID) shared by both HUD files, and a
 * one-table layout for 538. Each layout function returns a definition holding a name, fields and
 * key columns, with its last two lists empty. open creates a missing file from its layout, and it
 * deletes and recreates a file that fails as damaged or of unrecognized format. It then adds any
 * table or column the layout has and the file lacks. table serves definitions to row writers by
 * name, and compact compacts an existing file.
 */
#include "reports/reportdatabases.h"

#include <unistd.h>

#include "common/reportschema_build.h"
#include "platform/paths.h"

namespace reportdb {

namespace {

using reportschema::date;
using reportschema::integer;
using reportschema::longInt;
using reportschema::required;
using reportschema::text;

// Columns that show a value, a missing-data mark "X" or a formatted amount or date are text.
db::FieldDef shown(const QString& name, int size = 20) { return text(name, size); }

// Keyed by PropNumber alone. PropSiteAdd1 is 99 wide, which matches the cut in copyProperties.
db::TableDef hudProperty() {
    return {"Property",
            {text("ProjectID", 50), required(longInt("PropNumber")), text("PropSiteState", 2), text("PropName", 100),
             text("PropSiteAdd1", 99), text("PropSiteCity", 50), text("PropSiteZip", 15),
             text("MinSetAsideElection", 20), shown("ReportPeriodFrom", 10), shown("ReportPeriodTo", 10)},
            {"PropNumber"},
            {},
            {}};
}

// Keyed by property and BIN, so one building number appears once per property.
db::TableDef hudBuildings() {
    return {"Buildings",
            {text("ProjectID", 50), required(longInt("PropNumber")), required(text("BldgNumber", 25)),
             text("BldgState", 2), text("HUDMissingData", 2), text("BINFormatStatus", 10),
             shown("BldgStreetAddress", 100), shown("BldgCity", 50), shown("BldgZip", 15), shown("TaxCreditValue")},
            {"PropNumber", "BldgNumber"},
            {},
            {}};
}

// Keyed down to UnitID within the building.
db::TableDef hudUnits() {
    return {"Units",
            {text("ProjectID", 50), required(longInt("PropNumber")), required(text("BldgNumber", 25)),
             text("BldgState", 2), required(text("UnitID", 25)), text("HUDMissingData", 2), shown("NumOfBedrooms"),
             shown("SqFootage"), shown("isVacant", 1)},
            {"PropNumber", "BldgNumber", "UnitID"},
            {},
            {}};
}

// EventDate is an eight-character text column, not a date. The key of six columns lets one unit
// hold several certifications on one day when their type or number differs.
db::TableDef hudUnitEvents() {
    std::vector<db::FieldDef> f{text("ProjectID", 50),
                                required(longInt("PropNumber")),
                                required(text("BldgNumber", 25)),
                                text("BldgState", 2),
                                required(text("UnitID", 25)),
                                required(shown("EventDate", 8)),
                                required(text("EventType", 10)),
                                required(integer("EventNumber")),
                                longInt("NumOccupants"),
                                text("HUDMissingData", 2),
                                shown("EventName", 25),
                                shown("LihtcQualificationDate", 8),
                                shown("FederalIncomeDesignation")};
    // Money columns use the default width of 20, which leaves room for a formatted amount or the
    // mark "X".
    for (const char* money :
         {"FederalMaxEligibleLIHTCRent", "TenantRent", "UtilityAllowance", "NonOptionalCharges", "GrossRent",
          "FederalRentAssistanceAmount", "OtherNonFederalRentAssistance", "TotalMonthlyRentAssistance"}) {
        f.push_back(shown(money));
    }
    f.push_back(shown("SourcesOfFederalRentAssistance", 60));
    f.push_back(shown("EffectiveDateofMostRecentIncomeCertification", 8));
    f.push_back(shown("HouseholdSizeAtMostRecentIncomeCertification"));
    f.push_back(shown("AnnualIncome"));
    f.push_back(shown("HouseholdIncomeAtMostRecentQualificationDate"));
    f.push_back(shown("HouseholdSizeAtMostRecentQualificationDate"));
    f.push_back(shown("FederalMaxEligibleIncome"));
    f.push_back(shown("AllStudentHousehold", 3));
    f.push_back(shown("StudentUseCode", 10));
    // These program flags are four characters wide. The five flags added further down are three
    // wide.
    for (const char* flag : {"HUDTaxCredit", "HUDHOME", "HUDHOMEIncomeStatus", "HUDTaxExempt",
                             "HUDTaxExemptIncomeStatus", "HUDAHDP", "HUDAHDPIncomeStatus", "HUDOtherPrograms"}) {
        f.push_back(shown(flag, 4));
    }
    f.push_back(text("HUDOtherProgramsMissing", 255));
    for (const char* flag : {"HUDCDBG", "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA", "HUDOtherStateLocal"}) {
        f.push_back(shown(flag, 3));
    }
    return {"UnitEvents", f, {"PropNumber", "BldgNumber", "UnitID", "EventDate", "EventType", "EventNumber"}, {}, {}};
}

// No key: every member of a copied certification is shown, whatever its identifiers hold.
db::TableDef hudMembers() {
    return {
        "Members",
        {text("ProjectID", 50), longInt("PropNumber"), text("BIN", 25), text("BldgState", 2), text("UnitNumber", 25),
         date("EventDate"), text("EventType", 10), integer("EventNumber"), text("MemberID", 10),
         integer("HUD_MemberNumber"), text("HUDMissingData", 2), shown("DateOfBirth", 8), shown("FullTimeStudent", 3),
         text("TenantName", 110), shown("Relationship"), shown("Disabled"), shown("Race"), shown("Ethnicity")},
        {},
        {},
        {}};
}

// A single yes/no column with no key.
db::TableDef hudStateID() { return {"StateID", {reportschema::yesNo("isCA")}, {}, {}, {}}; }

// Keyed by property, building and unit, so each unit can hold only one row.
db::TableDef report538() {
    return {"538Report",
            {required(longInt("PropNumber")),
             text("PropName", 100),
             text("PropSiteAdd1", 75),
             text("PropSiteAdd2", 75),
             text("PropSiteCity", 50),
             text("PropSiteState", 2),
             text("PropSiteZip", 15),
             text("PropCountyName"),
             required(text("BldgNumber", 25)),
             required(text("UnitID", 25)),
             text("ReportYear", 4),
             text("HeadHousehold"),
             longInt("BRSize"),
             longInt("MI_NumOccs"),
             date("MI_Date"),
             reportschema::currency("MI_Income"),
             reportschema::currency("MI_Rent"),
             reportschema::currency("MI_Utility"),
             reportschema::currency("MI_GrossRent"),
             longInt("Curr_NumOccs"),
             reportschema::currency("Curr_Income"),
             reportschema::currency("Curr_Rent"),
             reportschema::currency("Curr_Utility"),
             reportschema::currency("Curr_GrossRent"),
             text("Ethnicity", 4),
             text("Gender", 10),
             text("Elderly", 3),
             text("Disabled", 3),
             text("Race", 10),
             date("MO_Date")},
            {"PropNumber", "BldgNumber", "UnitID"},
            {},
            {}};
}

// Only these two errors lead to deleting and recreating the file. Every other error passes
// through.
bool isDamaged(int number) { return number == err::DatabaseDamaged || number == err::UnrecognizedFormat; }

// Creates missing tables whole and adds missing columns by name, ignoring case. It never drops or
// changes existing columns, so a column whose type differs from the layout stays as it is.
void addMissing(db::Database& database, const std::vector<db::TableDef>& layout) {
    for (const db::TableDef& table : layout) {
        if (!database.tableExists(table.name)) {
            database.createTable(table);
            continue;
        }
        const QStringList present = database.fieldNames(table.name);
        for (const db::FieldDef& field : table.fields) {
            if (!present.contains(field.name, Qt::CaseInsensitive)) {
                database.addField(table.name, field);
            }
        }
    }
}

}  // namespace

// Report538, and any value outside the enum, falls through to 538Report.dat.
QString fileName(Which which) {
    switch (which) {
        case Which::HUDAll:
            return QStringLiteral("HUDReportAll.dat");
        case Which::HUDMissing:
            return QStringLiteral("HUDReport.dat");
        case Which::Report538:
            break;
    }
    return QStringLiteral("538Report.dat");
}

std::filesystem::path path(Which which) { return paths::join(paths::programFolder(), fileName(which)); }

// Both lists are built once, on the first call, and returned by reference to every caller.
const std::vector<db::TableDef>& tables(Which which) {
    static const std::vector<db::TableDef> hud{hudProperty(),   hudBuildings(), hudUnits(),
                                               hudUnitEvents(), hudMembers(),   hudStateID()};
    static const std::vector<db::TableDef> the538{report538()};
    // Any value other than Report538 gets the HUD layout, so both HUD files share it.
    return which == Which::Report538 ? the538 : hud;
}

// Searches by exact, case-sensitive name. An unknown name throws ItemNotInCollection with that
// name.
const db::TableDef& table(Which which, const QString& name) {
    for (const db::TableDef& t : tables(which)) {
        if (t.name == name) {
            return t;
        }
    }
    throw AppError(err::ItemNotInCollection, name);
}

db::Database open(Which which) {
    const std::filesystem::path file = path(which);
    db::Database database;
    try {
        database = db::Database::openOrCreate(file, tables(which));
    } catch (const AppError& e) {
        // Other errors are rethrown unchanged, and the file is left in place.
        if (!isDamaged(e.number)) {
            throw;
        }
        // The damaged file's data is lost. An error from the second openOrCreate propagates to the
        // caller.
        std::filesystem::remove(file);
        database = db::Database::openOrCreate(file, tables(which));
    }
    // Runs after either path, so an existing file that predates the layout gains its new tables
    // and columns.
    addMissing(database, tables(which));
    return database;
}

void compact(Which which) {
    const std::filesystem::path file = path(which);
    std::filesystem::path scratch = file;
    // The scratch path has the same name with the extension .xxx, such as 538Report.xxx. It is
    // unlinked before compacting, and the result of the unlink is not checked.
    scratch.replace_extension(".xxx");
    ::unlink(scratch.c_str());
    // With an error_code, a failed existence check returns false instead of throwing, so the
    // function then returns without compacting.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return;
    }
    db::Database::compact(file);
}

}  // namespace reportdb
