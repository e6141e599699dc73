#pragma once
// The current property's set-aside election as the program-wide code gMinSetAsideElection.

#include <QString>
#include <optional>

#include "platform/db/value.h"

// 50 for "20/50" (or a stored 50), 60 for "40/60" (or 60), 99 for income averaging ("Average
// Income", "Inc Avg" or a stored 99), 0 for anything else: the property has no election.
// The code always comes from the property's own record, never from the property before it.
short setAsideElectionCode(const db::Value& minSetAsideElection);

// True for a code under which certifications may be entered (50, 60 or 99).
bool hasSetAsideElection(short code);

// The election as the windows show it and certifications keep it: 50 "20/50", 60 "40/60",
// 99 "Average Income"; nothing for any other code.
std::optional<QString> setAsideElectionName(short code);

// The help on the set-aside election that the property and building windows show.
QString setAsideHelpText();
