#pragma once
// Writes a property's computed marks back: only the fields whose stored value differs from the new
// one, each row found by its row id, and the property's HUDVerifyRan set true.

#include "verification/hudmarks.h"

namespace db {
class Database;
}

namespace hudverify {

// Returns the number of rows written.
int writePropertyMarks(db::Database& db, const PropertySnapshot& snapshot, const PropertyMarks& marks);

// Whether a stored mark must be written to hold `mark` (a Null is not the empty text).
bool markDiffers(const db::Value& stored, const QString& mark);

}  // namespace hudverify
