// The three grids' events (row loaded, row change, click, double-click, keys, delete, the unit
// grid's vacancy tick) and the sort options above them.
#include <QRadioButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homelook.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/homesort.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"
#include "verification/hudverification.h"

namespace {

// The up and down arrow key codes as the grids' KeyDown handlers receive them.
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

// A fresh context is built for each row, so rows formatted after gCAMode or gVerifyHUD changes use
// the new values.
homelook::Context lookContext() { return homelook::Context{gCAMode, gVerifyHUD}; }

}  // namespace

// ---- property grid ------------------------------------------------------------------------------------

void frmMain::grdProperty_BeforeDelete(bool& /*cancel*/, bool& dispPromptMsg) {
    dispPromptMsg = false;  // the Delete command has asked already
}

void frmMain::grdProperty_DblClick() {
    FS_TRAP("frmMain", "Sub grdProperty_DblClick");
    // Index 1 of cmdProperty is Edit.
    cmdProperty_Click(1);
}

void frmMain::grdProperty_KeyDown(int& keyCode) {
    // Only the arrow keys set the flag, and nothing here clears it.
    if (keyCode == kKeyUp || keyCode == kKeyDown) {
        bPropGridNav = true;
    }
}

void frmMain::grdProperty_RowColChange() {
    FS_TRAP("frmMain", "Sub grdProperty_RowColChange");
    mRowChangeProp();
}

// Formatting depends only on the row and the current mode context.
void frmMain::grdProperty_RowLoaded(RowLoadedContext& row) { homelook::formatPropertyRow(row, lookContext()); }

// ---- building grid ------------------------------------------------------------------------------------

void frmMain::grdBuildings_BeforeDelete(bool& /*cancel*/, bool& dispPromptMsg) { dispPromptMsg = false; }

// Here a click also sets the navigation flag; on the property grid only the arrow keys do.
void frmMain::grdBuildings_Click() { bBldgGridNav = true; }

void frmMain::grdBuildings_DblClick() {
    FS_TRAP("frmMain", "Sub grdBuildings_DblClick");
    cmdBuilding_Click(1);
}

void frmMain::grdBuildings_KeyDown(int& keyCode) {
    if (keyCode == kKeyUp || keyCode == kKeyDown) {
        bBldgGridNav = true;
    }
}

void frmMain::grdBuildings_RowColChange() {
    FS_TRAP("frmMain", "Sub grdBuildings_RowColChange");
    // Redraw is turned off while the building change updates the page and turned back on
    // afterwards.
    setRedraw(false);
    mRowChangeBldg();
    setRedraw(true);
}

void frmMain::grdBuildings_RowLoaded(RowLoadedContext& row) {
    // With no current property row, bond is false instead of reading a field.
    const bool bond = datProperty.currentRow() >= 0 && datProperty.field(QStringLiteral("HI_BOND_RHTF")).toBool();
    // gBldgHighlighted changes only when formatting returns a value; otherwise it keeps the last
    // one.
    if (const auto highlighted = homelook::formatBuildingRow(row, lookContext(), bond)) {
        gBldgHighlighted = *highlighted;
    }
}

// ---- unit grid ----------------------------------------------------------------------------------------

void frmMain::grdUnits_BeforeDelete(bool& /*cancel*/, bool& dispPromptMsg) { dispPromptMsg = false; }

// The vacancy tick: confirmed, it writes the unit's isVacant and stamps the property's saved date;
// declined, the box goes back.
void frmMain::grdUnits_Change() {
    FS_TRAP("frmMain", "Sub grdUnits_Change");
    try {
        const int row = datUnits.currentRow();
        // With no current unit row there is nothing to apply.
        if (row < 0) {
            return;
        }
        // This is the value after the user's tick, which applyVacancyTick confirms or declines.
        const db::Value ticked = datUnits.value(row, QStringLiteral("isVacant"));
        const unitgrid::UnitRef unit{gPropNumber, gBldgNumber,
                                     datUnits.value(row, QStringLiteral("UnitID")).toString()};
        const unitgrid::VacancyOutcome outcome = unitgrid::applyVacancyTick(unit, ticked);
        // The current row is reselected whatever the outcome.
        selectCurrentRow(grdUnits);
        if (outcome == unitgrid::VacancyOutcome::Declined) {
            // Declined: the box is set back to the opposite of the ticked value.
            datUnits.setValue(row, QStringLiteral("isVacant"), !ticked.toBool());
            return;
        }
        // Any outcome other than Saved or Declined ends here without refreshing.
        if (outcome != unitgrid::VacancyOutcome::Saved) {
            return;
        }
        ui::doEvents();
        gUnitID = unit.unitID;
        mSetControls();
        // The ticked row was formatted again when its value changed; a re-marking reads every grid again.
        if (gVerifyHUD == QLatin1String("ON") && gDataChanged) {
            gHUDLocateMissing_EVENT_Data();
            refreshGrids();
            gDataChanged = false;
        }
        // After the refresh the unit is found again by its ID and scrolled to row vUnitGridRow.
        if (grdUnits->rows() > 0 && datUnits.findFirst(QStringLiteral("UnitID"), gUnitID) >= 0) {
            grdUnits->scrollRowTo(datUnits.currentRow(), vUnitGridRow);
        }
    } catch (const AppError& e) {
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

void frmMain::grdUnits_DblClick() {
    FS_TRAP("frmMain", "Sub grdUnits_DblClick");
    if (grdUnits->rows() == 0) {
        return;  // nothing to certify
    }
    // Index 3 of cmdUnit is the TICs command.
    cmdUnit_Click(3);
}

// The highlighted unit is the current unit.
void frmMain::grdUnits_RowColChange() {
    FS_TRAP("frmMain", "Sub grdUnits_RowColChange");
    selectCurrentRow(grdUnits);
    if (datUnits.currentRow() >= 0) {
        // Without a current row, gUnitID keeps its earlier value.
        gUnitID = datUnits.field(QStringLiteral("UnitID")).toString();
    }
}

void frmMain::grdUnits_KeyPress(int& keyAscii) {
    if (!unitgrid::keyAllowed(keyAscii)) {
        // Setting keyAscii to 0 swallows a key that keyAllowed rejects.
        keyAscii = 0;
    }
}

// ---- sort options -------------------------------------------------------------------------------------

void frmMain::optSortProperty_Click(int index) {
    FS_TRAP("frmMain", "Sub optSortProperty_click");
    try {
        // With no report file or an empty grid, the sort is not applied.
        if (gDBFullPath.isEmpty() || grdProperty->rows() == 0) {
            return;
        }
        // If the index has no record source, the old source stays, but it is still refreshed and
        // moved to its first row.
        if (const auto source = homesort::propertyRecordSource(index)) {
            datProperty.setRecordSource(*source);
        }
        datProperty.refresh();
        datProperty.moveFirst();
        selectCurrentRow(grdProperty);
        takeCurrentProperty();
        mRowChangeProp();
    } catch (const AppError& e) {
        // Only DbFileNotFound is shown to the user; any other AppError goes to the trap.
        if (e.number == err::DbFileNotFound) {
            ui::msgBox(
                hometext::withAdvice(QStringLiteral("'") + gDBFullPath +
                                     QStringLiteral("' appears to be an invalid file or an unavailable location. "
                                                    "Try closing and re-starting the Veltrane software.(Error "
                                                    "3024)")),
                ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return;
        }
        fsTrap.error(e);
    }
}

void frmMain::optSortBIN_Click(int index) {
    FS_TRAP("frmMain", "Sub optSortBIN");
    try {
        if (gDBFullPath.isEmpty() || grdBuildings->rows() == 0) {
            return;
        }
        // The building source is limited to the current property.
        datBuildings.setRecordSource(homesort::buildingRecordSource(index, gPropNumber));
        datBuildings.refresh();
        datBuildings.moveFirst();
        selectCurrentRow(grdBuildings);
        mRowChangeBldg();
    } catch (const AppError& e) {
        fsTrap.error(e);
    }
}

void frmMain::optSortUnits_Click(int index) {
    FS_TRAP("frmMain", "Sub optSortUnits");
    try {
        if (gDBFullPath.isEmpty() || grdUnits->rows() == 0) {
            return;
        }
        // The unit source is limited to the current property and building.
        datUnits.setRecordSource(homesort::unitRecordSource(index, gPropNumber, gBldgNumber));
        datUnits.refresh();
        datUnits.moveFirst();
        selectCurrentRow(grdUnits);
        // The first row in the new order becomes the current unit.
        gUnitID = datUnits.field(QStringLiteral("UnitID")).toString();
    } catch (const AppError& e) {
        fsTrap.error(e);
    }
}
