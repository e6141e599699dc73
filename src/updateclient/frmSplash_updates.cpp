// The update check: the update folders, the connection, the error log and configuration record,
// the server's description and, when it offers a newer update, its package, checked and unpacked
// for the Updater, which then takes over. Every outcome short of that is written to the update
// history and ends with the notice choice, so the main window always follows.
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <type_traits>

#include "common/globals.h"
#include "common/guidedocument.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "updateclient/errorlogupload.h"
#include "updateclient/frmSplash.h"
#include "updateclient/updatecheck.h"
#include "updateclient/updatechecktexts.h"
#include "updateclient/updatedecision.h"
#include "updateclient/updatefetch.h"

class SplashUpdateCheck {
public:
    SplashUpdateCheck(frmSplash& window, FsTrap& trap) : w_(window), trap_(trap) {}

    void run() {
        busy();
        if (!step([this] { gPrepareUpdateFolders(file_); }) ||
            !step([this] {
                file_ = paths::fromPath(modZizeVedi::systemLogPath());
                log_ = openUpdatesLog();
            })) {
            return;
        }
        if (!connectAndCheck() || stopped_) {
            return;
        }
        closing();
    }

private:
    // ---- the steps ----------------------------------------------------------------------------------

    // False when the check ended on the way (the user closed the window, a message ended it).
    bool connectAndCheck() {
        bool connected = false;
        if (!step([&] { connected = transfer([this] { return w_.ftpControl.Connect(); }); })) {
            return false;
        }
        if (!connected) {
            connectionProblem_ = true;
            addRow(gEarlyFailureRow(530, QStringLiteral("FAILED Connection (Splash)"), w_.ftpControl.ErrorText()));
            return true;
        }
        busy();
        if (!step([this] { gWriteConfigurationRecord(w_.machine_, file_); }) || !step([this] { deliverErrorLog(); })) {
            return false;
        }
        busy();
        UpdateFetch fetched;
        if (!step([&] { fetched = transfer([this] { return gFetchUpdateDescription(w_.ftpControl); }); })) {
            return false;
        }
        if (fetched.status != UpdateFetch::Ready) {
            updateProblem_ = true;
            refusal_ = updatetext::refusedDownload(remoteName(gUpdateDescriptionRemotePath()), fetched);
            addRow(gEarlyFailureRow(520, QStringLiteral("FAILED Download UpdateTemp.ini"), fetched.text));
            return true;
        }
        busy();
        bool due = false;
        if (!step([&] { due = readDescription(); })) {
            return false;
        }
        return due ? fetchUpdate() : upToDate();
    }

    void deliverErrorLog() {
        const ErrorLogDelivery delivery = transfer([this] { return gDeliverErrorLog(w_.ftpControl, file_); });
        if (delivery.outcome == ErrorLogDelivery::Failed) {
            connectionProblem_ = true;
            addRow(gEarlyFailureRow(510, QStringLiteral("FAILED Upload ErrorLog.dat"), delivery.ftpError));
        }
    }

    bool readDescription() {
        file_ = settingsPath(kUpdateTempIni);
        description_ = gReadUpdateDescription();
        descriptionRead_ = true;
        return gUpdateIsDue(gInstalledUpdateNumber(), description_.number);
    }

    bool upToDate() {
        w_.Timer2->stop();
        showStatus(updatetext::kUpToDate);
        return true;
    }

    // False when the program ends: the Updater has taken over.
    bool fetchUpdate() {
        ui::msgBox(updatetext::updateStatus(description_), ui::vbOKOnly | ui::vbInformation,
                   updatetext::kUpdateStatusTitle);
        w_.Timer2->stop();
        showStatus(updatetext::kUpdating);
        w_.picPB->setVisible(true);
        busy();
        bool connected = false;
        if (!step([&] { connected = transfer([this] { return w_.ftpControl.Connect(); }); })) {
            return false;
        }
        if (!connected) {
            updateFailed(w_.ftpControl.ErrorText());
            return true;
        }
        w_.pb->setValue(0);
        UpdateFetch fetched;
        if (!step([&] { fetched = transfer([this] { return gFetchUpdatePackage(w_.ftpControl); }); })) {
            return false;
        }
        ui::doEvents();
        if (fetched.status != UpdateFetch::Ready) {
            // A package that does not check out or unpack is never installed; the user is told why.
            refusal_ = updatetext::refusedDownload(remoteName(gUpdatePackageRemotePath()), fetched);
            updateFailed(fetched.text);
            return true;
        }
        return !handOverToUpdater();
    }

    // True when the Updater runs and the program ends.
    bool handOverToUpdater() {
        ui::msgBox(updatetext::downloadComplete(), ui::vbOKOnly | ui::vbInformation,
                   updatetext::kDownloadCompleteTitle);
        ui::doEvents();
        if (!gStartUpdater()) {
            updateFailed(QStringLiteral("The Updater could not be started"));
            return false;
        }
        stopped_ = true;
        log_.close();
        w_.ftpControl.Disconnect();
        w_.endProgram();
        return true;
    }

    void closing() {
        if (!w_.ftpControl.Disconnect()) {
            addRow(descriptionRead_ ? gUpdateFailureRow(description_, w_.ftpControl.ErrorText())
                                    : UpdatesRow{db::Value(), {}, {}, QStringLiteral("FAILED: "),
                                                 w_.ftpControl.ErrorText()});
        }
        if (connectionProblem_) {
            w_.Timer1->stop();
            ui::msgBox(updatetext::failureToCommunicate(), ui::vbOKOnly | ui::vbCritical,
                       updatetext::kFailureToCommunicateTitle);
        }
        const QString support = readSetting(QStringLiteral("Support"), gCAMode ? QStringLiteral("HUDHelpMail")
                                                                                  : QStringLiteral("RAZHelpMail"));
        if (updateProblem_) {
            w_.Timer1->stop();
            ui::msgBox(updatetext::updateFailed(support, refusal_), ui::vbOKOnly | ui::vbCritical,
                       updatetext::kUpdateFailedTitle);
        }
        w_.chooseNoticeOrHandOver();
    }

    // ---- helpers -----------------------------------------------------------------------------------

    void updateFailed(const QString& text) {
        updateProblem_ = true;
        addRow(gUpdateFailureRow(description_, text));
    }

    static QString remoteName(const QString& remotePath) { return remotePath.section(QLatin1Char('/'), -1); }

    void addRow(const UpdatesRow& row) {
        if (log_.isOpen()) {
            file_ = paths::fromPath(modZizeVedi::systemLogPath());
            gAddUpdatesRow(log_, row);
        }
    }

    void busy() {
        w_.setCursor(Qt::WaitCursor);
        ui::doEvents();
    }

    void showStatus(const QString& text) {
        w_.lblNotice->setText(text);
        w_.lblNotice->setVisible(true);
        w_.lblNotice->repaint();
        ui::doEvents();
    }

    // A transfer of the window's FTP client: the user's Close during it stops the transfer.
    template <class Call>
    std::invoke_result_t<Call&> transfer(Call call) {
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } running(w_.transferring_);
        return call();
    }

    // Runs one step under the check's own handler. False when the check ends here: the user closed
    // the window, or an error ended it (its message shown and the hand-over started).
    bool step(const std::function<void()>& body) {
        try {
            body();
        } catch (...) {
            handle(fsCaught());
        }
        if (w_.ending() && !stopped_) {
            // Closed by the user: nothing more is written, and the connection goes.
            stopped_ = true;
            log_.close();
            w_.ftpControl.Disconnect();
        }
        return !stopped_;
    }

    void handle(const AppError& e) {
        switch (e.number) {
            case err::FileNotFound:
            case err::DuplicateKey:
            case err::FileInUse:
                return;  // the step is skipped; the check goes on
            case err::FileAlreadyExists:
                userRightsConflict();
                return;
            default:
                break;
        }
        stopped_ = true;
        log_.close();
        w_.ftpControl.Disconnect();
        const QString text = updatetext::accessError(file_, e.number);
        if (text.isEmpty()) {
            trap_.error(e);
        } else {
            ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, updatetext::kAccessErrorTitle);
        }
        // The program stays usable without this check: the main window follows as always.
        w_.Timer1->start();
    }

    void userRightsConflict() {
        stopped_ = true;
        ui::msgBox(updatetext::userRights(), ui::vbOKOnly | ui::vbExclamation, updatetext::kUserRightsTitle);
        gOpenGuideDocument(updatetext::kUserRightsDocument);
        ui::doEvents();
        log_.close();
        w_.endProgram();
    }

    frmSplash& w_;
    FsTrap& trap_;
    db::Database log_;
    UpdateDescription description_;
    bool descriptionRead_ = false;
    bool connectionProblem_ = false;
    bool updateProblem_ = false;
    QString refusal_;  // why a downloaded file was not used, for the failure message
    bool stopped_ = false;
    QString file_;  // the file the running step works on, for a message that names it
};

void frmSplash::mGetUpdates() {
    FS_TRAP("frmSplash", "Sub mGetUpdates");
    if (gReadIni(QStringLiteral("Parameters"), QStringLiteral("DevMode"), settingsPath(kSettingsIni)) ==
        QLatin1String("True")) {
        Timer1->start();
        return;
    }
    SplashUpdateCheck check(*this, fsTrap);
    check.run();
}
