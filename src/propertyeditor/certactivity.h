#pragma once
// The administrator's income-averaging commands on a property's certifications: those dated
// before the day the property started income averaging are marked not active (they then drop out
// of the lists, checks, reports and transfer), or every certification is marked active again.
// Each command is one transaction that also stamps the property's FileSavedDate.

#include <QDate>
#include <QDateTime>

#include "platform/db/database.h"

namespace certactivity {

// Marks the property's certifications dated strictly before `before` not active; answers how
// many it found (0: nothing was changed, nothing stamped).
int setNotActiveBefore(db::Database& db, int propNumber, const QDate& before, const QDateTime& savedAt);

// Marks every certification of the property active again; answers how many there are (0:
// nothing was changed, nothing stamped).
int setAllActive(db::Database& db, int propNumber, const QDateTime& savedAt);

}  // namespace certactivity
