#pragma once
// Finding the old rows that belong to a certification or a member. The old files kept no relations,
// so the rows are matched by their key fields as the old database compared them: text without
// letter case, numbers by value, dates by the day; and a Null only matches a Null.

#include <QString>
#include <unordered_map>
#include <vector>

#include "platform/db/recordset.h"

namespace upgrade {

enum class KeyKind { Text, Number, Date };

struct KeyField {
    QString name;
    KeyKind kind;
};

using Key = std::vector<KeyField>;

// The certification key of UnitEvents, and the same fields as the member-level tables name them.
Key certificationKey();
Key certificationKeyMemberLevel();
// A member's key in the member-level tables: the certification key and MemberID.
Key memberKeyMemberLevel();

// The key of the record set's current row, as one comparable text.
QString keyOf(const db::Recordset& rows, const Key& key);
// The same text for values given in the key's order.
QString keyOfValues(const std::vector<db::Value>& values, const Key& key);

// The bookmarks of every row of `rows`, grouped by key, each group in the rows' order.
std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> groupByKey(db::Recordset& rows, const Key& key);

}  // namespace upgrade
