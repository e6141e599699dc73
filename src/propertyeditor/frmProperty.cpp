#include "propertyeditor/frmProperty.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

namespace {

int& startTab() {
    static int index = 0;
    return index;
}

}  // namespace

void frmProperty::setStartTab(int index) { startTab() = index; }

frmProperty::frmProperty(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProperty"));
    tabProperty = new QTabWidget(this);
    tabProperty->setObjectName(QStringLiteral("tabProperty"));
    for (const char* caption : {"General", "Owner", "Management", "Set Aside"}) {
        tabProperty->addTab(new QWidget(tabProperty), QString::fromLatin1(caption));
    }
    tabProperty->setCurrentIndex(startTab());
    startTab() = 0;
}

void frmProperty::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &QDialog::reject);
}
