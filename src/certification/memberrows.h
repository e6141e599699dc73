#pragma once
// A household member's race and ethnicity rows: one row of Race or Ethnicities per designation,
// each carrying the whole member key and one code.

#include <QStringList>
#include <array>

#include "certification/entrykeys.h"

namespace unitentry {

// Box states by box index (index 0 unused): races 1-16, ethnicities 1-7.
using RaceBoxes = std::array<bool, 17>;
using EthnicityBoxes = std::array<bool, 8>;

// The member's stored codes, in ascending code order, as stored.
QStringList storedRaceCodes(db::Database& db, const MemberKey& member);
QStringList storedEthnicityCodes(db::Database& db, const MemberKey& member);

// The ethnicity boxes that stored codes check (a race code's box is membercodes::raceBoxOf; races
// are checked one by one, as their rules apply between them). A code of no box (unknown, empty,
// the placeholder) checks none and is left as it is by the writes below.
EthnicityBoxes ethnicityBoxesOf(const QStringList& codes);

// Brings the member's rows into line with the boxes: the placeholder "MISSING" goes, a cleared
// box loses its rows (under any spelling of its code), a checked box without a row gains one
// (RecordSource "Original", RecordDate today), rows of checked boxes and rows of codes of no box
// stay as they are. Runs inside the caller's transaction; the member row must exist.
void writeRaceRows(db::Database& db, const MemberKey& member, const RaceBoxes& boxes);
void writeEthnicityRows(db::Database& db, const MemberKey& member, const EthnicityBoxes& boxes);

}  // namespace unitentry
