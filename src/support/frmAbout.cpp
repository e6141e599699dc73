#include "support/frmAbout.h"

#include <QShowEvent>
#include <QTimer>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmAbout")); }

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
