/*
 * Carries out the client's blocking calls on a session that performs one libcurl request per call.
 * Each call resolves its remote path against the session's current folder and builds the URL with
 * remoteUrl. It then passes perform a function that sets that request's libcurl options. Bad names
 * or servers fail through the session with CURLE_URL_MALFORMAT, and local file problems with read
 * or write errors. Uploads and downloads reset the abort flag and the percent before they start
 * and stream the bytes through readFrom and writeTo. The accessors read the percent and the last
 * error back from the session.
 */
#include "platform/ftp/ftpclient.h"

#include <QFile>
#include <QSaveFile>

#include "platform/ftp/ftpremote.h"
#include "platform/ftp/ftpsession.h"
#include "platform/paths.h"

namespace ftp {
namespace {

const QString kBadServer = QStringLiteral("The server name or port is not valid");
const QString kBadName = QStringLiteral("The remote name cannot be sent to the server");

// Only these three codes count as an unreachable server; Connect retries on them, and a refused
// login fails at once.
bool isUnreachable(int number) {
    return number == CURLE_COULDNT_CONNECT || number == CURLE_COULDNT_RESOLVE_HOST ||
           number == CURLE_OPERATION_TIMEDOUT;
}

// Requests that move no file: no progress to report and nothing for Abort to stop.
void withoutBody(CURL* curl) {
    // The request asks the server for no file data.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
}

// libcurl asks for up to size*count bytes. A read of 0 ends the upload, and a read error aborts
// the transfer.
size_t readFrom(char* buffer, size_t size, size_t count, void* context) {
    const qint64 got = static_cast<QFile*>(context)->read(buffer, static_cast<qint64>(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
}

size_t writeTo(char* data, size_t size, size_t count, void* context) {
    const qint64 put = static_cast<QSaveFile*>(context)->write(data, static_cast<qint64>(size * count));
    // Returning fewer bytes than libcurl passed, 0 on error, makes libcurl stop the download with
    // a write error.
    return put < 0 ? 0 : static_cast<size_t>(put);
}

}  // namespace

// The session calls the OnTransfer member itself, so a handler assigned after construction is
// still used.
FtpClient::FtpClient() : session_(std::make_unique<Session>()) { session_->onTransfer = &OnTransfer; }

FtpClient::~FtpClient() = default;

bool FtpClient::Connect() {
    // The request names only the account's root, so it tests reaching the server and logging in.
    const auto url = remoteUrl(settings.ServerName, settings.Port, QString(), true);
    if (!url) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadServer);
    }
    // Every Connect starts again from the root folder.
    session_->currentFolder = QStringLiteral("/");
    // A RedoTimes of 0 or below still makes one attempt; 3 allows up to three, and only
    // unreachable errors lead to another.
    const int attempts = std::max(1, settings.RedoTimes);
    for (int attempt = 1;; ++attempt) {
        if (session_->perform(settings, *url, &withoutBody)) {
            return true;
        }
        if (attempt >= attempts || !isUnreachable(session_->errorNumber)) {
            return false;
        }
    }
}

bool FtpClient::Disconnect() {
    session_->closeConnection();
    return true;
}

bool FtpClient::SetCurrentDirectory(const QString& folder) {
    const auto resolved = resolveRemote(session_->currentFolder, folder);
    if (!resolved) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadName);
    }
    // Stored with a leading "/" added to the resolved path, before the server is asked.
    session_->currentFolder = QLatin1Char('/') + *resolved;
    const auto url = remoteUrl(settings.ServerName, settings.Port, *resolved, true);
    if (!url) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadServer);
    }
    return session_->perform(settings, *url, &withoutBody);
}

bool FtpClient::Upload() {
    // An empty RemotePath takes the local file's name, resolved against the current folder.
    const QString remote = RemotePath.isEmpty() ? paths::fromPath(LocalPath.filename()) : RemotePath;
    const auto resolved = resolveRemote(session_->currentFolder, remote);
    if (!resolved) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadName);
    }
    const auto url = remoteUrl(settings.ServerName, settings.Port, *resolved, false);
    if (!url) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadServer);
    }
    QFile file(paths::fromPath(LocalPath));
    // The file is opened before the network is used, so a missing file fails without contacting
    // the server.
    if (!file.open(QIODevice::ReadOnly)) {
        return session_->fail(CURLE_READ_ERROR, QStringLiteral("The local file cannot be read: ") + file.fileName());
    }
    // A leftover flag or percent from an earlier transfer would otherwise stop or misreport this
    // one.
    session_->abortRequested = false;
    session_->percent = 0;
    return session_->perform(settings, *url, [&file](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &readFrom);
        curl_easy_setopt(curl, CURLOPT_READDATA, &file);
        // The file's size is given as the upload's total.
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    });
}

bool FtpClient::Download() {
    const auto resolved = resolveRemote(session_->currentFolder, RemotePath);
    if (!resolved) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadName);
    }
    const auto url = remoteUrl(settings.ServerName, settings.Port, *resolved, false);
    if (!url) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadServer);
    }
    QSaveFile file(paths::fromPath(LocalPath));
    if (!file.open(QIODevice::WriteOnly)) {
        return session_->fail(CURLE_WRITE_ERROR,
                              QStringLiteral("The local file cannot be written: ") + file.fileName());
    }
    session_->abortRequested = false;
    session_->percent = 0;
    const bool done = session_->perform(settings, *url, [&file](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeTo);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    });
    // commit runs only after a complete transfer; on failure the QSaveFile is destroyed
    // uncommitted and its temporary file is discarded.
    if (done && !file.commit()) {
        return session_->fail(CURLE_WRITE_ERROR,
                              QStringLiteral("The local file cannot be written: ") + file.fileName());
    }
    return done;
}

// The command goes after the library has changed into the file's folder, so the name is sent on
// its own and the server's idea of the current folder does not matter.
bool FtpClient::DeleteFile(const QString& remotePath) {
    const auto resolved = resolveRemote(session_->currentFolder, remotePath);
    // A path that resolves to nothing names no file, so it is refused.
    if (!resolved || resolved->isEmpty()) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadName);
    }
    // The URL names the file's folder only; the DELE below is sent after libcurl has changed into
    // it.
    const auto url = remoteUrl(settings.ServerName, settings.Port, remoteFolderOf(*resolved), true);
    if (!url) {
        return session_->fail(CURLE_URL_MALFORMAT, kBadServer);
    }
    // The name goes as UTF-8: "/a/b c.zip" sends "DELE b c.zip".
    const QByteArray command = "DELE " + remoteNameOf(*resolved).toUtf8();
    // The list must stay alive through perform and is freed right after it.
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    const bool done = session_->perform(settings, *url, [commands](CURL* curl) {
        withoutBody(curl);
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
    });
    curl_slist_free_all(commands);
    return done;
}

void FtpClient::Abort() { session_->abortRequested = true; }

int FtpClient::Percent() const { return session_->percent; }

QString FtpClient::ErrorInfo() const { return session_->errorInfo; }

int FtpClient::ErrorNumber() const { return session_->errorNumber; }

QString FtpClient::ErrorText() const {
    // For error number 530 this gives the error info followed by "(530)", with no space between.
    return session_->errorInfo + QLatin1Char('(') + QString::number(session_->errorNumber) + QLatin1Char(')');
}

}  // namespace ftp
