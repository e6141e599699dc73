#pragma once
// The HUD report builder: copies the open report file's data for one HUD year into a HUD report
// database, which the HUD tenant-demographics reports then read. Codes become words, flags "Yes"
// or "No", amounts and dates formatted texts, and a value that HUD asks for and the report file
// lacks the mark "X" (most such marks stay off in a vacant unit).
//
// A build empties the database (empty), has it compacted, and fills it (fill) in one transaction:
// the StateID row, properties, buildings, units, then each certification followed by its members.

#include <QString>
#include <filesystem>

#include "reports/reportdatabases.h"

namespace hudreport {

enum class Build {
    AllCertifications,  // HUDReportAll.dat: every selected row
    MissingData,        // HUDReport.dat: only buildings, units and certifications marked "X"
};

struct Request {
    Build build = Build::AllCertifications;
    QString hudYear;            // the HUD year as the report window shows it, four digits
    bool allProperties = true;  // else the property `propNumber` alone
    int propNumber = 0;
    bool caMode = false;  // the edition, kept in StateID
    std::filesystem::path reportFile;
};

reportdb::Which database(Build build);

// Empties the database's five data tables; its StateID row stays. The database is made when missing.
void empty(Build build);

// Fills the emptied database from the report file, which it only reads. A HUD year of other than
// four digits is error 13. A row that the database refuses (3022, 3201) is left out in the
// property, building and unit passes; a certification or member refused ends the build with that
// error, and like every other error leaves the data tables empty.
void fill(const Request& request);

}  // namespace hudreport
