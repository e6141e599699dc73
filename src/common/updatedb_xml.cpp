// In-place update: the name of the last imported XML file, the old XML version text, a field of
// Ethnicities that early versions of the table carried, and the submission marks of Property.

#include "common/rowsindex.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

void xmlFileName(db::Database& db) { addMissingFields(db, Added::XmlFileName); }

// Imports of one vendor release stamped "3.1\4.0"; it is "4.0". Rows that belong to no property
// are left as they are. The update runs at every start: the stamped rows are looked for first,
// through the partial index of each table that the file's activation keeps (rowsindex.h), and a
// file without them is not written to.
void xmlVersion(db::Database& db) {
    const QString oldVersion = QStringLiteral("3.1\\4.0");
    const QString newVersion = QStringLiteral("4.0");
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Race", "OtherProgram"}) {
        const QString name = QString::fromLatin1(table);
        const bool property = name == QLatin1String("Property");
        if (!hasTable(db, name) || !hasField(db, name, QStringLiteral("XMLVersion")) ||
            (!property && !hasField(db, name, QStringLiteral("PropNumber")))) {
            continue;
        }
        const QString belongs =
            property ? QString() : QStringLiteral(" AND [PropNumber] IN (SELECT [PropNumber] FROM [Property])");
        if (rowsindex::exists(db, QStringLiteral("SELECT 1 FROM [%1] WHERE [XMLVersion] = ?%2").arg(name, belongs),
                              {oldVersion})) {
            db.execute(QStringLiteral("UPDATE [%1] SET [XMLVersion] = ? WHERE [XMLVersion] = ?%2").arg(name, belongs),
                       {newVersion, oldVersion});
        }
    }
}

// The marks a submission leaves on a property.
void submissionMarks(db::Database& db) { addMissingFields(db, Added::SubmissionMarks); }

void dropQBooksCode(db::Database& db) {
    if (hasTable(db, QStringLiteral("Ethnicities"))) {
        dropFieldIfPresent(db, QStringLiteral("Ethnicities"), QStringLiteral("QBooksCode"));
    }
}

}  // namespace updatedb
