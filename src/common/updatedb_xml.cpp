// In-place update: the name of the last imported XML file, the old XML version text, and a field
// of Ethnicities that early versions of the table carried.

#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

void xmlFileName(db::Database& db) { addMissingFields(db, Added::XmlFileName); }

// Imports of one vendor release stamped "3.1\4.0"; it is "4.0". Rows that belong to no property
// are left as they are.
void xmlVersion(db::Database& db) {
    const QString oldVersion = QStringLiteral("3.1\\4.0");
    const QString newVersion = QStringLiteral("4.0");
    if (hasField(db, QStringLiteral("Property"), QStringLiteral("XMLVersion"))) {
        db.execute(QStringLiteral("UPDATE [Property] SET [XMLVersion] = ? WHERE [XMLVersion] = ?"),
                   {newVersion, oldVersion});
    }
    for (const char* table : {"Buildings", "Units", "UnitEvents", "Race", "OtherProgram"}) {
        const QString name = QString::fromLatin1(table);
        if (!hasTable(db, name) || !hasField(db, name, QStringLiteral("XMLVersion")) ||
            !hasField(db, name, QStringLiteral("PropNumber"))) {
            continue;
        }
        db.execute(QStringLiteral("UPDATE [%1] SET [XMLVersion] = ? WHERE [XMLVersion] = ? AND [PropNumber] IN "
                                  "(SELECT [PropNumber] FROM [Property])")
                       .arg(name),
                   {newVersion, oldVersion});
    }
}

void dropQBooksCode(db::Database& db) {
    if (hasTable(db, QStringLiteral("Ethnicities"))) {
        dropFieldIfPresent(db, QStringLiteral("Ethnicities"), QStringLiteral("QBooksCode"));
    }
}

}  // namespace updatedb
