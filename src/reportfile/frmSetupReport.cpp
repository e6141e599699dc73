// The set-up dialog's load step, its property list, its text boxes, the help button and closing.
#include "reportfile/frmSetupReport.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>

#include "common/global_qt.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/reportproperties.h"
#include "reportfile/setupfilename.h"
#include "reportfile/setupmessages.h"
#include "reportfile/setupsettings.h"
#include "xmlimport/xmlglobals.h"

namespace {

// The ReportName value that means no file has been set; loadPropertyList then shows no file and no
// list.
const QString kNotSet = QStringLiteral("NOTSET");
// The background given to an empty text box by txt_Change.
const QColor kRequiredYellow(0xFF, 0xFF, 0xC0);

// The rows above the current one when the list scrolls to it, and how far down it may stand
// before the list scrolls at all.
constexpr int kRowsAboveCurrent = 3;
// Worked example: a current row of 8 is past 5, so the list scrolls to put row 5 at the top, three
// rows above it; a current row of 5 or less does not scroll.
constexpr int kLastUnscrolledRow = 5;

}  // namespace

// The load step runs inside the constructor, so it can fill, tell or unload the dialog before it
// is ever shown.
frmSetupReport::frmSetupReport(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

frmSetupReport::~frmSetupReport() = default;

// A dialog that its load step already unloaded is destroyed without being shown.
void frmSetupReport::showSetupReport(QWidget* owner) {
    frmSetupReport dialog(owner);
    if (!dialog.unloaded()) {
        ui::showModal(dialog);
    }
}

// ---- load step ----------------------------------------------------------------------------------

void frmSetupReport::Form_Load() {
    FS_TRAP(kModule, QStringLiteral("Sub Form_Load"));
    try {
        // While Loading is true, grdProperties_RowColChange ignores the rows added and selected
        // here, so gPropNumber and gPropertyName keep their values.
        Loading = true;
        gNewReportFile.clear();
        readSettings();
        // In CA mode the project ID column and its XML label read CTCAC# instead.
        if (gCAMode) {
            grdProperties->horizontalHeaderItem(colProjectID)->setText(QStringLiteral("CTCAC#"));
            lblXMLID->setText(QStringLiteral("XML CTCAC#:"));
        }
        for (QLabel* l : {lblPropName, lblProjectID, lblCreateDate, lblStartDate, lblEndDate, lblNumBldgs, lblNumUnits,
                          lblNumEvents}) {
            l->clear();
        }
        // The start-up set-up offers no new property, and its Browse button names the report file.
        if (gStartupSetup) {
            cmdNewProperty->hide();
            cmdBrowse->setText(QStringLiteral("Browse for a &Report File..."));
        }
        applyModeLayout(gSetupMode);
        // Only the modes that work with an existing file read its property list.
        if (gSetupMode == QLatin1String("Curr") || gSetupMode == QLatin1String("XMLCurr")) {
            loadPropertyListOrTell();
        }
        xml.NewPropertyAdded = false;
        Loading = false;
        gRemoveCloseMenu(*this, false);
        fraWorking->hide();
        // The snapshot is taken last, after the settings and list are loaded, so it holds the
        // values the load step put in place.
        settingsAtLoad_ = setupsettings::Snapshot::take();
    } catch (const AppError& e) {
        // Loading is reset in each catch so that later row changes are handled again.
        Loading = false;
        fsTrap.error(e);
    } catch (...) {
        Loading = false;
        fsTrap.error();
    }
}

void frmSetupReport::readSettings() {
    const QString incAvgMsg = setupsettings::parameter(QStringLiteral("IncAvgMsg"));
    // Any value other than ON or OFF leaves gIncAvgMsg as it was.
    if (incAvgMsg == QLatin1String("ON") || incAvgMsg == QLatin1String("OFF")) {
        gIncAvgMsg = incAvgMsg;
    }
    ReportFolder = setupsettings::parameter(QStringLiteral("DBPath"));
    ReportName = setupsettings::parameter(QStringLiteral("FileName"));
    setupsettings::backupLocation(ReportFolder, ReportName);
    xml.LoadedFolder = ReportFolder;
    txtPropState->setText(setupsettings::parameter(QStringLiteral("State")));
}

// The dialog is where the user chooses another file: a current file that cannot be read is told,
// and the dialog stays open without it, its name box and list empty, so that Browse can be used.
void frmSetupReport::loadPropertyListOrTell() {
    try {
        loadPropertyList();
    } catch (const AppError& e) {
        // The message is chosen from the error number; TableNotFound means the file lacks the
        // report tables, so it is told as not a report file.
        const QString file = setupmsg::inFolder(ReportFolder, ReportName);
        QString text = setupmsg::loadAccessError(e.number, file);
        QString title = QStringLiteral("Access Error");
        if (e.number == err::TableNotFound) {
            text = setupmsg::notReportFileText(ReportFolder, ReportName + reportExtension());
            title = QStringLiteral("Invalid Database");
        }
        // An error that has no message text is rethrown to Form_Load's handler.
        if (text.isEmpty()) {
            throw;
        }
        ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
        txtCurrentDatabase->clear();
        clearPropertyList();
        // With the name cleared, later steps see no file until Browse chooses one.
        ReportName.clear();  // the dialog works with no file until one is chosen
        xml.ReportFilePath.clear();
    }
}

void frmSetupReport::loadPropertyList() {
    // The NOTSET marker only empties the name box; no file is opened.
    if (ReportName == kNotSet) {
        txtCurrentDatabase->clear();
        return;
    }
    const QString path = reportFilePathOf(ReportFolder, ReportName);
    std::error_code ec;
    // An empty name or a missing file likewise leaves the box and list empty without any message.
    if (ReportName.isEmpty() || !std::filesystem::is_regular_file(paths::toPath(path), ec)) {
        txtCurrentDatabase->clear();
        return;
    }
    xml.ReportFilePath = path;  // an import goes into this file unless the user chooses another
    db::Database db = db::Database::open(paths::toPath(path));
    const std::vector<reportproperties::PropertyRow> rows = reportproperties::readProperties(db);
    // The file is closed once the rows are read, before any message or new-property step.
    db.close();
    if (rows.empty()) {
        // Only in XMLCurr mode does an empty file disable the XML browse and go straight to adding
        // a property; other modes just leave the list empty.
        if (gSetupMode == QLatin1String("XMLCurr")) {
            cmdBrowseXML->setEnabled(false);
            ui::msgBox(setupmsg::noPropertiesText(txtCurrentDatabase->text()), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Missing Information"));
            cmdNewProperty_Click();
        }
        return;
    }
    int current = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        addPropertyRow(rows[i]);
        // The first row whose number equals gPropNumber becomes current; rows with an empty number
        // are skipped, since they would convert to 0.
        if (current < 0 && !rows[i].propNumber.isEmpty() && rows[i].propNumber.toLongLong() == gPropNumber) {
            current = i;
        }
    }
    // Without the current property in the file, the first row is current and nothing scrolls.
    current = std::max(current, 0);
    // Selecting here happens while Loading is still true, so grdProperties_RowColChange does not
    // react to it.
    selectPropertyRow(current);
    // The list has no height before it is shown: it scrolls then.
    listTopRow_ = current > kLastUnscrolledRow ? current - kRowsAboveCurrent : -1;
}

// ---- property list ------------------------------------------------------------------------------

void frmSetupReport::clearPropertyList() { grdProperties->setRowCount(0); }

// The five cells go into columns 0 to 4 in the order name, project ID, number, the new-property
// text and XML version.
void frmSetupReport::addPropertyRow(const reportproperties::PropertyRow& row, const QString& isNewProperty) {
    const int at = grdProperties->rowCount();
    grdProperties->insertRow(at);
    const QString cells[] = {row.propName, row.projectID, row.propNumber, isNewProperty, row.xmlVersion};
    for (int column = 0; column < 5; ++column) {
        grdProperties->setItem(at, column, new QTableWidgetItem(cells[column]));
    }
}

void frmSetupReport::selectPropertyRow(int row) {
    grdProperties->setCurrentCell(row, colPropName);
    grdProperties->selectRow(row);
}

void frmSetupReport::grdProperties_RowColChange() {
    FS_TRAP(kModule, QStringLiteral("Sub grdProperties_RowColChange"));
    try {
        const int row = grdProperties->currentRow();
        // Changes during the load step and the no-current-row state (-1) are ignored.
        if (Loading || row < 0) {
            return;
        }
        grdProperties->selectRow(row);
        const QString number = grdProperties->item(row, colPropNumber)->text();
        // An empty number gives 0, as does any text that toInt cannot read.
        gPropNumber = number.isEmpty() ? 0 : number.toInt();
        // The name column's heading shows in bold while the row is a property of the file.
        QFont font = grdProperties->horizontalHeader()->font();
        font.setBold(!number.isEmpty());
        grdProperties->horizontalHeaderItem(colPropName)->setFont(font);
        // The property name is stored with surrounding spaces trimmed.
        gPropertyName = grdProperties->item(row, colPropName)->text().trimmed();
    } catch (...) {
        fsTrap.error();
    }
}

// ---- text boxes ---------------------------------------------------------------------------------

void frmSetupReport::txt_Change(QLineEdit* box) {
    // An empty box turns yellow; any text restores the application's own base colour.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base,
                     box->text().isEmpty() ? kRequiredYellow : QApplication::palette().color(QPalette::Base));
    box->setPalette(palette);
}

void frmSetupReport::txtPropState_LostFocus() {
    // Leaving an empty box leaves it empty; any text is upper-cased.
    if (!txtPropState->text().isEmpty()) {
        txtPropState->setText(txtPropState->text().toUpper());
    }
}

bool frmSetupReport::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Every line edit this filter watches selects its text on gaining focus; only txtPropState is
    // upper-cased on losing it.
    if (box != nullptr && event->type() == QEvent::FocusIn) {
        gSelText(box);
    } else if (box == txtPropState && event->type() == QEvent::FocusOut) {
        txtPropState_LostFocus();
    }
    // The event is always passed on and never consumed here.
    return QDialog::eventFilter(watched, event);
}

// ---- help ---------------------------------------------------------------------------------------

void frmSetupReport::cmdHelp_Click(int /*index*/) {
    FS_TRAP(kModule, QStringLiteral("Sub cmdHelp_Click"));
    try {
        QString document;
        // Only New, XMLNew and XMLCurr have a guide document; in any other mode the button does
        // nothing.
        if (gSetupMode == QLatin1String("New")) {
            document = QStringLiteral("New Report File.pdf");
        } else if (gSetupMode == QLatin1String("XMLNew")) {
            document = QStringLiteral("XML into a New File.pdf");
        } else if (gSetupMode == QLatin1String("XMLCurr")) {
            document = QStringLiteral("XML into an Existing File.pdf");
        } else {
            return;
        }
        gOpenGuideDocument(document);
    } catch (...) {
        fsTrap.error();
    }
}

// ---- showing and closing ------------------------------------------------------------------------

void frmSetupReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The scroll waits for the first show because the list has no height before it; resetting to
    // -1 keeps later shows from scrolling again.
    if (listTopRow_ >= 0) {
        grdProperties->scrollTo(grdProperties->model()->index(listTopRow_, colPropName),
                                QAbstractItemView::PositionAtTop);
        listTopRow_ = -1;
    }
    if (unloaded_) {
        // The dialog was replaced by a new one during its load step: it is not used.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
    }
}

// Esc or the close box either closes an unloaded dialog or acts as the Cancel button, and only
// while that button is enabled; otherwise nothing happens.
void frmSetupReport::reject() {
    if (unloaded_) {
        QDialog::reject();
    } else if (cmdOkCancel[1]->isEnabled()) {
        cmdOkCancel_Click(1);
    }
}

void frmSetupReport::unloadDialog() {
    unloaded_ = true;
    // gSetupCancelled true ends the dialog Accepted and false ends it Rejected; the announce
    // dialog's newFileTakenUp reads the same global.
    QDialog::done(gSetupCancelled ? QDialog::Accepted : QDialog::Rejected);
    // Pending events run once the dialog is closed.
    ui::doEvents();
}

QString frmSetupReport::reportExtension() const { return setupname::reportExtension(gIsMonitor); }

// The folder is joined with the name plus the extension that gIsMonitor selects, for example
// folder "R" and name "Main" giving "R/Main" followed by that extension.
QString frmSetupReport::reportFilePathOf(const QString& folder, const QString& name) const {
    return paths::fromPath(paths::join(paths::toPath(folder), name + reportExtension()));
}
