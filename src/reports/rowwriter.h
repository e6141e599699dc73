#pragma once
// Adds rows to one table of a report database through one prepared statement, reused for every
// row of a build. A column that is not set is Null.

#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace reportdb {

class RowWriter {
public:
    RowWriter(db::Database& database, const db::TableDef& table);

    class Row {
    public:
        // A column by its exact name, a string literal whose column is remembered by its address;
        // an unknown one is a programming error (AppError 3265).
        Row& set(const char* column, const db::Value& value);

    private:
        friend class RowWriter;
        Row(const RowWriter& writer) : writer_(&writer), values_(writer.columns_.size()) {}
        const RowWriter* writer_;
        std::vector<db::Value> values_;
    };

    Row row() const { return Row(*this); }
    // Adds the row. False when the table refuses it as a duplicate of its key (3022) or for a related
    // row it lacks (3201); any other refusal is raised.
    bool add(const Row& row);

private:
    QString table_;
    int column(const char* name) const;

    QHash<QString, int> columns_;
    mutable std::unordered_map<const char*, int> literals_;
    std::unique_ptr<db::Statement> insert_;
};

}  // namespace reportdb
