#pragma once
// The rows a new report file starts with: the code lists, the counties, the offered states, the
// additional set-aside types, the version row and the update register.

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <filesystem>
#include <vector>

// One row of `Lookups`. `hasDisplay` false stores Null in Display (the blank entry "MT").
struct LookupRow {
    QString type;
    QString code;
    QString display;
    bool ca = false;
    bool hasDisplay = true;
};

// Every Lookups row of a new report file, grouped by type.
const std::vector<LookupRow>& templateLookups();
// The nine relationship rows ("RELATE"), in the order the relationship migration writes them.
const std::vector<LookupRow>& relationshipLookups();

// One row of the update register `Updates`: a data migration of the in-place update.
struct UpdateRegisterRow {
    QString name;
    bool caUpdate = false;
    bool razUpdate = false;
};

// The three migrations, in the order the in-place update runs them. A new report file carries all
// three, so the in-place update finds them done.
const std::vector<UpdateRegisterRow>& updateRegisterRows();
// The date every register row records.
inline QDate updateRegisterDate() { return QDate(2017, 1, 1); }

// Fills every code list of a freshly created report file: Lookups, cd_County (from the county csv),
// cd_VeltraneStates, cd_SetAsidesTypes, the DB_FileInfo version row and the Updates register.
// Runs inside the caller's transaction.
void seedCodeLists(db::Database& db, const std::filesystem::path& countiesCsv);

// The parts of seedCodeLists, for callers that need one list.
void seedLookups(db::Database& db);
void seedStates(db::Database& db);
void seedSetAsideTypes(db::Database& db);
void seedVersionRow(db::Database& db);
void seedUpdateRegister(db::Database& db);

// Adds one cd_County row per county of the csv (header state,statefp,countyfp,countyname,...):
// StateAbbrv, CountyName and DisplayedName from the name, CountyCode the five-digit FIPS code
// (state and county), MSA fields empty. Returns the number of rows added. A missing csv raises
// AppError 53; a csv without those columns, or with a line that lacks one, raises AppError 3274
// (not in the expected format) naming the line.
int seedCounties(db::Database& db, const std::filesystem::path& countiesCsv);
