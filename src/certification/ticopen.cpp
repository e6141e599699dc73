/*
 * Two statements the certification window runs on a unit's UnitEvents rows before it lists them.
 * Both get the unit's WHERE clause from unitWhere, which fills params with the key values, and
 * then add their own condition.
 */
#include "certification/ticopen.h"

namespace tic {

int deleteStatusChanges(db::Database& db, const unitentry::UnitKey& unit) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    return db.execute(QStringLiteral("DELETE FROM [UnitEvents] WHERE ") + where +
                          QStringLiteral(" AND [EventType] = 'Status Change'"),
                      params);
}

void calcRentAssist(db::Database& db, const unitentry::UnitKey& unit) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // IFNULL counts a Null amount as 0, so a federal 300 with a Null other amount writes 300.
    // Inactive rows keep their stored total.
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET [TotalMonthlyRentAssistance] = "
                              "IFNULL([FederalRentAssistanceAmount], 0) + IFNULL([OtherNonFederalRentAssistance], 0) "
                              "WHERE ") +
                   where + QStringLiteral(" AND [IncAvgNotActive] = 0"),
               params);
}

}  // namespace tic
