/*
 * Copies a MachineInformation snapshot into the program-wide globals, turning the screen sizes and
 * monitor count into decimal text. The computer name is not copied.
 */
#include "common/machineinfo.h"

#include "common/globals.h"

void gSetMachineGlobals(const MachineInformation& machine) {
    gUserName = machine.userName;
    gScreenClientWidth = QString::number(machine.clientWidth);
    gScreenClientHeight = QString::number(machine.clientHeight);
    gScreenFullWidth = QString::number(machine.fullWidth);
    gScreenFullHeight = QString::number(machine.fullHeight);
    gNumMonitors = QString::number(machine.monitors);
    gOperatingSystem = machine.operatingSystem;
    gRAZVersion = machine.version;
}
