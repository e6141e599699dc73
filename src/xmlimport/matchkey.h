#pragma once
// A row's key as one text, compared as the database compares the key's fields: texts without
// letter case, dates by day, numbers by value. A key with a Null part matches nothing, as an SQL
// equality with Null never holds.

#include <QString>
#include <optional>

#include "platform/db/value.h"

class MatchKey {
public:
    MatchKey& text(const db::Value& v);
    MatchKey& date(const db::Value& v);
    MatchKey& number(const db::Value& v);
    // Nothing when a part was Null.
    std::optional<QString> key() const;

private:
    MatchKey& part(const db::Value& v, const QString& text);
    QString key_;
    bool null_ = false;
};
