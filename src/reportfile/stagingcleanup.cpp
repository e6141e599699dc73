/*
 * Locates the XML import's staging database in the program folder and empties the tables the load
 * fills. emptyStagingTables checks that the file exists, reads the table names it holds, and
 * deletes the rows of each staging table present under one transaction that is committed before
 * the database is closed.
 */
#include "reportfile/stagingcleanup.h"

#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace staging {

std::filesystem::path stagingFile() { return paths::join(paths::programFolder(), QStringLiteral("XMLImport.dat")); }

const QStringList& stagingTables() {
    static const QStringList tables = {
        QStringLiteral("project"),
        QStringLiteral("building"),
        QStringLiteral("unit"),
        QStringLiteral("event"),
        QStringLiteral("member"),
        QStringLiteral("member_race"),
        QStringLiteral("member_ethnicities"),
        QStringLiteral("other_program_type"),
    };
    return tables;
}

void emptyStagingTables() {
    std::error_code ec;
    // The error_code overload does not throw when the path cannot be examined; it reports false,
    // and nothing is emptied.
    if (!std::filesystem::is_regular_file(stagingFile(), ec)) {
        return;
    }
    db::Database db = db::Database::open(stagingFile());
    const QStringList present = db.tableNames();
    {
        db::Transaction tx(db);
        for (const QString& table : stagingTables()) {
            // Names are matched without regard to case against the file's own table list, so a
            // staging table the file lacks is skipped instead of making its DELETE fail.
            if (present.contains(table, Qt::CaseInsensitive)) {
                db.execute(QStringLiteral("DELETE FROM [%1]").arg(table));
            }
        }
        tx.commit();
    }
    // Runs after the transaction's scope has closed, so window events are handled between the
    // commit and the close.
    ui::doEvents();
    db.close();
}

}  // namespace staging
