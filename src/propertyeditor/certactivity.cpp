/*
 * Both commands go through markAndStamp. It sets IncAvgNotActive on the property's UnitEvents rows
 * and, only when rows were affected, stamps the property's FileSavedDate in the same transaction.
 */
#include "propertyeditor/certactivity.h"

namespace certactivity {

namespace {

int markAndStamp(db::Database& db, int propNumber, const QString& where, db::Params params, bool notActive,
                 const QDateTime& savedAt) {
    db::Transaction job(db);
    // The flag's placeholder comes first in the SQL, so the flag goes to the front of the
    // parameters: setNotActiveBefore's {propNumber, before} becomes {true, propNumber, before}.
    params.insert(params.begin(), notActive);
    const int changed = db.execute(
        QStringLiteral("UPDATE [UnitEvents] SET [IncAvgNotActive] = ? WHERE [PropNumber] = ?") + where, params);
    // The count execute returns is both the answer and the condition for stamping. With 0 the
    // commit writes nothing.
    if (changed > 0) {
        db.execute(QStringLiteral("UPDATE [Property] SET [FileSavedDate] = ? WHERE [PropNumber] = ?"),
                   {savedAt, propNumber});
    }
    job.commit();
    return changed;
}

}  // namespace

int setNotActiveBefore(db::Database& db, int propNumber, const QDate& before, const QDateTime& savedAt) {
    return markAndStamp(db, propNumber, QStringLiteral(" AND [EventDate] < ?"), {propNumber, before}, true, savedAt);
}

int setAllActive(db::Database& db, int propNumber, const QDateTime& savedAt) {
    return markAndStamp(db, propNumber, QString(), {propNumber}, false, savedAt);
}

}  // namespace certactivity
