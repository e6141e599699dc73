#pragma once
// The states the property editor offers and the counties of a state, from the report file's code
// tables.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/database.h"

namespace statecounty {

// cd_VeltraneStates, in code order.
QStringList offeredStates(db::Database& db);

struct County {
    QString displayedName;
    int countyCode = 0;  // the number the code begins with, 0 when none
    int msaCode = 0;     // 0: in no metropolitan statistical area
    QString msaName;
};

// The counties of one state, by DisplayedName; none for an empty or unknown state.
std::vector<County> countiesOf(db::Database& db, const QString& state);

}  // namespace statecounty
