// Settings files: the first start without any file, the FTP settings, and the read/write rules.
#include "common/globals.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/fixed_clock.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

// For every registered key, with no settings file, the raw read is empty and readSetting falls
// back to the key's declared default.
TEST(Settings, FirstStartWithoutAFileReadsEveryKeyEmptyAndTakesItsDefault) {
    const TempProgramFolder folder;
    // The clock is fixed so the expected defaults, ReportPeriod's "2025" among them, do not depend
    // on when the test runs.
    const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    const QString file = settingsPath(kSettingsIni);

    for (const IniKey& entry : settingsKeys()) {
        SCOPED_TRACE((entry.section + "/" + entry.key).toStdString());
        EXPECT_EQ(gReadIni(entry.section, entry.key, file), QString());
        EXPECT_EQ(readSetting(entry.section, entry.key), entry.defaultValue);
    }
    struct Expected {
        const char* section;
        const char* key;
        const char* value;
    };
    // Pins particular defaults, so a change to settingsKeys() that alters one of them fails here.
    const Expected defaults[] = {
        {"Parameters", "CA_MODE", "False"},        {"Parameters", "FileName", ""},
        {"Parameters", "VerifyHUD", "True"},       {"Parameters", "VerifyHUDMenu", "False"},
        {"ReportingYear", "ReportPeriod", "2025"}, {"FTPConfig", "Port", "21"},
        {"FTPConfig", "Mode", "1"},                {"Messaging", "CASplashNotice", "Display"},
        {"Messaging", "RAZSplashNotice", "Display"}, {"Update", "AutoUpdate", "ON"},
        {"Parameters", "IncAvgMsg", ""},  // neither "ON" nor "OFF": its readers do nothing
    };
    for (const Expected& expected : defaults) {
        EXPECT_EQ(settingDefault(expected.section, expected.key), QString::fromUtf8(expected.value)) << expected.key;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file(kSettingsIni))) << "reading must not create the file";
}

// readFTPSettings fills gFTPServerName, gFTPPort and gFTPMode. If the port is empty, not a number,
// or above 65535, all three fall back to the built-in server, port 21 and passive, whatever server
// was written. A bad mode alone only makes the mode passive (1), and an empty server only replaces
// the name.
TEST(Settings, UnusableFTPPortOrModeMeansPort21AndPassive) {
    struct Case {
        const char* name;
        const char* server;  // nullptr: the key is not written
        const char* port;
        const char* mode;
        QString expectedServer;
        int expectedPort;
        short expectedMode;
    };
    const Case cases[] = {
        {"no settings file", nullptr, nullptr, nullptr, kBuiltInFTPServer, 21, 1},
        {"empty port: built-in connection", "files.example.org", "", "0", kBuiltInFTPServer, 21, 1},
        {"non-numeric port", "files.example.org", "twenty-one", "0", kBuiltInFTPServer, 21, 1},
        {"port out of range", "files.example.org", "70000", "0", kBuiltInFTPServer, 21, 1},
        {"highest port", "files.example.org", "65535", "0", "files.example.org", 65535, 0},
        {"one past the highest port", "files.example.org", "65536", "0", kBuiltInFTPServer, 21, 1},
        {"settings as given", "files.example.org", "2121", "0", "files.example.org", 2121, 0},
        {"empty mode means passive", "files.example.org", "2121", "", "files.example.org", 2121, 1},
        {"nonsense mode means passive", "files.example.org", "2121", "fast", "files.example.org", 2121, 1},
        {"empty server: built-in name", "", "2121", "1", kBuiltInFTPServer, 2121, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempProgramFolder folder;
        const QString file = settingsPath(kSettingsIni);
        if (c.server) {
            ASSERT_NE(gWriteIni("FTPConfig", "ServerName", c.server, file), 0);
            ASSERT_NE(gWriteIni("FTPConfig", "Port", c.port, file), 0);
            ASSERT_NE(gWriteIni("FTPConfig", "Mode", c.mode, file), 0);
        }
        // Each global is set to a value no case expects, which proves readFTPSettings overwrote
        // all three.
        gFTPServerName = "stale";
        gFTPPort = -1;
        gFTPMode = -1;
        readFTPSettings();
        EXPECT_EQ(gFTPServerName, c.expectedServer);
        EXPECT_EQ(gFTPPort, c.expectedPort);
        EXPECT_EQ(gFTPMode, c.expectedMode);
    }
}

// A write keeps comment lines and other keys in place. An empty value leaves "FileName=" in the
// file but reads back as an empty QString, the same as a missing key.
TEST(Settings, WritesKeepOtherLinesAndAnEmptyValueReadsAsMissing) {
    const TempProgramFolder folder;
    const QString file = settingsPath(kSettingsIni);
    folder.writeFile(kSettingsIni, "; installed settings\n[Parameters]\nFileName=Oak Court\nState=CA\n");

    EXPECT_EQ(gReadIni("parameters", "filename", file), "Oak Court");  // sections and keys ignore case
    EXPECT_NE(gWriteIni("Parameters", "FileName", "", file), 0);
    EXPECT_EQ(gReadIni("Parameters", "FileName", file), QString());
    // readSetting reads the same program-folder file that settingsPath names.
    EXPECT_EQ(readSetting("Parameters", "State"), "CA");
    EXPECT_TRUE(folder.readFile(kSettingsIni).contains("; installed settings"));
    EXPECT_TRUE(folder.readFile(kSettingsIni).contains("FileName="));

    // A long report-file folder comes back whole: a cut path would name another folder.
    const QString longFolder = "/srv/reports/" + QString(300, QLatin1Char('d'));
    // A 313-character value, "/srv/reports/" plus 300 letters, must read back unchanged.
    EXPECT_NE(gWriteIni("Parameters", "DBPath", longFolder, file), 0);
    EXPECT_EQ(gReadIni("Parameters", "DBPath", file), longFolder);
}

TEST(Settings, AFailedWriteAnswersZeroAndLeavesTheFileAsItWas) {
    const TempProgramFolder folder;
    folder.writeFile("notAFolder", "plain file");
    // The path runs through a plain file as if it were a folder, so no settings file can be
    // created there.
    const QString file = paths::fromPath(folder.file("notAFolder")) + "/Quarnelis.ini";
    EXPECT_EQ(gWriteIni("Parameters", "State", "CA", file), 0);
    EXPECT_EQ(folder.readFile("notAFolder"), "plain file");
}

TEST(Settings, AReadOnlySettingsFileAnswersZeroAndKeepsItsValue) {
    const TempProgramFolder folder;
    const QString file = settingsPath(kSettingsIni);
    const auto path = folder.writeFile(kSettingsIni, "[Parameters]\nErrors=False\n");
    // 0444 leaves the file readable but not writable for owner, group and others.
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    EXPECT_EQ(gWriteIni("Parameters", "Errors", "True", file), 0);
    EXPECT_EQ(gReadIni("Parameters", "Errors", file), "False");
}

TEST(Settings, FilesAreAddressedInTheProgramFolder) {
    const TempProgramFolder folder;
    // settingsPath joins the program folder, here the temporary folder, with the file name.
    EXPECT_EQ(settingsPath(kDBPathBackupIni), paths::fromPath(folder.path()) + "/DBPathBUP.ini");
}
