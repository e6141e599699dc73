// The error log block, the AppError rows, the Errors switch and the error mail.
#include <unistd.h>

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"
#include "trap_fixture.h"

namespace {

// The vendor source is fixed so the XMLVendor column has a known value.
class ErrorLog : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        modZizeVedi::setXmlVendorSource([] { return QStringLiteral("Korvane"); });
    }

    // A trapped error of the program's own code, as a procedure's handler hands it over.
    void trappedError(int number = err::FileNotFound, int line = 120) {
        // The push and pop balance, so repeated calls start from the same empty trail.
        fsPUSH("frmMain", "Sub mFileOpen");
        fsERROR("frmMain", "Sub mFileOpen", raised(number, line));
        fsPOP("frmMain", "Sub mFileOpen");
    }

    // The 14 columns are read in a fixed order that the tests index into: 5 is Module, 7
    // LineNumber, 8 ErrNumber, 12 XMLVendor and 13 Date.
    static std::vector<std::vector<db::Value>> rows(const std::filesystem::path& file) {
        db::Database database = db::Database::open(file);
        db::Recordset rs = database.openRecordset(QStringLiteral(
            "SELECT [AppPath], [AppName], [AppVersion], [UserName], [CPUName], [Module], [Procedure], [LineNumber], "
            "[ErrNumber], [ErrText], [ErrType], [ErrSource], [XMLVendor], [Date] FROM [AppError]"));
        std::vector<std::vector<db::Value>> result;
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<db::Value> row;
            for (int i = 0; i < 14; ++i) row.push_back(rs.field(i));
            result.push_back(row);
        }
        return result;
    }

    QString errorsSwitch() {
        return ini::read(QStringLiteral("Parameters"), QStringLiteral("Errors"), QStringLiteral("<none>"),
                         folder.file(QStringLiteral("Quarnelis.ini")));
    }
};

// A detail line is 14 spaces, the label padded to 14 columns, the value and CRLF. For example,
// "Category: " has 10 characters and gets 4 spaces of padding.
QString detail(const char* label, const QString& value) {
    return QString(14, QLatin1Char(' ')) + QString::fromLatin1(label).leftJustified(14, QLatin1Char(' ')) + value +
           QStringLiteral("\r\n");
}

TEST_F(ErrorLog, OneErrorWritesOneBlock) {
    // Silent Run=1 raises no dialog. The block is a 65-star rule and the dated start line, then
    // the program folder, name and version, two empty lines and the details. It ends with the
    // dated stop line and a 65-character '=' rule.
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n");
    trappedError();
    const QString folderText = paths::fromPath(folder.path());
    const QString expected =
        QString(65, QLatin1Char('*')) + "\r\n" + "03-07-2024 14:05:09 - Start Program Error Logging\r\n" + folderText +
        "\r\nDovrekin\r\n5.0.0\r\n\r\n" + "\r\n" +
        detail("Category: ", "File System (disk, directory or file) access error") +
        detail(" Source:", "Dovrekin (local)") + detail(" Module:", "frmMain") +
        detail(" Procedure:", "Sub mFileOpen") + detail("Line Number:", "120") + detail("Error No: ", "53") +
        detail("Description: ", "File not found") + "\r\n\r\n" + "03-07-2024 14:05:09 - Stop Error Logging\r\n" +
        QString(65, QLatin1Char('=')) + "\r\n\r\n";
    EXPECT_EQ(QString::fromUtf8(folder.readFile(QStringLiteral("error.log"))), expected);
}

// One error adds one row to each database. SystemLog.dat repeats the first 12 columns, leaves the
// vendor empty, and the date is the test clock's time. The Errors switch is set to True.
TEST_F(ErrorLog, OneErrorWritesARowToEachLogDatabase) {
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n");
    trappedError();
    const auto errorRows = rows(modZizeVedi::errorLogPath());
    const auto systemRows = rows(modZizeVedi::systemLogPath());
    ASSERT_EQ(errorRows.size(), 1u);
    ASSERT_EQ(systemRows.size(), 1u);
    const auto& row = errorRows[0];
    const QStringList expected = {paths::fromPath(folder.path()),
                                  "Dovrekin",
                                  "5.0.0",
                                  sysinfo::userName(),
                                  sysinfo::computerName(),
                                  "frmMain",
                                  "Sub mFileOpen",
                                  "120",
                                  "53",
                                  "File not found",
                                  "File System (disk, directory or file) access error",
                                  "Dovrekin (local)",
                                  "Korvane"};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(row[static_cast<std::size_t>(i)].toString(), expected[i]) << "column " << i;
        if (i < 12) {
            EXPECT_EQ(systemRows[0][static_cast<std::size_t>(i)].toString(), expected[i]) << "column " << i;
        }
    }
    EXPECT_TRUE(systemRows[0][12].isNull());  // the vendor goes to ErrorLog.dat only
    EXPECT_EQ(row[13].toDateTime(), fixedNow());
    EXPECT_EQ(errorsSwitch(), QStringLiteral("True"));
}

TEST_F(ErrorLog, ChainedErrorListsEveryLevelAndStoresTheLastInTheRow) {
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n");
    fsPUSH("frmMain", "Sub mFileOpen");
    fsERROR("frmMain", "Sub mFileOpen", raised(1001, 0, "2CompA!modA!procA!10!5!CompB!modB!procB!20!9!"));
    const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
    EXPECT_EQ(log.count(QStringLiteral("Category: ")), 3);
    const auto row = rows(modZizeVedi::errorLogPath()).at(0);
    EXPECT_EQ(row[5].toString(), QStringLiteral("modA"));
    EXPECT_EQ(row[7].toString(), QStringLiteral("10"));
    EXPECT_EQ(row[8].toString(), QStringLiteral("5"));
}

// Replacing the error dialog lets the first error's dialog raise a second error. Its block and row
// come first in the log, and the first error's block and row follow.
TEST_F(ErrorLog, ErrorOfAWindowEventDuringTheDialogKeepsTheFirstErrorInTheLog) {
    config("[log file]\nWrite To Disk=1\n");
    // A timer fires while the first dialog is up and its procedure fails too: its own dialog and
    // logs follow once the first dialog is answered, before the first error's logs are written.
    bool timerRan = false;
    modZizeVedi::setErrorDialog([&timerRan]() -> std::optional<int> {
        // The flag stops the nested error's own dialog call from raising yet another error.
        if (!timerRan) {
            timerRan = true;
            fsTrapped("frmMain", "Sub tmrBlink_Timer", [] { throw AppError(err::PermissionDenied); });
        }
        return 0;
    });
    trappedError(err::FileNotFound, 120);
    const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
    // Splitting on the '=' rule gives each block plus the empty line after the last.
    const QStringList blocks = log.split(QString(65, QLatin1Char('=')), Qt::SkipEmptyParts);
    ASSERT_EQ(blocks.size(), 3) << log.toStdString();  // two blocks and the empty line after the last
    EXPECT_TRUE(blocks[0].contains(detail(" Procedure:", "Sub tmrBlink_Timer")));
    EXPECT_TRUE(blocks[0].contains(detail("Error No: ", "70")));
    EXPECT_TRUE(blocks[1].contains(detail(" Procedure:", "Sub mFileOpen") + detail("Line Number:", "120") +
                                   detail("Error No: ", "53")));
    const auto logged = rows(modZizeVedi::errorLogPath());
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0][8].toString(), QStringLiteral("70"));
    EXPECT_EQ(logged[1][8].toString(), QStringLiteral("53"));
    EXPECT_EQ(logged[1][7].toString(), QStringLiteral("120"));
}

TEST_F(ErrorLog, MailAndDiskTogetherWriteOneRowPerDatabase) {
    // The mail is opened once through the shell as a mailto link to the address, with a subject
    // and a body that repeats the error. The mail writes no second block, so error.log has a
    // single start line.
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n[email]\nAddress=help@example.com\n");
    trappedError();
    EXPECT_EQ(rows(modZizeVedi::errorLogPath()).size(), 1u);
    EXPECT_EQ(rows(modZizeVedi::systemLogPath()).size(), 1u);
    ASSERT_EQ(ui->shellOpened().size(), 1);
    const QUrl mail(ui->shellOpened()[0]);
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("help@example.com"));
    const QString query = mail.query(QUrl::FullyDecoded);
    EXPECT_TRUE(query.contains(QStringLiteral("subject=Remote Error Report From Dovrekin")));
    EXPECT_TRUE(
        query.contains(QStringLiteral("Halden ZizeVedi reports error 53 (File not found) occured in Dovrekin.")));
    EXPECT_TRUE(query.contains(QStringLiteral("Description:  File not found")));
    EXPECT_EQ(QString::fromUtf8(folder.readFile(QStringLiteral("error.log"))).count(QStringLiteral("Start Program")),
              1);
}

TEST_F(ErrorLog, MailAloneStillRecordsTheErrorButWritesNoFile) {
    // Without Write To Disk no text log appears, yet both databases get their row and the switch
    // is set.
    config("[preferences]\nSilent Run=1\n[email]\nAddress=help@example.com\n");
    trappedError();
    EXPECT_EQ(rows(modZizeVedi::errorLogPath()).size(), 1u);
    EXPECT_EQ(rows(modZizeVedi::systemLogPath()).size(), 1u);
    EXPECT_EQ(errorsSwitch(), QStringLiteral("True"));
    const QStringList files = QDir(paths::fromPath(folder.path())).entryList(QDir::Files);
    EXPECT_EQ(files, QStringList({"ErrCfg.ini", "ErrorLog.dat", "Quarnelis.ini", "SystemLog.dat"}));
}

TEST_F(ErrorLog, ReadOnlySettingsFileKeepsItsSwitchAndTheErrorIsStillLogged) {
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n");
    // A read-only settings file keeps its content and permissions through two errors. Both errors
    // still reach the database and error.log.
    const QByteArray before = "[Parameters]\r\nErrors=False\r\n";
    const auto settings = folder.writeFile(QStringLiteral("Quarnelis.ini"), before);
    std::filesystem::permissions(settings, std::filesystem::perms(0444));
    trappedError();
    trappedError();
    EXPECT_EQ(folder.readFile(QStringLiteral("Quarnelis.ini")), before);
    EXPECT_EQ(std::filesystem::status(settings).permissions(), std::filesystem::perms(0444));
    EXPECT_EQ(rows(modZizeVedi::errorLogPath()).size(), 2u);
    EXPECT_EQ(QString::fromUtf8(folder.readFile(QStringLiteral("error.log"))).count(QStringLiteral("Error No")), 2);
}

TEST_F(ErrorLog, MailAddressCannotAddRecipientsOrHeaders) {
    // The whole address lands in the mailto path, encoded, so its cc and bcc never become query
    // items of the link.
    config("[preferences]\nSilent Run=1\n[email]\nAddress=a@example.com?cc=b@example.com&bcc=c@example.com\n");
    trappedError();
    const QUrl mail(ui->shellOpened().at(0));
    EXPECT_EQ(mail.path(QUrl::FullyDecoded), QStringLiteral("a@example.com?cc=b@example.com&bcc=c@example.com"));
    const QUrlQuery query(mail);
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("cc")));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("bcc")));
    EXPECT_TRUE(query.hasQueryItem(QStringLiteral("subject")));
}

TEST_F(ErrorLog, NothingIsWrittenToTheCurrentDirectory) {
    // The current directory is switched to a separate empty folder so any write by relative path
    // would show up there.
    TempProgramFolder workDir;  // only its path is used: an empty current directory
    paths::setProgramFolder(folder.path());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(paths::fromPath(workDir.path())));
    config(
        "[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\nCapture To Disk=1\nLog File=Logs\\x.log\n"
        "[email]\nAddress=help@example.com\n[Log File]\nCircularLog=1\n");
    trappedError();
    QDir::setCurrent(before);
    // The log's Logs folder does not exist and is not created, so the text log is dropped while
    // the database row is still written.
    EXPECT_TRUE(QDir(paths::fromPath(workDir.path())).isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.file(QStringLiteral("Logs/x.log"))));  // its folder is missing
    EXPECT_EQ(rows(modZizeVedi::errorLogPath()).size(), 1u);
}

TEST_F(ErrorLog, UnwritableLogsAreSkippedAndTheProgramGoesOn) {
    // The log path names a folder and SystemLog.dat is not a database. Both writes fail, yet the
    // inner error is trapped and control returns to the outer procedure.
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\nCapture To Disk=1\nLog File=Logs\n");
    std::filesystem::create_directory(folder.file(QStringLiteral("Logs")));  // the log "file" is a folder
    folder.writeFile(QStringLiteral("SystemLog.dat"), "this is not a database");
    bool carriedOn = false;
    fsTrapped("frmMain", "Sub mOuter", [&] {
        fsTrapped("Global", "Sub gWriteSomething", [] { throw AppError(err::PermissionDenied); });
        carriedOn = true;
    });
    EXPECT_TRUE(carriedOn);
    // The broken database file is left byte for byte as it was.
    EXPECT_EQ(folder.readFile(QStringLiteral("SystemLog.dat")), QByteArray("this is not a database"));
    EXPECT_EQ(rows(modZizeVedi::errorLogPath()).size(), 1u);
    EXPECT_EQ(errorsSwitch(), QStringLiteral("True"));
}

TEST_F(ErrorLog, ReadOnlyFolderCostsOnlyTheWrites) {
    // The test is skipped for root, which can write into read-only folders.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    config("[log file]\nWrite To Disk=1\n");
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The trap's box is answered with OK.
    ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Program Error Intercepted"));
    trappedError();
    // Write permission is restored before the checks so the folder is usable again whatever they
    // find.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(folder.file(QStringLiteral("error.log"))));
    EXPECT_FALSE(std::filesystem::exists(modZizeVedi::errorLogPath()));
}

// A table that already exists in SystemLog.dat survives: its row is kept, and AppError is added
// beside it with one row.
TEST_F(ErrorLog, LaterTablesOfSystemLogAreKept) {
    {
        db::TableDef updates;
        updates.name = QStringLiteral("Updates");
        updates.fields.push_back({QStringLiteral("Version"), db::FieldType::Text, 50, false, {}});
        db::Database database = db::Database::openOrCreate(modZizeVedi::systemLogPath(), {updates});
        database.execute(QStringLiteral("INSERT INTO [Updates] ([Version]) VALUES (?)"), {QStringLiteral("5.0.1")});
    }
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n");
    trappedError();
    db::Database database = db::Database::open(modZizeVedi::systemLogPath());
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT [Version] FROM [Updates]")).toString(), QStringLiteral("5.0.1"));
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT COUNT(*) FROM [AppError]")).toInt(), 1);
}

TEST_F(ErrorLog, UpdaterRecordsItsOwnRow) {
    // The Updater row takes its name and version from setProgram, leaves user, computer and vendor
    // empty, and its log block uses the Updater captions.
    modZizeVedi::setProgram({QStringLiteral("Updater"), QStringLiteral("1.0.3"), modZizeVedi::Flavour::Updater});
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\n");
    trappedError();
    const auto row = rows(modZizeVedi::errorLogPath()).at(0);
    EXPECT_EQ(row[1].toString(), QStringLiteral("Updater"));
    EXPECT_EQ(row[2].toString(), QStringLiteral("1.0.3"));
    EXPECT_EQ(row[3].toString(), QString());
    EXPECT_EQ(row[4].toString(), QString());
    EXPECT_TRUE(row[12].isNull());
    const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
    EXPECT_TRUE(log.contains(detail(" Module", "frmMain")));
    EXPECT_TRUE(log.contains(detail("Error No. ", "53")));
    // A monitoring installation has no Quarnelis.ini and must not get one.
    EXPECT_FALSE(std::filesystem::exists(folder.file(QStringLiteral("Quarnelis.ini"))));
    // When Quarnelis.ini is present, the Updater still sets its Errors switch to True.
    folder.writeFile(QStringLiteral("Quarnelis.ini"), "[Parameters]\nErrors=False\n");
    trappedError();
    EXPECT_EQ(errorsSwitch(), QStringLiteral("True"));
}

}  // namespace
