/*
 * Reads the report file into facts. readAffiliates maps each affiliate table by its number, and
 * readProperties reads each property's own row. readBuildings then fills one property's buildings,
 * units and certifications in three queries, linking them through rowids: a building rowid maps to
 * its index, and a unit rowid maps to its building and unit indexes. Values are taken by position
 * after a fixed set of leading columns, and the column lists come from the same check tables that
 * checkFields uses.
 */
#include "verification/validationread.h"

#include <QMultiHash>
#include <utility>

#include "platform/db/database.h"
#include "verification/eachrow.h"
#include "verification/validationfields.h"

namespace validation {

namespace {

// `count` fields of the row from column `first` on.
Values valuesFrom(const db::Recordset& rs, int first, std::size_t count) {
    Values values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(rs.field(first + static_cast<int>(i)));
    }
    return values;
}

QHash<qint64, Values> readAffiliateTable(db::Database& db, const QString& table, const QString& key,
                                         const FieldChecks& checks) {
    QHash<qint64, Values> records;
    verification::eachRow(
        db, QStringLiteral("SELECT [%1], %2 FROM [%3]").arg(key, columnList(checks), table), {},
        [&](const db::Recordset& rs) { records.insert(rs.field(0).toLongLong(), valuesFrom(rs, 1, checks.size())); });
    return records;
}

// Reads nine consecutive columns in the order of the SELECT in readCertifications, from EventType
// at `first` to EventNumber at first + 8.
CertificationFacts readCertification(const db::Recordset& rs, int first) {
    CertificationFacts c;
    c.eventType = rs.field(first);
    c.unitType = rs.field(first + 1);
    c.headHousehold = rs.field(first + 2);
    c.numOccupants = rs.field(first + 3);
    c.tenantRent = rs.field(first + 4);
    c.utilityAllowance = rs.field(first + 5);
    c.eventDate = rs.field(first + 6);
    c.annualIncome = rs.field(first + 7);
    c.eventNumber = rs.field(first + 8);
    return c;
}

// Where a unit stands in the property's facts: building index and unit index.
using UnitSpots = QMultiHash<qint64, std::pair<std::size_t, std::size_t>>;

void readUnits(db::Database& db, PropertyFacts& property, const QHash<qint64, std::size_t>& buildings,
               UnitSpots& spots) {
    // Units are joined on PropNumber and BldgNumber but not on the state, so a unit shows up once
    // for every building row of its BIN. Rows arrive grouped by building and, within each
    // building, by UnitID.
    const QString sql = QStringLiteral(
                            "SELECT b.rowid, u.rowid, %1 FROM [Buildings] b JOIN [Units] u ON u.[PropNumber] = "
                            "b.[PropNumber] AND u.[BldgNumber] = b.[BldgNumber] WHERE b.[PropNumber] = ? "
                            "ORDER BY b.rowid, u.[UnitID], u.rowid")
                            .arg(columnList(unitChecks(), QStringLiteral("u")));
    verification::eachRow(db, sql, {property.propNumber}, [&](const db::Recordset& rs) {
        // The building rowids come from the same filter on PropNumber that readBuildings used to
        // build the hash.
        const std::size_t building = buildings.value(rs.field(0).toLongLong());
        UnitFacts unit;
        unit.checked = valuesFrom(rs, 2, unitChecks().size());
        unit.unitID = unit.checked.front();
        std::vector<UnitFacts>& units = property.buildings[building].units;
        // The unit is recorded at its index before push_back, so the spot points at the element
        // being added. Example: with two units already listed, the spot is (building, 2). A unit
        // repeated under several buildings gets several spots.
        spots.insert(rs.field(1).toLongLong(), {building, units.size()});
        units.push_back(std::move(unit));
    });
}

void readCertifications(db::Database& db, PropertyFacts& property, const UnitSpots& spots) {
    const QString sql = QStringLiteral(
        "SELECT u.rowid, e.[EventType], e.[UnitType], e.[HeadHoushold], e.[NumOccupants], e.[TenantRent], "
        "e.[UtilityAllowance], e.[EventDate], e.[AnnualIncome], e.[EventNumber] FROM [Units] u JOIN [UnitEvents] e ON "
        "e.[PropNumber] = u.[PropNumber] AND e.[BldgNumber] = u.[BldgNumber] AND e.[UnitID] = u.[UnitID] "
        "WHERE u.[PropNumber] = ? ORDER BY u.rowid, e.[EventNumber] DESC, e.rowid");
    // Events are joined to units by PropNumber, BldgNumber and UnitID, and ordered so that each
    // unit's highest EventNumber comes first.
    verification::eachRow(db, sql, {property.propNumber}, [&](const db::Recordset& rs) {
        const CertificationFacts certification = readCertification(rs, 1);
        // Each certification is copied to every spot of its unit, so a unit listed under two
        // buildings carries the same certifications in both.
        const auto [first, last] = spots.equal_range(rs.field(0).toLongLong());
        for (auto spot = first; spot != last; ++spot) {
            property.buildings[spot->first].units[spot->second].certifications.push_back(certification);
        }
    });
}

}  // namespace

AffiliateFacts readAffiliates(db::Database& db) {
    AffiliateFacts affiliates;
    affiliates.owners =
        readAffiliateTable(db, QStringLiteral("Owners"), QStringLiteral("PropOwnerNumber"), ownerChecks());
    affiliates.partners = readAffiliateTable(db, QStringLiteral("GeneralPartners"), QStringLiteral("PropGpNumber"),
                                             generalPartnerChecks());
    affiliates.companies = readAffiliateTable(db, QStringLiteral("MngmntCompany"), QStringLiteral("PropMngmntNumber"),
                                              managementCompanyChecks());
    return affiliates;
}

std::vector<PropertyFacts> readProperties(db::Database& db) {
    // The two counts split each row after its five leading columns.
    const std::size_t informationCount = propertyInformationChecks().size();
    const std::size_t totalCount = projectTotalChecks().size();
    const QString sql = QStringLiteral(
                            "SELECT [PropNumber], [PropName], [PropOwnerNumber], [PropGpNumber], [PropMngmntNumber], "
                            "%1, %2 FROM [Property] ORDER BY [PropName], [PropNumber]")
                            .arg(columnList(propertyInformationChecks()), columnList(projectTotalChecks()));
    std::vector<PropertyFacts> properties;
    verification::eachRow(db, sql, {}, [&](const db::Recordset& rs) {
        PropertyFacts p;
        p.propNumber = rs.field(0).toInt();
        p.name = rs.field(1);
        p.ownerNumber = rs.field(2);
        p.partnerNumber = rs.field(3);
        p.companyNumber = rs.field(4);
        p.information = valuesFrom(rs, 5, informationCount);
        // Example: the fourteen information values occupy columns 5 to 18, so the six totals start
        // at column 19.
        p.totals = valuesFrom(rs, 5 + static_cast<int>(informationCount), totalCount);
        properties.push_back(std::move(p));
    });
    return properties;
}

void readBuildings(db::Database& db, PropertyFacts& property) {
    // Clearing first means a repeated call replaces the buildings rather than appending to them.
    property.buildings.clear();
    QHash<qint64, std::size_t> buildings;
    const QString sql = QStringLiteral(
                            "SELECT rowid, [BldgNumber], [BldgState], %1 FROM [Buildings] WHERE [PropNumber] = ? "
                            "ORDER BY [BldgNumber], [BldgState], rowid")
                            .arg(columnList(buildingChecks()));
    verification::eachRow(db, sql, {property.propNumber}, [&](const db::Recordset& rs) {
        // Maps the building's rowid to the index it is about to take.
        buildings.insert(rs.field(0).toLongLong(), property.buildings.size());
        property.buildings.push_back({rs.field(1), rs.field(2), valuesFrom(rs, 3, buildingChecks().size()), {}});
    });
    // A property without buildings has no units to read, so the other two queries are skipped.
    if (property.buildings.empty()) {
        return;
    }
    UnitSpots spots;
    readUnits(db, property, buildings, spots);
    // Must run after readUnits, whose spots tell where each certification goes.
    readCertifications(db, property, spots);
}

}  // namespace validation
