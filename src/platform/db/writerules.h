#pragma once
// Jet rules on written values that a SQLite schema cannot state, kept on each writing connection
// as TEMP triggers, so that they hold for every file, whichever version of the program made it,
// without changing the file:
// - a key change of letter case only ("ab1" -> "AB1") reaches the child rows: the schema's
//   ON UPDATE CASCADE does not fire, as the key's collation sees no change;
// - a Yes/No column holds -1 for every true value, whatever writes it (a plain 1 would escape
//   `= -1` and the sort orders that rely on -1).
// A table gets its rules when a statement that writes it first runs: a connection that only reads,
// or writes a few tables, never builds the rules of the others. A statement's written tables
// include what its relations and triggers write, so the children a key change reaches get theirs.
// The rules follow the schema: when the file's schema changes, or a rollback takes rules away,
// every rule is made again as its table is written.

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/schemacache.h"

namespace db {

class Connection;

class WriteRules {
public:
    // Lets the rules of each of `tables` stand on the connection.
    void ensureFor(Connection& conn, const QStringList& tables);

    // A relation whose key changes cascade to a child table.
    struct CascadingKey {
        QString child;
        QString parent;
        QStringList childFields;
        QStringList parentFields;
    };

private:
    // What the rules are made from, read once per schema: the tables with row ids and the
    // relations that carry key changes, by parent. Names in lower case.
    struct Layout {
        QSet<QString> rowidTables;
        QHash<QString, std::vector<CascadingKey>> children;
    };

    void restart(Connection& conn);
    QStringList rulesOf(Connection& conn, const QString& table);
    const Layout& layout(Connection& conn);

    std::optional<SchemaKey> key_;  // the schema state for which ruled_ is known
    QSet<QString> ruled_;           // tables (lower case) whose rules stand or that need none
    std::optional<Layout> layout_;
    int made_ = 0;  // rules made on the connection, for their names
};

}  // namespace db
