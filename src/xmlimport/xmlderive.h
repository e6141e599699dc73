#pragma once
// Deriving the HUD fields of the processed certifications and converting the interim tables into
// certifications and household members, both on the open interim database, each in one
// transaction: a step that fails leaves the interim database as the step found it.

#include <functional>

namespace db {
class Database;
}

// Derives the 140 percent answer of the recertifications of the reporting period
// gXMLReportingStartDate to gXMLReportingEndDate, and (unless the file is of version 2.0) the
// qualification values and the most recent income certification of each unit's certifications,
// in the interim XMLUnitEvents rows. The unit's whole history is read once. `advance` is called
// once per unit of the interim Units table and pass (the progress bar). False after any error
// (a damaged or locked database is told): the import must not go on.
bool m3_HUDDeriveData(db::Database& interim, const std::function<void()>& advance = {});

// Converts the interim certifications of the property gPropNumber that the edition's window
// selects, with their household members, the members' races and ethnicities and (when marked)
// their other programs, into the interim database's UnitEvents, Member, Race, Ethnicities and
// OtherProgram, and sets each unit's isVacant. In the California edition the self-certifications
// are marked "SELF" first, so the converted rows carry the type. A row whose key the target holds
// already ends its certification's turn. False after any error (a damaged or locked database is told).
bool m4_ProcessXMLto_RAZ(db::Database& interim);

// The California edition's marking of the self-certifications of the property gPropNumber on its
// own: each interim certification with IsSelfCertification 1 takes the type "SELF", with its
// household and programs. The conversion marks them itself; nothing else calls this. In the RAZ
// edition it does nothing. False after any error (a damaged or locked database is told).
bool m2_ConvertSELF(db::Database& interim);
