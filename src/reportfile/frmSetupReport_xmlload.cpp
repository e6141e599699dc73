// "Load XML": the vendor file chosen goes into the staging database. The load runs in the XML
// import procedures; the dialog confirms it, shows its progress, keeps its other commands from
// starting anything meanwhile, and shows the summary of what was loaded.
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <utility>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/commandsheld_qt.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/setupxmlprompts_qt.h"
#include "xmlimport/progressbar.h"
#include "xmlimport/xmlload.h"
#include "xmlimport/xmlloadmessages.h"

namespace {

// Message style for the validation, access-error and completion boxes of the load: an OK button
// with the exclamation icon.
constexpr int kLoadMessage = ui::vbOKOnly | ui::vbExclamation;

// An invalid or null date gives an empty label. A valid one is written with two-digit month and
// day and a four-digit year.
QString dateText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

}  // namespace

// The checks run in this order, and any refusal returns before the dialog changes: a new-file load
// needs the new file's name, the optional "verify" question, then the re-import question in
// current-file mode. Only after all of them does the load run.
void frmSetupReport::cmdLoadXML_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdLoadXML_Click"));
    try {
        const QString name = txtXMLFileName->text();
        // In "XMLNew" mode the load needs the name of the report file it will make.
        if (gSetupMode == QLatin1String("XMLNew") && txtNewDatabase->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please enter a 'New Report File Name'."), kLoadMessage,
                       QStringLiteral("Missing File Name"));
            return;
        }
        // Asked only when AskBeforeLoad is set. Any answer other than Yes stops here.
        if (xml.AskBeforeLoad && ui::msgBox(xmlmsg::verifyLoadFileText(name), ui::vbYesNo | ui::vbQuestion,
                                            QStringLiteral("Verify Load File")) != ui::vbYes) {
            return;
        }
        // Only a load into the current report file looks for an earlier import of a file of the
        // same name.
        if (gSetupMode == QLatin1String("XMLCurr") && !confirmReimport(name)) {
            return;
        }
        // The order matters. prepareLoadSummary clears the summary and disables Load before
        // runXMLLoad starts, and showLoadSummary then decides whether Load comes back.
        prepareLoadSummary();
        const XMLLoadOutcome outcome = runXMLLoad();
        showLoadSummary(outcome);
        // On success this runs only after the modal "File Loaded" box of showLoadSummary is
        // closed, so the progress text stays visible until then.
        lblStatusBar->clear();
    } catch (const AppError& e) {
        // A path or missing-database error is reported as an unusable report file, named by
        // ReportFolder and the current database's name. Every other error goes to the error trap.
        if (e.number == err::PathNotValid || e.number == err::DbFileNotFound) {
            ui::msgBox(xmlmsg::reportFileInvalidText(
                           paths::fromPath(paths::join(paths::toPath(ReportFolder), txtCurrentDatabase->text()))),
                       kLoadMessage, QStringLiteral("Access Error"));
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

// A file of the same name imported into this report file before (in any folder): the user says
// whether to import it again.
bool frmSetupReport::confirmReimport(const QString& name) {
    // The report file is found by ReportFolder and the name in txtCurrentDatabase, not by the XML
    // file's folder.
    db::Database report = db::Database::open(paths::toPath(reportFilePathOf(ReportFolder, txtCurrentDatabase->text())));
    // Newest first, so the row read below is the date of the last import.
    db::Recordset imports = report.openRecordset(
        QStringLiteral("SELECT [XMLImportDate] FROM [XMLVerify] WHERE [XMLFileName] = ? ORDER BY [XMLImportDate] DESC"),
        {name});
    // No earlier import of that name: the load goes ahead without a question.
    if (imports.eof()) {
        return true;
    }
    // Month and day are written without leading zeros here, unlike the summary dates.
    const QString last = imports[QStringLiteral("XMLImportDate")].toDate().toString(QStringLiteral("M/d/yyyy"));
    return ui::msgBox(xmlmsg::reimportText(name, last), ui::vbYesNo | ui::vbExclamation,
                      QStringLiteral("Verify Load File")) == ui::vbYes;
}

void frmSetupReport::prepareLoadSummary() {
    for (QLabel* l :
         {lblPropName, lblProjectID, lblCreateDate, lblStartDate, lblEndDate, lblNumBldgs, lblNumUnits, lblNumEvents}) {
        l->clear();
    }
    lblProcessingXML->setText(QStringLiteral("Loading XML file..."));
    lblProcessingXML->show();
    lblProcessingXML->repaint();
    lblStatusBar->show();
    lblXMLVersionWarning->hide();
    lblProcessingXML->hide();
    growToContents();
    // cancelRequested reads gXMLReload, so clearing it here keeps a request left over from before
    // from stopping this load.
    gXMLReload = false;
    // Load stays disabled. showLoadSummary enables it again only when the load did not finish.
    cmdLoadXML->setEnabled(false);
}

XMLLoadOutcome frmSetupReport::runXMLLoad() {
    fillSessionFromList();
    XMLLoadRequest request = defaultLoadRequest(paths::toPath(xml.XMLFileName));
    request.setupMode = gSetupMode;
    request.typedPropertyName = txtPropertyName->text();
    // Only a load into the current file names the selected property. In "XMLNew" mode the field
    // keeps what defaultLoadRequest gave it.
    if (gSetupMode == QLatin1String("XMLCurr")) {
        request.selectedPropertyName = xml.PropName;
    }
    XMLLoadProgress progress;
    // Lets queued interface events be handled during the load. cancelRequested reports whether
    // gXMLReload has been set since prepareLoadSummary cleared it.
    progress.letEventsRun = [] { ui::doEvents(); };
    progress.cancelRequested = [] { return gXMLReload; };
    // Each tick derives the next progress text from the current one. repaint draws it at once
    // instead of waiting for the event loop.
    progress.tick = [this] {
        lblStatusBar->setText(progressbar::tick(lblStatusBar->text()));
        lblStatusBar->repaint();
    };
    // The counter line is shown, and the dialog grown, only on the first report. Later reports
    // only change the number.
    progress.eventsLoaded = [this](int count) {
        if (lblEventCount->isHidden()) {
            lblEventCount->show();
            growToContents();
        }
        lblEventCount->setText(QStringLiteral("[%1] Certification Events Loaded...").arg(count));
        lblEventCount->repaint();
    };
    SetupXMLPrompts prompts(this);
    // held and busy live until XMLtoAccess has returned, so they cover the whole load and end on a
    // thrown error as well.
    const CommandsHeld held{cmdBrowseXML,    cmdProccessXML,       cmdBrowse,
                            cmdNewProperty,  cmdSaveNewFile,       grdProperties,
                            txtPropertyName, chkMultiBINImport[0], chkMultiBINImport[1]};
    ui::BusyCursor busy;
    return XMLtoAccess(request, prompts, progress);
}

// The file's size and version, the progress and the summary take room the dialog did not need
// when it opened: it grows (it never shrinks) so that nothing is cut off.
void frmSetupReport::growToContents() {
    // Activating first makes the size hints reflect the labels just shown or hidden.
    layout()->activate();
    // A layout whose height depends on its width, such as one holding wrapped text, is asked for
    // the height at the current width. Otherwise the minimum height is used.
    const int needed =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : layout()->totalMinimumSize().height();
    // Only a larger need changes the size, and setFixedSize keeps the current width.
    if (needed > height()) {
        setFixedSize(width(), needed);
    }
}

void frmSetupReport::showLoadSummary(const XMLLoadOutcome& outcome) {
    // The property name box is updated whenever the outcome carries a name, whether or not the
    // load finished.
    if (outcome.propertyNameBox) {
        txtPropertyName->setText(*outcome.propertyNameBox);
    }
    // Not loaded: the progress gives way to the version notice, Load can be tried again, and
    // Process stays off. Focus goes where the outcome points, if anywhere.
    if (!outcome.loaded) {
        restoreBeforeLoad();
        cmdLoadXML->setEnabled(true);
        cmdProccessXML->setEnabled(false);
        if (outcome.focus == XMLLoadOutcome::Focus::PropertyName) {
            txtPropertyName->setFocus();
        } else if (outcome.focus == XMLLoadOutcome::Focus::BrowseXML) {
            cmdBrowseXML->setFocus();
        }
        return;
    }
    lblStatusBar->setText(progressbar::full(lblStatusBar->text()));
    lblPropName->setText(outcome.propertyName);
    lblProjectID->setText(outcome.projectID);
    lblCreateDate->setText(dateText(outcome.createDate));
    lblStartDate->setText(dateText(outcome.startDate));
    lblEndDate->setText(dateText(outcome.endDate));
    // A count the outcome lacks leaves its label as prepareLoadSummary cleared it.
    const std::pair<QLabel*, std::optional<long>> counts[] = {
        {lblNumBldgs, outcome.buildings}, {lblNumUnits, outcome.units}, {lblNumEvents, outcome.events}};
    for (const auto& [label, count] : counts) {
        if (count) {
            label->setText(QString::number(*count));
        }
    }
    lblProcessingXML->setText(xmlmsg::loadCompletedStatus());
    lblProcessingXML->repaint();
    lblProcessingXML->show();
    growToContents();
    cmdProccessXML->setEnabled(true);
    // Records the loaded file's name before the modal box below. Load is then left disabled, with
    // Process offered next.
    xml.LoadedXMLFile = txtXMLFileName->text();
    ui::msgBox(xmlmsg::loadedText(txtXMLFileName->text()), kLoadMessage, QStringLiteral("File Loaded"));
    cmdProccessXML->setFocus();
    cmdLoadXML->setEnabled(false);
}

// A load that did not finish leaves nothing to show progress of: the notice comes back in place of
// the progress line, as before the load.
void frmSetupReport::restoreBeforeLoad() {
    lblStatusBar->hide();
    lblEventCount->hide();
    lblEventCount->clear();
    lblXMLVersionWarning->show();
}
