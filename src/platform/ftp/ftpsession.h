#pragma once
// The inside of an FtpClient: the transfer library's handle, which keeps the logged-in connection
// between calls, and what the last call left behind.

#include <curl/curl.h>

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/ftp/ftpclient.h"

namespace ftp {

struct FtpClient::Session {
    CURLM* multi = nullptr;
    CURL* curl = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QByteArray lastReply;  // the server's last reply line
    bool abortRequested = false;
    int percent = 0;
    QString errorInfo;
    int errorNumber = 0;
    QString currentFolder = QStringLiteral("/");
    const std::function<void(int)>* onTransfer = nullptr;

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one request on `url` with the connection settings and whatever `configure` adds, and
    // records the failure when there is one.
    bool perform(const ConnectionSettings& settings, const QByteArray& url,
                 const std::function<void(CURL*)>& configure);
    // Records a failure found before anything was sent.
    bool fail(int number, const QString& info);
    void closeConnection();

private:
    CURLcode run();
    void recordFailure(CURLcode code, const ConnectionSettings& settings);
};

}  // namespace ftp
