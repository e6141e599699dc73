#pragma once
// The messages of the report-file upgrades and of the maintenance dialog's backup archive.

#include <QString>
#include <QStringList>

namespace upgrademsg {

inline const QString kMaintenanceTitle = QStringLiteral("Routine File Maintenance");
inline const QString kNotUpdatedTitle = QStringLiteral("Report File Not Updated");
inline const QString kAccessErrorTitle = QStringLiteral("Access Error");

// The notice before an upgrade; `baseName` is the file's name without its extension.
QString routineMaintenanceText(const QString& baseName);

// The 4.1.1 upgrade's notice that a field of one file has no counterpart in the other.
QString fieldMissingText();

// The old file lacks a table that the upgrade reads.
QString missingTableText(const QString& oldFile, const QString& table);
// The template cannot serve as the upgrade's work copy.
QString templateProblemText(const QString& templateFile, const QString& oldFile, int number);
// The work copy could not be made or written in its folder (a full disk, mostly).
QString workCopyFailedText(const QString& oldFile, const QString& folder, int number);
// No backup of the old file could be made.
QString backupFailedText(const QString& oldFile, const QString& backupFolder, int number);
// The upgraded file could not take the old one's place.
QString replaceFailedText(const QString& oldFile, const QString& backupPlace, int number);
// The rows the upgrade left out, one line per kind, with where they are listed and where the old
// file is kept.
QString rowsLeftOutText(const QString& baseName, qint64 rows, const QStringList& kinds, const QString& logFile,
                        const QString& backupPlace);

// The backup archive skipped `file` for the zip reason code `reason` (0 to 7; others add nothing).
QString skippedFileText(const QString& file, int reason);

}  // namespace upgrademsg
