/*
 * Declares the builders of the XML load's message, status, question and log texts, grouped by the
 * stage of the load that shows them, from file choice through the project header and the building,
 * unit and event checks to staging compaction. Each builder takes the names and values its text
 * shows and returns the finished QString. lines() joins parts into the multi-line form the texts
 * use.
 */
#pragma once
// The texts of the XML load's messages. A line break is "\n"; paragraphs are separated by an
// empty line.

#include <QString>
#include <QStringList>

namespace xmlmsg {

// Lines joined by line breaks; an empty string is an empty line.
QString lines(const QStringList& parts);

// ---- file choice and pre-scan -------------------------------------------------------------
QString invalidEventTypesText();
// Takes only the file's name; averageIncomeConversion below also takes a short election value and
// a caEdition flag.
QString averageIncomeQuestion(const QString& fileName);
QString averageIncomeConversion(const QString& fileName, short election, bool caEdition);
QString verifyLoadXMLText(const QString& fileName);
QString cannotReadText(const QString& path);  // error 55 / 62 while reading the file

// ---- load command -------------------------------------------------------------------------
QString verifyLoadFileText(const QString& fileName);
// The last import arrives already as text, beside the file name.
QString reimportText(const QString& fileName, const QString& lastImport);
QString loadedText(const QString& fileName);
QString loadCompletedStatus();
QString chosenAgainStatus();
// Folder and name come as one string, not as a path.
QString reportFileInvalidText(const QString& folderAndName);  // 3044

// ---- load frame ---------------------------------------------------------------------------
QString smallFileText(const QString& fileName);
QString invalidFormatText(const QString& fileName);
// Gets the parser's code and reason, the position as line, position in the line and offset in the
// file (each qint64), and the source text and URL to show.
QString parseErrorText(int code, const QString& reason, qint64 line, qint64 linePos, qint64 filePos,
                       const QString& sourceText, const QString& url);
QString importProblemText();                         // 3420 (and 62)
QString stagingMissingText(const QString& staging);  // 3024
QString stagingFormatText(const QString& staging);   // 55, and a staging file that is no database
QString stagingInUseText(const QString& staging, const QString& description);  // 3356 and the like
QString fileUnreadableText(const QString& path, const QString& reason);
QString stagingUnwritableText(const QString& staging, int number);  // a full disk (61, 3043)

// ---- project header -----------------------------------------------------------------------
inline const QString kNoneProvided = QStringLiteral("### NONE PROVIDED ###");
QString conflictingNamesText(const QString& fileName, const QString& entered);
QString noNameInFileText(const QString& boxText);
QString verifyXMLFileText(const QString& fileName);
QString selectedPropertyText(const QString& selected);
// Takes megabytes as a double, the unit that xmlprescan::sizeInMegabytes and sizeText work in.
QString largeFileText(double megabytes);
QString missingProjectIDText(const QString& fileName);
QString projectIDPrompt();
// `start` chooses which of the two dates the question is about; missingDateFailure uses it the
// same way.
QString missingDateQuestion(bool start, const QString& fileName);
QString missingDateFailure(bool start, const QString& fileName);

// ---- buildings, units, events -------------------------------------------------------------
QString binNotFoundText(const QString& vendor);
QString unitNumberNotFoundText(const QString& bin, const QString& vendor);
// Each Text builder here takes the vendor last, and its Log partner takes the same fields without
// the vendor.
QString missingEventDateText(const QString& bin, const QString& unit, const QString& type, const QString& vendor);
QString missingEventDateLog(const QString& bin, const QString& unit, const QString& type);
QString invalidEventDateText(const QString& date, const QString& bin, const QString& unit, const QString& type,
                             const QString& vendor);
QString invalidEventDateLog(const QString& date, const QString& bin, const QString& unit, const QString& type);
QString missingEventTypeText(const QString& bin, const QString& unit, const QString& date, const QString& vendor);
QString missingEventTypeLog(const QString& bin, const QString& unit, const QString& date);
// The type and date come as strings, as read from the file, not as parsed values.
QString unknownEventTypeText(const QString& type, const QString& bin, const QString& unit, const QString& date,
                             const QString& vendor);
QString unknownEventTypeLog(const QString& type, const QString& bin, const QString& unit, const QString& date);

// ---- staging compaction -------------------------------------------------------------------
QString compactInUseText(const QString& staging, const QString& description);

}  // namespace xmlmsg
