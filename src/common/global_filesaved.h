#pragma once

namespace db {
class Database;
}

// Stamps FileSavedDate of the current property (gPropNumber) in the open report file
// (gDBFullPath) with the present date and time, after an editor has saved. A property number
// that matches no row writes nothing. A file that cannot be opened or written goes to the error
// trap; the caller's own save is not affected.
void gUpdateFileSavedDate();

// The same stamp inside a job's own transaction on `db`, for the property `propNumber`.
void stampFileSaved(db::Database& db, int propNumber);
