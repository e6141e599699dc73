#pragma once
// Sends a ticket file of the program folder to the maker's server, into "/Updates/!_TechSupport/"
// under its own name, with the account for lists and tickets. A failed connection and a failed
// upload are told apart; after a successful upload the local ticket file is deleted.

#include <QString>
#include <functional>

namespace techsupport {

inline const QString kTicketFolder = QStringLiteral("/Updates/!_TechSupport/");

enum class UploadOutcome { Sent, NoConnection, UploadFailed };

struct UploadResult {
    UploadOutcome outcome = UploadOutcome::NoConnection;
    QString errorText;  // the FTP client's account of the failure (never the account itself)
};

// Reads the FTP settings afresh, connects, and uploads. `connected` runs once the connection
// stands, before the upload (the window shows the busy pointer there).
UploadResult uploadTicket(const QString& ticketName, const std::function<void()>& connected = {});

}  // namespace techsupport
