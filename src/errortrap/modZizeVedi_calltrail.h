#pragma once
// Trace lines of the call trail: one per push and pop while a trace sink is on.

#include <QString>

// The trace line of the current depth for a push, or for a pop when `leaving`.
QString gBuildTraceLine(bool leaving);

// Seconds as at least five integer digits, a full stop and three decimals ("00003.141"),
// whatever the system's decimal separator.
QString gFormatSeconds(double seconds);
