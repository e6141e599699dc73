#pragma once
// The sort options of the three home-page grids: the record source of each grid per option.
//
// "Missing HUD Data" and "Format" pull the marked rows ('X') to the top, but only when some row
// of the grid's set carries the mark; otherwise the plain order holds. That test is part of the
// one query (an EXISTS in the ORDER BY), so a fill is one query. A row marked "XX" alone does not
// count as marked, but once one row is, "XX" sorts before "X" before unmarked rows.
// The selected option is kept by the option buttons only; nothing is stored in the settings.

#include "platform/datacontrol.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace homesort {

// Indexes of the option arrays optSortProperty, optSortBIN and optSortUnits.
enum PropertySort : int { PropMissingHUD = 0, PropName = 1, PropFormat = 2, PropIssues = 3 };
enum BuildingSort : int { BldgMissingHUD = 0, BldgBIN = 1, BldgFormat = 2 };
enum UnitSort : int { UnitMissingHUD = 0, UnitByID = 1, UnitVacant = 2, UnitStatus = 3 };

// Option captions by index ("Issues" and "Vacant" are hidden options).
QStringList propertySortCaptions();  // "Missing HUD Data", "Name", "Format", "Issues"
QStringList buildingSortCaptions();  // "Missing HUD Data", "BIN", "Format"
QStringList unitSortCaptions();      // "Missing HUD Data", "Unit ID", "Vacant", "Status"

// Every property. "Issues" keeps the grid's record source as it is: no value.
std::optional<RecordSource> propertyRecordSource(int option);
// The buildings of a property.
RecordSource buildingRecordSource(int option, int propNumber);
// The units of a building (unitgrid::unitQuery). "Vacant": vacant units first (Yes is -1);
// "Status": UnitType descending.
RecordSource unitRecordSource(int option, int propNumber, const QString& bldgNumber);

// Sources that list nothing, with the grids' fields: for an empty property or building grid.
RecordSource noBuildings();
RecordSource noUnits();

}  // namespace homesort
