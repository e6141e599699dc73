/*
 * Counts other Property rows whose trimmed PropName equals the trimmed name, ignoring letter case;
 * any count above zero means taken.
 */
#include "propertyeditor/propertynames.h"

bool propertyNameTaken(db::Database& db, const QString& name, int ownPropNumber) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Property] WHERE TRIM([PropName]) = ? COLLATE NOCASE AND "
                                    "[PropNumber] <> ?"),
                     {name.trimmed(), ownPropNumber})
               .toLongLong() > 0;
}
