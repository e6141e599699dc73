/*
 * Swaps a waiting UpdaterNEW in as Updater; any exception becomes false.
 */
#include "updateclient/updaterswap.h"

#include "common/updatepackage.h"
#include "platform/paths.h"

bool gInstallNewUpdater() noexcept {
    try {
        const std::filesystem::path folder = paths::programFolder();
        const std::filesystem::path newUpdater = paths::join(folder, kUpdaterNewProgram);
        if (!std::filesystem::is_regular_file(newUpdater)) {
            return false;
        }
        paths::copyFile(newUpdater, paths::join(folder, kUpdaterProgram), true);
        // Deleted only after the copy succeeded, so a failed copy leaves UpdaterNEW for the next
        // start.
        std::filesystem::remove(newUpdater);
        return true;
    } catch (...) {
        return false;
    }
}
