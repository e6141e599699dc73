/*
 * Keeps rows of database values packed end to end in one byte buffer, with starts_ holding where
 * each row begins. Each value is a one-byte tag followed by its payload: one signed byte for small
 * integers, eight bytes for other integers and reals, and a length followed by UTF-8 bytes for
 * text. Reading a field walks from the row's start and skips each earlier value by its tag, so
 * field k costs k skips. Rows are appended whole, fields_ values each.
 */
#include "platform/rowstore.h"

#include <cstring>

namespace {

// A value's tag. Small integers (Yes/No, counts, codes) take one byte after the tag.
enum Tag : char { Null = 0, SmallInteger = 1, Integer = 2, Real = 3, Text = 4 };

template <typename T>
T readAt(const std::vector<char>& bytes, std::size_t at) {
    // Copied rather than cast, since a value can start at any byte offset.
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// Text lengths as a variable-length number: 7 bits per byte, low bits first.
std::size_t readLength(const std::vector<char>& bytes, std::size_t& at) {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        length |= std::size_t(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return length;
    }
}

}  // namespace

void RowStore::appendFrom(const db::Statement& statement) {
    starts_.push_back(bytes_.size());
    for (int field = 0; field < fields_; ++field) {
        switch (statement.columnType(field)) {
            case db::Value::Type::Null:
                bytes_.push_back(Null);
                break;
            case db::Value::Type::Integer:
                putInteger(statement.columnInteger(field));
                break;
            case db::Value::Type::Real:
                putReal(statement.columnReal(field));
                break;
            case db::Value::Type::Text:
                putText(statement.columnUtf8(field));
                break;
        }
    }
}

void RowStore::append(const std::vector<db::Value>& values) {
    starts_.push_back(bytes_.size());
    // Fields past the end of values are stored as null; extra values are ignored.
    for (int field = 0; field < fields_; ++field)
        put(field < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(field)] : db::Value());
}

void RowStore::squeeze() {
    bytes_.shrink_to_fit();
    starts_.shrink_to_fit();
}

void RowStore::put(const db::Value& value) {
    switch (value.type()) {
        case db::Value::Type::Null:
            bytes_.push_back(Null);
            break;
        case db::Value::Type::Integer:
            putInteger(value.toLongLong());
            break;
        case db::Value::Type::Real:
            putReal(value.toDouble());
            break;
        case db::Value::Type::Text:
            putText(value.toString().toUtf8());
            break;
    }
}

void RowStore::putInteger(std::int64_t number) {
    // -128..127 fits in one signed byte: 100 takes 2 bytes in all, while 200 takes 9.
    if (number >= -128 && number <= 127) {
        bytes_.push_back(SmallInteger);
        bytes_.push_back(static_cast<char>(number));
        return;
    }
    bytes_.push_back(Integer);
    const auto at = bytes_.size();
    bytes_.resize(at + sizeof number);
    // memcpy writes the native byte order, and readAt reads it back the same way.
    std::memcpy(bytes_.data() + at, &number, sizeof number);
}

void RowStore::putReal(double number) {
    bytes_.push_back(Real);
    const auto at = bytes_.size();
    bytes_.resize(at + sizeof number);
    std::memcpy(bytes_.data() + at, &number, sizeof number);
}

void RowStore::putText(QByteArrayView utf8) {
    bytes_.push_back(Text);
    auto length = static_cast<std::size_t>(utf8.size());
    // 300 is written as 0xAC then 0x02: first the low 7 bits (44) with the continue bit set, then
    // 2. readLength adds 44 and 2 << 7 to get 300. A zero length still writes one byte.
    do {
        const auto low = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        bytes_.push_back(static_cast<char>(length ? low | 0x80 : low));
    } while (length);
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

std::size_t RowStore::skip(std::size_t at) const {
    // Null and any unknown tag have no payload, so the next value follows straight after the tag.
    switch (bytes_[at++]) {
        case SmallInteger:
            return at + 1;
        case Integer:
        case Real:
            return at + 8;
        case Text: {
            const std::size_t length = readLength(bytes_, at);
            return at + length;
        }
        default:
            return at;
    }
}

std::size_t RowStore::fieldAt(int row, int field) const {
    std::size_t at = starts_[static_cast<std::size_t>(row)];
    // Field 0 is at the row's start; each further field skips one value.
    for (int i = 0; i < field; ++i) at = skip(at);
    return at;
}

db::Value RowStore::value(int row, int field) const {
    std::size_t at = fieldAt(row, field);
    switch (bytes_[at++]) {
        case SmallInteger:
            // The byte is read as signed, so a stored -1 comes back as -1 rather than 255.
            return db::Value(static_cast<long long>(static_cast<signed char>(bytes_[at])));
        case Integer:
            return db::Value(static_cast<long long>(readAt<std::int64_t>(bytes_, at)));
        case Real:
            return db::Value(readAt<double>(bytes_, at));
        case Text: {
            const std::size_t length = readLength(bytes_, at);
            return db::Value(QString::fromUtf8(bytes_.data() + at, static_cast<qsizetype>(length)));
        }
        default:
            return {};
    }
}

std::optional<QByteArrayView> RowStore::text(int row, int field) const {
    std::size_t at = fieldAt(row, field);
    // Returns nullopt for a non-text field. The view points into the buffer without copying and is
    // valid only until the store changes, since appending can move the bytes.
    if (bytes_[at++] != Text) return std::nullopt;
    const std::size_t length = readLength(bytes_, at);
    return QByteArrayView(bytes_.data() + at, static_cast<qsizetype>(length));
}

void RowStore::setValue(int row, int field, const db::Value& value) {
    std::vector<db::Value> values;
    values.reserve(static_cast<std::size_t>(fields_));
    // Every field is read back first, with the new value in its place, because the row is
    // rewritten whole.
    for (int i = 0; i < fields_; ++i) values.push_back(i == field ? value : this->value(row, i));
    const std::size_t start = bytes_.size();
    for (const db::Value& v : values) put(v);
    // The row is written afresh at the end and starts_ now points there. Its old bytes stay in the
    // buffer, reachable from no row.
    starts_[static_cast<std::size_t>(row)] = start;
}
