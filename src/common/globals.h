#pragma once
// Program-wide state: the values the windows hand to each other. One name each, alive for the
// whole run; numbers start at 0, switches false, texts empty, dates invalid, field values Null.
// A caller sets a mode (and the keys of the record concerned), shows the window modally and
// reads the answer variables when the call returns.
//
// Types: text -> QString, 16-bit -> short, 32-bit -> int, Yes/No -> bool, date -> QDate,
// a field value that may be Null (a "variant") -> db::Value.

#include "platform/db/value.h"

#include <QDate>
#include <QString>

// ---- Report file, paths and schema upgrade -----------------------------------------------------

inline QString gDBFullPath;         // open report file; "" or "/NOTSET.raz" while none is set
inline QString gDBPath;             // report-file folder from DBPath at start-up
inline QString gFileName;           // report-file name without folder and extension (FileName)
inline QString gNewReportFile;      // full path the set-up dialog created or chose
inline bool gNewFileCreated = false;
inline bool gStartupSetup = false;
inline QString gUpdateDBFullPath;   // the file the in-place update works on
inline QString gUpdateDBUnfinished; // a file whose in-place update at this start could not finish: not opened
inline QString gDBVersion;          // schema version found by the version detection
inline QString gUpgradeDBPath;      // folder of the file to upgrade
inline QString gUpgradeFileName;    // file name, with extension, of the file to upgrade
inline bool gDBRefused = false;     // the version detection refused the file

// SQLite has no passwords: the report-file password is kept as a setting with the value the
// files were always given. It is not enforced; anyone with the file can read it.
inline const QString gReportFilePassword = QStringLiteral("fenrow");

// ---- Current property, building, unit, certification and member -------------------------------

inline int gPropNumber = 0;
inline QString gProjectID;
inline QString gPropertyName;
inline QString gState;
inline short gMinSetAsideElection = 0;  // 50, 60, 99 (income averaging), 0 when none
inline bool gHawaiiBondRHTF = false;
inline bool gMultiBldgProject = false;
inline QString gBldgNumber;
inline db::Value gBldgState;
inline db::Value gBldgStreetAddress;
inline bool gBldgHighlighted = false;
inline short gTotalUnits = 0;
inline short gBldgsAdded = 0;
inline short gUnitsAdded = 0;
inline QString gUnitID;
inline db::Value gEventDate;
inline QString gEventType;
inline short gEventNumber = 0;
inline bool gIsHUDEvent = false;
inline bool gEditingEvent = false;
inline bool gEventUpgraded = false;
inline QString gMemberID;
inline short gHUDMemberNumber = 0;
inline short gHeadOfHousehold = 0;
inline QString gMemberLastName;
inline QString gMemberFirstName;
inline QString gMemberMiddleInitial;
inline int gPropOwnerNumber = 0;
inline QString gPropOwnerName;
inline int gPropGpNumber = 0;
inline QString gPropGpName;
inline int gPropMngmntNumber = 0;
inline QString gPropMngmntName;

// ---- Certification hand-over between the certification window and the unit form ---------------

inline db::Value gMoveInDate;
inline db::Value gLihtcCertDate;
inline db::Value gHHoldSizeAtCert;
inline bool gCarryForward = false;
inline bool gCarryMembers = false;
inline QString gCarryHeadHousehold;
inline bool gCarryForward2 = false;
inline bool gNewCertification = false;
inline bool gRaceEthnicityChanged = false;
inline QString gUnitEditCaller;  // "Main" or "Unit"

// ---- Edition, settings and machine information -------------------------------------------------

inline bool gCAMode = false;
inline bool gIsMonitor = false;
inline bool gCalledFromRAZAnalysis = false;
inline QString gVerifyHUD;        // "ON" / "OFF"
inline QString gReportingYear;    // four digits
inline QString gReportPeriodFrom; // "1/1/" + year
inline QString gReportPeriodTo;   // "12/31/" + year
inline QString gXMLVendor;
inline QString gMultiBINImport;   // "True" / "False"
inline QString gUserName;
inline QString gScreenFullHeight;
inline QString gScreenFullWidth;
inline QString gScreenClientHeight;
inline QString gScreenClientWidth;
inline QString gNumMonitors;
inline QString gOperatingSystem;
inline QString gRAZVersion;

// ---- File transfer -------------------------------------------------------------------------------

inline QString gFTPServerName;
inline int gFTPPort = 0;   // wide enough for every port number (16-bit signed stops at 32767)
inline short gFTPMode = 0; // 1 passive, 0 active
inline QString gTransferFileName;
inline QString gTransferLocalFile;
inline QString gTransferFolder;
inline QString gTransferExt;
inline bool gTransferOK = false;

// ---- Modes of modal windows and their answers ----------------------------------------------------

inline QString gAnnounceMode;  // "Update_DB", "HUDLocateMissing_ALL_Data", "XMLImport", "HUDWarning"
inline QString gAnnounceAnswer;
inline bool gHUDWarningYes = false;
inline bool gXMLImportYes = false;
inline QString gXMLImportAnswer;  // "Cancel", "XMLCurr", "ShowAddProp"
inline bool gAddPropFromXML = false;
inline QString gSetupMode;  // "New", "Curr", "Upgrade", "XMLNew", "XMLCurr"
inline bool gSetupCancelled = false;
inline bool gSetupCompleted = false;
inline bool gLoadCTCACProperty = false;
inline bool gAddNewProperty = false;
inline QString gAddEditMode;     // "Add" / "Edit"
inline QString gEntityEditMode;  // "Add" / "Edit"
inline QString gUnitsCAAddMode;  // "UnitNew", "UnitEdit", "EventNew", "SaveEvent", "MemberNew", "MemberEdit"
inline bool gUnitsCAAddOK = false;
inline QString gShowMode;
inline QString gPrintReportMode;  // "CA" / "General"
inline QString gTransferLogMode;  // "Transfer" / "Updates"
inline QString gPropGetAdminMode;
inline bool gPropGetOK = false;
inline bool gPropGetNew = false;
inline bool gPropGetChosen = false;
inline bool gPropPicked = false;
inline bool gPropPicked2 = false;
inline QString gSelectedCTCACNumber;
inline QString gSelectedProjectID;
inline QString gSelectedPropName;
inline bool gResetProjectID = false;
inline bool gPropertySaved = false;
inline bool gPropertyCASaved = false;
inline bool gPropCAChanged = false;
inline QString gPropCloseTarget;  // "Bldg" or "Unit": where a property window's closing leads
inline bool gPropertyCARefresh = false;
inline QString gLastGridLevel;  // "Prop", "BIN", "Unit"
inline QString gAdminPasswordEntry;
inline bool gSetCertsActive = false;
inline bool gSetCertsNotActive = false;
inline QString gSetAsideType;
inline QDate gInputDate;  // the date prompt's answer; invalid after Cancel

// ---- XML import state ----------------------------------------------------------------------------

inline QString gXMLSourceFile;
inline QString gXMLVersion;
inline bool gXMLIncomeAveraging = false;
inline QString gXMLCountyName;
inline QDate gXMLReportingStartDate;
inline QDate gXMLReportingEndDate;
inline bool gXMLLoadRunning = false;  // an XML load is running: the set-up dialog's OK waits, Cancel asks to stop it
inline bool gXMLReload = false;
inline bool gXMLReimport = false;
inline bool gXMLImportDone = false;

// ---- Other program-wide flags --------------------------------------------------------------------

inline bool gDataChanged = false;
inline bool gHUDCheckRun = false;
inline bool gHUDCheckRequested = false;
inline bool gValidationOpen = false;
inline bool gValidationRun = false;
inline int gValidationHeight = 0;
inline int gValidationWidth = 0;
inline short gValidationOnTop = 0;
inline QString gCloseWindowTitle;
inline bool gWindowClosed = false;
inline bool gBINHasLetters = false;  // set by gCleanString
