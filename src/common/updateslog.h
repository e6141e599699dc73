#pragma once
// The update history: table [Updates] of SystemLog.dat, one row per outcome that the update check
// or the Updater records.

#include <QString>

#include "platform/db/database.h"

struct UpdatesRow {
    db::Value number;  // the update's number, a fixed code, or Null when it is not known
    QString version;
    QString updateDate;
    QString subject;
    QString text;
};

db::TableDef updatesTable();
// SystemLog.dat of the program folder, made with the table when it is missing (as is the table).
db::Database openUpdatesLog();
// Adds the row with today's date in `DateUpdated`.
void gAddUpdatesRow(db::Database& log, const UpdatesRow& row);
