#include "common/global_filesaved.h"

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/paths.h"

void gUpdateFileSavedDate() {
    fsTrapped("Global", "Sub gUpdateFileSavedDate", [] {
        // The shared connection of the open report file: a connection of its own would only meet
        // the file's lock.
        db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
        stampFileSaved(reportFile, gPropNumber);
    });
}

void stampFileSaved(db::Database& db, int propNumber) {
    db.execute("UPDATE [Property] SET [FileSavedDate] = ? WHERE [PropNumber] = ?", {appclock::now(), propNumber});
}
