#pragma once
// The machine facts that the error reports and the configuration record carry: who runs the
// program on which computer, the screen, the operating system and the program's version.
// gReadMachineInformation (common/machineinfo_qt.h) reads them.

#include <QString>

struct MachineInformation {
    QString userName;      // whole, however long
    QString computerName;  // whole, however long
    int clientWidth = 0;   // the area a full-screen window gets (the screen less panels and docks)
    int clientHeight = 0;
    int fullWidth = 0;  // the primary screen
    int fullHeight = 0;
    int monitors = 0;
    QString operatingSystem;  // gGetWindowsVersion
    QString version;          // gProgramVersion
};

// gUserName, gScreenClientWidth, gScreenClientHeight, gScreenFullWidth, gScreenFullHeight,
// gNumMonitors, gOperatingSystem and gRAZVersion, in that order, the numbers as decimal text.
void gSetMachineGlobals(const MachineInformation& machine);
