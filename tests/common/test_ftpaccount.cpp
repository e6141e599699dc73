// The account on the maker's server comes from the settings, its defaults being the account's values.
#include <gtest/gtest.h>

#include "common/ftpaccount.h"
#include "common/globals.h"
#include "common/settings.h"
#include "support/temp_program_folder.h"

// gFTPConnection takes the server, port and mode from the globals, the user name and password from
// the settings file (falling back to the account's own values), and the retry count and timeout
// from the caller.
TEST(FTPAccount, ConnectionTakesTheServerSettingsAndTheAccountsPassword) {
    const TempProgramFolder folder;
    gFTPServerName = QStringLiteral("ftp.example.test");
    gFTPPort = 2121;
    // Mode 0 gives an active connection and 1 a passive one, as the Passive checks show.
    gFTPMode = 0;
    const ftp::ConnectionSettings exchange = gFTPConnection(FtpAccount::Exchange, 20, 5);
    EXPECT_EQ(exchange.ServerName, QStringLiteral("ftp.example.test"));
    EXPECT_EQ(exchange.Port, 2121);
    EXPECT_FALSE(exchange.Passive);
    EXPECT_EQ(exchange.Username, QStringLiteral("Veride"));
    EXPECT_EQ(exchange.Password, QStringLiteral("SaflfkShz"));
    EXPECT_EQ(exchange.RedoTimes, 20);
    EXPECT_EQ(exchange.Timeout, 5);
    EXPECT_EQ(gFTPConnection(FtpAccount::Lists).Password, QStringLiteral("VerideKob"));

    // Values written between calls show up in the next connection.
    gWriteIni("FTPConfig", "UserName", "other", settingsPath(kSettingsIni));
    gWriteIni("FTPConfig", "ListPassword", "changed", settingsPath(kSettingsIni));
    gFTPMode = 1;
    const ftp::ConnectionSettings lists = gFTPConnection(FtpAccount::Lists);
    EXPECT_EQ(lists.Username, QStringLiteral("other"));
    EXPECT_EQ(lists.Password, QStringLiteral("changed"));
    EXPECT_TRUE(lists.Passive);
    // Clears the globals so later tests in this process do not inherit this server.
    gFTPServerName.clear();
    gFTPPort = 0;
}
