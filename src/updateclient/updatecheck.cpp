/*
 * Prepares the program's update folders, reads update descriptions from ini files, builds
 * update-history rows and starts the Updater. File-system failures are thrown as AppError, with
 * numbers the splash check turns into messages. The `file` out-parameter is set before each
 * operation, so the thrown message and the caller's later text both name the item that failed.
 */
#include "updateclient/updatecheck.h"

#include <QProcess>
#include <filesystem>

#include "common/settings.h"
#include "common/updatepackage.h"
#include "platform/apperror.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// An error of the file system as the run time gives it: 70 when refused, 75 otherwise.
[[noreturn]] void raiseFileError(const std::error_code& ec, const QString& file) {
    // Both refusal codes map to PermissionDenied; any other code maps to PathFileAccess.
    const int number = ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted
                           ? err::PermissionDenied
                           : err::PathFileAccess;
    throw AppError(number, standardMessage(number) + QStringLiteral(": ") + file);
}

void prepareFolder(const fs::path& folder, QString& file) {
    file = paths::fromPath(folder);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // create_directory also returns false when the folder appeared in the meantime; the second
        // is_directory keeps that case from raising.
        if (!fs::create_directory(folder, ec) && !fs::is_directory(folder)) {
            raiseFileError(ec, file);
        }
        // A new folder is empty, so clearing is skipped.
        return;
    }
    // When the folder cannot be opened, ec is set and the iterator is the end iterator, so the
    // loop does nothing and the check after it raises.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        // Files only: the folders inside Updates are emptied in their own turn.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            continue;
        }
        file = paths::fromPath(entry.path());
        // remove returns false without an error when the entry is already gone; only a set ec
        // raises.
        if (!fs::remove(entry.path(), ec) && ec) {
            raiseFileError(ec, file);
        }
    }
    if (ec) {
        raiseFileError(ec, file);
    }
}

QString descriptionValue(const QString& file, const char* key) {
    return gReadIni(QStringLiteral("Update"), QLatin1String(key), settingsPath(file));
}

db::Value numberValue(const QString& number) {
    const std::optional<qint32> value = readUpdateNumber(number);
    // An unparsable number is stored as a null value, not as 0.
    return value ? db::Value(*value) : db::Value();
}

}  // namespace

void gPrepareUpdateFolders(QString& file) {
    // Updates is made first: create_directory makes no parents, and the other two folders lie
    // inside it.
    for (const QString& folder : {kUpdatesFolder, kFileSafeFolder, kDownLoadedFilesFolder}) {
        prepareFolder(paths::join(paths::programFolder(), folder), file);
    }
}

UpdateDescription gReadUpdateDescription() {
    return {descriptionValue(kUpdateTempIni, "Number"), descriptionValue(kUpdateTempIni, "Version"),
            descriptionValue(kUpdateTempIni, "UpdateDate"), descriptionValue(kUpdateTempIni, "Subject"),
            descriptionValue(kUpdateTempIni, "Text")};
}

QString gInstalledUpdateNumber() { return descriptionValue(kUpdateIni, "Number"); }

UpdatesRow gEarlyFailureRow(int code, const QString& subject, const QString& text) {
    // The fixed code fills the column that later rows fill with the update's number.
    return {db::Value(code), QStringLiteral("Unknown"), QStringLiteral("Unknown"), subject, text};
}

UpdatesRow gUpdateFailureRow(const UpdateDescription& description, const QString& text) {
    return {numberValue(description.number), description.version, description.updateDate,
            QStringLiteral("FAILED: ") + description.subject, text};
}

bool gStartUpdater() {
    const fs::path folder = paths::programFolder();
    // Detached, with the program folder as its working directory, so the Updater outlives this
    // process and endProgram can follow.
    return QProcess::startDetached(paths::fromPath(paths::join(folder, kUpdaterProgram)), {},
                                   paths::fromPath(folder));
}
