#include "propertyeditor/frmAddEditGenPartnerCA.h"

#include <QShowEvent>
#include <QTimer>

frmAddEditGenPartnerCA::frmAddEditGenPartnerCA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddEditGenPartnerCA"));
}

void frmAddEditGenPartnerCA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
