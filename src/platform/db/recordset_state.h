#pragma once
// The shared inside of a Recordset: the query, its rows, the position and the pending edit.

#include <QHash>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/recordset.h"

namespace db {

class Connection;

struct Recordset::State {
    struct Column {
        QString name;
        QString table;     // the table it comes from, empty for an expression
        QString origin;    // its name in that table
        QString declType;  // its declared type there
        bool updatable = false;
    };
    struct Row {
        std::vector<Value> values;
        std::int64_t rowid = 0;
        bool deleted = false;
    };

    std::shared_ptr<Connection> conn;
    QString sql;
    Params params;
    std::vector<Column> columns;
    QString table;       // where edits go; empty when the set is read-only
    QString rowidAlias;  // the table's INTEGER PRIMARY KEY (AutoNumber) field, if any
    std::vector<Row> rows;
    long pos = 0;  // -1 before the first row, rows.size() after the last

    EditMode mode = EditMode::None;
    std::vector<Value> buffer;
    std::vector<bool> changed;
    long lastModified = -1;

    // Runs the query (again) and goes to the first row.
    void load();

    int columnIndex(const QString& name) const;  // 3265 when there is none
    // Names looked up before, as the callers spell them: a loop over many rows asks for the same
    // few fields of every row. Emptied whenever the columns are described again.
    mutable QHash<QString, int> foundColumns;
    long size() const { return static_cast<long>(rows.size()); }
    long liveCount() const;
    long nextLive(long from) const;  // first live row after `from`, else size()
    long prevLive(long from) const;  // last live row before `from`, else -1
    bool atRow() const { return pos >= 0 && pos < size(); }
    Row& currentRow();  // 3021 without a row, 3167 when it is deleted
    void dropEdit();

    // Editing (recordset_edit.cpp).
    void writeEdit();
    void writeNew();
    void reloadRow(Row& row);
    std::vector<Value> newRowBuffer();
};

// A record set's errors name DAO's record set as their source.
[[noreturn]] inline void recordsetFail(int number, const QString& name = {}) { raise(number, name, kRecordsetSource); }

// The inside of a record set that was never opened is Jet's "object not set".
inline Recordset::State& stateOf(const std::shared_ptr<Recordset::State>& s) {
    if (!s) recordsetFail(err::ObjectNotSet);
    return *s;
}

}  // namespace db
