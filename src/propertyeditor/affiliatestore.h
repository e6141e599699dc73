#pragma once
// Reading and writing the affiliate rows of a report file (owners, general partners, management
// companies) and the properties' links to them.

#include <QDate>
#include <QStringList>
#include <map>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/value.h"
#include "propertyeditor/affiliatekinds.h"

namespace affiliates {

// The names (PropName, "" for Null) of every stored property that links the row `key`, in the
// file's order.
QStringList linkedPropertyNames(db::Database& db, Kind kind, int key);

// Deletes the row `key` and, in the same transaction, sets the link of every property that names
// it to Null (and, with `clearNameCopies`, their copy of its name to ""); a failure leaves both as
// they were. A key that names no row unlinks and deletes nothing.
void deleteAffiliate(db::Database& db, Kind kind, int key, bool clearNameCopies = false);

// Whether another row of the kind (not `ownKey`) bears the name; letter case does not count.
bool affiliateNameTaken(db::Database& db, Kind kind, const QString& name, int ownKey);

// One affiliate row as an editor holds it: its key (0 until it is first written) and the fields
// the editor shows.
struct AffiliateRecord {
    int key = 0;
    std::map<QString, db::Value> fields;
};

// The row `key`; nothing when the table holds no such row.
std::optional<AffiliateRecord> loadAffiliate(db::Database& db, Kind kind, int key);

// Writes the record (adds it when its key is 0, else updates that row) with RecordSource
// "Original" and RecordDate `today`, and answers the row's key.
int saveAffiliate(db::Database& db, Kind kind, const AffiliateRecord& record, const QDate& today);

}  // namespace affiliates
