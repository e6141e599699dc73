// The start-up window's load sequence: the edition, the settings it brings into shape, the backup and
// reset of the report-file location, the in-place update of the named file, the FTP settings, the
// new Updater, the machine, and the automatic-update question.
#include <QLabel>
#include <QTimer>

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatepackage.h"
#include "mainwindow/frmMain.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"
#include "splash_fixture.h"

namespace {

// Reads the column names of one table in a report file, so a test can tell whether the start's
// in-place update added a column that dropColumn took out.
QStringList fieldsOf(const std::filesystem::path& file, const QString& table) {
    db::Database db = db::Database::open(file, true);
    return db.fieldNames(table);
}

// Makes a report file look older than the program by removing one column; the start's in-place
// update is expected to put it back, which fieldsOf then checks.
void dropColumn(const std::filesystem::path& file, const QString& table, const QString& field) {
    db::Database db = db::Database::open(file);
    db.execute(QStringLiteral("ALTER TABLE [%1] DROP COLUMN [%2]").arg(table, field));
}

// Empty but for DevMode, which keeps the check from asking the maker's server.
TEST_F(SplashTest, AFirstStartWithEmptySettingsTakesEveryDefault) {
    // With the settings file gone, the DevMode line below creates it again holding that one key,
    // so every other value has to come from the start's defaults.
    std::filesystem::remove(program.file("Quarnelis.ini"));
    setting("Parameters", "DevMode", "True");
    frmSplash& window = load();

    EXPECT_FALSE(gCAMode);
    EXPECT_FALSE(gIsMonitor);
    // With the fixed clock set in March 2026, the reporting period the start writes is 2025.
    EXPECT_EQ(readSetting("ReportingYear", "ReportPeriod"), "2025");
    EXPECT_EQ(readSetting("Messaging", "RAZSplashNotice"), "Display");
    EXPECT_EQ(readSetting("Messaging", "CASplashNotice"), "Display");
    // The RAZ edition leaves the one-time California reset marker unwritten;
    // TheCaliforniaNoticeIsResetOnce shows the California edition writing it.
    EXPECT_FALSE(hasSetting("Messaging", "NoticeFlagReset"));
    // The notice is still chosen here even though DevMode keeps it off the screen (see the check
    // on visibleNotices below).
    EXPECT_EQ(window.mNoticeToShow, "RAZ Notice_1");
    EXPECT_EQ(readSetting("Update", "2015Set"), "True");
    EXPECT_EQ(readSetting("Parameters", "VerifyHUD"), "True");
    EXPECT_EQ(readSetting("Parameters", "VerifyHUDMenu"), "False");
    EXPECT_EQ(readSetting("Update", "AutoUpdate"), "ON");
    EXPECT_FALSE(hasSetting("Parameters", "CalledFromRAZAnalysis"));
    // FileName is missing, so there is no location to copy to DBPathBUP.ini and no report file for
    // the in-place update.
    EXPECT_FALSE(std::filesystem::exists(program.file("DBPathBUP.ini"))) << "no location to back up";
    EXPECT_TRUE(gUpdateDBFullPath.isEmpty()) << "no report file to update";
    EXPECT_EQ(gFTPServerName, kBuiltInFTPServer);
    EXPECT_EQ(gFTPPort, 21);
    EXPECT_EQ(gFTPMode, 1);
    // The FTP control gets the same server and port as the globals, plus a 20 second timeout and
    // one retry, and Mode 1 maps to passive.
    EXPECT_EQ(window.ftpControl.settings.ServerName, kBuiltInFTPServer);
    EXPECT_EQ(window.ftpControl.settings.Port, 21);
    EXPECT_TRUE(window.ftpControl.settings.Passive);
    EXPECT_EQ(window.ftpControl.settings.Timeout, 20);
    EXPECT_EQ(window.ftpControl.settings.RedoTimes, 1);

    EXPECT_TRUE(window.isVisible());
    // The window is placed at the origin at a fixed 800 by 574.
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    EXPECT_EQ(window.size(), QSize(800, 574));
    EXPECT_TRUE(window.lblTitleRAZ->isVisible());
    EXPECT_FALSE(window.lblTitleVIZO->isVisible());
    EXPECT_EQ(window.lblVersion->text(), "Version: 5.0.0");
    EXPECT_EQ(window.lblMinorVersion->text(), "0");
    EXPECT_TRUE(visibleNotices().isEmpty()) << "DevMode shows no notice";
    // With no notice to wait for, both timers start during the load, so the hand-over needs no
    // click.
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_TRUE(window.Timer2->isActive());
    EXPECT_FALSE(std::filesystem::exists(program.file("Updates"))) << "DevMode makes no update folders";
    EXPECT_TRUE(ui->prompts().empty());
}

// The comparison is exact and case-sensitive: "true" and "TRUE" give the RAZ edition just like
// "False" or "Yes".
TEST_F(SplashTest, TheEditionIsCaliforniaOnlyForCaModeTrueExactly) {
    struct Case {
        QString caMode;
        bool california;
    };
    const Case cases[] = {{"True", true}, {"true", false}, {"TRUE", false}, {"False", false}, {"Yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caMode.toStdString());
        setting("Parameters", "CA_MODE", c.caMode);
        frmSplash& window = load();
        EXPECT_EQ(gCAMode, c.california);
        EXPECT_EQ(window.lblTitleVIZO->isVisible(), c.california);
        EXPECT_EQ(window.lblVIZO->isVisible(), c.california);
        EXPECT_EQ(window.imgVIZO->isVisible(), c.california);
        EXPECT_EQ(window.lblTitleRAZ->isVisible(), !c.california);
        EXPECT_EQ(window.Image2->isVisible(), !c.california);
        EXPECT_EQ(window.mNoticeToShow, c.california ? "CA Notice_1" : "RAZ Notice_1");
        // Each round's window is deleted before the next load, so only one start-up window exists
        // at a time.
        delete &window;
    }
}

// The notice flags come back to "Display" when the reporting year changes, and only then; the
// California notice also once more through its one-time reset.
TEST_F(SplashTest, ANewYearShowsTheNoticesAgain) {
    struct Case {
        const char* name;
        QString stored;         // ReportPeriod before the start
        QString noticeReset;    // NoticeFlagReset before the start
        bool california;
        QString flagsAfter;     // both notice flags after the start
        bool noticeShown;
    };
    // An empty stored year counts as a change. Each case stores a NoticeFlagReset marker, so only
    // the year decides the flags.
    const Case cases[] = {
        {"a new year", "2024", "2019ProjectIDReset", false, "Display", true},
        {"no year stored", "", "2019ProjectIDReset", false, "Display", true},
        {"the same year", "2025", "2019ProjectIDReset", false, "NoDisplay", false},
        {"the same year, California", "2025", "2019ProjectIDReset", true, "NoDisplay", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setting("ReportingYear", "ReportPeriod", c.stored);
        setting("Messaging", "RAZSplashNotice", "NoDisplay");
        setting("Messaging", "CASplashNotice", "NoDisplay");
        // Writing the marker that the California reset leaves keeps that one-time reset from
        // turning the California flag back on in the last case.
        setting("Messaging", "NoticeFlagReset", c.noticeReset);
        setting("Parameters", "CA_MODE", c.california ? "True" : "False");
        frmSplash& window = load();
        EXPECT_EQ(readSetting("ReportingYear", "ReportPeriod"), "2025");
        EXPECT_EQ(readSetting("Messaging", "RAZSplashNotice"), c.flagsAfter);
        EXPECT_EQ(readSetting("Messaging", "CASplashNotice"), c.flagsAfter);
        EXPECT_EQ(visibleNotices().size(), c.noticeShown ? 1 : 0);
        // A notice on screen holds back the hand-over timer until it is closed.
        EXPECT_EQ(window.Timer1->isActive(), !c.noticeShown);
        delete &window;
    }
}

TEST_F(SplashTest, TheCaliforniaNoticeIsResetOnce) {
    setting("Parameters", "CA_MODE", "True");
    // The stored year matches the clock's reporting year, so the only thing that can turn the flag
    // back on is the missing reset marker.
    setting("ReportingYear", "ReportPeriod", "2025");
    setting("Messaging", "CASplashNotice", "NoDisplay");
    // The first start writes the marker and sets CASplashNotice to Display. The second start finds
    // the marker, so its NoDisplay is kept and no notice appears.
    delete &load();
    EXPECT_EQ(readSetting("Messaging", "NoticeFlagReset"), "2019ProjectIDReset");
    EXPECT_EQ(readSetting("Messaging", "CASplashNotice"), "Display");

    setting("Messaging", "CASplashNotice", "NoDisplay");
    load();
    EXPECT_EQ(readSetting("Messaging", "CASplashNotice"), "NoDisplay");
    EXPECT_TRUE(visibleNotices().isEmpty());
}

// 2015Set is already True, so the stored VerifyHUD and VerifyHUDMenu stay as set. An AutoUpdate
// value the start does not treat as OFF, such as "Sometimes", is kept as written.
TEST_F(SplashTest, OneTimeAndSwitchDefaultsKeepWhatIsSet) {
    setting("Update", "2015Set", "True");
    setting("Parameters", "VerifyHUD", "False");
    setting("Parameters", "VerifyHUDMenu", "True");
    setting("Update", "AutoUpdate", "Sometimes");
    load();
    EXPECT_EQ(readSetting("Parameters", "VerifyHUD"), "False");
    EXPECT_EQ(readSetting("Parameters", "VerifyHUDMenu"), "True");
    EXPECT_EQ(readSetting("Update", "AutoUpdate"), "Sometimes");
}

TEST_F(SplashTest, AMonitoringInstallationIsNotCalledFromTheAnalysis) {
    setting("Parameters", "isMonitor", "True");
    setting("Parameters", "CalledFromRAZAnalysis", "True");
    load();
    EXPECT_TRUE(gIsMonitor);
    // A monitoring installation has CalledFromRAZAnalysis written back as False, whatever it held
    // before.
    EXPECT_EQ(readSetting("Parameters", "CalledFromRAZAnalysis"), "False");
}

// The location goes to DBPathBUP.ini when it names a file; ClearDBFilePathName "True" empties both
// copies at every start.
TEST_F(SplashTest, TheLocationIsBackedUpAndResetOnRequest) {
    struct Case {
        const char* name;
        QString folder;
        QString fileName;
        QString clear;
        bool backedUp;        // DBPathBUP.ini written at all
        QString backupFolder;  // what it holds afterwards
        QString backupName;
        QString folderAfter;  // Quarnelis.ini afterwards
        QString nameAfter;
    };
    // A worked case is "the reset": Oak Court in /srv/reports with ClearDBFilePathName True leaves
    // an empty folder and NOTSET in both Quarnelis.ini and DBPathBUP.ini. NOTSET matches in any
    // letters, but "True" has to match exactly.
    const Case cases[] = {
        {"a named file", "/srv/reports", "Oak Court", "", true, "/srv/reports", "Oak Court", "/srv/reports",
         "Oak Court"},
        {"an empty folder is copied as it is", "", "Oak Court", "", true, "", "Oak Court", "", "Oak Court"},
        {"NOTSET", "/srv/reports", "NOTSET", "", false, "", "", "/srv/reports", "NOTSET"},
        {"notset in other letters", "/srv/reports", "NotSet", "", false, "", "", "/srv/reports", "NotSet"},
        {"no name", "/srv/reports", "", "", false, "", "", "/srv/reports", ""},
        {"the reset", "/srv/reports", "Oak Court", "True", true, "", "NOTSET", "", "NOTSET"},
        {"the reset with no name", "/srv/reports", "", "True", true, "", "NOTSET", "", "NOTSET"},
        {"no reset for true in small letters", "/srv/reports", "Oak Court", "true", true, "/srv/reports",
         "Oak Court", "/srv/reports", "Oak Court"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backup file is removed each round, so its existence reflects only this round's
        // start.
        std::filesystem::remove(program.file("DBPathBUP.ini"));
        setting("Parameters", "DBPath", c.folder);
        setting("Parameters", "FileName", c.fileName);
        setting("Parameters", "ClearDBFilePathName", c.clear);
        delete &load();
        EXPECT_EQ(std::filesystem::exists(program.file("DBPathBUP.ini")), c.backedUp);
        if (c.backedUp) {
            EXPECT_TRUE(hasSetting("Parameters", "DBPath", "DBPathBUP.ini"));
            EXPECT_EQ(readSetting("Parameters", "DBPath", "DBPathBUP.ini"), c.backupFolder);
            EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini"), c.backupName);
        }
        EXPECT_EQ(readSetting("Parameters", "DBPath"), c.folderAfter);
        EXPECT_EQ(readSetting("Parameters", "FileName"), c.nameAfter);
        // The start never clears the reset request itself, so it repeats at every later start.
        EXPECT_EQ(readSetting("Parameters", "ClearDBFilePathName"), c.clear);
    }
}

// The file named when the start began is brought up to date in place, also when the reset has just
// forgotten it; a monitoring installation's file is the ".mdb" one.
TEST_F(SplashTest, TheNamedReportFileIsUpdatedInPlace) {
    struct Case {
        const char* name;
        bool monitor;
        QString clear;
        QString extension;
    };
    const Case cases[] = {
        {"a report file", false, "", ".raz"},
        {"named before the reset", false, "True", ".raz"},
        {"a monitoring installation", true, "", ".mdb"},
    };
    // The counter gives each round its own file names, such as "Oak 1", so files left by earlier
    // rounds cannot be the ones checked.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Oak %1").arg(++round);
        const auto file = reportFile(name, c.extension);
        // A file of the same name with the other extension acts as a control: it loses the column
        // too but must not get it back.
        const auto other = reportFile(name, c.monitor ? QStringLiteral(".raz") : QStringLiteral(".mdb"));
        dropColumn(file, "Property", "XMLFileName");
        dropColumn(other, "Property", "XMLFileName");
        nameReportFile(name);
        setting("Parameters", "isMonitor", c.monitor ? "True" : "False");
        setting("Parameters", "ClearDBFilePathName", c.clear);

        delete &load();

        // gUpdateDBFullPath keeps the file named when the start began, even in the second case,
        // where the reset has already written NOTSET.
        EXPECT_EQ(gUpdateDBFullPath, paths::fromPath(file));
        EXPECT_TRUE(fieldsOf(file, "Property").contains("XMLFileName"));
        EXPECT_FALSE(fieldsOf(other, "Property").contains("XMLFileName")) << "only the named file";
        // An empty gUpdateDBUnfinished means the in-place update ran to its end.
        EXPECT_TRUE(gUpdateDBUnfinished.isEmpty());
    }
    EXPECT_TRUE(ui->prompts().empty());
}

// A report file whose in-place update cannot finish is told by the update itself, and the main window
// then opens without it; the settings still name it for the next start.
TEST_F(SplashTest, AFileTheUpdateCouldNotFinishIsNotOpened) {
    // The file loses a column and the Updates table and gains a trigger naming a field the update
    // does not supply, so its in-place update cannot complete.
    const auto file = reportFile("Oak Court");
    {
        db::Database db = db::Database::open(file);
        db.execute("ALTER TABLE [Property] DROP COLUMN [XMLFileName]");
        db.execute("DROP TABLE [Updates]");
        db.execute("CREATE TRIGGER [stale] AFTER INSERT ON [Lookups] BEGIN UPDATE [Lookups] SET [NoSuchField] = 1; "
                   "END");
    }
    nameReportFile("Oak Court");
    // With AutoUpdate OFF, answering No below sends the start straight to the main window, so the
    // test can look at that window without driving the timers.
    setting("Update", "AutoUpdate", "OFF");
    // The boxes are expected in this order: first the update's own report, then the auto-update
    // question.
    ui->expectMsgBox(ui::vbOK, "Oak Court.raz", "Report File Not Updated");
    ui->expectMsgBox(ui::vbNo, "Auto Update has been turned OFF", "Verify Auto Update Status");

    load();

    EXPECT_EQ(gUpdateDBUnfinished, paths::fromPath(file));
    ASSERT_NE(frmMain::instance(), nullptr);
    // An empty database name on the main window's property data means the unfinished file was not
    // opened.
    EXPECT_TRUE(frmMain::instance()->datProperty.databaseName().isEmpty()) << "the file was opened";
    EXPECT_EQ(readSetting("Parameters", "FileName"), "Oak Court");
}

TEST_F(SplashTest, FtpSettingsThatCannotBeUsedGiveTheBuiltInServer) {
    struct Case {
        QString server;
        QString port;
        QString mode;
        QString expectedServer;
        int expectedPort;
        bool passive;
    };
    // An empty or non-numeric port falls back to the built-in server on port 21 in passive mode,
    // whatever server is named. With a numeric port, Mode "0" means active and any other text
    // means passive.
    const Case cases[] = {
        {"files.example.org", "", "0", kBuiltInFTPServer, 21, true},
        {"files.example.org", "twenty-one", "0", kBuiltInFTPServer, 21, true},
        {"files.example.org", "2121", "0", "files.example.org", 2121, false},
        {"files.example.org", "2121", "passive", "files.example.org", 2121, true},
    };
    // DevMode keeps the update check from contacting the built-in server that the first two cases
    // fall back to.
    setting("Parameters", "DevMode", "True");  // the built-in server is not asked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.toStdString() + "/" + c.mode.toStdString());
        setting("FTPConfig", "ServerName", c.server);
        setting("FTPConfig", "Port", c.port);
        setting("FTPConfig", "Mode", c.mode);
        frmSplash& window = load();
        EXPECT_EQ(window.ftpControl.settings.ServerName, c.expectedServer);
        EXPECT_EQ(window.ftpControl.settings.Port, c.expectedPort);
        EXPECT_EQ(window.ftpControl.settings.Passive, c.passive);
        delete &window;
    }
    EXPECT_TRUE(ui->prompts().empty()) << "no error at start";
}

TEST_F(SplashTest, TheStartPutsTheNewUpdaterInPlaceAndRecordsTheMachine) {
    // The new updater replaces the old one under its name and is removed, and the old update
    // report ini is deleted during the load.
    program.writeFile(kUpdaterProgram, "old updater");
    program.writeFile(kUpdaterNewProgram, "new updater");
    program.writeFile(kUpdateRptIni, "[Old]\r\n");
    frmSplash& window = load();
    EXPECT_EQ(program.readFile(kUpdaterProgram), QByteArray("new updater"));
    EXPECT_FALSE(std::filesystem::exists(program.file(kUpdaterNewProgram)));
    EXPECT_FALSE(std::filesystem::exists(program.file(kUpdateRptIni)));
    EXPECT_EQ(window.mUserName, sysinfo::userName());
    EXPECT_EQ(window.mComputerName, sysinfo::computerName());
    EXPECT_EQ(gUserName, window.mUserName);
    EXPECT_EQ(gRAZVersion, "5.0.0");
    EXPECT_FALSE(gOperatingSystem.isEmpty());
    // The machine record needs at least one monitor and a positive full screen width.
    EXPECT_GE(gNumMonitors.toInt(), 1);
    EXPECT_GT(gScreenFullWidth.toInt(), 0);
}

// "OFF" asks whether to turn the automatic update back on: No goes straight to the main window, with
// no notice; Yes turns it on and the start goes on as usual. Other letters do not ask.
TEST_F(SplashTest, AutoUpdateOffAsksFirst) {
    struct Case {
        QString value;
        int answer;  // 0: no question
        QString after;
        bool mainWindowAtOnce;
    };
    const Case cases[] = {
        {"OFF", ui::vbNo, "OFF", true}, {"OFF", ui::vbYes, "ON", false}, {"off", 0, "off", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + std::to_string(c.answer));
        setting("Update", "AutoUpdate", c.value);
        // With NOTSET there is no report file, so the main window opened by the No answer asks its
        // own first-use question, expected just below.
        setting("Parameters", "FileName", "NOTSET");
        if (c.answer != 0) {
            ui->expectMsgBox(c.answer, "Auto Update has been turned OFF. Do you want to turn it back ON?",
                             "Verify Auto Update Status");
        }
        if (c.mainWindowAtOnce) {
            ui->expectMsgBox(ui::vbCancel, "first time");  // the main window's own first-use question
        }
        // The prompt count is taken before the load, so the auto-update question is found right
        // after any prompts left by earlier rounds.
        const std::size_t before = ui->prompts().size();
        load();
        if (c.answer != 0) {
            ASSERT_GT(ui->prompts().size(), before);
            const Prompt& question = ui->prompts()[before];
            EXPECT_EQ(question.buttons(), ui::vbYesNo);
            EXPECT_EQ(question.icon(), ui::vbExclamation);
            // The second button, No, is the default.
            EXPECT_EQ(question.defaultButton(), ui::vbDefaultButton2);
        }
        EXPECT_EQ(readSetting("Update", "AutoUpdate"), c.after);
        // The hand-over leaves deleting the start-up window to the event loop, so the deletes must
        // run before the null check on splash().
        runDeferredDeletes();
        EXPECT_EQ(splash() == nullptr, c.mainWindowAtOnce);
        EXPECT_EQ(frmMain::instance() != nullptr, c.mainWindowAtOnce);
        if (!c.mainWindowAtOnce) {
            // After Yes the start goes on as usual and shows the general notice, which holds the
            // hand-over.
            EXPECT_EQ(visibleNotices(), QStringList{"fraRAZNotice"});
        }
        // Clearing both windows keeps the next round's instance checks from seeing this round's
        // windows.
        delete frmSplash::instance();
        delete frmMain::instance();
        // Fails if any scripted message box was never shown.
        ui->verifyAllUsed();
    }
}

}  // namespace
