#include "common/global_system.h"

#include "platform/sysinfo.h"

#include <QSysInfo>

QString gGetWindowsVersion() {
    QString name = sysinfo::osName();
    if (name.isEmpty()) {
        name = QSysInfo::prettyProductName();
    }
    if (name.isEmpty()) {
        return QStringLiteral("Unable to identify your version of the operating system.");
    }
    const QString kernel = sysinfo::osVersion();
    return kernel.isEmpty() ? name : QStringLiteral("%1, kernel %2").arg(name, kernel);
}

void gCloseWindowByTitle() {}
