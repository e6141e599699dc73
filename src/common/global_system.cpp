/*
 * Reads the operating system's name and kernel version, and brings the application version to
 * exactly three numbers.
 */
#include "common/global_system.h"

#include "platform/sysinfo.h"

#include <QCoreApplication>
#include <QStringList>
#include <QSysInfo>

// Falls back to Qt's product name when sysinfo gives none; an empty kernel version leaves just the
// name.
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

QString gProgramVersion() {
    QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        parts << QStringLiteral("5");  // a program that was given no version is this one
    }
    while (parts.size() < 3) {
        parts << QStringLiteral("0");
    }
    return parts.mid(0, 3).join(QLatin1Char('.'));
}

void gCloseWindowByTitle() {}
