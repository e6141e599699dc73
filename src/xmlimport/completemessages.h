#pragma once
// The texts of the messages of the derivation, the conversion and the completion of an XML import.
// A line break is "\n"; an empty line separates paragraphs.

#include <QString>
#include <QStringList>

namespace completemsg {

// ---- derivation and conversion ------------------------------------------------------------------
// A damaged interim database; `line` is the step's own marker ("Line 5", "Line 2").
QString interimCorruptedText(const QString& file, const QString& line);
QString interimInUseText(const QString& file, const QString& description);

// ---- completion -------------------------------------------------------------------------------
struct VerifyFacts {
    QString buildingElection;     // "20/50", "40/60" or empty
    QString buildingDesignation;  // "50", "60", ...
    long certifications = 0;
};
QString verifyXMLImportText(const VerifyFacts& facts);
QString missingIncomeDesignationText();
// The damaged-file messages of errors 3049 and 3343, and the one of 3159 (no file named).
QString completionAccessErrorText(int number, const QString& file);
QString completionFileInUseText(const QString& file, const QString& description);
// One line of the rows left out: "  Certifications: 2 (the record they belong to is not in the report file)".
QString leftOutLine(const QString& table, int errorNumber, long long rows);
QString rowsLeftOutText(const QString& reportFile, long long rows, const QStringList& lines);
QString archiveFailedText(const QString& xmlFile, const QString& folder, const QString& reason);

}  // namespace completemsg
