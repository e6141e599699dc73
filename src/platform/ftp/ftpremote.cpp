#include "platform/ftp/ftpremote.h"

#include <QStringList>
#include <QUrl>

namespace ftp {
namespace {

// Only letters, digits, ".", "-", "_" and ":" pass, and an empty name is refused; the colon lets
// an IPv6 address through for remoteUrl to bracket.
bool isHostName(const QString& server) {
    if (server.isEmpty()) {
        return false;
    }
    for (const QChar c : server) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                             c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<QString> resolveRemote(const QString& currentFolder, const QString& path) {
    for (const QChar c : path) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0)) {
            return std::nullopt;
        }
    }
    // Splitting with SkipEmptyParts drops every empty name, so currentFolder "/a" and path "b//c/"
    // give "/a/b//c/" and then "a/b/c"; a path of "/" gives the empty string, the root itself.
    const QString full = path.startsWith(QLatin1Char('/')) ? path : currentFolder + QLatin1Char('/') + path;
    return full.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QString remoteFolderOf(const QString& resolved) {
    const qsizetype slash = resolved.lastIndexOf(QLatin1Char('/'));
    // A name with no slash, such as "c.zip", lies in the root, so its folder is empty.
    return slash < 0 ? QString() : resolved.left(slash);
}

// With no slash lastIndexOf gives -1, so mid(0) returns the whole string.
QString remoteNameOf(const QString& resolved) { return resolved.mid(resolved.lastIndexOf(QLatin1Char('/')) + 1); }

std::optional<QByteArray> remoteUrl(const QString& serverName, int port, const QString& resolved, bool asFolder) {
    if (!isHostName(serverName) || port <= 0 || port > 65535) {
        return std::nullopt;
    }
    // The brackets keep an IPv6 address's colons from being read as the port separator.
    const QString host =
        serverName.contains(QLatin1Char(':')) ? QLatin1Char('[') + serverName + QLatin1Char(']') : serverName;
    QByteArray url = "ftp://" + host.toLatin1() + ':' + QByteArray::number(port) + '/';
    const QStringList names = resolved.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        url += QUrl::toPercentEncoding(names[i]);
        if (i + 1 < names.size() || asFolder) {
            url += '/';
        }
    }
    return url;
}

}  // namespace ftp
