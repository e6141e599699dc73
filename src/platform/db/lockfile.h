#pragma once
// The lock file beside an open database ("<file name>.ldb", as Jet keeps one): an OS lock on it
// tells a second running copy that the file is in use. Readers share the lock, so that two copies
// can read one file; a writer holds it alone, so that it meets no reader and no other writer. The
// lock goes with the process, so a copy that crashed leaves no stale lock, only a file that the
// next opener takes over.

#include <QString>
#include <filesystem>
#include <memory>

namespace db {

class LockFile {
public:
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock of `dbFile`, shared for a reader. Held by another process in a way that
    // excludes this one: 3045 naming the file. The lock file cannot be made or locked: 3050,
    // except that a reader in a folder it cannot write goes on without a lock (nullptr), as
    // nobody else can write there either.
    static std::unique_ptr<LockFile> acquire(const std::filesystem::path& dbFile, bool reader);

    static std::filesystem::path pathFor(const std::filesystem::path& dbFile);
    // "user 'name' on machine 'host' (process 123)" as the holder wrote it into the lock file; a
    // plain "another user" when it cannot be read.
    static QString holderOf(const std::filesystem::path& dbFile);

private:
    LockFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace db
