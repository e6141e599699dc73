/*
 * Checks database paths on POSIX before SQLite opens them, and turns each failure into a Jet or VB
 * number through raise, so each checking function either returns or throws. existingDatabaseFile
 * stats the path, sends stat and canonicalisation errors through raiseForStat, and returns the
 * canonical path. checkDatabaseHeader then compares the file's first bytes with the SQLite header.
 * newDatabaseFile checks the folder instead and refuses any entry already at the target, while
 * syncPath reports failure only by its result.
 */
#include "platform/db/filecheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/db/errors.h"

namespace db {

namespace fs = std::filesystem;

QString fileText(const fs::path& path) { return QString::fromStdString(path.string()); }

namespace {

[[noreturn]] void raiseForStat(int error, const fs::path& file) {
    switch (error) {
        case ENOENT: {
            struct stat st {};
            // A missing entry is blamed on the folder when the folder itself is missing or is not
            // a directory, and otherwise on the file; a bare file name is looked up in the current
            // directory.
            fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
            if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) raise(err::PathNotValid, fileText(file));
            raise(err::DbFileNotFound, fileText(file));
        }
        case EACCES:
        case EPERM:
            raise(err::CannotOpenFile, fileText(file));
        case ENAMETOOLONG:
            raise(err::BadFileNameOrNumber, fileText(file));
        default:
            raise(err::PathNotValid, fileText(file));
    }
}

}  // namespace

fs::path existingDatabaseFile(const fs::path& file) {
    if (file.empty() || file.filename().empty()) raise(err::BadFileNameOrNumber, fileText(file));
    struct stat st {};
    // errno is passed on at once, before any other call can overwrite it.
    if (::stat(file.c_str(), &st) != 0) raiseForStat(errno, file);
    if (S_ISDIR(st.st_mode)) raise(err::PathNotValid, fileText(file));
    std::error_code ec;
    fs::path canonical = fs::canonical(file, ec);
    // The error_code's value is read as an errno, so a canonicalisation failure is mapped the same
    // way as a stat failure.
    if (ec) raiseForStat(ec.value(), file);
    return canonical;
}

void checkDatabaseHeader(const fs::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) raise(err::CannotOpenFile, fileText(file));
        raise(err::DiskError, fileText(file));
    }
    std::array<char, sizeof kHeader> head{};
    ssize_t got = ::read(fd, head.data(), head.size());
    ::close(fd);
    // A file shorter than the header, an empty one included, gives a short read and fails the
    // count test whatever its bytes are.
    if (got != static_cast<ssize_t>(head.size()) || std::memcmp(head.data(), kHeader, head.size()) != 0)
        raise(err::UnrecognizedFormat, fileText(file));
}

fs::path newDatabaseFile(const fs::path& file) {
    if (file.empty() || file.filename().empty()) raise(err::BadFileNameOrNumber, fileText(file));
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) raise(err::PathNotValid, fileText(file));
    if (::access(folder.c_str(), W_OK) != 0) raise(err::PathFileAccess, fileText(file));
    fs::path target = fs::canonical(folder) / file.filename();
    // lstat rather than stat, so that a symbolic link at the target, even a dangling one, counts
    // as an existing file.
    if (::lstat(target.c_str(), &st) == 0) raise(err::FileAlreadyExists, fileText(file));
    return target;
}

bool syncPath(const fs::path& path) {
    // Opening read-only is enough for fsync and also works on a folder, which is how a folder's
    // entries get flushed.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace db
