#pragma once
// The federal income designation that an old property's set-aside election gives its buildings and
// certifications, as the upgrades of every old layout read it.

#include <QString>
#include <map>
#include <optional>

#include "platform/db/value.h"

namespace db {
class Database;
}

namespace upgrade {

// 50 for "20/50", 60 for "40/60", none for anything else (no election, income averaging, a text
// that names no designation).
std::optional<int> designationOf(const db::Value& election);

// Each old property's election, by the property number as upgrade keys compare it; the first row
// of a number counts. A Property table without the election gives Null for every property.
std::map<QString, db::Value> electionsByProperty(db::Database& oldDb);

// The key under which electionsByProperty files a property number.
QString propertyKey(const db::Value& propNumber);

class NewRows;
class OldRow;

// Sets the new building's FederalIncomeDesignation from its property's election, where that names
// a designation.
void setBuildingDesignation(NewRows& building, const OldRow& old, const std::map<QString, db::Value>& elections);

}  // namespace upgrade
