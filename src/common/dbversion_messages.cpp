/*
 * Builds the message-box texts that the report-file version check and the in-place update show.
 * Two shapes recur. reportFileParagraphs opens with a fixed heading and the bare file name as
 * paragraphs of their own. aboutFile and the access texts open with a quote and the full path,
 * followed directly by a fragment that begins with the closing quote, so those fragments must keep
 * their leading "'". Paragraphs are always joined by kParagraph, which puts an empty line between
 * them.
 */
#include "common/dbversion_messages.h"

#include "platform/apperror.h"

namespace dbversion {

namespace {

// Closing paragraph of the texts built by reportFileParagraphs; kPersists closes the ones that
// quote a full path instead.
const QString kContact = QStringLiteral(
    "Our contact information is available in the Help\\About menu located at the top of the main Screen.");
const QString kPersists = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");
// Begins with the closing quote, so it must follow a quoted path directly. It is used both glued
// to the path and as the first paragraph handed to aboutFile.
const QString kNotValid = QStringLiteral("' is not a valid Veltrane RAZ Status Report database and cannot be loaded.");

// Example: fileName "Report" and rest {a, b} give "The report file:\n\nReport\n\na\n\nb".
QString reportFileParagraphs(const QString& fileName, const QStringList& rest) {
    return (QStringList{QStringLiteral("The report file:"), fileName} + rest).join(kParagraph);
}

// The error number is written into the text, so each access error names itself in the box.
QString unavailableLocation(int number) {
    return QStringLiteral(
               "' appears to be an invalid file or an unavailable location. Try closing and re-starting "
               "the Veltrane software.(Error %1, gDB_GetVersion)")
        .arg(number);
}

// The quoted path directly followed by the first paragraph, then the others and the advice to call
// support, each paragraph after an empty line.
QString aboutFile(const QString& fullPath, const QStringList& paragraphs) {
    // join only puts separators between items, so the first paragraph stays glued to the path and
    // its leading quote closes it. Example: path P and paragraphs {"' x"} give "'P' x\n\n"
    // followed by kPersists.
    return QLatin1Char('\'') + fullPath + (paragraphs + QStringList{kPersists}).join(kParagraph);
}

// Same shape as unavailableLocation, but with the wording used for disk errors and a file in use.
QString diskOrNetwork(int number) {
    return QStringLiteral(
               "' appears unavailable because  of a disk or network error. Try closing and re-starting "
               "the Veltrane software.(Error %1, gDB_GetVersion)")
        .arg(number);
}

}  // namespace

QString tooOldText(const QString& fileName, const QString& middle) {
    return reportFileParagraphs(
        fileName, {middle,
                   QStringLiteral("If you are not able to locate a newer version of your report file please contact "
                                  "Veltrane support."),
                   kContact});
}

QString unknownVersionText(const QString& fileName, const QString& version) {
    return reportFileParagraphs(
        fileName, {QStringLiteral("Is of report file version %1, which this version of the Veltrane software does not "
                                  "know, and cannot be loaded.")
                       .arg(version),
                   QStringLiteral("It may have been made by a newer version of the Veltrane software. Please install "
                                  "the latest update of the Veltrane software or contact Veltrane support."),
                   kContact});
}

QString upgradeFailedText(const QString& fileName, const QString& version) {
    return reportFileParagraphs(
        fileName, {QStringLiteral("Could not be updated from version %1 to the current version and cannot be loaded.")
                       .arg(version),
                   QStringLiteral("Try closing and re-starting the Veltrane software. If the problem persists please "
                                  "contact Veltrane support."),
                   kContact});
}

// title is set to the access title before the switch. When the function returns false, title has
// still been overwritten, while text is left as it was.
bool databaseErrorMessage(int number, const QString& fullPath, QString& title, QString& text) {
    const QString quoted = QLatin1Char('\'') + fullPath;
    title = QStringLiteral("Access Error");
    switch (number) {
        case err::CouldNotLock:
        case err::DbFileNotFound:
        case err::PathNotValid:
        case err::CannotOpenFile:
            // Locking, a missing file or path, and an open failure share the unavailable-location
            // wording.
            text = quoted + unavailableLocation(number) + kParagraph + kPersists;
            return true;
        case err::DiskError:
        case err::FileInUse:
            text = quoted + diskOrNetwork(number) + kParagraph + kPersists;
            return true;
        // A file that is no database at all gets the invalid-database title, the not-valid
        // sentence and the support paragraph.
        case err::UnrecognizedFormat:
            title = kInvalidDatabaseTitle;
            text = quoted + kNotValid + kParagraph + kPersists;
            return true;
        // Reuses damagedText, so this reads the same as the damage refusal that the version check
        // raises itself.
        case err::DatabaseDamaged:
            title = kInvalidDatabaseTitle;
            text = damagedText(fullPath);
            return true;
        // Raised when UnitEvents or the report tables are missing. Unlike the case above, the text
        // ends after the not-valid sentence, with no support paragraph.
        case err::ItemNotInCollection:
            title = kInvalidDatabaseTitle;
            text = quoted + kNotValid;
            return true;
        // For any other number, gDB_GetVersion falls back to reporting the error through its trap.
        default:
            return false;
    }
}

QString damagedText(const QString& fullPath) {
    return aboutFile(fullPath,
                     {QStringLiteral("' appears to be damaged and cannot be loaded. Use a copy of the report file that "
                                     "you saved earlier.")});
}

// The not-valid sentence stands right after the path, and the sentence naming what is missing
// follows as its own paragraph.
QString incompleteText(const QString& fullPath, const QString& missing) {
    return aboutFile(fullPath, {kNotValid, QStringLiteral("It lacks %1, which every report file has.").arg(missing)});
}

QString notUpToDateText(const QString& fullPath) {
    return aboutFile(fullPath, {QStringLiteral("' has not been brought up to date for this version of the Veltrane "
                                               "software and cannot be loaded yet. Open it with the 'Open Report "
                                               "File' command in the 'File' menu, which brings it up to date.")});
}

QString readOnlyText(const QString& fullPath) {
    return aboutFile(fullPath, {QStringLiteral("' is read-only and cannot be used. Allow changes to the file, or open "
                                               "another report file with the 'Open Report File' command in the "
                                               "'File' menu.")});
}

// Shows the number of the refused write, because the cause lies in the file's own triggers or
// constraints.
QString refusesChangesText(const QString& fullPath, int number) {
    return aboutFile(fullPath, {QStringLiteral("' does not accept the changes the Veltrane software makes to a report "
                                               "file and cannot be used.(Error %1, gDB_GetVersion)")
                                    .arg(number)});
}

// arg(step, description) fills %1 and %2 in a single pass, so a "%3" inside either text is not
// replaced again. The number then fills the remaining %3.
QString updateFailedText(const QString& fullPath, const QString& step, int number, const QString& description) {
    return aboutFile(
        fullPath,
        {QStringLiteral("' could not be brought up to date for this version of the Veltrane software and cannot be "
                        "loaded."),
         QStringLiteral("The update stopped at its step \"%1\": %2 (Error %3, gUpdateDB)")
             .arg(step, description)
             .arg(number),
         QStringLiteral("The steps before it are kept, and the next update of the file starts again at that step.")});
}

QString missingVersionRowText(const QString& fullPath) {
    return QLatin1Char('\'') + fullPath + kNotValid + kParagraph +
           QStringLiteral("Its version record is missing or empty, so its version cannot be told.") + kParagraph +
           kPersists;
}

}  // namespace dbversion
