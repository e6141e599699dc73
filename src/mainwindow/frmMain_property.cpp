// The property commands Add, Edit and Delete (cmdProperty).
#include <QPushButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/frmPropertyCAGet.h"

using hometext::kCRLF;

namespace {

// Opens the report file given by gDBFullPath just for this query and returns the highest
// PropNumber converted with toInt.
int highestPropNumber() {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    return db.scalar(QStringLiteral("SELECT MAX([PropNumber]) FROM [Property]")).toInt();
}

QString addPropertyQuestion() {
    return QStringLiteral("You can either add a property from the CTCAC Property database or manually enter one? ") +
           kCRLF + kCRLF + QStringLiteral("   YES - Add a property from the CTCAC database") + kCRLF +
           QStringLiteral("   NO - Manually enter a property") + kCRLF +
           QStringLiteral("   CANCEL - Return to the Home Page");
}

}  // namespace

// Index 0 adds, 1 edits and 2 deletes; any other index does nothing. Nothing runs at all while no
// report file is open.
void frmMain::cmdProperty_Click(int index) {
    FS_TRAP("frmMain", "Sub cmdProperty_Click");
    try {
        if (gDBFullPath.isEmpty()) {
            return;
        }
        // Clearing the navigation flags makes the later grid refill look up the building and unit
        // that were current before; saveGridRows keeps their screen rows for that.
        bPropGridNav = false;
        bBldgGridNav = false;
        saveGridRows();
        switch (index) {
            case 0:
                gCAMode ? propertyAddCA() : propertyAddRAZ();
                break;
            case 1:
                propertyEdit();
                break;
            case 2:
                propertyDelete(true);
                break;
            default:
                break;
        }
    } catch (const AppError& e) {
        // Error number 364 ends the command with no message. A disk error shows the locked-file
        // message, and every other error goes to fsTrap.
        if (e.number == 364) {
            return;
        }
        if (e.number == err::DiskError) {
            ui::msgBox(
                hometext::withAdvice(QStringLiteral("'") + gDBFullPath +
                                     QStringLiteral("' appears to be locked or otherwise unavailable. Try "
                                                    "closing and re-starting the Veltrane software.(Error 3043)")),
                ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

void frmMain::propertyAddRAZ() {
    gAddEditMode = QStringLiteral("Add");
    frmProperty editor(this);
    showModalWindow(editor);
    propertyClosingSteps();
}

void frmMain::propertyAddCA() {
    // The highest number before the add marks which properties the add creates. With a maximum of
    // 12, an abandoned add that created 13 removes only property 13.
    maxPropNumberBeforeAdd_ = highestPropNumber();
    if (gAddNewProperty) {
        // With gAddNewProperty set but nothing picked, the flag is cleared and the command starts
        // over. That second pass saves the grid rows again, takes the maximum again and asks the
        // add question.
        if (!gPropPicked) {
            gAddNewProperty = false;
            cmdProperty_Click(0);
            return;
        }
        frmPropertyCAGet list(this);
        showModalWindow(list);
    } else {
        const int answer =
            ui::msgBox(addPropertyQuestion(), ui::vbYesNoCancel | ui::vbExclamation, QStringLiteral("Add Property"));
        // Yes opens the property list in RAZ_PIN mode, No opens the California editor directly,
        // and Cancel returns with nothing changed.
        if (answer == ui::vbYes) {
            gShowMode = QStringLiteral("RAZ_PIN");
            gPropPicked = true;
            gAddEditMode = QStringLiteral("Add");
            frmPropertyCAGet list(this);
            showModalWindow(list);
        } else if (answer == ui::vbNo) {
            gAddEditMode = QStringLiteral("Add");
            showPropertyCA();
        } else {
            return;
        }
    }
    // When a property was picked the editor opens. gPropPicked2 only clears gPropPicked before the
    // editor is shown, and gPropPicked is false afterwards in every case.
    if (gPropPicked) {
        if (gPropPicked2) {
            gPropPicked = false;
        }
        showPropertyCA();
        gPropPicked = false;
    }
    // An abandoned add takes the removal path instead of the closing steps; afterPropertyDeletion
    // does the equivalent refresh there.
    if (gPropCAChanged) {
        removeAbandonedProperty();
        return;
    }
    propertyClosingSteps();
}

// The California property editor; the first property of a new report file, once saved (or kept),
// has the file reloaded onto the home page.
void frmMain::showPropertyCA() {
    {
        // The inner scope destroys the editor before mFileOpen reloads the file.
        frmPropertyCA editor(this);
        showModalWindow(editor);
    }
    if (gPropertyCASaved) {
        mFileOpen(QStringLiteral("New"));
        gPropertyCASaved = false;
    }
}

void frmMain::propertyEdit() {
    if (grdProperty->rows() == 0) {
        return;
    }
    gAddEditMode = QStringLiteral("Edit");
    if (gCAMode) {
        showPropertyCA();
    } else {
        frmProperty editor(this);
        showModalWindow(editor);
    }
    propertyClosingSteps();
}

void frmMain::propertyDelete(bool ask) {
    if (grdProperty->rows() == 0) {
        return;
    }
    if (ask) {
        // The confirmation names the property from column 4 of the current row.
        const QString text = QStringLiteral("Are you sure you want to DELETE . . .") + kCRLF + kCRLF +
                             QStringLiteral("Property: ") + grdProperty->columnText(4) + kCRLF + kCRLF +
                             QStringLiteral(". . . and all related Buildings, Units and Tenant Certifications?");
        if (ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Property Deletion")) != ui::vbYes) {
            return;
        }
    }
    selectCurrentRow(grdProperty);
    // The callback runs once per selected row and deletes that row's Property record by its
    // PropNumber.
    grdProperty->deleteSelectedRows([this](db::Database& db, int row) {
        db.execute(QStringLiteral("DELETE FROM [Property] WHERE [PropNumber] = ?"),
                   {datProperty.value(row, QStringLiteral("PropNumber"))});
    });
    afterPropertyDeletion();
}

// The California editor abandoned the property being added (it may have removed it itself).
// Exactly the properties this Add created go; the grid's selected row is never touched.
void frmMain::removeAbandonedProperty() {
    {
        // The inner scope ends before the property data is reread.
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        db.execute(QStringLiteral("DELETE FROM [Property] WHERE [PropNumber] > ?"), {maxPropNumberBeforeAdd_});
    }
    datProperty.reread();
    afterPropertyDeletion();
}

void frmMain::afterPropertyDeletion() {
    gPropCAChanged = false;
    gPropPicked = false;
    // When the last property is gone, the globals that describe the current property are reset.
    if (grdProperty->rows() == 0) {
        gPropNumber = 0;
        gProjectID.clear();
        gPropertyName.clear();
        gState.clear();
        gMinSetAsideElection = 0;
    }
    selectCurrentRow(grdProperty);
    // If mSetDatabase fails, the row change and control updates are skipped.
    if (!mSetDatabase()) {
        return;
    }
    mRowChangeProp();
    mSetControls();
}

void frmMain::propertyClosingSteps() {
    gLastGridLevel = QStringLiteral("Prop");
    if (!mSetDatabase()) {
        return;
    }
    mRowChangeProp();
    mSetControls();
    // The grids are refreshed only while auto-verify is ON and data has changed.
    if (gVerifyHUD == QLatin1String("ON") && gDataChanged) {
        refreshGrids();
    }
}
