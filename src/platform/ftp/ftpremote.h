#pragma once
// Remote names and the addresses the transfer library is given for them.

#include <QByteArray>
#include <QString>
#include <optional>

namespace ftp {

// A remote path as a list of folder and file names, from the account's root folder.
// `path` starting with "/" is taken from the root, any other from `currentFolder`.
// Nothing when a name holds a line break or NUL, which no server command could carry.
std::optional<QString> resolveRemote(const QString& currentFolder, const QString& path);

// The folder part and the file name of a resolved path ("a/b/c.zip" -> "a/b", "c.zip").
QString remoteFolderOf(const QString& resolved);
QString remoteNameOf(const QString& resolved);

// "ftp://server:port/" followed by the resolved path with every name percent-encoded, or nothing
// when the server name is not a host name or address. `asFolder` ends the address with "/".
std::optional<QByteArray> remoteUrl(const QString& serverName, int port, const QString& resolved, bool asFolder);

}  // namespace ftp
