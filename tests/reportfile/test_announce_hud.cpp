// The maintenance dialog's HUD task: the whole-file verification runs while the dialog shows its
// heading and bar, and the dialog closes by itself.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "reportfile/frmAnnounce_register.h"
#include "support/report_template.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

namespace {

// The fixture is one property, one building and one unit with no certification in 2024, run
// through the whole-file HUD task by way of gShowAnnounce.
TEST(MaintenanceDialogHud, MarksTheReportFileAndClosesItself) {
    // Clears error-trap state that an earlier test may have left behind.
    modZizeVedi::resetTrap();
    TempProgramFolder folder;
    ScriptedUiScope ui;
    const auto file = folder.copyIn(templateReportFile(), QStringLiteral("Oak.raz"));
    {
        db::Database db = db::Database::open(file);
        db.execute("INSERT INTO [Property] ([PropName], [HUDMissingData]) VALUES ('Oak', 'X')");
        db.execute(
            "INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgStreetAddress], [BldgCity], [BldgZip]) "
            "VALUES (1, 'CA-24-00001', '1 Main St', 'Fresno', '93701')");
        db.execute("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID]) VALUES (1, 'CA-24-00001', '101')");
    }
    // Done before gShowAnnounce, which shows the dialog registered here.
    registerReportFileForms();
    gDBFullPath = paths::fromPath(file);
    gReportingYear = "2024";
    gHUDCheckRequested = true;
    // The globals choose the task: the report file, the year that appears in the heading, and the
    // whole-data HUD mode.
    gAnnounceMode = "HUDLocateMissing_ALL_Data";
    QString heading, bar;
    // The handler pumps events until the dialog hides itself, with a 10-second cap so a dialog
    // that never closes cannot hang the test. It then reads the heading and bar as they stood at
    // close.
    ui->expectModal(ScriptedUi::shown([&](QDialog& dialog) {
        QElapsedTimer guard;
        guard.start();
        while (dialog.isVisible() && guard.elapsed() < 10000) {
            QCoreApplication::processEvents();
        }
        heading = dialog.findChild<QLabel*>("lblTask")->text();
        bar = dialog.findChild<QLabel*>("lblStatusBar")->text();
    }));

    gShowAnnounce();

    EXPECT_EQ(heading, "Validating HUD 2024 Data");
    // The bar gains one character per unit processed, so a single unit gives a length of 1.
    EXPECT_EQ(bar.size(), 1) << "one square for the one unit";
    db::Database db = db::Database::open(file);
    EXPECT_EQ(db.scalar("SELECT [HUDMissingData] FROM [Units]").toString(), "X") << "no certification in 2024";
    EXPECT_EQ(db.scalar("SELECT [HUDMissingData] FROM [Property]").toString(), "X");
    EXPECT_TRUE(db.scalar("SELECT [HUDVerifyRan] FROM [Property]").toBool());
    // Restores the handler and globals so that later tests start from defaults.
    setAnnounceHandler({});
    gDBFullPath.clear();
    gReportingYear.clear();
    gHUDCheckRequested = false;
    gAnnounceMode.clear();
}

}  // namespace
