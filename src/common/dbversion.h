#pragma once
// Which layout generation a report file belongs to, and what follows from it: "2.0.0" and "3.5.0"
// files are refused and moved aside, "3.5.1" to "4.1.1" files are upgraded by the maintenance
// dialog, "5.0.0" files pass, and anything else is refused.

#include <QString>

namespace db {
class Database;
}

// Examines the report file gUpgradeDBPath/gUpgradeFileName. Sets gDBRefused to true when the file
// must not be used: refused for its generation, a failed upgrade, an unknown version, or a file
// that cannot be read as a report file, such as a current file without its version record (each
// with its message). For a file to upgrade it sets
// gDBVersion and gAnnounceMode ("Update_DB"), shows the maintenance dialog and checks the file
// again when the dialog has closed. On a refusal for its generation, when `moveRefusedAside`,
// gUpgradeFileName loses its extension and the file is renamed to "<name> 2_0_0<ext>" /
// "<name> 3_5_0<ext>"; a user who only chose the file to look at it keeps it as it was.
void gDB_GetVersion(bool moveRefusedAside = true);

// The generation that the probe fields of UnitEvents and the version row of DB_FileInfo give for
// an open report file, without changing it. Empty when the fields give no verdict and the file has
// a DB_FileInfo table without a usable version row (no row, or a Null or empty version).
// Raises 3265 when the file has no UnitEvents table or DB_FileInfo has no DB_Version field.
QString gProbeDBVersion(db::Database& db);

// Stamps the version row of a current file: DB_Version "5.0.0", isCA_DB False. A file without a
// version row is left as it is.
void gStampCurrentDBVersion(db::Database& db);

// The UnitEvents field that only files of the current generation carry.
inline const QString kCurrentGenerationField = QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate");

// A yearly marker row of DB_FileInfo ("2024HudRan"), as opposed to the version row.
bool gIsHudRanMarker(const QString& dbVersion);
