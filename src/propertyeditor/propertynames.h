#pragma once

#include <QString>

#include "platform/db/database.h"

// Whether a property other than `ownPropNumber` (0 for a property not yet saved) already bears the
// name. Names compare without letter case and without blanks before or after them.
bool propertyNameTaken(db::Database& db, const QString& name, int ownPropNumber);
