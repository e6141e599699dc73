/*
 * Keeps two maps of one Property row: stored_, filled once by load, and current_, which set
 * changes. changedFields compares them through sameValue, so a save writes only what the editor
 * altered; for a blank record, stored() always answers Null.
 */
#include "propertyeditor/propertyrecord.h"

#include "platform/db/recordset.h"

namespace {

// Equal when both read alike: a Null and an empty text, or 5 and 5.0, are no change.
bool sameValue(const db::Value& a, const db::Value& b) {
    // A Null against a value differs, unless both read as empty text: Null against "" falls
    // through and then compares equal as text.
    if (a.isNull() != b.isNull() && !(a.toString().isEmpty() && b.toString().isEmpty())) {
        return false;
    }
    if (a.type() == db::Value::Type::Text || b.type() == db::Value::Type::Text) {
        return a.toString() == b.toString();
    }
    return a.toDouble() == b.toDouble();
}

}  // namespace

std::optional<PropertyRecord> PropertyRecord::load(db::Database& db, int propNumber) {
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM [Property] WHERE [PropNumber] = ?"), {propNumber});
    if (rs.eof()) {
        return std::nullopt;
    }
    PropertyRecord record;
    record.propNumber_ = propNumber;
    for (const QString& field : rs.fieldNames()) {
        record.stored_[field] = rs.field(field);
    }
    // Both maps start alike, so changedFields stays empty until set is called.
    record.current_ = record.stored_;
    return record;
}

db::Value PropertyRecord::value(const QString& field) const {
    const auto it = current_.find(field);
    return it == current_.end() ? db::Value() : it->second;
}

db::Value PropertyRecord::stored(const QString& field) const {
    const auto it = stored_.find(field);
    return it == stored_.end() ? db::Value() : it->second;
}

void PropertyRecord::set(const QString& field, const db::Value& value) { current_[field] = value; }

QStringList PropertyRecord::changedFields() const {
    QStringList fields;
    for (const auto& [field, value] : current_) {
        // PropNumber, the key, is never reported; a field absent from stored_ compares against
        // Null.
        if (field != QLatin1String("PropNumber") && !sameValue(value, stored(field))) {
            fields << field;
        }
    }
    return fields;
}
