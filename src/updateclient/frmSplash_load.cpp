// The load sequence: the settings first (nothing shown yet), then the window, the FTP settings, a
// new Updater, the machine, the automatic-update question and the update check; and the notice
// choice that ends the check.
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "common/ftpaccount.h"
#include "common/global_system.h"
#include "common/globals.h"
#include "common/machineinfo_qt.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"
#include "updateclient/frmSplash.h"
#include "updateclient/startupsettings.h"
#include "updateclient/updaterswap.h"

using formbuild::px;

namespace {

constexpr int kWindowHeight = 8610;
constexpr int kWindowWidth = 12000;

}  // namespace

void frmSplash::Form_Load() {
    FS_TRAP("frmSplash", "Sub Form_Load");
    try {
        settleSettings();
        if (!presentAndConfigure()) {
            return;
        }
        gInstallNewUpdater();
        ui::doEvents();
        if (ending_) {
            return;
        }
        readMachine();
    } catch (...) {
        fsTrap.error();
        // The start goes on to the main window: a failed step must not leave the program unusable.
        if (!ending_) {
            show();
            Timer1->start();
        }
        return;
    }
    askAutoUpdate();
}

void frmSplash::mCheckForUpdatesAgain() {
    FS_TRAP("frmSplash", "Sub mCheckForUpdatesAgain");
    auto* window = new frmSplash;
    try {
        if (!window->presentAndConfigure()) {
            return;
        }
        window->readMachine();
    } catch (...) {
        fsTrap.error();
        window->handOver();
        return;
    }
    window->mGetUpdates();
}

// The settings, before anything is shown; the edition is fixed for the run here.
void frmSplash::settleSettings() {
    gSettleEdition();
    gSettleMonitoring();
    gSettleReportingYear();
    mNoticeToShow = gChooseNotice();
    gSettleOneTimeDefaults();
    const ReportFileLocation named = gBackUpReportFileLocation();
    gRemoveUpdateRpt();
    gResetLocationWhenAsked();
    gSettleSwitchDefaults();
    // The file named when the start began, also when the reset has just forgotten it.
    gUpdateNamedReportFile(named);
    ui::doEvents();
}

// The window on screen and the FTP settings read. False when the user closed it meanwhile.
bool frmSplash::presentAndConfigure() {
    presentEdition();
    setCaptions();
    placeWindow();
    show();
    ui::doEvents();
    if (ending_) {
        return false;
    }
    readFTPSettings();
    ftpControl.settings = gFTPConnection(FtpAccount::Exchange, 1, 20);
    return true;
}

void frmSplash::presentEdition() {
    lblTitleVIZO->setVisible(gCAMode);
    lblVIZO->setVisible(gCAMode);
    imgVIZO->setVisible(gCAMode);
    lblTitleRAZ->setVisible(!gCAMode);
    Image2->setVisible(!gCAMode);
}

void frmSplash::setCaptions() {
    const QString version = gProgramVersion();
    lblVersion->setText(QStringLiteral("Version: ") + version);
    lblMinorVersion->setText(version.section(QLatin1Char('.'), 1, 1));
    setCursor(Qt::WaitCursor);
}

void frmSplash::placeWindow() {
    setFixedSize(px(kWindowWidth), px(kWindowHeight));
    move(0, 0);
}

void frmSplash::readMachine() {
    machine_ = gReadMachineInformation();
    mUserName = machine_.userName;
    mComputerName = machine_.computerName;
    gSetMachineGlobals(machine_);
}

void frmSplash::askAutoUpdate() {
    const QString file = settingsPath(kSettingsIni);
    if (gReadIni(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), file) == QLatin1String("OFF")) {
        const int answer = ui::msgBox(QStringLiteral("Auto Update has been turned OFF. Do you want to turn it back ON?"),
                                      ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2,
                                      QStringLiteral("Verify Auto Update Status"));
        if (answer != ui::vbYes) {
            handOver();  // the window is gone: nothing of it may run after this
            return;
        }
        gWriteIni(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), QStringLiteral("ON"), file);
    }
    mGetUpdates();
    if (!ending_) {
        ui::doEvents();
    }
}

// ---- the notice choice that ends the update check ----------------------------------------------------

void frmSplash::chooseNoticeOrHandOver() {
    QGroupBox* frame = nullptr;
    if (gNoticeWanted(mNoticeToShow)) {
        if (mNoticeToShow == kCANotice) {
            frame = fraCANotice;
        } else if (mNoticeToShow == kRAZNotice) {
            frame = fraRAZNotice;
        } else if (mNoticeToShow == kWVNotice) {
            frame = fraWVNotice;
        } else if (mNoticeToShow == kMDNotice) {
            frame = fraMDNotice;
        }
    }
    if (frame == nullptr) {
        Timer1->start();
        return;
    }
    showNotice(frame);
}

void frmSplash::showNotice(QGroupBox* frame) {
    frame->show();
    frame->raise();
    unsetCursor();
    ui::doEvents();
}
