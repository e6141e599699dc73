#pragma once
// The Jet functions that the program's queries use, as SQLite functions on every connection:
// Year, Month, Day, Nz, UCase, LCase, Len, Left, Right, Mid and IIf, and the Like operator as
// JetLike (platform/db/jetlike.h). (Trim, LTrim and RTrim are
// SQLite's own and trim blanks as Jet does.)

struct sqlite3;

namespace db {

void registerJetFunctions(sqlite3* handle);

}  // namespace db
