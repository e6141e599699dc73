#pragma once
// The rows of a query, kept compactly: one byte buffer holds every row one after the other, each
// value as a type tag followed by its bytes (a number in 1 or 8 bytes, text as its UTF-8 bytes
// after their length). A row of many fields, most of them empty or short, takes a fraction of
// what a vector of db::Value takes; reading a value decodes it.
//
// Rows keep their order; a changed value writes its row anew at the end of the buffer (the old
// bytes stay unused until the store is cleared), so changes are for the odd cell a user edits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/db/statement.h"
#include "platform/db/value.h"

class RowStore {
public:
    explicit RowStore(int fieldCount = 0) : fields_(fieldCount) {}

    int fieldCount() const { return fields_; }
    int rowCount() const { return static_cast<int>(starts_.size()); }
    bool isEmpty() const { return starts_.empty(); }

    // Appends the statement's current row (its first fieldCount() columns).
    void appendFrom(const db::Statement& statement);
    // Appends a row of fieldCount() values.
    void append(const std::vector<db::Value>& values);
    // Gives back the room a fill reserved beyond what its rows use.
    void squeeze();

    // The value of a field of a row; both must be in range (callers check).
    db::Value value(int row, int field) const;
    // The UTF-8 bytes of a text field as stored (valid until the store changes); nothing for a
    // field that holds no text.
    std::optional<QByteArrayView> text(int row, int field) const;
    void setValue(int row, int field, const db::Value& value);

    // Bytes the store holds for its rows.
    std::size_t byteSize() const { return bytes_.capacity() + starts_.capacity() * sizeof(std::size_t); }

private:
    std::size_t fieldAt(int row, int field) const;  // offset of the field's tag
    std::size_t skip(std::size_t at) const;         // offset after the value at `at`
    void put(const db::Value& value);
    void putText(QByteArrayView utf8);
    void putInteger(std::int64_t number);
    void putReal(double number);

    int fields_ = 0;
    std::vector<char> bytes_;
    std::vector<std::size_t> starts_;
};
