// Which home-page commands are usable (mSetControls), the state without a report file, and the
// small grid helpers the procedures share.
#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"

namespace {

void enable(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(on);
    }
}

}  // namespace

// Each level follows its own list: a command on a level's record, or one that adds a record a
// level down, is usable only while that level lists rows. With no property left every command
// but the property Add is disabled.
void frmMain::mSetControls() {
    FS_TRAP("frmMain", "Sub mSetControls");
    const bool properties = !datProperty.isEmpty();
    // "Verify HUD" works on the properties of the open file: without one it has nothing to do.
    enable({grdProperty, cmdProperty[1], cmdProperty[2], cmdBuilding[0], optSortProperty[0], optSortProperty[1],
            optSortProperty[2], cmdVerifyHUD},
           properties);
    for (QAction* menu : {mnuValidate, mnuFileTransferToVeltrane, mnuPrintReports}) {
        menu->setEnabled(properties);
    }
    const bool buildings = !datBuildings.isEmpty();
    enable({grdBuildings, cmdBuilding[1], cmdBuilding[2], cmdUnit[0], optSortBIN[0], optSortBIN[1], optSortBIN[2]},
           buildings);
    const bool units = !datUnits.isEmpty();
    enable({grdUnits, cmdUnit[1], cmdUnit[2], cmdUnit[3], optSortUnits[0], optSortUnits[1], optSortUnits[2],
            optSortUnits[3]},
           units);
}

void frmMain::enterNoReportFileState() {
    releaseReportFile();
    gDBFullPath.clear();
    gFileName.clear();
    for (QPushButton* command : cmdProperty) {
        command->setEnabled(false);
    }
    mSetControls();
    disableReportFileMenus();
    lblgrdPropCaption->setText(QStringLiteral("(0) Properties"));
    lblgrdBldgCaption->setText(QStringLiteral("(0) Buildings"));
    lblgrdUnitCaption->setText(QStringLiteral("(0) Units"));
    applyFileNameMenus(false);
    showNoReportFileNotice();
}

void frmMain::disableReportFileMenus() {
    for (QAction* menu : {mnuFileTransferToVeltrane, mnuValidate, mnuPrintReports}) {
        menu->setEnabled(false);
    }
}

// ---- grid helpers -----------------------------------------------------------------------------------

void frmMain::setRedraw(bool on) {
    for (DataGrid* grid : {grdProperty, grdBuildings, grdUnits}) {
        grid->setRedraw(on);
    }
}

void frmMain::selectCurrentRow(DataGrid* grid) {
    grid->clearSelectedRows();
    if (grid->rows() > 0) {
        grid->addSelectedRow(grid->bookmark());
    }
}

void frmMain::refreshGrids() {
    for (DataGrid* grid : {grdUnits, grdBuildings, grdProperty}) {
        if (grid->dataControl().hasRecordset()) {
            grid->refresh();
        }
    }
}

void frmMain::saveGridRows() {
    vPropGridRow = grdProperty->visibleRow();
    vBldgGridRow = grdBuildings->visibleRow();
    vUnitGridRow = grdUnits->visibleRow();
}

void frmMain::setNoticeColour(unsigned rgb) {
    QPalette colours = lblMissingHudPropData->palette();
    colours.setColor(QPalette::Window, QColor::fromRgba(rgb));
    lblMissingHudPropData->setPalette(colours);
}

unsigned frmMain::noticeColour() const { return lblMissingHudPropData->palette().color(QPalette::Window).rgba(); }
