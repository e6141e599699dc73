/*
 * Adds a trailing '/' to a non-empty path that lacks one, inside the error trap.
 */
#include "common/global_paths.h"

#include "errortrap/modZizeVedi.h"

QString gChkBackSlash(const QString& path) {
    return fsTrapped("Global", "Function gChkBackSlash", [&] {
        if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
            return path;
        }
        return path + QLatin1Char('/');
    });
}
