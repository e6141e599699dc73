#pragma once
// Deriving the HUD fields of the processed certifications and converting the interim tables into
// certifications and household members, both on the open interim database.

namespace db {
class Database;
}

// Derives, unit by unit and for the reporting period gXMLReportingStartDate to
// gXMLReportingEndDate, the most recent certification and qualification values of the interim
// XMLUnitEvents rows. False when it reported a damaged or locked database, so the import must not
// go on. Not built yet: derives nothing.
bool m3_HUDDeriveData(db::Database& interim);

// Converts the interim tables XMLUnitEvents, XMLOtherProgram, XMLMember, XMLMember_Race and
// XMLMember_Ethnicities into the interim database's UnitEvents, OtherProgram, Member, Race and
// Ethnicities. False when it reported a damaged or locked database. Not built yet: converts nothing.
bool m4_ProcessXMLto_RAZ(db::Database& interim);
