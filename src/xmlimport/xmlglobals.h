#pragma once
// Program-wide state of the XML import that common/globals.h does not hold yet.

#include <QString>

// The income-averaging notice switch ("ON" / "OFF"), read from the settings by the set-up dialog
// and used when an import is completed.
inline QString gIncAvgMsg;
