// The row-change cascade: a new current property refills the building and unit grids, a new
// current building refills the unit grid; the building and unit that were current stay current
// when they are still listed and keep their place on the screen.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/globals.h"
#include "common/setasideelection.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/homesort.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/hudprojectlist.h"

using hometext::kCRLF;
using hometext::withAdvice;

namespace {

template <std::size_t N>
int checkedOption(const std::array<QRadioButton*, N>& options) {
    // Gives the index of the checked sort option to homesort; both sort groups are read with the
    // same second argument, 1.
    return formbuild::checkedIndex(options, 1);
}

// The text uses gProjectID and gPropertyName, so it must be built after takeCurrentProperty.
QString designatedProjectQuestion() {
    return QStringLiteral(
               "The Project ID for the property does not match a designated HUD PROJECT ID in Veltrane's "
               "property database.") +
           kCRLF + kCRLF + QStringLiteral("Project ID:\t") + gProjectID + kCRLF + QStringLiteral("Property:\t") +
           gPropertyName + kCRLF + kCRLF +
           QStringLiteral(
               "If you don't re-set the Project ID for the current property to the designated HUD Project ID "
               "you'll continue to be prompted until it's been set.") +
           kCRLF + kCRLF +
           QStringLiteral(
               "If you have any question regarding the designated HUD Project ID please contact Veltrane "
               "support immediately at  ") +
           readSetting(QStringLiteral("Support"), QStringLiteral("Phone")) + QStringLiteral(".") + kCRLF + kCRLF +
           QStringLiteral("Do you want to select a designated ID from the Veltrane property list?") + kCRLF + kCRLF +
           QStringLiteral("    Yes - Select an ID from the property list") + kCRLF +
           QStringLiteral("    No - Keep the current ID. I'll re-set it later.");
}

}  // namespace

void frmMain::mRowChangeProp() {
    FS_TRAP("frmMain", "Sub mRowChangeProp");
    try {
        if (grdProperty->rows() == 0) {
            // No property: the lower grids list nothing (never the whole file's buildings or units).
            lblMissingHudPropData->setText(hometext::kAddProperty);
            shpFileMenu->hide();
            datBuildings.setRecordSource(homesort::noBuildings());
            datBuildings.refresh();
            datUnits.setRecordSource(homesort::noUnits());
            datUnits.refresh();
            lblgrdBldgCaption->setText(QStringLiteral("(0) Buildings"));
            lblgrdUnitCaption->setText(QStringLiteral("(0) Units"));
            return;
        }
        // The order matters here. gPropNumber must be taken before fillBuildingGrid uses it, and
        // gState and gProjectID before checkDesignatedHUDProject reads them. Redrawing stays off
        // until the end, and every catch turns it back on.
        takeCurrentProperty();
        saveGridRows();
        setRedraw(false);
        fillBuildingGrid(gPropNumber);
        applyBondRHTFControls();
        checkDesignatedHUDProject();
        // The set-aside election code of the new current property, taken from its
        // MinSetAsideElection field.
        gMinSetAsideElection = setAsideElectionCode(datProperty.field(QStringLiteral("MinSetAsideElection")));
        mSetControls();
        gAnnounceMode = QStringLiteral("HUDLocateMissing_ALL_Data");
        gHUDCheckRequested = false;
        // The building and unit rows were read before the property's bond flag was taken: any look
        // made since is made again. The property rows did not change and keep theirs.
        for (DataGrid* grid : {grdUnits, grdBuildings}) {
            grid->records().reformat();
        }
        setRedraw(true);
    } catch (const AppError& e) {
        setRedraw(true);
        showRowChangeError(e, fsTrap);
    } catch (...) {
        setRedraw(true);
        fsTrap.error();
    }
}

void frmMain::takeCurrentProperty() {
    gPropNumber = datProperty.field(QStringLiteral("PropNumber")).toInt();
    gProjectID = datProperty.field(QStringLiteral("ProjectID")).toString();
    gPropertyName = datProperty.field(QStringLiteral("PropName")).toString().trimmed();
    gState = datProperty.field(QStringLiteral("PropSiteState")).toString();
    gXMLVendor = datProperty.field(QStringLiteral("XMLVendor")).toString();
}

void frmMain::takeCurrentBuilding() {
    gBldgNumber = datBuildings.field(QStringLiteral("BldgNumber")).toString();
    gBldgStreetAddress = datBuildings.field(QStringLiteral("BldgStreetAddress"));
    gBldgState = datBuildings.field(QStringLiteral("BldgState"));
}

// With no buildings, the unit grid is emptied as well and both grids are disabled.
void frmMain::fillBuildingGrid(int propNumber) {
    datBuildings.setRecordSource(homesort::buildingRecordSource(checkedOption(optSortBIN), propNumber));
    datBuildings.refresh();
    if (datBuildings.isEmpty()) {
        datUnits.setRecordSource(homesort::noUnits());
        datUnits.refresh();
        grdBuildings->setEnabled(false);
        lblgrdBldgCaption->setText(QStringLiteral("(0) Buildings"));
        grdUnits->setEnabled(false);
        lblgrdUnitCaption->setText(QStringLiteral("(0) Units"));
        return;
    }
    // Moving to the first row makes it the fallback when the earlier building is not found.
    datBuildings.moveFirst();
    // The earlier building is looked up only after start-up and when the user is not navigating
    // the property grid. When found, it is scrolled to its saved screen row vBldgGridRow.
    if (!bStartingUp && !bPropGridNav && datBuildings.findFirst(QStringLiteral("BldgNumber"), gBldgNumber) >= 0) {
        grdBuildings->scrollRowTo(datBuildings.currentRow(), vBldgGridRow);
    }
    takeCurrentBuilding();
    selectCurrentRow(grdBuildings);
    grdBuildings->setEnabled(true);
    lblgrdBldgCaption->setText(QStringLiteral("(%1) Buldings").arg(grdBuildings->rows()));
    // The previous unit is looked up after start-up only.
    fillUnitGrid(!bStartingUp);
}

// Lists the current building's units; with `lookUpPrevious` the unit that was current (gUnitID)
// becomes current again at its saved height, otherwise the first one does.
void frmMain::fillUnitGrid(bool lookUpPrevious) {
    datUnits.setRecordSource(homesort::unitRecordSource(checkedOption(optSortUnits), gPropNumber, gBldgNumber));
    datUnits.refresh();
    if (datUnits.isEmpty()) {
        grdUnits->setEnabled(false);
        lblgrdUnitCaption->setText(QStringLiteral("(0) Units"));
        return;
    }
    datUnits.moveFirst();
    if (lookUpPrevious && datUnits.findFirst(QStringLiteral("UnitID"), gUnitID) >= 0) {
        grdUnits->scrollRowTo(datUnits.currentRow(), vUnitGridRow);
    }
    // gUnitID is always updated to the current unit, so when the earlier unit is not listed, the
    // first unit replaces it.
    gUnitID = datUnits.field(QStringLiteral("UnitID")).toString();
    selectCurrentRow(grdUnits);
    grdUnits->setEnabled(true);
    lblgrdUnitCaption->setText(QStringLiteral("(%1) Units").arg(grdUnits->rows()));
}

void frmMain::applyBondRHTFControls() {
    // For a bond property every HUD control is hidden, Timer2 stops and the HUD warning is turned
    // off. Otherwise the report-year controls return.
    if (datProperty.field(QStringLiteral("HI_BOND_RHTF")).toBool()) {
        gHawaiiBondRHTF = true;
        gHUDWarningYes = false;
        for (QWidget* control :
             {static_cast<QWidget*>(lblHUDAutoVerify), static_cast<QWidget*>(lblHUDReportYear),
              static_cast<QWidget*>(txtHUDYear), static_cast<QWidget*>(cmdVerifyHUD), static_cast<QWidget*>(Shape1)}) {
            control->hide();
        }
        Timer2->stop();
        return;
    }
    gHawaiiBondRHTF = false;
    gHUDWarningYes = true;
    lblHUDReportYear->show();
    txtHUDYear->show();
    // The auto-verify controls are adjusted only while the verify menu is shown. A gVerifyHUD
    // value other than "ON" or "OFF" leaves them as they are.
    if (!mnuFileHudVerify->isVisible()) {
        return;
    }
    if (gVerifyHUD == QLatin1String("ON")) {
        cmdVerifyHUD->hide();
        Shape1->hide();
        Timer2->stop();
        lblHUDAutoVerify->show();
    } else if (gVerifyHUD == QLatin1String("OFF")) {
        cmdVerifyHUD->show();
        Shape1->show();
        Timer2->start();
        lblHUDAutoVerify->hide();
    }
}

void frmMain::checkDesignatedHUDProject() {
    // Only the non-California edition checks, and only when not in monitor mode. The question is
    // asked for properties in HI whose project ID is not a designated one.
    if (gCAMode || gIsMonitor) {
        return;
    }
    // The property editor has just kept an ID the user chose to keep: not asked again at once,
    // but at every later row change onto the property, as the question promises.
    if (gPropertySaved) {
        gPropertySaved = false;
        return;
    }
    if (gState == QLatin1String("HI") && isDesignatedHUDProject(gProjectID) == false) {
        const int answer = ui::msgBox(designatedProjectQuestion(), ui::vbYesNo | ui::vbExclamation,
                                      QStringLiteral("Designated HUD Project ID not Found"));
        // Yes opens the property list in RAZ_PIN mode, and then the property editor in Edit mode
        // if a property was picked.
        if (answer == ui::vbYes) {
            gShowMode = QStringLiteral("RAZ_PIN");
            frmPropertyCAGet list(this);
            showModalWindow(list);
            gAddEditMode = QStringLiteral("Edit");
            if (gPropPicked) {
                frmProperty editor(this);
                showModalWindow(editor);
            }
        }
    }
    // Cleared on every path that reaches the check, so only the row change right after a save is
    // skipped.
    gPropertySaved = false;
}

void frmMain::mRowChangeBldg() {
    FS_TRAP("frmMain", "Sub mRowChangeBldg");
    try {
        if (grdBuildings->rows() == 0) {
            mSetControls();
            lblMissingHudPropData->setText(hometext::kAddProperty);
            shpFileMenu->hide();
            // No building: the unit grid lists nothing.
            datUnits.setRecordSource(homesort::noUnits());
            datUnits.refresh();
            lblgrdUnitCaption->setText(QStringLiteral("(0) Units"));
            return;
        }
        setRedraw(false);
        takeCurrentBuilding();
        // bBldgGridNav lasts for one building change only: it suppresses that unit lookup and is
        // cleared here.
        bool lookUp = !bStartingUp;
        if (lookUp && bBldgGridNav) {
            lookUp = false;
            bBldgGridNav = false;
        }
        fillUnitGrid(lookUp);
        mSetControls();
        setRedraw(true);
    } catch (const AppError& e) {
        setRedraw(true);
        showRowChangeError(e, fsTrap);
    } catch (...) {
        setRedraw(true);
        fsTrap.error();
    }
}

void frmMain::showRowChangeError(const AppError& e, FsTrap& trap) {
    // The path starts with an opening quote, and each message closes it.
    const QString path = QStringLiteral("'") + gDBFullPath;
    const QString again = QStringLiteral(" Try closing and re-starting the Veltrane software.");
    QString text;
    switch (e.number) {
        case err::DbFileNotFound:
            text = path + QStringLiteral("' appears to be an invalid file or an unavailable location.") + again +
                   QStringLiteral("(Error 3024)");
            break;
        case err::DiskError:
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::FileInUse:
            text = path + QStringLiteral("' appears to be locked or otherwise unavailable.") + again +
                   QStringLiteral("(Error %1)").arg(e.number);
            break;
        case err::TableNotFound:
            text = path + QStringLiteral("' appears unavailable because  of a disk or network error.") + again +
                   QStringLiteral("(Error 3078)");
            break;
        case err::ItemNotInCollection:
            text = QStringLiteral(
                "There appears to be a problem accessing the database (Error 3265 (Item not found in "
                "this collection.))");
            break;
        case err::UnrecognizedFormat:
            ui::msgBox(QStringLiteral("The Report File ") + path +
                           QStringLiteral("' appears to be corrupted. Close and then re-start the Veltrane software "
                                          "(Line 17).") +
                           kCRLF + kCRLF +
                           QStringLiteral("If the problem persists please contact Veltrane support at the numbers "
                                          "found in the Help\\About menu at the top of the Home Page."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return;
        // Error number 3001 ends with no message.
        case 3001:
            return;
        default:
            // Any error not listed goes to the trap passed in, not to a message box.
            trap.error(e);
            return;
    }
    ui::msgBox(withAdvice(text), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
}
