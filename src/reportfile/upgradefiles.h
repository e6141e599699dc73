#pragma once
// The files of a report-file upgrade: the work copy of the template that receives the converted
// rows, the dated backup of the old file in DB_BACK, and the replacement of the old file by the
// upgraded one. The old file itself is only read until the replacement, which is atomic and comes
// only after its backup has been read back and found whole.

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <functional>

namespace upgradefiles {

// The work copy of the template in the program folder (TempUpgradeDB.dat).
std::filesystem::path workCopy();
// The backup folder DB_BACK of the program folder, and the archive BUP_Archive.arc in it.
std::filesystem::path backupFolder();
std::filesystem::path backupArchive();

// The old file's name less its extension: "Oak Grove.raz" -> "Oak Grove".
QString baseName(const QString& fileName);

// The dated name of the old file's backup: the base name, "[", the time as "MM-dd-yy  hh-mm-ss AP",
// "]" and ".raz", whatever the old extension. When the archive or the backup folder already holds
// that name (two upgrades of one name within a second), " (2)", " (3)" ... goes before ".raz".
QString datedName(const QString& fileName, const QDateTime& when);

// Makes the work copy afresh from the template (53 when the template is missing).
void makeWorkCopy();

// Where the backup of the old file was put.
struct Backup {
    QString name;                 // the dated name
    std::filesystem::path place;  // the archive, or the plain copy in DB_BACK when zipping failed
    bool zipped = false;
};

// Keeps the old file as `datedName`: added to the archive and read back from it; when that fails,
// copied into DB_BACK and compared. `skipped` hears of a file the archive could not take, with its
// zip reason code. Raises (75, 53, 58, 61) when neither gave a whole backup; the old file is never
// changed.
Backup keepBackup(const std::filesystem::path& oldFile, const QString& datedName,
                  const std::function<void(const QString& file, int reason)>& skipped);

// Puts the work copy in place of the old file: copied beside it and renamed over it in one step,
// so the old file stays whole until the upgraded one takes its name. Raises on failure.
void replaceOldFile(const std::filesystem::path& oldFile);

// Tests only: the file operation that puts the upgraded file in place (copy `from` over `to`);
// an empty function restores the real one.
void setReplaceOperation(std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> op);

}  // namespace upgradefiles
