/*
 * Sets up and tears down the shared state of the set-up dialog tests, and supplies helpers that
 * build and inspect report files, settings and staging data. The constructor and destructor both
 * reset the error trap and the program-wide globals. HOME is pointed at a temporary folder and
 * restored at the end. Report files start as copies of the template, and rows are then added with
 * direct SQL. Tests compare the settings bytes and the folder listings taken before and after an
 * action. ForeignLock holds the file lock the way a second running copy would.
 */
#include "setup_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "legacy_report_builder.h"
#include "platform/db/lockfile.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/reportfile_hooks.h"
#include "support/interim_template.h"
#include "support/report_template.h"

namespace {

// Runs from both the constructor and the destructor, so globals a test changed never reach the
// next test. gMultiBINImport is reset to the string "False", not to a bool.
void resetAnswers() {
    gSetupMode.clear();
    gIsMonitor = false;
    gCAMode = false;
    gCalledFromRAZAnalysis = false;
    gStartupSetup = false;
    gAddNewProperty = false;
    gMultiBINImport = QStringLiteral("False");
    gSetupCancelled = false;
    gSetupCompleted = false;
    gNewFileCreated = false;
    gNewReportFile.clear();
    gLoadCTCACProperty = false;
    gDBFullPath.clear();
    gFileName.clear();
    gState.clear();
    gPropNumber = 0;
    gPropertyName.clear();
    gXMLLoadRunning = false;
    gXMLReload = false;
    gXMLReimport = false;
    gDBRefused = false;
    gAnnounceMode.clear();
    gXMLSourceFile.clear();
    gXMLImportDone = false;
    gXMLIncomeAveraging = false;
    gMinSetAsideElection = 0;
}

}  // namespace

// HOME is saved before it is replaced so the destructor can put it back. The template is copied
// into the program folder as Quarnelis.dat.
SetupReportTest::SetupReportTest() {
    modZizeVedi::resetTrap();
    resetAnswers();
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", homeDir.path().toUtf8());
    folder.copyIn(templateReportFile(), QStringLiteral("Quarnelis.dat"));
}

// Clears the announce handler and main-window hooks a test may have installed, so no callback
// outlives the fixture.
SetupReportTest::~SetupReportTest() {
    qputenv("HOME", oldHome_);
    setAnnounceHandler({});
    setupreport::setMainWindowHooks({});
    modZizeVedi::resetTrap();
    resetAnswers();
}

std::filesystem::path SetupReportTest::makeReportFile(const std::filesystem::path& file,
                                                      const QStringList& properties) {
    // copy_file with default options throws if `file` already exists, so each call needs a fresh
    // path. Each property gets project ID "ID-" plus its name, e.g. "Ash Grove" gives "ID-Ash
    // Grove".
    std::filesystem::copy_file(templateReportFile(), file);
    for (const QString& name : properties) {
        addProperty(file, name, QStringLiteral("ID-") + name);
    }
    return file;
}

qint64 SetupReportTest::addProperty(const std::filesystem::path& file, const QString& name, const QString& projectId,
                                    bool newImportProp) {
    db::Database db = db::Database::open(file);
    db.execute(QStringLiteral("INSERT INTO [Property] ([ProjectID], [PropName], [PropSiteState], [NewImportProp]) "
                              "VALUES (?, ?, ?, ?)"),
               {projectId, name, QStringLiteral("CA"), newImportProp});
    // Tests use this id as the new property's PropNumber when adding children or counting rows.
    return db.lastInsertId();
}

void SetupReportTest::addChildren(const std::filesystem::path& file, qint64 propNumber) {
    db::Database db = db::Database::open(file);
    // The building, unit and event rows all carry PropNumber p, so a count filtered on
    // [PropNumber] finds each of them.
    const auto p = static_cast<long long>(propNumber);
    db.execute(QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [ProjectID], [BldgNumber], [BldgState]) "
                              "VALUES (?, ?, ?, ?)"),
               {p, "X", "CA-01", "CA"});
    db.execute(QStringLiteral("INSERT INTO [Units] ([PropNumber], [ProjectID], [BldgNumber], [BldgState], [UnitID]) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {p, "X", "CA-01", "CA", "101"});
    db.execute(QStringLiteral("INSERT INTO [UnitEvents] ([ProjectID], [PropNumber], [BldgNumber], [BldgState], "
                              "[UnitID], [EventDate], [EventType], [EventNumber]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {"X", p, "CA-01", "CA", "101", "2024-03-01", "MI", 1});
}

qint64 SetupReportTest::count(const std::filesystem::path& file, const QString& table, const QString& where,
                              const db::Params& params) {
    db::Database db = db::Database::open(file);
    // The table name is pasted into the SQL text, while values in `where` are bound through
    // `params`. An empty `where` counts the whole table.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table);
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where;
    }
    return db.scalar(sql, params).toLongLong();
}

namespace {

// The tables that report files of every generation have, as an old file may hold them.
void makeOldReportTables(db::Database& db, const QString& unitEventsFields) {
    // These tables get only a PropNumber column; UnitEvents alone takes the caller's column list.
    for (const char* table : {"Property", "Buildings", "Units", "Member"}) {
        db.execute(QStringLiteral("CREATE TABLE [%1] ([PropNumber] INTEGER)").arg(table));
    }
    db.execute(QStringLiteral("CREATE TABLE [UnitEvents] (%1)").arg(unitEventsFields));
}

}  // namespace

void SetupReportTest::makeVersion350(const std::filesystem::path& file) {
    db::Database db = db::Database::create(file);
    makeOldReportTables(db, QStringLiteral("[PropNumber] INTEGER, [RD] TEXT"));
}

void SetupReportTest::makeTextFile(const std::filesystem::path& file) {
    QFile out(QString::fromStdString(file.string()));
    // ASSERT_TRUE returns from this void function on failure, so nothing is written to an unopened
    // file.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("This is a letter to the tenants, not a report file.\n");
}

// The backup file receives DBPath and FileName but never State.
void SetupReportTest::writeSettings(const QString& reportFolder, const QString& name, const QString& state) {
    const auto settings = folder.file(QStringLiteral("Quarnelis.ini"));
    const auto backup = folder.file(QStringLiteral("DBPathBUP.ini"));
    ini::write(QStringLiteral("Parameters"), QStringLiteral("DBPath"), reportFolder, settings);
    ini::write(QStringLiteral("Parameters"), QStringLiteral("FileName"), name, settings);
    ini::write(QStringLiteral("Parameters"), QStringLiteral("State"), state, settings);
    ini::write(QStringLiteral("Parameters"), QStringLiteral("DBPath"), reportFolder, backup);
    ini::write(QStringLiteral("Parameters"), QStringLiteral("FileName"), name, backup);
}

QString SetupReportTest::setting(const QString& key, const QString& file) const {
    return ini::read(QStringLiteral("Parameters"), key, QString(), folder.file(file));
}

QByteArray SetupReportTest::settingsBytes() const {
    // The separator keeps the two files apart, so a value that moves from one file to the other
    // still changes the bytes.
    return folder.readFile(QStringLiteral("Quarnelis.ini")) + "\n--\n" +
           folder.readFile(QStringLiteral("DBPathBUP.ini"));
}

void SetupReportTest::makeStagingDatabase() {
    db::Database db = db::Database::create(folder.file(QStringLiteral("XMLImport.dat")));
    for (const char* table : {"project", "building", "unit", "event", "member", "member_race", "member_ethnicities",
                              "other_program_type"}) {
        // Each of the eight tables gets one row, which is why a full staging database counts 8
        // rows in the tests.
        db.execute(QStringLiteral("CREATE TABLE [%1] ([id] INTEGER, [value] TEXT)").arg(QLatin1String(table)));
        db.execute(QStringLiteral("INSERT INTO [%1] VALUES (?, ?)").arg(QLatin1String(table)), {1, "staged"});
    }
}

void SetupReportTest::installInterimTemplate() {
    folder.copyIn(interimTemplateFile(), QStringLiteral("XMLInterim.dat"));
}

std::filesystem::path SetupReportTest::vendorFile(const QByteArray& body, const QString& name) {
    std::filesystem::create_directories(home() / "exports");
    const std::filesystem::path file = home() / "exports" / name.toStdString();
    QFile out(text(file));
    // EXPECT rather than ASSERT, because this function returns a value; after a failed open, the
    // path is still returned.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(body);
    return file;
}

std::unique_ptr<frmSetupReport> SetupReportTest::openDialog(const QString& mode) {
    // The mode is set before construction because the dialog's load step runs while it is built.
    gSetupMode = mode;
    return std::make_unique<frmSetupReport>();
}

QString SetupReportTest::listing(const std::filesystem::path& root) {
    QStringList lines;
    // Hidden files are included so lock files left behind show up. Sorting makes the text
    // independent of iteration order.
    QDirIterator it(QString::fromStdString(root.string()), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        lines << it.filePath() + QStringLiteral(" ") + QString::number(it.fileInfo().size());
    }
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

QString SetupReportTest::text(const std::filesystem::path& path) { return paths::fromPath(path); }

void answerInput(ScriptedUi& ui, const QString& title, const QString& text) {
    ui.expectModal(ScriptedUi::shown([text](QDialog& box) {
                       // A null QString cancels the box. An empty but non-null string is typed in
                       // and confirmed with OK.
                       if (text.isNull()) {
                           box.findChild<QPushButton*>("cmdCancel")->click();
                           return;
                       }
                       box.findChild<QLineEdit*>("txtInput")->setText(text);
                       box.findChild<QPushButton*>("cmdOK")->click();
                   }),
                   title);
}

ForeignLock::ForeignLock(const std::filesystem::path& file) : path_(db::LockFile::pathFor(file)) {
    // O_CREAT makes the lock file if it is missing. LOCK_NB makes a lock already held elsewhere
    // fail at once, and that failure is recorded as a test failure rather than thrown.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
}

ForeignLock::~ForeignLock() {
    // A failed open leaves fd_ at -1, so neither unlink nor close runs. Otherwise the lock file is
    // unlinked while the lock is still held, then closed.
    if (fd_ >= 0) {
        ::unlink(path_.c_str());
        ::close(fd_);
    }
}
