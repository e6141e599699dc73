/*
 * Runs a load through a single XMLLoader call, and compacts the staging database after clearing
 * the scratch folder beside it.
 */
#include "xmlimport/xmlload.h"

#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/xmlloadmessages.h"

XMLLoadOutcome XMLtoAccess(const XMLLoadRequest& request, XMLLoadPrompts& prompts, const XMLLoadProgress& progress) {
    return XMLLoader(request, prompts, progress).run();
}

void mCompactDB(const std::filesystem::path& staging) {
    FS_TRAP(QStringLiteral("frmSetupReport.frm"), QStringLiteral("Sub mCompactDB"));
    try {
        std::error_code ec;
        // Errors from removing the folder are absorbed into ec. The staging file is compacted only
        // when it exists as a regular file.
        std::filesystem::remove_all(std::filesystem::absolute(staging).parent_path() / "XMLHold", ec);
        if (std::filesystem::is_regular_file(staging, ec)) {
            db::Database::compact(staging);
        }
    } catch (const AppError& e) {
        // A missing or unreadable file ends quietly, a file opened exclusively gets the in-use
        // message, and any other error goes to the trap.
        switch (e.number) {
            case err::BadFileNameOrNumber:
            case err::FileNotFound:
            case err::PathFileAccess:
                return;
            case err::OpenedExclusively:
                ui::msgBox(xmlmsg::compactInUseText(paths::fromPath(staging), e.description),
                           ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File In Use"));
                return;
            default:
                fsTrap.error(e);
        }
    }
}
