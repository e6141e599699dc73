// "Process XML": the gate between the load and the processing. It makes sure of the state, settles
// which property of the report file the tenant data go into (the one chosen in the list, the one the
// XML file names, or a new one) or makes the new report file from the template, runs the processing
// into the interim database and tells how it ended. Into an existing file a processing that
// succeeded completes the import at once, unless the multiple-BIN mode lets another file follow.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "common/global_state.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/commandsheld_qt.h"
#include "reportfile/frmInputBox.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/importtarget.h"
#include "reportfile/newreportfile.h"
#include "reportfile/reportproperties.h"
#include "reportfile/setupmessages.h"
#include "reportfile/setupxmlprompts_qt.h"
#include "xmlimport/processmessages.h"
#include "xmlimport/progressbar.h"
#include "xmlimport/xmlprocess.h"

namespace {

constexpr int kProcessOk = ui::vbOKOnly | ui::vbExclamation;
constexpr int kProcessYesNo = ui::vbYesNo | ui::vbExclamation;
// The times the state is asked for in one press before the command gives up without a word.
constexpr int kStatePrompts = 2;

bool isSameFile(const std::filesystem::path& file, const QString& other) {
    std::error_code ec;
    return !other.isEmpty() && std::filesystem::equivalent(file, paths::toPath(other), ec);
}

}  // namespace

void frmSetupReport::cmdProccessXML_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdProccessXML_Click"));
    QString targetFilePath;  // the report file the "Access Error" messages name
    try {
        if (!processStateSettled()) {
            return;
        }
        if (gSetupMode == QLatin1String("XMLCurr")) {
            processIntoLoadedFile(&targetFilePath);
        } else if (gSetupMode == QLatin1String("XMLNew")) {
            processIntoNewFile(&targetFilePath);
        }
    } catch (const AppError& e) {
        const QString text = processmsg::commandAccessErrorText(e.number, targetFilePath);
        if (text.isEmpty()) {
            fsTrap.error(e);
            return;
        }
        ui::msgBox(text, kProcessOk, QStringLiteral("Access Error"));
    } catch (...) {
        fsTrap.error();
    }
}

// A valid state that the user confirms, and the user's word that the file is to be processed.
bool frmSetupReport::processStateSettled() {
    if (!askStateWhenEmpty()) {
        return false;
    }
    const QString state = txtPropState->text();
    if (!gVerifyState(state)) {
        ui::msgBox(setupmsg::invalidStateText(state), kProcessOk, QStringLiteral("Invalid State"));
        txtPropState->clear();
        txtPropState->setFocus();
        return false;
    }
    if (ui::msgBox(processmsg::verifyProcessFileText(txtXMLFileName->text()), kProcessYesNo,
                   QStringLiteral("Verify Process File")) != ui::vbYes) {
        return false;
    }
    if (ui::msgBox(processmsg::verifyStateText(state), kProcessYesNo, QStringLiteral("Verify State")) != ui::vbYes) {
        txtPropState->setFocus();
        return false;
    }
    return true;
}

// An empty state box is asked for at most twice; two empty answers end the command silently.
bool frmSetupReport::askStateWhenEmpty() {
    for (int asked = 0; txtPropState->text().isEmpty(); ++asked) {
        if (asked == kStatePrompts) {
            return false;
        }
        txtPropState->setText(
            InputBox(processmsg::statePrompt(), QStringLiteral("Enter a Valid State"), QString(), this).toUpper());
    }
    return true;
}

// ---- into the report file loaded in the dialog ("XMLCurr") --------------------------------------

void frmSetupReport::processIntoLoadedFile(QString* targetFilePath) {
    if (txtCurrentDatabase->text().isEmpty()) {
        ui::msgBox(processmsg::fileNotLoadedText(), kProcessOk, QStringLiteral("File Not Loaded"));
        txtCurrentDatabase->setFocus();
        return;
    }
    const int row = grdProperties->currentRow();
    if (propertyCell(row, colPropName).isEmpty()) {
        if (ui::msgBox(setupmsg::noPropertyFoundText(), kProcessYesNo, QStringLiteral("No Property Found")) ==
            ui::vbYes) {
            cmdNewProperty_Click();
        }
        return;
    }
    xml.ReportFilePath = reportFilePathOf(ReportFolder, ReportName);
    *targetFilePath = xml.ReportFilePath;
    takePropertySnapshot();  // before a property is added for the import
    if (!settleTargetProperty(row, paths::toPath(xml.ReportFilePath))) {
        return;
    }
    const QString namedTarget = namedTargetProperty();
    const QString target = importtarget::withoutReportExtension(txtCurrentDatabase->text());
    lblStatusBar->show();
    lblProcessingXML->hide();
    if (!runProcessing(QStringLiteral("Curr"), target)) {
        lblProcessingXML->setText(processmsg::processErrorStatus());
        lblProcessingXML->show();
        lblStatusBar->clear();
        return;
    }
    showProcessedIntoLoadedFile(target, namedTarget);
}

// The name of the property the data go into when it was named with "Add a New Property" and is not
// in the report file yet; "" otherwise.
QString frmSetupReport::namedTargetProperty() const {
    const int row = grdProperties->currentRow();
    const bool named = xml.ImportIntoNewProp && propertyCell(row, colIsNewProperty) == QLatin1String("NewProp");
    return named ? propertyCell(row, colPropName) : QString();
}

// The property the data go into: the chosen one, or, when the file names another, the file's own
// (found by name, or added now) or the chosen one after the user's word.
bool frmSetupReport::settleTargetProperty(int row, const std::filesystem::path& file) {
    db::Database report = db::Database::open(file);
    const QString selected = propertyCell(row, colPropName);
    if (selected == lblPropName->text()) {
        return intoMatchingProperty(report, row);
    }
    const int answer = ui::msgBox(processmsg::differentPropertyText(lblPropName->text(), selected),
                                  ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2,
                                  QStringLiteral("Verify Property to Import XML Data Into"));
    if (answer == ui::vbNo) {
        return intoSelectedProperty(report, row);
    }
    return answer == ui::vbYes && intoFilesProperty(report);
}

// The chosen property, although the file names another. A property with certifications of its
// own is taken only after the user confirms it.
bool frmSetupReport::intoSelectedProperty(db::Database& report, int row) {
    const auto found = importtarget::propertyNamed(report, propertyCell(row, colPropName));
    if (propertyCell(row, colIsNewProperty) == QLatin1String("NewProp")) {
        if (found) {
            gPropertyName = found->propName.trimmed();
            gProjectID = found->projectID;
            gPropNumber = found->propNumber;
        } else {
            xml.ImportIntoNewProp = true;
        }
        return true;
    }
    if (found) {
        const long active = importtarget::activeCertifications(report, found->propNumber);
        if (active > 0 &&
            ui::msgBox(processmsg::verifyImportText(propertyCell(row, colPropName),
                                                    importtarget::firstBuilding(report, found->propNumber), active),
                       kProcessYesNo | ui::vbDefaultButton2, QStringLiteral("Verify Import")) != ui::vbYes) {
            return false;
        }
    }
    gPropertyName = propertyCell(row, colPropName).trimmed();
    gProjectID = propertyCell(row, colProjectID).trimmed();
    gPropNumber = propertyCell(row, colPropNumber).toInt();
    return true;
}

// The property the XML file names: found in the report file by name, or added to it now, marked as
// an import's own, and shown as the list's current row.
bool frmSetupReport::intoFilesProperty(db::Database& report) {
    const QString name = lblPropName->text();
    if (const auto found = importtarget::propertyNamed(report, name)) {
        gPropertyName = found->propName.trimmed();
        gProjectID = found->projectID;
        gPropNumber = found->propNumber;
        xml.ImportIntoNewProp = false;
        return true;
    }
    if (ui::msgBox(processmsg::propertyNotInFileText(name), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Verify Property to Import XML Data Into")) != ui::vbYes) {
        return false;
    }
    xml.ImportIntoNewProp = true;
    const int number = importtarget::addImportProperty(report, name, lblProjectID->text(), txtPropState->text());
    xml.NewPropertyName = name.trimmed();
    xml.NewPropertyProjectID = lblProjectID->text();
    gPropNumber = number;
    addPropertyRow({name, lblProjectID->text(), QString::number(number), QString(), txtPropState->text()});
    selectPropertyRow(grdProperties->rowCount() - 1);
    xml.NewPropertyAdded = true;
    return true;
}

// The chosen property is the one the file names. A Project ID that differs from the file's is the
// user's to settle first.
bool frmSetupReport::intoMatchingProperty(db::Database& report, int row) {
    const auto found = importtarget::propertyNamed(report, propertyCell(row, colPropName));
    if (!found) {
        xml.ImportIntoNewProp = true;
        return true;
    }
    if (found->projectID != lblProjectID->text()) {
        if (ui::msgBox(processmsg::projectIDConflictText(lblProjectID->text(), found->projectID), kProcessYesNo,
                       QStringLiteral("Project ID (CTCAC#) Conflict")) == ui::vbYes) {
            return false;
        }
        gPropertyName = found->propName.trimmed();
        gProjectID = found->projectID;
        gPropNumber = found->propNumber;
        return true;
    }
    // The list's row change set the number and the name; the Project ID is the row's too.
    gProjectID = propertyCell(row, colProjectID).trimmed();
    return true;
}

// The list shows the report file's properties again, the file's own property current; then the
// import is completed, or, in the multiple-BIN mode, the next file may follow first. A property
// named in the dialog that the data went into stays current instead: the import writes it only when
// it is completed, and the next file of a series is to go into it too.
void frmSetupReport::showProcessedIntoLoadedFile(const QString& target, const QString& namedTarget) {
    lblProcessingXML->setText(processmsg::processedStatus());
    lblProcessingXML->show();
    db::Database report = db::Database::open(paths::toPath(reportFilePathOf(xml.LoadedFolder, target)));
    const std::vector<reportproperties::PropertyRow> rows = reportproperties::readProperties(report);
    report.close();
    const std::vector<reportproperties::PropertyRow> named = namedPropertiesNotIn(rows);
    Loading = true;
    clearPropertyList();
    for (const reportproperties::PropertyRow& row : rows) {
        addPropertyRow({row.propName, row.projectID, row.propNumber, QString(), row.propSiteState});
    }
    for (const reportproperties::PropertyRow& row : named) {
        addPropertyRow(row, QStringLiteral("NewProp"));
    }
    int current = namedTarget.isEmpty() ? -1 : propertyRowNamed(namedTarget, Qt::CaseSensitive);
    if (current < 0) {
        current = propertyRowNamed(lblPropName->text(), Qt::CaseInsensitive);
    }
    if (current < 0 && grdProperties->rowCount() > 0) {
        current = 0;  // no row of the file's name: the first stays current
    }
    Loading = false;
    if (current >= 0) {
        selectPropertyRow(current);
        grdProperties_RowColChange();
    }
    const QString xmlFile = txtXMLFileName->text();
    if (gMultiBINImport == QLatin1String("True")) {
        if (ui::msgBox(processmsg::importCompletedMultiBINText(xmlFile), kProcessYesNo,
                       QStringLiteral("Import Completed")) == ui::vbYes) {
            cmdBrowseXML_Click();
        }
        lblStatusBar->clear();
        return;
    }
    ui::msgBox(processmsg::importCompletedText(xmlFile), ui::vbOKOnly | ui::vbInformation,
               QStringLiteral("Import Completed"));
    cmdOkCancel_Click(0);
}

// The list's rows named with "Add a New Property" that are not among the report file's properties.
std::vector<reportproperties::PropertyRow> frmSetupReport::namedPropertiesNotIn(
    const std::vector<reportproperties::PropertyRow>& inFile) const {
    std::vector<reportproperties::PropertyRow> named;
    for (int row = 0; row < grdProperties->rowCount(); ++row) {
        const QString name = propertyCell(row, colPropName);
        const auto sameName = [&name](const reportproperties::PropertyRow& p) {
            return p.propName.compare(name, Qt::CaseInsensitive) == 0;
        };
        if (propertyCell(row, colIsNewProperty) == QLatin1String("NewProp") &&
            std::none_of(inFile.begin(), inFile.end(), sameName)) {
            named.push_back({name, propertyCell(row, colProjectID), QString(), QString(), QString()});
        }
    }
    return named;
}

// The first row of the list with that name; -1 when there is none.
int frmSetupReport::propertyRowNamed(const QString& name, Qt::CaseSensitivity cs) const {
    for (int row = 0; row < grdProperties->rowCount(); ++row) {
        if (propertyCell(row, colPropName).compare(name, cs) == 0) {
            return row;
        }
    }
    return -1;
}

// ---- into a new report file ("XMLNew") ----------------------------------------------------------

void frmSetupReport::processIntoNewFile(QString* targetFilePath) {
    if (txtNewDatabase->text().isEmpty() || !LocationSet) {
        ui::msgBox(processmsg::missingNewFileNameText(), kProcessOk, QStringLiteral("Missing Information"));
        txtNewDatabase->setFocus();
        return;
    }
    gPropertyName = txtPropertyName->text().trimmed();
    const QString target = txtNewDatabase->text().trimmed();
    *targetFilePath = xml.ReportFilePath;
    const std::filesystem::path file = paths::toPath(xml.ReportFilePath);
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    if (exists && !newFileMayBeMade(file, target)) {
        return;
    }
    try {
        newreport::createFromTemplate(file, exists);
    } catch (const AppError& e) {
        const QString reason = e.description.isEmpty() ? standardMessage(e.number) : e.description;
        ui::msgBox(processmsg::templateNotCopiedText(xml.ReportFilePath, reason), kProcessOk,
                   QStringLiteral("File Not Created"));
        return;
    }
    ui::doEvents();
    lblStatusBar->clear();
    lblProcessingXML->hide();
    lblStatusBar->show();
    if (runProcessing(QStringLiteral("New"), target)) {
        ui::msgBox(processmsg::importedNewFileText(txtXMLFileName->text()), kProcessOk,
                   QStringLiteral("Import Completed"));
        lblProcessingXML->setText(processmsg::processedStatus());
    } else {
        lblProcessingXML->setText(processmsg::processErrorStatus());
    }
    lblProcessingXML->show();
    lblStatusBar->clear();
}

// An existing file at the new file's place is replaced by a fresh copy of the template only after
// the user agreed, and never while it is the report file in use, the one loaded in the dialog, or
// open in another running copy.
bool frmSetupReport::newFileMayBeMade(const std::filesystem::path& file, const QString& target) {
    if (isSameFile(file, gDBFullPath) || isSameFile(file, reportFilePathOf(ReportFolder, ReportName)) ||
        newreport::inUseElsewhere(file)) {
        ui::msgBox(processmsg::invalidRequestText(target), kProcessOk, QStringLiteral("Invalid Request"));
        return false;
    }
    if (ui::msgBox(processmsg::verifyReplaceFileText(target), ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2,
                   QStringLiteral("Verify Replace File")) != ui::vbYes) {
        txtNewDatabase->setFocus();
        return false;
    }
    return true;
}

// ---- the run ------------------------------------------------------------------------------------

// The processing, with the dialog's choices, its questions as message boxes over the dialog and
// its progress in the status bar; no other command of the dialog can start meanwhile.
bool frmSetupReport::runProcessing(const QString& mode, const QString& target) {
    fillSessionFromList();
    XMLProcessRequest request = defaultProcessRequest();
    request.processMode = mode;
    request.targetFileName = target;
    request.xmlFileName = txtXMLFileName->text();
    request.propState = txtPropState->text();
    request.reportFolder = ReportFolder;
    request.reportName = ReportName;
    request.reportFile = paths::toPath(xml.ReportFilePath);
    XMLProcessProgress progress;
    progress.letEventsRun = [] { ui::doEvents(); };
    progress.tick = [this] {
        lblStatusBar->setText(progressbar::tick(lblStatusBar->text()));
        lblStatusBar->repaint();
    };
    progress.walkDone = [this] { lblStatusBar->setText(progressbar::full(lblStatusBar->text())); };
    progress.eventsProcessed = [this](int count) {
        lblEventCount->show();
        lblEventCount->setText(QStringLiteral("[%1] Certification Events Processed...").arg(count));
        lblEventCount->repaint();
    };
    SetupXMLPrompts prompts(this);
    const CommandsHeld held{cmdOkCancel[0], cmdOkCancel[1],  cmdBrowseXML,         cmdLoadXML,
                            cmdProccessXML, cmdBrowse,       cmdNewProperty,       cmdSaveNewFile,
                            grdProperties,  txtPropertyName, chkMultiBINImport[0], chkMultiBINImport[1]};
    return m1_ProcessXML(request, xml, prompts, progress);
}
