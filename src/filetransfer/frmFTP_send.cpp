// The send window's upload: connect, send the package into the server's report folder, log the
// outcome, tell the user, disconnect and make the window ready for another send.
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/frmFTP.h"
#include "filetransfer/frmTransferLog.h"
#include "filetransfer/transferlog.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

const QString kCRLF2 = QStringLiteral("\r\n\r\n");
// This is fixed text added to the end of tellNotComplete's message; it does not change with where
// the upload stopped.
const QString kFailureLocation = QStringLiteral("Line 20 ftpControl.Upload = False");

// Reads the transfer globals at each call, so every log row carries the names as they are when
// that row is written.
transferlog::SendNames sendNames() { return {gTransferFileName, gTransferFolder, gTransferExt, gIsMonitor}; }

void tellSuccess() {
    ui::msgBox(QStringLiteral("Thank you. ") + kCRLF2 + QStringLiteral("The file '") + gTransferFileName +
                   QStringLiteral("' has been successfully submitted to Veltrane."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Transfer Successful"));
}

void tellNoConnection() {
    ui::msgBox(QStringLiteral("An internet connection with Veltrane could not be established.") + kCRLF2 +
                   QStringLiteral("If the connection process fails repeatedly you may be having problems with your "
                                  "internet connection so please try again at a later time.") +
                   kCRLF2 +
                   QStringLiteral("If you continue to have the same problem please contact your technical support "
                                  "person or group."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("A Failure to Communicate"));
}

void tellNotComplete() {
    ui::msgBox(QStringLiteral("The file submission process was not completed.") + kCRLF2 +
                   QStringLiteral("If the process fails repeatedly you may be having problems with accessing the "
                                  "Veltrane report database file if it's on a shared drive or operating in a virtual "
                                  "environment.") +
                   kCRLF2 +
                   QStringLiteral(" If you continue to have problems please contact Veltrane support at the numbers "
                                  "found in the Help\\About menu at the top of the Home Page.") +
                   kCRLF2 + QStringLiteral("Failure Location: ") + kFailureLocation,
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File Submission Not Complete"));
}

}  // namespace

void frmFTP::mSendToVeltrane() {
    FS_TRAP("frmFTP", "Sub mSendToVeltrane");
    // uploading_ stays true until after the try block, on every path, including an exception
    // caught below.
    uploading_ = true;
    try {
        db::Database log = transferlog::openTransferLog();
        gTransferOK = false;
        TransferCancelled = false;
        bool failed = true;
        if (!ftpControl.Connect()) {
            failed = false;
            // The error text is read before the message box and goes into the no-connection row.
            const QString error = ftpControl.ErrorText();
            tellNoConnection();
            setCaption(QStringLiteral("Send Report file to Veltrane (...Disconnected)"));
            transferlog::addNoConnectionRow(log, sendNames(), error);
        } else {
            // Timer1 runs only while connected; resetAfterSend stops it.
            Timer1->start();
            setCaption(QStringLiteral("Sending Report file to Veltrane (Connected...)"));
            // With no local file the method connects and disconnects without uploading or telling
            // the user anything.
            if (!gTransferLocalFile.isEmpty()) {
                ui::BusyCursor busy;
                setSendButtonsEnabled(false);
                cmdHelp[1]->setEnabled(false);
                cmdCancelTransfer->setEnabled(true);
                // gCAMode chooses the remote folder: "/zCA_HUDFiles" when set, otherwise the root.
                ftpControl.SetCurrentDirectory(gCAMode ? QStringLiteral("/zCA_HUDFiles") : QStringLiteral("/"));
                ftpControl.LocalPath = paths::toPath(gTransferLocalFile);
                ftpControl.RemotePath.clear();
                if (ftpControl.Upload()) {
                    failed = false;
                    gTransferOK = true;
                    tellSuccess();
                    // The success row records PropertiesToSend and the elapsed TransferSeconds
                    // converted by mSecondsConverter.
                    transferlog::addSuccessRow(log, sendNames(), PropertiesToSend,
                                               transferlog::mSecondsConverter(TransferSeconds));
                    // frmTransferLog fills its grid only in mode "Transfer", so the mode must be
                    // set before the window is built.
                    gTransferLogMode = QStringLiteral("Transfer");
                    frmTransferLog transfers(this);
                    ui::showModal(transfers);
                } else {
                    // After a failed upload the remote file gTransferFolder + gTransferExt is
                    // deleted. Whether the deletion worked and whether the user cancelled both go
                    // into the failure row.
                    const bool deleted = ftpControl.DeleteFile(gTransferFolder + gTransferExt);
                    transferlog::addFailureRow(log, sendNames(), TransferCancelled, deleted, ftpControl.ErrorText());
                    setCaption(QStringLiteral("Send Report file to Veltrane (...Disconnected)"));
                }
                pb->setValue(0);
            }
        }
        // Disconnect is tried on every path, even after a failed connect; if it fails, only a log
        // row is added and nothing is shown.
        if (!ftpControl.Disconnect()) {
            transferlog::addNoDisconnectionRow(log, sendNames(), ftpControl.ErrorText());
        }
        // Example: connected, file set, Upload false and not cancelled shows tellNotComplete. If
        // the user cancelled, only the cancel message below is shown instead.
        if (failed && !gTransferLocalFile.isEmpty() && !TransferCancelled) {
            tellNotComplete();
        }
        if (TransferCancelled) {
            ui::msgBox(QStringLiteral("The file submission cancelled by user."), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("File Submission Cancelled"));
        }
    } catch (...) {
        // Any exception is handed to fsTrap. The flag reset and resetAfterSend below still run
        // afterwards.
        fsTrap.error();
    }
    uploading_ = false;
    resetAfterSend();
}

// Every send ends here. Clearing TransferCancelled means the next send starts without the flag,
// and the timer, percent label and progress bar all go back to idle.
void frmFTP::resetAfterSend() {
    TransferCancelled = false;
    ui::resetCursor();
    ui::doEvents();
    Timer1->stop();
    lblPercent->setText(QStringLiteral("0 %"));
    pb->setValue(0);
    setSendButtonsEnabled(true);
    cmdHelp[1]->setEnabled(true);
    cmdCancelTransfer->setEnabled(false);
    setCaption(QStringLiteral("Send Report file to Veltrane (Disconnected)"));
}

void frmFTP::cmdCancelTransfer_Click() {
    FS_TRAP("frmFTP", "Sub cmdCancelTransfer_Click");
    TransferCancelled = false;
    if (ui::msgBox(QStringLiteral("Are you sure you want to cancel the file submission process?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Cancel Transfer")) == ui::vbYes) {
        // The flag is set before Abort so that when Upload then returns false, mSendToVeltrane
        // logs the failure as cancelled and shows the cancel message instead of tellNotComplete.
        TransferCancelled = true;
        ftpControl.Abort();
    }
}
