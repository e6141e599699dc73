#pragma once
// Saving an affiliate row from the California affiliate dialogs: the row, the name copies of the
// properties that link it when it was renamed, and the current property's saved-date stamp, in one
// transaction.

#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/db/database.h"
#include "propertyeditor/affiliatestore.h"

namespace caaffiliates {

struct Save {
    affiliates::AffiliateRecord record;  // key 0: a new row
    QString storedName;                  // the name the row had (an edited row); a change is a rename
    QDate today;
    int currentProperty = 0;  // whose FileSavedDate is stamped (0: none)
    QDateTime savedAt;
};

// Writes everything or nothing; answers the row's key.
int save(db::Database& db, affiliates::Kind kind, const Save& save);

}  // namespace caaffiliates
