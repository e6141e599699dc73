#include "common/wholefiles.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QFile>

#include "common/reportfilecheck.h"
#include "common/reportschema.h"
#include "common/settings.h"
#include "common/updatedb_steps.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace wholefiles {

namespace {

const QString kSection = QStringLiteral("Checks");
const QString kKey = QStringLiteral("LastWhole");
const QString kUpdatedKey = QStringLiteral("LastUpdated");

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

// What this program takes a current report file to be: its layout and its in-place update's steps.
const QString& programLayout() {
    static const QString tag = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const db::TableDef& table : reportFileTables()) {
            hash.addData(db::createTableSql(table).toUtf8());
        }
        for (const updatedb::Step& step : updatedb::steps()) {
            hash.addData(QByteArrayView(step.name));
        }
        return QString::fromLatin1(hash.result().toHex().left(16));
    }();
    return tag;
}

// The file and its state as one value: one write remembers both. A file taken up carries the
// layout of the program that remembered it beside its state.
QString entryOf(const std::filesystem::path& file, const QString& state) {
    return state + QLatin1Char('|') + nameOf(file);
}

QString layoutEntryOf(const std::filesystem::path& file, const QString& state) {
    return state + QStringLiteral("|program ") + programLayout() + QLatin1Char('|') + nameOf(file);
}

QString rememberedEntry(const QString& key) { return ini::read(kSection, key, QString(), checksFile()); }

bool remembered(const std::filesystem::path& file, const QString& state) {
    if (state.isEmpty()) {
        return false;
    }
    const QString entry = rememberedEntry(kKey);
    return entry == entryOf(file, state) || entry == layoutEntryOf(file, state);
}

// A settings file that cannot be written only means the next start checks the file again.
void rememberEntry(const QString& key, const QString& entry) {
    if (rememberedEntry(key) != entry) {
        ini::write(kSection, key, entry, checksFile());
    }
}

}  // namespace

bool isWhole(db::Database& db, const std::filesystem::path& file) {
    if (remembered(file, stateOf(file))) {
        return true;
    }
    if (!reportcheck::isIntact(db)) {
        return false;
    }
    const QString state = stateOf(file);
    if (!state.isEmpty()) {
        rememberEntry(kKey, entryOf(file, state));
    }
    return true;
}

void remember(const std::filesystem::path& file) {
    const QString state = stateOf(file);
    if (!state.isEmpty()) {
        rememberEntry(kKey, layoutEntryOf(file, state));
    }
}

bool isTakenUp(const std::filesystem::path& file) {
    const QString state = stateOf(file);
    return !state.isEmpty() && rememberedEntry(kKey) == layoutEntryOf(file, state);
}

void rememberUpdated(const std::filesystem::path& file) {
    const QString state = stateOf(file);
    if (!state.isEmpty()) {
        rememberEntry(kUpdatedKey, layoutEntryOf(file, state));
    }
}

bool isUpdated(const std::filesystem::path& file) {
    const QString state = stateOf(file);
    return !state.isEmpty() && rememberedEntry(kUpdatedKey) == layoutEntryOf(file, state);
}

}  // namespace wholefiles
