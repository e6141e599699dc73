/*
 * Builds the common fixture for the state property list window's tests. Each test starts with the
 * program-wide variables cleared and the trap reset, and with a report file copied from the
 * template and named as the open file. Helpers write the state list and settings into the
 * temporary folder and run SQL on the report file. caList and razList also set gCAMode, so the
 * tests call one of them before openWindow. The window helpers read the grids back as plain
 * strings and queue dialog scripts on the scripted UI scope, and a script must be queued before
 * the click that shows its dialog.
 */
#include "lookup_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTableWidget>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/datagrid_qt.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "support/report_template.h"

namespace {

// Every program-wide variable the window reads or writes, back to how a start finds it.
void resetLookupState() {
    // Runs in both the constructor and the destructor, so picks, mode flags, chosen numbers and
    // the property number left by one test never reach the next one.
    gDBFullPath.clear();
    gCAMode = false;
    gShowMode.clear();
    gResetProjectID = false;
    gPropPicked = false;
    gPropPicked2 = false;
    gPropGetChosen = false;
    gPropGetOK = false;
    gPropGetNew = false;
    gPropGetAdminMode.clear();
    gSelectedCTCACNumber.clear();
    gSelectedProjectID.clear();
    gSelectedPropName.clear();
    gAddEditMode.clear();
    gAdminPasswordEntry.clear();
    gMinSetAsideElection = 0;
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
}

// A field that is not named is simply absent from the entry; the shorter entries below use this to
// leave out BINs, the election or the affiliates.
StateListEntry entry(std::initializer_list<std::pair<const char*, db::Value>> fields) {
    StateListEntry made;
    for (const auto& [field, value] : fields) {
        made[QLatin1String(field)] = value;
    }
    return made;
}

}  // namespace

LookupTest::LookupTest() {
    // The trap is reset on both sides of each test, so a trap set during one test does not carry
    // into another.
    modZizeVedi::resetTrap();
    resetLookupState();
    // Each test gets its own copy of the template, so rows and triggers a test adds to the report
    // file are not seen by other tests.
    file = folder.copyIn(templateReportFile(), QStringLiteral("Oak Court.raz"));
    // Tests may point gDBFullPath elsewhere afterwards; the create tests point it at a file that
    // does not exist.
    gDBFullPath = paths::fromPath(file);
}

LookupTest::~LookupTest() {
    // Cleanup runs in the reverse order of the constructor.
    resetLookupState();
    modZizeVedi::resetTrap();
}

// The second entry's ManagementName differs from the first only in letter case, and its city and
// contact match, while its other management fields are absent; the create tests rely on this to
// expect a match with the stored company. The create tests expect one review BIN per building, for
// example 3 for the first entry and 12 for the second, and none when NumBuildings is missing.
std::vector<StateListEntry> LookupTest::caEntries() {
    return {
        entry({{"CTCACNumber", "CA-2010-123"},
               {"ProjectName", "Sunset Villas"},
               {"ProjectAddress", "100 Ocean Ave"},
               {"ProjectCity", "San Francisco"},
               {"ProjectZip", "94110"},
               {"NumBuildings", 3},
               {"BINRange", "CA10123-CA10125"},
               {"FederalSetAside", "20/50"},
               {"ManagementName", "Bay Management"},
               {"ManagementAddress", "1 Market St"},
               {"ManagementCity", "San Francisco"},
               {"ManagementState", "CA"},
               {"ManagementZip", "94105"},
               {"ManagementContact", "Ann Lee"},
               {"ManagementPhone", "415-555-0100"},
               {"ManagementEmail", "ann@bay.test"},
               {"OwnerName", "Sunset LP"},
               {"OwnerAddress", "2 Pine St"},
               {"OwnerCity", "San Francisco"},
               {"OwnerState", "CA"},
               {"OwnerZip", "94104"},
               {"OwnerContact", "Bob Roe"},
               {"OwnerPhone", "415-555-0101"},
               {"OwnerEmail", "bob@sunset.test"},
               {"GeneralPartnerName", "Sunset GP Inc"}}),
        entry({{"CTCACNumber", "CA-2010-140"},
               {"ProjectName", "Oak Court"},
               {"ProjectAddress", "1 Main St"},
               {"ProjectCity", "Fresno"},
               {"ProjectZip", "93721"},
               {"NumBuildings", 12},
               {"BINRange", "CA10140A-CA10140L"},
               {"FederalSetAside", "40/60"},
               {"ManagementName", "BAY MANAGEMENT"},
               {"ManagementCity", "San Francisco"},
               {"ManagementContact", "Ann Lee"},
               {"OwnerName", "Oak Court Partners"},
               {"OwnerCity", "Fresno"}}),
        entry({{"CTCACNumber", "CA-2011-007"},
               {"ProjectName", "Golden Lofts"},
               {"ProjectAddress", "9 Mission St"},
               {"ProjectCity", "SAN FRANCISCO EAST"},
               {"ProjectZip", "94103"},
               {"NumBuildings", 1},
               {"BINRange", "CA11007"},
               {"FederalSetAside", "Average Income"}}),
        entry({{"CTCACNumber", "CA-2012-003"},
               {"ProjectName", "Elm Yard"},
               {"ProjectAddress", "5 Elm St"},
               {"ProjectCity", "Sacramento"},
               {"ProjectZip", "95814"}}),
        entry({{"CTCACNumber", "CA-2016-050"},
               {"ProjectName", "Birch Row"},
               {"ProjectAddress", "8 Birch Ln"},
               {"ProjectCity", "San Jose"},
               {"ProjectZip", "95112"},
               {"NumBuildings", 0},
               {"BINRange", "CA16050"},
               {"FederalSetAside", "20/50"}}),
    };
}

// The true argument marks the California form of the list file; a test can pass its own entries in
// place of the default five.
void LookupTest::caList(const std::vector<StateListEntry>& entries) {
    gCAMode = true;
    writeStateListFile(folder.file(QStringLiteral("CAProps.dat")), true, entries);
}

// Calling this after caList, as the admin tests do, leaves CAProps.dat in the folder and sets
// gCAMode to false.
void LookupTest::razList() {
    gCAMode = false;
    writeStateListFile(folder.file(QStringLiteral("RAZProps.dat")), false,
                       {entry({{"CTCACNumber", "HI-2010-001"},
                               {"ProjectName", "Aloha Gardens"},
                               {"ProjectCity", "Honolulu"},
                               {"ProjectState", "HI"},
                               {"FederalSetAside", "20/50"}}),
                        entry({{"CTCACNumber", "HI-2011-002"},
                               {"ProjectName", "Kona Vista"},
                               {"ProjectCity", "Kailua-Kona"},
                               {"ProjectState", "HI"},
                               {"FederalSetAside", "40/60"}}),
                        entry({{"CTCACNumber", "TX-2010-003"},
                               {"ProjectName", "Lone Star"},
                               {"ProjectCity", "Austin"},
                               {"ProjectState", "TX"}})});
}

// The value is written to the folder's settings file at once, so a window opened after the call
// reads it, while one already open was built with the earlier value.
void LookupTest::setting(const QString& section, const QString& key, const QString& value) {
    ini::write(section, key, value, folder.file(QStringLiteral("Quarnelis.ini")));
}

// PropSiteState is always 'CA'. The project ID is stored exactly as passed, so the create test can
// store "ca-2010-123" in lower case and still expect the window to find it as a duplicate. The new
// row's key is returned so a test can make it the current property through gPropNumber.
int LookupTest::property(const QString& name, const QString& projectID) {
    db::Database db = db::Database::open(file);
    db.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState]) VALUES (?, ?, 'CA')"),
               {name, projectID});
    return static_cast<int>(db.lastInsertId());
}

// Opens the report file anew for each statement, so no transaction spans two helper calls.
void LookupTest::execute(const QString& sql, const db::Params& params) {
    db::Database::open(file).execute(sql, params);
}

db::Value LookupTest::value(const QString& sql, const db::Params& params) {
    return db::Database::open(file).scalar(sql, params);
}

// The table name is placed between brackets as passed, so it must be a plain table name.
long long LookupTest::count(const QString& table) {
    return value(QStringLiteral("SELECT COUNT(*) FROM [") + table + QStringLiteral("]")).toLongLong();
}

// Constructing the window runs its load. processEvents lets the pending show events run before a
// test reads the widgets. The caller owns the window, and assigning a new one destroys the
// previous window.
std::unique_ptr<frmPropertyCAGet> LookupTest::openWindow() {
    auto window = std::make_unique<frmPropertyCAGet>();
    window->show();
    QApplication::processEvents();
    return window;
}

QStringList LookupTest::shownNumbers(const frmPropertyCAGet& window) {
    QStringList numbers;
    // The number of rows comes from the grid, while the values come from the window's data, read
    // row by row at the same index.
    for (int row = 0; row < window.grdProperty->rows(); ++row) {
        numbers << window.datCAProps.value(row, QStringLiteral("CTCACNumber")).toString();
    }
    return numbers;
}

void LookupTest::choose(frmPropertyCAGet& window, const QString& number) {
    // When the number is not shown, indexOf gives -1 and the fatal assertion returns from this
    // helper only; the test records the failure with the number and carries on.
    const int row = shownNumbers(window).indexOf(number);
    ASSERT_GE(row, 0) << number.toStdString();
    // Only the current index moves; the row-change handler is not called here, and a test that
    // needs it calls it itself.
    window.grdProperty->setCurrentIndex(window.grdProperty->model()->index(row, 0));
}

QStringList LookupTest::reviewBINs(const frmPropertyCAGet& window, int column) {
    QStringList bins;
    const QTableWidget& grid = *window.grdBuildings;
    // The last grid row is the empty row for a new building and is skipped: with 4 grid rows, 3
    // BINs are read. A cell with no item gives an empty string.
    for (int row = 0; row + 1 < grid.rowCount(); ++row) {
        bins << (grid.item(row, column) != nullptr ? grid.item(row, column)->text() : QString());
    }
    return bins;
}

// The name and the actions are captured by value because the script runs later, when the window
// under test shows its modal dialog.
void LookupTest::expectDialog(const QString& objectName, std::function<void(QDialog&)> actions) {
    ui->expectModal(ScriptedUi::shown([objectName, actions](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), objectName);
        actions(dialog);
    }));
}
