#pragma once
// Reading the old file's rows and writing the new file's rows, as both upgrades do: fields matched
// by name, what one side lacks found once, and rows the current layout refuses left out whole,
// counted and logged instead of stopping the upgrade.

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>

#include "platform/db/database.h"
#include "reportfile/upgradetally.h"

namespace upgrade {

// The current row of an old-file record set, read by field name.
class OldRow {
public:
    OldRow(const db::Recordset& rows, const QString& table, Tally& tally) : rows_(rows), table_(table), tally_(tally) {}

    // A field the conversion needs: Null, and reported once, when the old table lacks it.
    db::Value operator[](const QString& field) const;
    // A field the conversion takes only when the old table has it.
    bool has(const QString& field) const { return rows_.hasField(field); }
    const db::Recordset& rows() const { return rows_; }
    const QString& table() const { return table_; }

private:
    const db::Recordset& rows_;
    QString table_;
    Tally& tally_;
};

// New rows of one table of the new file.
class NewRows {
public:
    NewRows(db::Database& newDb, const QString& table, Tally& tally);

    // Starts a new row; every field holds the table's default.
    void addNew();
    // Sets a field of the new row. A field the table lacks is reported once and skipped; a Null for
    // a required field that has a default keeps the default; a value that does not fit the field
    // is reported and skipped.
    void set(const QString& field, const db::Value& value);
    // Copies each field of the old row into the field of the same name, in the old table's order,
    // except the fields named in `skip`.
    void copyByName(const OldRow& old, const QStringList& skip = {});
    // Saves the row. A row that the new file refuses (a duplicate key, a missing parent row, an
    // empty key field) is abandoned, counted and logged, and the answer is false.
    bool save();
    // Drops the pending row unsaved.
    void abandon();
    // A field of the row saved last, as the new file holds it (its AutoNumber and defaults too).
    db::Value saved(const QString& field);

private:
    QString keyText() const;

    db::Recordset rows_;
    QString table_;
    Tally& tally_;
    QHash<QString, const db::FieldDef*> fields_;  // the new table's fields, by name without case
    QStringList keyFields_;                       // the fields that name a row in the log
    std::map<QString, db::Value> keys_;           // the key fields' values of the pending row
};

}  // namespace upgrade
