// The form's spine: the load that binds the code lists and shows the mode's frames, OK and Cancel
// with the saves they call, and the help button.
#include "certification/frmUnitsCAAdd.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "certification/entryfields_qt.h"
#include "certification/entrylists.h"
#include "certification/entrymessages.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// The indexes into cmdOKCancel, and the values cmdOKCancel_Click receives.
enum Button { OK = 0, Cancel = 1 };

// The comparison is exact, so an unknown mode matches none of the branches.
bool isMode(const char* mode) { return gUnitsCAAddMode == QLatin1String(mode); }

}  // namespace

frmUnitsCAAdd::frmUnitsCAAdd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUnitsCAAdd"));
    setWindowTitle(QStringLiteral("Add a New Unit"));
    // Until a save says otherwise the answer is "cancelled", also when the load fails.
    gUnitsCAAddOK = true;
    // The answers are reset before the load, so a failed load still answers for this showing; for
    // a new certification gCarryForward2 starts true: no certification made yet.
    gDataChanged = false;
    if (isMode("EventNew")) {
        gCarryForward2 = true;
    }
    buildControls();
    Form_Load();
}

frmUnitsCAAdd::~frmUnitsCAAdd() = default;

void frmUnitsCAAdd::Form_Load() {
    FS_TRAP("frmUnitsCAAdd", "Sub Form_Load");
    bFormLoading = true;
    bMemberVerified = false;
    try {
        // The database opens and the code rows are ensured before labels and lists read from it; a
        // failure skips every later step.
        db_ = db::Database::open(paths::toPath(gDBFullPath));
        unitentry::ensureEntryCodeRows(db_);
        loadUnitLabels();
        loadCodeLists();
        showModeFrames();
        gRemoveCloseMenu(*this, false);
    } catch (const AppError& e) {
        // Only a report file that cannot be reached gets its own box; other errors go to the error
        // trap, and each path marks the form to close unseen.
        if (const auto message = unitentry::loadErrorMessage(e.number, gDBFullPath)) {
            ui::msgBox(message->text, message->style, message->title);
        } else {
            fsTrap.error(e);
        }
        unloadAfterLoadError();
    } catch (...) {
        fsTrap.error();
        unloadAfterLoadError();
    }
    bFormLoading = false;
}

void frmUnitsCAAdd::loadUnitLabels() {
    lblProjectID->setText(gCAMode ? QStringLiteral("CTCAC #:") : QStringLiteral("Project ID:"));
    lblProperty->setText(gPropertyName);
    lblBuilding->setText(gBldgNumber);
    db::Recordset building =
        db_.openRecordset(QStringLiteral("SELECT [ProjectID], [BldgStreetAddress] FROM [Buildings] WHERE "
                                         "[PropNumber] = ? AND [BldgNumber] = ?"),
                          {gPropNumber, gBldgNumber});
    // The project ID and address stay blank when no Buildings row matches the property and
    // building.
    if (!building.eof()) {
        lblPIN->setText(building[QStringLiteral("ProjectID")].toString());
        lblBldgAddress->setText(building[QStringLiteral("BldgStreetAddress")].toString());
    }
}

void frmUnitsCAAdd::loadCodeLists() {
    const std::array<std::pair<DataControl*, RecordSource>, 3> lists{{
        {&datEventType, unitentry::eventTypeList(gCAMode)},
        {&datRelation, unitentry::relationList(gHeadOfHousehold, gUnitsCAAddMode, gNewCertification)},
        {&datDisabled, unitentry::disabledList()},
    }};
    // Each list is bound to the form's database and refreshed before its combo is filled from it.
    for (const auto& [list, source] : lists) {
        list->setDatabase(db_);
        list->setRecordSource(source);
        list->refresh();
    }
    entryfields::fillCodeCombo(dboEventType, datEventType);
    entryfields::fillCodeCombo(dboRelation, datRelation);
    entryfields::fillCodeCombo(dboDisabled, datDisabled);
}

void frmUnitsCAAdd::showModeFrames() {
    // Only the current mode's frame shows; a unit edit also fills the boxes from the stored unit.
    if (isMode("UnitNew") || isMode("UnitEdit")) {
        showFrame(fraUnit, true);
        if (isMode("UnitEdit")) {
            fillStoredUnit();
            setWindowTitle(QStringLiteral("Unit Information"));
        }
    } else if (isMode("EventNew")) {
        showEventFrames();
    } else if (isMode("MemberNew") || isMode("MemberEdit")) {
        showMemberFrames();
    }
}

void frmUnitsCAAdd::showEventFrames() {
    cmdDateHelp[1]->setVisible(true);
    setWindowTitle(QStringLiteral("Add a New Certification"));
    txtEventDate->clear();
    txtMoveInDate->clear();
    txtLihtcCertDate->clear();
    entryfields::setBackColour(txtMoveInDate, entryfields::requiredColour());
    carryCertificationValues();
    showFrame(fraEvent, true);
    // The member frame is set up now, enabled but hidden, and bMemberStepNext makes the next OK
    // reveal it instead of saving.
    if (gNewCertification) {
        // The head of household follows at the first OK; its frame waits, filled, out of sight.
        fraMember->setEnabled(true);
        mSetupMember();
        applyHeadOfHouseholdFix();
        bMemberStepNext = true;
    }
}

void frmUnitsCAAdd::showMemberFrames() {
    showFrame(fraMember, true);
    setWindowTitle(QStringLiteral("Household Member Information"));
    mSetupMember();
    if (isMode("MemberEdit")) {
        fraMember->setTitle(QStringLiteral("Edit Household Member Information"));
    } else if (gNewCertification || gHeadOfHousehold == 1) {
        applyHeadOfHouseholdFix();
    }
}

void frmUnitsCAAdd::applyHeadOfHouseholdFix() {
    // The relationship choice is cleared and hidden, the head-of-household box shows instead, and
    // the unborn child and live-in caretaker buttons go too.
    dboRelation->setCurrentIndex(-1);
    dboRelation->setEnabled(false);
    dboRelation->setVisible(false);
    txtHeadOfHousehold->setVisible(true);
    cmdUnbornChild->setVisible(false);
    cmdLiveInCaretaker->setVisible(false);
}

// The form closes as soon as it is shown, and shows nothing meanwhile; the answers still read
// "cancelled".
void frmUnitsCAAdd::unloadAfterLoadError() {
    loadFailed_ = true;
    setAttribute(Qt::WA_DontShowOnScreen, true);
}

void frmUnitsCAAdd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (loadFailed_) {
        // The close waits for a zero timer, so it comes from the event loop once the show has
        // finished rather than from inside showEvent.
        QTimer::singleShot(0, this, [this] { unload(QDialog::Rejected); });
    }
}

void frmUnitsCAAdd::cmdOKCancel_Click(int index) {
    FS_TRAP("frmUnitsCAAdd", "Sub cmdOKCancel_Click");
    try {
        if (index == OK) {
            okClicked();
        } else if (index == Cancel) {
            // Resets the answers to "cancelled, nothing changed", also after an OK whose failed
            // save had set gUnitsCAAddOK false.
            bSaveFailed = false;
            gUnitsCAAddOK = true;
            gRaceEthnicityChanged = false;
            gDataChanged = false;
            unload(QDialog::Rejected);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAAdd::okClicked() {
    // From here the answer is no longer "cancelled"; a failed save keeps the form open through
    // bSaveFailed.
    gUnitsCAAddOK = false;
    if (isMode("UnitNew") || isMode("UnitEdit")) {
        mSaveUnit(isMode("UnitNew") ? QStringLiteral("Add") : QStringLiteral("Edit"));
        gDataChanged = true;
    } else if (isMode("EventNew") && bMemberStepNext) {
        revealMemberStep();
        return;
    } else if (isMode("EventNew")) {
        mSaveEvent();
        // mSaveEvent may close the form itself, and then nothing more is set.
        if (unloaded_) {
            return;  // the save closed the form
        }
        gDataChanged = true;
    } else if (isMode("MemberNew") || isMode("MemberEdit")) {
        // A member save reports failure by its result, so bSaveFailed is cleared and the form
        // stays open.
        if (!mSaveMember(isMode("MemberNew") ? QStringLiteral("New") : QStringLiteral("Edit"))) {
            bSaveFailed = false;
            return;
        }
        gDataChanged = true;
    }
    if (bSaveFailed) {
        bSaveFailed = false;
        return;
    }
    unload(QDialog::Accepted);
}

// The first OK of a new household: the certification's own entries are settled here, where the
// user sees them, before its frame gives way to the head of household's.
void frmUnitsCAAdd::revealMemberStep() {
    // Invalid or duplicate entries keep the certification frame and bMemberStepNext, so the next
    // OK tries again.
    if (!certificationEntriesValid() || certificationIsDuplicate()) {
        return;
    }
    bMemberStepNext = false;
    // The window keeps its centre while it resizes, then its top is clamped into the screen. With
    // an available area from 0 to 1039, height 900 and a centred top of 300, the top becomes
    // min(300, 139) = 139; with height 1200 it becomes 0.
    const QPoint centre = frameGeometry().center();
    fraEvent->setVisible(false);
    fraMember->setVisible(true);
    cmdDateHelp[1]->setVisible(false);
    adjustSize();
    QRect placed = frameGeometry();
    placed.moveCenter(centre);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        placed.moveTop(std::max(available.top(), std::min(placed.top(), available.bottom() - placed.height())));
    }
    move(placed.topLeft());
    txtLastName->setFocus();
    // The last four characters of the typed date are compared with gReportingYear; a date ending
    // 2023 in reporting year 2023 sets the member frame up again for a HUD certification.
    if (txtEventDate->text().right(4) == gReportingYear) {
        gIsHUDEvent = true;
        mSetupMember();
    }
}

void frmUnitsCAAdd::unload(int result) {
    // okClicked reads unloaded_ to tell whether a save closed the form.
    unloaded_ = true;
    QDialog::done(result);
}

void frmUnitsCAAdd::reject() {
    // After a failed load Esc just closes; otherwise it acts as Cancel only while that button is
    // enabled.
    if (loadFailed_) {
        unload(QDialog::Rejected);
    } else if (cmdOKCancel[Cancel]->isEnabled()) {
        cmdOKCancel_Click(Cancel);
    }
}

void frmUnitsCAAdd::cmdHelp_Click(int index) {
    // Only the button at index 1 opens a guide, chosen by mode; a mode without a guide opens
    // nothing.
    if (index != 1) {
        return;
    }
    QString document;
    if (isMode("MemberNew")) {
        document = QStringLiteral("Adding a Member.pdf");
    } else if (isMode("MemberEdit")) {
        document = QStringLiteral("Editing a Member.pdf");
    } else if (isMode("EventNew")) {
        document = QStringLiteral("Adding a TIC.pdf");
    } else if (isMode("UnitEdit") || isMode("UnitNew")) {
        document = QStringLiteral("Units.pdf");
    }
    if (!document.isEmpty()) {
        gOpenGuideDocument(document);
    }
}

void frmUnitsCAAdd::showFrame(QGroupBox* frame, bool shown) {
    // A hidden frame is also disabled, so its boxes take no focus or input.
    frame->setVisible(shown);
    frame->setEnabled(shown);
}

void frmUnitsCAAdd::reportSaveError(const AppError& e, const QString& procedure, FsTrap& trap) {
    // bSaveFailed is set either way, and okClicked reads it to keep the form open.
    if (const auto message = unitentry::saveErrorMessage(e.number, procedure)) {
        ui::msgBox(message->text, message->style, message->title);
    } else {
        trap.error(e);
    }
    bSaveFailed = true;
}
