// The main window's downloads from the maker's server: the state property list of the edition at
// every start, and the historical database that technical support may leave for this workstation.
#include <QDir>
#include <filesystem>
#include <functional>

#include "common/ftpaccount.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/frmCaPropsPrompt.h"
#include "filetransfer/statelistdownload.h"
#include "filetransfer/statelistfiles.h"
#include "filetransfer/statelists.h"
#include "platform/ftp/ftpclient.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

const QString kDownloadError = QStringLiteral("Download Error");
const QString kHistoricalRemote = QStringLiteral("!_TechSupport/!_SendHistorical/HistoricaDB.dat");

// What the program works with after a list could not be had: the list it has, or none at all (a
// California list may still come from the archive kept from the last good download).
QString keptListNote(statelist::Kind kind) {
    std::error_code ec;
    const bool kept = std::filesystem::exists(statelist::listFile(kind), ec) ||
                      (kind == statelist::Kind::CA &&
                       std::filesystem::exists(paths::join(paths::programFolder(), statelist::kCAArchiveFile), ec));
    return kept ? QStringLiteral("The list already on this computer is used until the next start.")
                : QStringLiteral("There is no list on this computer yet; the program tries again at the next start.");
}

// One exchange with the account of the state lists: the client set up and connected, `work` done
// under the hourglass, and the connection closed. No connection is not told.
void listExchange(int redoTimes, int timeoutSeconds, const std::function<void(ftp::FtpClient&)>& work) {
    ftp::FtpClient ftpControl;
    readFTPSettings();
    ftpControl.settings = gFTPConnection(FtpAccount::Lists, redoTimes, timeoutSeconds);
    if (ftpControl.Connect()) {
        ui::BusyCursor busy;
        ui::doEvents();
        work(ftpControl);
    }
    ftpControl.Disconnect();
}

void tellListRefused(const QString& list, statelist::Kind kind, const QString& problem) {
    ui::msgBox(QStringLiteral("The ") + list + QStringLiteral(" received from the Veltrane server cannot be used (") +
                   problem + QStringLiteral(").\r\n\r\n") + keptListNote(kind),
               ui::vbOKOnly | ui::vbExclamation, kDownloadError);
}

void tellCAFetch(const statelist::Fetch& fetch) {
    if (fetch.result == statelist::Fetch::TransferFailed) {
        ui::msgBox(QStringLiteral("The CTCAC property list could not be downloaded from the Veltrane server.\r\n\r\n") +
                       keptListNote(statelist::Kind::CA),
                   ui::vbOKOnly | ui::vbExclamation, kDownloadError);
        ui::msgBox(QStringLiteral("Line# 112: DOWNLOAD Failed [") + fetch.errorInfo + QStringLiteral("  (") +
                       QString::number(fetch.errorNumber) + QStringLiteral(")"),
                   ui::vbOKOnly);
    } else if (fetch.result == statelist::Fetch::Refused) {
        tellListRefused(QStringLiteral("CTCAC property list"), statelist::Kind::CA, fetch.problem);
    }
}

// The historical database support left on the server, into !!_HistoricalDB; removed from the
// server once it is here.
void fetchHistoricalDatabase(ftp::FtpClient& ftp) {
    const std::filesystem::path folder = paths::join(paths::programFolder(), QStringLiteral("!!_HistoricalDB"));
    QDir().mkpath(paths::fromPath(folder));
    ftp.RemotePath = kHistoricalRemote;
    ftp.LocalPath = paths::join(folder, QStringLiteral("HistoricaDB.dat"));
    if (!ftp.Download()) {
        ui::msgBox(QStringLiteral("The historical database could not be downloaded from the Veltrane server. It stays "
                                  "on the server."),
                   ui::vbOKOnly | ui::vbExclamation, kDownloadError);
        return;
    }
    ui::msgBox(QStringLiteral("Historical database download complete."), ui::vbOKOnly);
    ui::msgBox(ftp.DeleteFile(kHistoricalRemote) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), ui::vbOKOnly);
}

}  // namespace

void mDownloadCAProps() {
    FS_TRAP("frmMain", "Sub mDownloadCAProps");
    try {
        frmCaPropsPrompt prompt;
        prompt.show();
        ui::doEvents();
        listExchange(20, 5, [](ftp::FtpClient& ftp) { tellCAFetch(statelist::fetchCAArchive(ftp)); });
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
        listExchange(1, 20, [](ftp::FtpClient& ftp) {
            const statelist::Fetch fetch = statelist::fetchRAZList(ftp);
            if (fetch.result == statelist::Fetch::TransferFailed) {
                ui::msgBox(QStringLiteral("The HUD property list could not be downloaded from the Veltrane server.") +
                               QStringLiteral("\r\n\r\n") + keptListNote(statelist::Kind::RAZ),
                           ui::vbOKOnly | ui::vbExclamation, kDownloadError);
            } else if (fetch.result == statelist::Fetch::Refused) {
                tellListRefused(QStringLiteral("HUD property list"), statelist::Kind::RAZ, fetch.problem);
            }
        });
    } catch (...) {
        fsTrap.error();
    }
}

void mDownloadRequestedCAProps() {
    FS_TRAP("frmMain", "Sub mDownloadRequestedCAProps");
    try {
        listExchange(1, 20, [](ftp::FtpClient& ftp) { fetchHistoricalDatabase(ftp); });
    } catch (...) {
        fsTrap.error();
    }
}
