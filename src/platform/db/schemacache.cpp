#include "platform/db/schemacache.h"

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace db {

namespace {

// Runs the query with the given parameters and collects the first column of every row as text, in
// row order.
QStringList firstColumnOf(Connection& conn, const QString& sql, const std::vector<Value>& params = {}) {
    Statement st(conn, sql);
    st.bind(params);
    QStringList out;
    while (st.step()) out << st.column(0).toString();
    return out;
}

}  // namespace

void SchemaCache::follow(Connection& conn) {
    const SchemaKey now = conn.schemaKey();
    // The first call finds no key and takes the new one; an unchanged key keeps every cache as it
    // is.
    if (key_ && *key_ == now) return;
    key_ = now;
    tables_.reset();
    names_.reset();
    fields_.clear();
    rowidAliases_.clear();
}

bool SchemaCache::hasTable(Connection& conn, const QString& table) {
    follow(conn);
    if (!tables_) {
        const QStringList all =
            firstColumnOf(conn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        // The set holds every table, SQLite's own included (sqlite_sequence, for one), unlike
        // tableNames.
        tables_ = QSet<QString>(all.begin(), all.end());
    }
    return tables_->contains(table);
}

QStringList SchemaCache::tableNames(Connection& conn) {
    follow(conn);
    if (!names_) {
        // The underscore is escaped because it is a LIKE wildcard; unescaped, a table named
        // "sqliteX" would be left out too.
        names_ = firstColumnOf(conn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                                    "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    }
    return *names_;
}

QStringList SchemaCache::fieldNames(Connection& conn, const QString& table) {
    follow(conn);
    auto found = fields_.constFind(table);
    if (found == fields_.constEnd()) {
        // A table that does not exist gives an empty list, which is cached like any other until
        // the schema changes.
        found = fields_.insert(
            table, firstColumnOf(conn, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}));
    }
    return found.value();
}

QString SchemaCache::rowidAlias(Connection& conn, const QString& table) {
    follow(conn);
    auto found = rowidAliases_.constFind(table);
    if (found == rowidAliases_.constEnd()) {
        Statement st(conn, QStringLiteral("SELECT name, type FROM pragma_table_info(?) WHERE pk > 0"));
        st.bind({table});
        QStringList keys;
        QString type;
        while (st.step()) {
            keys << st.column(0).toString();
            type = st.column(1).toString();
        }
        // SQLite makes a key field the row id only when it is the single key field and its
        // declared type is exactly INTEGER: "[ID] INTEGER" as the sole key gives "ID", while a
        // two-field key or a declared "INTEGER YESNO" gives "".
        const bool alias = keys.size() == 1 && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        found = rowidAliases_.insert(table, alias ? keys[0] : QString());
    }
    return found.value();
}

}  // namespace db
