// Opening and switching the report file: mFileOpen with the set-up dialog, and the File menu's
// Open, New and Import XML commands.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <filesystem>

#include "common/announce_hook.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/reportfilestage.h"
#include "mainwindow/setupanswers.h"
#include "platform/datagrid_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "reportfile/frmSetupReport.h"

using hometext::withAdvice;

namespace {

// Every setting read in this file comes from the "Parameters" section of the settings ini, so the
// folder, file name and state always come from the same place.
QString parameter(const QString& key) {
    return gReadIni(QStringLiteral("Parameters"), key, settingsPath(kSettingsIni));
}

// Passes an empty second argument; openReportFileFromSettings instead passes the settings'
// FileName along with the folder.
void backupFolder(const QString& folder) { reportfilestage::backupLocation(folder, QString()); }

// gDBFullPath, gFileName and gState from the location the settings name.
void takeLocationFromSettings() {
    // gFileName is set first because the next line builds gDBFullPath from it, together with the
    // DBPath folder and gIsMonitor.
    gFileName = parameter(QStringLiteral("FileName"));
    gDBFullPath = reportfilestage::reportFilePath(parameter(QStringLiteral("DBPath")), gFileName, gIsMonitor);
    gState = parameter(QStringLiteral("State"));
}

// An empty path is false without touching the disk. The error_code overload makes a failed lookup
// return false instead of throwing. A directory at the path is also false, since only a regular
// file counts.
bool fileExists(const QString& path) {
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::is_regular_file(paths::toPath(path), ec);
}

}  // namespace

// In locate mode the New Property button is hidden and Browse is relabelled for picking a report
// file. resetSetupAnswers runs before the modal dialog opens, and callers check setupAccepted or
// setupAbandonedNewFile after it returns.
void frmMain::showSetupDialog(bool locate) {
    frmSetupReport dialog(this);
    if (locate) {
        dialog.cmdNewProperty->hide();
        dialog.cmdBrowse->setText(QStringLiteral("Browse for a &Report File..."));
    }
    resetSetupAnswers();
    showModalWindow(dialog);
}

// All four data controls are pointed at the same file, so the property, building, unit and verify
// data always come from one report file.
void frmMain::bindDataControls(const QString& path) {
    for (DataControl* data : {&datProperty, &datBuildings, &datUnits, &datVerify}) {
        data->setDatabaseName(path);
    }
}

void frmMain::releaseReportFile() {
    for (DataControl* data : {&datProperty, &datBuildings, &datUnits, &datVerify}) {
        data->close();
    }
}

// The setup dialog and its follow-ups run only while gPropertyCASaved is false; otherwise control
// goes straight to applyHighlightStyles. A mode outside the five listed leaves gSetupMode as it
// was. For example, "Curr" from the Open menu sets gSetupMode to "Curr".
void frmMain::mFileOpen(const QString& sMode) {
    FS_TRAP("frmMain", "Sub mFileOpen");
    try {
        if (!gPropertyCASaved) {
            static const QStringList kModes{QStringLiteral("New"), QStringLiteral("Curr"), QStringLiteral("Upgrade"),
                                            QStringLiteral("XMLNew"), QStringLiteral("XMLCurr")};
            if (kModes.contains(sMode)) {
                gSetupMode = sMode;
            }
            const QString folder = parameter(QStringLiteral("DBPath"));
            backupFolder(folder);
            // With no DBPath setting the path is cleared and gState keeps its earlier value.
            if (folder.isEmpty()) {
                gDBFullPath.clear();
            } else {
                gDBFullPath =
                    reportfilestage::reportFilePath(folder, parameter(QStringLiteral("FileName")), gIsMonitor);
                gState = parameter(QStringLiteral("State"));
            }
            // gStartupSetup decides whether the dialog opens in locate mode.
            showSetupDialog(gStartupSetup);
            show();
            // A report file named in gNewReportFile is deleted once the dialog closes. A failed
            // delete is ignored through ec, and the name and gFileName are cleared either way.
            if (!gNewReportFile.isEmpty()) {
                std::error_code ec;
                std::filesystem::remove(paths::toPath(gNewReportFile), ec);
                gNewReportFile.clear();
                gFileName.clear();
            }
            if (gLoadCTCACProperty) {
                // To add a property from the list, whatever the list was last opened for.
                gShowMode = QStringLiteral("RAZ_PIN");
                frmPropertyCAGet list(this);
                showModalWindow(list);
                // The flag is cleared only after the property list has closed.
                gLoadCTCACProperty = false;
            }
            if (setupAbandonedNewFile()) {
                showNoReportFileNotice();
            }
            if (gPropPicked) {
                showPropertyCA();
            }
        }
        applyHighlightStyles();
        // When a new property was asked for but setup was not accepted, the report-file menus are
        // disabled and no file is opened.
        if (gAddNewProperty && !setupAccepted()) {
            disableReportFileMenus();
            fileOpenWindowSteps();
            return;
        }
        // The flag is consumed, and this call returns without opening a file or running the window
        // steps.
        if (gNewFileCreated) {
            gNewFileCreated = false;
            return;
        }
        if (!openReportFileFromSettings()) {
            return;
        }
        fileOpenWindowSteps();
    } catch (const AppError& e) {
        const QString path = QStringLiteral("'") + gDBFullPath;
        if (e.number == err::BadFileNameOrNumber) {
            ui::msgBox(
                withAdvice(path + QStringLiteral("' appears to be an invalid file or an unavailable location. Try "
                                                 "closing and re-starting the Veltrane software.(Error 3024)")),
                ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            fileOpenWindowSteps();
        } else if (e.number == err::TableNotFound) {
            ui::msgBox(
                path + QStringLiteral("' is not a vaild Veltrane report file. Use the 'Open Report File' command "
                                      "in the 'File' menu located at the top of the main to either create a "
                                      "new report file or open a valid existing report file."),
                ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid Report File"));
            enterNoReportFileState();
        } else {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// Opens the report file the settings name, asking for one when it is missing. False when none
// was opened.
bool frmMain::openReportFileFromSettings() {
    // Both the folder and the file name go to backupLocation before the location is read.
    reportfilestage::backupLocation(parameter(QStringLiteral("DBPath")), parameter(QStringLiteral("FileName")));
    takeLocationFromSettings();
    // A missing or empty path asks for a file through the setup dialog in locate mode, in "Curr"
    // mode.
    if (!fileExists(gDBFullPath)) {
        ui::msgBox(QStringLiteral("A Report file to open has not been identified. Please locate a report file."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File Not Loaded"));
        gSetupMode = QStringLiteral("Curr");
        showSetupDialog(true);
        if (!setupAccepted()) {
            ui::msgBox(QStringLiteral("Report file setup was not completed.") + hometext::kCRLF + hometext::kCRLF +
                           QStringLiteral("To use an existing report file or to create a new report file use the "
                                          "'Open Report File' command in the 'File' menu located at the top of the "
                                          "Home Page."),
                       ui::vbOKOnly | ui::vbInformation, QStringLiteral("Accessing Report Files"));
            // Declined setup returns false before anything is bound.
            return false;
        }
        // The settings are read again, so the path bound below is whatever they name once the
        // dialog has closed.
        backupFolder(parameter(QStringLiteral("DBPath")));
        takeLocationFromSettings();
    }

    // The flag is cleared before binding, so it stays cleared even when mSetDatabase fails below.
    gStartupSetup = false;
    bindDataControls(gDBFullPath);
    if (!mSetDatabase()) {
        return false;
    }
    // The menus and buttons are enabled only after mSetDatabase succeeds. The HUD warning is
    // switched on, and its menu text offers to turn it off.
    mRowChangeProp();
    mSetControls();
    gHUDCheckRequested = false;
    bStartingUp = false;
    gHUDWarningYes = true;
    mnuFileHudWarning->setText(QStringLiteral("Turn HUD TIC Warning OFF"));
    cmdProperty[0]->setEnabled(true);
    mnuFileTransferToVeltrane->setEnabled(true);
    mnuValidate->setEnabled(true);
    mnuPrintReports->setEnabled(true);
    return true;
}

void frmMain::fileOpenWindowSteps() {
    applyWindowCaption();
    applyFileNameMenus(false);
    gRemoveCloseMenu(*this, false);
    applyWindowGeometry();
    // A finished XML import is consumed here and opens the Edit property command (index 1).
    if (gXMLImportDone) {
        gXMLImportDone = false;
        cmdProperty_Click(1);
    }
}

void frmMain::mnuOpenExistingDB_Click() {
    FS_TRAP("frmMain", "Sub mnuOpenExistingDB_Click");
    mFileOpen(QStringLiteral("Curr"));
}

void frmMain::mnuOpenNewDB_Click() {
    FS_TRAP("frmMain", "Sub mnuOpenNewDB_Click");
    mFileOpen(QStringLiteral("New"));
}

void frmMain::mnuImportXML_Click() {
    FS_TRAP("frmMain", "Sub mnuImportXML_Click");
    // A dialog that closes without an answer cancels the import.
    gXMLImportAnswer = QStringLiteral("Cancel");
    showAnnounce(QStringLiteral("XMLImport"));
    // When this flag is set it is cleared, and the dialog's answer is not looked at.
    if (gAddPropFromXML) {
        gAddPropFromXML = false;
        return;
    }
    if (gXMLImportAnswer == QLatin1String("Cancel")) {
        return;
    }
    // "ShowAddProp" runs the Add property command (index 0). Any other answer is passed on to
    // mFileOpen as a mode.
    if (gXMLImportAnswer == QLatin1String("ShowAddProp")) {
        cmdProperty_Click(0);
    } else {
        mFileOpen(gXMLImportAnswer);
    }
}
