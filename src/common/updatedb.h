#pragma once
// The in-place update of a report file: adds the fields and tables that later versions introduced
// and rewrites codes that changed, so older files open in the current program.

#include <QString>

namespace db {
class Database;
}

// Brings the report file gUpdateDBFullPath up to the current layout, silently, when it is a whole
// report file of the current generation that may be written. Every other file is left byte for
// byte as it was, before anything is written: a missing one, one of an older generation (its own
// upgrade takes its backup first), a damaged, foreign, read-only or incomplete one; the version
// detection that follows tells the user about it. Each step runs in its own transaction and first
// checks what is already done, so a step stopped by an error is completed by the next run, and a
// second run changes nothing.
//
// Answers false when it could not finish: the failed step was rolled back, the user has been told
// which step failed and why, and the caller must not take the file up. True otherwise.
bool gUpdateDB();

// The update's steps on an open report file, in order; raises on the first failing step (which is
// rolled back). `runningStep`, when given, holds the name of the step that runs, so after a raise
// the one that failed. gUpdateDB runs this inside its trap.
void gUpdateDBSteps(db::Database& db, QString* runningStep = nullptr);

// Adds to cd_County one MSA row (StateAbbrv, MSACode, MSAName, DisplayedName "<MSAName> (MSA)") for
// each distinct state and MSA of cd_County_OLD with a non-zero MSACode that cd_County does not hold
// yet. Returns the number of rows added; running it again adds none.
int gAddCountyMSARows(db::Database& db);
