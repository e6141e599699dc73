// OK and Cancel: the set-up is taken up (a new file made from the template, an existing file
// recorded, an import completed) or abandoned (what an unfinished import left behind undone), and
// the answer is left in the program-wide variables for the caller.
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "common/global_state.h"
#include "common/globals.h"
#include "common/reportfilecheck.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/newreportfile.h"
#include "reportfile/setupmessages.h"
#include "reportfile/stagingcleanup.h"
#include "reportfile/xmlimportcancel.h"
#include "xmlimport/xmlcomplete.h"
#include "xmlimport/xmlload.h"

namespace {

constexpr int kOkExclamation = ui::vbOKOnly | ui::vbExclamation;
constexpr int kYesNoExclamation = ui::vbYesNo | ui::vbExclamation;

bool isXMLMode(const QString& mode) { return mode == QLatin1String("XMLNew") || mode == QLatin1String("XMLCurr"); }

bool askYes(const QString& text, const QString& title, int style = kYesNoExclamation) {
    return ui::msgBox(text, style, title) == ui::vbYes;
}

// False, after telling the user which settings file refused the location and why, when one did.
bool recordedReportFile(const QString& folder, const QString& name, const QString& state) {
    const QString failed = setupsettings::recordReportFile(folder, name, state);
    if (failed.isEmpty()) {
        return true;
    }
    ui::msgBox(setupmsg::settingsNotSavedText(failed, reportcheck::isReadOnlyFile(paths::toPath(failed))),
               kOkExclamation, QStringLiteral("Settings Not Saved"));
    return false;
}

}  // namespace

void frmSetupReport::cmdOkCancel_Click(int index) {
    FS_TRAP(kModule, QStringLiteral("Sub cmdOkCancel_Click"));
    try {
        if (index == 0) {
            if (gXMLLoadRunning || !checkState()) {
                return;  // an XML load is running, or the state was refused
            }
            if (gSetupMode == QLatin1String("New")) {
                okNew();
            } else if (gSetupMode == QLatin1String("Curr")) {
                okCurr();
            } else if (isXMLMode(gSetupMode)) {
                okXML();
            } else {
                unloadDialog();
            }
        } else if (gSetupMode == QLatin1String("Curr")) {
            cancelCurr();
        } else if (gSetupMode == QLatin1String("New")) {
            cancelNew();
        } else if (isXMLMode(gSetupMode)) {
            cancelXML();
        } else {
            unloadDialog();
        }
    } catch (const AppError& e) {
        if (!handleOkCancelError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

bool frmSetupReport::handleOkCancelError(const AppError& e) {
    if (e.number == err::DbFileNotFound) {
        ui::msgBox(setupmsg::okAccessErrorText(e.number, gDBFullPath), kOkExclamation, QStringLiteral("Access Error"));
        unloadDialog();
        return true;
    }
    if (e.number == err::UnrecognizedFormat) {
        ui::msgBox(setupmsg::okAccessErrorText(e.number, gDBFullPath), kOkExclamation, QStringLiteral("Access Error"));
        return true;
    }
    return false;
}

// The state must be one of the codes; it is kept in capitals whatever was typed.
bool frmSetupReport::checkState() {
    const QString state = txtPropState->text();
    if (state.isEmpty()) {
        ui::msgBox(QStringLiteral("Please select the State the Property(s) are located in."), kOkExclamation,
                   QStringLiteral("Missing Information"));
        txtPropState->setFocus();
        gSetupCancelled = false;
        return false;
    }
    if (!gVerifyState(state)) {
        ui::msgBox(setupmsg::invalidStateText(state), kOkExclamation, QStringLiteral("Invalid State"));
        txtPropState->clear();
        txtPropState->setFocus();
        gSetupCancelled = false;
        return false;
    }
    txtPropState->setText(state.toUpper());
    return true;
}

// ---- OK -----------------------------------------------------------------------------------------

void frmSetupReport::okNew() {
    const QString name = txtNewDatabase->text().trimmed();
    if (name.isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter Status Report file name to create."), kOkExclamation,
                   QStringLiteral("Missing Report File Name"));
        return;
    }
    mCheckFileName(name);
    if (!FileNameOK) {
        FileNameOK = true;
        return;
    }
    if (!LocationSet) {
        ui::msgBox(QStringLiteral("Please set the location of the new Status Report file."), kOkExclamation,
                   QStringLiteral("Missing Report File Location"));
        return;
    }
    // The folder may have gone, or lost its rights, since it was chosen.
    if (locationRefused(ChosenFolder, name, false)) {
        return;
    }
    const std::filesystem::path target = paths::join(paths::toPath(ChosenFolder), name + reportExtension());
    std::error_code ec;
    const bool exists = std::filesystem::exists(target, ec);
    if (exists && !mayReplaceExisting(ChosenFolder, name)) {
        return;
    }
    try {
        newreport::createFromTemplate(target, exists);
    } catch (const AppError& e) {
        const QString reason = e.description.isEmpty() ? standardMessage(e.number) : e.description;
        ui::msgBox(setupmsg::templateCopyFailedText(paths::fromPath(target), reason), kOkExclamation,
                   QStringLiteral("File Not Created"));
        return;
    }
    const QString state = txtPropState->text();
    if (!recordedReportFile(ChosenFolder, name, state)) {
        return;
    }
    gState = state;
    gSetupCancelled = true;
    if (gCAMode && askYes(QStringLiteral("Do you want to add a property from the CTCAC Property database?"),
                          QStringLiteral("Load CTCAC Property"))) {
        gLoadCTCACProperty = true;
    }
    gDBFullPath = paths::fromPath(target);
    unloadDialog();
}

void frmSetupReport::okCurr() {
    if (txtCurrentDatabase->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please select a Status Report file to open."), kOkExclamation,
                   QStringLiteral("Missing Report File Name"));
        gSetupCancelled = false;
        return;
    }
    // ReportFolder and ReportName name the last file that passed every check of Browse (or the
    // one the settings named), never a refused one.
    if (!recordedReportFile(ReportFolder, ReportName, txtPropState->text())) {
        return;
    }
    gSetupCancelled = true;
    gDBFullPath = reportFilePathOf(ReportFolder, ReportName);
    unloadDialog();
}

void frmSetupReport::okXML() {
    if (!xml.XMLProcessed) {
        if (askYes(setupmsg::verifyCancelXmlText(), QStringLiteral("Verify Cancel XML Process"))) {
            if (gSetupMode == QLatin1String("XMLCurr")) {
                undoImportIntoExistingFiles();  // what a processing run that stopped part way wrote
            }
            cleanUpStaging();
            gNewFileCreated = true;
            gSetupCancelled = false;
            unloadDialog();
        }
        return;
    }
    m6_CompleteImport(xml);
    if (xml.ImportDeclined) {
        return;  // the user chose not to import the data: nothing was written, the dialog stays
    }
    if (!xml.ImportCompleted) {
        ui::msgBox(setupmsg::processErrorText(), kOkExclamation, QStringLiteral("Process Error"));
        return;
    }
    // The settings name the file the import wrote into, in the folder where it lies: in "XMLNew"
    // the new file, wherever it was created.
    QString folder = ReportFolder;
    QString name = txtCurrentDatabase->text().trimmed();
    if (!xml.ReportFilePath.isEmpty()) {
        const QFileInfo written(xml.ReportFilePath);
        folder = written.path();
        name = written.completeBaseName().trimmed();
    }
    if (!recordedReportFile(folder, name, txtPropState->text())) {
        return;
    }
    gSetupCancelled = true;
    gDBFullPath = reportFilePathOf(folder, name);
    cleanUpStaging();
    unloadDialog();
}

// ---- Cancel -------------------------------------------------------------------------------------

void frmSetupReport::cancelCurr() {
    if (gAddNewProperty && !askYes(setupmsg::verifyCancelText(QStringLiteral("accessed"), QStringLiteral("accessing"),
                                                              txtCurrentDatabase->text()),
                                   QStringLiteral("Verify Cancel"))) {
        return;
    }
    gSetupCancelled = false;
    unloadDialog();
}

void frmSetupReport::cancelNew() {
    if (gAddNewProperty && !askYes(setupmsg::verifyCancelText(QStringLiteral("created"), QStringLiteral("creating"),
                                                              txtNewDatabase->text()),
                                   QStringLiteral("Verify Cancel"))) {
        return;
    }
    gSetupCancelled = false;
    gSetupCompleted = true;
    unloadDialog();
}

void frmSetupReport::cancelXML() {
    if (gXMLLoadRunning) {
        gXMLReload = askYes(QStringLiteral("Do you want to cancel the XML Import Process that's running now?"),
                            QStringLiteral("Verify Cancel Process"));
        return;
    }
    if (!xml.XMLProcessed) {
        if (!confirmCancelBeforeProcessing()) {
            return;
        }
        if (gSetupMode == QLatin1String("XMLCurr")) {
            undoImportIntoExistingFiles();  // what a processing run that stopped part way wrote
        }
        gNewFileCreated = true;
        if (gSetupMode == QLatin1String("XMLNew") && gAddNewProperty) {
            gSetupCompleted = true;
        }
        gSetupCancelled = false;
        unloadDialog();
        return;
    }
    if (gSetupMode == QLatin1String("XMLNew")) {
        if (!askYes(setupmsg::cancelNewFileText(txtNewDatabase->text()), QStringLiteral("Verify Cancel"))) {
            return;
        }
        gNewReportFile = xml.ReportFilePath;  // the caller deletes the new file
    } else {
        if (!askYes(setupmsg::cancelImportText(), QStringLiteral("Verify Cancel"))) {
            return;
        }
        undoImportIntoExistingFiles();
    }
    gXMLReimport = false;
    settingsAtLoad_.restore();
    gSetupCancelled = false;
    cleanUpStaging();
    unloadDialog();
}

// Work typed into the dialog is lost only after the user agreed.
bool frmSetupReport::confirmCancelBeforeProcessing() {
    bool workDone = !txtXMLFileName->text().isEmpty();
    if (gSetupMode == QLatin1String("XMLNew")) {
        workDone = workDone || !txtNewDatabase->text().isEmpty() || !txtPropertyName->text().isEmpty();
    }
    return !workDone || askYes(setupmsg::verifyCancelXmlText(), QStringLiteral("Verify Cancel XML Process"));
}

// The properties this dialog's imports created go; those a file held before them stay, even when
// an earlier, interrupted import left them marked as new.
void frmSetupReport::undoImportIntoExistingFiles() {
    for (const auto& [file, before] : propertiesBeforeImport_) {
        std::error_code ec;
        const std::filesystem::path path = paths::toPath(file);
        if (std::filesystem::is_regular_file(path, ec)) {
            xmlimportcancel::removeImportedProperties(path, before);
        }
    }
}

// The staging data only feed the next load, which replaces them: a staging database that cannot
// be emptied is told, and the set-up ends all the same (the report file is already as it should be).
void frmSetupReport::cleanUpStaging() {
    try {
        staging::emptyStagingTables();
    } catch (const AppError& e) {
        const QString reason = e.description.isEmpty() ? standardMessage(e.number) : e.description;
        ui::msgBox(setupmsg::stagingNotEmptiedText(paths::fromPath(staging::stagingFile()), reason), kOkExclamation,
                   QStringLiteral("Access Error"));
        return;
    }
    mCompactDB();
}
