/*
 * Takes a sorted snapshot of every PropNumber before an import writes. On cancel, it deletes in
 * one transaction each property flagged NewImportProp whose number is not in that snapshot,
 * summing the counts that execute returns. The snapshot must be taken first, and a property it
 * holds stays even when flagged.
 */
#include "reportfile/xmlimportcancel.h"

#include <algorithm>

#include "platform/db/database.h"

namespace xmlimportcancel {

std::vector<qint64> propertiesBefore(const std::filesystem::path& reportFile) {
    db::Database db = db::Database::open(reportFile);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT [PropNumber] FROM [Property]"));
    std::vector<qint64> numbers;
    while (!rs.eof()) {
        numbers.push_back(rs[QStringLiteral("PropNumber")].toLongLong());
        rs.moveNext();
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int removeImportedProperties(const std::filesystem::path& reportFile, std::vector<qint64> before) {
    // Sorted again so that binary_search holds for a list built elsewhere.
    std::sort(before.begin(), before.end());
    db::Database db = db::Database::open(reportFile);
    db::Transaction tx(db);
    db::Recordset marked =
        db.openRecordset(QStringLiteral("SELECT [PropNumber] FROM [Property] WHERE [NewImportProp] <> 0"));
    int removed = 0;
    while (!marked.eof()) {
        const qint64 number = marked[QStringLiteral("PropNumber")].toLongLong();
        if (!std::binary_search(before.begin(), before.end(), number)) {
            removed += db.execute(QStringLiteral("DELETE FROM [Property] WHERE [PropNumber] = ?"), {number});
        }
        marked.moveNext();
    }
    marked.close();
    tx.commit();
    return removed;
}

}  // namespace xmlimportcancel
