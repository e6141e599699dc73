/*
 * Describes the partial indexes the start relies on and makes the ones a report file lacks. The
 * three lists are function-local statics built once, so the pointers that ensureStartIndexes
 * collects into them stay valid. It reads the file's index names once and keeps each entry whose
 * name is absent and whose table and field exist. Only then does it open one transaction to create
 * them. exists wraps any SELECT in SELECT EXISTS so callers get a plain yes or no.
 */
#include "common/rowsindex.h"

#include <QSet>

namespace rowsindex {

namespace {

RowsIndex index(const QString& table, const QString& what, const QString& field, const QString& rows) {
    // The name joins table and what with an underscore: Member and EthnicityTDNR give
    // Member_EthnicityTDNR.
    return {table + QLatin1Char('_') + what, table, field, rows};
}

// The file's index names, read once: the start asks for a dozen.
QSet<QString> indexNames(db::Database& db) {
    QSet<QString> names;
    for (db::Recordset rs =
             db.openRecordset(QStringLiteral("SELECT [name] FROM [sqlite_master] WHERE [type] = 'index'"));
         !rs.eof(); rs.moveNext()) {
        names.insert(rs[QStringLiteral("name")].toString());
    }
    return names;
}

// An index is made only on a field the file has: the lists name tables of every generation.
bool fits(const db::Database& db, const RowsIndex& index) {
    // Field names compare case-insensitively, and a missing table fails before its fields are
    // asked for.
    return db.tableExists(index.table) && db.fieldNames(index.table).contains(index.field, Qt::CaseInsensitive);
}

}  // namespace

const std::vector<RowsIndex>& hudMarks() {
    // One shared condition text, so all three indexes, and the statements that must repeat it, use
    // the same characters.
    static const QString marked = QStringLiteral("[HUDMissingData] IS NOT ''");
    static const std::vector<RowsIndex> list{
        index(QStringLiteral("Property"), QStringLiteral("HUDMarks"), QStringLiteral("HUDMissingData"), marked),
        index(QStringLiteral("Buildings"), QStringLiteral("HUDMarks"), QStringLiteral("HUDMissingData"), marked),
        index(QStringLiteral("Units"), QStringLiteral("HUDMarks"), QStringLiteral("HUDMissingData"), marked),
    };
    return list;
}

const std::vector<RowsIndex>& oldDidNotRespondCodes() {
    static const std::vector<RowsIndex> list{
        index(QStringLiteral("Member"), QStringLiteral("EthnicityTDNR"), QStringLiteral("Ethnicity"),
              QStringLiteral("[Ethnicity] = 'TDNR'")),
        index(QStringLiteral("Member"), QStringLiteral("DisabledTDNR"), QStringLiteral("Disabled"),
              QStringLiteral("[Disabled] = 'TDNR'")),
        index(QStringLiteral("Race"), QStringLiteral("RaceTDNR"), QStringLiteral("Race"),
              QStringLiteral("[Race] = 'TDNR'")),
    };
    return list;
}

const std::vector<RowsIndex>& oldXmlVersions() {
    static const std::vector<RowsIndex> list = [] {
        std::vector<RowsIndex> indexes;
        for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Race", "OtherProgram"}) {
            indexes.push_back(index(QString::fromLatin1(table), QStringLiteral("OldXMLVersion"),
                                    QStringLiteral("XMLVersion"), QStringLiteral("[XMLVersion] = '3.1\\4.0'")));
        }
        return indexes;
    }();
    return list;
}

void ensureStartIndexes(db::Database& db) {
    std::vector<const RowsIndex*> missing;
    const QSet<QString> present = indexNames(db);
    for (const auto* list : {&hudMarks(), &oldDidNotRespondCodes(), &oldXmlVersions()}) {
        for (const RowsIndex& index : *list) {
            // The name test is exact in case; the IF NOT EXISTS below still skips an index whose
            // name differs only in case, since SQLite index names ignore case.
            if (!present.contains(index.name) && fits(db, index)) {
                missing.push_back(&index);
            }
        }
    }
    // Returning before the transaction leaves unwritten a file that is complete or that lacks the
    // tables.
    if (missing.empty()) {
        return;
    }
    db::Transaction tx(db);
    for (const RowsIndex* index : missing) {
        // E.g. CREATE INDEX IF NOT EXISTS [Race_RaceTDNR] ON [Race] ([Race]) WHERE [Race] =
        // 'TDNR'; the commit follows only after every index is made.
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS [%1] ON [%2] ([%3]) WHERE %4")
                       .arg(index->name, index->table, index->field, index->rows));
    }
    tx.commit();
}

bool exists(db::Database& db, const QString& select, const db::Params& params) {
    // SELECT EXISTS yields 1 or 0 and stops at the first row found.
    return db.scalar(QStringLiteral("SELECT EXISTS (%1)").arg(select), params).toLongLong() != 0;
}

}  // namespace rowsindex
