#pragma once
// The code lists of the unit form (certification types, relationships, disability codes) and the
// code-list rows it needs in every report file.

#include <QString>

#include "platform/datacontrol.h"
#include "platform/db/database.h"

namespace unitentry {

// The certification types the edition offers, ordered by their display text: Move In, Move Out,
// Transfer In, Transfer Out, Recertification, Initial, and in the California edition the
// self-certification.
RecordSource eventTypeList(bool caMode);

// The relationships a member may be given. A head of household has none to choose (its
// relationship is fixed); every other member may have any but "H".
RecordSource relationList(short headOfHousehold, const QString& mode, bool newCertification);

// Every disability code.
RecordSource disabledList();

// The rows the form relies on: a disability code "MT" (the blank answer) and "Move Out" marked as
// no California type. Writes only what a file lacks, in one transaction, so a file that has them
// (every file made by this program) is not written to at all. A file without a "Move Out" row is
// left without one.
void ensureEntryCodeRows(db::Database& db);

}  // namespace unitentry
