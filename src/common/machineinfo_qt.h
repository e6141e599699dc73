#pragma once
// Reads the machine facts: the names from the system, the screens through the window system.

#include "common/machineinfo.h"

MachineInformation gReadMachineInformation();
