#include "platform/db/compactcopies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

namespace db {

namespace fs = std::filesystem;

namespace {

const QString kCopyMarker = QStringLiteral(".compact-");

// What follows "<file name>.compact-" in the name of a copy or of its journal.
bool isCopySuffix(const QString& rest) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}\\.tmp(-journal)?$"));
    return pattern.match(rest).hasMatch();
}

bool isPlainCopy(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

fs::path compactCopyBeside(const fs::path& file) {
    for (;;) {
        fs::path p = file;
        p += (kCopyMarker +
              QStringLiteral("%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
                 .toStdString();
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return p;
    }
}

void removeLeftoverCompactCopies(const fs::path& file) {
    const QString prefix = QString::fromStdString(file.filename().string()) + kCopyMarker;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const QString name = QString::fromStdString(p.filename().string());
        if (name.startsWith(prefix) && isCopySuffix(name.mid(prefix.size())) && isPlainCopy(p)) ::unlink(p.c_str());
    }
}

}  // namespace db
