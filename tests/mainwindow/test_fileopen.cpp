// Opening and switching the report file, the location backup, a file that cannot be activated,
// and the HUD check button.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "mainwindow/reportfilestage.h"
#include "platform/datagrid_qt.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "reportfile/frmSetupReport.h"

namespace {

// One report file, Oak Court, holding Alder Court (20/50), and named in the settings.
class FileOpen : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        file = reportFile("Oak Court");
        ReportRows(file).property("Alder Court", "20/50");
        settingsNameFile("Oak Court");
    }
    std::filesystem::path file;
};

TEST_F(FileOpen, OpenChoosesAnotherFileAndTheBackupFollows) {
    start();
    const auto other = reportFile("Pine Grove");
    ReportRows(other).property("Pine Grove Homes", "40/60");
    // The set-up dialog runs in Curr mode. It points the settings at Pine Grove and sets
    // gSetupCancelled, yet the home page reopens from the settings.
    expectWindow("frmSetupReport", [this] {
        EXPECT_EQ(gSetupMode, "Curr");
        settingsNameFile("Pine Grove");
        gSetupCancelled = true;
    });
    window().mnuOpenExistingDB_Click();
    EXPECT_EQ(gPropertyName, "Pine Grove Homes");
    EXPECT_EQ(gMinSetAsideElection, 60);
    EXPECT_EQ(window().mnuFileName->text(), "RAZ Report File Name:  Pine Grove");
    // The backup file follows the switch and names Pine Grove too.
    EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini"), "Pine Grove");
    EXPECT_TRUE(window().mnuFileTransferToVeltrane->isEnabled());
    EXPECT_TRUE(gHUDWarningYes);
}

// The property the set-up dialog shows selected after Browse is the one the home page opens on,
// whatever number the previous file's current property had.
TEST_F(FileOpen, AfterBrowsingTheHomePageOpensOnThePropertyTheDialogSelected) {
    start();
    ASSERT_EQ(gPropNumber, 1);  // Alder Court
    const auto other = reportFile("Pine Grove");
    {
        ReportRows rows(other);
        // Zephyr Homes also gets number 1, so reopening by the old current number would land on it
        // instead of Aspen Place.
        rows.property("Zephyr Homes");  // number 1, as the previous file's current property
        rows.property("Aspen Place");   // the first in name order
    }
    ui->expectModal(ScriptedUi::shown([&](QDialog& d) {
        auto& dialog = static_cast<frmSetupReport&>(d);
        // Queued inside the dialog just before Browse, so the file chooser answer goes to Browse.
        ui->expectOpenFile(paths::fromPath(other));
        dialog.cmdBrowse->click();
        // Row 0 is selected and holds Aspen Place, the first name in order.
        EXPECT_EQ(dialog.grdProperties->currentRow(), 0);
        EXPECT_EQ(dialog.grdProperties->item(0, frmSetupReport::colPropName)->text(), "Aspen Place");
        EXPECT_EQ(gPropertyName, "Aspen Place");
        dialog.cmdOkCancel[0]->click();
    }));
    // trigger() runs the menu action through its connection, not by calling the handler directly.
    window().mnuOpenExistingDB->trigger();
    EXPECT_EQ(gPropertyName, "Aspen Place");
    EXPECT_EQ(window().datProperty.field("PropName").toString(), "Aspen Place");
}

TEST_F(HomePageTest, TheBackupNeverReceivesAnEmptyLocation) {
    // The backup file is seeded with a known folder and name.
    ini::write("Parameters", "DBPath", "/kept/folder", program.file("DBPathBUP.ini"));
    ini::write("Parameters", "FileName", "Kept Name", program.file("DBPathBUP.ini"));
    // Empty location settings make start() report a missing file with an empty name.
    setting("Parameters", "DBPath", "");
    setting("Parameters", "FileName", "");
    ui->expectMsgBox(ui::vbCancel, "The report file '' cannot be found.", "Report File Not Found");
    start();
    // The empty values were not copied over the backup.
    EXPECT_EQ(readSetting("Parameters", "DBPath", "DBPathBUP.ini"), "/kept/folder");
    EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini"), "Kept Name");

    // The new folder is written, but the empty name leaves the kept name in place.
    reportfilestage::backupLocation("/new/folder", "");
    EXPECT_EQ(readSetting("Parameters", "DBPath", "DBPathBUP.ini"), "/new/folder");
    EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini"), "Kept Name");
}

TEST_F(FileOpen, AFileThatCannotBeActivatedLeavesTheNoReportFileState) {
    start();
    ASSERT_TRUE(window().cmdVerifyHUD->isEnabled());
    // A database that is not a report file: no Property table.
    db::Database::create(reportsFolder() / "Foreign.raz").execute("CREATE TABLE [Other] ([x] INTEGER)");
    expectWindow("frmSetupReport", [this] {
        settingsNameFile("Foreign");
        gSetupCancelled = true;
    });
    // Activation fails with an Access Error naming the file.
    ui->expectMsgBox(ui::vbOK, "Foreign.raz", "Access Error");
    window().mnuOpenExistingDB_Click();
    // The failed file leaves no path, no grid rows, disabled menus and commands, and the no-file
    // notice.
    EXPECT_TRUE(gDBFullPath.isEmpty());
    EXPECT_EQ(window().grdProperty->rows(), 0);
    for (QAction* menu : {window().mnuFileTransferToVeltrane, window().mnuValidate, window().mnuPrintReports}) {
        EXPECT_FALSE(menu->isEnabled()) << menu->objectName().toStdString();
    }
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
    EXPECT_FALSE(window().cmdVerifyHUD->isEnabled());
    EXPECT_EQ(window().lblMissingHudPropData->text().left(24), "NO  REPORT  FILE  LOADED");
}

TEST_F(FileOpen, ProcessCompletedOnlyWhenTheVerificationRan) {
    start();
    // Cleared so only the announcements made from here on are counted.
    announced.clear();
    ui->expectMsgBox(ui::vbOK, "The HUD data verification process has been performed.", "Process Completed");
    window().cmdVerifyHUD_Click();
    EXPECT_EQ(announced, QStringList{"HUDLocateMissing_ALL_Data"});

    // Releasing the file and clearing the path leaves the home page without a report file.
    window().releaseReportFile();
    gDBFullPath.clear();
    window().cmdVerifyHUD_Click();  // no file: no dialog, no message
    // Still the single announcement from the first click.
    EXPECT_EQ(announced.size(), 1);
}

TEST_F(FileOpen, MenuSwitchesAndImportCancel) {
    start();
    // The menu text offers the opposite of the current warning state.
    EXPECT_EQ(window().mnuFileHudWarning->text(), "Turn HUD TIC Warning OFF");
    window().mnuFileHudWarning_Click();
    EXPECT_FALSE(gHUDWarningYes);
    EXPECT_EQ(window().mnuFileHudWarning->text(), "Turn HUD TIC Warning ON");

    window().mnuFileHudVerify_Click();
    EXPECT_EQ(gVerifyHUD, "OFF");
    // The setting is saved as the text False.
    EXPECT_EQ(readSetting("Parameters", "VerifyHUD"), "False");
    // Turning verification off leaves the button visible.
    EXPECT_FALSE(window().cmdVerifyHUD->isHidden());

    announced.clear();
    window().mnuImportXML_Click();  // the dialog answers nothing: the import is cancelled
    EXPECT_EQ(announced, QStringList{"XMLImport"});
    EXPECT_EQ(gPropertyName, "Alder Court");

    // The help entry shows a message titled Problem Resolution; print opens frmPrintReport in
    // General mode.
    ui->expectMsgBox(ui::vbOK, {}, "Problem Resolution");
    window().mnuHelp_SlowSoftware_Click();
    expectWindow("frmPrintReport", [] { EXPECT_EQ(gPrintReportMode, "General"); });
    window().mnuPrintReports_Click();
}

TEST_F(FileOpen, ClosingTheWindowEndsTheProgramAfterItsClosingStep) {
    start();
    int ended = 0;
    // The program end is replaced by a counter so the test can see that it runs once.
    frmMain::setProgramEnd([&ended] { ++ended; });
    // The closing step resets this setting to False before the program end runs.
    setting("ReportingYear", "ReportingYearVerifiedByUser", "True");
    window().cmdClose_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(readSetting("ReportingYear", "ReportingYearVerifiedByUser"), "False");
}

}  // namespace

namespace {

TEST_F(HomePageTest, WithoutAReportFileTheNoticeBlinksAndAddIsDisabled) {
    setting("Parameters", "FileName", "NOTSET");
    ui->expectMsgBox(ui::vbCancel, {}, "New Report File Options");
    start();
    // Timer1 runs only while no report file is loaded, driving the blinking notice.
    EXPECT_TRUE(window().Timer1->isActive());
    EXPECT_EQ(window().lblMissingHudPropData->text().left(24), "NO  REPORT  FILE  LOADED");
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
    const bool markerShown = !window().shpFileMenu->isHidden();
    const QRgb before = window().lblMissingHudPropData->palette().color(QPalette::Window).rgba();
    // Each tick changes the notice's background color and flips whether the file-menu marker is
    // shown.
    window().Timer1_Timer();
    EXPECT_NE(window().lblMissingHudPropData->palette().color(QPalette::Window).rgba(), before);
    EXPECT_NE(!window().shpFileMenu->isHidden(), markerShown);
}

}  // namespace
