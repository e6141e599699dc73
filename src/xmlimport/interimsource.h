#pragma once
// An interim table read whole, in stored order, for the completion: the interim database is read
// once and closed before the report file is written, so that a failure names the database it came
// from and the interim database can be made afresh at the end.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/rowstore.h"

namespace db {
class Database;
}

class SourceTable {
public:
    // Reads `table` whole; when it holds no row and a `fallback` is named, that table instead.
    static SourceTable read(db::Database& interim, const QString& table, const QString& fallback = {});

    const QString& name() const { return name_; }  // the table read
    const QStringList& columns() const { return columns_; }
    int rowCount() const { return rows_.rowCount(); }
    // The column's position; -1 when the table has no such column (names compare without case).
    int column(const QString& name) const;
    db::Value value(int row, int column) const;
    db::Value value(int row, const QString& column) const { return value(row, this->column(column)); }
    // A whole row, every column in order.
    std::vector<db::Value> row(int row) const;

private:
    QString name_;
    QStringList columns_;
    QHash<QString, int> index_;  // by the exact name and by the name without letter case
    RowStore rows_;
};
