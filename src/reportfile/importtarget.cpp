/*
 * Reads from, and adds to, the Property, UnitEvents and Buildings tables of a report file the
 * caller has opened, plus a name helper for report-file extensions. propertyNamed yields the
 * PropNumber that activeCertifications and firstBuilding take. addImportProperty returns the
 * PropNumber of the row it inserts, flagged with NewImportProp.
 */
#include "reportfile/importtarget.h"

#include "platform/db/database.h"

namespace importtarget {

// Text columns compare without case; UPPER on both sides also covers a column an old file
// declared without it.
std::optional<FoundProperty> propertyNamed(db::Database& db, const QString& name) {
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM [Property] WHERE UPPER([PropName]) = UPPER(?) ORDER BY [PropNumber]"), {name});
    // No match gives nullopt. With several matches the one with the lowest PropNumber is returned.
    if (rs.eof()) {
        return std::nullopt;
    }
    return FoundProperty{rs[QStringLiteral("PropName")].toString(), rs[QStringLiteral("ProjectID")].toString(),
                         rs[QStringLiteral("PropNumber")].toInt()};
}

long activeCertifications(db::Database& db, int propNumber) {
    // Counts the property's UnitEvents rows whose IncAvgNotActive is 0.
    return static_cast<long>(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE [PropNumber] = ? AND [IncAvgNotActive] = 0"),
                  {propNumber})
            .toLongLong());
}

QString firstBuilding(db::Database& db, int propNumber) {
    // scalar reads the first row, the lowest BldgNumber. With no building it is null, which
    // toString makes "".
    return db
        .scalar(QStringLiteral("SELECT [BldgNumber] FROM [Buildings] WHERE [PropNumber] = ? ORDER BY [BldgNumber]"),
                {propNumber})
        .toString();
}

int addImportProperty(db::Database& db, const QString& name, const QString& projectID, const QString& state) {
    db.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], [NewImportProp]) "
                              "VALUES (?, ?, ?, ?)"),
               {name, projectID, state, true});
    // The new row's PropNumber is taken from the last inserted id of this same connection.
    return static_cast<int>(db.lastInsertId());
}

QString withoutReportExtension(const QString& name) {
    // At most one extension is removed: "Oak.RAZ" gives "Oak", and "a.mdb.raz" gives "a.mdb".
    for (const QLatin1String extension : {QLatin1String(".raz"), QLatin1String(".mdb")}) {
        if (name.endsWith(extension, Qt::CaseInsensitive)) {
            return name.left(name.size() - extension.size());
        }
    }
    return name;
}

}  // namespace importtarget
