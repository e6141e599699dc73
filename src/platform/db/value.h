#pragma once
// A Null-aware field value, as DAO hands it out. Text is kept as QString; dates are written in the
// canonical forms "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS"; Yes/No is stored as -1/0.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <variant>

namespace db {

class Value {
public:
    enum class Type { Null, Integer, Real, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(long v) : data_(std::int64_t{v}) {}
    Value(long long v) : data_(std::int64_t{v}) {}
    Value(double v) : data_(v) {}
    Value(bool v) : data_(std::int64_t{v ? -1 : 0}) {}  // Jet's Yes/No
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}
    Value(const QDate& v);      // Null when invalid
    Value(const QDateTime& v);  // Null when invalid; "YYYY-MM-DD" at midnight, else "YYYY-MM-DD HH:MM:SS"

    // For item models: Null is an invalid QVariant, bool is -1/0, dates take the canonical text.
    static Value fromVariant(const QVariant& v);
    QVariant toVariant() const;

    Type type() const;
    bool isNull() const { return type() == Type::Null; }

    // Conversions the program relies on. A Null reads as "" / 0 / false / invalid date.
    QString toString() const;
    std::int64_t toLongLong() const;
    int toInt() const;
    double toDouble() const;
    bool toBool() const;  // true for any non-zero number or a text "True"/"-1"/"Yes" (any case)
    // Canonical text, "M/d/yyyy" text, or a date serial number (days since 1899-12-30); else invalid.
    QDate toDate() const;
    QDateTime toDateTime() const;

    // Reads Null as an error 94 "Invalid use of Null", as VB does when a Null reaches a typed variable.
    QString strictString() const;

    bool operator==(const Value& other) const { return data_ == other.data_; }

    using Storage = std::variant<std::monostate, std::int64_t, double, QString>;
    const Storage& storage() const { return data_; }

private:
    Storage data_;
};

}  // namespace db
