/*
 * Moves a progress bar and its percent label, then lets pending window events run.
 */
#include "filetransfer/transferprogress_qt.h"

#include <QLabel>
#include <QProgressBar>

#include "platform/ui.h"

void gShowTransferProgress(QProgressBar& bar, QLabel& label, int percent, int total) {
    // A total of zero or less keeps the bar's current maximum.
    if (total > 0) {
        bar.setMaximum(total);
    }
    bar.setMinimum(0);
    if (total >= percent) {
        bar.setValue(percent);
        label.setText(QString::number(percent) + QStringLiteral(" %"));
    }
    ui::doEvents();
}
