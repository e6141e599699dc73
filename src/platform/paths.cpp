/*
 * Carries out the file operations declared in paths.h: a rename that never replaces, and a copy
 * and a whole-file write that reach their target only by renaming a finished temporary file beside
 * it, so a failure leaves no partial target. The anonymous helpers report errno values. Each
 * public operation turns the first failure into an AppError through fileErrorFor and fail,
 * carrying the caller's source location. TempFile owns the temporary name until release() hands it
 * to the target. The program folder is a setting guarded by a mutex that falls back to the
 * executable's folder while it is empty.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/apperror.h"

namespace paths {
namespace {

// Guards folderSetting(); programFolder and setProgramFolder both lock it, so a read never sees a
// path half assigned.
std::mutex folderMutex;
std::filesystem::path& folderSetting() {
    static std::filesystem::path folder;
    return folder;
}

// Uses Qt's application folder once a QCoreApplication exists; otherwise the folder of the
// /proc/self/exe link, or an empty path when that link cannot be read.
std::filesystem::path executableFolder() {
    if (QCoreApplication::instance()) {
        return toPath(QCoreApplication::applicationDirPath());
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// lstat, not stat, so a dangling symbolic link counts as a taken name.
bool nameTaken(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

[[noreturn]] void fail(int number, const std::source_location& where) { throw AppError(number, {}, {}, where); }

// Maps errno to the program's error numbers: EEXIST to FileAlreadyExists, no space, quota or file
// too big to DiskFull, anything else to PathFileAccess.
int fileErrorFor(int errnoValue) {
    switch (errnoValue) {
        case EEXIST:
            return err::FileAlreadyExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return err::DiskFull;
        default:
            return err::PathFileAccess;
    }
}

// Closes the descriptor and removes the temporary file unless it was handed over.
class TempFile {
public:
    // The name is the target's name with a leading dot and six characters that mkstemp fills in,
    // in the target's folder, so the later rename stays on one file system: for /data/a.ini the
    // pattern is /data/.a.ini.XXXXXX. On failure fd_ is -1 and path_ stays empty, so the
    // destructor removes nothing.
    explicit TempFile(const std::filesystem::path& besides) {
        std::string name = ".";
        name += besides.filename().string();
        name += ".XXXXXX";
        std::string pattern = (besides.parent_path() / name).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ >= 0) {
            path_ = pattern;
        }
    }
    ~TempFile() {
        close();
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }
    // True when there was nothing to close or close() succeeded; fd_ becomes -1 either way, so a
    // second call or the destructor never closes the same number again.
    bool close() {
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }
    // Called once the temporary file has been renamed onto its target: the name now belongs to the
    // target, and the destructor must not unlink it.
    void release() { path_.clear(); }

private:
    int fd_ = -1;
    std::filesystem::path path_;
};

// write() may put fewer bytes than asked, so it loops until all are written; EINTR is retried, any
// other error returns its errno, and success returns 0.
int writeAll(int fd, const char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno != EINTR) {
            return errno;
        }
        done += put > 0 ? static_cast<std::size_t>(put) : 0;
    }
    return 0;
}

// Copies the bytes, mode and modification time of `from` into `into`; returns errno, 0 on success.
int copyContents(const std::filesystem::path& from, TempFile& into) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return errno;
    }
    struct stat st {};
    int result = ::fstat(in, &st) == 0 ? 0 : errno;
    // Only an ordinary file is copied; anything else is reported as EISDIR, which fileErrorFor
    // maps to PathFileAccess.
    if (result == 0 && !S_ISREG(st.st_mode)) {
        result = EISDIR;
    }
    char buffer[1 << 16];
    while (result == 0) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            // An interrupted read leaves result at 0 and the loop reads again; any other error
            // ends the loop.
            result = errno == EINTR ? 0 : errno;
            continue;
        }
        result = writeAll(into.fd(), buffer, static_cast<std::size_t>(got));
    }
    ::close(in);
    if (result == 0) {
        // Mode and times are set after the bytes, and fsync makes the bytes durable before the
        // callers rename the file into place.
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::fchmod(into.fd(), st.st_mode & 07777);
        ::futimens(into.fd(), times);
        result = ::fsync(into.fd()) == 0 ? 0 : errno;
    }
    // The temporary descriptor is closed in every case; a close error counts only when nothing
    // failed before it, so the first errno is the one returned.
    if (!into.close() && result == 0) {
        result = errno;
    }
    return result;
}

// Puts `from` at `to` only if `to` does not exist; returns errno, 0 on success.
int renameExclusive(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // RENAME_NOREPLACE checks and renames in one step. EINVAL, ENOSYS or EOPNOTSUPP mean the
    // kernel or file system lacks it, so the fallbacks below are tried; any other errno, such as
    // EEXIST, is final.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return errno;
    }
    // The file system cannot rename without replacing: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    // EEXIST means the name is taken; EPERM or EOPNOTSUPP mean links are refused here, so the last
    // fallback is tried; every other error is final.
    if (errno == EEXIST || (errno != EPERM && errno != EOPNOTSUPP)) {
        return errno;
    }
    // No hard links either (a folder, or a file system without links): check, then rename.
    if (nameTaken(to)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The mode a new file gets from open(): 0666 less this process's umask.
mode_t newFileMode() {
    // Reads the Umask line of /proc/self/status as octal, which leaves the process mask as it is.
    // A umask of 022 gives 0666 & ~022 = 0644, and 0644 is also used when the file or the line
    // cannot be read.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                return ok ? static_cast<mode_t>(0666 & ~mask) : 0644;
            }
        }
    }
    return 0644;
}

// Flushes the folder so that the rename that put the new file in place survives a crash. A path
// without a folder part uses the current directory, and failures here are ignored.
void syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Used when a rename reports EXDEV: the copy goes to a temporary file beside `to` and is put there
// without replacing, and only then is `from` removed.
void moveAcrossDevices(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::source_location& where) {
    TempFile temp(to);
    if (temp.fd() < 0) {
        fail(fileErrorFor(errno), where);
    }
    if (const int e = copyContents(from, temp)) {
        fail(fileErrorFor(e), where);
    }
    if (const int e = renameExclusive(temp.path(), to)) {
        fail(fileErrorFor(e), where);
    }
    // From here on the name `to` is no longer the temporary file's to remove, so a failed unlink
    // of `from` removes `to` by hand below.
    temp.release();
    if (::unlink(from.c_str()) != 0) {
        // Both copies exist now; take the new one back so the move either happened or did not.
        const int e = errno;
        ::unlink(to.c_str());
        fail(fileErrorFor(e), where);
    }
}

// Made on first use, removed with everything in it when the process ends normally.
class PrivateTemp {
public:
    // mkdtemp creates the folder with mode 0700 under Qt's temporary path; on failure folder_
    // stays empty and privateTempFolder raises.
    PrivateTemp() {
        std::string pattern = (toPath(QDir::tempPath()) / "dovrekin-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~PrivateTemp() {
        // remove_all is given an error_code, so a failure to remove never throws out of the
        // destructor.
        std::error_code ec;
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_, ec);
        }
    }
    PrivateTemp(const PrivateTemp&) = delete;
    PrivateTemp& operator=(const PrivateTemp&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace

std::filesystem::path programFolder() {
    std::lock_guard lock(folderMutex);
    // An empty setting, which is the starting value, means the executable's folder, and that
    // folder is looked up again on each call.
    return folderSetting().empty() ? executableFolder() : folderSetting();
}

void setProgramFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(folderMutex);
    folderSetting() = folder;
}

std::filesystem::path join(const std::filesystem::path& folder, const QString& name) {
    return folder.empty() ? toPath(name) : folder / toPath(name);
}

std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

// Takes the native byte string as it is, so the bytes reach decodeName unchanged.
QString fromPath(const std::filesystem::path& path) {
    const std::string& native = path.native();
    return QFile::decodeName(QByteArray(native.data(), static_cast<qsizetype>(native.size())));
}

void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::source_location where) {
    // A missing source gives FileNotFound before any rename is tried.
    if (!nameTaken(from)) {
        fail(err::FileNotFound, where);
    }
    const int e = renameExclusive(from, to);
    if (e == EXDEV) {
        moveAcrossDevices(from, to, where);
    } else if (e == ENOENT && !nameTaken(from)) {
        fail(err::FileNotFound, where);
    } else if (e != 0) {
        fail(e == EEXIST ? err::FileAlreadyExists : err::PathFileAccess, where);
    }
}

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite,
              std::source_location where) {
    if (!nameTaken(from)) {
        fail(err::FileNotFound, where);
    }
    // Gives FileAlreadyExists before any copying; the exclusive rename below still refuses a
    // target made in between.
    if (!overwrite && nameTaken(to)) {
        fail(err::FileAlreadyExists, where);
    }
    TempFile temp(to);
    if (temp.fd() < 0) {
        fail(fileErrorFor(errno), where);
    }
    if (const int e = copyContents(from, temp)) {
        fail(fileErrorFor(e), where);
    }
    // With overwrite, a plain rename replaces any target in one step; without it, renameExclusive
    // refuses a taken name, and temp's destructor then removes the copy.
    const int e =
        overwrite ? (::rename(temp.path().c_str(), to.c_str()) == 0 ? 0 : errno) : renameExclusive(temp.path(), to);
    if (e != 0) {
        fail(fileErrorFor(e), where);
    }
    temp.release();
}

void writeFileAtomic(const std::filesystem::path& file, const QByteArray& contents, std::source_location where) {
    struct stat link {};
    std::error_code ec;
    const bool isLink = ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    // The temporary file and the rename go to the link's resolved target, so the link stays a link
    // instead of being replaced by an ordinary file.
    const std::filesystem::path target = isLink ? std::filesystem::canonical(file, ec) : file;
    if (ec) {
        fail(err::PathFileAccess, where);  // a dangling link
    }
    struct stat old {};
    // Owner and mode of the old file are given to the temporary file, so the result keeps them; a
    // new file gets 0666 less the umask.
    const bool existed = ::stat(target.c_str(), &old) == 0;
    TempFile temp(target);
    if (temp.fd() < 0) {
        fail(fileErrorFor(errno), where);
    }
    if (existed) {
        // Root rewriting a user's file must not take it over.
        // Best effort: an ordinary user cannot give a file away, and then keeps it as their own.
        if (::fchown(temp.fd(), old.st_uid, old.st_gid) != 0) {
            errno = 0;
        }
    }
    ::fchmod(temp.fd(), existed ? (old.st_mode & 07777) : newFileMode());
    int e = writeAll(temp.fd(), contents.constData(), static_cast<std::size_t>(contents.size()));
    if (e == 0 && ::fsync(temp.fd()) != 0) {
        e = errno;
    }
    if (e == 0 && !temp.close()) {
        e = errno;
    }
    // Each step runs only when all the steps before it succeeded, so e holds the first failure;
    // until this rename the old file is untouched.
    if (e == 0 && ::rename(temp.path().c_str(), target.c_str()) != 0) {
        e = errno;
    }
    if (e != 0) {
        fail(fileErrorFor(e), where);
    }
    temp.release();
    syncFolderOf(target);
}

std::uint64_t freeDiskSpace(const std::filesystem::path& path) {
    // A file that is yet to be written is measured on the nearest folder that exists.
    std::filesystem::path probe = path.empty() ? std::filesystem::path(".") : path;
    struct statvfs fs {};
    // Climbs to parent folders while statvfs reports ENOENT: for /data/new/a.ini where only /data
    // exists, /data is measured. Any other error, or no parent left, gives 0.
    while (::statvfs(probe.c_str(), &fs) != 0) {
        const int e = errno;
        const std::filesystem::path parent = probe.has_parent_path() ? probe.parent_path() : ".";
        if (e != ENOENT || parent == probe) {
            return 0;
        }
        probe = parent;
    }
    // f_bavail counts the blocks free to unprivileged users, in units of f_frsize.
    return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

std::filesystem::path privateTempFolder() {
    // The function-local static creates the folder once, on the first call, and removes it at
    // normal exit; when mkdtemp failed, every call raises PathFileAccess.
    static const PrivateTemp temp;
    if (temp.folder().empty()) {
        fail(err::PathFileAccess, std::source_location::current());
    }
    return temp.folder();
}

}  // namespace paths
