#pragma once
// The lock file beside an open database ("<file name>.ldb", as Jet keeps one): an OS lock on it
// tells a second running copy that the file is in use. The lock goes with the process, so a copy
// that crashed leaves no stale lock, only a file that the next opener takes over.

#include <QString>
#include <filesystem>
#include <memory>

namespace db {

class LockFile {
public:
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock of `dbFile`. Held by another process: 3045 naming the file. The lock file
    // cannot be made or locked: 3050, except that a read-only opener in a folder it cannot write
    // goes on without a lock (nullptr), as nobody else can write there either.
    static std::unique_ptr<LockFile> acquire(const std::filesystem::path& dbFile, bool readOnly);

    static std::filesystem::path pathFor(const std::filesystem::path& dbFile);
    // "user 'name' on machine 'host'" as the holder wrote it into the lock file; a plain
    // "another user" when it cannot be read.
    static QString holderOf(const std::filesystem::path& dbFile);

private:
    LockFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace db
