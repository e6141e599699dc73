#pragma once
// Reading what the re-marking of one unit needs, and writing its marks.

#include "verification/unitremark.h"

namespace db {
class Database;
}

namespace hudverify {

struct LoadedUnit {
    bool propertyFound = false;
    bool unitFound = false;  // the building and the unit exist too
    UnitRemarkFacts facts;
};

LoadedUnit loadUnitRemarkFacts(db::Database& db, int propNumber, const QString& bin, const QString& unitID,
                               const ReportingPeriod& period);

// Sets the property's HUDVerifyRan and writes the marks that differ from the stored ones.
void writeUnitRemarks(db::Database& db, const LoadedUnit& loaded, const UnitRemarks& marks);

}  // namespace hudverify
