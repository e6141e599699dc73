/*
 * Builds the texts of the set-up dialog's messages and refusals from fixed sentences, the names
 * passed in and the kParagraph and kBreak separators. The shared endings come from persists,
 * persistsNoComma and restartSentence. inFolder and quoted join a folder and a name for display.
 */
#include "reportfile/setupmessages.h"

#include "platform/apperror.h"
#include "platform/paths.h"

namespace setupmsg {

namespace {

// The ending both "persists" texts share.
const QString kSupportTail = QStringLiteral(
    " contact Veltrane support at the numbers found in the Help\\About menu at the top of the Home Page.");

// The folder and name joined by inFolder, between single quotes.
QString quoted(const QString& folder, const QString& name) {
    return QLatin1Char('\'') + inFolder(folder, name) + QLatin1Char('\'');
}

// Puts the number in brackets after the restart advice, as in "(Error 3024)".
QString restartSentence(int number) {
    return QStringLiteral(" Try closing and re-starting the Veltrane software.(Error %1)").arg(number);
}

}  // namespace

// Joins with exactly one slash: "/a" and "/a/" both give "/a/x" for "x", and an empty folder gives
// the name alone.
QString inFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}

// persists and persistsNoComma differ only in the comma after "persists".
QString persists() { return QStringLiteral("If the problem persists, please") + kSupportTail; }

QString persistsNoComma() { return QStringLiteral("If the problem persists please") + kSupportTail; }

QString loadAccessError(int number, const QString& folderAndName) {
    const QString file = QLatin1Char('\'') + folderAndName + QLatin1Char('\'');
    switch (number) {
        case err::DbFileNotFound:
        case err::BadFileNameOrNumber:
        case err::PathNotValid:
            return file + QStringLiteral(" appears to be an invalid file or an unavailable location.") +
                   restartSentence(3024) + kParagraph + persists();
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::FileInUse:
            return file + QStringLiteral(" appears to be locked or otherwise unavailable.") + restartSentence(number) +
                   kParagraph + persists();
        case err::DiskError:
            return QStringLiteral("The Report File ") + file +
                   QStringLiteral(
                       " appears to be locked or otherwise unavailable.  Try closing and re-starting the "
                       "Veltrane software (Line 141).") +
                   kParagraph + persistsNoComma();
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            return QStringLiteral("The Report File ") + file +
                   QStringLiteral(
                       " appears to be corrupted. Close and then re-start the Veltrane software (Line 141).") +
                   kParagraph + persistsNoComma();
        default:
            return {};
    }
}

QString noPropertiesText(const QString& currentFileName) {
    return QStringLiteral("There are not any Properties in the curently loaded report file:") + kParagraph +
           currentFileName + kParagraph +
           QStringLiteral("Please enter the name of the Property you'll be importing data into.");
}

// The state is quoted in single quotes.
QString invalidStateText(const QString& state) {
    return QLatin1Char('\'') + state + QStringLiteral("' is not a valid state.");
}

QString fileOpenText(const QString& folder, const QString& name) {
    return QStringLiteral("The report file ") + quoted(folder, name) +
           QStringLiteral(" is currently open and cannot be overwritten.");
}

// The existing file's full name stands on its own line after "   >", and the Yes and No meanings
// follow on separate lines.
QString replaceFileText(const QString& folder, const QString& name) {
    return QStringLiteral("The following report file already exists:") + kBreak + QStringLiteral("   >") +
           inFolder(folder, name) + kParagraph +
           QStringLiteral("If you create a NEW file all data in the existing file will be lost.") + kParagraph +
           QStringLiteral("Do you want to OVERWRITE the exisiting report file?") + kBreak +
           QStringLiteral("   YES - Overwrite the existing file") + kBreak +
           QStringLiteral("   NO - Do not Overwrite the existing file");
}

QString verifyCancelXmlText() {
    return QStringLiteral(
               "Processing the XML data from your management system into the RAZ Status Report file has "
               "not completed.") +
           kParagraph + QStringLiteral("Do you wish to close this setup form without finishing the process?");
}

QString processErrorText() {
    return QStringLiteral(
               "There was a problem completing the XML import (error 3201/3022). Try processing the file "
               "again [Process XML].") +
           kParagraph + persists();
}

// word1 ends the first sentence and word2 fills the question. fileName is quoted as given.
QString verifyCancelText(const QString& word1, const QString& word2, const QString& fileName) {
    return QStringLiteral("Setup information must be complete before a report file can be ") + word1 +
           QLatin1Char('.') + kParagraph + QStringLiteral("Do you want to cancel without ") + word2 +
           QStringLiteral(" the report file '") + fileName + QStringLiteral("'?");
}

QString cancelNewFileText(const QString& newFileName) {
    return QStringLiteral(
               "Do you want to cancel out of the Status Report File Setup form without saving the new file "
               "you just created:") +
           kParagraph + QStringLiteral("New File -> ") + newFileName + kParagraph +
           QStringLiteral("   YES - CANCEL and do not save the new file") + kBreak +
           QStringLiteral("   NO - RETURN to the file setup form");
}

QString cancelImportText() {
    return QStringLiteral(
               "Do you want to cancel out of the Status Report File Setup form without updating the report "
               "file with the data you just imported? ") +
           kParagraph + QStringLiteral("   YES - CANCEL and do not update existing data") + kBreak +
           QStringLiteral("   NO - RETURN to the file setup form");
}

// Only UnrecognizedFormat takes the ending without the comma.
QString okAccessErrorText(int number, const QString& fullPath) {
    return QLatin1Char('\'') + fullPath +
           QStringLiteral("' appears to be an invalid file or an unavailable location.") + restartSentence(number) +
           kParagraph + (number == err::UnrecognizedFormat ? persistsNoComma() : persists());
}

// The reason is placed unchanged in its own paragraph between the failure and the statement that
// nothing was created.
QString templateCopyFailedText(const QString& target, const QString& reason) {
    return QStringLiteral("The new report file '") + target +
           QStringLiteral("' could not be created from the report file template.") + kParagraph + reason + kParagraph +
           QStringLiteral("No report file was created and the settings were not changed. ") + persists();
}

// A read-only settings file gets its own advice. Otherwise the folder the file is in, taken from
// its path, is named.
QString settingsNotSavedText(const QString& settingsFile, bool fileReadOnly) {
    const QString remedy =
        fileReadOnly
            ? QStringLiteral("The settings file is read-only. Please allow it to be written to and try again. ")
            : QStringLiteral("Please make sure the folder '") +
                  paths::fromPath(paths::toPath(settingsFile).parent_path()) +
                  QStringLiteral("' can be written to and try again. ");
    return QStringLiteral("The location of the report file could not be written into the settings file '") +
           settingsFile + QStringLiteral("'.") + kParagraph + remedy + persists();
}

// Ends by saying the report file is not affected and the staging data will be replaced by the next
// load.
QString stagingNotEmptiedText(const QString& stagingFile, const QString& reason) {
    return QStringLiteral("The XML staging database '") + stagingFile + QStringLiteral("' could not be emptied.") +
           kParagraph + reason + kParagraph +
           QStringLiteral(
               "Your report file is not affected. The staging data will be replaced by the next XML load. ") +
           persists();
}

// Gives a title and a text for each problem. None gives an empty Refusal, and longestName is used
// only in the NameTooLong text.
Refusal locationRefusal(newreport::LocationProblem problem, const QString& folder, const QString& fileName,
                        int longestName) {
    const QString where = QStringLiteral("the folder '") + folder + QStringLiteral("'");
    switch (problem) {
        case newreport::LocationProblem::FolderMissing:
            return {QStringLiteral("Folder Not Found"),
                    QStringLiteral("The report file cannot be saved in ") + where +
                        QStringLiteral(": that folder does not exist.") + kParagraph +
                        QStringLiteral("Please choose an existing folder for the new report file.")};
        case newreport::LocationProblem::NameTooLong:
            return {QStringLiteral("File Name Too Long"),
                    QStringLiteral("The report file name '") + fileName + QStringLiteral("' is too long for ") +
                        where + QStringLiteral(".") + kParagraph +
                        QStringLiteral("Please choose a name of at most %1 characters, the extension included.")
                            .arg(longestName)};
        case newreport::LocationProblem::ReadOnly:
            return {QStringLiteral("Folder Is Read-Only"),
                    QStringLiteral("The report file cannot be saved in ") + where +
                        QStringLiteral(": nothing can be written into that folder (it is read-only, or you may not "
                                       "save files there).") +
                        kParagraph + QStringLiteral("Please choose another folder for the new report file.")};
        case newreport::LocationProblem::None:
            break;
    }
    return {};
}

// xmlNew chooses the closing question: import into the open file, or keep it open.
QString currentFileText(const QString& name, bool xmlNew) {
    const QString first =
        QStringLiteral("In step [2. Set the NEW Status Report File Name] you entered the file name '") + name +
        QStringLiteral("'. That file is currently open.");
    return first + kParagraph +
           (xmlNew ? QStringLiteral("Do you want to import the new XML tenant data into the open file?")
                   : QStringLiteral("Do you want to keep the existing file open?"));
}

// chopped(1) drops the closing quote, which the next text puts back, giving "'folder/name' Is not
// located in this folder.".
QString notLocatedText(const QString& folder, const QString& fileTitle) {
    return quoted(folder, fileTitle).chopped(1) + QStringLiteral("' Is not located in this folder.") + kParagraph +
           QStringLiteral("You'll need to look for it in a different location.");
}

QString alreadyExistsText(const QString& name) {
    return QStringLiteral("The report file '") + name +
           QStringLiteral("' already exists. Please provide a different report file name.");
}

QString fileInUseText(const QString& name) {
    return QStringLiteral("The report file '") + name + QStringLiteral("' is currently open. ");
}

// DbFileNotFound is described as an invalid file or location; every other number as locked or
// unavailable.
QString browseAccessErrorText(int number, const QString& path) {
    const QString problem = number == err::DbFileNotFound
                                ? QStringLiteral("' appears to be an invalid file or an unavailable location.")
                                : QStringLiteral("' appears to be locked or otherwise unavailable.");
    return QLatin1Char('\'') + path + problem + restartSentence(number) + kParagraph + persists();
}

QString notReportFileText(const QString& folder, const QString& name) {
    return quoted(folder, name) +
           QStringLiteral(
               " is not a valid Veltrane report file. Please select a valid report file or contact "
               "technical support.");
}

QString corruptedText(const QString& folder, const QString& name) {
    return QStringLiteral("The Report File ") + quoted(folder, name) +
           QStringLiteral(" appears to be corrupted. Close and then re-start the Veltrane software (Line 130/160).") +
           kParagraph + persistsNoComma();
}

// The old and new names each follow four blanks, and the text ends with a paragraph separator.
QString nameMaintenanceText(const QString& oldName, const QString& newName) {
    return QStringLiteral("The file you're loading appears to be a copy of a file that has already been submitted.") +
           kParagraph +
           QStringLiteral(
               "In order to remove the reference to submission information embedded in the file the name "
               "was changed.") +
           kParagraph + QStringLiteral("The old file name: ") + QStringLiteral("    ") + oldName + kParagraph +
           QStringLiteral("Was shortened to:") + QStringLiteral("    ") + newName + kParagraph;
}

QString noReportFileText() {
    return QStringLiteral(
               "A report file to import XML data into has not been set. Do you want to CREATE  A NEW REPORT "
               "FILE?") +
           kParagraph + QStringLiteral("YES - Create a NEW report file") + kBreak +
           QStringLiteral("No - Load an EXISTING report file");
}

QString propertyNamePrompt() { return QStringLiteral("Please enter the name of the new Property."); }

// gridHasRows adds the choice of selecting an existing property from the grid.
QString missingPropertyNameText(bool gridHasRows) {
    return QStringLiteral("A Property has not been set for the XML Import.") + kParagraph +
           (gridHasRows ? QStringLiteral("You'll need to either provide a name for the Property or select an existing "
                                         "one from the Property grid before an XML file can be imported.")
                        : QStringLiteral("You'll need to provide a name for the Property before an XML file can be "
                                         "imported."));
}

QString projectIdPrompt() {
    return QStringLiteral("If you know the Project ID (CTCAC#) for the Property enter it here.") + kParagraph +
           QStringLiteral("If you don't know the Project ID (CTCAC#) leave this blank. ") + kParagraph +
           QStringLiteral(
               "If there is a Project ID (CTCAC#) in the XML file it will be entered for you. If not, a "
               "temporary Project ID will be entered that you'll need to update later in the 'Property "
               "Information' form once you've obtained the correct CTCAC#.");
}

QString propertyExistsText(const QString& name) {
    return QLatin1Char('\'') + name + QStringLiteral("' already exists in the report file.") + kParagraph +
           QStringLiteral("Do you want to use a different name for the new Property?");
}

QString projectIdExistsText(const QString& projectId) {
    return QLatin1Char('\'') + projectId + QStringLiteral("' already exists in the report file.") + kParagraph +
           QStringLiteral("Do you want to use a different ProjectID for the new Property?");
}

QString noPropertyFoundText() {
    return QStringLiteral(
        "You cannot import XML data into an existing report file without a property name. Do you "
        "want to add a name now?");
}

}  // namespace setupmsg
