#pragma once
// Statements that a step runs row after row on one database, each prepared once and held for the
// whole step, instead of being taken from and handed back to the connection's kept statements for
// every row.

#include <QHash>
#include <QString>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/statement.h"

class RowStatements {
public:
    explicit RowStatements(db::Database& db);
    ~RowStatements();
    RowStatements(const RowStatements&) = delete;
    RowStatements& operator=(const RowStatements&) = delete;

    // Runs one action statement with its values; AppError as Database::execute raises it.
    void run(const QString& sql, const db::Params& params);

private:
    db::Database& db_;
    QHash<QString, std::shared_ptr<db::Statement>> kept_;
};

// Runs a query and hands each row to `take` as the statement standing on it (its columns read by
// position): a table read once, row by row, without a record set's copy of every row.
template <class Take>
void forEachRow(db::Database& db, const QString& sql, const db::Params& params, Take take) {
    db::Statement query(db.connection(), sql);
    query.bind(params);
    while (query.step()) {
        take(static_cast<const db::Statement&>(query));
    }
}
