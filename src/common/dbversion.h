#pragma once
// Which layout generation a report file belongs to, and what follows from it: "2.0.0" and "3.5.0"
// files are refused and moved aside, "3.5.1" to "4.1.1" files are upgraded by the maintenance
// dialog, "5.0.0" files pass, and anything else is refused.

#include <QString>

namespace db {
class Database;
}

// Examines the report file gUpgradeDBPath/gUpgradeFileName. Sets gDBRefused to true when the file
// must not be used, each time with a message naming the file: refused for its generation, a failed
// upgrade, an unknown version, or a file that is no report file, is damaged, lacks part of the
// current layout, is read-only or refuses the program's writes.
//
// Nothing is written before the file is known to be a whole report file of the current layout:
// the file is read through a read-only connection first, and a file of another generation is
// never written here. Only then is a current file's version row stamped (or its lost version
// record made again). For a file to upgrade it sets gDBVersion and gAnnounceMode ("Update_DB"),
// shows the maintenance dialog and checks the file again when the dialog has closed. On a refusal
// for its generation, when `moveRefusedAside`, gUpgradeFileName loses its extension and the file
// is renamed to "<name> 2_0_0.mdb" / "<name> 3_5_0.mdb", never over another file; a user who only
// chose the file to look at it keeps it as it was.
// With `takenUp`, a file taken up is left open there (the caller then opens it without reading its
// schema again); otherwise, and for a refused file, nothing stays open.
void gDB_GetVersion(bool moveRefusedAside = true, db::Database* takenUp = nullptr);

// The generation that the probe fields of UnitEvents and the version row of DB_FileInfo give for
// an open report file, without changing it. Empty when the fields give no verdict and the file has
// a DB_FileInfo table without a usable version row (no row, or a Null or empty version).
// Raises 3265 when the file has no UnitEvents table or DB_FileInfo has no DB_Version field.
QString gProbeDBVersion(db::Database& db);

// Stamps the version row of a current file: DB_Version "5.0.0", isCA_DB False, writing only when
// it says otherwise. A file without DB_FileInfo gets the table back with its version row; one whose
// DB_FileInfo holds no version row is left as it is.
void gStampCurrentDBVersion(db::Database& db);

// Tries, and undoes, the writes that taking up a current file makes to its version record (the
// stamp, a yearly marker row), so that a file whose triggers or constraints refuse them is known
// before anything is written. Raises their error. A record table as the program makes it, with no
// trigger or index of the file's own, in a folder that takes a journal, cannot refuse them: it is
// not tried (a trial costs a journal on disk and a transaction).
void gTryVersionRecordWrites(db::Database& db);

// The UnitEvents field that only files of the current generation carry.
inline const QString kCurrentGenerationField = QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate");

// A yearly marker row of DB_FileInfo ("2024HudRan"), as opposed to the version row.
bool gIsHudRanMarker(const QString& dbVersion);
