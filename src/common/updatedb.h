#pragma once
// The in-place update of a report file: adds the fields and tables that later versions introduced
// and rewrites codes that changed, so older files open in the current program.

namespace db {
class Database;
}

// Brings the report file gUpdateDBFullPath up to the current layout, silently. A missing file, or
// one that cannot be opened as a report file, is left alone (the version detection that follows
// reports it). Each step runs in its own transaction and first checks what is already done, so a
// step stopped by an error is completed by the next run, and a second run changes nothing. The
// first error rolls its step back and ends the update through the error trap.
void gUpdateDB();

// The update's steps on an open report file, in order; raises on the first failing step (which is
// rolled back). gUpdateDB runs this inside its trap.
void gUpdateDBSteps(db::Database& db);

// Adds to cd_County one MSA row (StateAbbrv, MSACode, MSAName, DisplayedName "<MSAName> (MSA)") for
// each distinct state and MSA of cd_County_OLD with a non-zero MSACode that cd_County does not hold
// yet. Returns the number of rows added; running it again adds none.
int gAddCountyMSARows(db::Database& db);
