#include "support/frmVideos.h"

#include <QShowEvent>
#include <QTimer>

frmVideos::frmVideos(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("frmVideos")); }

void frmVideos::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
