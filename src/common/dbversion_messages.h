#pragma once
// The messages of the report-file version detection.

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

}  // namespace dbversion
