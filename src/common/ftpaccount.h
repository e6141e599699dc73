#pragma once
// The account on the maker's server. Its user name and passwords are settings (section
// `FTPConfig`), so that a changed account needs no new program; their defaults are the account's
// values. They go to the server only, never into a message or log.

#include "platform/ftp/ftpclient.h"

// Which password: the update check, the send window, the suggestion box and the administrator's
// state-list refresh use `Password`; the state-list downloads and the support ticket `ListPassword`.
enum class FtpAccount { Exchange, Lists };

// The connection for a window's FTP client: the server, port and mode read by readFTPSettings()
// (gFTPServerName, gFTPPort, gFTPMode), the account, and the caller's attempts and time-out.
ftp::ConnectionSettings gFTPConnection(FtpAccount account, int redoTimes = 1, int timeoutSeconds = 20);
