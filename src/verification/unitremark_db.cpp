/*
 * Reads from the report file what remarkUnit needs about one unit, and writes back the marks it
 * returns. loadUnitRemarkFacts finds the property, then the building and unit by their keys. Only
 * when both exist does it read the unit's active certifications and whether marks stand around it.
 * writeUnitRemarks then updates the property by PropNumber and the unit and building by rowid,
 * each only where something changes.
 */
#include "verification/unitremark_db.h"

#include "platform/db/database.h"
#include "verification/hudmarkwriter.h"

namespace hudverify {

namespace {

// The condition must begin with FROM, since the query text is built around it; the result is true
// when at least one row matches.
bool exists(db::Database& db, const QString& condition, const db::Params& params) {
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 ") + condition + QLatin1Char(')'), params).toBool();
}

// Marks compare exactly: only "X" counts.
const QString kMarkedCertification =
    QStringLiteral("FROM [UnitEvents] WHERE [IncAvgNotActive] = 0 AND [HUDMissingData] = 'X' COLLATE BINARY AND ");

void readUnitCertifications(db::Database& db, int propNumber, const QString& bin, const QString& unitID,
                            const ReportingPeriod& period, UnitRemarkFacts& f) {
    // Newest first, with EventNumber and rowid breaking ties on one date, so the first row gives
    // the UnitType the gate judges.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT [EventDate], [UnitType], [HUDMissingData] FROM [UnitEvents] WHERE [PropNumber] = ? AND "
                       "[BldgNumber] = ? AND [UnitID] = ? AND [IncAvgNotActive] = 0 ORDER BY [EventDate] DESC, "
                       "[EventNumber] DESC, rowid DESC"),
        {propNumber, bin, unitID});
    f.hasCertification = !rs.eof();
    if (f.hasCertification) {
        f.newestUnitType = rs.field(1);
    }
    // Every row is read, because any certification dated in the period sets the in-period flags; a
    // Null mark never counts as marked.
    for (; !rs.eof(); rs.moveNext()) {
        if (period.contains(rs.field(0).toString())) {
            f.certificationInPeriod = true;
            const db::Value mark = rs.field(2);
            f.markedCertificationInPeriod =
                f.markedCertificationInPeriod || (!mark.isNull() && mark.toString() == QLatin1String("X"));
        }
    }
}

// The certification checks ignore the period and take any date. The unit and building checks leave
// out this unit and building by key, because their marks are judged anew in remarkUnit.
void readSurroundings(db::Database& db, int propNumber, const QString& bin, const QString& unitID, UnitRemarkFacts& f) {
    f.buildingHasMarkedCertification =
        exists(db, kMarkedCertification + QStringLiteral("[PropNumber] = ? AND [BldgNumber] = ?"), {propNumber, bin});
    f.propertyHasMarkedCertification =
        exists(db, kMarkedCertification + QStringLiteral("[PropNumber] = ?"), {propNumber});
    f.otherUnitOfBuildingMarked =
        exists(db,
               QStringLiteral("FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] <> ? AND "
                              "[HUDMissingData] = 'X' COLLATE BINARY"),
               {propNumber, bin, unitID});
    f.otherBuildingOfPropertyMarked =
        exists(db,
               QStringLiteral("FROM [Buildings] WHERE [PropNumber] = ? AND "
                              "[BldgNumber] <> ? AND [HUDMissingData] = 'X' COLLATE BINARY"),
               {propNumber, bin});
}

void writeMark(db::Database& db, const QString& table, RowId rowid, const db::Value& stored,
               const std::optional<QString>& mark) {
    // An unset mark leaves the row alone, and so does a mark that markDiffers finds equal to the
    // stored one.
    if (mark && markDiffers(stored, *mark)) {
        db.execute(QStringLiteral("UPDATE [%1] SET [HUDMissingData] = ? WHERE rowid = ?").arg(table), {*mark, rowid});
    }
}

}  // namespace

LoadedUnit loadUnitRemarkFacts(db::Database& db, int propNumber, const QString& bin, const QString& unitID,
                               const ReportingPeriod& period) {
    LoadedUnit loaded;
    std::optional<PropertyRecord> property = loadPropertyRecord(db, propNumber);
    if (!property) {
        return loaded;
    }
    loaded.propertyFound = true;
    loaded.facts.property = std::move(*property);
    std::optional<BuildingRecord> building = loadBuildingRecord(db, propNumber, bin);
    // Without the building the unit is not looked up, so unitFound means that building and unit
    // both exist; without the property the caller writes nothing.
    std::optional<UnitRecord> unit = building ? loadUnitRecord(db, propNumber, bin, unitID) : std::nullopt;
    if (!unit) {
        return loaded;
    }
    loaded.unitFound = true;
    loaded.facts.building = std::move(*building);
    loaded.facts.unit = std::move(*unit);
    readUnitCertifications(db, propNumber, bin, unitID, period, loaded.facts);
    readSurroundings(db, propNumber, bin, unitID, loaded.facts);
    return loaded;
}

void writeUnitRemarks(db::Database& db, const LoadedUnit& loaded, const UnitRemarks& marks) {
    const PropertyRecord& p = loaded.facts.property;
    // Written whenever HUDVerifyRan is still unset, even with no new property mark; the stored
    // mark is then written back as it was, so only the flag changes.
    if (!p.verifyRan || (marks.property && markDiffers(p.mark, *marks.property))) {
        db.execute(
            QStringLiteral("UPDATE [Property] SET [HUDVerifyRan] = ?, [HUDMissingData] = ? WHERE [PropNumber] = ?"),
            {true, marks.property ? db::Value(*marks.property) : p.mark, p.propNumber});
    }
    // The property row is written even when the unit or building is gone; their rows are written
    // only when both were found.
    if (loaded.unitFound) {
        writeMark(db, QStringLiteral("Units"), loaded.facts.unit.rowid, loaded.facts.unit.mark, marks.unit);
        writeMark(db, QStringLiteral("Buildings"), loaded.facts.building.rowid, loaded.facts.building.mark,
                  marks.building);
    }
}

}  // namespace hudverify
