#pragma once
// The transfer log: table [TransferLog] of SystemLog.dat, one row per event of a send (the send
// window's outcomes, and the Transfer command's note that a package went uncompressed). Rows are
// only ever added.

#include <QDateTime>
#include <QString>

#include "platform/db/database.h"

namespace transferlog {

db::TableDef transferLogTable();
// SystemLog.dat of the program folder, made with the table when it is missing (as is the table).
db::Database openTransferLog();

// What every row of a send names.
struct SendNames {
    QString reportFileName;  // gTransferFileName: the report file's name, without folder and extension
    QString packageName;     // gTransferFolder: the package's dated name
    QString packageExt;      // gTransferExt
    bool monitor = false;    // gIsMonitor: report files end in ".mdb"
};

// "Success": the upload went through, with the names of the properties sent and the time it took.
void addSuccessRow(db::Database& log, const SendNames& names, const QString& propertiesSent,
                   const QString& transmitTime);
// "Failure": the upload did not go through; `cancelled` when the user stopped it, `partialDeleted`
// when the partial file was removed from the server, else the client's error text on that.
void addFailureRow(db::Database& log, const SendNames& names, bool cancelled, bool partialDeleted,
                   const QString& ftpError);
// "No Connection" and "No Dis-Connection", each with the client's error text.
void addNoConnectionRow(db::Database& log, const SendNames& names, const QString& ftpError);
void addNoDisconnectionRow(db::Database& log, const SendNames& names, const QString& ftpError);
// "PSI Failure": the package could not be compressed and the report file went uncompressed.
void addCompressionFailureRow(db::Database& log, const SendNames& names);

// Elapsed time as the log shows it: "hh:mm:ss", with "<n> day(s), " before it from a day on.
QString mSecondsConverter(int seconds);

// The names the server keeps of a package are at most this long in the log.
inline constexpr int kNewFileNameLength = 253;
// The client's error text in a "Failure" row is cut to this length before the note on the partial file.
inline constexpr int kFailureErrorLength = 190;

}  // namespace transferlog
