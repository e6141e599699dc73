#include "propertyeditor/propertydelete.h"

namespace propertydelete {

void deletePropertyWithDependents(db::Database& db, int propNumber) {
    // Children first, so that a file whose relations do not cascade loses no row to an orphan.
    static const char* const kDependents[] = {"Race",      "Ethnicities",         "OtherProgram",
                                              "Member",    "UnitEvents",          "Units",
                                              "Buildings", "AdditionalSetAsides", "SysParameters"};
    db::Transaction job(db);
    for (const char* table : kDependents) {
        db.execute(QStringLiteral("DELETE FROM [%1] WHERE [PropNumber] = ?").arg(QLatin1String(table)), {propNumber});
    }
    db.execute(QStringLiteral("DELETE FROM [Property] WHERE [PropNumber] = ?"), {propNumber});
    job.commit();
}

}  // namespace propertydelete
