#include "platform/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <mutex>
#include <set>

#include "platform/apperror.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace ini {
namespace {

enum class Damage { NotAFile, TooLarge };

// The files the user has been told about in this run: one message per file, not one per key read.
bool firstNoticeOf(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> told;
    const std::lock_guard<std::mutex> lock(mutex);
    return told.insert(path.lexically_normal()).second;
}

void tellDamaged(const std::filesystem::path& path, Damage damage) {
    if (!firstNoticeOf(path)) {
        return;
    }
    const QString name = paths::fromPath(path);
    const QString why =
        damage == Damage::NotAFile
            ? QStringLiteral("is not an ordinary file")
            : QStringLiteral("is larger than any settings file can be (over %1 KB)").arg(kMaxFileSize / 1024);
    qWarning("Settings file %s %s: not used", qUtf8Printable(name), qUtf8Printable(why));
    if (!ui::hasBackend()) {
        return;
    }
    ui::msgBox(QStringLiteral("The settings file\n\n%1\n\n%2, so it is taken to be damaged. The program goes on "
                              "without the settings it holds and leaves the file as it is: nothing is read "
                              "from it or written to it.\n\nReplace or remove the file to keep settings again.")
                   .arg(name, why),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Damaged Settings File"));
}

// Closes the descriptor on every way out.
class ReadDescriptor {
public:
    explicit ReadDescriptor(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~ReadDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// At most kMaxFileSize + 1 bytes, so a file that grows while it is read cannot take memory without
// limit; nothing when reading fails.
std::optional<QByteArray> readBounded(int fd) {
    QByteArray bytes;
    char buffer[65536];
    while (bytes.size() <= kMaxFileSize) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, n);
    }
    return bytes;
}

bool allowsWriting(const std::filesystem::path& path, const struct stat& st) {
    // Root may write any file, but a file with no write permission at all is locked on purpose.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

LoadedFile damaged(const std::filesystem::path& path, Damage damage) {
    tellDamaged(path, damage);
    return {FileState::Damaged, {}, true};
}

}  // namespace

LoadedFile loadFile(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT ? LoadedFile{} : LoadedFile{FileState::Unreadable, {}, true};
    }
    // Looked at before opening: opening a FIFO would wait for a writer.
    if (!S_ISREG(st.st_mode)) {
        return damaged(path, Damage::NotAFile);
    }
    if (st.st_size > kMaxFileSize) {
        return damaged(path, Damage::TooLarge);
    }
    const ReadDescriptor file(path);
    if (file.fd() < 0 || ::fstat(file.fd(), &st) != 0) {
        return {FileState::Unreadable, {}, true};
    }
    if (!S_ISREG(st.st_mode)) {
        return damaged(path, Damage::NotAFile);  // swapped for something else since it was looked at
    }
    const std::optional<QByteArray> bytes = readBounded(file.fd());
    if (!bytes) {
        return {FileState::Unreadable, {}, true};
    }
    if (bytes->size() > kMaxFileSize) {
        return damaged(path, Damage::TooLarge);
    }
    return {FileState::Read, Document::parse(*bytes), !allowsWriting(path, st)};
}

bool saveFile(const std::filesystem::path& path, const Document& document) {
    try {
        paths::writeFileAtomic(path, document.bytes());
        return true;
    } catch (const AppError&) {
        return false;
    }
}

}  // namespace ini
