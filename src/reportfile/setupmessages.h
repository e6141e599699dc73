#pragma once
// The texts of the set-up dialog's message boxes. A line break is "\n"; paragraphs are separated
// by an empty line.

#include <QString>

#include "reportfile/newreportfile.h"

namespace setupmsg {

inline const QString kBreak = QStringLiteral("\n");
inline const QString kParagraph = QStringLiteral("\n\n");

// A file in a folder as the messages show it.
QString inFolder(const QString& folder, const QString& name);

// "If the problem persists, please contact ..." (with and without the comma after "persists").
QString persists();
QString persistsNoComma();

// ---- load step ------------------------------------------------------------------------------
// The "Access Error" text for an error opening the report file `folderAndName` (the folder
// and name without extension); empty for numbers without a message of their own.
QString loadAccessError(int number, const QString& folderAndName);
QString noPropertiesText(const QString& currentFileName);

// ---- OK and Cancel --------------------------------------------------------------------------
QString invalidStateText(const QString& state);                                                 // M2
QString fileOpenText(const QString& folder, const QString& name);                               // M5
QString replaceFileText(const QString& folder, const QString& name);                            // M6
QString verifyCancelXmlText();                                                                  // M9
QString processErrorText();                                                                     // M10
QString verifyCancelText(const QString& word1, const QString& word2, const QString& fileName);  // M11
QString cancelNewFileText(const QString& newFileName);                                          // M13
QString cancelImportText();                                                                     // M14
QString okAccessErrorText(int number, const QString& fullPath);  // M15 (3024), M16 (3343)
QString templateCopyFailedText(const QString& target, const QString& reason);
QString settingsNotSavedText(const QString& settingsFile, bool fileReadOnly);
QString stagingNotEmptiedText(const QString& stagingFile, const QString& reason);

// ---- new file -------------------------------------------------------------------------------
QString currentFileText(const QString& name, bool xmlNew);

// Why the new report file `fileName` (with extension) cannot be made in `folder`: title and text.
// `longestName` is the longest name, extension included, the folder allows a report file.
struct Refusal {
    QString title;
    QString text;
};
Refusal locationRefusal(newreport::LocationProblem problem, const QString& folder, const QString& fileName,
                        int longestName);

// ---- existing file --------------------------------------------------------------------------
QString notLocatedText(const QString& folder, const QString& fileTitle);  // 53
QString alreadyExistsText(const QString& name);                           // 58
QString fileInUseText(const QString& name);                               // 75
QString browseAccessErrorText(int number, const QString& path);           // 3024, 3043, 3050, 3051
QString notReportFileText(const QString& folder, const QString& name);    // 3078
QString corruptedText(const QString& folder, const QString& name);        // 3343
QString nameMaintenanceText(const QString& oldName, const QString& newName);

// ---- new property ---------------------------------------------------------------------------
QString noReportFileText();
QString propertyNamePrompt();
QString missingPropertyNameText(bool gridHasRows);
QString projectIdPrompt();
QString propertyExistsText(const QString& name);
QString projectIdExistsText(const QString& projectId);
QString noPropertyFoundText();

}  // namespace setupmsg
