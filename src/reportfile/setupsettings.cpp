/*
 * Reads and writes the report file's location keys in section Parameters of the settings file and
 * of its backup, both found through settingsPath. recordReportFile writes folder, name and state
 * and reports the first file that refused a write, while backupLocation refreshes only the backup.
 * Snapshot::take records five keys, each with whether it existed, and Snapshot::restore compares
 * the files with that record and writes back only what differs. A restore can only return the keys
 * to how they stood at the take it came from, so the snapshot must be taken before the keys are
 * changed.
 */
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

// Turns a settings file name into the filesystem path that the ini module expects; take and
// restore go through ini:: with this path, not through gReadIni and gWriteIni.
std::filesystem::path fileFor(const QString& name) { return paths::toPath(settingsPath(name)); }

}  // namespace

QString parameter(const QString& key) { return gReadIni(kParameters, key, settingsPath(kSettingsIni)); }

// The backup is what restores a lost location, so an empty value never overwrites it.
void backupLocation(const QString& folder, const QString& name) {
    const QString backup = settingsPath(kDBPathBackupIni);
    if (!folder.trimmed().isEmpty()) gWriteIni(kParameters, kDBPath, folder, backup);
    if (!name.trimmed().isEmpty()) gWriteIni(kParameters, kFileName, name, backup);
}

QString recordReportFile(const QString& folder, const QString& name, const QString& state) {
    const QString settings = settingsPath(kSettingsIni);
    const QString backup = settingsPath(kDBPathBackupIni);
    QString failed;
    // Every key is tried, whatever failed before it; the first file that refused one is told.
    auto write = [&failed](const QString& key, const QString& value, const QString& file) {
        if (gWriteIni(kParameters, key, value, file) == 0 && failed.isEmpty()) failed = file;
    };
    write(kDBPath, folder, settings);
    write(kFileName, name, settings);
    // An empty or blank folder or name skips the backup, as in backupLocation, so the backup keeps
    // the last location that was not empty while the settings file takes the empty value.
    if (!folder.trimmed().isEmpty()) write(kDBPath, folder, backup);
    if (!name.trimmed().isEmpty()) write(kFileName, name, backup);
    write(kState, state, settings);
    return failed;
}

Snapshot Snapshot::take() {
    Snapshot snapshot;
    // Each row is {file, key}; its position fixes which entries_ slot holds that key, and the row
    // count must stay equal to the size of entries_, which is five.
    const QString keys[5][2] = {{kSettingsIni, kDBPath},
                                {kSettingsIni, kFileName},
                                {kSettingsIni, kState},
                                {kDBPathBackupIni, kDBPath},
                                {kDBPathBackupIni, kFileName}};
    for (int i = 0; i < 5; ++i) {
        Entry& entry = snapshot.entries_[i];
        entry.file = keys[i][0];
        entry.key = keys[i][1];
        // Reading with kMissing as the default tells an absent key from an empty one: a key stored
        // as "" gives present true and value "", while an absent key gives present false.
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
        // A key that was absent at the take but exists now is removed, not written as "", so the
        // file looks as it did before.
        if (!entry.present && now != kMissing) {
            ini::removeKey(kParameters, entry.key, file);
        } else if (entry.present && now != entry.value) {
            ini::write(kParameters, entry.key, entry.value, file);
        }
    }
}

}  // namespace setupsettings
