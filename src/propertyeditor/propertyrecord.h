#pragma once
// The property an editor works on: a copy of its Property row (or of a new, blank one) that the
// editor changes freely; nothing reaches the report file until the save writes the changed fields.

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/value.h"

class PropertyRecord {
public:
    // A property not yet in the report file; every field Null until set.
    PropertyRecord() = default;
    // The stored row `propNumber`; nothing when the file holds no such property.
    static std::optional<PropertyRecord> load(db::Database& db, int propNumber);

    bool isNew() const { return propNumber_ == 0; }
    int propNumber() const { return propNumber_; }

    // The field's value as the editor has it now (Null for a field never read or set).
    db::Value value(const QString& field) const;
    // The field's value as it was loaded.
    db::Value stored(const QString& field) const;
    void set(const QString& field, const db::Value& value);

    // The fields whose value differs from the one loaded, by what they read as; a new record's
    // fields that hold a value.
    QStringList changedFields() const;

private:
    int propNumber_ = 0;
    std::map<QString, db::Value> stored_;
    std::map<QString, db::Value> current_;
};
