#pragma once
// What closing the certification window writes: the unit's vacancy as its latest certification
// decides it, the unit's missing-HUD-data mark, the California unit types of its certifications,
// and the property's call for a new HUD verification. One transaction.
//
// Qt Core only.

#include <QString>
#include <optional>

#include "certification/entrykeys.h"

namespace tic {

// Whether the unit stood vacant on 31 December: its latest active certification is a move-out or
// transfer-out dated in the reporting year. Nothing when it has no active certification (the
// stored vacancy stands).
std::optional<bool> vacancyOnClose(db::Database& db, const unitentry::UnitKey& unit, int reportingYear);

// The unit's missing-HUD-data mark: "X" when its bedrooms or square footage are missing or one of
// its active certifications is marked; otherwise "".
QString unitHudMark(db::Database& db, const unitentry::UnitKey& unit);

// The California unit types: "LI" for each active certification that counts for the tax credit
// (HUDTaxCredit 1), and no type where "LI" stood on one that does not. Answers how many changed.
int mSetUnitType(db::Database& db, const unitentry::UnitKey& unit);

struct CloseResult {
    bool vacant = false;
    QString hudMark;
};

// The close's writes; raises the database's AppError (nothing written) on failure.
CloseResult closeUnit(db::Database& db, const unitentry::UnitKey& unit, int reportingYear, bool caMode);

}  // namespace tic
