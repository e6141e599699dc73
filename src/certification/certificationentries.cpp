/*
 * Answers true only for the exact type texts "Move Out" and "Transfer Out", compared
 * case-sensitively.
 */
#include "certification/certificationentries.h"

namespace tic {

bool isLeavingType(const QString& typeText) {
    return typeText == QLatin1String("Move Out") || typeText == QLatin1String("Transfer Out");
}

}  // namespace tic
