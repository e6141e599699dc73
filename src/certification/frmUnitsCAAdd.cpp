#include "certification/frmUnitsCAAdd.h"

#include <QShowEvent>
#include <QTimer>

frmUnitsCAAdd::frmUnitsCAAdd(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmUnitsCAAdd")); }

void frmUnitsCAAdd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
