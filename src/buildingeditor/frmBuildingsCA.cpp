#include "buildingeditor/frmBuildingsCA.h"

#include <QShowEvent>
#include <QTimer>

frmBuildingsCA::frmBuildingsCA(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmBuildingsCA")); }

void frmBuildingsCA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
