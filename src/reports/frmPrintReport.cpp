#include "reports/frmPrintReport.h"

#include <QShowEvent>
#include <QTimer>

frmPrintReport::frmPrintReport(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmPrintReport")); }

void frmPrintReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
