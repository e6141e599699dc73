#pragma once
// Carrying a household forward into a new certification of the same unit. Phase "Carry" keeps
// the certification carried from while it is still the selected one; phase "Set" copies what it
// held into the new certification once the unit form has made it: the answers of its sections,
// its members with their race and ethnicity rows, and its other programs, in one transaction.
//
// Qt Core only.

#include <QString>

#include "certification/entrykeys.h"

namespace tic {

struct CarryForward {
    bool inProgress = false;  // phase "Carry" ran and phase "Set" has not
    unitentry::CertificationKey from;

    void clear() { *this = CarryForward{}; }
};

// Phase "Carry": the certification `from` is the one the new certification will carry.
CarryForward keepCarry(const unitentry::CertificationKey& from);

struct CarryCopy {
    int members = 0;
    int races = 0;
    int ethnicities = 0;
    int programs = 0;
    int duplicates = 0;  // rows the new certification held already, left as they were
};

// Phase "Set": copies into the certification `to`. Race rows "MISSING" or empty are not copied.
// Raises the database's AppError (nothing copied) on failure.
CarryCopy applyCarry(db::Database& db, const CarryForward& carry, const unitentry::CertificationKey& to);

}  // namespace tic
