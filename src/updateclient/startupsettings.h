#pragma once
// What the start-up window settles before the update check and the main window: the edition and
// the monitoring flag for the whole run, the reporting year and the notice flags, the defaults of
// the switches, the backup (and on request the reset) of the report-file location, and the
// in-place update of the report file the settings name. Each function is one step of the start, in
// the order the start-up window runs them; none needs a window.

#include <QString>

// The start-up notices, by the names the start keeps in mNoticeToShow.
inline const QString kCANotice = QStringLiteral("CA Notice_1");
inline const QString kRAZNotice = QStringLiteral("RAZ Notice_1");
inline const QString kWVNotice = QStringLiteral("WV Notice_1");
inline const QString kMDNotice = QStringLiteral("MD Notice_1");

// The report file the settings named when the start began, before any reset.
struct ReportFileLocation {
    QString folder;  // DBPath
    QString name;    // FileName, without extension
};

// gCAMode: `CA_MODE` is "True", letter case included.
void gSettleEdition();
// gIsMonitor: `isMonitor` is "True"; a monitoring installation also clears CalledFromRAZAnalysis.
void gSettleMonitoring();
// ReportPeriod becomes last calendar year; when that changes it, both notice flags go back to
// "Display", so a notice the user switched off shows again in a new year.
void gSettleReportingYear();
// The notice of this edition (and in the RAZ edition of the State); the California edition also
// shows its notice once more after the one-time reset of 2019.
QString gChooseNotice();
// The defaults written once, when `2015Set` is empty.
void gSettleOneTimeDefaults();
// Reads the location and, when it names a file (not empty, not "NOTSET" in any case), copies
// folder and name into DBPathBUP.ini; an empty folder is copied as it is.
ReportFileLocation gBackUpReportFileLocation();
// UpdateRPT.ini is a leftover of older versions.
void gRemoveUpdateRpt();
// With `ClearDBFilePathName` "True", both copies of the location name no file, at every start.
void gResetLocationWhenAsked();
// VerifyHUDMenu, VerifyHUD and AutoUpdate, each written only when empty.
void gSettleSwitchDefaults();

// The report file of `where` (".mdb" in a monitoring installation, ".raz" otherwise), or "" when
// the location lacks a folder or a name.
QString gStartupReportFile(const ReportFileLocation& where);
// Brings that file up to the current layout in place (gUpdateDB). When the update could not
// finish, the user has been told and gUpdateDBUnfinished names the file, which the main window
// then does not open. False in that case only.
bool gUpdateNamedReportFile(const ReportFileLocation& where);

// Whether the notice chosen at the start is to be shown: the California and general notices unless
// their flag is "NoDisplay" (exactly), the West Virginia and Maryland notices always, anything
// else never.
bool gNoticeWanted(const QString& notice);
