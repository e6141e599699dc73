/*
 * Reads and writes start-up keys of the settings ini through gReadIni and gWriteIni. Each function
 * settles one group of keys, and some set the globals gCAMode, gIsMonitor, gUpdateDBFullPath and
 * gUpdateDBUnfinished that later steps read. The order matters: gChooseNotice reads gCAMode, and
 * gStartupReportFile reads gIsMonitor, so gSettleEdition and gSettleMonitoring must run first.
 * gBackUpReportFileLocation reads the location before gResetLocationWhenAsked can clear it, so the
 * location it returns still names the original file.
 */
#include "updateclient/startupsettings.h"

#include <filesystem>

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatedb.h"
#include "mainwindow/reportfilestage.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace {

const QString kDisplay = QStringLiteral("Display");
const QString kNoDisplay = QStringLiteral("NoDisplay");
// Marker kept in NoticeFlagReset once the one-time reset has run; any other stored value, empty
// included, triggers the reset.
const QString kProjectIDReset = QStringLiteral("2019ProjectIDReset");

// Evaluated on each call, including where it serves as write's default argument.
QString settings() { return settingsPath(kSettingsIni); }

QString read(const char* section, const char* key) {
    return gReadIni(QLatin1String(section), QLatin1String(key), settings());
}

// Callers pass the backup ini as `file` to write the same keys there.
void write(const char* section, const char* key, const QString& value, const QString& file = settings()) {
    gWriteIni(QLatin1String(section), QLatin1String(key), value, file);
}

// Only a key that reads empty is filled, so a value already set, even "False", is kept.
void writeWhenEmpty(const char* section, const char* key, const QString& value) {
    if (read(section, key).isEmpty()) {
        write(section, key, value);
    }
}

}  // namespace

void gSettleEdition() { gCAMode = read("Parameters", "CA_MODE") == QLatin1String("True"); }

void gSettleMonitoring() {
    gIsMonitor = read("Parameters", "isMonitor") == QLatin1String("True");
    if (gIsMonitor) {
        // Written only for a monitoring installation; otherwise the key stays as stored.
        write("Parameters", "CalledFromRAZAnalysis", QStringLiteral("False"));
    }
}

void gSettleReportingYear() {
    // The year before today's, padded with leading zeros to four digits.
    const QString lastYear = QString::number(appclock::today().year() - 1).rightJustified(4, QLatin1Char('0'));
    const QString stored = read("ReportingYear", "ReportPeriod");
    // Written on every start, even when unchanged; `stored` was read before this write, so the
    // comparison still sees the old value.
    write("ReportingYear", "ReportPeriod", lastYear);
    // An empty stored value also differs, so the first start sets both flags to Display.
    if (lastYear != stored) {
        write("Messaging", "RAZSplashNotice", kDisplay);
        write("Messaging", "CASplashNotice", kDisplay);
    }
}

QString gChooseNotice() {
    if (gCAMode) {
        // After the marker is written, this branch is skipped on later starts, so the California
        // flag is reset once per settings file.
        if (read("Messaging", "NoticeFlagReset") != kProjectIDReset) {
            write("Messaging", "NoticeFlagReset", kProjectIDReset);
            write("Messaging", "CASplashNotice", kDisplay);
        }
        return kCANotice;
    }
    // Compared exactly; any other State, empty included, gets the general notice.
    const QString state = read("Parameters", "State");
    if (state == QLatin1String("WV")) {
        return kWVNotice;
    }
    if (state == QLatin1String("MD")) {
        return kMDNotice;
    }
    return kRAZNotice;
}

void gSettleOneTimeDefaults() {
    // Any non-empty value, not only "True", marks the defaults as done.
    if (!read("Update", "2015Set").isEmpty()) {
        return;
    }
    write("Update", "2015Set", QStringLiteral("True"));
    // Unlike gSettleSwitchDefaults, these overwrite whatever is stored.
    write("Parameters", "VerifyHUD", QStringLiteral("True"));
    write("Parameters", "VerifyHUDMenu", QStringLiteral("False"));
}

ReportFileLocation gBackUpReportFileLocation() {
    const ReportFileLocation where{read("Parameters", "DBPath"), read("Parameters", "FileName")};
    // Only the name decides; the folder is not checked.
    if (!where.name.isEmpty() && where.name.toUpper() != QLatin1String("NOTSET")) {
        const QString backup = settingsPath(kDBPathBackupIni);
        write("Parameters", "DBPath", where.folder, backup);
        write("Parameters", "FileName", where.name, backup);
    }
    // Returned even when nothing was backed up, so the caller holds what the settings named before
    // any reset.
    return where;
}

void gRemoveUpdateRpt() {
    std::error_code ec;
    // The error_code overload: a missing file or a failed removal is ignored and throws nothing.
    std::filesystem::remove(paths::toPath(settingsPath(kUpdateRptIni)), ec);
}

void gResetLocationWhenAsked() {
    if (read("Parameters", "ClearDBFilePathName") != QLatin1String("True")) {
        return;
    }
    // The flag itself is not cleared here, so both copies are reset again on each start while it
    // stays "True".
    for (const QString& file : {settings(), settingsPath(kDBPathBackupIni)}) {
        write("Parameters", "DBPath", QString(), file);
        // "NOTSET" rather than empty, so gBackUpReportFileLocation skips this cleared location on
        // the next start.
        write("Parameters", "FileName", QStringLiteral("NOTSET"), file);
    }
}

void gSettleSwitchDefaults() {
    writeWhenEmpty("Parameters", "VerifyHUDMenu", QStringLiteral("False"));
    writeWhenEmpty("Parameters", "VerifyHUD", QStringLiteral("True"));
    writeWhenEmpty("Update", "AutoUpdate", QStringLiteral("ON"));
}

QString gStartupReportFile(const ReportFileLocation& where) {
    // Either part empty gives "", which gUpdateNamedReportFile treats as nothing to update.
    if (where.folder.isEmpty() || where.name.isEmpty()) {
        return {};
    }
    return reportfilestage::reportFilePath(where.folder, where.name, gIsMonitor);
}

bool gUpdateNamedReportFile(const ReportFileLocation& where) {
    // Cleared first, so a file left unfinished by an earlier call is not reported again.
    gUpdateDBUnfinished.clear();
    gUpdateDBFullPath = gStartupReportFile(where);
    if (gUpdateDBFullPath.isEmpty()) {
        // No file named counts as success, with gUpdateDBFullPath left empty.
        return true;
    }
    if (gUpdateDB()) {
        return true;
    }
    gUpdateDBUnfinished = gUpdateDBFullPath;
    return false;
}

bool gNoticeWanted(const QString& notice) {
    if (notice == kCANotice) {
        return read("Messaging", "CASplashNotice") != kNoDisplay;
    }
    if (notice == kRAZNotice) {
        return read("Messaging", "RAZSplashNotice") != kNoDisplay;
    }
    return notice == kWVNotice || notice == kMDNotice;
}
