#pragma once
// Whether the server offers an update that this installation lacks.

#include <QString>

// True when the offered description's `Number` is higher than the installed one. Both are read as
// the Updater reads them (readUpdateNumber): an installed number that is missing or not a whole
// number counts as 0, so any proper offer is taken; an offered number that is not a whole number
// is never due, as the Updater would refuse to install it.
bool gUpdateIsDue(const QString& installedNumber, const QString& offeredNumber);
