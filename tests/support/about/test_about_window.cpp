// The about box: what its load shows and settles, its editions, its modes and its Close.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "about_fixture.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/paths.h"
#include "support/layout_checks.h"

namespace {

// Which option of a switch is chosen: 0, 1, or -1 for neither.
int chosen(const std::array<QRadioButton*, 2>& options) {
    // Option 0 is tested first, so a pair with both options checked would read as 0.
    return options[0]->isChecked() ? 0 : options[1]->isChecked() ? 1 : -1;
}

// An empty settings file gets only two keys written by the load: AutoUpdate ON and CA_MODE False.
// The other five switch keys stay absent, read back as (none). Each switch with no stored value
// shows the same option that optionFromSettings gives for an absent key, which is 1, 0 or neither
// depending on the switch.
TEST_F(AboutTest, WithoutSettingsTheLoadShowsTheDefaultsAndSettlesTwoKeys) {
    gDBFullPath = QStringLiteral("/home/ann/Reports/Oak.raz");
    gFTPPort = 2121;
    auto window = open();
    EXPECT_TRUE(window->cmdImportBedRommData->isHidden());
    EXPECT_EQ(chosen(window->optErrLogs), 1);
    EXPECT_EQ(chosen(window->optIsMonitor), 1);
    EXPECT_EQ(chosen(window->optSetHUDVerify), -1);
    EXPECT_EQ(chosen(window->optTurnOffUpdate), 0);
    EXPECT_EQ(chosen(window->optVersion), 0);
    EXPECT_EQ(chosen(window->optIncAvgMessage), -1);
    EXPECT_EQ(stored("Update", "AutoUpdate"), "ON");
    EXPECT_EQ(stored("Parameters", "CA_MODE"), "False");
    for (const char* key : {"Errors", "isMonitor", "VerifyHUDMenu", "VerifyHUD", "IncAvgMsg"}) {
        EXPECT_EQ(stored("Parameters", key), "(none)") << key;
    }
    EXPECT_EQ(window->txtFTP_Port->text(), "2121");
    EXPECT_TRUE(window->lblVersion->text().startsWith("Version 5."));
    EXPECT_EQ(window->txtFileNameUsed->toPlainText(), gDBFullPath);
    EXPECT_EQ(window->txtAppPath->toPlainText(), paths::fromPath(folder.path()));
    EXPECT_TRUE(window->fraAdminConsole->isHidden());
    EXPECT_TRUE(window->fraVIZO->isHidden());
    // No update is running, so the cancel button is either hidden or disabled.
    EXPECT_TRUE(window->cmdCancelUpdate->isHidden() || !window->cmdCancelUpdate->isEnabled());
    EXPECT_EQ(window->lblPercent->text(), "0 %");
    EXPECT_EQ(hudPresentations, 0);
    EXPECT_TRUE(ui->prompts().empty());
}

// Every stored value picks its option. The load still rewrites CA_MODE to False while gCAMode
// stays true, and it neither sets VerifyHUD nor copies isMonitor into gIsMonitor.
TEST_F(AboutTest, TheSwitchesShowTheSettingsAndOnlyTheLastThreeWrite) {
    setting("Misc", "ShowExcelImport", "True");
    setting("Parameters", "Errors", "True");
    setting("Parameters", "isMonitor", "True");
    setting("Parameters", "VerifyHUDMenu", "False");
    setting("Update", "AutoUpdate", "OFF");
    setting("Parameters", "CA_MODE", "true");
    setting("Parameters", "IncAvgMsg", "OFF");
    gCAMode = true;
    auto window = open();
    EXPECT_FALSE(window->cmdImportBedRommData->isHidden());
    EXPECT_EQ(chosen(window->optErrLogs), 0);
    EXPECT_EQ(chosen(window->optIsMonitor), 0);
    EXPECT_EQ(chosen(window->optSetHUDVerify), 1);
    EXPECT_EQ(chosen(window->optTurnOffUpdate), 1);
    EXPECT_EQ(chosen(window->optVersion), 0) << "\"true\" is not \"True\"";
    EXPECT_EQ(chosen(window->optIncAvgMessage), 1);
    EXPECT_EQ(stored("Parameters", "CA_MODE"), "False");
    EXPECT_TRUE(gCAMode) << "the edition of this run stays";
    EXPECT_EQ(stored("Parameters", "VerifyHUD"), "(none)") << "the HUD switch does not act while loading";
    EXPECT_FALSE(gIsMonitor);
    EXPECT_EQ(hudPresentations, 0);
    EXPECT_FALSE(window->hudMenuChanged());
}

// Each edition gets a fresh window. CA mode shows the HUD help address and the state page link,
// and only CA mode shows the first forms button. The other edition shows the RAZ help address.
TEST_F(AboutTest, EachEditionHasItsTexts) {
    setting("Support", "HUDHelpMail", "ca-help@example.org");
    setting("Support", "RAZHelpMail", "raz-help@example.org");
    for (const bool ca : {true, false}) {
        SCOPED_TRACE(ca ? "California" : "RAZ");
        gCAMode = ca;
        auto window = open();
        EXPECT_EQ(window->windowTitle(), ca ? "About the Veltrane Report" : "About the Veltrane RAZ Data Collector");
        EXPECT_EQ(window->lblTitle->text(),
                  ca ? "Veltrane - CTCAC Tenant Demographic Report" : "Veltrane RAZ Data Collector");
        const QString mail = ca ? "ca-help@example.org" : "raz-help@example.org";
        EXPECT_EQ(window->txteMailTo->text(), mail);
        EXPECT_EQ(window->lblMailTo->text(), mail);
        EXPECT_EQ(window->lblVeltraneURL->text().endsWith("/states/california"), ca);
        EXPECT_EQ(window->cmdVIZOForms[0]->isHidden(), !ca);
    }
}

// Opening in VIZOInfo mode clears gShowMode and lays the agency panel exactly over Frame1. It also
// disables the button that shows the panel. The second button hides the panel and re-enables the
// first button. A later Form_Activate leaves the panel hidden because the mode is already cleared.
TEST_F(AboutTest, TheAgencyModeShowsItsPanelOnce) {
    gCAMode = true;
    auto window = open("VIZOInfo");
    EXPECT_TRUE(gShowMode.isEmpty());
    EXPECT_TRUE(window->fraVIZO->isVisible());
    EXPECT_FALSE(window->cmdVIZOForms[0]->isEnabled());
    EXPECT_EQ(window->fraVIZO->geometry(), window->Frame1->geometry()) << "it lies over the support panel";
    window->cmdVIZOForms[1]->click();
    EXPECT_FALSE(window->fraVIZO->isVisible());
    EXPECT_TRUE(window->cmdVIZOForms[0]->isEnabled());
    window->Form_Activate();
    EXPECT_FALSE(window->fraVIZO->isVisible()) << "the mode acted once";
    window->cmdVIZOForms[0]->click();
    EXPECT_TRUE(window->fraVIZO->isVisible());
}

// Updates mode never leaves the window up: the load rejects the dialog, runs one update check,
// clears gShowMode and announces nothing. In About mode, cmdUpdates[1] runs the same check and
// also closes the window.
TEST_F(AboutTest, TheUpdatesModeClosesTheWindowAndRunsTheCheck) {
    auto window = open("Updates");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(updateChecks, 1);
    EXPECT_TRUE(gShowMode.isEmpty());
    EXPECT_EQ(announced, 0);

    auto again = open("About");
    EXPECT_TRUE(again->isVisible());
    again->cmdUpdates[1]->click();
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(updateChecks, 2);
}

// Closing after a change to the error-log switch alone announces nothing. The version double-click
// shows the admin console so the HUD switch can be clicked. Once that switch has been clicked, the
// close announces the locate-missing mode once, refreshes the grid once and sets gHUDCheckRun.
// Nothing is announced while the options are clicked.
TEST_F(AboutTest, CloseReChecksTheHUDDataOnlyAfterTheHUDSwitch) {
    auto window = open();
    window->optErrLogs[0]->click();
    window->cmdOK->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(announced, 0);

    auto second = open();
    second->lblVersion_DblClick();
    second->optSetHUDVerify[0]->click();
    second->optSetHUDVerify[1]->click();
    EXPECT_EQ(announced, 0);
    // Cleared here so the check below proves that the close set it.
    gHUDCheckRun = false;
    second->reject();  // a close from the window system is the same Close
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announceMode, "HUDLocateMissing_ALL_Data");
    EXPECT_EQ(gridRefreshes, 1);
    EXPECT_TRUE(gHUDCheckRun);
}

TEST_F(AboutTest, EscapeDoesNotCloseTheWindow) {
    auto window = open();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_TRUE(window->isVisible());
    window->cmdOK->click();
}

// The layout is checked in three states. The first is plain. The second has the admin console
// open, and the console must be at least its preferred height. The third has the console closed
// again and the agency panel shown.
TEST_F(AboutTest, NothingIsCutOff) {
    setting("Misc", "ShowExcelImport", "True");
    gCAMode = true;
    auto window = open();
    expectNothingCutOff(*window);
    window->lblVersion_DblClick();
    EXPECT_TRUE(window->fraAdminConsole->isVisible());
    EXPECT_GE(window->fraAdminConsole->height(), window->fraAdminConsole->sizeHint().height());
    expectNothingCutOff(*window);
    window->lblVersion_DblClick();
    window->cmdVIZOForms[0]->click();
    expectNothingCutOff(*window);
    window->cmdOK->click();
}

}  // namespace
