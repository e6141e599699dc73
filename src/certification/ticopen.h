#pragma once
// What the certification window's opening does to the unit's rows before it lists them.
//
// Qt Core only.

#include "certification/entrykeys.h"

namespace tic {

// Removes the unit's certifications of type "Status Change", active or not: rows of an old
// layout that no list shows. Answers how many went.
int deleteStatusChanges(db::Database& db, const unitentry::UnitKey& unit);

// Rewrites the total rent assistance of each of the unit's active certifications as its federal
// plus its other non-federal amount (a Null amount counts 0).
void calcRentAssist(db::Database& db, const unitentry::UnitKey& unit);

}  // namespace tic
