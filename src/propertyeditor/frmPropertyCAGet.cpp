// The state property list window's load (edition, mode, the list's source) and its closing.
#include "propertyeditor/frmPropertyCAGet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "common/fieldcolours_qt.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/statelistfiles.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/statelisttexts.h"

using formbuild::px;

namespace {

// The list kind that checkListFile expects follows gCAMode, the same flag that picks the list file
// in Form_Load, so the file and its check always belong to one edition.
statelist::Kind editionListKind() { return gCAMode ? statelist::Kind::CA : statelist::Kind::RAZ; }

}  // namespace

// The controls must exist before connectHandlers wires them and before Form_Load fills them, so
// this order is required.
frmPropertyCAGet::frmPropertyCAGet(QWidget* parent) : QDialog(parent) {
    buildControls();
    connectHandlers();
    Form_Load();
}

frmPropertyCAGet::~frmPropertyCAGet() {
    // The grid listens to the data control, a member: let go of it first.
    delete grdProperty;
    grdProperty = nullptr;
}

// "ShowVIZO" is tested first, so it means Browse in either edition. In the California edition only
// gResetProjectID decides; gShowMode "RAZ_PIN" matters only outside it. Example: gCAMode true,
// gResetProjectID false and gShowMode "RAZ_PIN" give CAAdd.
frmPropertyCAGet::Mode frmPropertyCAGet::modeFromCaller() {
    if (gShowMode == QLatin1String("ShowVIZO")) {
        return Mode::Browse;
    }
    if (gCAMode) {
        return gResetProjectID ? Mode::CAReset : Mode::CAAdd;
    }
    return gShowMode == QLatin1String("RAZ_PIN") ? Mode::RAZPin : Mode::RAZOther;
}

// mode_ is set first because applyMode reads it, and the list is opened before showCount counts
// its rows. Any exception goes to fsTrap; the window is still constructed and can be shown.
void frmPropertyCAGet::Form_Load() {
    FS_TRAP("frmPropertyCAGet", "Sub Form_Load");
    try {
        mode_ = modeFromCaller();
        bSearchActive = false;
        gPropPicked2 = false;
        fraBINs->hide();
        cboState->addItem(QStringLiteral("HI"));
        // With index -1, the single "HI" entry is offered but not chosen, so the state box starts
        // empty.
        cboState->setCurrentIndex(-1);
        listPath_ = statelistquery::listFile(gCAMode);
        openList(listPath_, statelistquery::openingList(gCAMode, gState));
        applyEdition();
        showCount();
        applyMode();
        // The administrator's frame appears only when the setting is exactly "True"; any other
        // value hides it.
        fraAdmin->setVisible(readSetting(QStringLiteral("FTPConfig"), QStringLiteral("ShowGetPropsDB")) ==
                             QLatin1String("True"));
        gRemoveCloseMenu(*this, false);
    } catch (...) {
        fsTrap.error();
    }
}

// The list file and its first rows. A list that is missing or cannot be read is named to the
// user; the window then shows an empty list.
void frmPropertyCAGet::openList(const std::filesystem::path& file, const RecordSource& source) {
    // The earlier list is released before the checks, so a failed open leaves no list open and
    // listOpen_ false.
    releaseList();
    std::error_code ec;
    std::optional<QString> problem;
    // With the error_code overload the test does not throw; a path it cannot examine counts as
    // missing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        problem = statelisttext::missingList(file);
    } else if (const std::optional<QString> fault = statelist::checkListFile(file, editionListKind())) {
        problem = statelisttext::unusableList(file, *fault);
    }
    if (problem) {
        ui::msgBox(*problem, ui::vbOKOnly | ui::vbExclamation, statelisttext::kListProblemTitle);
        afterListRefresh();
        return;
    }
    // An AppError from opening the file or from the first refresh releases the list again and
    // names the file's fault. The window then shows an empty list, as it does when the checks
    // fail.
    try {
        datCAProps.setDatabase(db::Database::open(file, true));
        listOpen_ = true;
        refreshList(source);
    } catch (const AppError& e) {
        releaseList();
        ui::msgBox(statelisttext::unusableList(file, e.description), ui::vbOKOnly | ui::vbExclamation,
                   statelisttext::kListProblemTitle);
        afterListRefresh();
    }
}

// The California caption set here is used only in that edition; outside it, applyRAZTexts sets the
// number column's caption again to "Project ID".
void frmPropertyCAGet::applyEdition() {
    grdProperty->setColumnCaption(statelistquery::kNumberColumn, QStringLiteral("CTCAC #"));
    if (gCAMode) {
        setWindowTitle(QStringLiteral("Select California Property"));
        Label3[0]->setText(QStringLiteral("by CTCAC#"));
        lblState->hide();
        cboState->hide();
        return;
    }
    bAddBINs = false;
    cmdOKCancel[0]->setText(QStringLiteral("&Apply"));
    for (QLineEdit* box : {txtAddress, txtZip}) {
        box->setEnabled(false);
        gSetFieldBackground(*box, QPalette::Button);
    }
    Label3[2]->setEnabled(false);
    Label3[4]->setEnabled(false);
    markSortColumn(statelistquery::kNameColumn);
    applyRAZTexts();
}

void frmPropertyCAGet::applyRAZTexts() {
    grdProperty->setColumnCaption(statelistquery::kNumberColumn, QStringLiteral("Project ID"));
    grdProperty->setColumnWidth(statelistquery::kNameColumn, px(5000));
    grdProperty->setColumnWidth(statelistquery::kCityColumn, px(4000));
    for (int column : {statelistquery::kAddressColumn, statelistquery::kZipColumn, statelistquery::kBINsColumn}) {
        grdProperty->setColumnVisible(column, false);
    }
    setWindowTitle(QStringLiteral("Set the Designated HUD Project ID for: ") + gPropertyName);
    lblDisplay->setText(QStringLiteral("Locate and Set the Designated HUD Project ID for the Current Property"));
    for (int line = 1; line <= 4; ++line) {
        Label2[line]->setText(statelisttext::searchExample(line, false));
    }
    Label3[0]->setText(QStringLiteral("by Project ID"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label3[2], Label3[4], txtAddress, txtZip}) {
        hidden->hide();
    }
    showCurrentProperty(true);
    placeSortMarkers();
}

// These tests are not exclusive: after the Browse block, the "RAZ_PIN" test still runs and can
// blank the current-property band.
void frmPropertyCAGet::applyMode() {
    if (mode_ == Mode::Browse) {
        cmdOKCancel[0]->setText(QStringLiteral("Close"));
        cmdOKCancel[0]->setEnabled(true);
        cmdOKCancel[1]->hide();
        fraReportInfo->hide();
        showCurrentProperty(true);
    }
    if (gShowMode == QLatin1String("RAZ_PIN") && gPropPicked) {
        showCurrentProperty(false);
    }
    if (mode_ == Mode::CAReset) {
        bFindOnOpen = true;
        cmdOKCancel[1]->show();
        cmdOKCancel[0]->setText(QStringLiteral("&Update"));
        cmdOKCancel[0]->setToolTip(QStringLiteral("Updates the current ProjectID number."));
        showCurrentProperty(true);
    } else if (mode_ == Mode::CAAdd) {
        bAddBINs = true;
    }
}

// The band of the current property: its project ID and name, or empty values.
void frmPropertyCAGet::showCurrentProperty(bool shown) {
    // Only entries 1 and 3 carry values; 0 and 2 are left as they are.
    lblCurrProjectID[1]->setText(shown ? gProjectID : QString());
    lblCurrProjectID[3]->setText(shown ? gPropertyName : QString());
}

// Lets go of the list file, so that it may be written or replaced.
void frmPropertyCAGet::releaseList() {
    datCAProps.setDatabase(db::Database());
    listOpen_ = false;
}

// ---- closing ----------------------------------------------------------------------------------

void frmPropertyCAGet::closeWindow(int result) {
    // The timer is stopped so that it cannot fire once the dialog is done. doEvents then lets the
    // events already queued by done run before control returns.
    closing_ = true;
    Timer1->stop();
    QDialog::done(result);
    ui::doEvents();
}

// The window closes only through its buttons; a close asked of it otherwise (a caller's
// reject()) ends it without an answer.
void frmPropertyCAGet::reject() { closeWindow(QDialog::Rejected); }

// Esc presses the lookup panel's Cancel, where it can be pressed.
void frmPropertyCAGet::keyPressEvent(QKeyEvent* event) {
    // Esc without modifiers is always consumed, even when Cancel is hidden or disabled. Passed on,
    // QDialog would call reject() and end the window with no answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdOKCancel[1]->isVisible() && cmdOKCancel[1]->isEnabled()) {
            cmdOKCancel[1]->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
