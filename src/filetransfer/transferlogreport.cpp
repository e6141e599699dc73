/*
 * Builds the landscape transfer log report: one table with a column per [TransferLog] field, or a
 * single line of text when the log has no rows. sentAt formats each row's DateSent cell; every
 * other cell is the field's stored text.
 */
#include "filetransfer/transferlogreport.h"

namespace transferlogreport {

namespace {

// "8/26/2025 3:04:05 PM"; a row written with the day alone shows the day alone.
QString sentAt(const db::Value& value) {
    const QDateTime at = value.toDateTime();
    // A value that does not convert to a valid date-time is shown as its text.
    if (!at.isValid()) {
        return value.toString();
    }
    // A date-only row is recognised by its text being 10 characters or fewer, and then it shows
    // M/d/yyyy with no time.
    return value.toString().size() <= 10 ? at.date().toString(QStringLiteral("M/d/yyyy"))
                                         : at.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

}  // namespace

reportengine::Content transferLogContent(db::Database& log) {
    reportengine::Content report(QStringLiteral("Veltrane Report File Transfer Log"),
                                 reportengine::Orientation::Landscape);
    db::Recordset rs = log.openRecordset(QStringLiteral("SELECT * FROM [TransferLog] ORDER BY [DateSent] DESC"));
    if (rs.eof()) {
        report.text(QStringLiteral("No report file has been sent from this computer."));
        return report;
    }
    reportengine::Table& sends = report.table({{QStringLiteral("Date/Time"), 15},
                                               {QStringLiteral("Status"), 12},
                                               {QStringLiteral("Report File Name"), 11},
                                               {QStringLiteral("Name of File Sent"), 20},
                                               {QStringLiteral("Properties Sent"), 14},
                                               {QStringLiteral("Failure Reason"), 12},
                                               {QStringLiteral("FTP Message"), 14},
                                               {QStringLiteral("Transmit Time"), 8}});
    // Seven fields follow the formatted date, so each row has eight cells in the same order as the
    // eight headings.
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row{sentAt(rs.field(QStringLiteral("DateSent")))};
        for (const char* field :
             {"Status", "OrigFileName", "NewFileName", "PropsSent", "FailureMsg", "FTPErrMsg", "TransmitTime"}) {
            row << rs.field(QLatin1String(field)).toString();
        }
        sends.rows.push_back(row);
    }
    return report;
}

}  // namespace transferlogreport
