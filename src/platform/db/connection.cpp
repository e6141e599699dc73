#include "platform/db/connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/db/compactcopies.h"
#include "platform/db/errors.h"
#include "platform/db/filecheck.h"
#include "platform/db/functions.h"
#include "platform/db/textcollation.h"
#include "platform/db/textindexes.h"

namespace db {

namespace fs = std::filesystem;

namespace {

// Open files of this process by canonical path. Weak, so that the last handle closes the file.
struct Registry {
    std::recursive_mutex mutex;
    std::map<fs::path, std::weak_ptr<Connection>> open;
};

Registry& registry() {
    static Registry r;
    return r;
}

// SQLite's "cannot open" is a missing file (gone since the checks) or one we may not use.
int cantOpenNumber(int systemErrno) { return systemErrno == ENOENT ? err::DbFileNotFound : err::CannotOpenFile; }

// Whether this process may write the file: a read-only file (by its permissions, its file system or
// its attributes) opened for writing is opened for reading, and says so from the start.
bool mayWrite(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY;
}

}  // namespace

Connection::Connection(fs::path path, bool readOnly, std::unique_ptr<LockFile> lock)
    : path_(std::move(path)), readOnly_(readOnly), lock_(std::move(lock)) {}

Connection::~Connection() {
    closing_ = true;
    for (const Kept& kept : std::as_const(prepared_)) sqlite3_finalize(kept.statement);
    prepared_.clear();
    for (sqlite3_stmt* probe : schemaProbes_) sqlite3_finalize(probe);
    sqlite3_close_v2(db_);
    lock_.reset();
    auto& r = registry();
    std::lock_guard guard(r.mutex);
    auto it = r.open.find(path_);
    if (it != r.open.end() && it->second.expired()) r.open.erase(it);
}

bool Connection::isOpen(const fs::path& canonicalFile) {
    auto& r = registry();
    std::lock_guard guard(r.mutex);
    auto it = r.open.find(canonicalFile);
    return it != r.open.end() && !it->second.expired();
}

std::shared_ptr<Connection> Connection::open(const fs::path& file, bool readOnly) {
    fs::path canonical = existingDatabaseFile(file);
    const bool reader = readOnly || !mayWrite(canonical);
    auto& r = registry();
    std::lock_guard guard(r.mutex);
    if (auto existing = r.open[canonical].lock()) {
        // A read-only connection cannot serve a writer, and a second one would only meet "busy".
        if (existing->readOnly() && !reader) raise(err::FileInUse, fileText(canonical));
        return existing;
    }
    // The lock first: a file that another copy is still creating is in use, not foreign.
    auto lock = LockFile::acquire(canonical, reader);
    if (lock) removeLeftoverCompactCopies(canonical);
    checkDatabaseHeader(canonical);
    std::shared_ptr<Connection> conn(new Connection(canonical, reader, std::move(lock)));
    conn->openHandle();
    alignTextIndexes(*conn);
    r.open[canonical] = conn;
    return conn;
}

std::shared_ptr<Connection> Connection::create(const fs::path& file) {
    fs::path target = newDatabaseFile(file);
    auto& r = registry();
    std::lock_guard guard(r.mutex);
    auto lock = LockFile::acquire(target, false);
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) raise(errno == EEXIST ? err::FileAlreadyExists : err::PathFileAccess, fileText(target));
    ::close(fd);
    std::shared_ptr<Connection> conn(new Connection(target, false, std::move(lock)));
    try {
        conn->openHandle();
        // Writes the header (an empty file is no database), marking its text order as the collation's.
        conn->exec(QLatin1String(textOrderMarkSql()));
    } catch (...) {
        conn.reset();
        ::unlink(target.c_str());
        throw;
    }
    r.open[target] = conn;
    return conn;
}

void Connection::openHandle() {
    // The program runs on one thread, so a connection need not lock itself around every call (a
    // quarter of the time a grid takes to read its rows went to that).
    int flags = (readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        int number =
            (rc & 0xff) == SQLITE_CANTOPEN ? cantOpenNumber(sqlite3_system_errno(db_)) : errorNumberFor(rc, QString());
        raise(number, fileText(path_));
    }
    // SQLite falls back to reading a file it may not write; the connection then says so at once.
    if (sqlite3_db_readonly(db_, "main") == 1) readOnly_ = true;
    configure();
}

void Connection::configure() {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    registerTextCollation(db_);
    try {
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Reads the schema now, so that a damaged or foreign file fails at open and not later.
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const AppError& e) {
        if (e.number == err::CurrentlyLocked) raise(err::FileInUse, fileText(path_));
        if (e.number == err::DatabaseDamaged || e.number == err::UnrecognizedFormat || e.number == err::DiskError)
            raise(e.number, fileText(path_));
        throw;
    }
    registerJetFunctions(db_);
    // Set last: setting it lets every statement prepared so far lapse.
    if (!readOnly_) {
        sqlite3_set_authorizer(db_, &Connection::authorize, this);
        // A rollback, asked for or forced by an error, may take rules made in its transaction with it.
        // And once a transaction ends, another connection may change the schema before the next one
        // begins: within one transaction only this connection can.
        sqlite3_rollback_hook(db_, [](void* self) { static_cast<Connection*>(self)->stateMayHaveChanged(); }, this);
        sqlite3_commit_hook(
            db_,
            [](void* self) {
                static_cast<Connection*>(self)->stateMayHaveChanged();
                return 0;
            },
            this);
    }
}

int Connection::authorize(void* self, int action, const char* table, const char*, const char* database, const char*) {
    auto* conn = static_cast<Connection*>(self);
    StatementEffects* effects = conn->collecting_;
    if (!effects) return SQLITE_OK;
    switch (action) {
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
            if (table && database && std::strcmp(database, "main") == 0 && sqlite3_strnicmp(table, "sqlite_", 7) != 0) {
                const QString name = QString::fromUtf8(table);
                if (!effects->written.contains(name, Qt::CaseInsensitive)) effects->written.append(name);
            }
            break;
        case SQLITE_READ:
        case SQLITE_SELECT:
        case SQLITE_DELETE:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE:
            break;
        default:
            effects->changesState = true;
    }
    return SQLITE_OK;
}

void Connection::exec(const QString& sql) {
    stateMayHaveChanged();  // savepoints, rollbacks and DDL come this way
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) raiseSqlite(db_, rc);
}

SchemaKey Connection::schemaKey() {
    static const char* const pragmas[] = {"PRAGMA main.schema_version", "PRAGMA temp.schema_version"};
    std::int64_t parts[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        sqlite3_stmt*& probe = schemaProbes_[i];
        if (!probe && sqlite3_prepare_v2(db_, pragmas[i], -1, &probe, nullptr) != SQLITE_OK) return {};
        parts[i] = sqlite3_step(probe) == SQLITE_ROW ? sqlite3_column_int64(probe, 0) : -1;
        sqlite3_reset(probe);
        if (parts[i] < 0) return {};
    }
    return {parts[0], parts[1], sqlite3_stmt_status(schemaProbes_[0], SQLITE_STMTSTATUS_REPREPARE, 0)};
}

std::int64_t Connection::schemaVersion() {
    const SchemaKey key = schemaKey();
    return key.main < 0 ? -1 : key.main * 1000003 + key.temp;
}

sqlite3_stmt* Connection::takePrepared(const QString& sql, std::int64_t schema, StatementEffects& effects) {
    const auto found = prepared_.constFind(sql);
    if (found == prepared_.constEnd()) return nullptr;
    const Kept kept = found.value();
    prepared_.erase(found);
    if (kept.schema >= 0 && kept.schema == schema) {
        effects = kept.effects;
        return kept.statement;
    }
    sqlite3_finalize(kept.statement);
    return nullptr;
}

void Connection::keepPrepared(const QString& sql, sqlite3_stmt* statement, std::int64_t schema,
                              const StatementEffects& effects) {
    // Enough for the statements of a few record sets in turn; more are prepared afresh.
    constexpr qsizetype kKept = 128;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (closing_ || schema < 0 || prepared_.size() >= kKept || prepared_.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    prepared_.insert(sql, Kept{statement, schema, effects});
}

void Connection::beforeWrite(const QStringList& tables) {
    if (!readOnly_) writeRules_.ensureFor(*this, tables);
}

std::int64_t Connection::reserveAutoNumber(const QString& table, std::int64_t atLeast) {
    std::int64_t& last = reserved_[table.toLower()];
    last = std::max(last + 1, atLeast);
    return last;
}

}  // namespace db
