#include "platform/db/compact.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/db/compactcopies.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/filecheck.h"
#include "platform/db/functions.h"
#include "platform/db/lockfile.h"
#include "platform/db/textcollation.h"
#include "platform/db/textindexes.h"

namespace db {

namespace fs = std::filesystem;

namespace {

detail::CompactStepHook& stepHook() {
    static detail::CompactStepHook hook;
    return hook;
}

void reached(std::string_view step) {
    if (stepHook()) stepHook()(step);
}

// A raw handle on the file for the length of the compaction; the lock file keeps others out.
class Handle {
public:
    Handle(const fs::path& file, int flags) {
        int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_EXRESCODE, nullptr);
        if (rc != SQLITE_OK) raise(errorNumberFor(rc, QString()), fileText(file));
        sqlite3_extended_result_codes(db_, 1);
        // The copy's indexes are built afresh, in the order that the program's connections compare in.
        registerTextCollation(db_);
        registerJetFunctions(db_);
    }
    ~Handle() { sqlite3_close_v2(db_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Runs one statement with an optional text parameter; returns its first column's text.
    QString run(const char* sql, const QString& param = {}) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        QByteArray utf8 = param.toUtf8();
        if (rc == SQLITE_OK && !param.isNull())
            rc = sqlite3_bind_text(st, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        QString first;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) raiseSqlite(db_, rc);
        return first;
    }

private:
    sqlite3* db_ = nullptr;
};

// Removes the temporary copy (and any journal of it) unless it was renamed into place.
struct TempFile {
    fs::path path;
    bool kept = false;
    ~TempFile() {
        if (kept) return;
        ::unlink(path.c_str());
        fs::path journal = path;
        journal += "-journal";
        ::unlink(journal.c_str());
    }
};

void copyCompacted(const fs::path& file, const fs::path& temp) {
    Handle source(file, SQLITE_OPEN_READWRITE);  // read-write, so that a journal left by a crash is rolled back
    source.run("VACUUM INTO ?", QString::fromStdString(temp.string()));
    reached("copied");
    Handle(temp, SQLITE_OPEN_READWRITE).run(textOrderMarkSql());
    if (!syncPath(temp)) raise(err::DiskError, fileText(temp));
    reached("flushed");
    Handle copy(temp, SQLITE_OPEN_READONLY);
    if (copy.run("PRAGMA quick_check") != QLatin1String("ok")) raise(err::DatabaseDamaged, fileText(temp));
    reached("checked");
}

}  // namespace

namespace detail {
void setCompactStepHook(CompactStepHook hook) { stepHook() = std::move(hook); }
}  // namespace detail

void Database::compact(const fs::path& file) {
    fs::path canonical = existingDatabaseFile(file);
    if (Connection::isOpen(canonical)) raise(err::OpenedExclusively, QStringLiteral("this copy of the program"));
    checkDatabaseHeader(canonical);
    std::unique_ptr<LockFile> lock;
    try {
        lock = LockFile::acquire(canonical, false);
    } catch (const AppError& e) {
        if (e.number != err::FileInUse) throw;
        raise(err::OpenedExclusively, LockFile::holderOf(canonical));
    }
    struct stat original {};
    if (::stat(canonical.c_str(), &original) != 0) raise(err::DiskError, fileText(canonical));

    removeLeftoverCompactCopies(canonical);
    TempFile temp{compactCopyBeside(canonical)};
    copyCompacted(canonical, temp.path);
    ::chmod(temp.path.c_str(), original.st_mode & 07777);
    reached("replacing");
    if (std::rename(temp.path.c_str(), canonical.c_str()) != 0) raise(err::PathFileAccess, fileText(canonical));
    temp.kept = true;
    syncPath(canonical.parent_path());
}

}  // namespace db
