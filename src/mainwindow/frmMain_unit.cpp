// The unit commands Add, Edit, Delete and TICs (cmdUnit), and the certification window.
#include <QPushButton>

#include "certification/frmUnitsCAAdd.h"
#include "certification/frmUnitsCAEvent.h"
#include "common/globals.h"
#include "common/setasideelection.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"
#include "verification/hudverification.h"

using hometext::kCRLF;

// Dispatches on index: 0 adds a unit, 1 edits the current one, 2 deletes it, 3 opens its
// certifications, and any other index ends after the checks. The command does nothing when no
// report file is named or when the property or building grid is empty. An AppError is shown
// through showUnitCommandError and anything else goes to the trap.
void frmMain::cmdUnit_Click(int index) {
    FS_TRAP("frmMain", "Sub cmdUnit_Click");
    try {
        if (gDBFullPath.isEmpty()) {
            return;
        }
        // Proves the report file is reachable before anything is shown.
        db::Database::open(paths::toPath(gDBFullPath)).close();
        if (grdProperty->rows() == 0 || grdBuildings->rows() == 0) {
            return;
        }
        bPropGridNav = false;
        bBldgGridNav = false;
        saveGridRows();
        // With no unit rows, gUnitID and gBldgState are cleared so that the globals keep nothing
        // from an earlier selection.
        if (!datUnits.isEmpty()) {
            gUnitID = datUnits.field(QStringLiteral("UnitID")).toString();
            gBldgState = datBuildings.field(QStringLiteral("BldgState"));
        } else {
            gUnitID.clear();
            gBldgState = QString();
        }
        switch (index) {
            case 0:
            case 1:
                // Edit needs a unit row. Add does not, so a building with no units can still get
                // its first one.
                if (index == 1 && grdUnits->rows() == 0) {
                    return;
                }
                unitAddEdit(index == 0);
                break;
            case 2:
                if (unitDelete()) {
                    unitClosingSteps(true);
                }
                break;
            case 3:
                unitTICs();
                break;
            default:
                break;
        }
    } catch (const AppError& e) {
        showUnitCommandError(e, fsTrap);
    } catch (...) {
        fsTrap.error();
    }
}

// The mode and caller globals are set before the modal form opens. The grid and caption are
// refreshed only when gDataChanged is set once the form has closed.
void frmMain::unitAddEdit(bool add) {
    gUnitsCAAddMode = add ? QStringLiteral("UnitNew") : QStringLiteral("UnitEdit");
    takeCurrentBuilding();
    gUnitEditCaller = QStringLiteral("Main");
    frmUnitsCAAdd form(this);
    showModalWindow(form);
    if (gDataChanged) {
        // The form saved: the unit grid shows the file as it is now.
        grdUnits->refresh();
        // The caption counts the grid's rows, so three rows give "(3) Units".
        lblgrdUnitCaption->setText(QStringLiteral("(%1) Units").arg(grdUnits->rows()));
    }
    unitClosingSteps(false);
}

// Returns false on any answer but Yes, so cmdUnit_Click skips the closing steps. Otherwise each
// selected row is deleted by its property, building and unit key.
bool frmMain::unitDelete() {
    const QString text = QStringLiteral("Are you sure you want to DELETE . . .") + kCRLF + kCRLF +
                         QStringLiteral("Unit: ") + gUnitID + kCRLF + kCRLF +
                         QStringLiteral(". . . and all its related Tenant Certifications?");
    if (ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Unit Deletion")) != ui::vbYes) {
        return false;
    }
    // The current row is selected first so that the deletion covers the unit named in the
    // question.
    selectCurrentRow(grdUnits);
    grdUnits->deleteSelectedRows([this](db::Database& db, int row) {
        db.execute(QStringLiteral("DELETE FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?"),
                   {datUnits.value(row, QStringLiteral("PropNumber")),
                    datUnits.value(row, QStringLiteral("BldgNumber")), datUnits.value(row, QStringLiteral("UnitID"))});
    });
    // gUnitID becomes whichever unit is current after the deletion, or empty when none remain, and
    // unitClosingSteps then reselects that row.
    gUnitID = datUnits.isEmpty() ? QString() : datUnits.field(QStringLiteral("UnitID")).toString();
    lblgrdUnitCaption->setText(QStringLiteral("(%1) Units").arg(grdUnits->rows()));
    return true;
}

// Certifications need the property's set-aside election. Without one the user is sent to the
// property editor once; when it closes still without an election the command ends there.
void frmMain::unitTICs() {
    if (!hasSetAsideElection(gMinSetAsideElection)) {
        ui::msgBox(QStringLiteral("The Federal Income Designation must be set before you can access certifications."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Income Designation"));
        frmProperty::setStartTab(3);
        cmdProperty_Click(1);
        if (!hasSetAsideElection(gMinSetAsideElection) || grdUnits->rows() == 0) {
            return;
        }
    }
    if (datUnits.isEmpty()) {
        return;
    }
    // The button stays disabled while the window is open. It is enabled again on both exits: the
    // failed load and the normal close.
    cmdUnit[3]->setEnabled(false);
    gUnitID = datUnits.field(QStringLiteral("UnitID")).toString();
    gBldgHighlighted = false;
    ui::doEvents();
    {
        frmUnitsCAEvent window(this);
        if (window.loadFailed()) {
            cmdUnit[3]->setEnabled(true);
            // The thrown 364 reaches showUnitCommandError through cmdUnit_Click, which shows the
            // TIC-form message for it.
            throw AppError(364);  // the window gave up while loading and has told why
        }
        showModalWindow(window);
    }
    cmdUnit[3]->setEnabled(true);
    // The window wrote the unit's vacancy and mark, and may have renamed the unit.
    grdUnits->refresh();
    unitClosingSteps(false);
}

// Only the delete path skips the event pump. Every path records Unit as the last grid level and
// resets the controls. It then reselects gUnitID's row when the grid still has rows and the unit
// is found.
void frmMain::unitClosingSteps(bool afterDelete) {
    if (!afterDelete) {
        ui::doEvents();
    }
    gLastGridLevel = QStringLiteral("Unit");
    mSetControls();
    if (gVerifyHUD == QLatin1String("ON") && gDataChanged) {
        // The unit's marks travel up to its building and property: every grid shows them at once.
        gHUDLocateMissing_EVENT_Data();
        refreshGrids();
    }
    if (grdUnits->rows() == 0) {
        return;
    }
    // When gUnitID is not found, the grid keeps whatever row its refresh left current.
    if (datUnits.findFirst(QStringLiteral("UnitID"), gUnitID) >= 0) {
        selectCurrentRow(grdUnits);
    }
}

// Error 400 is dropped without a message, and 91 and 364 get the TIC-form text. The listed file
// errors get an access message naming gDBFullPath. Any other number goes to the trap with no box.
void frmMain::showUnitCommandError(const AppError& e, FsTrap& trap) {
    const QString tic = QStringLiteral(
        "There is a problem opening the TIC form. Try closing and re-starting the "
        "Veltrane software.(Error %1)");
    // Only the opening quote is added here. Each message below begins with the closing one.
    const QString path = QStringLiteral("'") + gDBFullPath;
    QString text;
    switch (e.number) {
        case 400:
            return;
        case 91:
        case 364:
            text = tic.arg(e.number);
            break;
        case err::DbFileNotFound:
        case err::PathNotValid:
            text = path + QStringLiteral(
                              "' appears to be an invalid file or an unavailable location. Try closing and "
                              "re-starting the Veltrane software.(Error 3024, cmdUnit)");
            break;
        case err::DiskError:
        case err::FileInUse:
        case err::CouldNotLock:
        case err::CannotOpenFile:
            text = path + QStringLiteral(
                              "' appears unavailable because  of a disk or network error. Try closing and "
                              "re-starting the Veltrane software.(Error %1)")
                              .arg(e.number);
            break;
        default:
            trap.error(e);
            return;
    }
    ui::msgBox(hometext::withAdvice(text), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
}
