#pragma once
// The FTP client for every exchange with the maker's server. One client is one connection; every
// call blocks until it is done. Set `settings`, then Connect (which logs in, so a wrong account
// or an unreachable server shows there), then transfer, then Disconnect.
//
//     ftp::FtpClient ftp;
//     ftp.settings = ...;                          // server, port, mode, account, time-out
//     ftp.OnTransfer = [&](int percent) { ... };   // progress; may call ftp.Abort()
//     if (!ftp.Connect()) { show(ftp.ErrorText()); return; }
//     ftp.RemotePath = "/Updates/CA/CADownload.zip";
//     ftp.LocalPath = folder / "Download.zip";
//     if (!ftp.Download()) { ... ftp.ErrorText() ... }
//
// Remote paths starting with "/" start at the account's own root folder; other paths start at the
// folder chosen by SetCurrentDirectory ("/" until then). Any file name the server accepts may be
// used (blanks, commas, brackets, "!"); names are never pasted into commands unquoted.
//
// The account's user name and password go to the server only: they are never part of a URL, an
// error text or a log line.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

namespace ftp {

struct ConnectionSettings {
    QString ServerName;
    int Port = 21;
    bool Passive = true;
    QString Username;
    QString Password;
    int Timeout = 20;   // seconds: to connect, for a reply, and of a transfer standing still
    int RedoTimes = 1;  // attempts Connect makes to reach the server
};

class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    ConnectionSettings settings;
    QString RemotePath;               // the server's file for the next Upload or Download
    std::filesystem::path LocalPath;  // the local file for the next Upload or Download
    // Called during a transfer whenever the share done (0-100) changes; it may let window events
    // run, and a Cancel handled there may call Abort.
    std::function<void(int percent)> OnTransfer;

    // Reaches the server and logs in with the account.
    bool Connect();
    // Closes the connection; true also when none was open.
    bool Disconnect();
    // Makes `folder` the folder that relative remote paths start from; false when the server has
    // no such folder (it is taken all the same, so the next transfer fails rather than lands elsewhere).
    bool SetCurrentDirectory(const QString& folder);
    // Sends LocalPath to RemotePath; an empty RemotePath stores the file under its local name in
    // the current folder. An existing remote file is replaced.
    bool Upload();
    // Fetches RemotePath into LocalPath. The bytes go to a temporary file beside LocalPath that
    // replaces it only once the transfer is complete; a failed or cancelled download leaves
    // LocalPath as it was.
    bool Download();
    bool DeleteFile(const QString& remotePath);
    // Stops the running transfer, which then returns false. Called while no transfer runs it
    // does nothing: each transfer starts afresh.
    void Abort();

    int Percent() const;
    // The last failure: the server's reply text and reply code when the server refused (530, 550,
    // ...), otherwise what went wrong on this side and its number (below 100).
    QString ErrorInfo() const;
    int ErrorNumber() const;
    // ErrorInfo followed by "(", ErrorNumber and ")".
    QString ErrorText() const;

    struct Session;

private:
    std::unique_ptr<Session> session_;
};

}  // namespace ftp
