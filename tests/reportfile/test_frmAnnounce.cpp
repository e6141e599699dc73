// The maintenance dialog in its file-upgrade task, reached from the version detection.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "common/announce_hook.h"
#include "common/dbversion.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "reportfile/frmAnnounce.h"
#include "reportfile/frmAnnounce_register.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

namespace {

// Lets the dialog's activation run until it closes itself.
ScriptedUi::ModalDriver waitUntilClosed(QSize* size) {
    return ScriptedUi::shown([size](QDialog& dialog) {
        *size = dialog.size();
        QElapsedTimer guard;
        guard.start();
        while (dialog.isVisible() && guard.elapsed() < 10000) {
            QCoreApplication::processEvents();
        }
    });
}

class MaintenanceDialog : public ::testing::Test {
protected:
    MaintenanceDialog() { modZizeVedi::resetTrap(); }
    ~MaintenanceDialog() override { setAnnounceHandler({}); }

    TempProgramFolder folder;
    ScriptedUiScope ui;
};

// A 4.1.1 file goes to the dialog, whose upgrade (not written yet) leaves the file old: the dialog
// closes by itself and the file is refused rather than used.
TEST_F(MaintenanceDialog, UpgradeTaskRunsAndClosesItself) {
    {
        db::Database db = db::Database::create(folder.file("Oak.raz"));
        for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Member"}) {
            db.execute(QStringLiteral("CREATE TABLE [%1] ([PropNumber] INTEGER)").arg(table));
        }
        db.execute("CREATE TABLE [DB_FileInfo] ([DB_Version] TEXT, [isCA_DB] INTEGER)");
        db.execute("INSERT INTO [DB_FileInfo] VALUES (?, ?)", {"4.1.1", false});
    }
    registerReportFileForms();
    gFileName.clear();
    gUpgradeDBPath = paths::fromPath(folder.path());
    gUpgradeFileName = "Oak.raz";
    QSize size;
    ui->expectModal(waitUntilClosed(&size), "Veltrane Status Report File Maintenance - No RAZ File Loaded");
    ui->expectMsgBox(ui::vbOK, "Could not be updated from version 4.1.1", "Invalid File");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    EXPECT_EQ(size, QSize(385, 165));
}

// The tasks that have no work yet must never hold the program at the dialog.
TEST_F(MaintenanceDialog, TasksNotYetBuiltCloseByThemselves) {
    registerReportFileForms();
    for (const char* mode : {"HUDLocateMissing_ALL_Data", "HUDWarning", "XMLImport"}) {
        SCOPED_TRACE(mode);
        gAnnounceMode = mode;
        QSize size;
        ui->expectModal(waitUntilClosed(&size));
        gShowAnnounce();
        ui->verifyAllUsed();
    }
}

TEST_F(MaintenanceDialog, RefusesToCloseWhileBusy) {
    gAnnounceMode = "HUDWarning";
    frmAnnounce dialog;
    dialog.show();
    dialog.m_Busy = true;
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    dialog.m_Busy = false;
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
