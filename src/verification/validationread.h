#pragma once
// Reads the report file for the missing-information list: the affiliates once, the properties in
// the order of their names, and each property's buildings, units and certifications in three
// queries. Only reads.

#include <vector>

#include "verification/validationfacts.h"

namespace db {
class Database;
}

namespace validation {

AffiliateFacts readAffiliates(db::Database& db);

// Every property with its own fields, in the order of the names (ties by PropNumber); its
// buildings are read by readBuildings.
std::vector<PropertyFacts> readProperties(db::Database& db);

// Fills property.buildings: the buildings by BIN and state, each with its units and their
// certifications, every one of them whatever its year or income-averaging state.
void readBuildings(db::Database& db, PropertyFacts& property);

}  // namespace validation
