/*
 * SourceTable::read decides which table to read: the named table, or the fallback when the named
 * one is empty. It records that table's column names and indexes each position under both the
 * exact name and the case-folded name. It then loads every row, ordered by rowid, into a RowStore
 * sized to the column count. The column, value and row lookups afterwards work only on these
 * copies in memory.
 */
#include "xmlimport/interimsource.h"

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"

namespace {

bool holdsRows(db::Database& interim, const QString& table) {
    return !interim.scalar(QStringLiteral("SELECT 1 FROM [%1] LIMIT 1").arg(table)).isNull();
}

}  // namespace

SourceTable SourceTable::read(db::Database& interim, const QString& table, const QString& fallback) {
    SourceTable t;
    // When the fallback is empty, the operands of || stop before holdsRows, so no query is run.
    t.name_ = fallback.isEmpty() || holdsRows(interim, table) ? table : fallback;
    t.columns_ = interim.fieldNames(t.name_);
    for (int i = 0; i < t.columns_.size(); ++i) {
        t.index_.insert(t.columns_[i], i);
        t.index_.insert(t.columns_[i].toCaseFolded(), i);
    }
    t.rows_ = RowStore(static_cast<int>(t.columns_.size()));
    QStringList bracketed;
    for (const QString& c : t.columns_) {
        bracketed << QLatin1Char('[') + c + QLatin1Char(']');
    }
    db::Statement read(
        interim.connection(),
        QStringLiteral("SELECT %1 FROM [%2] ORDER BY rowid").arg(bracketed.join(QStringLiteral(", ")), t.name_));
    while (read.step()) {
        t.rows_.appendFrom(read);
    }
    t.rows_.squeeze();
    return t;
}

int SourceTable::column(const QString& name) const {
    const auto exact = index_.constFind(name);
    // The exact name is looked up first, then the case-folded name, and -1 is returned when
    // neither is found.
    return exact != index_.constEnd() ? *exact : index_.value(name.toCaseFolded(), -1);
}

// Column -1 gives Null, so reading a column the table lacks yields Null instead of failing.
db::Value SourceTable::value(int row, int column) const { return column < 0 ? db::Value() : rows_.value(row, column); }

std::vector<db::Value> SourceTable::row(int row) const {
    std::vector<db::Value> values;
    values.reserve(static_cast<std::size_t>(columns_.size()));
    for (int c = 0; c < columns_.size(); ++c) {
        values.push_back(rows_.value(row, c));
    }
    return values;
}
