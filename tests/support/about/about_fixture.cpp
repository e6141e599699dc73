/*
 * Helpers shared by the about box tests. Construction puts back the program-wide globals the
 * window uses and installs announce and update-check hooks that only count calls. Destruction
 * removes the hooks and resets the globals again, so no test sees another's state. open() sets the
 * display mode and then builds, shows and runs the window. reportFile() makes a report file,
 * inserts its property and marks it as the open file, and unitValues() reads that file back.
 */
#include "about_fixture.h"

#include <QApplication>
#include <QClipboard>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/updatecheck_hook.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "support/report_template.h"

namespace {

void resetAboutState() {
    gCAMode = false;
    gIsMonitor = false;
    gShowMode.clear();
    gDBFullPath.clear();
    gPropertyName.clear();
    // 21 is the port these tests treat as the starting FTP port.
    gFTPPort = 21;
    gVerifyHUD = QStringLiteral("OFF");
    gHUDCheckRun = false;
    gAnnounceMode.clear();
}

}  // namespace

AboutTest::AboutTest() {
    resetAboutState();
    modZizeVedi::resetTrap();
    // The announce hook records how often a maintenance dialog was asked for and the mode that
    // gAnnounceMode held at that moment.
    setAnnounceHandler([this] {
        ++announced;
        announceMode = gAnnounceMode;
    });
    setUpdateCheckHandler([this] { ++updateChecks; });
}

AboutTest::~AboutTest() {
    // The hooks capture this fixture and are cleared before it goes away.
    setAnnounceHandler({});
    setUpdateCheckHandler({});
    resetAboutState();
}

void AboutTest::setting(const char* section, const char* key, const QString& value) {
    ini::write(section, key, value, folder.file(kSettingsIni));
}

QString AboutTest::stored(const char* section, const char* key) const {
    return ini::read(section, key, QStringLiteral("(none)"), folder.file(kSettingsIni));
}

std::unique_ptr<frmAbout> AboutTest::open(const QString& mode) {
    // The mode is stored in the global before the window is made.
    gShowMode = mode;
    auto window = std::make_unique<frmAbout>();
    window->setHomePage({[this] { ++hudPresentations; }, [this] { ++gridRefreshes; }});
    window->show();
    // Lets events queued by show() run before the test works with the window.
    QApplication::processEvents();
    return window;
}

std::filesystem::path AboutTest::reportFile() {
    const std::filesystem::path file = folder.file("Oak.raz");
    // copy_file fails when the target exists, so this can be called at most once per test.
    std::filesystem::copy_file(templateReportFile(), file);
    db::Database db = db::Database::open(file);
    db.execute(
        "INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState]) VALUES ('Oak Court', "
        "'CA-2010-140', 'CA')");
    const long long prop = db.lastInsertId();
    // Both buildings get a unit "101", so a sheet row must match on building number as well as
    // unit ID.
    for (const char* bin : {"CA1000001", "CA1000002"}) {
        db.execute("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState]) VALUES (?, ?, 'CA')",
                   {prop, bin});
        db.execute(
            "INSERT INTO [Units] ([PropNumber], [ProjectID], [BldgNumber], [UnitID]) VALUES (?, "
            "'CA-2010-140', ?, '101')",
            {prop, bin});
    }
    // Setting these globals makes the new file the open report file for the window.
    gDBFullPath = paths::fromPath(file);
    gPropertyName = QStringLiteral("Oak Court");
    return file;
}

QString AboutTest::unitValues(const QString& bin, const QString& unitID) {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    db::Recordset rs = db.openRecordset(
        "SELECT [NumOfBedrooms], [SquareFootage] FROM [Units] WHERE [BldgNumber] = ? AND [UnitID] = ?", {bin, unitID});
    // A null field prints as "-", so an untouched unit reads "-/-" and an imported one reads, for
    // example, "2/850".
    const auto shown = [](const db::Value& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
    return shown(rs.field(0)) + "/" + shown(rs.field(1));
}

QString AboutTest::clipboard() { return QApplication::clipboard()->text(); }
