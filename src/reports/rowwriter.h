#pragma once
// Adds rows to one table of a report database through one prepared statement, reused for every
// row of a build. A column that is not set is Null.

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace reportdb {

class RowWriter {
public:
    RowWriter(db::Database& database, const db::TableDef& table);

    class Row {
    public:
        // A column by its exact name; an unknown one is a programming error (AppError 3265).
        Row& set(const QString& column, const db::Value& value);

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
    QHash<QString, int> columns_;
    std::unique_ptr<db::Statement> insert_;
};

}  // namespace reportdb
