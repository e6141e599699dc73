#include "propertyeditor/frmAddEditMngmntCompCA.h"

#include <QShowEvent>
#include <QTimer>

frmAddEditMngmntCompCA::frmAddEditMngmntCompCA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddEditMngmntCompCA"));
}

void frmAddEditMngmntCompCA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
