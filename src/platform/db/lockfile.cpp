#include "platform/db/lockfile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSysInfo>
#include <cerrno>

#include "platform/db/errors.h"
#include "platform/db/filecheck.h"

namespace db {

namespace {

QString userName() {
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(geteuid());
}

void writeHolder(int fd) {
    QByteArray text = QStringLiteral("user '%1' on machine '%2' (process %3)\n")
                          .arg(userName(), QSysInfo::machineHostName())
                          .arg(getpid())
                          .toUtf8();
    if (ftruncate(fd, 0) == 0 && pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0) < 0) {
        // The holder's name only decorates a message; the lock itself is what counts.
    }
}

// The lock is ours only if the file we locked is still the one at the path: a holder that was
// closing may have removed it between our open and our lock.
bool stillAtPath(int fd, const std::filesystem::path& path) {
    struct stat mine {};
    struct stat there {};
    return fstat(fd, &mine) == 0 && stat(path.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
           mine.st_ino == there.st_ino;
}

// A reader may lock a lock file that another user made and it cannot write.
int openLockFile(const std::filesystem::path& path, bool reader) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && reader && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return fd;
}

}  // namespace

std::filesystem::path LockFile::pathFor(const std::filesystem::path& dbFile) {
    std::filesystem::path p = dbFile;
    p += ".ldb";
    return p;
}

std::unique_ptr<LockFile> LockFile::acquire(const std::filesystem::path& dbFile, bool reader) {
    const std::filesystem::path path = pathFor(dbFile);
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd = openLockFile(path, reader);
        if (fd < 0) {
            if (reader && (errno == EACCES || errno == EROFS || errno == EPERM)) return nullptr;
            raise(err::CouldNotLock, fileText(path));
        }
        if (flock(fd, (reader ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
            int e = errno;
            bool closing = e == EWOULDBLOCK && !stillAtPath(fd, path);  // its last holder is dropping it
            ::close(fd);
            if (closing) continue;
            if (e == EWOULDBLOCK) raise(err::FileInUse, fileText(dbFile));
            raise(err::CouldNotLock, fileText(path));
        }
        if (stillAtPath(fd, path)) {
            writeHolder(fd);
            return std::unique_ptr<LockFile>(new LockFile(path, fd));
        }
        ::close(fd);
    }
    raise(err::CouldNotLock, fileText(path));
}

QString LockFile::holderOf(const std::filesystem::path& dbFile) {
    QFile f(QString::fromStdString(pathFor(dbFile).string()));
    if (f.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1String("user '"))) return line;  // user, machine and process
    }
    return QStringLiteral("another user");
}

LockFile::~LockFile() {
    // Only its last holder removes the lock file, and while holding it alone, so that no other
    // opener can lock the file we are about to drop. A reader that is not the last leaves it to
    // the others still reading.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace db
