#pragma once
// Small builders for the report-file table definitions, shared by the reportschema_*.cpp files.

#include "platform/db/schema.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace reportschema {

// Jet's types as the report file uses them. Text widths are the entry fields' limits; 255 (Jet's
// largest text) where no entry field limits a text.
db::FieldDef text(const QString& name, int size = 255);
db::FieldDef integer(const QString& name);  // Integer (16-bit): codes and small counts
db::FieldDef longInt(const QString& name);  // Long (32-bit): keys, links and whole numbers
db::FieldDef dbl(const QString& name);      // Double: percentages
db::FieldDef currency(const QString& name); // amounts in dollars and cents
db::FieldDef date(const QString& name);     // Date/Time
db::FieldDef yesNo(const QString& name);    // Yes/No, NOT NULL DEFAULT 0
db::FieldDef counter(const QString& name);  // AutoNumber, the table's own key

// The same definition, NOT NULL: every field of a key.
db::FieldDef required(db::FieldDef field);

// RecordSource, RecordDate, XMLVersion, XMLImportDate, UpgradedFrom.
void addProvenance(std::vector<db::FieldDef>& fields);

// An index named as Jet names it, per table (the database layer makes the SQLite name unique).
db::IndexDef index(const QString& table, const QString& name, const QStringList& fields, bool unique = false);

// The key fields of a certification and a member as the member-level tables name them, and the
// matching fields of the parent tables.
QStringList eventKeyMemberLevel();  // PropNumber, BIN, UnitNumber, EventDate, EventType, EventNumber
QStringList eventKeyUnitLevel();    // PropNumber, BldgNumber, UnitID, EventDate, EventType, EventNumber
// The member key: ProjectId, PropNumber, BIN, BldgState, UnitNumber, EventDate, EventType,
// EventNumber, MemberID, HUD_MemberNumber, the ten fields on which the race and ethnicity
// relations rest.
QStringList memberKey();

// The member-level key fields, NOT NULL, with ProjectId and BldgState in their places, in the
// order every member-level table lists them. In memberKeyFields ProjectId and BldgState belong to
// the key too: NOT NULL, with an empty text when a writer gives none.
std::vector<db::FieldDef> eventKeyFieldsMemberLevel();
std::vector<db::FieldDef> memberKeyFields();

// The tables of each group, in creation order.
std::vector<db::TableDef> propertyTables();  // Property, affiliates, AdditionalSetAsides, Buildings, Units
std::vector<db::TableDef> eventTables();     // UnitEvents, Member, Race, Ethnicities, OtherProgram
std::vector<db::TableDef> codeTables();      // code lists, DB_FileInfo, Updates, SysParameters, XMLVerify

}  // namespace reportschema
