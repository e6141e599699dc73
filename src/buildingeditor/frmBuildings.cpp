#include "buildingeditor/frmBuildings.h"

#include <QShowEvent>
#include <QTimer>

frmBuildings::frmBuildings(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmBuildings")); }

void frmBuildings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
