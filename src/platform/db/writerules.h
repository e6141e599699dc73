#pragma once
// Jet rules on written values that a SQLite schema cannot state, kept on each writing connection
// as TEMP triggers, so that they hold for every file, whichever version of the program made it,
// without changing the file:
// - a key change of letter case only ("ab1" -> "AB1") reaches the child rows: the schema's
//   ON UPDATE CASCADE does not fire, as the key's collation sees no change;
// - a Yes/No column holds -1 for every true value, whatever writes it (a plain 1 would escape
//   `= -1` and the sort orders that rely on -1).
// The triggers follow the schema: they are rebuilt before a write whenever the file's schema
// (or the connection's own temporary schema, which a rollback can undo) has changed.

#include <cstdint>
#include <optional>

#include "platform/db/statement.h"

namespace db {

class Connection;

class WriteRules {
public:
    void ensureCurrent(Connection& conn);

private:
    // Asked before every write, so prepared once.
    std::int64_t versionOf(Connection& conn, std::optional<Statement>& probe, const char* schemaName);

    std::optional<Statement> mainProbe_;
    std::optional<Statement> tempProbe_;
    std::int64_t mainVersion_ = -1;
    std::int64_t tempVersion_ = -1;
};

}  // namespace db
