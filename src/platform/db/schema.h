#pragma once
// Table, field, index and relation definitions, with Jet's types mapped onto SQLite.

#include "platform/db/value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {

enum class FieldType { Text, Memo, Byte, Integer, Long, Single, Double, Currency, DateTime, YesNo, AutoNumber };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 255;         // Text only: the length limit
    bool required = false;  // NOT NULL
    Value defaultValue;     // Null: none. Yes/No fields always get NOT NULL DEFAULT 0 unless a default is given.
};

struct IndexDef {
    QString name;
    QString table;
    QStringList fields;
    bool unique = false;
};

// A child's fields refer to the parent's key; deletes and key changes cascade.
struct RelationDef {
    QString parentTable;
    QStringList parentFields;
    QStringList childFields;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    QStringList primaryKey;              // empty: none (an AutoNumber field is its own key)
    std::vector<RelationDef> relations;  // foreign keys of this table
    std::vector<IndexDef> indexes;       // created with the table
};

// The SQLite column declaration for a field ("[Name] TEXT(50) COLLATE NOCASE", ...).
// The declared type's first word gives SQLite's storage class; a second word marks the Jet types
// that the layer treats specially: "REAL CURRENCY" (rounded to 4 decimals on every write),
// "TEXT DATETIME" (canonical date text), "INTEGER YESNO" (-1/0, NOT NULL DEFAULT 0).
QString columnSql(const FieldDef& field);
// CREATE TABLE statement for a definition. An AutoNumber field is always the SQLite row key
// (INTEGER PRIMARY KEY AUTOINCREMENT); when the definition names another primary key, that key
// becomes a UNIQUE constraint on NOT NULL fields, which relations can refer to all the same.
QString createTableSql(const TableDef& table);
// CREATE INDEX statement. SQLite index names are per file, Jet's per table, so the SQLite name
// is "<table>_<index>" (sqliteIndexName).
QString createIndexSql(const IndexDef& index);
QString sqliteIndexName(const QString& table, const QString& index);
// Everything createTable runs: the table, its indexes, an index for each relation whose fields
// do not lead the primary key (Jet makes those too), and the currency rounding triggers.
QStringList createTableStatements(const TableDef& table);
// The triggers that round the table's currency columns to 4 decimals on insert and update;
// empty when there are none. Drop-and-create, so they can be renewed when a column is added.
QStringList currencyTriggerStatements(const QString& table, const QStringList& currencyColumns);

// [Name] for SQL text; names holding "]" are double-quoted instead.
QString quoteName(const QString& name);
// A value as an SQL literal, for DDL defaults only (statements take bound parameters).
QString sqlLiteral(const Value& value);

}  // namespace db
