#include "propertyeditor/frmPropertyCA.h"

#include <QShowEvent>
#include <QTimer>

frmPropertyCA::frmPropertyCA(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmPropertyCA")); }

void frmPropertyCA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
