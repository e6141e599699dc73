#pragma once
// Settings files in the program folder: the main settings file, its backup of the report-file
// location, and the update descriptions. Every value is read at the moment it is needed, so a
// value written by one window is seen by the next read anywhere.

#include <QString>
#include <vector>

// File names, all in the program folder.
inline const QString kSettingsIni = QStringLiteral("Quarnelis.ini");
inline const QString kDBPathBackupIni = QStringLiteral("DBPathBUP.ini");  // [Parameters] DBPath, FileName
inline const QString kUpdateIni = QStringLiteral("Update.ini");           // installed update, [Update] Number
inline const QString kUpdateTempIni = QStringLiteral("UpdateTEMP.ini");   // update description from the server
inline const QString kMonitorSettingsIni = QStringLiteral("LIHTC.ini");   // the monitoring program's settings
inline const QString kUpdateRptIni = QStringLiteral("UpdateRPT.ini");     // obsolete, deleted at start-up
inline const QString kErrorTrapIni = QStringLiteral("ErrCfg.ini");

// The value of `key` in `section` of the settings file at the full path `file`; "" when the file,
// section or key is missing.
QString gReadIni(const QString& section, const QString& key, const QString& file);
// Writes the value, creating file, section or key as needed. Non-zero when written, 0 when the
// file could not be written (the file then keeps its old content).
short gWriteIni(const QString& section, const QString& key, const QString& value, const QString& file);

// Full path of a settings file in the program folder.
QString settingsPath(const QString& fileName);

// One key of the main settings file and the value that an absent or empty entry stands for.
struct IniKey {
    QString section;
    QString key;
    QString defaultValue;
};

// Every key of the main settings file, section by section. The default of `ReportPeriod` is the
// calendar year before today's, as the start-up writes it.
std::vector<IniKey> settingsKeys();
// The default of one key of the main settings file; "" for a key the table does not hold.
QString settingDefault(const QString& section, const QString& key);
// A key of the main settings file, its default when the file holds no value for it.
QString readSetting(const QString& section, const QString& key);

// The built-in file-exchange server, used when the settings give no usable port.
inline const QString kBuiltInFTPServer = QStringLiteral("ftp.dovrekin.com");
inline constexpr int kDefaultFTPPort = 21;
inline constexpr short kFTPModePassive = 1;
inline constexpr short kFTPModeActive = 0;

// How users reach the maker's support, kept in [Support] (Phone, HUDHelpMail, RAZHelpMail,
// RemoteSupportPage) so that a change of number or address needs no new program; these are the
// values an installation without them uses.
inline const QString kDefaultSupportPhone = QStringLiteral("1-800-555-0142");
inline const QString kDefaultHUDHelpMail = QStringLiteral("hudhelp@dovrekin.com");
inline const QString kDefaultRAZHelpMail = QStringLiteral("razhelp@dovrekin.com");
inline const QString kDefaultRemoteSupportPage = QStringLiteral("https://support.dovrekin.com/remote");

// Reads [FTPConfig] into gFTPServerName, gFTPPort and gFTPMode. An empty or unusable `Port`
// means the built-in server, port 21 and passive transfers for the whole connection; an empty
// `ServerName` means the built-in server; any `Mode` other than "0" means passive.
void readFTPSettings();
