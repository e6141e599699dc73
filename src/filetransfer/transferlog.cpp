/*
 * Writes rows to the [TransferLog] table, defines that table, and formats elapsed seconds for the
 * log. Each add...Row function fills a LogRow with its status text and the columns that outcome
 * records, and addLogRow inserts it with one parameterised INSERT. Names come from SendNames: the
 * report name, alone or with its .mdb or .raz extension, or the package name and extension cut to
 * kNewFileNameLength. Every row is stamped by timeNow() except the compression note, which takes
 * today's date.
 */
#include "filetransfer/transferlog.h"

#include "errortrap/modZizeVedi_logtables.h"
#include "platform/clock.h"

namespace transferlog {

namespace {

// One row; fields left out stay Null.
struct LogRow {
    db::Value dateSent;
    QString status;
    QString origFileName;
    db::Value newFileName;
    db::Value propsSent;
    db::Value failureMsg;
    db::Value ftpErrMsg;
    db::Value transmitTime;
};

void addLogRow(db::Database& log, const LogRow& row) {
    // The eight values bind by position to the eight ? placeholders, so the brace list must follow
    // the column list exactly.
    log.execute(
        QStringLiteral("INSERT INTO [TransferLog] ([DateSent], [Status], [OrigFileName], [NewFileName], "
                       "[PropsSent], [FailureMsg], [FTPErrMsg], [TransmitTime]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {row.dateSent, row.status, row.origFileName, row.newFileName, row.propsSent, row.failureMsg, row.ftpErrMsg,
         row.transmitTime});
}

QString withExtension(const SendNames& names) {
    // Monitor report files end in .mdb and others in .raz; for example, report name "Oak" with
    // monitor false gives "Oak.raz".
    return names.reportFileName + (names.monitor ? QStringLiteral(".mdb") : QStringLiteral(".raz"));
}

// Joins the package name and its extension, then keeps at most 253 characters; for example, "Pkg"
// and ".zip" give "Pkg.zip".
QString sentName(const SendNames& names) { return (names.packageName + names.packageExt).left(kNewFileNameLength); }

db::Value timeNow() {
    // Whole seconds: the log is read by the second, and a time with a fraction would not compare.
    QDateTime now = appclock::now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

}  // namespace

db::TableDef transferLogTable() {
    using db::FieldType;
    // Eight columns, in the order addLogRow inserts them; Text widths are 50 or 255, and PropsSent
    // and FTPErrMsg are Memo fields for longer text.
    db::TableDef t;
    t.name = QStringLiteral("TransferLog");
    t.fields = {
        {QStringLiteral("DateSent"), FieldType::DateTime, 0, false, {}},
        {QStringLiteral("Status"), FieldType::Text, 50, false, {}},
        {QStringLiteral("OrigFileName"), FieldType::Text, 255, false, {}},
        {QStringLiteral("NewFileName"), FieldType::Text, 255, false, {}},
        {QStringLiteral("PropsSent"), FieldType::Memo, 0, false, {}},
        {QStringLiteral("FailureMsg"), FieldType::Text, 255, false, {}},
        {QStringLiteral("FTPErrMsg"), FieldType::Memo, 0, false, {}},
        {QStringLiteral("TransmitTime"), FieldType::Text, 50, false, {}},
    };
    return t;
}

db::Database openTransferLog() {
    return modZizeVedi::openLogDatabase(modZizeVedi::systemLogPath(),
                                        {modZizeVedi::appErrorTable(), transferLogTable()});
}

void addSuccessRow(db::Database& log, const SendNames& names, const QString& propertiesSent,
                   const QString& transmitTime) {
    // A success row names the report without its extension, leaves both message columns Null, and
    // carries the properties and transmit time.
    addLogRow(log, {timeNow(),
                    QStringLiteral("Success"),
                    names.reportFileName,
                    sentName(names),
                    propertiesSent,
                    {},
                    {},
                    transmitTime});
}

void addFailureRow(db::Database& log, const SendNames& names, bool cancelled, bool partialDeleted,
                   const QString& ftpError) {
    // With partialDeleted, the client's error text is dropped. Otherwise its first 190 characters
    // are followed directly by the note, so error "550 denied" gives "550 deniedPartial file NOT
    // deleted from server."
    const QString fate =
        partialDeleted ? QStringLiteral("Partial file deleted from server.")
                       : ftpError.left(kFailureErrorLength) + QStringLiteral("Partial file NOT deleted from server.");
    addLogRow(log, {timeNow(),
                    QStringLiteral("Failure"),
                    withExtension(names),
                    sentName(names),
                    QStringLiteral("None"),
                    cancelled ? QStringLiteral("Transfer cancelled by user.") : QStringLiteral("Other problem"),
                    fate,
                    {}});
}

void addNoConnectionRow(db::Database& log, const SendNames& names, const QString& ftpError) {
    addLogRow(log, {timeNow(),
                    QStringLiteral("No Connection"),
                    names.reportFileName,
                    QStringLiteral("None"),
                    QStringLiteral("None"),
                    {},
                    ftpError,
                    {}});
}

void addNoDisconnectionRow(db::Database& log, const SendNames& names, const QString& ftpError) {
    addLogRow(log, {timeNow(),
                    QStringLiteral("No Dis-Connection"),
                    names.reportFileName,
                    QString(),
                    QString(),
                    QStringLiteral("Disconnect command failed"),
                    ftpError,
                    {}});
}

void addCompressionFailureRow(db::Database& log, const SendNames& names) {
    // DateSent takes today's date alone rather than timeNow(), and NewFileName is the package name
    // without its extension.
    addLogRow(log, {appclock::today(),
                    QStringLiteral("PSI Failure"),
                    withExtension(names),
                    names.packageName,
                    {},
                    QStringLiteral("File compression failed. File was sent uncompressed."),
                    {},
                    {}});
}

QString mSecondsConverter(int seconds) {
    // Integer division splits the seconds into days, hours, minutes and seconds, each padded to
    // two digits. For example, 90061 gives "1 day(s), 01:01:01" and 3725 gives "01:02:05".
    const int days = seconds / 86400;
    int rest = seconds - days * 86400;
    const int hours = rest / 3600;
    rest -= hours * 3600;
    const int minutes = rest / 60;
    const int secs = rest - minutes * 60;
    QString text;
    // The day part appears only from 86400 seconds on, and the hours part only for zero or more
    // seconds.
    if (seconds >= 86400) {
        text = QString::number(days) + QStringLiteral(" day(s), ");
    }
    if (seconds >= 0) {
        text += QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0'));
    }
    return text + QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(secs, 2, 10, QLatin1Char('0'));
}

}  // namespace transferlog
