/*
 * Decides a unit's HUD event by querying the latest effective date among the unit's active
 * certifications in a calendar year and comparing the given date with it.
 */
#include "certification/hudevent.h"

namespace tic {

QDate latestActiveInYear(db::Database& db, const unitentry::UnitKey& unit, int year) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // Both bounds are inclusive. They are appended after the unit's own parameters, in the order
    // of their placeholders in the query.
    params.insert(params.end(), {db::Value(QDate(year, 1, 1)), db::Value(QDate(year, 12, 31))});
    return db
        .scalar(QStringLiteral("SELECT MAX([EventDate]) FROM [UnitEvents] WHERE ") + where +
                    QStringLiteral(" AND [EventDate] >= ? AND [EventDate] <= ? AND [IncAvgNotActive] = 0"),
                params)
        .toDate();
}

bool isHUDEvent(db::Database& db, const unitentry::UnitKey& unit, const QDate& date, int reportingYear) {
    // A reportingYear of 0 lets every valid date pass this test.
    if (!date.isValid() || date.year() < reportingYear) {
        return false;
    }
    const QDate latest = latestActiveInYear(db, unit, date.year());
    // With no active certification that year, any date is the HUD event; a date equal to the
    // latest one is as well.
    return !latest.isValid() || date >= latest;
}

int reportingYearNumber(const QString& reportingYear) {
    bool ok = false;
    // The last four characters of the trimmed text: "2024" and "FY 2024" both give 2024, while
    // "2024 " becomes "2024" after trimming.
    const int year = reportingYear.trimmed().right(4).toInt(&ok);
    return ok ? year : 0;
}

}  // namespace tic
