/*
 * Picks the number for a new certification from UnitEvents. It starts at the highest active number
 * of the unit plus one, then moves past every number that any certification of the same unit, date
 * and type already holds.
 */
#include "common/eventnumber.h"

#include "platform/apperror.h"
#include "platform/db/database.h"

#include <limits>
#include <set>

namespace {

std::int64_t highestActiveNumber(db::Database& db, const UnitKey& unit) {
    return db
        .scalar("SELECT MAX([EventNumber]) FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? "
                "AND [UnitID] = ? AND [IncAvgNotActive] = 0",
                {unit.propNumber, unit.bldgNumber, unit.unitID})
        .toLongLong();
}

// Every number already held by a certification of the unit with this date and type, active or not.
std::set<std::int64_t> numbersTaken(db::Database& db, const UnitKey& unit, const db::Value& eventDate,
                                    const QString& eventType) {
    db::Recordset rs = db.openRecordset(
        "SELECT [EventNumber] FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ? "
        "AND [EventDate] = ? AND [EventType] = ?",
        {unit.propNumber, unit.bldgNumber, unit.unitID, eventDate, eventType});
    std::set<std::int64_t> taken;
    for (; !rs.eof(); rs.moveNext()) {
        taken.insert(rs["EventNumber"].toLongLong());
    }
    return taken;
}

}  // namespace

short nextEventNumber(db::Database& db, const UnitKey& unit, const db::Value& eventDate, const QString& eventType) {
    std::int64_t number = highestActiveNumber(db, unit) + 1;
    const std::set<std::int64_t> taken = numbersTaken(db, unit, eventDate, eventType);
    // Steps one at a time past taken numbers. With an active maximum of 2 and {3, 4} held by rows
    // of the same date and type, 3 and 4 are skipped and 5 is returned.
    while (taken.count(number) != 0) {
        ++number;
    }
    // The number must fit a short, so anything past 32767 raises an overflow error instead of
    // wrapping.
    if (number > std::numeric_limits<short>::max()) {
        throw AppError(err::Overflow);
    }
    return static_cast<short>(number);
}
