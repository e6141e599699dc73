#pragma once
// Removing a property from the report file with everything that belongs to it.

#include "platform/db/database.h"

namespace propertydelete {

// Deletes the property and, in the same transaction, its buildings, units, certifications,
// members with their codes and programs, additional set-asides and machine record; a failure
// leaves the file as it was. The affiliates it linked stay: other properties may share them.
// A key that names no property deletes nothing.
void deletePropertyWithDependents(db::Database& db, int propNumber);

}  // namespace propertydelete
