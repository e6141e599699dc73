/*
 * Runs one FTP request at a time through libcurl for an FtpClient::Session, keeping one easy
 * handle and one multi handle so the login outlives each request. perform creates the handles when
 * needed, resets the easy handle, sets login, timeouts and the reply and progress callbacks, lets
 * the caller's configure add the request, and drives it with run. The callbacks get the Session
 * itself as context: keepReply keeps the latest server line, transferProgress updates percent and
 * stops the transfer once abortRequested is set. On failure recordFailure fills errorNumber and
 * errorInfo, passing server and library text through cleanFtpText.
 */
#include "platform/ftp/ftpsession.h"

#include <mutex>

namespace ftp {
namespace {

void initialiseCurl() {
    static std::once_flag once;
    // call_once runs the process-wide initialisation once, even when sessions are created on
    // several threads at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Server replies arrive here line by line; the last one explains a refusal.
size_t keepReply(char* data, size_t size, size_t count, void* context) {
    // The context is the Session that perform registers as HEADERDATA; each line overwrites the
    // previous one, so only the latest reply is kept.
    auto* session = static_cast<FtpClient::Session*>(context);
    QByteArray line(data, static_cast<qsizetype>(size * count));
    session->lastReply = line.trimmed();
    // Returning the full byte count tells libcurl the data was taken; any other count would end
    // the transfer with an error.
    return size * count;
}

int transferProgress(void* context, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto* session = static_cast<FtpClient::Session*>(context);
    // A download's figures win over an upload's; an upload of 200 bytes with 50 sent gives 25, and
    // an unknown total gives 0.
    const curl_off_t total = downTotal > 0 ? downTotal : upTotal;
    const curl_off_t done = downTotal > 0 ? downNow : upNow;
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
    if (percent != session->percent) {
        session->percent = percent;
        if (session->onTransfer && *session->onTransfer) {
            (*session->onTransfer)(percent);
        }
    }
    // A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which recordFailure
    // reports as a cancellation.
    return session->abortRequested ? 1 : 0;
}

// Text from the server or the library goes into messages and logs: one line, printable, and never
// holding the account's user name or password.
QString cleanFtpText(QString text, const ConnectionSettings& settings) {
    for (QChar& c : text) {
        if (!c.isPrint()) {
            c = QLatin1Char(' ');
        }
    }
    // The password is replaced first: were the user name part of the password, replacing it first
    // would split the password and leave the rest of it readable.
    for (const QString& secret : {settings.Password, settings.Username}) {
        if (!secret.isEmpty()) {
            text.replace(secret, QStringLiteral("***"));
        }
    }
    return text.simplified();
}

}  // namespace

FtpClient::Session::Session() { initialiseCurl(); }

FtpClient::Session::~Session() { closeConnection(); }

// The logged-in connection lives in the multi handle's cache between requests; closing both
// sends the server its QUIT.
void FtpClient::Session::closeConnection() {
    if (multi) {
        curl_multi_cleanup(multi);
        multi = nullptr;
    }
    if (curl) {
        curl_easy_cleanup(curl);
        curl = nullptr;
    }
}

// The library's own blocking loop can sit a whole second before it opens a data connection; this
// loop looks again every 50 milliseconds.
CURLcode FtpClient::Session::run() {
    // The easy handle is attached for this request only and detached at the end, so the next
    // perform can attach it again.
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    int running = 1;
    CURLMcode state = CURLM_OK;
    while (running && state == CURLM_OK) {
        state = curl_multi_perform(multi, &running);
        if (running && state == CURLM_OK) {
            // Waits up to 50 milliseconds for socket activity before letting libcurl move the
            // transfer on.
            state = curl_multi_poll(multi, nullptr, 0, 50, nullptr);
        }
    }
    // A multi-level error becomes CURLE_FAILED_INIT unless a done message below carries the
    // transfer's own result.
    CURLcode result = state == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
            result = message->data.result;
        }
    }
    // Detaching leaves the logged-in connection in the multi handle's cache for the next request.
    curl_multi_remove_handle(multi, curl);
    return result;
}

// Always returns false, so a caller can end with return fail(...).
bool FtpClient::Session::fail(int number, const QString& info) {
    errorNumber = number;
    errorInfo = info;
    return false;
}

bool FtpClient::Session::perform(const ConnectionSettings& settings, const QByteArray& url,
                                 const std::function<void(CURL*)>& configure) {
    if (!multi) {
        multi = curl_multi_init();
    }
    if (!curl) {
        curl = curl_easy_init();
    }
    if (!multi || !curl) {
        return fail(CURLE_OUT_OF_MEMORY, QStringLiteral("The FTP client could not start"));
    }
    // Clears every option the previous request's configure set, so each request starts from the
    // settings below.
    curl_easy_reset(curl);  // keeps the logged-in connection
    errorBuffer[0] = '\0';
    lastReply.clear();
    const QByteArray user = settings.Username.toUtf8();
    const QByteArray password = settings.Password.toUtf8();
    // A Timeout of zero or less falls back to 20 seconds for connecting, waiting for replies and
    // accepting the data connection.
    const long seconds = settings.Timeout > 0 ? settings.Timeout : 20;
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, seconds * 1000);
    // A transfer moving under one byte a second for the whole timeout is aborted, so a stalled
    // server cannot hold the request forever.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    // Null leaves libcurl in passive mode; "-" asks for active mode on the address already used
    // for the control connection.
    curl_easy_setopt(curl, CURLOPT_FTPPORT, settings.Passive ? nullptr : "-");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &keepReply);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &transferProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // configure runs last so its options add to or override any set above.
    configure(curl);
    const CURLcode code = run();
    if (code != CURLE_OK) {
        recordFailure(code, settings);
        return false;
    }
    return true;
}

void FtpClient::Session::recordFailure(CURLcode code, const ConnectionSettings& settings) {
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    const QByteArray replyCode = QByteArray::number(reply);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        // Cancellation is checked first, so a reply the server sent earlier cannot hide it.
        fail(code, QStringLiteral("The transfer was cancelled"));
    } else if (reply >= 400 && lastReply.startsWith(replyCode)) {
        fail(static_cast<int>(reply), cleanFtpText(QString::fromUtf8(lastReply.mid(replyCode.size())), settings));
    } else {
        const QString text = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        // The number is the server's code when it is 400 or more, otherwise libcurl's code.
        fail(reply >= 400 ? static_cast<int>(reply) : static_cast<int>(code), cleanFtpText(text, settings));
    }
}

}  // namespace ftp
