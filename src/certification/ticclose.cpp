/*
 * Computes and writes what closing the window stores for a unit. Each query takes its WHERE and
 * parameters from unitentry::unitWhere, and UnitEvents queries also require IncAvgNotActive 0.
 * closeUnit runs everything in one transaction in this order: vacancy from the latest active
 * certification, the California unit types when caMode is set, then the HUD mark. It then reads
 * back isVacant and clears the property's HUDVerifyRan with a new FileSavedDate.
 */
#include "certification/ticclose.h"

#include "platform/clock.h"

namespace tic {

namespace {

const QString kClosingActive = QStringLiteral(" AND [IncAvgNotActive] = 0");

}  // namespace

std::optional<bool> vacancyOnClose(db::Database& db, const unitentry::UnitKey& unit, int reportingYear) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // EventNumber breaks ties between certifications dated the same day, and only the first row is
    // read.
    db::Recordset latest =
        db.openRecordset(QStringLiteral("SELECT [EventType], [EventDate] FROM [UnitEvents] WHERE ") + where +
                             kClosingActive + QStringLiteral(" ORDER BY [EventDate] DESC, [EventNumber] DESC LIMIT 1"),
                         params);
    if (latest.eof()) {
        return std::nullopt;
    }
    const QString type = latest[QStringLiteral("EventType")].toString().toUpper();
    // Upper-casing first means "mo" and "to" count as well.
    const bool leaving = type == QLatin1String("MO") || type == QLatin1String("TO");
    // A move-out or transfer-out dated in the reporting year gives true. A move-out from another
    // year, or any other event type, gives false, and false is written too.
    return leaving && latest[QStringLiteral("EventDate")].toDate().year() == reportingYear;
}

QString unitHudMark(db::Database& db, const unitentry::UnitKey& unit) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // Both counts use the same unit WHERE, so they bind the same parameters.
    const db::Params unitParams = params;
    const bool sizeMissing = db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Units] WHERE ") + where +
                                           QStringLiteral(" AND ([NumOfBedrooms] IS NULL OR [SquareFootage] IS NULL)"),
                                       unitParams)
                                 .toInt() > 0;
    const bool certificationMarked =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE ") + where + kClosingActive +
                      QStringLiteral(" AND IFNULL([HUDMissingData], '') <> ''"),
                  unitParams)
            .toInt() > 0;
    return sizeMissing || certificationMarked ? QStringLiteral("X") : QString();
}

int mSetUnitType(db::Database& db, const unitentry::UnitKey& unit) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // The first statement writes "LI" on tax-credit rows that lack it. The second clears "LI" from
    // rows whose HUDTaxCredit is not 1, with Null counting as not 1. Rows already correct are not
    // touched or counted.
    int changed =
        db.execute(QStringLiteral("UPDATE [UnitEvents] SET [UnitType] = 'LI' WHERE ") + where + kClosingActive +
                       QStringLiteral(" AND [HUDTaxCredit] = 1 AND IFNULL([UnitType], '') <> 'LI'"),
                   params);
    changed += db.execute(QStringLiteral("UPDATE [UnitEvents] SET [UnitType] = '' WHERE ") + where + kClosingActive +
                              QStringLiteral(" AND IFNULL([HUDTaxCredit], 0) <> 1 AND [UnitType] = 'LI'"),
                          params);
    return changed;
}

CloseResult closeUnit(db::Database& db, const unitentry::UnitKey& unit, int reportingYear, bool caMode) {
    CloseResult result;
    db::Transaction tx(db);
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    const std::optional<bool> vacancy = vacancyOnClose(db, unit, reportingYear);
    if (vacancy) {
        // The vacancy is bound first because its SET placeholder comes before those of the WHERE.
        db::Params vacantParams{*vacancy};
        vacantParams.insert(vacantParams.end(), params.begin(), params.end());
        // Runs only when an active certification exists; otherwise the stored isVacant stands.
        db.execute(QStringLiteral("UPDATE [Units] SET [isVacant] = ? WHERE ") + where, vacantParams);
    }
    if (caMode) {
        mSetUnitType(db, unit);
    }
    result.hudMark = unitHudMark(db, unit);
    db::Params markParams{result.hudMark};
    markParams.insert(markParams.end(), params.begin(), params.end());
    db.execute(QStringLiteral("UPDATE [Units] SET [HUDMissingData] = ? WHERE ") + where, markParams);
    // isVacant is read back so the result holds the stored value, whether it was written just now
    // or kept.
    result.vacant = db.scalar(QStringLiteral("SELECT [isVacant] FROM [Units] WHERE ") + where, params).toBool();
    db.execute(QStringLiteral("UPDATE [Property] SET [HUDVerifyRan] = 0, [FileSavedDate] = ? WHERE [PropNumber] = ?"),
               {appclock::now(), unit.propNumber});
    // A throw from any earlier step never reaches commit, so none of the writes above stand.
    tx.commit();
    return result;
}

}  // namespace tic
