#pragma once
// Reads the current row of a record set by field name, finding each name's column once: the builds
// read dozens of fields of tens of thousands of rows, and a record set finds a name by comparing it
// with each of its columns in turn.

#include <unordered_map>

#include "platform/db/recordset.h"

namespace reportdb {

class FieldReader {
public:
    explicit FieldReader(const db::Recordset& rows) : rows_(rows) {}

    // `name` is a string literal: its column is remembered by the literal's address.
    db::Value operator[](const char* name) const;

private:
    const db::Recordset& rows_;
    mutable std::unordered_map<const char*, int> columns_;
};

}  // namespace reportdb
