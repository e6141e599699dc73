#include "platform/db/compactcopies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

namespace db {

namespace fs = std::filesystem;

namespace {

const QString kOldCopyMarker = QStringLiteral(".compact-");

// The part of a copy's name that says whose copy it is: a digest of the file's name.
QString copyPrefix(const fs::path& file) {
    const QByteArray name = QByteArray::fromStdString(file.filename().string());
    return QLatin1Char('.') +
           QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16)) +
           QLatin1Char('.');
}

// What follows the prefix in the name of a copy or of its journal.
bool isCopySuffix(const QString& rest) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}\\.compact(-journal)?$"));
    return pattern.match(rest).hasMatch();
}

// The same for a copy named by an earlier version, after "<file name>.compact-".
bool isOldCopySuffix(const QString& rest) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}\\.tmp(-journal)?$"));
    return pattern.match(rest).hasMatch();
}

bool isPlainCopy(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

fs::path compactCopyBeside(const fs::path& file) {
    const QString prefix = copyPrefix(file);
    for (;;) {
        const QString name =
            prefix + QStringLiteral("%1.compact").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const fs::path p = file.parent_path() / name.toStdString();
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return p;
    }
}

void removeLeftoverCompactCopies(const fs::path& file) {
    const QString prefix = copyPrefix(file);
    const QString oldPrefix = QString::fromStdString(file.filename().string()) + kOldCopyMarker;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const QString name = QString::fromStdString(p.filename().string());
        const bool copy = (name.startsWith(prefix) && isCopySuffix(name.mid(prefix.size()))) ||
                          (name.startsWith(oldPrefix) && isOldCopySuffix(name.mid(oldPrefix.size())));
        if (copy && isPlainCopy(p)) ::unlink(p.c_str());
    }
}

}  // namespace db
