#include "reportfile/frmSetupReport.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

frmSetupReport::frmSetupReport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSetupReport"));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdNewProperty = new QPushButton(QStringLiteral("&Add a New Property"), this);
    cmdNewProperty->setObjectName(QStringLiteral("cmdNewProperty"));
}

void frmSetupReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
