#pragma once
// The steps of the in-place update and the checks they share. Each step looks at what the file
// already holds and does only what is missing; the frame runs each in one transaction.

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Database;
}

namespace updatedb {

struct Step {
    const char* name;
    void (*run)(db::Database&);
    bool letEventsRun;  // let pending window events run before the step (the old reopen points)
};

// Every step, in the order they run.
const std::vector<Step>& steps();

// ---- What the update adds ----------------------------------------------------------------------

// The fields that one step adds to one table, in the order it adds them.
struct FieldGroup {
    QString table;
    QStringList fields;
};

enum class Added {
    HawaiiProperty,    // HI_BOND_RHTF and the Hawaii unit counts of Property
    HawaiiEvents,      // HI_Bond, HI_RHTF of UnitEvents
    FileSavedDate,     // of Property
    HudVerifyRan,      // of Property
    IssueFlags,        // HasIssues, InvalidProjectID, MissingHUDEvents of Property
    BuildingFields,    // TaxCreditValue, CountyName of Buildings
    HudPrograms,       // HUDCDBG ... HUDOtherStateLocal of UnitEvents
    SysParametersKey,  // PropNumber of SysParameters
    IncomeAveraging,   // IncAvgNotActive, FederalIncomeAveragingDesignation of UnitEvents
    SetToIncAvg,       // of Property
    PropertySetAside,  // OriginalSetAside of Property
    EventSetAside,     // OriginalSetAside of UnitEvents
    XmlFileName,       // of Property
    RegisterFields,    // the fields of Updates
    SubmissionMarks,   // ProcessDate, FileSubmissionDate, RAZFileName of Property
};

const FieldGroup& addedFields(Added group);

// Whether the update makes `table` when a file lacks it, or adds `field` to `table`: a current
// file that has not been updated yet may lack them.
bool updateAddsTable(const QString& table);
bool updateAddsField(const QString& table, const QString& field);

// ---- Checks and changes of the layout -----------------------------------------------------------

bool hasTable(const db::Database& db, const QString& table);
bool hasField(const db::Database& db, const QString& table, const QString& field);
// Appends each of `fields` that `table` lacks, with its definition from the current layout.
// Returns the fields it added.
QStringList addMissingFields(db::Database& db, const QString& table, const QStringList& fields);
QStringList addMissingFields(db::Database& db, Added group);
void dropFieldIfPresent(db::Database& db, const QString& table, const QString& field);

// ---- Update register ----------------------------------------------------------------------------

bool registerHas(db::Database& db, const QString& migration);
// Adds the migration's row with its fixed flags and date, unless a row of that name exists.
void addRegisterRow(db::Database& db, const QString& migration);

// Rewrites the code `from` to `to` in `field` of `table`. A row whose owner already holds `to`
// (the same key apart from the code) is removed instead, so the rewrite never makes a duplicate.
void renameCode(db::Database& db, const QString& table, const QString& field, const QString& from, const QString& to);

// ---- The steps ----------------------------------------------------------------------------------

void versionRecord(db::Database& db);             // DB_FileInfo with its version row, when missing
void hawaiiPropertyFields(db::Database& db);      // HI_BOND_RHTF and the Hawaii unit counts
void hawaiiEventFlags(db::Database& db);          // HI_Bond, HI_RHTF of UnitEvents
void fileSavedDate(db::Database& db);             // FileSavedDate of Property
void hudVerifyRan(db::Database& db);              // HUDVerifyRan, True in existing properties
void updateRegisterTable(db::Database& db);       // the Updates table
void migrateRhtfToRhrf(db::Database& db);         // "RHTF to RHRF"
void migrateRelationships(db::Database& db);      // "Relationships"
void migrateRaceDesignations(db::Database& db);   // "NewRaceDesignations", then FiledSavedDate goes
void propertyIssueFlags(db::Database& db);        // HasIssues, InvalidProjectID, MissingHUDEvents
void buildingFields(db::Database& db);            // TaxCreditValue, CountyName of Buildings
void hudProgramFields(db::Database& db);          // HUDCDBG ... HUDOtherStateLocal
void sysParametersPropNumber(db::Database& db);   // PropNumber of SysParameters
void incomeAveragingFields(db::Database& db);     // IncAvgNotActive, FederalIncomeAveragingDesignation
void setToIncAvg(db::Database& db);               // SetToIncAvg of Property
void propertyOriginalSetAside(db::Database& db);  // OriginalSetAside of Property, with the designations
void eventOriginalSetAside(db::Database& db);     // OriginalSetAside of UnitEvents
void ethnicitiesTable(db::Database& db);          // Ethnicities, filled from Member when new
void xmlFileName(db::Database& db);               // XMLFileName of Property
void xmlVersion(db::Database& db);                // "3.1\4.0" becomes "4.0"
void dropQBooksCode(db::Database& db);            // QBooksCode of Ethnicities
void submissionMarks(db::Database& db);           // ProcessDate, FileSubmissionDate, RAZFileName of Property

// One Ethnicities row for each member of a property whose Member row holds an ethnicity, for a file
// whose Ethnicities table has just been made.
void copyMemberEthnicities(db::Database& db);

}  // namespace updatedb
