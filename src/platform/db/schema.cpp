/*
 * Builds SQLite schema text from table, field, index and relation definitions, so that each Jet
 * field type and rule lives on in a declared type, a constraint or a trigger. declaredType picks
 * the type words that forColumn in recordset_edit.cpp later reads back by substring (YESNO,
 * DATETIME, INT, REAL, TEXT). columnSql adds NOT NULL and DEFAULT, and createTableSql puts the
 * columns, the key and the foreign keys together. createTableStatements adds the declared indexes,
 * an index for each relation the key does not cover, and the Currency rounding triggers. Only SQL
 * strings are produced here; nothing is run.
 */
#include "platform/db/schema.h"

#include <algorithm>

namespace db {

namespace {

// Text and Memo get NOCASE collation so comparisons ignore case. AutoNumber's plain INTEGER
// becomes the row id alias through columnSql's PRIMARY KEY. Currency and YesNo keep REAL and
// INTEGER for forColumn, with a marker word added.
QString declaredType(const FieldDef& f) {
    switch (f.type) {
        case FieldType::Text:
            return QStringLiteral("TEXT(%1) COLLATE NOCASE").arg(f.size);
        case FieldType::Memo:
            return QStringLiteral("TEXT COLLATE NOCASE");
        case FieldType::Byte:
        case FieldType::Integer:
        case FieldType::Long:
            return QStringLiteral("INTEGER");
        case FieldType::Single:
        case FieldType::Double:
            return QStringLiteral("REAL");
        case FieldType::Currency:
            return QStringLiteral("REAL CURRENCY");
        case FieldType::DateTime:
            return QStringLiteral("TEXT DATETIME");
        case FieldType::YesNo:
            return QStringLiteral("INTEGER YESNO");
        case FieldType::AutoNumber:
            return QStringLiteral("INTEGER");
    }
    // Reached only for a type value that no case handles.
    return QStringLiteral("TEXT");
}

QString nameList(const QStringList& names) {
    QStringList quoted;
    for (const auto& n : names) quoted << quoteName(n);
    return quoted.join(QStringLiteral(", "));
}

const FieldDef* autoNumberField(const TableDef& t) {
    auto it = std::find_if(t.fields.begin(), t.fields.end(),
                           [](const FieldDef& f) { return f.type == FieldType::AutoNumber; });
    return it == t.fields.end() ? nullptr : &*it;
}

// The key that goes in as a table constraint: none when the AutoNumber field is the key.
QStringList separateKey(const TableDef& t) {
    // For example, an AutoNumber "ID" with key ["ID"] or no key gives an empty result, while key
    // ["Code"] is kept as its own constraint.
    const FieldDef* autoField = autoNumberField(t);
    if (autoField && (t.primaryKey.isEmpty() ||
                      (t.primaryKey.size() == 1 && t.primaryKey[0].compare(autoField->name, Qt::CaseInsensitive) == 0)))
        return {};
    return t.primaryKey;
}

bool startsWith(const QStringList& list, const QStringList& prefix) {
    // Names compare ignoring case, and an empty prefix always matches.
    if (prefix.size() > list.size()) return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (list[i].compare(prefix[i], Qt::CaseInsensitive) != 0) return false;
    }
    return true;
}

}  // namespace

QString quoteName(const QString& name) {
    // Square brackets unless the name holds ']'. Then double quotes are used and inner ones
    // doubled, so a]b becomes "a]b".
    if (!name.contains(QLatin1Char(']'))) return QLatin1Char('[') + name + QLatin1Char(']');
    QString doubled = name;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString sqlLiteral(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            return QStringLiteral("NULL");
        case Value::Type::Integer:
            return QString::number(value.toLongLong());
        case Value::Type::Real:
            // Seventeen significant digits make a double read back to the same value.
            return QString::number(value.toDouble(), 'g', 17);
        case Value::Type::Text: {
            QString text = value.toString();
            // Single quotes are doubled, so O'Brien becomes 'O''Brien'.
            text.replace(QLatin1Char('\''), QLatin1String("''"));
            return QLatin1Char('\'') + text + QLatin1Char('\'');
        }
    }
    return QStringLiteral("NULL");
}

QString columnSql(const FieldDef& field) {
    QString sql = quoteName(field.name) + QLatin1Char(' ') + declaredType(field);
    // AutoNumber returns here and gets no NOT NULL or DEFAULT.
    if (field.type == FieldType::AutoNumber) return sql + QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    bool yesNo = field.type == FieldType::YesNo;
    // YesNo is always NOT NULL, with a default of 0 unless one is given.
    if (field.required || yesNo) sql += QStringLiteral(" NOT NULL");
    if (!field.defaultValue.isNull())
        sql += QStringLiteral(" DEFAULT ") + sqlLiteral(field.defaultValue);
    else if (yesNo)
        sql += QStringLiteral(" DEFAULT 0");
    return sql;
}

QString createTableSql(const TableDef& table) {
    QStringList key = separateKey(table);
    const FieldDef* autoField = autoNumberField(table);
    QStringList parts;
    for (const auto& f : table.fields) {
        // Required fields already carry NOT NULL from columnSql, and YesNo always does, so only
        // the other key fields get it added here.
        bool keyField = key.contains(f.name, Qt::CaseInsensitive);
        // Jet's key fields are required; SQLite would let Null into a key that is not the row key.
        if (keyField && !f.required && f.type != FieldType::AutoNumber && f.type != FieldType::YesNo)
            parts << columnSql(f) + QStringLiteral(" NOT NULL");
        else
            parts << columnSql(f);
    }
    // With an AutoNumber field the row id is the primary key, so any other key goes in as UNIQUE.
    if (!key.isEmpty())
        parts << (autoField ? QStringLiteral("UNIQUE (%1)") : QStringLiteral("PRIMARY KEY (%1)")).arg(nameList(key));
    for (const auto& r : table.relations) {
        QString parentKey =
            r.parentFields.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(nameList(r.parentFields));
        // Each relation cascades updates and deletes to the child rows. An empty parentFields
        // leaves out the column list, so SQLite uses the parent's primary key.
        parts << QStringLiteral("FOREIGN KEY (%1) REFERENCES %2%3 ON UPDATE CASCADE ON DELETE CASCADE")
                     .arg(nameList(r.childFields), quoteName(r.parentTable), parentKey);
    }
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)")
        .arg(quoteName(table.name), parts.join(QStringLiteral(",\n    ")));
}

// The table name is prefixed, so Orders with index Date becomes Orders_Date.
QString sqliteIndexName(const QString& table, const QString& index) { return table + QLatin1Char('_') + index; }

QString createIndexSql(const IndexDef& index) {
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteName(sqliteIndexName(index.table, index.name)),
             quoteName(index.table), nameList(index.fields));
}

QStringList currencyTriggerStatements(const QString& table, const QStringList& currencyColumns) {
    const QString insertName = quoteName(table + QStringLiteral("_CurrencyInsert"));
    const QString updateName = quoteName(table + QStringLiteral("_CurrencyUpdate"));
    // The drops come first so that running the list again replaces old triggers. With no currency
    // columns, only the drops are returned.
    QStringList out = {QStringLiteral("DROP TRIGGER IF EXISTS ") + insertName,
                       QStringLiteral("DROP TRIGGER IF EXISTS ") + updateName};
    if (currencyColumns.isEmpty()) return out;
    QStringList when;
    QStringList set;
    for (const auto& c : currencyColumns) {
        QString q = quoteName(c);
        // Fires only when some currency column holds a real with more than four decimals; for
        // example, 1.23456 is stored as 1.2346. Integers and text are left alone.
        when << QStringLiteral("(typeof(NEW.%1) = 'real' AND NEW.%1 <> round(NEW.%1, 4))").arg(q);
        set << QStringLiteral("%1 = CASE WHEN typeof(%1) = 'real' THEN round(%1, 4) ELSE %1 END").arg(q);
    }
    // The inner UPDATE fires the update trigger again; its WHEN is false once the values are rounded.
    QString body = QStringLiteral("WHEN %1 BEGIN UPDATE %2 SET %3 WHERE rowid = NEW.rowid; END")
                       .arg(when.join(QStringLiteral(" OR ")), quoteName(table), set.join(QStringLiteral(", ")));
    out << QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW %3")
               .arg(insertName, quoteName(table), body);
    // The update trigger watches only the currency columns.
    out << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 FOR EACH ROW %4")
               .arg(updateName, nameList(currencyColumns), quoteName(table), body);
    return out;
}

QStringList createTableStatements(const TableDef& table) {
    QStringList out = {createTableSql(table)};
    // The index is a copy, so filling in the table name leaves the definition unchanged.
    for (IndexDef index : table.indexes) {
        if (index.table.isEmpty()) index.table = table.name;
        out << createIndexSql(index);
    }
    // n counts every relation, skipped ones included, so the second relation to Customers is
    // always named CustomersFK2.
    int n = 0;
    for (const auto& r : table.relations) {
        ++n;
        // Child fields at the start of the primary key are already covered by the key's own index.
        if (startsWith(table.primaryKey, r.childFields)) continue;
        IndexDef fk{QStringLiteral("%1FK%2").arg(r.parentTable).arg(n), table.name, r.childFields, false};
        out << createIndexSql(fk);
    }
    QStringList currency;
    for (const auto& f : table.fields) {
        if (f.type == FieldType::Currency) currency << f.name;
    }
    if (!currency.isEmpty()) out << currencyTriggerStatements(table.name, currency);
    return out;
}

}  // namespace db
