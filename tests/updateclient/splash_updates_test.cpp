// The update check of the start-up window against a real FTP server: up to date, a package that
// checks out and is handed to the Updater, packages and descriptions that do not, a server that
// cannot be reached, the error-log delivery and the configuration record, the user's Close during a
// download, and the same check run again from the About box.
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include "common/globals.h"
#include "common/updatecheck_hook.h"
#include "common/updatepackage.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "mainwindow/frmMain.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "splash_fixture.h"
#include "support/zip_builder.h"
#include "updateclient/errorlogupload.h"

namespace {

namespace fs = std::filesystem;

// One row of the system log's Updates table as strings; the defaulted == compares all four fields,
// so a test can compare whole vectors of rows at once.
struct Row {
    QString number, version, subject, text;
    bool operator==(const Row&) const = default;
};

// Lets googletest print a mismatching Row as its four fields, in declaration order. It is found by
// argument-dependent lookup because it sits in the same namespace as Row.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.number.toStdString() << ", " << r.version.toStdString() << ", " << r.subject.toStdString()
        << ", " << r.text.toStdString() << "}";
}

// Returns every row of the Updates table. The vector is empty both when the system log file does
// not exist and when it has no Updates table, so "nothing recorded" reads the same whichever of
// the two a check leaves behind.
std::vector<Row> updatesRows() {
    std::vector<Row> rows;
    if (!fs::exists(modZizeVedi::systemLogPath())) {
        return rows;
    }
    db::Database log = db::Database::open(modZizeVedi::systemLogPath(), true);
    if (!log.tableExists(QStringLiteral("Updates"))) {
        return rows;
    }
    // There is no ORDER BY, so the rows come in whatever order the recordset yields. Tests that
    // expect one row assert the size first.
    for (db::Recordset rs = log.openRecordset(QStringLiteral("SELECT * FROM [Updates]")); !rs.eof(); rs.moveNext()) {
        rows.push_back({rs["Number"].toString(), rs["Version"].toString(), rs["Subject"].toString(),
                        rs["Text"].toString()});
    }
    return rows;
}

class UpdateCheckTest : public SplashTest {
protected:
    // The base SetUp runs first so the program folder exists before the script is written into it.
    // owner_all replaces the file's permission bits with read, write and run for the owner, which
    // lets the check start it. The script writes its mark relative to its working directory, while
    // updaterStarted looks for it in the program folder.
    void SetUp() override {
        SplashTest::SetUp();
        // The Updater stands in as a script that leaves a mark when it starts.
        const fs::path updater = program.writeFile(kUpdaterProgram, "#!/bin/sh\necho started > started-Updater\n");
        fs::permissions(updater, fs::perms::owner_all);
    }

    // The Updater runs as its own process and may write its mark after load returns. This polls
    // every 20 ms for up to 5000 ms, about 250 looks, and gives false if the mark never appears.
    bool updaterStarted() const {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            if (fs::exists(program.file("started-Updater"))) {
                return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

    // Sorted names of whatever sits in the downloaded-files folder. The error_code overload makes
    // a missing folder give an empty list rather than throw.
    QStringList unpacked() const {
        QStringList names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(program.file(kDownLoadedFilesFolder), ec)) {
            names << paths::fromPath(e.path().filename());
        }
        names.sort();
        return names;
    }

    // Adds count rows to AppError with ErrNumber 0 to count - 1 as text. This creates the error
    // log with the AppError layout if it is absent, so the Errors switch has something to deliver.
    void errorLogRows(int count) {
        db::Database log = modZizeVedi::openLogDatabase(modZizeVedi::errorLogPath(), {modZizeVedi::appErrorTable()});
        for (int i = 0; i < count; ++i) {
            log.execute("INSERT INTO [AppError] ([Module], [ErrNumber]) VALUES ('frmMain', ?)", {QString::number(i)});
        }
    }

    // Counts AppError rows after the check, to tell delivered rows, which are deleted, from kept
    // ones.
    long long errorLogCount() {
        db::Database log = db::Database::open(modZizeVedi::errorLogPath(), true);
        return log.scalar("SELECT COUNT(*) FROM [AppError]").toLongLong();
    }

    // Mode 0100755 marks the first entry as a regular file with run bits, the form an unpacked
    // program needs. The PDF entry has no mode given.
    const QByteArray package = buildZip({{"Dovrekin", "new program", 0100755}, {"Read Me.pdf", "guide"}});
};

// Both offered numbers are expected to count as no update. Each round loads a fresh window and
// deletes it, so the second round starts from the state the first left.
TEST_F(UpdateCheckTest, TheSameUpdateOrAnOlderOneLeavesTheProgramAsItIs) {
    // Leftovers of an earlier update, planted once. After both rounds the three folders must exist
    // but these files must be gone, so preparing the folders clears them even when nothing is due.
    program.writeFile("Updates/FileSafe/Old backup.dll", "old");
    program.writeFile("Updates/DownLoadedFiles/Old package file", "old");
    program.writeFile(kDownloadZip, "an old package");
    for (int offered : {12, 11}) {
        SCOPED_TRACE(offered);
        offer("RAZUpdateTEMP.ini", description(offered), &key);
        frmSplash& window = load();
        EXPECT_EQ(window.lblNotice->text(), "Software is up to date . . .");
        EXPECT_TRUE(window.lblNotice->isVisible());
        EXPECT_FALSE(window.Timer2->isActive());
        EXPECT_EQ(visibleNotices(), QStringList{"fraRAZNotice"});
        EXPECT_TRUE(updatesRows().empty());
        EXPECT_TRUE(ui->prompts().empty());
        // The downloaded description is kept, unlike the files under Updates.
        EXPECT_TRUE(fs::exists(program.file(kUpdateTempIni))) << "the description stays";
        delete &window;
    }
    for (const QString& folder : {kUpdatesFolder, kFileSafeFolder, kDownLoadedFilesFolder}) {
        EXPECT_TRUE(fs::is_directory(program.file(folder)));
    }
    EXPECT_FALSE(fs::exists(program.file("Updates/FileSafe/Old backup.dll")));
    EXPECT_FALSE(fs::exists(program.file("Updates/DownLoadedFiles/Old package file")));
    EXPECT_FALSE(fs::exists(program.file(kDownloadZip)));
}

// With DevMode set, the description is offered but never fetched. No Updates folder, no
// description copy and no system log appear, and the hand-over timer runs at once.
TEST_F(UpdateCheckTest, DevModeAsksNoServer) {
    setting("Parameters", "DevMode", "True");
    offer("RAZUpdateTEMP.ini", description(13), &key);
    frmSplash& window = load();
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_TRUE(visibleNotices().isEmpty());
    EXPECT_FALSE(fs::exists(program.file(kUpdatesFolder)));
    EXPECT_FALSE(fs::exists(program.file(kUpdateTempIni)));
    EXPECT_FALSE(fs::exists(modZizeVedi::systemLogPath()));
    EXPECT_TRUE(ui->prompts().empty());
}

// A newer update whose package checks out is unpacked for the Updater, which is started; the
// program ends.
TEST_F(UpdateCheckTest, ANewerSignedPackageIsHandedToTheUpdater) {
    // Each edition downloads its own package name. The mark file and programEnds are reset because
    // both rounds share one fixture.
    for (bool california : {false, true}) {
        SCOPED_TRACE(california ? "California" : "RAZ");
        fs::remove(program.file("started-Updater"));
        programEnds = 0;
        setting("Parameters", "CA_MODE", california ? "True" : "False");
        offer("RAZUpdateTEMP.ini", description(13, "Spring <b>fixes</b>"), &key);
        offer(california ? "CADownload.zip" : "RAZDownload.zip", package, &key);
        // The prompt text is matched against the whole composed message here. It shows the Subject
        // exactly as written, markup included, followed by the description's text. Later tests
        // pass only a fragment such as "Number:\t13".
        ui->expectMsgBox(ui::vbOK, "There is an update for the Veltrane software: \r\n\r\nNumber:\t13\r\nVersion:\t5.0.13"
                                   "\r\nDate:\tMarch 2026\r\nSubject:\tSpring <b>fixes</b>\r\n\r\nFaster start\r\n\r\n",
                         "Update Status");
        ui->expectMsgBox(ui::vbOK, "will close and automatically restart", "Download Complete");

        frmSplash& window = load();

        EXPECT_EQ(unpacked(), (QStringList{"Dovrekin", "Read Me.pdf"}));
        EXPECT_TRUE(updaterStarted());
        EXPECT_EQ(programEnds, 1);
        EXPECT_TRUE(window.ending());
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(window.picPB->isVisible() || !window.isVisible());
        EXPECT_EQ(window.lblNotice->text(), "Updating . . .   One Moment Please . . .");
        // A successful hand-over writes no Updates row.
        EXPECT_TRUE(updatesRows().empty()) << "the Updater records the installation";
        EXPECT_TRUE(visibleNotices().isEmpty());
        EXPECT_FALSE(window.Timer1->isActive());
        ui->verifyAllUsed();
        delete &window;
    }
}

// A package that does not check out or unpack is never handed on: the failure is recorded and the
// user told, and the start goes on.
TEST_F(UpdateCheckTest, APackageThatDoesNotCheckOutIsRefused) {
    // A second key whose signatures the installed public key does not accept.
    TestSigningKey stranger;
    struct Case {
        const char* name;
        QByteArray package;
        const TestSigningKey* signer;
        bool tamperAfterSigning;
        QString text;
        QString told;  // why, as the message says it
    };
    // Builds the reason sentence that the failure prompt must end with when unpacking fails.
    const auto notUnpacked = [](const QString& why) {
        return "'RAZDownload.zip' arrived from our web site but could not be unpacked (" + why +
               "). Nothing was installed.";
    };
    const auto notSigned = [](const QString& why) {
        return "'RAZDownload.zip' arrived from our web site but did not pass its signature check (" + why +
               "): it may have been damaged or changed on its way. Nothing was installed.";
    };
    // Each case makes the check fail at a different point: two at unpacking, with codes 1 and 2,
    // and three at the signature check. All of them must yield one failure row and the same prompt
    // ending.
    const std::vector<Case> cases = {
        {"not a zip", "MZ this is no zip", &key, false, "Extraction (1)", notUnpacked("Extraction (1)")},
        {"zip slip", buildZip({{"Dovrekin", "x"}, {"../Updater", "evil"}}), &key, false, "Extraction (2)",
         notUnpacked("Extraction (2)")},
        {"changed after signing", package, &key, true, "Signature not valid", notSigned("Signature not valid")},
        {"signed by another key", package, &stranger, false, "Signature not valid", notSigned("Signature not valid")},
        {"no signature", package, nullptr, false, "Signature missing", notSigned("Signature missing")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scripted UI per case keeps each case's prompts separate. prompts()[1] is then
        // always the failure message that follows the update notice.
        ScriptedUiScope caseUi;
        offer("RAZUpdateTEMP.ini", description(13), &key);
        offer("RAZDownload.zip", c.package, c.signer);
        if (c.tamperAfterSigning) {
            // Both "new program" and "evil progra" have 11 characters, so the patched package
            // keeps its size while its bytes no longer match the signature already on the server.
            server->writeFile("Updates/RAZ/RAZDownload.zip", patchBytes(package, "new program", "evil progra"));
        }
        caseUi->expectMsgBox(ui::vbOK, "Number:\t13", "Update Status");
        caseUi->expectMsgBox(ui::vbOK, "Updating of the Veltrane software failed.", "Veltrane Update Failed");

        frmSplash& window = load();

        EXPECT_TRUE(unpacked().isEmpty());
        // The failure row keeps the offer's number and version, prefixes the subject with "FAILED:
        // " and stores the reason as its text.
        EXPECT_EQ(updatesRows(), (std::vector<Row>{{"13", "5.0.13", "FAILED: Spring fixes", c.text}}));
        EXPECT_FALSE(fs::exists(program.file("started-Updater")));
        EXPECT_EQ(programEnds, 0);
        EXPECT_EQ(visibleNotices(), QStringList{"fraRAZNotice"}) << "the start goes on";
        EXPECT_TRUE(caseUi->prompts()[1].text.contains("razhelp@dovrekin.com"));
        EXPECT_TRUE(caseUi->prompts()[1].text.endsWith("Home Page.\r\n\r\n" + c.told))
            << caseUi->prompts()[1].text.toStdString();
        EXPECT_EQ(caseUi->prompts()[1].icon(), ui::vbCritical);
        delete &window;
        // Deleting the system log lets the next case expect exactly one row again.
        fs::remove(modZizeVedi::systemLogPath());
    }
}

// When the description cannot be fetched or trusted, the row carries number 520 and version
// Unknown. Its text ends with the server's reply code or the signature reason and never includes
// the server password.
TEST_F(UpdateCheckTest, ADescriptionThatCannotBeHadOrTrustedIsRecorded) {
    struct Case {
        const char* name;
        bool offered;
        bool signedDescription;
        QString text;
        QString told;  // why, as the message says it; none for a file that did not arrive
    };
    const Case cases[] = {
        {"none on the server", false, false, "(550)", ""},
        {"not signed", true, false, "Signature missing",
         "'RAZUpdateTEMP.ini' arrived from our web site but did not pass its signature check (Signature missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUiScope caseUi;
        // Clearing the server's Updates folder leaves nothing offered, so the first case gets the
        // server's 550 reply.
        fs::remove_all(server->root() / "Updates");
        if (c.offered) {
            offer("RAZUpdateTEMP.ini", description(13), c.signedDescription ? &key : nullptr);
        }
        caseUi->expectMsgBox(ui::vbOK, "Updating of the Veltrane software failed.", "Veltrane Update Failed");
        frmSplash& window = load();
        const std::vector<Row> rows = updatesRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].number, "520");
        EXPECT_EQ(rows[0].version, "Unknown");
        EXPECT_EQ(rows[0].subject, "FAILED Download UpdateTemp.ini");
        EXPECT_TRUE(rows[0].text.endsWith(c.text)) << rows[0].text.toStdString();
        EXPECT_FALSE(rows[0].text.contains(server->password()));
        EXPECT_FALSE(fs::exists(program.file(kUpdateTempIni)));
        const QString told = caseUi->prompts()[0].text;
        // A file that never arrived adds no reason, so the message ends at its "Home Page." line.
        // Otherwise the reason follows after a blank line.
        EXPECT_TRUE(c.told.isEmpty() ? told.endsWith("Home Page.") : told.contains("\r\n\r\n" + c.told))
            << told.toStdString();
        EXPECT_EQ(visibleNotices(), QStringList{"fraRAZNotice"});
        delete &window;
        fs::remove(modZizeVedi::systemLogPath());
    }
}

// Nothing listens on closedPort, so the connection fails and is recorded as row 530. NoDisplay
// suppresses the notice, which is why the hand-over timer runs straight after the check.
TEST_F(UpdateCheckTest, AServerThatCannotBeReachedIsToldAndTheStartGoesOn) {
    setting("FTPConfig", "Port", QString::number(LocalFtpServer::closedPort()));
    setting("Messaging", "RAZSplashNotice", "NoDisplay");
    setting("ReportingYear", "ReportPeriod", "2025");
    ui->expectMsgBox(ui::vbOK, "An internet connection with Veltrane could not be established",
                     "A Failure to Communicate");
    frmSplash& window = load();
    const std::vector<Row> rows = updatesRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, "530");
    EXPECT_EQ(rows[0].subject, "FAILED Connection (Splash)");
    EXPECT_FALSE(rows[0].text.isEmpty());
    EXPECT_TRUE(window.Timer1->isActive()) << "no notice: the hand-over follows";
    EXPECT_EQ(window.lblNotice->text(), "Checking for updates. One moment please . . .");
}

// An update folder that cannot be prepared is named in the message; the start goes on without the
// check.
TEST_F(UpdateCheckTest, AnUpdateFolderThatCannotBeUsedIsNamed) {
    // A plain file at the Updates folder's path keeps the folder from being created. The message
    // names that path in quotes and carries Error 70, and the check is skipped.
    program.writeFile(kUpdatesFolder, "a file where the folder belongs");
    ui->expectMsgBox(ui::vbOK, "appears to be locked or otherwise unavailable", "Access Error");
    frmSplash& window = load();
    EXPECT_TRUE(ui->prompts()[0].text.startsWith("'" + paths::fromPath(program.file(kUpdatesFolder)) + "'"));
    EXPECT_TRUE(ui->prompts()[0].text.contains("(Error 70)"));
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_FALSE(fs::exists(program.file(kUpdateTempIni))) << "no check";
    EXPECT_TRUE(updatesRows().empty());
}

// The error log goes to the server under the time of the check; only then are its rows deleted and
// the switch cleared. A refused upload changes nothing and is told; the check goes on.
TEST_F(UpdateCheckTest, TheErrorLogIsDeliveredWhenErrorsWereLogged) {
    // The fixed clock sets the upload's file name. Its 15:04:05 becomes "03-04-05 PM" in the
    // remote name, as gUpdateTimeStamp formats it.
    const FixedClock at(QDateTime(QDate(2026, 12, 11), QTime(15, 4, 5)));
    struct Case {
        const char* name;
        bool california;
        QString errors;
        bool refused;
        QString remote;  // where it lands, "" nowhere
    };
    const Case cases[] = {
        {"RAZ", false, "True", false, "ErrorLogs/RAZ/ErrorLog[12-11-26, 03-04-05 PM].dat"},
        {"California", true, "True", false, "ErrorLogs/CA/ErrorLog[12-11-26, 03-04-05 PM].dat"},
        {"no errors logged", false, "False", false, ""},
        {"refused by the server", false, "True", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUiScope caseUi;
        // The server is shared across cases, so its ErrorLogs tree is rebuilt each time. An upload
        // from an earlier case must not satisfy a later one.
        fs::remove_all(server->root() / "ErrorLogs");
        // The server's folders, as the maker's server has them.
        fs::create_directories(server->root() / "ErrorLogs" / "RAZ");
        fs::create_directories(server->root() / "ErrorLogs" / "CA");
        // A file in place of the ErrorLogs folder makes the server refuse the upload. The test
        // expects the connection prompt and a row 510, and the log and switch stay unchanged.
        if (c.refused) {
            fs::remove_all(server->root() / "ErrorLogs");
            server->writeFile("ErrorLogs", "a file where the folder belongs");
            caseUi->expectMsgBox(ui::vbOK, "could not be established", "A Failure to Communicate");
        }
        setting("Parameters", "CA_MODE", c.california ? "True" : "False");
        setting("Parameters", "Errors", c.errors);
        // Each case starts from a fresh log of two rows. sent captures its bytes before load so
        // the server's copy can be compared byte for byte.
        fs::remove(modZizeVedi::errorLogPath());
        errorLogRows(2);
        const QByteArray sent = program.readFile("ErrorLog.dat");

        delete &load();

        const bool delivered = !c.remote.isEmpty();
        if (delivered) {
            EXPECT_EQ(server->readFile(c.remote), sent);
        }
        // Rows are deleted and the switch cleared only when the file landed. With Errors False
        // nothing is sent and both stay as they were.
        EXPECT_EQ(errorLogCount(), delivered ? 0 : 2);
        EXPECT_EQ(readSetting("Parameters", "Errors"), delivered ? "False" : c.errors);
        const std::vector<Row> rows = updatesRows();
        if (c.refused) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].number, "510");
            EXPECT_EQ(rows[0].subject, "FAILED Upload ErrorLog.dat");
            EXPECT_TRUE(rows[0].text.endsWith(")")) << rows[0].text.toStdString();
        } else {
            EXPECT_TRUE(rows.empty());
        }
        // The description was still fetched, so the update check continued after the upload step
        // in every case.
        EXPECT_TRUE(fs::exists(program.file(kUpdateTempIni))) << "the check went on";
        fs::remove(modZizeVedi::systemLogPath());
    }
}

// The window's events run during the upload, and the error trap may log an error then: that row
// was not sent, so it stays, and so does the switch.
TEST_F(UpdateCheckTest, AnErrorLoggedDuringTheUploadStaysForTheNextCheck) {
    fs::create_directories(server->root() / "ErrorLogs" / "RAZ");
    setting("Parameters", "Errors", "True");
    errorLogRows(2);
    const QByteArray sent = program.readFile("ErrorLog.dat");
    bool logged = false;
    // load runs the callback on the window before the check. The OnTransfer hook adds one AppError
    // row the first time progress is reported for the ErrorLog upload, and logged keeps it from
    // adding more.
    delete &load([&](frmSplash& w) {
        w.ftpControl.OnTransfer = [&](int) {
            if (!logged && w.ftpControl.RemotePath.contains("ErrorLog[")) {
                logged = true;
                errorLogRows(1);
            }
        };
    });
    ASSERT_TRUE(logged);
    // The remote name comes from the fixture's own clock, since no FixedClock is set here.
    EXPECT_EQ(server->readFile("ErrorLogs/RAZ/ErrorLog[03-10-26, 09-30-00 AM].dat"), sent);
    // Of three rows, only the two sent ones are deleted. The one written during the upload stays,
    // and so does the switch.
    EXPECT_EQ(errorLogCount(), 1);
    EXPECT_EQ(readSetting("Parameters", "Errors"), "True");
}

TEST_F(UpdateCheckTest, TheTimeStampTakesTheTwelveHourClock) {
    // 15 h becomes 03 PM, 0 h becomes 12 AM and 12 h becomes 12 PM. Every field is zero-padded to
    // two digits.
    EXPECT_EQ(gUpdateTimeStamp(QDateTime(QDate(2026, 12, 11), QTime(15, 4, 5))), "12-11-26, 03-04-05 PM");
    EXPECT_EQ(gUpdateTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(0, 30, 0))), "01-02-26, 12-30-00 AM");
    EXPECT_EQ(gUpdateTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(12, 0, 9))), "01-02-26, 12-00-09 PM");
}

// One row, rewritten by every check; none when the switch says it was sent.
TEST_F(UpdateCheckTest, TheConfigurationRecordKeepsOneRow) {
    const fs::path installLog = program.file("InstallLog.dat");
    // With SysConfigSent True the check writes no configuration record and does not even create
    // InstallLog.dat.
    setting("Parameters", "SysConfigSent", "True");
    delete &load();
    EXPECT_FALSE(fs::exists(installLog));

    setting("Parameters", "SysConfigSent", "False");
    {
        db::Database db = modZizeVedi::openLogDatabase(installLog, {sysParametersTable()});
        db.execute("INSERT INTO [SysParameters] ([UserName], [CPUName]) VALUES ('first', 'a')");
        db.execute("INSERT INTO [SysParameters] ([UserName], [CPUName]) VALUES ('second', 'b')");
    }
    frmSplash& window = load();
    db::Database db = db::Database::open(installLog, true);
    db::Recordset rs = db.openRecordset("SELECT * FROM [SysParameters]");
    // The first row now holds this machine's values and the fixture's time. The second row is left
    // untouched, and the count stays 2 rather than growing.
    EXPECT_EQ(rs["UserName"].toString(), window.mUserName);
    EXPECT_EQ(rs["CPUName"].toString(), window.mComputerName);
    EXPECT_EQ(rs["RAZVersion"].toString(), "5.0.0");
    EXPECT_EQ(rs["DateInstalled"].toString(), "03-10-26, 09-30-00 AM");
    EXPECT_GT(rs["ScreenResolutionFullWidth"].toInt(), 0);
    EXPECT_GE(rs["NumMonitors"].toInt(), 1);
    rs.moveNext();
    EXPECT_EQ(rs["UserName"].toString(), "second");
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM [SysParameters]").toInt(), 2);
}

// The user's Close during the package's download stops it: the program ends with nothing recorded,
// nothing unpacked and no Updater.
TEST_F(UpdateCheckTest, CloseDuringTheDownloadEndsTheProgramWithNothingHalfDone) {
    // A separate server whose port and credentials replace the fixture's in the settings. The
    // description and package are signed with the fixture key so the download itself proceeds.
    LocalFtpServer slow(64 * 1024);
    ASSERT_TRUE(slow.running());
    setting("FTPConfig", "Port", QString::number(slow.port()));
    setting("FTPConfig", "UserName", slow.user());
    setting("FTPConfig", "Password", slow.password());
    key.signFile(slow.writeFile("Updates/RAZ/RAZUpdateTEMP.ini", description(13)));
    key.signFile(slow.writeFile("Updates/RAZ/RAZDownload.zip", buildZip({{"Dovrekin", QByteArray(512 * 1024, 'x')}})));
    ui->expectMsgBox(ui::vbOK, "Number:\t13", "Update Status");

    frmSplash& window = load([](frmSplash& w) {
        // The window's own progress handler still runs. Close is then simulated once, on the first
        // nonzero progress of the package download, and ending() keeps it from repeating.
        w.ftpControl.OnTransfer = [&w](int percent) {
            w.ftpControl_OnTransfer();
            // The Close box, clicked while the package comes in.
            if (w.ftpControl.RemotePath.endsWith("RAZDownload.zip") && percent > 0 && !w.ending()) {
                w.Form_QueryUnload(0);
            }
        };
    });

    // Close ends the program once: the partial zip is removed, nothing is unpacked or recorded,
    // and no Updater starts.
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(window.lblNotice->text(), "Shutting Down . . .   One Moment Please . . .");
    EXPECT_TRUE(updatesRows().empty());
    EXPECT_FALSE(fs::exists(program.file(kDownloadZip)));
    EXPECT_TRUE(unpacked().isEmpty());
    EXPECT_FALSE(fs::exists(program.file("started-Updater")));
    EXPECT_TRUE(visibleNotices().isEmpty());
    EXPECT_FALSE(window.Timer1->isActive());
}

// The About box's command runs the check alone on a new start-up window: the settings and the open
// report file are not touched again, no notice shows, and two ticks later the main window is back in
// front.
TEST_F(UpdateCheckTest, TheAboutBoxRunsTheCheckAgain) {
    // gRunUpdateCheck calls whatever handler is set. This one is reset at the end so later tests
    // do not inherit it.
    setUpdateCheckHandler(&frmSplash::mCheckForUpdatesAgain);
    reportFile("Oak Court");
    nameReportFile("Oak Court");
    // A normal start: closing notice 2 and two timer ticks, then the deferred deletes, leave only
    // the main window.
    frmSplash& first = load();
    first.cmdCloseNotice[2]->click();
    first.Timer1_Timer();
    first.Timer1_Timer();
    runDeferredDeletes();
    frmMain* main = frmMain::instance();
    ASSERT_NE(main, nullptr);
    // These settings change after the start. If the second check re-ran the load sequence, it
    // would overwrite them, so reading them back unchanged shows it did not.
    setting("ReportingYear", "ReportPeriod", "2019");
    setting("Parameters", "FileName", "Elm Court");

    gRunUpdateCheck();

    frmSplash* again = frmSplash::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->lblNotice->text(), "Software is up to date . . .");
    EXPECT_TRUE(again->Timer1->isActive());
    EXPECT_TRUE(visibleNotices().isEmpty());
    EXPECT_EQ(readSetting("ReportingYear", "ReportPeriod"), "2019") << "no load sequence";
    EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini"), "Oak Court");
    // The new window has not ticked yet. Its two ticks remove it and bring the same main window
    // back, still showing the report file opened at the start.
    EXPECT_EQ(again->tickCount(), 0);
    again->Timer1_Timer();
    again->Timer1_Timer();
    runDeferredDeletes();
    EXPECT_EQ(frmSplash::instance(), nullptr);
    EXPECT_EQ(frmMain::instance(), main) << "the same main window, brought to the front";
    EXPECT_TRUE(main->datProperty.databaseName().endsWith("Oak Court.raz"));
    EXPECT_EQ(programEnds, 0);
    setUpdateCheckHandler({});
}

}  // namespace
