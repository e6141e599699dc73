#include "xmlimport/xmlload.h"

#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "xmlimport/xmlsession.h"

void XMLtoAccess(XMLImportSession& /*session*/) {}

void mCompactDB() {
    fsTrapped(QStringLiteral("frmSetupReport.frm"), QStringLiteral("Sub mCompactDB"), [] {
        const std::filesystem::path file = paths::join(paths::programFolder(), QStringLiteral("XMLImport.dat"));
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            db::Database::compact(file);
        }
    });
}
