// Close: the only way out of the window. It writes the unit's vacancy and mark, the California
// unit types and the property's call for a new HUD verification, and tells the home page.
#include <QCheckBox>

#include "certification/frmUnitsCAEvent.h"
#include "certification/hudevent.h"
#include "certification/ticclose.h"
#include "certification/ticmessages.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

void frmUnitsCAEvent::cmdClose_Click() {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdClose_Click");
    if (state_.entryOpen()) {
        return;  // a certification open for entry is saved or cancelled first
    }
    try {
        const tic::CloseResult result =
            tic::closeUnit(dbReport, unitentry::currentUnitKey(), tic::reportingYearNumber(gReportingYear), gCAMode);
        chkVacantUnit->setChecked(result.vacant);
        gDataChanged = true;
        unload(QDialog::Accepted);
    } catch (const AppError& e) {
        if (e.number == err::ObjectNotSet) {
            return;
        }
        if (const std::optional<tic::Message> message = tic::closeErrorMessage(e.number, gDBFullPath)) {
            ui::msgBox(message->text, message->style, message->title);
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

// Never shown: the close writes the California unit types through closeUnit.
void frmUnitsCAEvent::mSetUnitType() {
    fsTrapped(QStringLiteral("frmUnitsCAEvent"), QStringLiteral("Sub mSetUnitType"),
              [this] { tic::mSetUnitType(dbReport, unitentry::currentUnitKey()); });
}
