#pragma once
// Writes rows into the staging tables (or the load-error table) through one prepared statement per table, reused for
// every row of a load. A value is first brought to its column's type as the database would convert it; a value the
// column cannot take (a text that is no number or date, a number out of range, a text longer than the column) is left
// out, so the column has no value and the row is still written.

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace xmlstaging {

// A value as the field's type stores it; Null when the field cannot take it.
db::Value conformToField(const db::Value& value, const db::FieldDef& field);

class StagingWriter {
    struct Table;

public:
    // Writes into `db`, whose tables are `tables` (the staging tables unless others are named).
    explicit StagingWriter(db::Database& db);
    StagingWriter(db::Database& db, std::vector<db::TableDef> tables);
    StagingWriter(const StagingWriter&) = delete;
    StagingWriter& operator=(const StagingWriter&) = delete;

    class Row {
    public:
        // Sets a column by its exact name; an unknown name is a programming error (AppError 3265).
        Row& set(const QString& column, const db::Value& value);
        // Sets a column by its position in the table's definition.
        Row& set(int column, const db::Value& value) {
            values_.at(static_cast<std::size_t>(column)) = value;
            return *this;
        }

    private:
        friend class StagingWriter;
        explicit Row(const QString& table, std::size_t columns) : table_(table), values_(columns) {}
        Table* writerTable_ = nullptr;
        const db::TableDef* def_ = nullptr;
        const QHash<QString, int>* index_ = nullptr;
        QString table_;
        std::vector<db::Value> values_;
        std::size_t next_ = 0;  // columns are mostly set in the table's order: the one after the last set
    };

    // An empty row of a staging table (every column without a value).
    Row row(const QString& table);
    // Adds the row; false when the table refuses it because its key repeats a stored row's.
    bool insert(const Row& row);

private:
    struct Table {
        const db::TableDef* def = nullptr;
        QHash<QString, int> index;
        std::unique_ptr<db::Statement> statement;
    };
    Table& table(const QString& name);

    db::Database& db_;
    std::vector<db::TableDef> defs_;
    std::map<QString, Table> tables_;
    std::vector<db::Value> params_;  // the values of the row being written, reused
};

}  // namespace xmlstaging
