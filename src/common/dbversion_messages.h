#pragma once
// The messages of the report-file version detection and of the in-place update.

#include <QString>

namespace dbversion {

inline const QString kInvalidFileTitle = QStringLiteral("Invalid File");

// Paragraphs of a message box are separated by an empty line.
inline const QString kParagraph = QStringLiteral("\n\n");

// The refusal of a file of a generation too old to load. `fileName` is the name without its
// extension; `middle` says which generation ("... prior to 2009 ...").
QString tooOldText(const QString& fileName, const QString& middle);

// A version that this program does not know, such as a newer program's file.
QString unknownVersionText(const QString& fileName, const QString& version);

// A file that the maintenance dialog left at an old version.
QString upgradeFailedText(const QString& fileName, const QString& version);

// The message for a database error that names the file (`fullPath`), with its title, when the
// error is one the detection answers itself; false for other numbers.
bool databaseErrorMessage(int number, const QString& fullPath, QString& title, QString& text);

// A file whose DB_FileInfo holds no usable version row, so its generation cannot be told.
QString missingVersionRowText(const QString& fullPath);
inline const QString kInvalidDatabaseTitle = QStringLiteral("Invalid Database");
inline const QString kAccessErrorTitle = QStringLiteral("Access Error");

// A file whose pages or indexes are not whole.
QString damagedText(const QString& fullPath);

// A current file that lacks part of the current layout; `missing` names the table or field.
QString incompleteText(const QString& fullPath, const QString& missing);

// A current file that lacks only what the in-place update adds: it was not brought up to date.
QString notUpToDateText(const QString& fullPath);

// A file that may not be written.
QString readOnlyText(const QString& fullPath);

// A file whose own triggers or constraints refuse the writes that taking it up makes.
QString refusesChangesText(const QString& fullPath, int number);

inline const QString kUpdateFailedTitle = QStringLiteral("Report File Not Updated");

// The in-place update stopped at `step` with an error.
QString updateFailedText(const QString& fullPath, const QString& step, int number, const QString& description);

}  // namespace dbversion
