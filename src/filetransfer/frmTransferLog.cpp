#include "filetransfer/frmTransferLog.h"

#include <QShowEvent>
#include <QTimer>

frmTransferLog::frmTransferLog(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmTransferLog")); }

void frmTransferLog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
