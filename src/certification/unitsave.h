#pragma once
// Adding and changing a unit of the current building: the entry checks and the save.

#include <QString>
#include <optional>

#include "certification/entrykeys.h"

namespace unitentry {

// The unit frame's entries, as typed.
struct UnitEntry {
    QString unitID;
    QString bedrooms;
    QString squareFootage;
    bool vacant = false;
};

enum class UnitField { UnitID, Bedrooms, SquareFootage };

// An entry the save refuses, with the message that tells the user what to enter.
struct UnitRefusal {
    UnitField field;
    QString text;
};

// The first entry missing, in the order unit number, bedrooms, square footage. A count that is
// not a whole number (pasted text) is refused as missing: the file keeps numbers there.
std::optional<UnitRefusal> checkUnitEntry(const UnitEntry& entry);

enum class UnitSaveResult { Saved, Duplicate };

// Adds a unit (`add`) or rewrites the unit `unit.unitID` of the building, in one transaction: the
// Units row (RecordSource "Original", RecordDate today), the property's HUDVerifyRan set False and
// its saved date stamped. A renamed unit takes its certifications, members and their rows along.
// Duplicate, with nothing written, when another unit of the building has the number, letter case
// aside; a unit renamed in letter case only is no duplicate of itself. Database errors raise
// AppError with nothing written; an edited unit that is no longer there raises 3021.
UnitSaveResult saveUnit(db::Database& db, const UnitKey& unit, const UnitEntry& entry, bool add);

// The refusal of a unit number that another unit of the building has.
QString duplicateUnitText(const QString& unitID, const QString& bin);

}  // namespace unitentry
