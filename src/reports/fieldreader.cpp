/*
 * Finds a literal's column once and reuses it. On a miss, operator[] searches the field names
 * without regard to case, caches the position under the literal's address, and throws
 * ItemNotInCollection when no name matches.
 */
#include "reports/fieldreader.h"

#include <QStringList>
#include <algorithm>

#include "platform/apperror.h"

namespace reportdb {

db::Value FieldReader::operator[](const char* name) const {
    auto found = columns_.find(name);
    if (found == columns_.end()) {
        const QStringList names = rows_.fieldNames();
        const auto at = std::find_if(names.begin(), names.end(), [name](const QString& field) {
            return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        });
        if (at == names.end()) {
            throw AppError(err::ItemNotInCollection, QLatin1String(name));
        }
        found = columns_.emplace(name, static_cast<int>(at - names.begin())).first;
    }
    return rows_.field(found->second);
}

}  // namespace reportdb
