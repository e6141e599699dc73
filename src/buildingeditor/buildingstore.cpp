/*
 * Reads and writes rows of the [Buildings] table for the building windows. saveBuilding opens a
 * transaction and checks, in order, that the property still exists and that a new or renumbered
 * BIN is not already taken. It then inserts or updates the row, marks the property and commits;
 * each early return leaves before commit. The SQL text holds only bracketed column names, and
 * every value is passed as a parameter.
 */
#include "buildingeditor/buildingstore.h"

#include <QStringList>

#include "common/bin.h"
#include "common/global_filesaved.h"
#include "platform/clock.h"

namespace buildingstore {

namespace {

// A building key test that ignores letter case, as the windows compare BINs.
const QString kBuildingKey = QStringLiteral("[PropNumber] = ? AND [BldgNumber] = ?");

// Looks for any row of the request's property that holds the BIN the window shows; a non-null
// scalar means one was found.
bool otherBuildingHasBIN(db::Database& db, const SaveRequest& request) {
    const QString bin = request.fields.at(QStringLiteral("BldgNumber")).toString();
    return !db.scalar(QStringLiteral("SELECT 1 FROM [Buildings] WHERE ") + kBuildingKey, {request.propNumber, bin})
                .isNull();
}

bool propertyExists(db::Database& db, int propNumber) {
    return !db.scalar(QStringLiteral("SELECT 1 FROM [Property] WHERE [PropNumber] = ?"), {propNumber}).isNull();
}

// Copies the window's fields and sets the four columns that the store fills, overwriting any field
// of the same name the window sent.
Fields rowValues(const SaveRequest& request) {
    Fields row = request.fields;
    row[QStringLiteral("ProjectID")] = request.projectID;
    row[QStringLiteral("PropNumber")] = request.propNumber;
    row[QStringLiteral("RecordSource")] = QStringLiteral("Original");
    row[QStringLiteral("RecordDate")] = appclock::today();
    return row;
}

// The column names come from the program's own field lists, never from what the user typed.
void insertRow(db::Database& db, const Fields& row) {
    // Each field adds one bracketed name, one ? and one value, in the map's key order, so names
    // and values line up. For example, fields {A, B} give INSERT INTO [Buildings] ([A], [B])
    // VALUES (?, ?).
    QStringList names;
    QStringList marks;
    db::Params values;
    for (const auto& [name, value] : row) {
        names << QStringLiteral("[%1]").arg(name);
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db.execute(QStringLiteral("INSERT INTO [Buildings] (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")),
               values);
}

// The row values come first, then the two key values in the order of kBuildingKey's ? marks. The
// WHERE clause uses the stored BIN, so a renumbered building is found under its old number; the
// result is the count from execute.
int updateRow(db::Database& db, const Fields& row, int propNumber, const QString& storedBIN) {
    QStringList assignments;
    db::Params values;
    for (const auto& [name, value] : row) {
        assignments << QStringLiteral("[%1] = ?").arg(name);
        values.push_back(value);
    }
    values.push_back(propNumber);
    values.push_back(storedBIN);
    return db.execute(QStringLiteral("UPDATE [Buildings] SET %1 WHERE ").arg(assignments.join(", ")) + kBuildingKey,
                      values);
}

void markProperty(db::Database& db, int propNumber) {
    // Clearing HUDVerifyRan marks the property for a new HUD scan.
    db.execute(QStringLiteral("UPDATE [Property] SET [HUDVerifyRan] = 0 WHERE [PropNumber] = ?"), {propNumber});
    // The file's shared connection: the stamp is part of this transaction.
    gUpdateFileSavedDate();
}

}  // namespace

std::optional<Fields> loadBuilding(db::Database& db, int propNumber, const QString& bin) {
    // Copies every column of the first matching row; a recordset already at eof means there is no
    // such building.
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM [Buildings] WHERE ") + kBuildingKey, {propNumber, bin});
    if (rs.eof()) {
        return std::nullopt;
    }
    Fields fields;
    for (const QString& name : rs.fieldNames()) {
        fields[name] = rs.field(name);
    }
    return fields;
}

bool isNewBIN(const SaveRequest& request) {
    const QString bin = request.fields.at(QStringLiteral("BldgNumber")).toString();
    // Adding always counts as new. Otherwise a BIN that differs from the stored one only in letter
    // case is not new, so it skips the duplicate check.
    return request.adding || gUpperCaseEach(bin) != gUpperCaseEach(request.storedBIN);
}

SaveResult saveBuilding(db::Database& db, const SaveRequest& request) {
    db::Transaction transaction(db);
    if (!propertyExists(db, request.propNumber)) {
        return SaveResult::PropertyGone;
    }
    // Only a new BIN is checked, because an unchanged BIN would find the building itself.
    if (isNewBIN(request) && otherBuildingHasBIN(db, request)) {
        return SaveResult::DuplicateBIN;
    }
    const Fields row = rowValues(request);
    if (request.adding) {
        insertRow(db, row);
    } else if (updateRow(db, row, request.propNumber, request.storedBIN) == 0) {
        return SaveResult::BuildingGone;
    }
    markProperty(db, request.propNumber);
    transaction.commit();
    return SaveResult::Saved;
}

}  // namespace buildingstore
