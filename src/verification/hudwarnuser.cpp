#include <filesystem>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "verification/hudverification.h"

namespace {

// Whether the open report file asks for the whole-file verification: some property is not verified
// and none is a Hawaii bond or trust-fund property (those files are never verified here).
bool verificationDue() {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM [Property] WHERE [HI_BOND_RHTF] <> 0)")).toBool()) {
        return false;
    }
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM [Property] WHERE [HUDVerifyRan] = 0)")).toBool();
}

bool reportFileSet() {
    std::error_code ec;
    return !gDBFullPath.isEmpty() && std::filesystem::is_regular_file(paths::toPath(gDBFullPath), ec);
}

}  // namespace

bool gHUDValidationWarnUser() {
    FS_TRAP("Global.bas", "Sub gHUDValidationWarnUser");
    try {
        if (!reportFileSet() || !verificationDue()) {
            return false;
        }
        gHUDCheckRun = false;
        if (!gCAMode) {
            gAnnounceMode = QStringLiteral("HUDLocateMissing_ALL_Data");
            gShowAnnounce();
        }
        gHUDCheckRun = true;
        return true;
    } catch (const AppError& e) {
        if (e.number != err::DbFileNotFound) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    return false;
}
