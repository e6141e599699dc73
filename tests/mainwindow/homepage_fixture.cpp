/*
 * Supports the main-window tests. ReportRows keeps one open connection to a report file and
 * inserts the Property, Buildings, Units and UnitEvents rows a test needs. HomePageTest's SetUp
 * prepares a temporary program folder with a reporting year, an FTP server on a closed port and an
 * empty California list before any frmMain starts. It also routes each maintenance-dialog
 * announcement into the announced lists and gives the window a per-process instance name. TearDown
 * destroys the window first, then removes those hooks and clears every global resetProgramState
 * lists.
 */
#include "homepage_fixture.h"

#include <QCoreApplication>
#include <QDialog>

#include "common/announce_hook.h"
#include "common/global_instance_qt.h"
#include "common/globals.h"
#include "common/maintenanceview.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "support/local_ftp_server.h"
#include "support/report_template.h"
#include "verification/hudverification.h"

namespace {

// The process id keeps test processes running at the same time from sharing one instance name.
// SetUp and TearDown compute the same string, so TearDown stops the listener under the name the
// window was given.
QString instanceName() { return QStringLiteral("dovrekin-mainwindow-test-%1").arg(QCoreApplication::applicationPid()); }

}  // namespace

// ---- rows ---------------------------------------------------------------------------------------------

ReportRows::ReportRows(const std::filesystem::path& file) : db_(db::Database::open(file)) {}

// ProjectID is "P-" plus the first three characters of the name, so "Alder Court" gives "P-Ald".
// An empty setAside stores NULL in MinSetAsideElection, and the city is always Austin.
int ReportRows::property(const QString& name, const QString& setAside, const QString& state, bool bondRHTF) {
    db_.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], [PropSiteCity], "
                               "[MinSetAsideElection], [HI_BOND_RHTF]) VALUES (?, ?, ?, ?, ?, ?)"),
                {name, QStringLiteral("P-") + name.left(3), state, QStringLiteral("Austin"),
                 setAside.isEmpty() ? db::Value() : db::Value(setAside), bondRHTF});
    // Read right after the insert on the same connection, so it is the new property's PropNumber.
    return static_cast<int>(db_.lastInsertId());
}

void ReportRows::building(int prop, const QString& bin, const QString& address) {
    db_.execute(QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState], [BldgStreetAddress], "
                               "[BldgCity], [BldgZip]) VALUES (?, ?, 'TX', ?, 'Austin', '78701')"),
                {prop, bin, address});
}

void ReportRows::unit(int prop, const QString& bin, const QString& unitID) {
    db_.execute(
        QStringLiteral("INSERT INTO [Units] ([PropNumber], [BldgNumber], [BldgState], [UnitID], [NumOfBedrooms], "
                       "[SquareFootage]) VALUES (?, ?, 'TX', ?, 2, 800)"),
        {prop, bin, unitID});
}

// The caller supplies EventNumber, which defaults to 1. The event type is always 'MI' and the
// building state always 'TX'.
void ReportRows::certification(int prop, const QString& bin, const QString& unitID, const QString& date, int number,
                               const QString& unitType) {
    db_.execute(
        QStringLiteral("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [BldgState], [UnitID], [EventDate], "
                       "[EventType], [EventNumber], [UnitType]) VALUES (?, ?, 'TX', ?, ?, 'MI', ?, ?)"),
        {prop, bin, unitID, date, number, unitType});
}

void ReportRows::set(const QString& sql, const db::Params& params) { db_.execute(sql, params); }

// Inside one transaction, a recursive CTE inserts 2000 Property rows, each name padded with the
// 200 hex characters of a 100-byte zero blob, and then all of them are deleted. The file grows and
// keeps the freed pages for a compaction to reclaim.
void ReportRows::leaveFreePages() {
    db::Transaction transaction(db_);
    db_.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO [Property] ([PropName]) SELECT printf('Gone %d %s', i, hex(zeroblob(100))) "
                       "FROM n"));
    db_.execute(QStringLiteral("DELETE FROM [Property] WHERE [PropName] LIKE 'Gone %'"));
    transaction.commit();
}

// Returns the first column of the first row as a number, which suits COUNT(*) queries.
long long ReportRows::count(const QString& sql, const db::Params& params) {
    return db_.scalar(sql, params).toLongLong();
}

// ---- the fixture ----------------------------------------------------------------------------------------

void resetProgramState() {
    gDBFullPath.clear();
    gDBPath.clear();
    gFileName.clear();
    gNewReportFile.clear();
    gNewFileCreated = false;
    gStartupSetup = false;
    gDBRefused = false;
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
    gMinSetAsideElection = 0;
    gHawaiiBondRHTF = false;
    gBldgNumber.clear();
    // These two are db::Value and are reset to a default Value rather than to an empty string.
    gBldgState = db::Value();
    gBldgStreetAddress = db::Value();
    gUnitID.clear();
    gCAMode = false;
    gIsMonitor = false;
    gCalledFromRAZAnalysis = false;
    gVerifyHUD.clear();
    gReportingYear.clear();
    gAnnounceMode.clear();
    gHUDWarningYes = false;
    gXMLImportAnswer.clear();
    gAddPropFromXML = false;
    gSetupMode.clear();
    gSetupCancelled = false;
    gSetupCompleted = false;
    gLoadCTCACProperty = false;
    gAddNewProperty = false;
    gAddEditMode.clear();
    gShowMode.clear();
    gPropPicked = false;
    gPropPicked2 = false;
    gPropertySaved = false;
    gPropertyCASaved = false;
    gPropCAChanged = false;
    gPropertyCARefresh = false;
    gLastGridLevel.clear();
    gXMLImportDone = false;
    gDataChanged = false;
    gHUDCheckRun = false;
    gHUDCheckRequested = false;
}

void HomePageTest::SetUp() {
    // Globals are cleared first, so the settings and hooks below start from a clean state.
    resetProgramState();
    std::filesystem::create_directories(reportsFolder());
    // Year 2024 matches the '2024HudRan' marker rows the activation tests insert or expect.
    setting(QStringLiteral("ReportingYear"), QStringLiteral("ReportPeriod"), QStringLiteral("2024"));
    // The start downloads the edition's state list: from a port where nothing listens that fails at
    // once and says nothing. The California list the reconciliation reads is there, and empty.
    setting(QStringLiteral("FTPConfig"), QStringLiteral("ServerName"), QStringLiteral("127.0.0.1"));
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Port"), QString::number(LocalFtpServer::closedPort()));
    db::Database::create(program.file(QStringLiteral("CAProps.dat")))
        .execute(QStringLiteral("CREATE TABLE [CAProps] ([CTCACNumber] TEXT, [ProjectName] TEXT)"));
    // Each showing appends both the mode and the whole-file flag, so announced and announcedForAll
    // keep the same length and index i of each describes the same showing.
    setAnnounceHandler([this] {
        announced << gAnnounceMode;
        announcedForAll << gHUDCheckRequested;
    });
    // Installed before start() builds any frmMain, together with the instance name below.
    frmMain::setProgramEnd([] {});
    frmMain::setInstanceName(instanceName());
}

void HomePageTest::TearDown() {
    // The window goes first, while the announce handler, the program end and the instance name it
    // was given are still in place.
    window_.reset();
    setAnnounceHandler({});
    frmMain::setProgramEnd({});
    gStopInstanceListening(instanceName());
    resetProgramState();
}

std::filesystem::path HomePageTest::reportsFolder() const { return program.path() / "Reports"; }

// Appends ".raz" to the name. std::filesystem::copy_file with default options throws if the target
// exists, so each name can be made only once per test.
std::filesystem::path HomePageTest::reportFile(const QString& name) {
    const auto file = reportsFolder() / paths::toPath(name + QStringLiteral(".raz"));
    std::filesystem::copy_file(templateReportFile(), file);
    return file;
}

void HomePageTest::setting(const QString& section, const QString& key, const QString& value) {
    ini::write(section, key, value, program.file(QStringLiteral("Quarnelis.ini")));
}

// An empty folder means the reports folder; a given folder is written as it stands.
void HomePageTest::settingsNameFile(const QString& name, const QString& folder) {
    setting(QStringLiteral("Parameters"), QStringLiteral("DBPath"),
            folder.isEmpty() ? paths::fromPath(reportsFolder()) : folder);
    setting(QStringLiteral("Parameters"), QStringLiteral("FileName"), name);
}

// Can read any ini file in the program folder, Quarnelis.ini by default.
QString HomePageTest::readSetting(const QString& section, const QString& key, const QString& file) {
    return ini::read(section, key, QString(), program.file(file));
}

// Keeps the window in window_ so that window() and TearDown can reach it. A start that does not
// return Continue is recorded as a failure, but the window is still returned.
frmMain& HomePageTest::start() {
    window_ = std::make_unique<frmMain>();
    EXPECT_EQ(window_->start(), frmMain::LoadResult::Continue);
    return *window_;
}

void HomePageTest::expectWindow(const QString& objectName, std::function<void()> actions) {
    // The expectation is queued before the code that opens the modal window. actions run inside
    // the shown callback, before done(Rejected) ends the window's exec.
    ui->expectModal(ScriptedUi::shown([objectName, actions](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), objectName);
        if (actions) {
            actions();
        }
        // Closed as the window would close itself once it has answered (its own Cancel asks more).
        dialog.done(QDialog::Rejected);
    }));
}

void HomePageTest::verifyWhenAnnounced() {
    // Replaces SetUp's recording handler, so announced and announcedForAll stop growing. QuietView
    // ignores every progress call, so the verification runs without showing anything.
    struct QuietView : MaintenanceView {
        void setTask(const QString&) override {}
        void showProgressBar() override {}
        void advance(qint64, qint64) override {}
        void fileSkipped(const QString&, int) override {}
        void letEventsRun() override {}
    };
    setAnnounceHandler([] {
        QuietView view;
        mHUDLocateMissing_ALL_Data(view);
    });
}

// The const_cast only removes const from ui so that messageTitles can be called through it.
QStringList HomePageTest::messageTitles() const { return const_cast<ScriptedUiScope&>(ui)->messageTitles(); }
