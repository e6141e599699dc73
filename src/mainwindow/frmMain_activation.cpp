// Activation, closing and the three timers of the main window.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/globals.h"
#include "common/settings.h"
#include "common/wholefiles.h"
#include "platform/paths.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"
#include "verification/hudverification.h"

namespace {

constexpr int kTicStatusWidth = 7000 / 15;

}  // namespace

// What the home page applies each time it is the active window again: two column fixes, the
// property Add button by whether a file is named, and once after start-up the HUD warning.
void frmMain::MDIForm_Activate() {
    FS_TRAP("frmMain", "Sub MDIForm_Activate");
    grdUnits->setColumnVisible(unitgrid::colVacant, false);
    grdUnits->setColumnWidth(unitgrid::colTicStatus, kTicStatusWidth);
    if (!gCAMode) {
        grdProperty->setColumnCaption(3, QStringLiteral("Project ID"));
        grdProperty->setColumnVisible(1, false);
    }
    // Add needs a report file: one named in the file-name menu and bound to the home page.
    cmdProperty[0]->setEnabled(mnuFileName->text() != hometext::kFileNameMenuEmpty && datProperty.hasRecordset());
    const bool first = bStartingUp;
    bStartingUp = false;
    if (first && gHUDValidationWarnUser()) {
        refreshGrids();
    }
}

// Every close of the main window ends the program; it never refuses.
void frmMain::MDIForm_QueryUnload() {
    FS_TRAP("frmMain", "Sub MDIForm_QueryUnload");
    gWriteIni(QStringLiteral("ReportingYear"), QStringLiteral("ReportingYearVerifiedByUser"), QStringLiteral("False"),
              settingsPath(kSettingsIni));
    if (gHUDValidationWarnUser()) {
        refreshGrids();
    }
    // The session's writes were this program's own: the next start need not read the file through.
    if (datProperty.hasRecordset()) {
        wholefiles::remember(paths::toPath(gDBFullPath));
    }
}

void frmMain::Timer1_Timer() {
    if (lblMissingHudPropData->text() != hometext::kNoReportFile) {
        return;
    }
    setNoticeColour(noticeColour() == hometext::kNoticeBlue ? hometext::kNoticeRed : hometext::kNoticeBlue);
    lblMissingHudPropData->setVisible(true);
    shpFileMenu->setVisible(shpFileMenu->isHidden());
}

void frmMain::Timer2_Timer() {
    if (!cmdVerifyHUD->isHidden()) {
        Shape1->setVisible(Shape1->isHidden());
    }
}

void frmMain::Timer3_Timer() {
    if (!gCAMode) {
        return;
    }
    if (!cmdValidateProjectID->isHidden()) {
        lblHasIssues->setVisible(lblHasIssues->isHidden());
    } else {
        lblHasIssues->hide();
    }
}
