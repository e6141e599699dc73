#include "certification/frmUnitsCAEvent.h"

#include <QShowEvent>
#include <QTimer>

frmUnitsCAEvent::frmUnitsCAEvent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUnitsCAEvent"));
}

void frmUnitsCAEvent::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
