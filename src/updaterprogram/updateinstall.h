#pragma once
// The installation of a downloaded update (the Updater's whole job once the main program has
// ended): every file of Updates/DownLoadedFiles goes into the program folder (documents, names
// ending in "pdf", into Guide) with a backup of the file it replaces; the outcome is recorded in
// the update history and the edition's settings file, the work folders are emptied, and the
// edition's program is started again.
//
// It either installs the whole package or leaves the installation as it was: a package that does
// not check out is refused before anything is copied; a failed backup, a failed copy or any other
// error puts back every file already installed and removes the new ones; Update.ini is the last
// file to change, and only then is the update recorded as installed.

#include <QString>
#include <functional>
#include <optional>

#include "platform/db/database.h"
#include "platform/ui.h"
#include "updaterprogram/installjournal.h"

// The pauses of a run, in milliseconds; window events keep running during them.
struct InstallPauses {
    int perFile = 1000;
    int completed = 2000;
    int beforeRestart = 3000;
};

class UpdateInstallation {
public:
    UpdateInstallation(std::function<void(const QString&)> addLine, InstallPauses pauses);

    // Runs the installation to its end, the restart of the program included. The error trap's
    // dialog is never shown: every failure is told here, with the file that failed.
    void mExtractCopyFiles();

    bool failed() const { return failed_; }

private:
    struct Description {
        qint32 number = 0;
        QString version, updateDate, subject, text;
    };

    enum class Step { Done, BackupFailed, CopyFailed };

    bool installAll();
    void readDescription();
    std::vector<QString> packageFiles() const;
    Step installFile(const QString& name);
    void complete();
    void refusePackage(const QString& fault);
    void failStep(const QString& message, const QString& rowText);
    void failRun(const AppError& error);
    void rollBack() noexcept;
    void cleanUp() noexcept;
    void finish() noexcept;

    void addFailedRow(const QString& rowText) noexcept;
    void pause(int milliseconds);
    void showBusy();

    std::function<void(const QString&)> addLine_;
    InstallPauses pauses_;
    bool failed_ = false;
    bool keepBackups_ = false;
    std::optional<Description> description_;
    std::filesystem::path currentFile_;
    db::Database log_;
    InstallJournal journal_;
    std::optional<ui::BusyCursor> busy_;
};
