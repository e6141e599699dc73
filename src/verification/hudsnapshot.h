#pragma once
// One property of the report file as the whole-file HUD verification needs it: the property, its
// buildings, their units, the units' active certifications and the household members of the
// certifications of the reporting year, read in a few bulk queries. Rows refer to each other by
// their place in the snapshot and are written back by their SQLite row id.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/db/value.h"
#include "verification/hudrules.h"

namespace db {
class Database;
}

namespace hudverify {

using RowId = std::int64_t;

struct PropertyRecord {
    int propNumber = 0;
    db::Value mngmntName, ownerName, gpName, siteState, pinFormatStatus;
    db::Value minSetAsideElection;
    db::Value mark;  // HUDMissingData as stored
    bool verifyRan = false;
};

struct BuildingRecord {
    RowId rowid = 0;
    QString bin;
    db::Value streetAddress, city, zip;
    db::Value mark;
    db::Value binFormatStatus;
};

struct UnitRecord {
    RowId rowid = 0;
    int building = 0;  // index into the snapshot's buildings
    db::Value bedrooms, squareFootage;
    db::Value mark;
    bool vacant = false;
};

// An active certification (IncAvgNotActive false); those set aside take no part in the verification.
struct CertificationRecord {
    RowId rowid = 0;
    int unit = 0;       // index into the snapshot's units
    QString eventDate;  // canonical date text, so that text order is date order
    int eventNumber = 0;
    db::Value unitType;
    db::Value mark;
    hudrules::Certification data;
    std::vector<int> members;  // indexes into the snapshot's members (certifications of the year only)
};

struct MemberRecord {
    RowId rowid = 0;
    db::Value mark;
    hudrules::Member data;
};

struct PropertySnapshot {
    PropertyRecord property;
    std::vector<BuildingRecord> buildings;
    std::vector<UnitRecord> units;
    std::vector<CertificationRecord> certifications;
    std::vector<MemberRecord> members;
};

// The first day of the reporting period and the day after its last, as canonical date texts: a
// date lies in the period when firstDay <= date < dayAfter (a date with a time on the last day
// included).
struct ReportingPeriod {
    QString firstDay;
    QString dayAfter;

    static ReportingPeriod ofYear(int year);
    // From the month/day/year texts of gReportPeriodFrom and gReportPeriodTo; nothing when either
    // is no date or the period is empty.
    static std::optional<ReportingPeriod> fromTexts(const QString& from, const QString& to);
    bool contains(const QString& canonicalDate) const;
};

// The properties the run walks, in PropNumber order: every one, or only `propNumber`.
std::vector<int> propertiesInScope(db::Database& db, bool everyProperty, int propNumber);

// Reads one property; false when it does not exist (any more).
bool loadPropertySnapshot(db::Database& db, int propNumber, const ReportingPeriod& period, PropertySnapshot& snapshot);

// One certification's rule data and its household members' (in the order they were written), by
// the certification's key: what the verification would judge of it. Nothing when there is no such
// certification.
struct CertificationRules {
    hudrules::Certification certification;
    std::vector<hudrules::Member> members;
    std::vector<int> memberNumbers;  // each member's HUD_MemberNumber, in the same order
};
struct CertificationKeyValues {
    int propNumber = 0;
    QString bin;
    QString unitID;
    db::Value eventDate;
    QString eventType;
    int eventNumber = 0;
};
std::optional<CertificationRules> loadCertificationRules(db::Database& db, const CertificationKeyValues& key);

// Single records by their keys, for the re-marking of one unit; nothing when there is no such row.
std::optional<PropertyRecord> loadPropertyRecord(db::Database& db, int propNumber);
std::optional<BuildingRecord> loadBuildingRecord(db::Database& db, int propNumber, const QString& bin);
std::optional<UnitRecord> loadUnitRecord(db::Database& db, int propNumber, const QString& bin, const QString& unitID);

}  // namespace hudverify
