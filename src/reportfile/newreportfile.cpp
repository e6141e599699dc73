#include "reportfile/newreportfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <atomic>

#include "common/dbversion.h"
#include "common/reportschema.h"
#include "platform/apperror.h"
#include "platform/db/database.h"
#include "platform/db/lockfile.h"
#include "platform/paths.h"

namespace newreport {

namespace {

// The longest suffix the database layer adds to a report file's name for a file it keeps beside
// it: the file's own journal, "<name>-journal" (the lock file's ".ldb" is shorter, and a
// compaction's copy is named apart from the file's name). A longer name could be made but not
// written to.
constexpr int kSideFileRoom = 8;

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::atomic<int> counter{0};
    return target.parent_path() / QStringLiteral(".new-%1-%2.raz").arg(::getpid()).arg(++counter).toStdString();
}

// Whether a file can be made in the folder: one is made and removed again. This answers for
// read-only file systems and for rights that a permission test would not show.
bool writable(const std::filesystem::path& folder) {
    static std::atomic<int> counter{0};
    const std::filesystem::path probe =
        folder / QStringLiteral(".write-test-%1-%2").arg(::getpid()).arg(++counter).toStdString();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// The copy must open and be of the current layout, else the template itself is unusable.
void checkCopy(const std::filesystem::path& copy) {
    db::Database db = db::Database::open(copy);
    const QString version = gProbeDBVersion(db);
    db.close();
    if (version != QLatin1String(kReportFileVersion)) {
        throw AppError(err::UnrecognizedFormat,
                       QStringLiteral("The report file template '%1' is not a current report file.")
                           .arg(paths::fromPath(templateFile())));
    }
}

void removeQuietly(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

void moveIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target, bool replace) {
    if (!replace) {
        paths::renameNoReplace(temp, target);
        return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);  // replaces the old file in one step
    if (ec) {
        throw AppError(err::PathFileAccess,
                       QStringLiteral("Path/File access error: %1").arg(QString::fromStdString(ec.message())));
    }
}

}  // namespace

std::filesystem::path templateFile() { return paths::join(paths::programFolder(), QStringLiteral("Quarnelis.dat")); }

QString reportsFolder() {
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        home = QDir::homePath();
    }
    const QString folder = QDir(home).filePath(QStringLiteral("Documents/Veltrane Reports"));
    return QDir().mkpath(folder) ? folder : QString();
}

int longestFileName(const std::filesystem::path& folder) {
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return static_cast<int>(limit > 0 ? limit : 255) - kSideFileRoom;
}

LocationProblem locationProblem(const std::filesystem::path& folder, const QString& fileName) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return LocationProblem::FolderMissing;
    }
    if (QFile::encodeName(fileName).size() > longestFileName(folder)) {
        return LocationProblem::NameTooLong;
    }
    return writable(folder) ? LocationProblem::None : LocationProblem::ReadOnly;
}

bool inUseElsewhere(const std::filesystem::path& file) {
    try {
        db::LockFile::acquire(file, false).reset();  // taken and given back at once
    } catch (const AppError& e) {
        return e.number == err::FileInUse;
    }
    return false;
}

void createFromTemplate(const std::filesystem::path& target, bool replace) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(templateFile(), ec)) {
        throw AppError(
            err::FileNotFound,
            QStringLiteral("The report file template '%1' is missing.").arg(paths::fromPath(templateFile())));
    }
    if (!replace && std::filesystem::exists(target, ec)) {
        throw AppError(err::FileAlreadyExists);
    }
    const std::filesystem::path temp = temporaryBeside(target);
    try {
        paths::copyFile(templateFile(), temp, false);
        checkCopy(temp);
        moveIntoPlace(temp, target, replace);
    } catch (...) {
        removeQuietly(temp);
        throw;
    }
}

}  // namespace newreport
