#include "support/frmTechSupportScreenShot.h"

#include <QShowEvent>
#include <QTimer>

frmTechSupportScreenShot::frmTechSupportScreenShot(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTechSupportScreenShot"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void frmTechSupportScreenShot::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::close);
}
