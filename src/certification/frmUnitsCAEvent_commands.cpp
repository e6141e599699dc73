// The certification commands: New (with or without the household carried forward), Cancel New,
// Edit, Save, Cancel Edit and Delete. The three buttons mean what the window's state says.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "certification/entrychecks.h"
#include "certification/entryfields_qt.h"
#include "certification/eventsave.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/householdrows.h"
#include "certification/hudevent.h"
#include "certification/markershape_qt.h"
#include "certification/optiongroups_qt.h"
#include "certification/ticlist.h"
#include "certification/ticmessages.h"
#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

namespace {

// Line breaks for the message boxes built in this file.
const QString kCRLF = QStringLiteral("\r\n");

// Sets a flag for the length of a scope; every way out puts it back.
class FlagScope {
public:
    // Construction sets the flag true and destruction sets it false, so the flag is cleared even
    // when the guarded call throws. Copying is disabled so that only one destructor can reset it.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

// state_.command turns the button index into a command according to the window's current state.
// The same button can therefore mean New, Edit or Save.
void frmUnitsCAEvent::cmdEditCert_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdEditCert_Click");
    try {
        switch (state_.command(index)) {
            case tic::TicCommand::New:
                commandNew();
                break;
            case tic::TicCommand::CancelNew:
                commandCancelNew();
                break;
            case tic::TicCommand::Edit:
                commandEdit();
                break;
            case tic::TicCommand::Save:
                commandSave();
                break;
            case tic::TicCommand::CancelEdit:
                commandCancelEdit();
                break;
            case tic::TicCommand::Delete:
                commandDelete();
                break;
            case tic::TicCommand::None:
                break;
        }
    } catch (const AppError& e) {
        reportCommandError(e, fsTrap);
    } catch (...) {
        fsTrap.error();
    }
    // Runs after every command, including one that failed, so the buttons always reflect whatever
    // state_ ended up in.
    applyState();
}

// commandErrorMessage may set closeWindow through its reference argument; when it does, the window
// closes as Rejected after the message. Error numbers with no message go to the trap.
void frmUnitsCAEvent::reportCommandError(const AppError& e, FsTrap& trap) {
    bool closeWindow = false;
    if (const std::optional<tic::Message> message =
            tic::commandErrorMessage(e.number, gDBFullPath, gCAMode, closeWindow)) {
        ui::msgBox(message->text, message->style, message->title);
        if (closeWindow) {
            unload(QDialog::Rejected);
        }
        return;
    }
    trap.error(e);
}

void frmUnitsCAEvent::reportUnavailable(const AppError& e, FsTrap& trap) {
    if (e.number == err::DiskError) {
        const tic::Message message = tic::accessMessage(gDBFullPath, tic::unavailableTail(e.number));
        ui::msgBox(message.text, message.style, message.title);
        return;
    }
    trap.error(e);
}

// ---- New -----------------------------------------------------------------------------------------------

bool frmUnitsCAEvent::askCarryForward(bool& carry) {
    // Returns false for Cancel or any answer other than Yes or No, for example a dismissed box. In
    // that case carry is left untouched; otherwise carry is true only for Yes.
    const QString type = grdUnitEvents->columnText(tic::colType);
    const QString text =
        QStringLiteral("CURRENT  CERTIFICATION  INFORMATION ------------------------") + kCRLF + kCRLF +
        QStringLiteral("  Type:\t") + type + kCRLF + QStringLiteral("  Date:\t") +
        grdUnitEvents->columnText(tic::colDate) + kCRLF + QStringLiteral("  Tenant:\t") +
        grdUnitEvents->columnText(tic::colHead) + kCRLF + kCRLF +
        QStringLiteral(
            "Do you want the NEW Certification you're about to create to carry forward information from "
            "the currently selected '") +
        type + QStringLiteral("' certification?") + kCRLF + kCRLF +
        QStringLiteral("   Yes - Carry forward existing information to the new certification.") + kCRLF +
        QStringLiteral("   No - Create a new certification without using existing information.") + kCRLF +
        QStringLiteral("   Cancel - Cancel the new certification process.");
    const int answer = ui::msgBox(text, ui::vbYesNoCancel | ui::vbQuestion,
                                  QStringLiteral("Verify Carry Forward Certification Information"));
    if (answer != ui::vbYes && answer != ui::vbNo) {
        return false;
    }
    carry = answer == ui::vbYes;
    return true;
}

void frmUnitsCAEvent::commandNew() {
    bool carry = false;
    // With no certifications there is nothing to carry, so no question is asked and carry stays
    // false.
    if (!datUnitEvents.isEmpty() && !askCarryForward(carry)) {
        return;
    }
    gUnitsCAAddMode = QStringLiteral("EventNew");
    gHeadOfHousehold = 1;
    // The two flags are always opposites, telling the unit form whether to start blank or from the
    // carried household.
    gNewCertification = !carry;
    gCarryMembers = carry;
    // Any earlier capture is dropped first, so a "Set" below can only apply a capture taken during
    // this New.
    carry_.clear();
    if (carry) {
        gCAMode ? mCarryForward_CA(QStringLiteral("Carry")) : mCarryForward(QStringLiteral("Carry"));
    }
    {
        // The inner scope destroys the form before afterChildWindow runs.
        frmUnitsCAAdd form(this);
        ui::showModal(form);
    }
    afterChildWindow();
    // A set gCarryForward2 means the unit form created nothing, so the capture is discarded and
    // the window stays as it was.
    if (gCarryForward2) {
        // The unit form made no certification: nothing changes here.
        carry_.clear();
        gCarryMembers = false;
        return;
    }
    // The row change handler runs only when the key the form left can be found in the list.
    if (reselect(currentKey())) {
        grdUnitEvents_RowColChange();
    }
    if (carry_.inProgress) {
        // "Set" runs only when the "Carry" step left a capture in progress; carryForward then
        // clears that state itself, and gCarryMembers is dropped here.
        gCAMode ? mCarryForward_CA(QStringLiteral("Set")) : mCarryForward(QStringLiteral("Set"));
        gCarryMembers = false;
    }
    datMembers.reread();
    countOccupants();
    mSetControls_Event(QStringLiteral("Edit"));
    gEditingEvent = true;
    // Records in state_ that a new certification is open; applyState and state_.command use this
    // for the buttons.
    state_.addingStarted();
    mSetControls_EventType();
    gCAMode ? mSetBackColorHUDBar_Controls_CA() : mSetBackColorHUDBar_Controls();
    startBlinking();
    // Only a non-empty member list has a row to select.
    if (!datMembers.isEmpty()) {
        grdMembers->addSelectedRow(grdMembers->bookmark());
    }
    for (QPushButton* member : cmdMember) {
        member->setEnabled(true);
    }
}

// The certification just added goes again, without a question.
void frmUnitsCAEvent::commandCancelNew() {
    gDataChanged = false;
    gEditingEvent = false;
    {
        // bCancellingNew is true only for the deletion, so mEventDelete's callers can tell a
        // cancelled New from a user delete, and no confirmation question is asked.
        FlagScope cancelling(bCancellingNew);
        mEventDelete();
    }
    ui::doEvents();
    carry_.clear();
    // state_ is told whether any certification remains after the deletion.
    state_.newCancelled(!datUnitEvents.isEmpty());
    stopBlinking();
    optiongroup::choose(optSourceFedAssist, tic::kNone);
    mSetControls_Event(QStringLiteral("Save"));
}

// ---- Edit, Save, Cancel Edit ----------------------------------------------------------------------------

void frmUnitsCAEvent::commandEdit() {
    // With an empty list, Edit does nothing.
    if (datUnitEvents.isEmpty()) {
        return;
    }
    state_.editingStarted();
    startBlinking();
    mSetControls_Event(QStringLiteral("Edit"));
    gEditingEvent = true;
    // Keeps the type as it was when editing began.
    sEditEventType = dboEventType->currentText();
    reformatAmounts();
}

void frmUnitsCAEvent::commandSave() {
    // The check matches the mode; a failed check returns with the entry still open.
    if (!(gCAMode ? mVerifyEntries_CA(QStringLiteral("Event")) : mVerifyEntries(QStringLiteral("Event")))) {
        return;
    }
    // The member grid's cover is shown only while the first tab is current. It is hidden again on
    // a failed save, or by reformatAmounts at the end of a successful one.
    if (tabDetails->currentIndex() == 0) {
        fraHideMemberGrid->setVisible(true);
    }
    countOccupants();
    if (lihtcStatusMissing()) {
        return;
    }
    if (!mEventSave()) {
        fraHideMemberGrid->setVisible(false);
        return;  // the save told why; the certification stays open with its entries
    }
    // The saved certification is shown as the file holds it now, found by its whole key.
    finishEntry();
    state_.saved();
    // The row change handler runs only when the saved key is found in the refreshed list.
    if (reselect(savedKey_)) {
        grdUnitEvents_RowColChange();
    }
    ui::doEvents();
    gUnitsCAAddMode = QStringLiteral("SaveEvent");
    fraHideOthrPrgmGrid->setVisible(false);
    reformatAmounts();
}

// Outside California and Hawaii a certification names its LIHTC status.
bool frmUnitsCAEvent::lihtcStatusMissing() {
    // Returns false, meaning nothing is missing, in CA mode, for Hawaii, or when any unit type
    // option is chosen. Otherwise it shows the message, switches to tab 2 and blocks the save.
    if (gCAMode || gState == QLatin1String("HI") || optiongroup::chosen(optUnitType) != tic::kNone) {
        return false;
    }
    ui::msgBox(QStringLiteral("'LIHTC Status' has not been set. The event cannot be saved."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Information"));
    tabDetails->setCurrentIndex(2);
    return true;
}

void frmUnitsCAEvent::commandCancelEdit() {
    gDataChanged = false;
    // The flag is cleared before asking, so answering Yes returns to editing and a later Cancel
    // Edit will not ask again.
    if (gRaceEthnicityChanged) {
        gRaceEthnicityChanged = false;
        const QString blank = kCRLF + kCRLF;
        const QString text =
            QStringLiteral(
                "Cancelling changes just made to the TIC WILL NOT cancel any changes or additions just made "
                "to:") +
            blank + QStringLiteral("- Household Members") + blank +
            QStringLiteral(
                "Do you want to return to 'Edit Cert' mode to reverse any changes made to the Household "
                "Member(s)?") +
            blank + QStringLiteral("YES - To return and reverse changes made to Household Members ") + kCRLF +
            QStringLiteral("NO - To cancel and not reverse changes made to Household Members");
        if (ui::msgBox(text, ui::vbYesNo | ui::vbInformation, QStringLiteral("Cancel Edit Notice")) == ui::vbYes) {
            return;
        }
    }
    bDeleteOtherPrograms = false;
    gEditingEvent = false;
    state_.editCancelled();
    // Rebinding the controls to the stored certification throws away the unsaved edits.
    bindCertification();
    mSetControls_EventType();
    fraHideOthrPrgmGrid->setVisible(false);
    mSetControls_Event(QStringLiteral("Save"));
    mSetControlsIncStuOthrPrgm();
    mRowColChange_Event();
    stopBlinking();
    optiongroup::choose(optSourceFedAssist, tic::kNone);
}

void frmUnitsCAEvent::finishEntry() {
    gEditingEvent = false;
    stopBlinking();
}

// ---- Delete ----------------------------------------------------------------------------------------------

void frmUnitsCAEvent::commandDelete() {
    if (datUnitEvents.isEmpty()) {
        return;
    }
    const QString text = QStringLiteral("Do you want to DELETE the ") +
                         grdUnitEvents->columnText(tic::colType).toUpper() + QStringLiteral(" on ") +
                         grdUnitEvents->columnText(tic::colDate) + QStringLiteral("  for ") +
                         grdUnitEvents->columnText(tic::colHead).toUpper() + QStringLiteral("?");
    // Any answer other than Yes leaves the certification in place.
    if (ui::msgBox(text, ui::vbYesNo | ui::vbExclamation, QStringLiteral("Verify Action")) != ui::vbYes) {
        return;
    }
    {
        // m_DeletingCert is true only for the length of the deletion.
        FlagScope deleting(m_DeletingCert);
        mEventDelete();
    }
    // Unlike Save, the row change handler runs even when savedKey_ is not found, as long as rows
    // remain.
    if (!datUnitEvents.isEmpty()) {
        reselect(savedKey_);
        grdUnitEvents_RowColChange();
    }
    ui::doEvents();
}

// ---- shared ----------------------------------------------------------------------------------------------

// The money boxes with thousands separators and two decimals.
void frmUnitsCAEvent::reformatAmounts() {
    // Each box is rewritten in place from its own text, so an amount that is already formatted
    // passes through shownAmount again.
    for (QLineEdit* box : {txtTotalIncome, txtIncomeLimit, txtRentLimit, txtIncomeAtMoveIn}) {
        box->setText(tic::shownAmount(box->text()));
    }
    lbl140->setText(tic::shownAmount(lbl140->text()));
    for (QLineEdit* box : {txtRent, txtUtility, txtGrossRent, txtNonOptional, txtFedRentAssist,
                           txtOtherNonFedRentAssist, txtRentTotalAssistance}) {
        box->setText(tic::shownAmount(box->text()));
    }
    // This is also how commandSave removes the member-grid cover it showed.
    fraHideMemberGrid->setVisible(false);
}

// ---- deleting ------------------------------------------------------------------------------------------

// Deletes the selected certification with its household and programs, then shows the first one
// left, or the empty state when none is.
void frmUnitsCAEvent::mEventDelete() {
    FS_TRAP("frmUnitsCAEvent", "Sub mEventDelete");
    try {
        if (datUnitEvents.isEmpty()) {
            return;
        }
        // The key comes from the list's current row. The list is refreshed before state_ is told
        // whether any rows remain.
        tic::deleteCertification(dbReport, rowKey());
        datUnitEvents.refresh();
        state_.deleted(!datUnitEvents.isEmpty());
        if (datUnitEvents.isEmpty()) {
            showEmptyState();
        } else {
            // After a deletion the first row is selected, not the neighbour of the deleted one.
            selectListRow(0);
            grdUnitEvents_RowColChange();
        }
    } catch (const AppError& e) {
        // No current record is ignored silently; other errors that have a message show it, and the
        // rest go to the trap.
        if (e.number == err::NoCurrentRecord) {
            return;
        }
        if (const std::optional<tic::Message> message = tic::deleteErrorMessage(e.number)) {
            ui::msgBox(message->text, message->style, message->title);
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAEvent::showEmptyState() {
    // Empty record sources leave both grids showing no rows.
    datMembers.setRecordSource(tic::noRows(QStringLiteral("Member")));
    datMembers.refresh();
    datOtherPrograms.setRecordSource(tic::noRows(QStringLiteral("OtherProgram")));
    datOtherPrograms.refresh();
    for (QPushButton* member : cmdMember) {
        member->setEnabled(false);
    }
    // Markers and fields are painted with the button face colour, so they look inactive.
    const QColor face = entryfields::buttonFaceColour();
    for (MarkerShape* bar : shpHUDBar) {
        bar->setFillColor(face);
    }
    lblMissingHudMemberData->setVisible(false);
    fraHide140Rule[0]->setVisible(false);
    fraHide140Rule[1]->setVisible(false);
    mSetControls_Base();
    for (QWidget* field : std::initializer_list<QWidget*>{
             dboEventType, txtEventDate, txtMoveInDate, txtLihtcCertDate, txtHHoldSizeAtCert, txtTotalIncome,
             txtIncomeLimit, txtIncomeAtMoveIn, txtHHSizeAtMoveIn, txtRent, txtUtility, txtGrossRent, txtNonOptional,
             txtRentLimit, txtFedRentAssist, txtOtherNonFedRentAssist, txtRentTotalAssistance, cboFedRentSkew}) {
        entryfields::setBackColour(field, face);
    }
    // An index of -1 leaves the combo box with no selection.
    dboEventType->setCurrentIndex(-1);
    for (QLineEdit* box : {txtEventDate, txtMoveInDate, txtLihtcCertDate, txtHHoldSizeAtCert}) {
        box->clear();
    }
}

// The key of the list's current row.
unitentry::CertificationKey frmUnitsCAEvent::rowKey() const {
    // The key is the current unit plus the row's date, type and number; the number is narrowed to
    // short.
    return unitentry::CertificationKey{unitentry::currentUnitKey(),
                                       datUnitEvents.field(QStringLiteral("EventDate")).toDate(),
                                       datUnitEvents.field(QStringLiteral("EventType")).toString(),
                                       static_cast<short>(datUnitEvents.field(QStringLiteral("EventNumber")).toInt())};
}
