// The hand-over to the main window on the second tick of Timer1, the blinking status line, the
// progress of a download, the remote-support link of the general notice, and the user's Close,
// which ends the program.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <chrono>
#include <thread>

#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "platform/ui.h"
#include "updateclient/frmSplash.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

std::function<void()>& programEnd() {
    static std::function<void()> end;
    return end;
}

QString supportSessionQuestion() {
    return QStringLiteral("This will allow Veltrane support to access your computer with your permission.") + kCRLF +
           kCRLF + QStringLiteral("A Veltrane support technician must on the telephone with you for this to work.") +
           kCRLF + kCRLF +
           QStringLiteral(
               "If you select Yes to continue please respond to all the screen prompts in the affirmative (i.e. Yes, "
               "Ok, Allow, Unblock, etc.)") +
           kCRLF + kCRLF + QStringLiteral("Selecting Yes will automatically shut down the Veltrane software.") + kCRLF +
           kCRLF + QStringLiteral("Do you want to start the support session now?");
}

}  // namespace

void frmSplash::setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

// ---- timers ---------------------------------------------------------------------------------------------

void frmSplash::Timer1_Timer() {
    ++tickCount_;
    // A tick that was already on its way when the program ended opens nothing.
    if (tickCount_ == 2 && !ending_) {
        handOver();
    }
}

void frmSplash::Timer2_Timer() { lblNotice->setVisible(!lblNotice->isVisible()); }

void frmSplash::handOver() {
    handingOver_ = true;
    Timer1->stop();
    Timer2->stop();
    close();
    deleteLater();
    showMainWindow();
}

void frmSplash::showMainWindow() {
    if (frmMain* open = frmMain::instance()) {
        // Open already (the update check was run again from the About box): to the front.
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window = new frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (window->start() == frmMain::LoadResult::EndProgram) {
        delete window;  // an earlier running copy has taken over
        programEnd() ? programEnd()() : QCoreApplication::quit();
    }
}

// ---- progress -------------------------------------------------------------------------------------------

void frmSplash::ftpControl_OnTransfer() {
    FS_TRAP("frmSplash", "Sub ftpControl_OnTransfer");
    mUpdateProgress(static_cast<short>(ftpControl.Percent()), 100);
}

void frmSplash::mUpdateProgress(int percent, int totalPercent) {
    FS_TRAP("frmSplash", "Public Sub mUpdateProgress");
    if (totalPercent > 0) {
        pb->setMaximum(totalPercent);
    }
    pb->setMinimum(0);
    if (totalPercent >= percent) {
        pb->setValue(percent);
        lblPercent->setText(QString::number(percent) + QStringLiteral(" %"));
    }
    ui::doEvents();
}

// ---- the support link -------------------------------------------------------------------------------------

void frmSplash::Label8_Click() { askSupportSession(); }

void frmSplash::Label9_Click() { askSupportSession(); }

void frmSplash::askSupportSession() {
    if (ui::msgBox(supportSessionQuestion(), ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Access")) !=
        ui::vbYes) {
        return;
    }
    ui::shellOpen(readSetting(QStringLiteral("Support"), QStringLiteral("RemoteSupportPage")));
    endProgram();
}

// ---- closing ----------------------------------------------------------------------------------------------

void frmSplash::Form_QueryUnload(int unloadMode) {
    FS_TRAP("frmSplash", "Sub Form_QueryUnload");
    if (unloadMode != 0 || ending_) {
        return;
    }
    Timer2->stop();
    // A notice open now would cover the line.
    for (QWidget* notice : {fraCANotice, fraRAZNotice, fraWVNotice, fraMDNotice}) {
        notice->hide();
    }
    lblNotice->setVisible(true);
    lblNotice->setText(QStringLiteral("Shutting Down . . .   One Moment Please . . ."));
    lblNotice->repaint();
    ui::doEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(timing_.shutdownWait));
    endProgram();
}

void frmSplash::endProgram() {
    ending_ = true;
    Timer1->stop();
    Timer2->stop();
    // A transfer that runs now stops and returns; its caller sees ending() and lets the connection
    // and the log database go. Otherwise the connection closes here.
    ftpControl.Abort();
    if (!transferring_) {
        ftpControl.Disconnect();
    }
    hide();
    programEnd() ? programEnd()() : QCoreApplication::quit();
}
