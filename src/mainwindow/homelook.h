#pragma once
// The look of the property and building rows on the home page: named cell styles for missing HUD
// data, badly formatted numbers, switched-off verification and Hawaii bond / trust-fund
// properties, and the set-aside code shown as text. Only what the grid shows changes; the record
// stays as stored, and program logic reads the record.

#include <QString>
#include <optional>

#include "platform/recordtablemodel.h"

namespace homelook {

// Property grid columns by index.
enum PropertyColumn : int {
    propHUD = 0,
    propFMT = 1,
    propBAD = 2,
    propProjectID = 3,
    propName = 4,
    propCity = 5,
    propSetAside = 6,
    propMngmnt = 7,
    propOwner = 8,
    propGP = 9,
    propBondRHTF = 10,
    propHasIssues = 11,
    propMissingHUDEvents = 12,
    propConvertToIncAvg = 13,
};

// Building grid columns by index.
enum BuildingColumn : int {
    bldgHUD = 0,
    bldgFMT = 1,
    bldgBIN = 2,
    bldgAddress = 3,
    bldgCity = 4,
    bldgZip = 5,
    bldgCounty = 6,
};

struct Context {
    bool caMode = false;  // gCAMode
    QString verifyHUD;    // gVerifyHUD: "ON" / "OFF"
};

// The stored set-aside codes as the grid shows them: "99" "Inc Avg", "50" "20/50", "60" "40/60";
// any other value as stored.
QString setAsideText(const QString& stored);

void formatPropertyRow(RowLoadedContext& row, const Context& context);

// Formats a building row. `propertyBondRHTF` is the current property's HI_BOND_RHTF. Answers the
// building's highlight verdict for the certification window (gBldgHighlighted): false when a HUD,
// format or BIN mark was coloured last, true when a missing address, city or zip was; nothing
// when no rule matched, the previous verdict then standing.
std::optional<bool> formatBuildingRow(RowLoadedContext& row, const Context& context, bool propertyBondRHTF);

}  // namespace homelook
