// Carrying a household forward: phase "Carry" keeps the selected certification, phase "Set"
// copies it into the certification the unit form has just made.
#include <QLineEdit>
#include <QPushButton>

#include "certification/frmUnitsCAEvent.h"
#include "certification/ticlist.h"
#include "certification/ticmessages.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

// Runs the shared carry routine with caMode false; the CA entry point below differs only in the
// trap's routine name and in the duplicate message it asks for.
void frmUnitsCAEvent::mCarryForward(const QString& sMode) { carryForward(sMode, false); }

void frmUnitsCAEvent::mCarryForward_CA(const QString& sMode) { carryForward(sMode, true); }

// Works in two phases that must come in order: "Carry" captures the selected certification and its
// entry boxes before the unit form opens, and "Set" applies that capture to the certification the
// form created. Any other mode, or "Set" with nothing captured, does nothing beyond the reset
// below.
void frmUnitsCAEvent::carryForward(const QString& sMode, bool caMode) {
    FS_TRAP(QStringLiteral("frmUnitsCAEvent"),
            caMode ? QStringLiteral("Sub mCarryForward_CA") : QStringLiteral("Sub mCarryForward"));
    // The copy is taken before the reset so that "Set" can still use the earlier capture. Every
    // call, whatever the mode, ends the in-progress carry and clears gCarryMembers; only the
    // "Carry" branch turns them on again.
    const tic::CarryForward carried = carry_;
    carry_.inProgress = false;
    gCarryMembers = false;
    try {
        if (sMode == QLatin1String("Carry")) {
            carry_ = tic::keepCarry(currentKey());
            gCarryMembers = true;
            gCarryHeadHousehold = grdUnitEvents->columnValue(1).toString();
            gCarryForward = datUnitEvents.field(QStringLiteral("EventType")).toString() == QLatin1String("SELF");
            // An empty box becomes a null db::Value, not an empty string, so the form can tell
            // "not entered" apart from a value.
            gMoveInDate = txtMoveInDate->text().isEmpty() ? db::Value() : db::Value(txtMoveInDate->text());
            gLihtcCertDate = txtLihtcCertDate->text().isEmpty() ? db::Value() : db::Value(txtLihtcCertDate->text());
            gHHoldSizeAtCert =
                txtHHoldSizeAtCert->text().isEmpty() ? db::Value() : db::Value(txtHHoldSizeAtCert->text());
            vNumOccupants = txtNumOccs->text().isEmpty() ? db::Value() : db::Value(txtNumOccs->text());
        } else if (sMode == QLatin1String("Set") && carried.inProgress) {
            // The copy goes to the current key, which is the certification the unit form left
            // selected. A non-zero duplicate count only brings up a warning; the rest of the
            // refresh still runs.
            const tic::CarryCopy copied = tic::applyCarry(dbReport, carried, currentKey());
            if (copied.duplicates > 0) {
                const tic::Message message = tic::carryDuplicateMessage(gDBFullPath, caMode);
                ui::msgBox(message.text, message.style, message.title);
            }
            // The new certification shows what it carries.
            datUnitEvents.reread();
            // The other-programs list is pointed at the new key before the refresh, or it would
            // keep showing the source certification's programs.
            datOtherPrograms.setRecordSource(tic::otherProgramList(currentKey()));
            datOtherPrograms.refresh();
            bindCertification();
            mSetControlsIncStuOthrPrgm();
            mRowColChange_Event();
        }
    } catch (const AppError& e) {
        // Only a disk error gets the database-access message; every other AppError goes to the
        // trap.
        reportUnavailable(e, fsTrap);
    } catch (...) {
        fsTrap.error();
    }
}
