#pragma once
// What the missing-information list needs of the report file, property by property, as plain
// values: the fields of each check table (validationfields.h) in the table's order, and the
// hierarchy below the property as the list walks it.

#include <QHash>
#include <vector>

#include "platform/db/value.h"

namespace validation {

using Values = std::vector<db::Value>;

struct CertificationFacts {
    db::Value eventType;
    db::Value unitType;
    db::Value headHousehold;
    db::Value numOccupants;
    db::Value tenantRent;
    db::Value utilityAllowance;
    db::Value eventDate;
    db::Value annualIncome;
    db::Value eventNumber;
};

struct UnitFacts {
    db::Value unitID;
    Values checked;                                  // unitChecks()
    std::vector<CertificationFacts> certifications;  // highest EventNumber first
};

struct BuildingFacts {
    db::Value bin;
    db::Value bldgState;
    Values checked;  // buildingChecks()
    // Every unit of the property filed under this building's BIN, in UnitID order. Units are found
    // by the BIN alone: two buildings of one BIN in different states both list the units of both.
    std::vector<UnitFacts> units;
};

struct PropertyFacts {
    int propNumber = 0;
    db::Value name;
    Values information;  // propertyInformationChecks()
    db::Value ownerNumber;
    db::Value partnerNumber;
    db::Value companyNumber;
    Values totals;  // projectTotalChecks()
    std::vector<BuildingFacts> buildings;
};

// The affiliate records by their numbers, each with the values of its check table.
struct AffiliateFacts {
    QHash<qint64, Values> owners;     // ownerChecks()
    QHash<qint64, Values> partners;   // generalPartnerChecks()
    QHash<qint64, Values> companies;  // managementCompanyChecks()
};

}  // namespace validation
