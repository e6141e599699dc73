/*
 * Holds the window's mode and a few flags, and derives from them alone the three certification
 * buttons and the rest of the window's look. The transition methods only set the mode, the
 * certification flag, the idle mode-line text and the Edit tip; command() and look() read them.
 * The window must therefore call the matching transition before asking for the look. An open panel
 * disables the three buttons whatever the mode.
 */
#include "certification/ticstate.h"

namespace tic {

namespace {

const QString kNewCert = QStringLiteral("&New Cert");
const QString kEditCert = QStringLiteral("&Edit Cert");
const QString kDeleteCert = QStringLiteral("&Delete Cert");
const QString kCancelNew = QStringLiteral("Cancel &New");
const QString kCancelEdit = QStringLiteral("Cancel &Edit");
const QString kSaveCert = QStringLiteral("&Save Cert");

const QString kTipNew = QStringLiteral("Click to ADD a NEW Cert");
const QString kTipCancelNew = QStringLiteral("Click to CANCEL the NEW Cert");
const QString kTipCancelEdit = QStringLiteral("Click to CANCEL EDITS to the Cert");
const QString kTipSave = QStringLiteral("Click to SAVE the Cert");
const QString kTipEditAfterCancel = QStringLiteral("Click to EDIT a Cert or a Member");
const QString kTipEditAfterSave = QStringLiteral("Click to EDIT the Cert");
// Delete's tool tip stays empty in every state.
const QString kTipDelete;

const QString kLineOpened = QStringLiteral("Select 'Edit Cert' to Modify");
const QString kLineOpenedEmpty = QStringLiteral("Select 'New Cert' to Add a TIC");
const QString kLineIdle = QStringLiteral("Select 'Edit Cert' to Modify the TIC");
const QString kLineCancelledEmpty = QStringLiteral("Select 'Add Cert' for a New TIC");
const QString kLineAdding = QStringLiteral("    Certification Mode      - ADD - ");
const QString kLineEditing = QStringLiteral("    Certification Mode      - EDIT - ");

}  // namespace

void TicState::setHasCertifications(bool has) { hasCertifications_ = has; }

// Forces idle even if an entry was left open.
void TicState::opened(bool hasCertifications) {
    mode_ = TicMode::Idle;
    hasCertifications_ = hasCertifications;
    idleLine_ = hasCertifications ? kLineOpened : kLineOpenedEmpty;
    editTip_ = kTipEditAfterCancel;
}

void TicState::addingStarted() {
    mode_ = TicMode::Adding;
    // The new certification row already exists, so the list now counts as holding one.
    hasCertifications_ = true;
}

// Ignored while the list is empty: the mode stays idle.
void TicState::editingStarted() {
    if (hasCertifications_) {
        mode_ = TicMode::Editing;
    }
}

// Leaves hasCertifications as it was; the saved row is already counted.
void TicState::saved() {
    mode_ = TicMode::Idle;
    idleLine_ = kLineIdle;
    editTip_ = kTipEditAfterSave;
}

void TicState::newCancelled(bool hasCertifications) {
    mode_ = TicMode::Idle;
    hasCertifications_ = hasCertifications;
    idleLine_ = hasCertifications ? kLineIdle : kLineCancelledEmpty;
    editTip_ = kTipEditAfterCancel;
}

void TicState::editCancelled() {
    mode_ = TicMode::Idle;
    idleLine_ = kLineIdle;
    editTip_ = kTipEditAfterCancel;
}

// Does not change the mode. The idle line changes only when the list becomes empty; otherwise the
// previous wording stays.
void TicState::deleted(bool hasCertifications) {
    hasCertifications_ = hasCertifications;
    if (!hasCertifications) {
        idleLine_ = kLineOpenedEmpty;
    }
}

// Button index to meaning: 0 is New, Cancel New or Cancel Edit; 1 is Edit or Save; 2 is Delete
// only while idle. For example, editing with index 2 gives None.
TicCommand TicState::command(int index) const {
    switch (index) {
        case 0:
            return mode_ == TicMode::Idle     ? TicCommand::New
                   : mode_ == TicMode::Adding ? TicCommand::CancelNew
                                              : TicCommand::CancelEdit;
        case 1:
            return mode_ == TicMode::Idle ? TicCommand::Edit : TicCommand::Save;
        case 2:
            return mode_ == TicMode::Idle ? TicCommand::Delete : TicCommand::None;
        default:
            return TicCommand::None;
    }
}

WindowLook TicState::look() const {
    WindowLook look;
    const bool idle = mode_ == TicMode::Idle;
    const bool panelOpen = dateHelpOpen_ || sourceFrameOpen_;
    if (idle) {
        look.editCert[0] = {kNewCert, kTipNew, newAllowed_};
        look.editCert[1] = {kEditCert, editTip_, hasCertifications_};
        look.editCert[2] = {kDeleteCert, kTipDelete, hasCertifications_};
        look.modeLine = idleLine_;
        look.modeLineColour = kIdleRed;
        look.markerColour = kMarkerRed;
    } else {
        const bool adding = mode_ == TicMode::Adding;
        look.editCert[0] = {adding ? kCancelNew : kCancelEdit, adding ? kTipCancelNew : kTipCancelEdit, true};
        look.editCert[1] = {kSaveCert, kTipSave, true};
        look.editCert[2] = {kDeleteCert, kTipDelete, false};
        look.modeLine = adding ? kLineAdding : kLineEditing;
        look.modeLineColour = kEntryGreen;
        look.markerColour = kEntryGreen;
        look.markersBlink = true;
    }
    // Applied after both branches, so a panel also disables Cancel and Save while an entry is
    // open.
    if (panelOpen) {
        for (CommandLook& command : look.editCert) {
            command.enabled = false;
        }
    }
    look.editUnitEnabled = idle;
    look.closeEnabled = idle;
    look.sortEnabled = idle;
    look.listEnabled = idle;
    // The marker stands beside the type box only when the window is idle with an empty list.
    look.markerPlace = hasCertifications_ || !idle ? MarkerPlace::BesideDate : MarkerPlace::BesideType;
    // Only the source frame locks the sections; the date help panel does not.
    look.sectionsEnabled = !sourceFrameOpen_;
    return look;
}

}  // namespace tic
