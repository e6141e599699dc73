/*
 * Reads from the database the values that the HUD verification judges: either a whole property
 * with its buildings, units, certifications and the period's members, or a single certification
 * with its members. A property snapshot loads in dependency order — property, buildings, units,
 * certifications, members. Each stage fills a rowid-to-position map, and the next stage uses it to
 * link each record to its parent by vector index. The rule columns come from the hudrules name
 * tables, so their positions follow the enum order the readers index by. A reporting period is a
 * half-open range of canonical date texts compared as strings.
 */
#include "verification/hudsnapshot.h"

#include <QHash>
#include <QStringList>

#include "platform/db/database.h"
#include "verification/eachrow.h"

namespace hudverify {

namespace {

using verification::eachRow;

// "e.[TenantRent], e.[UtilityAllowance], ..." for the rule fields of a certification or member.
template <class Field, int Count, class NameOf>
QString ruleColumns(const QString& alias, NameOf nameOf) {
    // For example, alias "m" with MemberField gives "m.[DateOfBirth], m.[FullTimeStudent], …,
    // m.[LastName]" in enum order. The loaders rely on that order when they read the fields by
    // offset.
    QStringList columns;
    for (int i = 0; i < Count; ++i) {
        columns << alias + QStringLiteral(".[") + nameOf(static_cast<Field>(i)) + QLatin1Char(']');
    }
    return columns.join(QStringLiteral(", "));
}

// The columns that join a member-level table `child` to its member `m` (the ten key fields).
QString memberKeyJoin(const QString& child) {
    // Each term names the same column in the child table and in m, so both tables must have all
    // ten of these columns.
    QStringList terms;
    for (const char* field : {"ProjectId", "PropNumber", "BIN", "BldgState", "UnitNumber", "EventDate", "EventType",
                              "EventNumber", "MemberID", "HUD_MemberNumber"}) {
        terms << QStringLiteral("%1.[%2] = m.[%2]").arg(child, QLatin1String(field));
    }
    return terms.join(QStringLiteral(" AND "));
}

// The code of a member's first race or ethnicity row, in the order the rows were written; Null
// when it has none (the code column itself is never Null).
QString firstCodeOf(const QString& table, const QString& codeField) {
    // ORDER BY rowid with LIMIT 1 takes the row that was inserted earliest. With no row the
    // subquery yields Null, which the loaders turn into an empty optional.
    return QStringLiteral("(SELECT c.[%2] FROM [%1] c WHERE %3 ORDER BY c.rowid LIMIT 1)")
        .arg(table, codeField, memberKeyJoin(QStringLiteral("c")));
}

// A certification's other programs, joined by the certification key as the member-level tables name it.
const QString kOtherProgramOfEvent = QStringLiteral(
    "FROM [OtherProgram] o WHERE o.[PropNumber] = e.[PropNumber] AND o.[BIN] = e.[BldgNumber] AND "
    "o.[UnitNumber] = e.[UnitID] AND o.[EventDate] = e.[EventDate] AND o.[EventType] = e.[EventType] AND "
    "o.[EventNumber] = e.[EventNumber]");

// readProperty reads these columns by position 0–8, so the two must change together.
const QString kPropertyColumns = QStringLiteral(
    "SELECT [PropNumber], [PropMngmntName], [PropOwnerName], [PropGpName], [PropSiteState], [PINFormatStatus], "
    "[MinSetAsideElection], [HUDMissingData], [HUDVerifyRan] FROM [Property] ");

// Fields other than the number and the flag are kept as db::Value, so a Null in them stays
// distinct from empty text.
PropertyRecord readProperty(const db::Recordset& rs) {
    PropertyRecord p;
    p.propNumber = rs.field(0).toInt();
    p.mngmntName = rs.field(1);
    p.ownerName = rs.field(2);
    p.gpName = rs.field(3);
    p.siteState = rs.field(4);
    p.pinFormatStatus = rs.field(5);
    p.minSetAsideElection = rs.field(6);
    p.mark = rs.field(7);
    p.verifyRan = rs.field(8).toBool();
    return p;
}

// b.rowid comes first because loadBuildings keys its map by it; readBuilding reads the same
// positions.
const QString kBuildingColumns = QStringLiteral(
    "SELECT b.rowid, b.[BldgNumber], b.[BldgStreetAddress], b.[BldgCity], b.[BldgZip], b.[HUDMissingData], "
    "b.[BINFormatStatus] FROM [Buildings] b ");

BuildingRecord readBuilding(const db::Recordset& rs) {
    BuildingRecord b;
    b.rowid = rs.field(0).toLongLong();
    b.bin = rs.field(1).toString();
    b.streetAddress = rs.field(2);
    b.city = rs.field(3);
    b.zip = rs.field(4);
    b.mark = rs.field(5);
    b.binFormatStatus = rs.field(6);
    return b;
}

// The unit's building comes as the building's row id in the second column.
const QString kUnitColumns = QStringLiteral(
    "SELECT u.rowid, b.rowid, u.[NumOfBedrooms], u.[SquareFootage], u.[HUDMissingData], u.[isVacant] "
    "FROM [Units] u JOIN [Buildings] b ON b.[PropNumber] = u.[PropNumber] AND b.[BldgNumber] = u.[BldgNumber] ");

// Column 1, the building rowid, is skipped here. loadUnits resolves it to a building index, while
// loadUnitRecord leaves it unresolved.
UnitRecord readUnit(const db::Recordset& rs) {
    UnitRecord u;
    u.rowid = rs.field(0).toLongLong();
    u.bedrooms = rs.field(2);
    u.squareFootage = rs.field(3);
    u.mark = rs.field(4);
    u.vacant = rs.field(5).toBool();
    return u;
}

// The first row of a query read by `read`; nothing when there is none.
template <class Record, class Read>
std::optional<Record> firstRecord(db::Database& db, const QString& sql, const db::Params& params, Read read) {
    // Only the first row is read, even when the query matches several.
    db::Recordset rs = db.openRecordset(sql, params);
    return rs.eof() ? std::nullopt : std::optional<Record>(read(rs));
}

void loadBuildings(db::Database& db, PropertySnapshot& s, QHash<RowId, int>& index) {
    // Buildings are stored in BldgNumber order. The map sends each rowid to its position in
    // s.buildings for loadUnits.
    eachRow(db, kBuildingColumns + QStringLiteral("WHERE b.[PropNumber] = ? ORDER BY b.[BldgNumber]"),
               {s.property.propNumber}, [&](db::Recordset& rs) {
                   index.insert(rs.field(0).toLongLong(), static_cast<int>(s.buildings.size()));
                   s.buildings.push_back(readBuilding(rs));
               });
}

void loadUnits(db::Database& db, PropertySnapshot& s, const QHash<RowId, int>& buildings, QHash<RowId, int>& index) {
    eachRow(db, kUnitColumns + QStringLiteral("WHERE u.[PropNumber] = ? ORDER BY b.[BldgNumber], u.[UnitID]"),
               {s.property.propNumber}, [&](db::Recordset& rs) {
                   UnitRecord u = readUnit(rs);
                   // Looks up the building's position in s.buildings, which loadBuildings filled
                   // for the same property.
                   u.building = buildings.value(rs.field(1).toLongLong());
                   index.insert(u.rowid, static_cast<int>(s.units.size()));
                   s.units.push_back(std::move(u));
               });
}

void loadCertifications(db::Database& db, PropertySnapshot& s, const QHash<RowId, int>& units,
                        QHash<RowId, int>& index) {
    // Columns 0–5 are the fixed ones. The CertField columns take positions 6–34, the EXISTS flag
    // 35 and the first IncomeStatus 36.
    constexpr int kFirstRuleColumn = 6;
    // Every active certification of the property is loaded, whatever its date; only loadMembers
    // limits by the period.
    const QString sql =
        QStringLiteral("SELECT e.rowid, u.rowid, e.[EventDate], e.[EventNumber], e.[UnitType], e.[HUDMissingData], ") +
        ruleColumns<hudrules::CertField, hudrules::kCertFieldCount>(QStringLiteral("e"), hudrules::certFieldName) +
        QStringLiteral(", EXISTS (SELECT 1 ") + kOtherProgramOfEvent + QStringLiteral("), (SELECT o.[IncomeStatus] ") +
        kOtherProgramOfEvent +
        QStringLiteral(
            " ORDER BY o.rowid LIMIT 1) FROM [UnitEvents] e JOIN [Units] u ON u.[PropNumber] = "
            "e.[PropNumber] AND u.[BldgNumber] = e.[BldgNumber] AND u.[UnitID] = e.[UnitID] "
            "WHERE e.[PropNumber] = ? AND e.[IncAvgNotActive] = 0");
    eachRow(db, sql, {s.property.propNumber}, [&](db::Recordset& rs) {
        CertificationRecord c;
        c.rowid = rs.field(0).toLongLong();
        c.unit = units.value(rs.field(1).toLongLong());
        c.eventDate = rs.field(2).toString();
        c.eventNumber = rs.field(3).toInt();
        c.unitType = rs.field(4);
        c.mark = rs.field(5);
        for (int i = 0; i < hudrules::kCertFieldCount; ++i) {
            c.data.values[i] = rs.field(kFirstRuleColumn + i);
        }
        // The EXISTS flag separates "no other-program row" from "a row whose IncomeStatus is
        // Null". The optional gets a value, possibly Null, only when a row exists.
        if (rs.field(kFirstRuleColumn + hudrules::kCertFieldCount).toBool()) {
            c.data.firstOtherProgramIncomeStatus = rs.field(kFirstRuleColumn + hudrules::kCertFieldCount + 1);
        }
        index.insert(c.rowid, static_cast<int>(s.certifications.size()));
        s.certifications.push_back(std::move(c));
    });
}

// The members of the year's certifications only: no other certification is judged.
void loadMembers(db::Database& db, PropertySnapshot& s, const ReportingPeriod& period,
                 const QHash<RowId, int>& certifications) {
    // The MemberField columns take positions 3–9, race 10 and ethnicity 11.
    constexpr int kFirstRuleColumn = 3;
    const QString sql =
        QStringLiteral("SELECT m.rowid, e.rowid, m.[HUDMissingData], ") +
        ruleColumns<hudrules::MemberField, hudrules::kMemberFieldCount>(QStringLiteral("m"),
                                                                        hudrules::memberFieldName) +
        QStringLiteral(", ") + firstCodeOf(QStringLiteral("Race"), QStringLiteral("Race")) + QStringLiteral(", ") +
        firstCodeOf(QStringLiteral("Ethnicities"), QStringLiteral("Ethnicity")) +
        QStringLiteral(
            " FROM [Member] m JOIN [UnitEvents] e ON e.[PropNumber] = m.[PropNumber] AND "
            "e.[BldgNumber] = m.[BIN] AND e.[UnitID] = m.[UnitNumber] AND e.[EventDate] = m.[EventDate] "
            "AND e.[EventType] = m.[EventType] AND e.[EventNumber] = m.[EventNumber] "
            "WHERE m.[PropNumber] = ? AND m.[EventDate] >= ? AND m.[EventDate] < ? AND "
            "e.[IncAvgNotActive] = 0 ORDER BY m.rowid");
    // The period is half-open: firstDay ≤ EventDate < dayAfter, compared as stored text.
    eachRow(db, sql, {s.property.propNumber, period.firstDay, period.dayAfter}, [&](db::Recordset& rs) {
        const auto certification = certifications.find(rs.field(1).toLongLong());
        // A member whose certification is not in the map is dropped, so each kept member hangs
        // under a loaded certification.
        if (certification == certifications.end()) {
            return;
        }
        MemberRecord m;
        m.rowid = rs.field(0).toLongLong();
        m.mark = rs.field(2);
        for (int i = 0; i < hudrules::kMemberFieldCount; ++i) {
            m.data.values[i] = rs.field(kFirstRuleColumn + i);
        }
        const db::Value race = rs.field(kFirstRuleColumn + hudrules::kMemberFieldCount);
        const db::Value ethnicity = rs.field(kFirstRuleColumn + hudrules::kMemberFieldCount + 1);
        // firstCodeOf yields Null only when the member has no row, so the optional stays empty and
        // codeNotGiven marks the member.
        if (!race.isNull()) {
            m.data.firstRace = race;
        }
        if (!ethnicity.isNull()) {
            m.data.firstEthnicity = ethnicity;
        }
        // The certification keeps indices into s.members, in member rowid order.
        s.certifications[*certification].members.push_back(static_cast<int>(s.members.size()));
        s.members.push_back(std::move(m));
    });
}

// UnitEvents names the building and unit BldgNumber and UnitID, while Member names them BIN and
// UnitNumber. Both filters take the six parameters from keyParams in the same order.
const QString kCertificationByKey = QStringLiteral(
    "e.[PropNumber] = ? AND e.[BldgNumber] = ? AND e.[UnitID] = ? AND e.[EventDate] = ? AND e.[EventType] = ? AND "
    "e.[EventNumber] = ?");

const QString kMembersByKey = QStringLiteral(
    "m.[PropNumber] = ? AND m.[BIN] = ? AND m.[UnitNumber] = ? AND m.[EventDate] = ? AND m.[EventType] = ? AND "
    "m.[EventNumber] = ?");

// The order must match the placeholders in kCertificationByKey and kMembersByKey.
db::Params keyParams(const CertificationKeyValues& key) {
    return {key.propNumber, key.bin, key.unitID, key.eventDate, key.eventType, key.eventNumber};
}

// There is no rowid column here: the member fields take positions 0–6, race 7, ethnicity 8 and
// HUD_MemberNumber 9. memberNumbers runs parallel to members by index.
void loadMembersOf(db::Database& db, const CertificationKeyValues& key, CertificationRules& rules) {
    const QString columns =
        ruleColumns<hudrules::MemberField, hudrules::kMemberFieldCount>(QStringLiteral("m"), hudrules::memberFieldName);
    const QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(", ") +
                        firstCodeOf(QStringLiteral("Race"), QStringLiteral("Race")) + QStringLiteral(", ") +
                        firstCodeOf(QStringLiteral("Ethnicities"), QStringLiteral("Ethnicity")) +
                        QStringLiteral(", m.[HUD_MemberNumber] FROM [Member] m WHERE ") + kMembersByKey +
                        QStringLiteral(" ORDER BY m.rowid");
    eachRow(db, sql, keyParams(key), [&](db::Recordset& rs) {
        hudrules::Member m;
        for (int i = 0; i < hudrules::kMemberFieldCount; ++i) {
            m.values[i] = rs.field(i);
        }
        if (const db::Value race = rs.field(hudrules::kMemberFieldCount); !race.isNull()) {
            m.firstRace = race;
        }
        if (const db::Value ethnicity = rs.field(hudrules::kMemberFieldCount + 1); !ethnicity.isNull()) {
            m.firstEthnicity = ethnicity;
        }
        rules.members.push_back(std::move(m));
        rules.memberNumbers.push_back(rs.field(hudrules::kMemberFieldCount + 2).toInt());
    });
}

}  // namespace

// The rule columns start at 0, the EXISTS flag is at 29 and the IncomeStatus at 30. Members are
// loaded only when the certification row exists.
std::optional<CertificationRules> loadCertificationRules(db::Database& db, const CertificationKeyValues& key) {
    const QString sql =
        QStringLiteral("SELECT ") +
        ruleColumns<hudrules::CertField, hudrules::kCertFieldCount>(QStringLiteral("e"), hudrules::certFieldName) +
        QStringLiteral(", EXISTS (SELECT 1 ") + kOtherProgramOfEvent + QStringLiteral("), (SELECT o.[IncomeStatus] ") +
        kOtherProgramOfEvent + QStringLiteral(" ORDER BY o.rowid LIMIT 1) FROM [UnitEvents] e WHERE ") +
        kCertificationByKey;
    std::optional<CertificationRules> rules =
        firstRecord<CertificationRules>(db, sql, keyParams(key), [](const db::Recordset& rs) {
            CertificationRules r;
            for (int i = 0; i < hudrules::kCertFieldCount; ++i) {
                r.certification.values[i] = rs.field(i);
            }
            if (rs.field(hudrules::kCertFieldCount).toBool()) {
                r.certification.firstOtherProgramIncomeStatus = rs.field(hudrules::kCertFieldCount + 1);
            }
            return r;
        });
    if (rules) {
        loadMembersOf(db, key, *rules);
    }
    return rules;
}

ReportingPeriod ReportingPeriod::ofYear(int year) {
    // Year Y gives the canonical texts of January 1 of Y and of Y+1, so contains accepts every day
    // of Y.
    return {db::Value(QDate(year, 1, 1)).toString(), db::Value(QDate(year + 1, 1, 1)).toString()};
}

// Both ends are inclusive on input, and the stored end is the day after `to`, so equal ends give a
// one-day period. An invalid or reversed range gives nothing.
std::optional<ReportingPeriod> ReportingPeriod::fromTexts(const QString& from, const QString& to) {
    const QDate first = db::Value(from).toDate();
    const QDate last = db::Value(to).toDate();
    if (!first.isValid() || !last.isValid() || last < first) {
        return std::nullopt;
    }
    return ReportingPeriod{db::Value(first).toString(), db::Value(last.addDays(1)).toString()};
}

// Compares texts, so canonicalDate must be in the same form that db::Value produces for the
// bounds.
bool ReportingPeriod::contains(const QString& canonicalDate) const {
    return canonicalDate >= firstDay && canonicalDate < dayAfter;
}

// With everyProperty set, propNumber is ignored. Otherwise the result holds that number, or is
// empty when no such property exists.
std::vector<int> propertiesInScope(db::Database& db, bool everyProperty, int propNumber) {
    std::vector<int> numbers;
    const QString sql = everyProperty ? QStringLiteral("SELECT [PropNumber] FROM [Property] ORDER BY [PropNumber]")
                                      : QStringLiteral("SELECT [PropNumber] FROM [Property] WHERE [PropNumber] = ?");
    eachRow(db, sql, everyProperty ? db::Params{} : db::Params{propNumber},
               [&](db::Recordset& rs) { numbers.push_back(rs.field(0).toInt()); });
    return numbers;
}

bool loadPropertySnapshot(db::Database& db, int propNumber, const ReportingPeriod& period, PropertySnapshot& snapshot) {
    // The snapshot is cleared first, so a failed load leaves it empty rather than holding an
    // earlier property.
    snapshot = PropertySnapshot{};
    std::optional<PropertyRecord> property = loadPropertyRecord(db, propNumber);
    if (!property) {
        return false;
    }
    snapshot.property = std::move(*property);
    QHash<RowId, int> buildings, units, certifications;
    // The order is required: each loader resolves parents through the map the previous one filled.
    loadBuildings(db, snapshot, buildings);
    loadUnits(db, snapshot, buildings, units);
    loadCertifications(db, snapshot, units, certifications);
    loadMembers(db, snapshot, period, certifications);
    return true;
}

std::optional<PropertyRecord> loadPropertyRecord(db::Database& db, int propNumber) {
    return firstRecord<PropertyRecord>(db, kPropertyColumns + QStringLiteral("WHERE [PropNumber] = ?"), {propNumber},
                                       readProperty);
}

std::optional<BuildingRecord> loadBuildingRecord(db::Database& db, int propNumber, const QString& bin) {
    // Takes the first building with that number if more than one matches.
    return firstRecord<BuildingRecord>(
        db, kBuildingColumns + QStringLiteral("WHERE b.[PropNumber] = ? AND b.[BldgNumber] = ?"), {propNumber, bin},
        readBuilding);
}

std::optional<UnitRecord> loadUnitRecord(db::Database& db, int propNumber, const QString& bin, const QString& unitID) {
    // The unit's building index is not resolved here; only the unit's own columns are read.
    return firstRecord<UnitRecord>(
        db, kUnitColumns + QStringLiteral("WHERE u.[PropNumber] = ? AND u.[BldgNumber] = ? AND u.[UnitID] = ?"),
        {propNumber, bin, unitID}, readUnit);
}

}  // namespace hudverify
