#include "verification/frmValidation.h"

#include <QShowEvent>
#include <QTimer>

frmValidation::frmValidation(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmValidation")); }

void frmValidation::ValidateReport() {}

void frmValidation::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
