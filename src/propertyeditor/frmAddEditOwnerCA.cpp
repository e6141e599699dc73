#include "propertyeditor/frmAddEditOwnerCA.h"

#include <QShowEvent>
#include <QTimer>

frmAddEditOwnerCA::frmAddEditOwnerCA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddEditOwnerCA"));
}

void frmAddEditOwnerCA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
