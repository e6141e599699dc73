/*
 * TicTest adds frmUnitsCAEvent handling to EntryTest. SetUp resets the event globals and fixes the
 * state to TX. open() builds the window and shows it only if its load succeeded. listRows, field
 * and members then read the grid and the database for a certification key.
 */
#include "tic_fixture.h"

#include <QApplication>

#include "certification/frmUnitsCAEvent.h"
#include "certification/ticlist.h"
#include "common/globals.h"
#include "platform/datagrid_qt.h"

TicTest::TicTest() = default;
TicTest::~TicTest() = default;

void TicTest::SetUp() {
    EntryTest::SetUp();
    gEditingEvent = false;
    gEventUpgraded = false;
    gHUDWarningYes = false;
    gAnnounceAnswer.clear();
    gState = QStringLiteral("TX");
}

void TicTest::TearDown() {
    // The window is destroyed first, before the globals are cleared and before the base fixture
    // tears down.
    window_.reset();
    gEditingEvent = false;
    gState.clear();
    EntryTest::TearDown();
}

frmUnitsCAEvent& TicTest::open() {
    window_ = std::make_unique<frmUnitsCAEvent>();
    // A window whose load failed is returned unshown so tests can inspect that failure.
    if (!window_->loadFailed()) {
        window_->show();
        QApplication::processEvents();
    }
    return *window_;
}

void TicTest::closeWindow() { window_.reset(); }

QStringList TicTest::listRows() {
    QStringList rows;
    const RecordTableModel& model = window_->grdUnitEvents->records();
    for (int row = 0; row < model.rowCount(); ++row) {
        // Each grid row becomes its type, date and head text joined by single spaces.
        rows << model.displayText(row, tic::colType) + QLatin1Char(' ') + model.displayText(row, tic::colDate) +
                    QLatin1Char(' ') + model.displayText(row, tic::colHead);
    }
    return rows;
}

db::Value TicTest::field(const unitentry::CertificationKey& key, const QString& name) {
    db::Params params;
    // certificationWhere appends its bound values to params and returns the clause. The column
    // name is spliced into the SQL text.
    const QString where = unitentry::certificationWhere(key, params);
    return db().scalar(QStringLiteral("SELECT [%1] FROM [UnitEvents] WHERE ").arg(name) + where, params);
}

long long TicTest::members(const unitentry::CertificationKey& key) {
    db::Params params;
    const QString where = unitentry::memberLevelCertificationWhere(key, params);
    return count(QStringLiteral("SELECT COUNT(*) FROM [Member] WHERE ") + where, params);
}
