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
    int size = 255;          // Text only: the length limit
    bool required = false;   // NOT NULL
    Value defaultValue;      // Null: none. Yes/No fields always get NOT NULL DEFAULT 0 unless a default is given.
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
    QStringList primaryKey;               // empty: none (an AutoNumber field is its own key)
    std::vector<RelationDef> relations;   // foreign keys of this table
    std::vector<IndexDef> indexes;        // created with the table
};

// The SQLite column declaration for a field ("[Name] TEXT COLLATE NOCASE", ...).
QString columnSql(const FieldDef& field);
// CREATE TABLE statement for a definition.
QString createTableSql(const TableDef& table);

}  // namespace db
