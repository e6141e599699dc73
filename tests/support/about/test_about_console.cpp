// The administration console: its switches, the HUD re-check, the port and the error log.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "about_fixture.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/paths.h"

namespace {

// Drives the administration console of the about box. It checks each radio switch against the
// settings key it writes, and the HUD switch's two keys and its home page call. It also covers the
// immediate HUD re-check, the checked FTP port, the error log opened through the shell, and
// copying folder paths to the clipboard. Prompts are scripted through the fixture's ui, and the
// fixture's counters record the hooks the window calls.
TEST_F(AboutTest, TheVersionDoubleClickTogglesTheConsole) {
    auto window = open();
    window->lblVersion_DblClick();
    EXPECT_TRUE(window->fraAdminConsole->isVisible());
    // The choice is made while the console shows; hiding it and showing it again must keep it.
    window->optIncAvgMessage[0]->click();
    window->lblVersion_DblClick();
    EXPECT_FALSE(window->fraAdminConsole->isVisible());
    window->lblVersion_DblClick();
    EXPECT_TRUE(window->optIncAvgMessage[0]->isChecked()) << "the switches keep their choice";
}

TEST_F(AboutTest, EachSwitchWritesItsKey) {
    auto window = open();
    // Clicks are applied in order, so a key set twice, such as IncAvgMsg, is checked after each
    // click.
    const struct {
        QRadioButton* option;
        const char* section;
        const char* key;
        const char* value;
    } clicks[] = {
        {window->optErrLogs[0], "Parameters", "Errors", "True"},
        {window->optErrLogs[1], "Parameters", "Errors", "False"},
        {window->optIsMonitor[0], "Parameters", "isMonitor", "True"},
        {window->optTurnOffUpdate[1], "Update", "AutoUpdate", "OFF"},
        {window->optVersion[1], "Parameters", "CA_MODE", "True"},
        {window->optIncAvgMessage[1], "Parameters", "IncAvgMsg", "OFF"},
        {window->optIncAvgMessage[0], "Parameters", "IncAvgMsg", "ON"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.option->objectName().toStdString());
        c.option->click();
        EXPECT_EQ(stored(c.section, c.key), c.value);
    }
    // The monitoring switch also sets the global at once, unlike the edition switch checked next.
    EXPECT_TRUE(gIsMonitor) << "the monitoring switch acts at once";
    window->optIsMonitor[1]->click();
    EXPECT_FALSE(gIsMonitor);
    EXPECT_FALSE(gCAMode) << "the edition changes at the next start";
    EXPECT_EQ(window->lblTitle->text(), "Veltrane RAZ Data Collector");
    window->cmdOK->click();
    // Without a HUD switch change, Close asks for no maintenance dialog.
    EXPECT_EQ(announced, 0);
}

TEST_F(AboutTest, TheHUDSwitchTurnsAutoVerifyOnEitherWay) {
    // The stored VerifyHUD starts as False so that the click below can be seen to turn it on.
    setting("Parameters", "VerifyHUD", "False");
    auto window = open();
    // Both HUD options set VerifyHUD to True; only VerifyHUDMenu follows the chosen option.
    window->optSetHUDVerify[1]->click();
    EXPECT_EQ(stored("Parameters", "VerifyHUDMenu"), "False");
    EXPECT_EQ(stored("Parameters", "VerifyHUD"), "True");
    EXPECT_EQ(gVerifyHUD, "ON");
    EXPECT_EQ(hudPresentations, 1);
    EXPECT_TRUE(window->hudMenuChanged());
    window->optSetHUDVerify[0]->click();
    EXPECT_EQ(stored("Parameters", "VerifyHUDMenu"), "True");
    EXPECT_EQ(hudPresentations, 2);
    window->cmdOK->click();
    // Closing after the HUD switch was changed asks for exactly one maintenance dialog.
    EXPECT_EQ(announced, 1);
}

TEST_F(AboutTest, TheReCheckCommandRunsAtOnceAndTheWindowStays) {
    auto window = open();
    // The re-check asks for the dialog right away with its own mode and refreshes the grid once.
    window->cmdCallgHUDLocateMissingALL_Data->click();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announceMode, "HUDLocateMissing_ALL_Data");
    EXPECT_EQ(gridRefreshes, 1);
    EXPECT_TRUE(gHUDCheckRun);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->hudMenuChanged());
    window->cmdOK->click();
    EXPECT_EQ(announced, 1) << "Close re-checks only after the HUD switch";
}

TEST_F(AboutTest, OnlyAUsablePortIsStored) {
    setting("FTPConfig", "Port", "21");
    auto window = open();
    const struct {
        const char* typed;
        const char* message;  // "" when stored
        const char* title;
    } cases[] = {
        {"", "Enter a port number", "Missing Port Number"},
        {"ftp", "'ftp' is not a port number. Enter a whole number from 1 to 65535.", "Invalid Port Number"},
        {"70000", "'70000' is not a port number. Enter a whole number from 1 to 65535.", "Invalid Port Number"},
        {"2121", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // An empty message means the value is accepted, so no message box is scripted for it.
        if (*c.message != '\0') {
            ui->expectMsgBox(ui::vbOK, c.message, c.title);
        }
        window->txtFTP_Port->setText(c.typed);
        window->cmdReset_FTPPort->click();
    }
    EXPECT_EQ(stored("FTPConfig", "Port"), "2121");
    EXPECT_EQ(gFTPPort, 2121);
    // One prompt for each of the three rejected values, and none for the accepted port.
    EXPECT_EQ(ui->prompts().size(), 3u);
    window->cmdOK->click();
}

TEST_F(AboutTest, TheErrorLogIsTheTrapsOwn) {
    // The error trap's settings point it at AppErr.log in the program folder.
    folder.writeFile("ErrCfg.ini", "[log file]\nWrite To Disk=1\nLog File=AppErr.log\n");
    auto window = open();
    // The log does not exist yet, so the first click only shows a message.
    ui->expectMsgBox(ui::vbOK, "There is no error log", "No Error Log");
    window->cmdOpenAppErrLog->click();
    folder.writeFile("AppErr.log", "an error\r\n");
    window->cmdOpenAppErrLog->click();
    ASSERT_EQ(ui->shellOpened().size(), 1);
    EXPECT_EQ(paths::toPath(ui->shellOpened().last()), folder.file("AppErr.log"));
    // With the shell made to fail, the third click reports that the log could not be opened.
    ui->setShellOpenResult(false);
    ui->expectMsgBox(ui::vbOK, "could not be opened", "Error Log Not Opened");
    window->cmdOpenAppErrLog->click();
    window->cmdOK->click();
}

TEST_F(AboutTest, ThePathBoxesCopyTheirFolders) {
    gDBFullPath = QStringLiteral("/home/ann/Reports/Oak.raz");
    auto window = open();
    window->txtAppPath_DblClick();
    // The program folder path is copied with a trailing separator.
    EXPECT_EQ(clipboard(), paths::fromPath(folder.path()) + "/");
    window->txtFileNameUsed_DblClick();
    // Only the folder of the open report file is copied, with a trailing slash and without the
    // file name.
    EXPECT_EQ(clipboard(), "/home/ann/Reports/");
    window->cmdOK->click();
}

}  // namespace
