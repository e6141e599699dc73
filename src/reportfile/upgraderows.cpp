/*
 * Copies old rows into tables of the new layout and logs what does not fit. OldRow reads an old
 * field, reporting a missing one to the tally and giving Null. NewRows opens an empty recordset of
 * the new table, takes values field by field, records the key fields it sets, and saves the row.
 * If the table refuses the row, the row is dropped and logged under its key text instead of
 * failing the upgrade.
 */
#include "reportfile/upgraderows.h"

#include "common/reportschema.h"
#include "platform/apperror.h"

namespace upgrade {

namespace {

// The fields that name a row of `table` in the log: its key, or its AutoNumber, or its first three.
QStringList keyFieldsOf(const QString& table, const QStringList& fields) {
    const db::TableDef& def = reportTable(table);
    if (!def.primaryKey.isEmpty()) {
        return def.primaryKey;
    }
    for (const db::FieldDef& field : def.fields) {
        if (field.type == db::FieldType::AutoNumber) {
            return {field.name};
        }
    }
    // Falls back to the first three fields, or fewer when the table has fewer.
    return fields.mid(0, 3);
}

// The table's fields by name without case, with their definitions in the current layout.
QHash<QString, const db::FieldDef*> fieldsOf(const QString& table, const QStringList& names) {
    QHash<QString, const db::FieldDef*> fields;
    for (const QString& name : names) {
        // Every field of the new recordset is listed. One with no definition in the current layout
        // maps to nullptr; set still writes it but skips the required-default check.
        fields.insert(name.toCaseFolded(), nullptr);
    }
    for (const db::FieldDef& def : reportTable(table).fields) {
        if (fields.contains(def.name.toCaseFolded())) {
            fields[def.name.toCaseFolded()] = &def;
        }
    }
    return fields;
}

// These errors reject a single row. save drops such a row and goes on; every other error stops the
// upgrade.
bool refusesRow(int number) {
    return number == err::DuplicateKey || number == err::RelatedRecordRequired || number == err::FieldRequired ||
           number == err::ValidationRule;
}

}  // namespace

db::Value OldRow::operator[](const QString& field) const {
    if (!rows_.hasField(field)) {
        tally_.fieldMissing(table_, field, false);
        return {};
    }
    return rows_[field];
}

// "WHERE 0 = 1" gives the field names and an open recordset for addNew without loading any rows.
// fields_ and keyFields_ both read rows_'s field names, so rows_ must be open before they are
// built.
NewRows::NewRows(db::Database& newDb, const QString& table, Tally& tally)
    : rows_(newDb.openRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0 = 1").arg(table))),
      table_(table),
      tally_(tally),
      fields_(fieldsOf(table, rows_.fieldNames())),
      keyFields_(keyFieldsOf(table, rows_.fieldNames())) {}

void NewRows::addNew() {
    rows_.addNew();
    // Clears the keys, so keyText shows only values set for this row.
    keys_.clear();
}

void NewRows::set(const QString& field, const db::Value& value) {
    const auto found = fields_.constFind(field.toCaseFolded());
    if (found == fields_.constEnd()) {
        tally_.fieldMissing(table_, field, true);
        return;
    }
    const db::FieldDef* def = found.value();
    if (value.isNull() && def != nullptr && def->required && !def->defaultValue.isNull()) {
        return;  // a copy that travels with the key; the table's default stands for "none"
    }
    try {
        rows_.set(field, value);
    } catch (const AppError& e) {
        if (e.number != err::DataTypeConversion) {
            throw;
        }
        // A value that will not convert is logged, and the field is left unset. Other write errors
        // still propagate.
        tally_.valueRefused(table_, field, value.toString());
        return;
    }
    // A key value is recorded only once it has actually been written.
    if (keyFields_.contains(field, Qt::CaseInsensitive)) {
        keys_[field.toCaseFolded()] = value;
    }
}

void NewRows::copyByName(const OldRow& old, const QStringList& skip) {
    // Reads through rows() rather than OldRow's operator[], so only fields present in the old row
    // are copied. An old field that the new table lacks is tallied by set.
    for (const QString& field : old.rows().fieldNames()) {
        if (!skip.contains(field, Qt::CaseInsensitive)) {
            set(field, old.rows()[field]);
        }
    }
}

bool NewRows::save() {
    try {
        rows_.update();
        return true;
    } catch (const AppError& e) {
        if (!refusesRow(e.number)) {
            throw;
        }
        // Cancels the pending row so the next addNew starts clean. The log entry names it by key,
        // as in "(PropNumber=12, UnitID=Null)".
        rows_.cancelUpdate();
        tally_.rowDropped(table_, e.number, keyText());
        return false;
    }
}

void NewRows::abandon() { rows_.cancelUpdate(); }

// Moves to the row last written to read values filled in on save, such as an AutoNumber. This is
// only meaningful right after a save that returned true.
db::Value NewRows::saved(const QString& field) {
    rows_.setBookmark(rows_.lastModified());
    return rows_[field];
}

QString NewRows::keyText() const {
    QStringList parts;
    for (const QString& field : keyFields_) {
        const auto found = keys_.find(field.toCaseFolded());
        // A key field never set on this row shows as Null.
        const db::Value value = found == keys_.end() ? db::Value() : found->second;
        parts << field + QLatin1Char('=') + (value.isNull() ? QStringLiteral("Null") : value.toString());
    }
    return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace upgrade
