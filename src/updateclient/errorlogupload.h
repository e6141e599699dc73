#pragma once
// The first thing an update check does on its connection: the record of this machine's configuration
// in InstallLog.dat, and the delivery of the error log ErrorLog.dat to the maker's server when the
// error trap has logged errors since the last delivery.

#include <QDateTime>
#include <QString>

#include "common/machineinfo.h"
#include "common/timestamp.h"
#include "platform/db/database.h"
#include "platform/ftp/ftpclient.h"

// "/ErrorLogs/CA/" in the California edition, "/ErrorLogs/RAZ/" otherwise, "ErrorLog[", the time
// stamp and "].dat".
QString gErrorLogRemotePath(const QDateTime& at);

// The table of the configuration record: one row, rewritten by every check.
db::TableDef sysParametersTable();

// Unless `SysConfigSent` is "True": writes the machine into the first row of [SysParameters] of
// InstallLog.dat (made when missing), with the time of the clock. `file` names the database.
void gWriteConfigurationRecord(const MachineInformation& machine, QString& file);

struct ErrorLogDelivery {
    enum Outcome { NotDue, Delivered, Failed };
    Outcome outcome = NotDue;
    QString ftpError;  // the FTP error text of a failed upload
};

// When `Errors` is "True": uploads a copy of ErrorLog.dat as gErrorLogRemotePath(now) on the
// connected client; after a successful upload deletes the rows it sent, compacts the file and
// writes `Errors` "False" (unless the error trap logged a new error meanwhile). A failed upload
// changes nothing. `file` names the file being worked on.
ErrorLogDelivery gDeliverErrorLog(ftp::FtpClient& ftp, QString& file);
