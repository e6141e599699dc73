/*
 * Builds the user-facing texts of the upgrade. Each is made of paragraphs joined with the shared
 * paragraph break. Failure texts end with the same "not changed" and support paragraphs, except
 * replaceFailedText, which appends where the backup is kept to the "not changed" paragraph. Error
 * numbers are shown as the standard message with the number in brackets.
 */
#include "reportfile/upgrademessages.h"

#include <array>

#include "common/dbversion_messages.h"
#include "platform/apperror.h"

namespace upgrademsg {

namespace {

const QString kUnchanged = QStringLiteral("The report file has not been changed.");
const QString kPersists = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");

QString paragraphs(const QStringList& parts) { return parts.join(dbversion::kParagraph); }

// Example: for a number N whose standard message is M, it gives "M (Error N)".
QString errorText(int number) { return QStringLiteral("%1 (Error %2)").arg(standardMessage(number)).arg(number); }

}  // namespace

QString routineMaintenanceText(const QString& baseName) {
    return paragraphs({QStringLiteral("The '") + baseName +
                           QStringLiteral("' report file needs to be updated to accomodate changes to the database."),
                       QStringLiteral("This is a one time event and may take a few moments.")});
}

QString fieldMissingText() {
    return paragraphs({QStringLiteral("There appears to be a problem updating the database.Try closing and "
                                      "re-starting the Veltrane software.(Error 3078, mUpdateDB_4_1, Line 29)"),
                       kPersists});
}

QString missingTableText(const QString& oldFile, const QString& table) {
    return paragraphs({QStringLiteral("'%1' cannot be updated to the current version: it lacks the table '%2' that "
                                      "every report file of its version holds.")
                           .arg(oldFile, table),
                       kUnchanged, kPersists});
}

QString templateProblemText(const QString& templateFile, const QString& oldFile, int number) {
    return paragraphs({QStringLiteral("'%1' could not be updated: the report file template '%2' is missing or "
                                      "damaged. %3")
                           .arg(oldFile, templateFile, errorText(number)),
                       kUnchanged, kPersists});
}

QString workCopyFailedText(const QString& oldFile, const QString& folder, int number) {
    return paragraphs({QStringLiteral("'%1' could not be updated: the updated report file could not be written in "
                                      "'%2'. Make room on that disk and start again. %3")
                           .arg(oldFile, folder, errorText(number)),
                       kUnchanged, kPersists});
}

QString backupFailedText(const QString& oldFile, const QString& backupFolder, int number) {
    return paragraphs({QStringLiteral("'%1' was not updated: no backup of it could be made in '%2'. %3")
                           .arg(oldFile, backupFolder, errorText(number)),
                       kUnchanged, kPersists});
}

QString replaceFailedText(const QString& oldFile, const QString& backupPlace, int number) {
    // The backup place is in the same paragraph as "not changed", telling the user where the old
    // file is kept.
    return paragraphs(
        {QStringLiteral("The updated report file could not take the place of '%1'. %2").arg(oldFile, errorText(number)),
         kUnchanged + QStringLiteral(" A copy of it is kept in '%1'.").arg(backupPlace), kPersists});
}

QString rowsLeftOutText(const QString& baseName, qint64 rows, const QStringList& kinds, const QString& logFile,
                        const QString& backupPlace) {
    // The kinds go one per line inside a single paragraph, between the count and the log and
    // backup locations.
    return paragraphs({QStringLiteral("The '%1' report file has been updated, but %2 of its rows could not be carried "
                                      "over into the current version and were left out:")
                           .arg(baseName)
                           .arg(rows),
                       kinds.join(QLatin1Char('\n')),
                       QStringLiteral("They are listed in '%1'. The report file as it was before the update is kept "
                                      "in '%2'.")
                           .arg(logFile, backupPlace)});
}

QString skippedFileText(const QString& file, int reason) {
    // Indexed by zip reason code. skippedReasonFor in the upgrade files gives 0 for a missing
    // file, 7 for a name already present, and 4 otherwise.
    static const std::array<QString, 8> reasons = {
        QStringLiteral("file not found."),
        QStringLiteral("unknown compression."),
        QStringLiteral("CRC does not check out."),
        QStringLiteral("file is already up to date."),
        QStringLiteral("unable to open file."),
        QStringLiteral("invalid or no password to decrypt file."),
        QStringLiteral("file's compressed data is corrupted."),
        QStringLiteral("instructed not to overwrite."),
    };
    QString text = QStringLiteral("Can't process '") + file + QStringLiteral("', ");
    // A code outside 0 to 7 leaves the text ending in "', ".
    if (reason >= 0 && reason < static_cast<int>(reasons.size())) {
        text += reasons[static_cast<std::size_t>(reason)];
    }
    return text;
}

}  // namespace upgrademsg
