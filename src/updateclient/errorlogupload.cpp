/*
 * Writes the machine's configuration record and delivers the error log over an FTP client that is
 * already connected. gWriteConfigurationRecord keeps one row in SysParameters of InstallLog.dat:
 * it adds the row when the table is empty and edits the first row otherwise. gDeliverErrorLog
 * uploads a snapshot copy of the log. It then deletes only the rows up to the snapshot's highest
 * rowid and compacts the log, clearing the Errors flag when the log ends up empty. Both read their
 * switches from the Parameters section of the settings file.
 */
#include "updateclient/errorlogupload.h"

#include <filesystem>

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

const QString kInstallLog = QStringLiteral("InstallLog.dat");
const QString kCompactedErrorLog = QStringLiteral("CompactedErrorLog.dat");

// Callers compare the result with "True", so any other value, including an empty one, counts as
// not set.
QString parameter(const char* key) {
    return gReadIni(QStringLiteral("Parameters"), QLatin1String(key), settingsPath(kSettingsIni));
}

// The copy that goes to the server: the file as it is now, while nothing writes to it, so that an
// error logged during the upload neither spoils the copy nor is deleted unsent.
struct ErrorLogSnapshot {
    fs::path copy;
    qint64 lastRow = 0;  // the highest row number the copy holds

    // Removing the copy in the destructor clears the temporary file on every return path of
    // gDeliverErrorLog, success or failure. Removal errors go to ec and are ignored.
    ~ErrorLogSnapshot() {
        std::error_code ec;
        fs::remove(copy, ec);
    }
};

// Read before the copy is taken, so a row logged between the two is uploaded but kept. It may be
// sent twice, but it is never deleted unsent.
qint64 lastErrorRow(const fs::path& errorLog) {
    db::Database log = db::Database::open(errorLog, true);
    return log.scalar(QStringLiteral("SELECT MAX(rowid) FROM [AppError]")).toLongLong();
}

// Deletes only rows up to lastRow. With lastRow 40, rows 1 to 40 go, and a row 41 logged during
// the upload stays for the next delivery.
void removeSentRows(const fs::path& errorLog, qint64 lastRow) {
    db::Database log = db::Database::open(errorLog);
    log.execute(QStringLiteral("DELETE FROM [AppError] WHERE rowid <= ?"), {lastRow});
}

bool errorLogEmpty(const fs::path& errorLog) {
    db::Database log = db::Database::open(errorLog, true);
    return log.scalar(QStringLiteral("SELECT COUNT(*) FROM [AppError]")).toLongLong() == 0;
}

}  // namespace

// gCAMode picks the folder; the file name carries the time stamp of at.
QString gErrorLogRemotePath(const QDateTime& at) {
    return (gCAMode ? QStringLiteral("/ErrorLogs/CA/") : QStringLiteral("/ErrorLogs/RAZ/")) +
           QStringLiteral("ErrorLog[") + gUpdateTimeStamp(at) + QStringLiteral("].dat");
}

// The names, types and sizes here are what openLogDatabase receives for InstallLog.dat.
db::TableDef sysParametersTable() {
    using db::FieldType;
    db::TableDef t;
    t.name = QStringLiteral("SysParameters");
    t.fields = {
        {QStringLiteral("UserName"), FieldType::Text, 255, false, {}},
        {QStringLiteral("CPUName"), FieldType::Text, 255, false, {}},
        {QStringLiteral("ScreenResolutionClientHeight"), FieldType::Long, 0, false, {}},
        {QStringLiteral("ScreenResolutionClientWidth"), FieldType::Long, 0, false, {}},
        {QStringLiteral("ScreenResolutionFullHeight"), FieldType::Long, 0, false, {}},
        {QStringLiteral("ScreenResolutionFullWidth"), FieldType::Long, 0, false, {}},
        {QStringLiteral("NumMonitors"), FieldType::Long, 0, false, {}},
        {QStringLiteral("OperatingSystem"), FieldType::Text, 255, false, {}},
        {QStringLiteral("RAZVersion"), FieldType::Text, 50, false, {}},
        {QStringLiteral("DateInstalled"), FieldType::Text, 50, false, {}},
    };
    return t;
}

void gWriteConfigurationRecord(const MachineInformation& machine, QString& file) {
    // Returns before file is set, so the caller's string keeps whatever it held.
    if (parameter("SysConfigSent") == QLatin1String("True")) {
        return;
    }
    const fs::path installLog = paths::join(paths::programFolder(), kInstallLog);
    file = paths::fromPath(installLog);
    db::Database log = modZizeVedi::openLogDatabase(installLog, {sysParametersTable()});
    db::Recordset record = log.openRecordset(QStringLiteral("SELECT * FROM [SysParameters]"));
    // Right after opening, eof means the table has no rows, so a row is added. Otherwise the first
    // row is edited, which keeps the table at one row.
    if (record.eof()) {
        record.addNew();
    } else {
        record.moveFirst();
        record.edit();
    }
    record.set(QStringLiteral("UserName"), machine.userName);
    record.set(QStringLiteral("CPUName"), machine.computerName);
    record.set(QStringLiteral("ScreenResolutionClientHeight"), machine.clientHeight);
    record.set(QStringLiteral("ScreenResolutionClientWidth"), machine.clientWidth);
    record.set(QStringLiteral("ScreenResolutionFullHeight"), machine.fullHeight);
    record.set(QStringLiteral("ScreenResolutionFullWidth"), machine.fullWidth);
    record.set(QStringLiteral("NumMonitors"), machine.monitors);
    record.set(QStringLiteral("OperatingSystem"), machine.operatingSystem);
    record.set(QStringLiteral("RAZVersion"), machine.version);
    // Taken from appclock::now() on every write, so this column holds the time of the latest
    // record.
    record.set(QStringLiteral("DateInstalled"), gUpdateTimeStamp(appclock::now()));
    record.update();
}

ErrorLogDelivery gDeliverErrorLog(ftp::FtpClient& ftp, QString& file) {
    const fs::path errorLog = modZizeVedi::errorLogPath();
    file = paths::fromPath(errorLog);
    // A default ErrorLogDelivery means NotDue. file is already set, so the caller sees which log
    // was meant even here.
    if (parameter("Errors") != QLatin1String("True") || !fs::is_regular_file(errorLog)) {
        return {};
    }
    ErrorLogSnapshot snapshot;
    snapshot.lastRow = lastErrorRow(errorLog);
    // lastRow is read before the copy is made. copy is set before copyFile, so the destructor
    // removes even a partly written copy.
    snapshot.copy = paths::privateTempFolder() / "ErrorLog.dat";
    paths::copyFile(errorLog, snapshot.copy, true);

    ftp.RemotePath = gErrorLogRemotePath(appclock::now());
    ftp.LocalPath = snapshot.copy;
    // A failed upload returns before any row is deleted or the flag is written.
    if (!ftp.Upload()) {
        return {ErrorLogDelivery::Failed, ftp.ErrorText()};
    }
    removeSentRows(errorLog, snapshot.lastRow);
    // A copy left by an earlier version's interrupted compaction.
    std::error_code ec;
    fs::remove(paths::join(paths::programFolder(), kCompactedErrorLog), ec);
    // Compacting after the deletion reclaims the space the removed rows held.
    db::Database::compact(errorLog);
    // Checked after the deletion: a row logged during the upload keeps the count above zero, so
    // Errors stays "True".
    if (errorLogEmpty(errorLog)) {
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("Errors"), QStringLiteral("False"),
                  settingsPath(kSettingsIni));
    }
    return {ErrorLogDelivery::Delivered, {}};
}
