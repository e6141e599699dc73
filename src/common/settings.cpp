/*
 * Reads and writes ini values under the error trap, places settings files in the program folder
 * and resolves keys of the main settings file against a table of defaults. readSetting reads the
 * file at each call and falls back to settingDefault, which scans settingsKeys. That table is
 * rebuilt on every call, so the ReportPeriod default follows the clock. readFTPSettings fills the
 * three file-exchange globals from [FTPConfig] with fallbacks of its own.
 */
#include "common/settings.h"

#include "common/global_paths.h"
#include "common/globals.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "errortrap/modZizeVedi.h"

QString gReadIni(const QString& section, const QString& key, const QString& file) {
    // The read runs inside fsTrapped, which is given this module's and this function's names.
    return fsTrapped("Global", "Function gReadIni",
                     [&] { return ini::read(section, key, QString(), paths::toPath(file)); });
}

short gWriteIni(const QString& section, const QString& key, const QString& value, const QString& file) {
    return fsTrapped("Global", "Function gWriteIni", [&]() -> short {
        // A successful write maps to 1 and a failed one to 0.
        return ini::write(section, key, value, paths::toPath(file)) ? 1 : 0;
    });
}

QString settingsPath(const QString& fileName) {
    return gChkBackSlash(paths::fromPath(paths::programFolder())) + fileName;
}

std::vector<IniKey> settingsKeys() {
    // Computed from the clock's date at each call, not once per run.
    const QString lastYear = QString::number(appclock::today().year() - 1);
    return {
        {"Parameters", "DBPath", ""},
        {"Parameters", "FileName", ""},
        {"Parameters", "State", ""},
        {"Parameters", "XMLPath", ""},
        {"Parameters", "XMLVendor", ""},
        {"Parameters", "CA_MODE", "False"},
        {"Parameters", "isMonitor", "False"},
        {"Parameters", "CalledFromRAZAnalysis", "False"},
        {"Parameters", "VerifyHUD", "True"},
        {"Parameters", "VerifyHUDMenu", "False"},
        {"Parameters", "IncAvgMsg", ""},  // its readers act on "ON" and "OFF" only
        {"Parameters", "Errors", "False"},
        {"Parameters", "ClearDBFilePathName", "False"},
        {"Parameters", "CertTypeShow", "True"},
        {"Parameters", "DevMode", "False"},
        {"Parameters", "SysConfigSent", "False"},
        {"ReportingYear", "ReportPeriod", lastYear},
        {"ReportingYear", "ReportingYearVerifiedByUser", "False"},
        {"FTPConfig", "ServerName", kBuiltInFTPServer},
        {"FTPConfig", "Port", QString::number(kDefaultFTPPort)},
        {"FTPConfig", "Mode", QString::number(kFTPModePassive)},
        {"FTPConfig", "OnRovera", "False"},
        // The maker's internal folder of the state lists under OnRovera; none: the program folder.
        {"FTPConfig", "OnRoveraFolder", ""},
        // "True" offers the administrator's commands in the state property list window.
        {"FTPConfig", "ShowGetPropsDB", "False"},
        {"FTPConfig", "UserName", "Veride"},  // the maker's account (common/ftpaccount.h)
        {"FTPConfig", "Password", "SaflfkShz"},
        {"FTPConfig", "ListPassword", "VerideKob"},
        {"Messaging", "CASplashNotice", "Display"},
        {"Messaging", "RAZSplashNotice", "Display"},
        {"Messaging", "PINSplashNotice", "Display"},
        {"Messaging", "NoticeFlagReset", ""},
        {"Update", "AutoUpdate", "ON"},
        {"Update", "2015Set", ""},
        {"Update", "HasBeen", ""},
        {"Update", "Failed", ""},
        {"AdminView", "ViewCombine", "False"},
        // The administrator's password (set-aside override); the value it always had until changed here.
        {"AdminView", "AdminPassword", "tuvi"},
        {"Misc", "ShowExcelImport", "False"},
        {"Support", "Phone", kDefaultSupportPhone},
        {"Support", "HUDHelpMail", kDefaultHUDHelpMail},
        {"Support", "RAZHelpMail", kDefaultRAZHelpMail},
        {"Support", "RemoteSupportPage", kDefaultRemoteSupportPage},
    };
}

QString settingDefault(const QString& section, const QString& key) {
    // A linear scan that compares both names case-insensitively, so Parameters and PARAMETERS find
    // the same entry; the table is built anew for each lookup.
    for (const IniKey& entry : settingsKeys()) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0 &&
            entry.key.compare(key, Qt::CaseInsensitive) == 0) {
            return entry.defaultValue;
        }
    }
    return {};
}

QString readSetting(const QString& section, const QString& key) {
    const QString value = gReadIni(section, key, settingsPath(kSettingsIni));
    // An empty value counts as absent, so a key written as "" reads as its default; VerifyHUD then
    // reads "True".
    return value.isEmpty() ? settingDefault(section, key) : value;
}

namespace {

// A port the file exchange can use, or 0 when the text is none.
int usablePort(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Only trimmed digits in 1..65535 pass: " 21 " gives 21, while "0", "70000" and "abc" give 0.
    return ok && port > 0 && port <= 65535 ? port : 0;
}

}  // namespace

void readFTPSettings() {
    const QString file = settingsPath(kSettingsIni);
    // Reads the file directly rather than through readSetting, so an empty Port takes the branch
    // below instead of the table's default.
    const int port = usablePort(gReadIni("FTPConfig", "Port", file));
    // An unusable port resets server, port and mode together, and ServerName and Mode are not read
    // at all.
    if (port == 0) {
        gFTPServerName = kBuiltInFTPServer;
        gFTPPort = kDefaultFTPPort;
        gFTPMode = kFTPModePassive;
        return;
    }
    const QString server = gReadIni("FTPConfig", "ServerName", file);
    gFTPServerName = server.isEmpty() ? kBuiltInFTPServer : server;
    gFTPPort = port;
    // Only "0" after trimming selects active; empty, "1" or anything else means passive.
    gFTPMode = gReadIni("FTPConfig", "Mode", file).trimmed() == "0" ? kFTPModeActive : kFTPModePassive;
}
