// What the reconciliation and the Transfer command of the transfer folder do on the home page:
// the banner line, the issue controls, the property grid's return to the current property and its
// sort by issues, the refill after a property was edited, and the suggestion box.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/globals.h"
#include "filetransfer/frmContact.h"
#include "filetransfer/homepagehooks.h"
#include "filetransfer/statelists.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homesort.h"
#include "platform/datagrid_qt.h"

void frmMain::registerTransferHooks() {
    for (QPushButton* button : {cmdValidateProjectID, cmdValidateProjectIDHelp}) {
        button->setStyleSheet(QStringLiteral("background-color: #FFC0C0;"));
    }
    transfer::HomePageHooks hooks;
    hooks.owner = [this] { return static_cast<QWidget*>(this); };
    hooks.showValidating = [this](bool validating) {
        lblDeadline[0]->setVisible(validating);
        lblDeadline[1]->setVisible(!validating);
    };
    hooks.showIssueControls = [this](bool hasIssues) { showIssueControls(hasIssues); };
    hooks.marksWritten = [this] { rereadPropertyMarks(); };
    hooks.returnToCurrentProperty = [this] { returnToCurrentProperty(); };
    hooks.sortByIssues = [this] { sortPropertiesByIssues(); };
    hooks.propertyEdited = [this] {
        grdProperty->refresh();
        mRowChangeProp();
    };
    hooks.refreshGrids = [this] { refreshGrids(); };
    hooks.helpAbout = [this] { mnuHelpAbout_Click(); };
    transfer::setHomePageHooks(std::move(hooks));
}

void frmMain::showIssueControls(bool hasIssues) {
    for (QPushButton* button : {cmdValidateProjectID, cmdValidateProjectIDHelp}) {
        button->setEnabled(hasIssues);
        button->setVisible(hasIssues);
    }
    // The notice blinks: while issues stand, its place stays kept, so the buttons below it stay put.
    QSizePolicy keep = lblHasIssues->sizePolicy();
    keep.setRetainSizeWhenHidden(hasIssues);
    lblHasIssues->setSizePolicy(keep);
    lblHasIssues->setVisible(hasIssues);
    if (hasIssues) {
        Timer3->start();
    }
}

// The grid's current row is the home page's current property again, where the user left it.
void frmMain::returnToCurrentProperty() {
    if (datProperty.findFirst(QStringLiteral("PropNumber"), gPropNumber) >= 0) {
        grdProperty->scrollRowTo(datProperty.currentRow(), vPropGridRow);
        selectCurrentRow(grdProperty);
    }
}

// The reconciliation marks the rows the grid already shows (PR#, issues): the grid reads them
// again, and the property that was current stays current wherever its new marks sort it.
void frmMain::rereadPropertyMarks() {
    if (datProperty.isEmpty()) {
        return;
    }
    const db::Value current = datProperty.field(QStringLiteral("PropNumber"));
    grdProperty->refresh();
    if (datProperty.findFirst(QStringLiteral("PropNumber"), current) >= 0) {
        selectCurrentRow(grdProperty);
    }
}

// The properties with issues first (Yes is -1), each group by name; none of the visible sort
// options stands for that order. The current property stays current (its buildings and units are
// what the lower grids show).
void frmMain::sortPropertiesByIssues() {
    optSortProperty[homesort::PropIssues]->setChecked(true);
    datProperty.setRecordSource(QStringLiteral("SELECT * FROM [Property] ORDER BY [HasIssues] ASC, [PropName] ASC"));
    datProperty.refresh();
    returnToCurrentProperty();
}

void frmMain::cmdValidateProjectID_Click() { mShowIssues(); }

void frmMain::cmdValidateProjectIDHelp_Click() { mShowIssuesHelp(); }

void frmMain::mnuHelpSendComment_Click() {
    frmContact window(this);
    showModalWindow(window);
}
