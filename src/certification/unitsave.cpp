/*
 * Validates and saves a unit row of the current building. checkUnitEntry refuses missing entries
 * before saveUnit is called. saveUnit opens a transaction, checks the number against the
 * building's other units, then inserts or rewrites the Units row. It then clears the property's
 * HUDVerifyRan, stamps the saved date, and commits. A duplicate return or a thrown error leaves
 * without committing.
 */
#include "certification/unitsave.h"

#include "certification/rowfields.h"
#include "certification/typedvalues.h"
#include "common/global_filesaved.h"
#include "platform/apperror.h"
#include "platform/clock.h"

namespace unitentry {

namespace {

bool unitNumberTaken(db::Database& db, const UnitKey& unit, const QString& typed, bool add) {
    db::Params params{unit.propNumber, unit.bin, typed};
    QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? "
        "AND [UnitID] = ?");
    // When editing, rows still carrying the unit's stored number are left out of the count, so the
    // unit is not counted against itself.
    if (!add) {
        // The unit itself, under its stored number in any letter case, is no other unit.
        sql += QStringLiteral(" AND [UnitID] <> ?");
        params.push_back(unit.unitID);
    }
    return db.scalar(sql, params).toLongLong() > 0;
}

// The counts were checked as digits, so toLongLong reads them whole. RecordSource and RecordDate
// are written on every save, edits included.
Fields unitFields(const UnitKey& unit, const UnitEntry& entry) {
    return {
        {QStringLiteral("ProjectID"), unit.projectId},
        {QStringLiteral("PropNumber"), unit.propNumber},
        {QStringLiteral("BldgNumber"), unit.bin},
        {QStringLiteral("BldgState"), unit.bldgState},
        {QStringLiteral("UnitID"), entry.unitID},
        {QStringLiteral("NumOfBedrooms"), entry.bedrooms.trimmed().toLongLong()},
        {QStringLiteral("SquareFootage"), entry.squareFootage.trimmed().toLongLong()},
        {QStringLiteral("isVacant"), entry.vacant},
        {QStringLiteral("RecordSource"), QStringLiteral("Original")},
        {QStringLiteral("RecordDate"), db::Value(appclock::today())},
    };
}

void rewriteUnit(db::Database& db, const UnitKey& unit, const UnitEntry& entry) {
    db::Params params;
    const QString where = unitWhere(unit, params);
    // No row updated means the unit is gone, which raises NoCurrentRecord.
    if (updateRows(db, QStringLiteral("Units"), unitFields(unit, entry), where, params) == 0) {
        throw AppError(err::NoCurrentRecord);
    }
}

}  // namespace

std::optional<UnitRefusal> checkUnitEntry(const UnitEntry& entry) {
    if (entry.unitID.isEmpty()) {
        return UnitRefusal{UnitField::UnitID, QStringLiteral("Please enter a 'Unit ID'.")};
    }
    // The count is trimmed first, so " 2 " passes as 2.
    if (!allDigits(entry.bedrooms.trimmed())) {
        return UnitRefusal{UnitField::Bedrooms, QStringLiteral("Please enter the 'Number of Bedrooms'.")};
    }
    if (!allDigits(entry.squareFootage.trimmed())) {
        return UnitRefusal{UnitField::SquareFootage, QStringLiteral("Please enter the 'Square Footage' of the unit.")};
    }
    return std::nullopt;
}

UnitSaveResult saveUnit(db::Database& db, const UnitKey& unit, const UnitEntry& entry, bool add) {
    db::Transaction tx(db);
    if (unitNumberTaken(db, unit, entry.unitID, add)) {
        return UnitSaveResult::Duplicate;
    }
    if (add) {
        insertRow(db, QStringLiteral("Units"), unitFields(unit, entry));
    } else {
        rewriteUnit(db, unit, entry);
    }
    // Runs for both add and edit.
    db.execute(QStringLiteral("UPDATE [Property] SET [HUDVerifyRan] = ? WHERE [PropNumber] = ?"),
               {false, unit.propNumber});
    gUpdateFileSavedDate();
    tx.commit();
    return UnitSaveResult::Saved;
}

QString duplicateUnitText(const QString& unitID, const QString& bin) {
    return QStringLiteral("Unit: '") + unitID + QStringLiteral("' already exists in Building: '") + bin +
           QStringLiteral("'.");
}

}  // namespace unitentry
