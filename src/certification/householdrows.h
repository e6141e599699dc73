#pragma once
// The household of one certification as the certification window counts and numbers it.
//
// Qt Core only.

#include "certification/entrykeys.h"

namespace tic {

// The members who count as occupants: every member but live-in caretakers (relationship "L").
int countOccupants(db::Database& db, const unitentry::CertificationKey& certification);

// Numbers the members 1 to n: the head of household first, then by last name and first name
// (members alike in these keep the order of their numbers). Only members whose number changes are
// written, and their race and ethnicity rows go with them through the member key; all in one
// transaction. Answers whether any number changed.
bool renumberMembers(db::Database& db, const unitentry::CertificationKey& certification);

// Deletes the certification's UnitEvents row; its members, their race and ethnicity rows and its
// other programs go with it. Answers whether a row went.
bool deleteCertification(db::Database& db, const unitentry::CertificationKey& certification);

}  // namespace tic
