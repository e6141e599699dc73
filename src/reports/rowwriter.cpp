/*
 * Prepares one INSERT naming every field of the table in layout order, with one placeholder each,
 * and maps each field name to its placeholder's position. A Row holds one value per position, all
 * Null until set, and add binds them to the shared statement and runs it.
 */
#include "reports/rowwriter.h"

#include <QStringList>

#include "platform/db/connection.h"

namespace reportdb {

RowWriter::RowWriter(db::Database& database, const db::TableDef& table) : table_(table.name) {
    QStringList names;
    QStringList marks;
    for (const db::FieldDef& field : table.fields) {
        columns_.insert(field.name, static_cast<int>(names.size()));
        names << db::quoteName(field.name);
        marks << QStringLiteral("?");
    }
    insert_ = std::make_unique<db::Statement>(
        database.connection(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::quoteName(table.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
}

// The cache is keyed by the literal's address; equal text at another address only adds a second
// entry for the same column.
int RowWriter::column(const char* name) const {
    auto known = literals_.find(name);
    if (known == literals_.end()) {
        const auto at = columns_.constFind(QLatin1String(name));
        if (at == columns_.constEnd()) {
            throw AppError(err::ItemNotInCollection, table_ + QLatin1Char('.') + QLatin1String(name));
        }
        known = literals_.emplace(name, *at).first;
    }
    return known->second;
}

RowWriter::Row& RowWriter::Row::set(const char* column, const db::Value& value) {
    values_[static_cast<std::size_t>(writer_->column(column))] = value;
    return *this;
}

bool RowWriter::add(const Row& row) {
    try {
        insert_->bind(row.values_);
        insert_->run();
        // Resetting on both paths leaves the statement ready for the next row.
        insert_->reset();
        return true;
    } catch (const AppError& e) {
        insert_->reset();
        // These two refusals let a build skip the row and go on.
        if (e.number == err::DuplicateKey || e.number == err::RelatedRecordRequired) {
            return false;
        }
        throw;
    }
}

}  // namespace reportdb
