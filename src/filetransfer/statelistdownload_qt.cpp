// The main window's downloads from the maker's server: the state property list of the edition at
// every start, and the historical database that technical support may leave for this workstation.
#include <QDir>

#include "common/ftpaccount.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/frmCaPropsPrompt.h"
#include "filetransfer/statelistdownload.h"
#include "filetransfer/statelists.h"
#include "platform/ftp/ftpclient.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

const QString kDownloadError = QStringLiteral("Download Error");
const QString kHistoricalRemote = QStringLiteral("!_TechSupport/!_SendHistorical/HistoricaDB.dat");
const QString kKeptListNote = QStringLiteral("The list already on this computer is used until the next start.");

// The window's client, set up for one exchange with the account of the state lists.
void setUpListClient(ftp::FtpClient& ftp, int redoTimes, int timeoutSeconds) {
    readFTPSettings();
    ftp.settings = gFTPConnection(FtpAccount::Lists, redoTimes, timeoutSeconds);
}

void tellListRefused(const QString& list, const QString& problem) {
    ui::msgBox(QStringLiteral("The ") + list + QStringLiteral(" received from the Veltrane server cannot be used (") +
                   problem + QStringLiteral(").\r\n\r\n") + kKeptListNote,
               ui::vbOKOnly | ui::vbExclamation, kDownloadError);
}

void tellCAFetch(const statelist::Fetch& fetch) {
    if (fetch.result == statelist::Fetch::TransferFailed) {
        ui::msgBox(QStringLiteral("The CTCAC property list could not be downloaded from the Veltrane server.\r\n\r\n") +
                       kKeptListNote,
                   ui::vbOKOnly | ui::vbExclamation, kDownloadError);
        ui::msgBox(QStringLiteral("Line# 112: DOWNLOAD Failed [") + fetch.errorInfo + QStringLiteral("  (") +
                       QString::number(fetch.errorNumber) + QStringLiteral(")"),
                   ui::vbOKOnly);
    } else if (fetch.result == statelist::Fetch::Refused) {
        tellListRefused(QStringLiteral("CTCAC property list"), fetch.problem);
    }
}

}  // namespace

void mDownloadCAProps() {
    FS_TRAP("frmMain", "Sub mDownloadCAProps");
    try {
        ftp::FtpClient ftpControl;
        setUpListClient(ftpControl, 20, 5);
        frmCaPropsPrompt prompt;
        prompt.show();
        ui::doEvents();
        if (ftpControl.Connect()) {
            ui::BusyCursor busy;
            ui::doEvents();
            tellCAFetch(statelist::fetchCAArchive(ftpControl));
        }
        ftpControl.Disconnect();
        // Also after a failed connection or download: the archive kept from the last good download
        // restores the list (rows added on this workstation since go with it).
        statelist::unpackCAList();
        ui::doEvents();
        prompt.close();
    } catch (...) {
        fsTrap.error();
    }
}

void mDownloadRAZProps() {
    FS_TRAP("frmMain", "Sub mDownloadRAZProps");
    try {
        ftp::FtpClient ftpControl;
        setUpListClient(ftpControl, 1, 20);
        if (ftpControl.Connect()) {
            ui::BusyCursor busy;
            ui::doEvents();
            const statelist::Fetch fetch = statelist::fetchRAZList(ftpControl);
            if (fetch.result == statelist::Fetch::TransferFailed) {
                ui::msgBox(QStringLiteral("The HUD property list could not be downloaded from the Veltrane server.") +
                               QStringLiteral("\r\n\r\n") + kKeptListNote,
                           ui::vbOKOnly | ui::vbExclamation, kDownloadError);
            } else if (fetch.result == statelist::Fetch::Refused) {
                tellListRefused(QStringLiteral("HUD property list"), fetch.problem);
            }
        }
        ftpControl.Disconnect();
    } catch (...) {
        fsTrap.error();
    }
}

void mDownloadRequestedCAProps() {
    FS_TRAP("frmMain", "Sub mDownloadRequestedCAProps");
    try {
        ftp::FtpClient ftpControl;
        setUpListClient(ftpControl, 1, 20);
        if (ftpControl.Connect()) {
            ui::BusyCursor busy;
            ui::doEvents();
            const std::filesystem::path folder = paths::join(paths::programFolder(), QStringLiteral("!!_HistoricalDB"));
            QDir().mkpath(paths::fromPath(folder));
            ftpControl.RemotePath = kHistoricalRemote;
            ftpControl.LocalPath = paths::join(folder, QStringLiteral("HistoricaDB.dat"));
            if (ftpControl.Download()) {
                ui::msgBox(QStringLiteral("Historical database download complete."), ui::vbOKOnly);
                const bool deleted = ftpControl.DeleteFile(kHistoricalRemote);
                ui::msgBox(deleted ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), ui::vbOKOnly);
            } else {
                ui::msgBox(QStringLiteral("The historical database could not be downloaded from the Veltrane "
                                          "server. It stays on the server."),
                           ui::vbOKOnly | ui::vbExclamation, kDownloadError);
            }
        }
        ftpControl.Disconnect();
    } catch (...) {
        fsTrap.error();
    }
}
