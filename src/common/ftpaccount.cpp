/*
 * Builds FTP connection settings from the global server values and the stored FTPConfig user name,
 * with the password setting chosen by the account.
 */
#include "common/ftpaccount.h"

#include "common/globals.h"
#include "common/settings.h"

ftp::ConnectionSettings gFTPConnection(FtpAccount account, int redoTimes, int timeoutSeconds) {
    ftp::ConnectionSettings connection;
    connection.ServerName = gFTPServerName;
    connection.Port = gFTPPort;
    // Any nonzero mode means passive.
    connection.Passive = gFTPMode != 0;
    connection.Username = readSetting(QStringLiteral("FTPConfig"), QStringLiteral("UserName"));
    connection.Password =
        readSetting(QStringLiteral("FTPConfig"),
                    account == FtpAccount::Exchange ? QStringLiteral("Password") : QStringLiteral("ListPassword"));
    connection.RedoTimes = redoTimes;
    connection.Timeout = timeoutSeconds;
    return connection;
}
