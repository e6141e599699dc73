#pragma once
// The suggestion box's comment: kept as the only row of Comments.dat in the program folder and
// uploaded as that file to the server's "/Comments/" folder. Every attempt is a row of the
// [Comments] table of SystemLog.dat.

#include <QDateTime>
#include <QString>
#include <filesystem>

#include "platform/db/schema.h"
#include "platform/ftp/ftpclient.h"

namespace suggestion {

std::filesystem::path commentsFile();
// [Comments] of Comments.dat: the comment being sent.
db::TableDef commentTable();
// [Comments] of SystemLog.dat: one row per attempt.
db::TableDef commentLogTable();

// Makes the comment the only row of Comments.dat (made when missing), which is compacted first.
void storeComment(int propNumber, const QString& subject, const QString& comment);

// "/Comments/Comments[mm-dd-yy, hh-mm-ss AM].dat".
QString remotePath(const QDateTime& at);

struct Sent {
    enum Result { Delivered, NoConnection, UploadFailed };
    Result result = Delivered;
    QString ftpError;  // the client's error text when it failed
};

// Connects `ftp`, uploads Comments.dat and records the attempt in SystemLog.dat: the subject and
// comment when delivered, "Failed Connection" or "Failed Upload" with the error text otherwise.
Sent sendComment(ftp::FtpClient& ftp, int propNumber, const QString& subject, const QString& comment);

}  // namespace suggestion
