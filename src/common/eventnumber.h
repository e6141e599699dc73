#pragma once
// Numbering of a unit's certifications.

#include "platform/db/value.h"

#include <QString>

namespace db {
class Database;
}

// A unit of the report file as the certification selections find it.
struct UnitKey {
    int propNumber = 0;
    QString bldgNumber;
    QString unitID;
};

// The EventNumber for a new certification of `unit` on `eventDate` of `eventType`: the highest
// number among the unit's active certifications plus one (1 for the first). A certification set
// aside by income averaging keeps its rows, so a number that an inactive certification of the
// same unit, date and type already holds is skipped: reusing it would give the new certification
// the old one's key, and their members would merge.
short nextEventNumber(db::Database& db, const UnitKey& unit, const db::Value& eventDate, const QString& eventType);
