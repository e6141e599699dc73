#pragma once
// The columns the processing writes into each interim table it adds rows to, in the order it
// writes them. A column not listed keeps the table's default.

#include <QStringList>
#include <vector>

#include "platform/db/schema.h"

namespace interimcolumns {

// The certification's HUD program columns, each copied as the file gives it.
const QStringList& hudPrograms();

const QStringList& property();
const QStringList& buildings();
const QStringList& units();
const QStringList& unitEvents();
const QStringList& otherPrograms();
const QStringList& members();
const QStringList& memberCodes(const QString& codeColumn);  // "Race" or "Ethnicity"

// The interim tables as a row writer sees them: only the listed columns, each of the interim
// table's type, texts without a length limit (the vendor's text is kept whole until the import is
// completed).
std::vector<db::TableDef> writeTables();

}  // namespace interimcolumns
