/*
 * These texts are shared by the watcher window and the installation. inline const variables give
 * one object for every file that includes this header.
 */
#pragma once
// The Updater's messages and the texts of its progress list and update-history rows.

#include <QString>

namespace updatertext {

inline const QString kFirstLine = QStringLiteral("Updating files. One moment please . . .");
inline const QString kCompleteLine = QStringLiteral(". . . Update complete.");

inline const QString kProcessFailedTitle = QStringLiteral("Process Failed");
inline const QString kBackupFailed = QStringLiteral("Update file processing failed (FileSafe).");
// failStep shows this or kBackupFailed, then a blank line and the path of the file that failed.
inline const QString kCopyFailed = QStringLiteral("Update file processing failed (FileCopy Line 35).");
inline const QString kUpdateFailedTitle = QStringLiteral("Veltrane Update Failed");
// The doubled backslash leaves one backslash in the text. This sentence is appended to
// kInstallFailed and to kNotVerified.
inline const QString kContactSupport = QStringLiteral(
    "If the problem persists please contact Veltrane support at the numbers found in the Help\\About "
    "menu at the top of the main screen.");
inline const QString kInstallFailed =
    QStringLiteral("The installation of the upgrade failed. Please try again. ") + kContactSupport;
inline const QString kNotVerified =
    QStringLiteral(
        "The downloaded update could not be verified as coming from Veltrane, so nothing was installed. "
        "Please try again. ") +
    kContactSupport;
// Shown by the watcher when the lock was still held after the wait.
inline const QString kStillRunning = QStringLiteral(
    "The update could not be installed because the Veltrane software did not close. Nothing was "
    "changed. Please close the Veltrane software and start it again to repeat the update.");
// The message shows this line, then the unrestored paths one per line, then kBackupsKept.
inline const QString kNotRestored = QStringLiteral("These files could not be put back as they were before the update:");
inline const QString kBackupsKept = QStringLiteral("Their earlier versions are kept in the folder Updates/FileSafe.");

// In a failed row, this prefix goes before the update's subject.
inline const QString kRowFailedPrefix = QStringLiteral("FAILED: ");
inline const QString kRowBackupFailed = QStringLiteral("Copy App Files to FileSafe");
inline const QString kRowCopyFailed = QStringLiteral("Copying New Files to Application Folder");
// The verdict's fault text is appended directly after this.
inline const QString kRowNotVerified = QStringLiteral("Package not verified: ");

}  // namespace updatertext
