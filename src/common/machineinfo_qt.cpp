/*
 * Fills a MachineInformation from sysinfo, the primary screen and the program's own version
 * functions.
 */
#include "common/machineinfo_qt.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/global_system.h"
#include "platform/sysinfo.h"

MachineInformation gReadMachineInformation() {
    MachineInformation machine;
    machine.userName = sysinfo::userName();
    machine.computerName = sysinfo::computerName();
    // Without a primary screen the four sizes stay 0, and monitors still counts every screen Qt
    // lists.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        machine.clientWidth = screen->availableGeometry().width();
        machine.clientHeight = screen->availableGeometry().height();
        machine.fullWidth = screen->geometry().width();
        machine.fullHeight = screen->geometry().height();
    }
    machine.monitors = static_cast<int>(QGuiApplication::screens().size());
    machine.operatingSystem = gGetWindowsVersion();
    machine.version = gProgramVersion();
    return machine;
}
