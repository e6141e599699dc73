// Multi BIN mode: several single-BIN XML files imported into one property, switched on for the
// rest of the session; and its help frame, shown over the dialog's frames.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "common/globals.h"
#include "reportfile/frmSetupReport.h"

void frmSetupReport::cmdMultiBINHelp_Click(int index) {
    const bool showHelp = index == 0;
    pages_->setCurrentWidget(showHelp ? static_cast<QWidget*>(fraMultiBINHelp) : pages_->widget(0));
    // While the help is open its own button is the only way back.
    cmdOkCancel[0]->setEnabled(!showHelp);
    cmdOkCancel[1]->setEnabled(!showHelp);
}

void frmSetupReport::chkMultiBINImport_Click(int index) {
    const bool on = index == 0 && chkMultiBINImport[0]->isChecked();
    gMultiBINImport = on ? QStringLiteral("True") : QStringLiteral("False");
    xml.MultiBINSwitchedOn = on;
    lblMultiBINMode->setVisible(on);
    chkMultiBINImport[1]->setVisible(on);
    if (index == 1) {
        chkMultiBINImport[1]->setChecked(false);
        chkMultiBINImport[0]->setChecked(false);
    }
}
