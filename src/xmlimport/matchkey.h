#pragma once
// A row's key as one text, compared as the database compares the key's fields: texts without
// letter case, dates by day, numbers by value. A key with a Null part matches nothing, as an SQL
// equality with Null never holds.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/value.h"

// A stored date as its day. Dates are stored as "YYYY-MM-DD" (with a time after it where one is
// kept), which is read directly: the general date conversion, which consults the time zone, is
// too slow for a value read once per row of an import.
QDate storedDay(const db::Value& v);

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
