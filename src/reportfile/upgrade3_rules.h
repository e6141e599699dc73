#pragma once
// The rules by which the 3.5 upgrades make a household member out of the head of household that an
// old certification names.

#include <QString>

#include "platform/db/value.h"

namespace upgrade3 {

// The member identifier of a staged member: the last four characters of its identifier (all of it
// when it is shorter), "0000" when they are "9999". A member without an identifier is "0000" too.
QString memberIdOf(const db::Value& stagedMemberId);

struct NameParts {
    QString first;
    QString last;
};

// A head of household's whole name split at its last comma, else at its last blank: what precedes
// is the first name, what follows the last name, each at most 50 characters and neither trimmed
// ("Gamma, Alpha" gives "Gamma" and " Alpha"). A name without either is the last name, and the
// first name is "NONE".
NameParts splitHeadName(const QString& name);

}  // namespace upgrade3
