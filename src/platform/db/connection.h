#pragma once
// The one SQLite connection of an open file in this process, shared by every Database handle and
// record set on it, together with the lock file that keeps other running copies out.

#include <QHash>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/db/lockfile.h"
#include "platform/db/schemacache.h"
#include "platform/db/statement.h"
#include "platform/db/writerules.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection {
public:
    // The shared connection of an existing file, opened now when this process has none.
    static std::shared_ptr<Connection> open(const std::filesystem::path& file, bool readOnly);
    // A new empty file (58 when it exists) and its connection.
    static std::shared_ptr<Connection> create(const std::filesystem::path& file);
    // Whether this process has `canonicalFile` open.
    static bool isOpen(const std::filesystem::path& canonicalFile);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const std::filesystem::path& path() const { return path_; }
    bool readOnly() const { return readOnly_; }

    // Runs statements without parameters or rows (pragmas, savepoints, DDL).
    void exec(const QString& sql);
    // Called before a statement that writes rows of `tables` runs, so that the rules on written
    // values stand for them (writerules.h).
    void beforeWrite(const QStringList& tables);
    // Changes whenever the rules may have to be made again: after anything that may change the
    // schema and at the end of every transaction. A statement run row after row in one transaction
    // checks the rules at its first run only, not before every row it writes.
    std::uint64_t rulesEpoch() const { return rulesEpoch_; }
    void stateMayHaveChanged() { ++rulesEpoch_; }
    // While a statement is prepared, what its run does is collected into `into`; null stops it.
    void collectEffects(StatementEffects* into) { collecting_ = into; }
    // The tables, fields and schema state of the file (schemacache.h).
    SchemaCache& schema() { return schema_; }
    SchemaKey schemaKey();

    // The next AutoNumber of `table`, above `atLeast` and above every number handed out before, so
    // that two pending AddNews never get the same one.
    std::int64_t reserveAutoNumber(const QString& table, std::int64_t atLeast);
    int nextSavepointId() { return ++savepoints_; }

    // Prepared statements that no one runs at the moment, by their SQL text: a statement run for
    // row after row (a record set's insert, an update per member) is prepared once, not per row.
    // A kept statement is handed out only while the schema is the one it was prepared under, so
    // its columns are those of the tables as they are. Null when none fits; the statement handed
    // out is reset and has no bindings. `schema` is schemaVersion() now.
    // `effects` gets what the statement does (see collectEffects).
    sqlite3_stmt* takePrepared(const QString& sql, std::int64_t schema, StatementEffects& effects);
    // Takes back a statement of `sql`, prepared under `schema`, that is done with; it is finalized
    // when it cannot be kept.
    void keepPrepared(const QString& sql, sqlite3_stmt* statement, std::int64_t schema,
                      const StatementEffects& effects);
    // The schema's version as the kept statements record it (main and temp together).
    std::int64_t schemaVersion();

private:
    Connection(std::filesystem::path path, bool readOnly, std::unique_ptr<LockFile> lock);
    void openHandle();
    void configure();
    static int authorize(void* self, int action, const char* table, const char* column, const char* database,
                         const char* trigger);

    std::filesystem::path path_;
    bool readOnly_ = false;
    std::unique_ptr<LockFile> lock_;
    sqlite3* db_ = nullptr;
    // Declared before writeRules_, whose own statements come back here while it goes.
    struct Kept {
        sqlite3_stmt* statement;
        std::int64_t schema;
        StatementEffects effects;
    };
    QHash<QString, Kept> prepared_;
    sqlite3_stmt* schemaProbes_[2] = {nullptr, nullptr};  // main, temp
    bool closing_ = false;
    StatementEffects* collecting_ = nullptr;
    std::uint64_t rulesEpoch_ = 1;
    SchemaCache schema_;
    WriteRules writeRules_;
    QHash<QString, std::int64_t> reserved_;
    int savepoints_ = 0;
};

}  // namespace db
