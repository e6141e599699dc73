#include "reportfile/setupsettings.h"

#include "common/settings.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace setupsettings {

namespace {

const QString kParameters = QStringLiteral("Parameters");
const QString kDBPath = QStringLiteral("DBPath");
const QString kFileName = QStringLiteral("FileName");
const QString kState = QStringLiteral("State");

// A marker no settings file holds, to tell a missing key from an empty one.
const QString kMissing = QStringLiteral("\x01missing\x01");

std::filesystem::path fileFor(const QString& name) { return paths::toPath(settingsPath(name)); }

}  // namespace

QString parameter(const QString& key) { return gReadIni(kParameters, key, settingsPath(kSettingsIni)); }

// The backup is what restores a lost location, so an empty value never overwrites it.
void backupLocation(const QString& folder, const QString& name) {
    const QString backup = settingsPath(kDBPathBackupIni);
    if (!folder.trimmed().isEmpty()) gWriteIni(kParameters, kDBPath, folder, backup);
    if (!name.trimmed().isEmpty()) gWriteIni(kParameters, kFileName, name, backup);
}

bool recordReportFile(const QString& folder, const QString& name, const QString& state) {
    const QString settings = settingsPath(kSettingsIni);
    const QString backup = settingsPath(kDBPathBackupIni);
    bool written = gWriteIni(kParameters, kDBPath, folder, settings) != 0;
    written = gWriteIni(kParameters, kFileName, name, settings) != 0 && written;
    if (!folder.trimmed().isEmpty()) written = gWriteIni(kParameters, kDBPath, folder, backup) != 0 && written;
    if (!name.trimmed().isEmpty()) written = gWriteIni(kParameters, kFileName, name, backup) != 0 && written;
    written = gWriteIni(kParameters, kState, state, settings) != 0 && written;
    return written;
}

Snapshot Snapshot::take() {
    Snapshot snapshot;
    const QString keys[5][2] = {{kSettingsIni, kDBPath},
                                {kSettingsIni, kFileName},
                                {kSettingsIni, kState},
                                {kDBPathBackupIni, kDBPath},
                                {kDBPathBackupIni, kFileName}};
    for (int i = 0; i < 5; ++i) {
        Entry& entry = snapshot.entries_[i];
        entry.file = keys[i][0];
        entry.key = keys[i][1];
        const QString value = ini::read(kParameters, entry.key, kMissing, fileFor(entry.file));
        entry.present = value != kMissing;
        entry.value = entry.present ? value : QString();
    }
    return snapshot;
}

void Snapshot::restore() const {
    for (const Entry& entry : entries_) {
        const std::filesystem::path file = fileFor(entry.file);
        const QString now = ini::read(kParameters, entry.key, kMissing, file);
        if (!entry.present && now != kMissing) {
            ini::removeKey(kParameters, entry.key, file);
        } else if (entry.present && now != entry.value) {
            ini::write(kParameters, entry.key, entry.value, file);
        }
    }
}

}  // namespace setupsettings
