/*
 * Prepares each SQL text once into kept_, so later run calls only bind, run and reset the same
 * statement for each row.
 */
#include "xmlimport/rowstatements.h"

#include "platform/db/connection.h"

RowStatements::RowStatements(db::Database& db) : db_(db) {}

RowStatements::~RowStatements() = default;

void RowStatements::run(const QString& sql, const db::Params& params) {
    auto found = kept_.find(sql);
    if (found == kept_.end()) {
        found = kept_.insert(sql, std::make_shared<db::Statement>(db_.connection(), sql));
    }
    db::Statement& statement = **found;
    try {
        statement.bind(params);
        statement.run();
        statement.reset();
    } catch (...) {
        statement.reset();
        throw;
    }
}
