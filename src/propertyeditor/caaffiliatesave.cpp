/*
 * Writes an affiliate row, and the updates that follow from it, inside one db::Transaction, so the
 * single commit at the end makes them land together.
 */
#include "propertyeditor/caaffiliatesave.h"

#include "propertyeditor/rowwrite.h"

namespace caaffiliates {

int save(db::Database& db, affiliates::Kind kind, const Save& save) {
    const affiliates::KindInfo& k = affiliates::info(kind);
    db::Transaction job(db);
    const int key = affiliates::saveAffiliate(db, kind, save.record, save.today);
    const auto name = save.record.fields.find(k.nameField);
    const QString newName = name == save.record.fields.end() ? QString() : name->second.toString();
    // Only an existing row (key not 0) can already be linked from properties. So only renaming
    // such a row rewrites the name copy in every Property row whose key field holds this key. An
    // absent name field counts as an empty name.
    if (save.record.key != 0 && newName != save.storedName) {
        db.execute(QStringLiteral("UPDATE [Property] SET %1 = ? WHERE %2 = ?")
                       .arg(rowwrite::bracket(k.nameCopyField), rowwrite::bracket(k.keyField)),
                   {newName, key});
    }
    if (save.currentProperty != 0) {
        db.execute(QStringLiteral("UPDATE [Property] SET [FileSavedDate] = ? WHERE [PropNumber] = ?"),
                   {save.savedAt, save.currentProperty});
    }
    job.commit();
    return key;
}

}  // namespace caaffiliates
