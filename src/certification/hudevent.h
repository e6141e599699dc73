#pragma once
// The unit's HUD event: the certification whose missing HUD data the certification window colours.
// A certification is the HUD event when its year is not before the HUD reporting year and no
// active certification of the unit has a later effective date in the same calendar year.
// Certifications sharing that latest date are all HUD events.
//
// Qt Core only.

#include <QDate>

#include "certification/entrykeys.h"

namespace tic {

// The latest effective date among the unit's active certifications of `year`; invalid when the
// unit has none in that year.
QDate latestActiveInYear(db::Database& db, const unitentry::UnitKey& unit, int year);

// Whether a certification of the unit effective on `date` is its HUD event. `reportingYear` is
// gReportingYear's year (0 when it holds no year: then no year is before it).
bool isHUDEvent(db::Database& db, const unitentry::UnitKey& unit, const QDate& date, int reportingYear);

// The year of gReportingYear; 0 when it is no year.
int reportingYearNumber(const QString& reportingYear);

}  // namespace tic
