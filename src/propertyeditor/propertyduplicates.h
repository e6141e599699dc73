#pragma once
// Another property of the report file that already carries a CTCAC# or a name. The property
// being saved is excluded by its key, so that it never counts as its own duplicate.

#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace propertyduplicates {

// The name (PropName) of the first other property whose ProjectID is `projectID` (letter case
// does not count); nothing when there is none. `ownPropNumber` is 0 for a property not yet saved.
std::optional<QString> nameWithProjectID(db::Database& db, const QString& projectID, int ownPropNumber);

// The ProjectID of the first other property of that name (letter case and blanks around the name
// do not count); nothing when there is none.
std::optional<QString> projectIDWithName(db::Database& db, const QString& name, int ownPropNumber);

}  // namespace propertyduplicates
