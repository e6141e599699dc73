#pragma once
// The report file's layout, defined once: every table of the current generation ("5.0.0") with its
// fields, keys, indexes and relations. The build generates the template Quarnelis.dat from it, new
// report files are made from it, and the in-place update takes the definitions of the fields and
// tables it adds to older files from it.
//
// Keys: Property is keyed by its AutoNumber PropNumber; every table below it repeats the whole key
// of its parent (no surrogate keys) and is related to the parent with ON UPDATE CASCADE ON DELETE
// CASCADE, so deleting a property, building, unit, certification or member deletes everything
// below it, and renaming a BIN, unit, certification or member carries the new key down.
// The member-level tables (Member, Race, Ethnicities, OtherProgram) name the building and unit
// fields BIN and UnitNumber; their relations map them onto BldgNumber and UnitID.
// Key fields are NOT NULL. ProjectID/ProjectId and BldgState are copies that travel with the key
// but are not part of it, except in the member key: a member is keyed by all ten of ProjectId,
// PropNumber, BIN, BldgState, UnitNumber, EventDate, EventType, EventNumber, MemberID and
// HUD_MemberNumber, and its Race and Ethnicities rows refer to it by the ten (there ProjectId and
// BldgState hold an empty text when a writer gives none). The affiliate links of Property (PropOwnerNumber, PropGpNumber,
// PropMngmntNumber) have no foreign key: they hold Null or 0 for "none", and deleting an
// affiliate sets them to Null in code.

#include "platform/db/schema.h"

#include <QString>
#include <filesystem>
#include <vector>

// The layout version of a current report file, as DB_FileInfo's version row holds it.
inline constexpr const char* kReportFileVersion = "5.0.0";

// Every table of a current report file, parents before children.
const std::vector<db::TableDef>& reportFileTables();

// One table by its exact name. An unknown name raises AppError 3265 (item not found in this collection).
const db::TableDef& reportTable(const QString& name);

// One field of a table by exact names (3265 when either is unknown). The in-place update appends
// missing fields with these definitions.
const db::FieldDef& reportField(const QString& table, const QString& field);

// Creates a new report file: every table, index and relation, and the seeded code lists, the
// version row and the update register (see reportseeds.h), in one transaction. The counties come
// from `countiesCsv` (state,statefp,countyfp,countyname,classfp). The file must not exist (58);
// on any failure no file is left behind.
void createReportFile(const std::filesystem::path& file, const std::filesystem::path& countiesCsv);
