/*
 * Prepares and inspects a temporary program folder for Updater tests. The constructor registers
 * the test key's public key, writes small shell scripts under the names of the programs an Updater
 * run may start, and creates the FileSafe and DownLoadedFiles folders. stagePackage writes and
 * signs the zip and its description, then unpacks the zip. install runs one UpdateInstallation
 * without pauses and collects its log lines. The reader methods report files, settings, history
 * rows and which script ran. The destructor clears the key and the mode globals so each test
 * starts fresh.
 */
#include "updater_fixture.h"

#include <QElapsedTimer>
#include <QThread>

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatepackage.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"
#include "updaterprogram/updateredition.h"

namespace fs = std::filesystem;

namespace {

// Program names that an Updater run may start; the constructor writes a script under each name.
const char* const kStandIns[] = {"Dovrekin", "Morlasket", "VeltraneLIHTCMonitoring"};

}  // namespace

UpdaterTest::UpdaterTest() {
    setUpdatePublicKeyForTests(key.publicKey());
    for (const char* program : kStandIns) {
        const fs::path file = folder.writeFile(QString::fromLatin1(program),
                                               QByteArray("#!/bin/sh\necho started > \"started-") + program + "\"\n");
        // owner_all gives the owner read, write and execute, so the script can be run directly.
        fs::permissions(file, fs::perms::owner_all);
    }
    // Provides the Guide folder and an earlier manual that a package may replace.
    folder.writeFile(QStringLiteral("Guide/Old Manual.pdf"), "old manual");
    fs::create_directories(folder.file(kFileSafeFolder));
    fs::create_directories(folder.file(kDownLoadedFilesFolder));
}

UpdaterTest::~UpdaterTest() {
    setUpdatePublicKeyForTests({});
    gCAMode = false;
    gAppMode.clear();
}

QByteArray UpdaterTest::defaultDescription() {
    return "[Update]\r\nNumber=40000\r\nVersion=5.0.1\r\nUpdateDate=February 2026\r\nSubject=Spring fixes\r\n"
           "Text=Faster start\r\nRequired=True\r\n";
}

void UpdaterTest::settingsFile(const char* caMode) {
    gWriteIni("Parameters", "CA_MODE", QString::fromLatin1(caMode), settingsPath(kSettingsIni));
}

void UpdaterTest::stagePackage(const std::vector<ZipItem>& files, const QByteArray& description) {
    const QByteArray package = buildZip(files);
    key.signFile(folder.writeFile(kDownloadZip, package));
    key.signFile(folder.writeFile(kUpdateTempIni, description));
    // The zip is unpacked from the same bytes that were signed, so the unpacked files start out
    // matching the signed package.
    ASSERT_EQ(zipfiles::extractAll(package, folder.file(kDownLoadedFilesFolder)).result, zipfiles::Extracted);
}

// symlink_status makes a symbolic link count as existing even when its target is missing.
bool UpdaterTest::exists(const QString& name) const { return fs::exists(fs::symlink_status(folder.file(name))); }

// The error_code overload makes a missing subfolder give an empty list instead of throwing.
// Sorting makes comparisons independent of directory order.
QStringList UpdaterTest::filesIn(const QString& subfolder) const {
    QStringList names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.file(subfolder), ec)) {
        names << paths::fromPath(entry.path().filename());
    }
    names.sort();
    return names;
}

// Returns an empty list when the log file or its Updates table is missing. It only opens an
// existing file, so a run that wrote no history leaves no log behind.
std::vector<UpdatesRowRead> UpdaterTest::updatesRows() const {
    std::vector<UpdatesRowRead> rows;
    if (!fs::exists(modZizeVedi::systemLogPath())) {
        return rows;
    }
    db::Database log = db::Database::open(modZizeVedi::systemLogPath());
    if (!log.tableExists(QStringLiteral("Updates"))) {
        return rows;
    }
    for (db::Recordset rs = log.openRecordset(QStringLiteral("SELECT * FROM [Updates]")); !rs.eof(); rs.moveNext()) {
        rows.push_back({rs["Number"].toString(), rs["Version"].toString(), rs["UpdateDate"].toString(),
                        rs["Subject"].toString(), rs["Text"].toString(), rs["DateUpdated"].toString()});
    }
    return rows;
}

QString UpdaterTest::setting(const QString& file, const char* key) const {
    return gReadIni(QStringLiteral("Update"), QString::fromLatin1(key), settingsPath(file));
}

// gSetUpdaterEdition picks the edition from the settings files present at this point, so
// settingsFile must be called before install.
void UpdaterTest::install() {
    gSetUpdaterEdition();
    UpdateInstallation installation([this](const QString& line) { lines << line; }, InstallPauses{0, 0, 0});
    installation.mExtractCopyFiles();
}

// The scripts run on their own, so this polls every 10 ms for up to 5000 ms. It returns the first
// name, in kStandIns order, whose marker exists, or an empty string when none appears.
QString UpdaterTest::startedProgram() const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        for (const char* program : kStandIns) {
            if (fs::exists(folder.file(QStringLiteral("started-") + QString::fromLatin1(program)))) {
                return QString::fromLatin1(program);
            }
        }
        QThread::msleep(10);
    }
    return {};
}
