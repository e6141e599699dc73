#pragma once
// The one SQLite connection of an open file in this process, shared by every Database handle and
// record set on it, together with the lock file that keeps other running copies out.

#include <QHash>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/db/lockfile.h"
#include "platform/db/writerules.h"

struct sqlite3;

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
    // Called before a statement that may write rows, so that the rules on written values follow
    // the current schema (writerules.h).
    void beforeWrite();

    // The next AutoNumber of `table`, above `atLeast` and above every number handed out before, so
    // that two pending AddNews never get the same one.
    std::int64_t reserveAutoNumber(const QString& table, std::int64_t atLeast);
    int nextSavepointId() { return ++savepoints_; }

private:
    Connection(std::filesystem::path path, bool readOnly, std::unique_ptr<LockFile> lock);
    void openHandle();
    void configure();

    std::filesystem::path path_;
    bool readOnly_ = false;
    std::unique_ptr<LockFile> lock_;
    sqlite3* db_ = nullptr;
    WriteRules writeRules_;
    QHash<QString, std::int64_t> reserved_;
    int savepoints_ = 0;
};

}  // namespace db
