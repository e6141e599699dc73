#pragma once
// The report-file work of an activation on the home page (mSetDatabase): outdated HUD marks are
// emptied, the year marker decides whether the whole-file HUD verification is due, and the
// "Did not respond" code rows are kept current. The window's part (binding, labels, the
// maintenance dialog) stays in the window.

#include <QString>

#include "platform/db/database.h"

namespace activation {

// Empties HUDMissingData of every Property, Buildings and Units row, in one transaction, writing
// only the rows that hold a mark. (Certifications and members keep theirs.) Neither this nor maintainDidNotRespondCodes
// reads whole tables once the file has the partial indexes of the rows they look for (rowsindex::ensureStartIndexes),
// and neither writes to a file that needs no change.
void clearHudMarks(db::Database& db);

// Whether the HUD marks of properties, buildings and units are outdated at this activation, to be
// emptied before the property list is bound. In the RAZ edition the marks are the verdict of the
// last HUD verification, which rewrites every mark of each property it covers, so they stay until
// the first activation of a reporting year (no year marker yet, not an import's activation): a mark
// of another year's check says nothing of this year, and that activation verifies the whole file
// again. The California edition runs no whole-file verification; its marks hold only until the
// next activation.
bool hudMarksOutdated(db::Database& db, bool caMode, bool xmlImport, const QString& reportingYear);

// The DB_FileInfo version text that marks a reporting year as verified: "2024HudRan".
QString yearMarker(const QString& reportingYear);

// Adds the year's marker row (isCA_DB true, in both editions) when the file has none.
// True when this call added it: the first activation of the file in that reporting year.
bool ensureYearMarker(db::Database& db, const QString& reportingYear);

// Keeps the "Did not respond" codes current, in one transaction: removes the old "TDNR" rows of
// types DISABLED and ETH, adds each of the four "TDR" rows (ETH, RACE, DISABLED, SPECIAL) that is
// missing, and rewrites the old code in Member.Ethnicity, Member.Disabled and Race.Race.
// A second run changes nothing.
void maintainDidNotRespondCodes(db::Database& db);

// Whether this activation runs the whole-file HUD verification through the maintenance dialog.
struct HudInputs {
    bool caMode = false;         // the California edition never shows the dialog
    bool xmlImport = false;      // the file was just opened for an XML import
    bool markerWritten = false;  // ensureYearMarker added the marker (yearly path only)
    bool hasProperties = false;
    bool currentBondRHTF = false;  // the current property is a Hawaii bond / trust-fund property
};
bool verificationRuns(const HudInputs& in);

}  // namespace activation
