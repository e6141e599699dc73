// Table, field and index definitions of an open database.

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/statement.h"

namespace db {

namespace {

// Steps the statement through every row and collects column 0 of each as text; a query with no
// rows gives an empty list.
QStringList column0(Connection& c, const QString& sql, const Params& params) {
    Statement st(c, sql);
    st.bind(params);
    QStringList out;
    while (st.step()) out << st.column(0).toString();
    return out;
}

// Only the first row is read: its column 0, or a Null Value when the query returns no row at all.
Value scalarOn(Connection& c, const QString& sql, const Params& params) {
    Statement st(c, sql);
    st.bind(params);
    return st.step() ? st.column(0) : Value();
}

// Names of the table's columns whose declared type marks them as Currency.
QStringList currencyColumns(Connection& c, const QString& table) {
    // LIKE with '%' on both sides finds CURRENCY anywhere in the declared type, and SQLite's LIKE
    // ignores ASCII letter case, so "currency(19,4)" matches too.
    return column0(c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE type LIKE '%CURRENCY%'"), {table});
}

}  // namespace

bool Database::tableExists(const QString& table) const {
    // sqlite_master compares its names exactly; SQL itself would not mind the letter case.
    Connection& c = connection();
    return c.schema().hasTable(c, table);
}

QStringList Database::tableNames() const {
    Connection& c = connection();
    return c.schema().tableNames(c);
}

bool Database::fieldExists(const QString& table, const QString& field) const {
    // tableExists goes first so that fieldNames, which raises for a missing table, is only reached
    // for an existing one; the field name must then match exactly.
    return tableExists(table) && fieldNames(table).contains(field, Qt::CaseSensitive);
}

QStringList Database::fieldNames(const QString& table) const {
    if (!tableExists(table)) raise(err::ItemNotInCollection, table);
    Connection& c = connection();
    return c.schema().fieldNames(c, table);
}

void Database::createTable(const TableDef& table) {
    Transaction job(*this);
    // All statements of the definition run inside one Transaction and are committed together only
    // after the last one has succeeded.
    for (const auto& sql : createTableStatements(table)) connection().exec(sql);
    job.commit();
}

void Database::addField(const QString& table, const FieldDef& field) {
    Transaction job(*this);
    connection().exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(table), columnSql(field)));
    if (field.type == FieldType::Currency) {
        // The triggers are built from every Currency column of the table as it now stands, the new
        // one included, since the column was added above within the same transaction.
        for (const auto& sql : currencyTriggerStatements(table, currencyColumns(connection(), table)))
            connection().exec(sql);
    }
    job.commit();
}

void Database::createIndex(const IndexDef& index) { connection().exec(createIndexSql(index)); }

void Database::dropTable(const QString& table) {
    Connection& c = connection();
    // Counts the foreign keys of other tables that name this one as their parent, in any letter
    // case; a table that refers only to itself does not block its own drop.
    Value referrers =
        scalarOn(c,
                 QStringLiteral("SELECT count(*) FROM sqlite_master AS m, pragma_foreign_key_list(m.name) "
                                "AS f WHERE m.type = 'table' AND f.\"table\" = ? COLLATE NOCASE "
                                "AND m.name <> ? COLLATE NOCASE"),
                 {table, table});
    if (referrers.toLongLong() > 0) raise(err::TableInRelationship, table);
    c.exec(QStringLiteral("DROP TABLE ") + quoteName(table));
}

}  // namespace db
