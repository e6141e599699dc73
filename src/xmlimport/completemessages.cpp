/*
 * Assembles the message texts shown while an XML import is derived, converted and completed. Each
 * function joins its paragraphs through xmlmsg::lines, where an empty entry leaves a blank line
 * between paragraphs. Error numbers choose the wording in completionAccessErrorText and
 * leftOutLine. rowsLeftOutText frames the per-table lines that leftOutLine builds under one total
 * count. The two constant closing sentences are the only values the functions share.
 */
#include "xmlimport/completemessages.h"

#include <QHash>

#include "platform/apperror.h"
#include "xmlimport/xmlloadmessages.h"

namespace completemsg {

namespace {

// Closing advice without a comma after "persists", used by the corrupted-file and access-error
// texts.
const QString kCompletePersists = QStringLiteral(
    "If the problem persists please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");
// The same advice with a comma, used by the rows-left-out and archive-failure texts.
const QString kCompletePersistsComma = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");

// Wraps a file name in single quotes so it stands apart inside a sentence.
QString quotedFile(const QString& file) { return QLatin1Char('\'') + file + QLatin1Char('\''); }

}  // namespace

QString interimCorruptedText(const QString& file, const QString& line) {
    return xmlmsg::lines(
        {QStringLiteral("The Report File ") + quotedFile(file) +
             QStringLiteral(" appears to be corrupted. Close and then re-start the Veltrane software (") + line +
             QStringLiteral(")."),
         {},
         kCompletePersists});
}

QString interimInUseText(const QString& file, const QString& description) {
    // The description is followed by a closing quote and the error marker, and the text ends with
    // an empty line.
    return xmlmsg::lines(
        {QStringLiteral("RAZ Report File Name: ") + file, {}, description + QStringLiteral("' (error 3356)"), {}});
}

// Three paragraphs then the question. The certification count and designation are filled in, e.g.
// 12 and "60" give "(12) certifications all with a '60%' set-aside election".
QString verifyXMLImportText(const VerifyFacts& facts) {
    return xmlmsg::lines({
        QStringLiteral("The 'Minimum Set-Side Election' for this property has been designated as 'Average Income'."),
        {},
        QStringLiteral("The Set-Aside election of the data you're importing indicates a '") + facts.buildingElection +
            QStringLiteral("' election and there is also not any 'Average Income' data in the XML file"),
        {},
        QStringLiteral("Importing this data will safely bring in all of the '") + facts.buildingElection +
            QStringLiteral("' election data as it is presented in the XML file which means you'll have (") +
            QString::number(facts.certifications) + QStringLiteral(") certifications all with a '") +
            facts.buildingDesignation + QStringLiteral("%' set-aside election."),
        {},
        QStringLiteral("Do you want to import the data from this XML file into your current Veltrane database?"),
    });
}

QString missingIncomeDesignationText() {
    return QStringLiteral("The Federal Income Designation must be set before you can access certifications.");
}

QString completionAccessErrorText(int number, const QString& file) {
    // Only the listed errors get their own corrupted or disk text; every other number takes the
    // general save-failure text with the number filled in.
    switch (number) {
        case err::DatabaseDamaged:
            return xmlmsg::lines(
                {QStringLiteral("The Report File ") + quotedFile(file) +
                     QStringLiteral(" appears to be corrupted. Close and then re-start the Veltrane "
                                    "software and try the import again. (Error 3049,m6_CompleteImport)."),
                 {},
                 kCompletePersists});
        case err::UnrecognizedFormat:
            return xmlmsg::lines({QStringLiteral("The Report File ") + quotedFile(file) +
                                      QStringLiteral(" appears to be corrupted. Close and then re-start the Veltrane "
                                                     "software (Error 3343, m6_CompleteImport)."),
                                  {},
                                  kCompletePersists});
        // A disk error and a full disk share one text that names the number and tells the user the
        // report file was left unchanged.
        case err::DiskError:
        case err::DiskFull:
            return xmlmsg::lines({QStringLiteral("The Report File ") + quotedFile(file) +
                                      QStringLiteral(" could not take the imported data: the disk it is on is full or "
                                                     "cannot be written. Make room on that disk and import the XML "
                                                     "file again. (Error %1, m6_CompleteImport).")
                                          .arg(number),
                                  {},
                                  QStringLiteral("The XML import has not been completed; the report file is as it "
                                                 "was."),
                                  {},
                                  kCompletePersists});
        default:
            return xmlmsg::lines({QStringLiteral("There was a problem saving the current record. Please close and then "
                                                 "restart the Veltrane software and try again.(Error %1, "
                                                 "m6_CompleteImport)")
                                      .arg(number),
                                  {},
                                  kCompletePersists});
    }
}

QString completionFileInUseText(const QString& file, const QString& description) {
    // Lists the file name, then the description with the step marker, then states that the import
    // was not completed.
    return xmlmsg::lines({QStringLiteral("RAZ Report File Name: ") + file,
                          {},
                          description + QStringLiteral(" (m6_CompleteImport)"),
                          {},
                          QStringLiteral("The XML import has not been completed; the report file is as it was.")});
}

QString leftOutLine(const QString& table, int errorNumber, long long rows) {
    // Maps staging table names to the words the user sees; a table missing from the map is shown
    // under its own name, e.g. "Widgets" stays "Widgets".
    static const QHash<QString, QString> names = {
        {QStringLiteral("Property"), QStringLiteral("Properties")},
        {QStringLiteral("Buildings"), QStringLiteral("Buildings")},
        {QStringLiteral("Units"), QStringLiteral("Units")},
        {QStringLiteral("UnitEvents"), QStringLiteral("Certifications")},
        {QStringLiteral("Member"), QStringLiteral("Household members")},
        {QStringLiteral("Race"), QStringLiteral("Races of members")},
        {QStringLiteral("Ethnicities"), QStringLiteral("Ethnicities of members")},
        {QStringLiteral("OtherProgram"), QStringLiteral("Other programs")},
        {QStringLiteral("XMLVerify"), QStringLiteral("Import records")},
    };
    QString reason;
    // Only three error numbers get a specific reason; any other number reads as a value the report
    // file does not accept.
    switch (errorNumber) {
        case err::DuplicateKey:
            reason = QStringLiteral("the report file holds another with the same key");
            break;
        case err::RelatedRecordRequired:
            reason = QStringLiteral("the record they belong to is not in the report file");
            break;
        case err::FieldRequired:
            reason = QStringLiteral("a required value is missing");
            break;
        default:
            reason = QStringLiteral("a value the report file does not accept");
            break;
    }
    // Two leading spaces indent the line under its header; e.g. "UnitEvents", err::DuplicateKey
    // and 3 give "  Certifications: 3 (the report file holds another with the same key)".
    return QStringLiteral("  %1: %2 (%3)").arg(names.value(table, table)).arg(rows).arg(reason);
}

QString rowsLeftOutText(const QString& reportFile, long long rows, const QStringList& lines) {
    // Layout is the header with the total count, a blank line, the caller's lines in their order,
    // a blank line, then the closing advice. An empty list leaves just the two blank lines between
    // header and advice.
    return xmlmsg::lines(QStringList{QStringLiteral("The XML import into the Report File ") + quotedFile(reportFile) +
                                         QStringLiteral(" has been completed, but %1 of its rows could not be written "
                                                        "into the report file and were left out:")
                                             .arg(rows),
                                     {}} +
                         lines + QStringList{{}, kCompletePersistsComma});
}

QString archiveFailedText(const QString& xmlFile, const QString& folder, const QString& reason) {
    // The caller's reason stands as its own paragraph between the file-and-folder sentence and the
    // request to import again.
    return xmlmsg::lines({QStringLiteral("The XML import has been completed, but a copy of the XML file ") +
                              quotedFile(xmlFile) + QStringLiteral(" could not be kept in the folder ") +
                              quotedFile(folder) + QStringLiteral(" to be sent with the report file:"),
                          {},
                          reason,
                          {},
                          QStringLiteral("Please import the XML file again before the report file is sent."),
                          {},
                          kCompletePersistsComma});
}

}  // namespace completemsg
