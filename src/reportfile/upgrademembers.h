#pragma once
// The member identifiers of an upgraded file: "NONE" or a number of at least four digits.

#include <QString>

#include "platform/db/value.h"

namespace db {
class Database;
}

namespace upgrade {

// The identifier a member keeps after the clean-up: "NONE" for none in any letter case, an empty
// text, Null, anything that is not a number, "9999" and a number shorter than four characters once
// its blanks are cut; any other value as it is.
QString cleanMemberId(const db::Value& memberId);

// The identifier a member row is written with: the current layout allows no Null there, so a Null
// is "NONE" from the start.
db::Value memberIdToWrite(const db::Value& memberId);

// Runs the clean-up over every Member row of the new file. The relations carry each change on to
// the member's Race and Ethnicities rows. A member whose new "NONE" would duplicate another
// member's key keeps its old identifier.
void cleanUpMemberIds(db::Database& newDb);

}  // namespace upgrade
