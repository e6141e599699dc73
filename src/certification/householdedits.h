#pragma once
// Changes the certification window makes to a household directly: deleting a member, and taking
// the upgraded mark off a certification once its household is entered member by member.
//
// Each is one transaction that also stamps the property's FileSavedDate; a failure leaves the file
// as it was.
//
// Qt Core only.

#include "certification/entrykeys.h"

namespace tic {

// Deletes the member with its Race and Ethnicities rows. False when the member was no longer
// there (nothing written).
bool deleteMember(db::Database& db, const unitentry::MemberKey& member);

// Empties the certification's UpgradedFrom: from now on its occupancy is counted from its members.
void clearUpgradedFrom(db::Database& db, const unitentry::CertificationKey& certification);

}  // namespace tic
