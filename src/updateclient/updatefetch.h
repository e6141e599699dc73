#pragma once
// The downloads of the update check: the server's update description and the update package, each
// with its signature, checked before anything is used. The caller has connected the client.

#include <QString>

#include "platform/ftp/ftpclient.h"

struct UpdateFetch {
    enum Status { Ready, DownloadFailed, SignatureMissing, SignatureInvalid, ExtractionFailed };
    Status status = Ready;
    // What the [Updates] row records: the FTP error text, "Extraction (n)", or the signature fault.
    QString text;
};

// Where the edition's files lie on the server (gCAMode chooses).
QString gUpdateDescriptionRemotePath();
QString gUpdatePackageRemotePath();

// Downloads the description into UpdateTEMP.ini of the program folder, with UpdateTEMP.ini.sig.
// A description whose signature is missing or wrong is deleted again.
UpdateFetch gFetchUpdateDescription(ftp::FtpClient& client);

// Downloads the package into Updates/Download.zip with its signature, checks it, and unpacks
// exactly the bytes checked into Updates/DownLoadedFiles. A package that fails its signature is
// deleted and nothing is unpacked; one that fails to unpack is kept (the next check deletes it).
UpdateFetch gFetchUpdatePackage(ftp::FtpClient& client);
