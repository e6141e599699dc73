// The building commands Add, Edit and Delete (cmdBuilding).
#include <QPushButton>

#include "buildingeditor/frmBuildings.h"
#include "buildingeditor/frmBuildingsCA.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "verification/hudverification.h"

using hometext::kCRLF;

namespace {

// An editor that refused to load (its building is gone) has told the user and is not shown.
template <class Editor>
void showEditor(frmMain& window) {
    Editor editor(&window);
    if (editor.isLoaded()) {
        window.showModalWindow(editor);
    }
}

// The edition flag gCAMode picks the editor class: frmBuildingsCA when set, frmBuildings
// otherwise. Either one is shown only if it loaded.
void showBuildingEditor(frmMain& window) {
    if (gCAMode) {
        showEditor<frmBuildingsCA>(window);
    } else {
        showEditor<frmBuildings>(window);
    }
}

}  // namespace

// Index 0 is Add, 1 is Edit and 2 is Delete, as in the cases below. Any other index returns before
// the closing steps, as do an Edit with no building rows and a Delete the user declined.
void frmMain::cmdBuilding_Click(int index) {
    FS_TRAP("frmMain", "Sub cmdBuilding_Click");
    try {
        // With no report path or no property rows there is no property to work on, so the click
        // does nothing at all.
        if (gDBFullPath.isEmpty() || grdProperty->rows() == 0) {
            return;
        }
        bPropGridNav = false;
        bBldgGridNav = false;
        // Each grid's visible row is kept in vPropGridRow, vBldgGridRow and vUnitGridRow, which
        // later scrollRowTo calls use to bring a list back into view.
        saveGridRows();
        if (!gCAMode) {
            // A total that is zero, negative or unreadable becomes -1 in gTotalUnits; for example
            // 24 stays 24 and 0 becomes -1.
            const int total = datProperty.field(QStringLiteral("PropTotalUnits")).toInt();
            gTotalUnits = static_cast<short>(total > 0 ? total : -1);
        }
        // With no buildings listed the building globals are emptied, so an Add does not carry over
        // the number, address or state of an earlier building.
        if (!datBuildings.isEmpty()) {
            takeCurrentBuilding();
        } else {
            gBldgNumber.clear();
            gBldgStreetAddress = QString();
            gBldgState = QString();
        }
        gUnitID = datUnits.isEmpty() ? QString() : datUnits.field(QStringLiteral("UnitID")).toString();
        switch (index) {
            case 0:
                gAddEditMode = QStringLiteral("Add");
                gState = datProperty.field(QStringLiteral("PropSiteState")).toString();
                showBuildingEditor(*this);
                break;
            case 1:
                if (grdBuildings->rows() == 0) {
                    return;
                }
                gAddEditMode = QStringLiteral("Edit");
                showBuildingEditor(*this);
                break;
            case 2:
                if (!buildingDelete()) {
                    return;
                }
                break;
            default:
                return;
        }
        cmdBuilding[index]->setFocus();
        buildingClosingSteps();
    } catch (const AppError& e) {
        // A deleted record ends the click silently, with no message and no closing steps.
        if (e.number == err::RecordDeleted) {
            return;
        }
        // A disk or network error gets its own message; every other AppError goes to the error
        // trap.
        if (e.number == err::DiskError) {
            ui::msgBox(hometext::withAdvice(QStringLiteral("'") + gDBFullPath +
                                            QStringLiteral("' appears unavailable because  of a disk or network error. "
                                                           "Try closing and re-starting the Veltrane software.(Error "
                                                           "3043, Line 23)")),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

// Deletes the current building after the user confirmed; its units, certifications and members
// go with it. The unit grid then follows the building that is current now. False when the user
// said No.
bool frmMain::buildingDelete() {
    const QString text = QStringLiteral("Are you sure you want to DELETE . . .") + kCRLF + kCRLF +
                         QStringLiteral("Building: ") + gBldgNumber + kCRLF + kCRLF +
                         QStringLiteral(". . . and all related Units and Tenant Certifications?");
    // Any answer but Yes leaves the file untouched and returns false, so the caller skips the
    // closing steps.
    if (ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Building Deletion")) != ui::vbYes) {
        return false;
    }
    // Selecting only the current row makes deleteSelectedRows remove just this building. The
    // callback deletes each selected row by its PropNumber and BldgNumber.
    selectCurrentRow(grdBuildings);
    grdBuildings->deleteSelectedRows([this](db::Database& db, int row) {
        db.execute(QStringLiteral("DELETE FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?"),
                   {datBuildings.value(row, QStringLiteral("PropNumber")),
                    datBuildings.value(row, QStringLiteral("BldgNumber"))});
    });
    if (grdBuildings->rows() > 0) {
        takeCurrentBuilding();
        selectCurrentRow(grdBuildings);
        lblgrdBldgCaption->setText(QStringLiteral("(%1) Buldings").arg(grdBuildings->rows()));
    } else {
        gBldgNumber.clear();
        gBldgStreetAddress = QString();
        gBldgState = QString();
        grdBuildings->setEnabled(false);
        lblgrdBldgCaption->setText(QStringLiteral("(0) Buildings"));
    }
    mRowChangeBldg();
    // gUnitID is read after mRowChangeBldg, so it comes from the units of the building now
    // current, or is empty when that building has none.
    gUnitID = datUnits.isEmpty() ? QString() : datUnits.field(QStringLiteral("UnitID")).toString();
    return true;
}

void frmMain::buildingClosingSteps() {
    if (gDataChanged) {
        // The editor saved: the building grid shows the file as it is now, on the edited building.
        grdBuildings->refresh();
        // With gBldgNumber empty, as after deleting the last building, the cursor stays where the
        // refresh left it.
        if (!gBldgNumber.isEmpty()) {
            datBuildings.findFirst(QStringLiteral("BldgNumber"), gBldgNumber);
        }
        selectCurrentRow(grdBuildings);
        lblgrdBldgCaption->setText(QStringLiteral("(%1) Buldings").arg(grdBuildings->rows()));
        mRowChangeBldg();
    }
    // gDataChanged is reset only in this branch, so when verification is not ON it stays set after
    // these steps.
    if (gVerifyHUD == QLatin1String("ON") && gDataChanged) {
        gHUDLocateMissing_EVENT_Data();
        refreshGrids();
        gDataChanged = false;
    }
    // With BIN as the last level, the next mSetDatabase in the CA edition runs mProjectIDValidate
    // only when the current property has MissingHUDEvents set.
    gLastGridLevel = QStringLiteral("BIN");
    mSetControls();
}
