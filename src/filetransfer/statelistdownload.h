#pragma once
// Fetching the state property lists from the maker's server on a connected client. What arrives
// is outside input: it replaces the list in use only after it has passed the list check, in one
// rename, so a broken or foreign download never costs the workstation its list.
//
// California: the archive CAProps.zip is kept in the program folder (the last good one), and the
// list CAProps.dat is unpacked from it after every attempt. Only CAProps.dat is taken from the
// archive; nothing else in it may replace a file of the program folder.
// RAZ: RAZProps.dat comes as it is.

#include <QString>
#include <optional>

#include "platform/ftp/ftpclient.h"

namespace statelist {

inline const QString kCARemoteArchive = QStringLiteral("/Updates/!_PropsUpdate/CAProps.zip");
// Relative: the folder the account's login starts in.
inline const QString kRAZRemoteList = QStringLiteral("Updates/!_PropsUpdate/RAZProps.dat");

struct Fetch {
    enum Result { Fetched, TransferFailed, Refused };
    Result result = Fetched;
    QString errorInfo;  // TransferFailed: the client's error text and number
    int errorNumber = 0;
    QString problem;  // Refused: what is wrong with what arrived
};

// Downloads the California archive; it replaces the kept CAProps.zip only when the list inside
// it passes the check.
Fetch fetchCAArchive(ftp::FtpClient& ftp);
// Unpacks CAProps.dat from the kept CAProps.zip over the list in use, once it has passed the
// check. Nothing when done; otherwise why not (no archive, a damaged one, a list that fails).
std::optional<QString> unpackCAList();

// Downloads the RAZ list; it replaces RAZProps.dat only when it passes the check.
Fetch fetchRAZList(ftp::FtpClient& ftp);

}  // namespace statelist
