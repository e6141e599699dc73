#include "common/wholefiles.h"

#include <sys/stat.h>

#include <QFile>

#include "common/reportfilecheck.h"
#include "common/settings.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace wholefiles {

namespace {

const QString kSection = QStringLiteral("Checks");
const QString kKey = QStringLiteral("LastWhole");

std::filesystem::path checksFile() { return paths::toPath(settingsPath(QStringLiteral("ReportFileChecks.ini"))); }

// What changes whenever anything writes the file: "" when the file cannot be examined, or when a
// journal beside it says a write did not finish (the file is whole again only once it is rolled back).
QString stateOf(const std::filesystem::path& file) {
    struct stat st {};
    std::error_code ec;
    if (::stat(file.c_str(), &st) != 0 || std::filesystem::exists(std::filesystem::path(file).concat("-journal"), ec)) {
        return {};
    }
    QFile raw(paths::fromPath(file));
    if (!raw.open(QIODevice::ReadOnly) || !raw.seek(24)) {
        return {};
    }
    const QByteArray counter = raw.read(4);  // the header's file change counter
    if (counter.size() != 4) {
        return {};
    }
    // The status-change time moves with every write and cannot be set back, unlike the modification time.
    return QStringLiteral("%1:%2:%3:%4.%5:%6.%7:%8")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'))
        .arg(st.st_ctim.tv_sec)
        .arg(st.st_ctim.tv_nsec, 9, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(counter.toHex()));
}

QString nameOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(file, ec);
    return paths::fromPath(ec ? file : canonical);
}

// The file and its state as one value: one write remembers both.
QString entryOf(const std::filesystem::path& file, const QString& state) {
    return state + QLatin1Char('|') + nameOf(file);
}

bool remembered(const std::filesystem::path& file, const QString& state) {
    return !state.isEmpty() && ini::read(kSection, kKey, QString(), checksFile()) == entryOf(file, state);
}

}  // namespace

bool isWhole(db::Database& db, const std::filesystem::path& file) {
    if (remembered(file, stateOf(file))) {
        return true;
    }
    if (!reportcheck::isIntact(db)) {
        return false;
    }
    remember(file);
    return true;
}

void remember(const std::filesystem::path& file) {
    const QString state = stateOf(file);
    if (state.isEmpty() || remembered(file, state)) {
        return;
    }
    // A settings file that cannot be written only means the next start reads the file through.
    ini::write(kSection, kKey, entryOf(file, state), checksFile());
}

}  // namespace wholefiles
