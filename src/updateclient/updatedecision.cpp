/*
 * E.g. installed "7", offered "8": 7 < 8, so due; equal numbers are not due.
 */
#include "updateclient/updatedecision.h"

#include "common/updatepackage.h"

bool gUpdateIsDue(const QString& installedNumber, const QString& offeredNumber) {
    const std::optional<qint32> offered = readUpdateNumber(offeredNumber);
    return offered && readUpdateNumber(installedNumber).value_or(0) < *offered;
}
