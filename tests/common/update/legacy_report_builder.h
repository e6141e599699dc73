#pragma once
// Report files of every layout generation that the version probes tell apart, with a little data,
// for the version detection and the in-place update tests.
//
//     LegacyLayout layout = legacyLayout(Generation::V4_1_1);
//     layout.markerRowFirst = true;              // tweak before building
//     buildReportFile(dir / "Harbor.raz", layout);

#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/db/database.h"

enum class Generation {
    V2_0_0,       // no probe field, no DB_FileInfo
    V3_5_0,       // UnitEvents.RD, no DB_FileInfo
    V3_5_1,       // one HUD qualification field
    V3_5_2,       // three of them
    V3_5_3,       // three, and MaxEligibleIncome
    V4_0_0,       // all five
    V4_1_1,       // none of them, version row "4.1.1"
    V5_0_0Early,  // the current-generation field, but none of the in-place update's fields or tables
    V5_0_0,       // the current layout with the update register filled, as a new file has it
};

QString generationName(Generation generation);

struct LegacyLayout {
    Generation generation = Generation::V5_0_0;
    std::map<QString, QStringList> missingFields;  // per table: fields of the current layout it lacks
    std::map<QString, QStringList> extraFields;    // per table: fields the current layout no longer has
    QStringList missingTables;                     // tables of the current layout it lacks
    bool fileInfoTable = true;                     // has DB_FileInfo
    QString versionRow;                            // DB_Version of the version row; "" writes none
    bool versionRowNull = false;                   // write the version row with a Null DB_Version
    bool markerRowFirst = false;                   // a "2023HudRan" row before the version row
    QStringList registerRows;                      // rows of Updates (when the table exists)
    bool oldRelationshipCodes = true;              // RELATE rows of an old file, with "99"
    bool eightFieldMemberKey = false;              // the member key without ProjectId and BldgState,
                                                   // as current files were first made
    std::map<QString, std::vector<db::FieldDef>> typedExtraFields;  // per table: more fields, typed
    bool withoutKeys = false;  // no keys, indexes, relations or required fields: duplicates, orphans
                               // and empty keys can be written
    bool sampleData = true;    // the properties, households and codes described at buildReportFile
};

LegacyLayout legacyLayout(Generation generation);

// Creates the file (which must not exist) with the layout's tables and a little data: two
// properties ("20/50" and "Average Income"), their buildings, units, certifications, members with
// races (old codes "A" and "NH"), an "RHTF" program, the XML version "3.1\4.0" here and there,
// one member without an ethnicity, and MSA rows in cd_County_OLD. Fields the layout lacks are
// simply not written.
void buildReportFile(const std::filesystem::path& file, const LegacyLayout& layout);

// One row into `table`, naming only the fields the table has; nothing when the table is missing.
using LegacyRow = std::vector<std::pair<QString, db::Value>>;
void insertLegacyRow(db::Database& db, const QString& table, const LegacyRow& row);

// Every table's definition and every row, sorted, as text: two files with the same dump hold the
// same layout and data.
QString dumpReportFile(const std::filesystem::path& file);

// Builds a current report file and overwrites every page after the first, as a failing disk
// leaves one: the file still opens, but its tables cannot be read.
void damageReportFile(const std::filesystem::path& file);
