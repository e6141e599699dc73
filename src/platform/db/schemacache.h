#pragma once
// What the program asks of a file's definitions again and again (whether a table is there, the
// tables' names, a table's fields), read from SQLite once for each state of the schema. A version
// check or an in-place update asks for the fields of the same tables hundreds of times, and each
// answer from SQLite prepares a PRAGMA afresh.

#include <QHash>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace db {

class Connection;

// A state of a connection's schema. The schema version alone does not tell every change apart:
// a change undone by a rollback gives the version back, and the next change takes it again. SQLite
// lets every prepared statement of the connection lapse at such a rollback, so the number of times
// the connection's probe of the version has been prepared again tells them apart.
struct SchemaKey {
    std::int64_t main = -1;
    std::int64_t temp = -1;
    int reprepared = -1;
    bool operator==(const SchemaKey&) const = default;
};

class SchemaCache {
public:
    // Names compare exactly, letter case included, as in sqlite_master.
    bool hasTable(Connection& conn, const QString& table);
    // The tables other than SQLite's own, by name.
    QStringList tableNames(Connection& conn);
    // The fields of an existing table in their order.
    QStringList fieldNames(Connection& conn, const QString& table);
    // The table's own INTEGER PRIMARY KEY field, which is its row id (an AutoNumber); "" when none.
    QString rowidAlias(Connection& conn, const QString& table);

private:
    void follow(Connection& conn);

    std::optional<SchemaKey> key_;
    std::optional<QSet<QString>> tables_;
    std::optional<QStringList> names_;
    QHash<QString, QStringList> fields_;
    QHash<QString, QString> rowidAliases_;
};

}  // namespace db
