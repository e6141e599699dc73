#include "updaterprogram/updateinstall.h"

#include <algorithm>

#include "common/settings.h"
#include "common/updatepackage.h"
#include "common/updateslog.h"
#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/paths.h"
#include "updaterprogram/packagecheck.h"
#include "updaterprogram/updateinstall_texts.h"
#include "updaterprogram/updateredition.h"
#include "updaterprogram/updaterfinish.h"

using namespace updatertext;

namespace {

const QString CrLf = QStringLiteral("\r\n");

std::filesystem::path inProgramFolder(const QString& name) { return paths::join(paths::programFolder(), name); }

// Documents go to Guide: a name whose last three characters are "pdf", in that letter case.
std::filesystem::path targetOf(const QString& name) {
    return name.endsWith(QLatin1String("pdf")) ? paths::join(inProgramFolder(kGuideFolder), name)
                                               : inProgramFolder(name);
}

// Deletes the files of a work folder. Strict (step of the run) or forgiving (clean-up after a
// failure, which must reach its end whatever it meets).
void emptyFolder(const QString& folder, bool strict) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(inProgramFolder(folder), ec)) {
        if (entry.is_directory(ec)) {
            continue;
        }
        std::error_code removed;
        std::filesystem::remove(entry.path(), removed);
        if (removed && strict) {
            throw AppError(err::PermissionDenied, paths::fromPath(entry.path()));
        }
    }
}

}  // namespace

UpdateInstallation::UpdateInstallation(std::function<void(const QString&)> addLine, InstallPauses pauses)
    : addLine_(std::move(addLine)), pauses_(pauses), journal_(inProgramFolder(kFileSafeFolder)) {}

void UpdateInstallation::mExtractCopyFiles() {
    FS_TRAP("frmMainWatcher", "Function mExtractCopyFiles");
    showBusy();
    try {
        if (installAll()) {
            cleanUp();
        }
    } catch (...) {
        failRun(fsCaught());
    }
    finish();
}

// The run up to its clean-up; false when the clean-up is to be skipped (no package, failed backup).
bool UpdateInstallation::installAll() {
    log_ = openUpdatesLog();
    ui::doEvents();
    currentFile_ = inProgramFolder(kFileSafeFolder);
    emptyFolder(kFileSafeFolder, true);
    readDescription();
    const std::vector<QString> files = packageFiles();
    if (files.empty()) {
        return false;
    }
    if (const PackageVerdict verdict = gCheckDownloadedPackage(); !verdict.valid) {
        refusePackage(verdict.fault);
        return true;
    }
    for (const QString& name : files) {
        const Step step = installFile(name);
        if (step == Step::BackupFailed) {
            failStep(kBackupFailed, kRowBackupFailed);
            rollBack();
            return false;
        }
        if (step == Step::CopyFailed) {
            failStep(kCopyFailed, kRowCopyFailed);
            rollBack();
            return true;
        }
    }
    complete();
    return true;
}

// `Number` must be a whole number: the update history keeps it, and the update check compares it.
void UpdateInstallation::readDescription() {
    const QString file = settingsPath(kUpdateTempIni);
    currentFile_ = paths::toPath(file);
    const auto read = [&](const char* key) {
        const QString value = gReadIni(QStringLiteral("Update"), QString::fromLatin1(key), file);
        showBusy();
        return value;
    };
    const QString number = read("Number");
    Description description{0, read("Version"), read("UpdateDate"), read("Subject"), read("Text")};
    const std::optional<qint32> parsed = readUpdateNumber(number);
    if (!parsed) {
        throw AppError(err::TypeMismatch,
                       QStringLiteral("Number \"%1\" of %2 is not a whole number").arg(number, file));
    }
    description.number = *parsed;
    description_ = description;
}

// The ordinary files directly in the package folder, by name; folders, links and hidden files
// are not part of it.
std::vector<QString> UpdateInstallation::packageFiles() const {
    std::vector<QString> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(inProgramFolder(kDownLoadedFilesFolder), ec)) {
        const QString name = paths::fromPath(entry.path().filename());
        if (!entry.is_symlink(ec) && entry.is_regular_file(ec) && !name.startsWith(QLatin1Char('.'))) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

UpdateInstallation::Step UpdateInstallation::installFile(const QString& name) {
    currentFile_ = targetOf(name);
    try {
        journal_.backUp(currentFile_);
    } catch (...) {
        return Step::BackupFailed;
    }
    ui::doEvents();
    try {
        journal_.install(paths::join(inProgramFolder(kDownLoadedFilesFolder), name), currentFile_);
    } catch (...) {
        return Step::CopyFailed;
    }
    ui::doEvents();
    addLine_(QStringLiteral("   ") + name + QStringLiteral(" . . ."));
    pause(pauses_.perFile);
    return Step::Done;
}

// Update.ini changes last and is undone with the files when the record cannot be written, so it
// names the installed update exactly when the update is installed.
void UpdateInstallation::complete() {
    currentFile_ = inProgramFolder(kUpdateIni);
    journal_.backUp(currentFile_);
    journal_.install(inProgramFolder(kUpdateTempIni), currentFile_);
    currentFile_ = modZizeVedi::systemLogPath();
    gAddUpdatesRow(log_, {description_->number, description_->version, description_->updateDate, description_->subject,
                          description_->text});
    gWriteIni(QStringLiteral("Update"), QStringLiteral("HasBeen"), QStringLiteral("True"), gEditionSettingsFile());
    showBusy();
    addLine_(QStringLiteral(" "));
    addLine_(kCompleteLine);
    ui::doEvents();
    pause(pauses_.completed);
}

void UpdateInstallation::refusePackage(const QString& fault) {
    failed_ = true;
    ui::msgBox(kNotVerified + CrLf + CrLf + fault, ui::vbExclamation, kUpdateFailedTitle);
    addFailedRow(kRowNotVerified + fault);
}

void UpdateInstallation::failStep(const QString& message, const QString& rowText) {
    failed_ = true;
    ui::msgBox(message + CrLf + CrLf + paths::fromPath(currentFile_), ui::vbExclamation, kProcessFailedTitle);
    addFailedRow(rowText);
}

void UpdateInstallation::failRun(const AppError& error) {
    failed_ = true;
    const QString detail = paths::fromPath(currentFile_) + QStringLiteral(": ") + error.description;
    ui::msgBox(kInstallFailed + CrLf + CrLf + detail, ui::vbExclamation, kUpdateFailedTitle);
    rollBack();
    cleanUp();
}

void UpdateInstallation::addFailedRow(const QString& rowText) noexcept {
    try {
        const Description d = description_.value_or(Description{});
        gAddUpdatesRow(log_, {d.number, d.version, d.updateDate, kRowFailedPrefix + d.subject, rowText});
    } catch (...) {
        // The failure has been told; a history that cannot be written must not stop the roll-back.
    }
}

void UpdateInstallation::rollBack() noexcept {
    const QStringList notRestored = journal_.rollBack();
    if (notRestored.isEmpty()) {
        return;
    }
    keepBackups_ = true;
    try {
        ui::msgBox(kNotRestored + CrLf + CrLf + notRestored.join(CrLf) + CrLf + CrLf + kBackupsKept, ui::vbExclamation,
                   kProcessFailedTitle);
    } catch (...) {
    }
}

void UpdateInstallation::cleanUp() noexcept {
    if (!keepBackups_) {
        emptyFolder(kFileSafeFolder, false);
    }
    emptyFolder(kDownLoadedFilesFolder, false);
    std::error_code ec;
    std::filesystem::remove(inProgramFolder(kUpdateTempIni), ec);
    std::filesystem::remove(signatureFileOf(inProgramFolder(kUpdateTempIni)), ec);
}

void UpdateInstallation::finish() noexcept { gFinishUpdaterRun(failed_, pauses_.beforeRestart); }

void UpdateInstallation::pause(int milliseconds) { gPauseWithEvents(milliseconds); }

// The settings procedures set the normal pointer on their way out; the run shows the busy one.
void UpdateInstallation::showBusy() {
    busy_.reset();
    busy_.emplace();
}
