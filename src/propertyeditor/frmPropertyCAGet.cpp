#include "propertyeditor/frmPropertyCAGet.h"

#include <QShowEvent>
#include <QTimer>

frmPropertyCAGet::frmPropertyCAGet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPropertyCAGet"));
}

void frmPropertyCAGet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
