#include "support/frmTechSupport.h"

#include <QShowEvent>
#include <QTimer>

frmTechSupport::frmTechSupport(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmTechSupport")); }

void frmTechSupport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
