/*
 * When a writable file without the mark is opened, finds the indexes whose key columns compare by
 * NOCASE and checks whether any of them hold non-ASCII text, then rebuilds those in one write
 * transaction. Each rebuild has its own savepoint, so one that fails on colliding keys is undone
 * alone while the others stay. The mark is written only when every rebuild worked.
 */
#include "platform/db/textindexes.h"

#include <QStringList>
#include <map>

#include "platform/apperror.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace db {

namespace {

struct TextIndex {
    QString table;
    QStringList fields;  // an expression counts as holding accented text
    bool expression = false;
};

std::map<QString, TextIndex> textIndexesOf(Connection& c) {
    // One row per NOCASE key column of each index, gathered under the index's name; an expression
    // column comes with a null name.
    Statement st(c, QStringLiteral("SELECT m.name, m.tbl_name, x.name FROM main.sqlite_master AS m, "
                                   "pragma_index_xinfo(m.name) AS x WHERE m.type = 'index' AND x.key = 1 "
                                   "AND upper(x.coll) = 'NOCASE'"));
    std::map<QString, TextIndex> out;
    while (st.step()) {
        TextIndex& index = out[st.column(0).toString()];
        index.table = st.column(1).toString();
        if (st.column(2).isNull())
            index.expression = true;
        else
            index.fields << st.column(2).toString();
    }
    return out;
}

// Whether a text in the fields has a character outside ASCII (more bytes than characters).
bool holdsAccentedText(Connection& c, const TextIndex& index) {
    if (index.expression) return true;
    QStringList tests;
    for (const QString& f : index.fields)
        tests << QStringLiteral("length(CAST(%1 AS BLOB)) <> length(%1)").arg(quoteName(f));
    Statement st(c, QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 LIMIT 1")
                        .arg(quoteName(index.table), tests.join(QStringLiteral(" OR "))));
    // One matching row is enough; none means the index's keys are all ASCII.
    return st.step();
}

bool isMarked(Connection& c) {
    Statement st(c, QStringLiteral("PRAGMA main.application_id"));
    return st.step() && st.column(0).toLongLong() == kTextOrderMark;
}

// Rebuilds one index in a savepoint of its own; false when its keys collide under the collation.
bool reindexed(Connection& c, const QString& index) {
    c.exec(QStringLiteral("SAVEPOINT dovrekin_reindex"));
    try {
        c.exec(QStringLiteral("REINDEX main.") + quoteName(index));
        c.exec(QStringLiteral("RELEASE dovrekin_reindex"));
        return true;
    } catch (const AppError&) {
        // ROLLBACK TO undoes the failed REINDEX but leaves the savepoint open, so it is released
        // after.
        c.exec(QStringLiteral("ROLLBACK TO dovrekin_reindex"));
        c.exec(QStringLiteral("RELEASE dovrekin_reindex"));
        return false;
    }
}

}  // namespace

const char* textOrderMarkSql() {
    // Built once; the static keeps the returned pointer valid for the rest of the program.
    static const QByteArray sql = QStringLiteral("PRAGMA main.application_id = %1").arg(kTextOrderMark).toUtf8();
    return sql.constData();
}

void alignTextIndexes(Connection& conn) {
    if (conn.readOnly() || isMarked(conn)) return;
    QStringList stale;
    for (const auto& [name, index] : textIndexesOf(conn)) {
        if (holdsAccentedText(conn, index)) stale << name;
    }
    // An unmarked file without accented keys stays unmarked, so this scan runs again at each
    // writable open.
    if (stale.isEmpty()) return;
    // IMMEDIATE takes the write lock at once, so no other writer changes the indexes between the
    // rebuilds.
    conn.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        bool all = true;
        // reindexed is called first so every stale index is tried even after one fails.
        for (const QString& name : stale) all = reindexed(conn, name) && all;
        if (all) conn.exec(QLatin1String(textOrderMarkSql()));
        // Committed even when an index failed, keeping the rebuilds that worked.
        conn.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        conn.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

}  // namespace db
