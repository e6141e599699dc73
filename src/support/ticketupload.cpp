/*
 * Connects with FTP settings read afresh and uploads one ticket file from the program folder. The
 * local file is deleted only after a successful upload. Either failure returns at once with the
 * client's error text and leaves the file in place for another try. An error while removing the
 * file is ignored, and the result is still Sent.
 */
#include "support/ticketupload.h"

#include <system_error>

#include "common/ftpaccount.h"
#include "common/settings.h"
#include "support/techsupportdb.h"

namespace techsupport {

UploadResult uploadTicket(const QString& ticketName, const std::function<void()>& connected) {
    readFTPSettings();
    ftp::FtpClient client;
    client.settings = gFTPConnection(FtpAccount::Lists, 1, 20);
    if (!client.Connect()) {
        return {UploadOutcome::NoConnection, client.ErrorText()};
    }
    if (connected) {
        connected();
    }
    client.RemotePath = kTicketFolder + ticketName;
    client.LocalPath = ticketPath(ticketName);
    if (!client.Upload()) {
        return {UploadOutcome::UploadFailed, client.ErrorText()};
    }
    client.Disconnect();
    std::error_code ec;
    std::filesystem::remove(ticketPath(ticketName), ec);
    return {UploadOutcome::Sent, {}};
}

}  // namespace techsupport
