/*
 * Uploads the edition's list file by FTP. It checks that the file exists, reads the FTP settings,
 * connects with the lists account, uploads into kRemoteFolder, and then disconnects. Each outcome,
 * "Success" or the client's error text, goes to a message box.
 */
#include "propertyeditor/statelistupload.h"

#include "common/ftpaccount.h"
#include "common/settings.h"
#include "platform/ftp/ftpclient.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/statelistquery.h"

namespace statelistupload {

void sendList(bool caMode) {
    const std::filesystem::path list = statelistquery::listFile(caMode);
    std::error_code ec;
    // With an error_code, is_regular_file does not throw. A missing or unreadable path, or a
    // directory, counts as not found and stops before any connection.
    if (!std::filesystem::is_regular_file(list, ec)) {
        ui::msgBox(QStringLiteral("The state property list '") + paths::fromPath(list) +
                       QStringLiteral("' was not found: there is nothing to send."),
                   ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    readFTPSettings();
    ftp::FtpClient ftpControl;
    ftpControl.settings = gFTPConnection(FtpAccount::Lists, 1, 20);
    if (!ftpControl.Connect()) {
        ui::msgBox(ftpControl.ErrorText(), ui::vbOKOnly);
    } else {
        // The busy cursor lasts until the else block ends, covering the upload and its message
        // box.
        ui::BusyCursor busy;
        ftpControl.SetCurrentDirectory(QLatin1String(kRemoteFolder));
        ftpControl.LocalPath = list;
        ftpControl.RemotePath.clear();
        ui::msgBox(ftpControl.Upload() ? QStringLiteral("Success") : ftpControl.ErrorText(), ui::vbOKOnly);
    }
    // Disconnect runs even after a failed Connect, so a failed connection can show two message
    // boxes.
    if (!ftpControl.Disconnect()) {
        ui::msgBox(ftpControl.ErrorText(), ui::vbOKOnly);
    }
}

}  // namespace statelistupload
