// Record set editing: Edit/AddNew, field assignment with Jet's conversions, Update and Delete.

#include <sqlite3.h>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/recordset_state.h"
#include "platform/db/statement.h"

namespace db {

namespace {

// edit, addNew and remove all pass through here. An empty table means load found no single table
// to write to, which gives the read-only error.
Recordset::State& editable(const std::shared_ptr<Recordset::State>& s) {
    auto& st = stateOf(s);
    if (st.table.isEmpty()) recordsetFail(err::ReadOnlyObject);
    return st;
}

// Trims first, so " 12.5 " gives 12.5. Text that does not parse gives nullopt, which forColumn
// turns into a conversion error.
std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    double d = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A value as the field's Jet type stores it (see schema.h for the declared types).
Value forColumn(const Value& v, const QString& declType) {
    // Types are matched by substring of the upper-cased declared type, in this order. "INTEGER
    // YESNO" hits YESNO first and becomes a bool, so it never reaches the INT branch.
    const QString type = declType.toUpper();
    if (type.contains(QLatin1String("YESNO"))) return Value(v.toBool());
    const bool date = type.contains(QLatin1String("DATETIME"));
    const bool integer = type.contains(QLatin1String("INT"));
    const bool real = type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
                      type.contains(QLatin1String("DOUB"));
    const bool text = v.type() == Value::Type::Text;
    // On "TEXT(50) COLLATE NOCASE" or the Memo "TEXT COLLATE NOCASE", the number 42 is stored as
    // the text "42". Null and text pass through unchanged.
    if (!date && !integer && !real) {
        // Text and Memo fields take a number as its text; untyped columns take the value as it is.
        return type.startsWith(QLatin1String("TEXT")) && !v.isNull() && !text ? Value(v.toString()) : v;
    }
    // For number and date columns, Null or blank text stores Null; no conversion is tried.
    if (v.isNull() || (text && v.toString().trimmed().isEmpty())) return {};
    if (date) {
        QDateTime dt = v.toDateTime();
        if (!dt.isValid()) recordsetFail(err::DataTypeConversion, v.toString());
        return Value(dt);
    }
    // Text is parsed as a number; any other value is taken by its numeric value.
    std::optional<double> n = text ? numberIn(v.toString()) : std::optional<double>(v.toDouble());
    if (!n) recordsetFail(err::DataTypeConversion, v.toString());
    // An integer column stores the parsed number through Value's integer conversion. For example,
    // the text "7" on INTEGER gives 7.
    return integer ? Value(static_cast<long long>(Value(*n).toLongLong())) : Value(*n);
}

// Runs the expression as a one-column SELECT. No row, or any AppError, yields Null, so a default
// that cannot be evaluated leaves its field Null.
Value evaluate(Connection& c, const QString& expression) {
    try {
        Statement st(c, QStringLiteral("SELECT ") + expression);
        return st.step() ? st.column(0) : Value();
    } catch (const AppError&) {
        return {};
    }
}

// What SQLite would give the table's next row: above the highest row id, and with AUTOINCREMENT
// above every number used before.
std::int64_t nextAutoNumber(Connection& c, const QString& table) {
    // One above the highest row id; for example, a highest rowid of 41 gives 42.
    std::int64_t next =
        evaluate(c, QStringLiteral("(SELECT max(rowid) FROM %1)").arg(quoteName(table))).toLongLong() + 1;
    // tryPrepare is used because sqlite_sequence may be absent. An invalid statement then keeps
    // the max(rowid) result.
    Statement used = Statement::tryPrepare(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
    if (used.isValid()) {  // the table exists once any AUTOINCREMENT table does
        used.bind({table});
        // For example, rows up to 41 with a sequence of 50 (left by deleted rows) give 51.
        if (used.step()) next = std::max(next, used.column(0).toLongLong() + 1);
    }
    return next;
}

// Keeps `number` from any other insert into an AUTOINCREMENT table by counting it as handed out, as
// Jet does: a cancelled AddNew uses its number up. (A table without AUTOINCREMENT has no such count;
// there only other AddNews of this connection keep away from it.)
void holdAutoNumber(Connection& c, const QString& table, std::int64_t number) {
    Statement autoincrement(c, QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' "
                                              "AND name = ? AND sql LIKE '%AUTOINCREMENT%'"));
    autoincrement.bind({table});
    // Only a table whose CREATE text contains AUTOINCREMENT gets its sequence touched.
    if (!autoincrement.step() || autoincrement.column(0).toLongLong() == 0) return;
    // The UPDATE only ever raises seq, and the INSERT below covers a table with no sequence row
    // yet. Together they leave seq at least `number`.
    Statement lift(c, QStringLiteral("UPDATE main.sqlite_sequence SET seq = ?1 WHERE name = ?2 AND seq < ?1"));
    lift.bind({static_cast<long long>(number), table});
    lift.run();
    Statement add(c, QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT ?2, ?1 WHERE NOT EXISTS "
                                    "(SELECT 1 FROM main.sqlite_sequence WHERE name = ?2)"));
    add.bind({static_cast<long long>(number), table});
    add.run();
}

}  // namespace

std::vector<Value> Recordset::State::newRowBuffer() {
    std::vector<Value> values(columns.size());
    // Each table column's default SQL text is matched to an updatable set column through its
    // origin, ignoring case, and then evaluated. Columns without a default stay Null.
    Statement info(*conn, QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?)"));
    info.bind({table});
    while (info.step()) {
        QString name = info.column(0).toString();
        Value defaultSql = info.column(1);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].updatable && !defaultSql.isNull() &&
                columns[i].origin.compare(name, Qt::CaseInsensitive) == 0)
                values[i] = evaluate(*conn, defaultSql.toString());
        }
    }
    return values;
}

void Recordset::State::reloadRow(Row& row) {
    QStringList names;
    std::vector<size_t> indexes;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].updatable) {
            names << quoteName(columns[i].origin);
            indexes.push_back(i);
        }
    }
    // Starting from the buffer keeps the values of non-updatable columns such as expressions.
    // Updatable ones are then replaced by what is stored, picking up defaults, trigger rounding
    // and cascades. If the rowid finds no row, the buffer values stand.
    row.values = buffer;
    Statement st(
        *conn,
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(QStringLiteral(", ")), quoteName(table)));
    st.bind({static_cast<long long>(row.rowid)});
    if (st.step()) {
        for (size_t k = 0; k < indexes.size(); ++k) row.values[indexes[k]] = st.column(static_cast<int>(k));
    }
}

void Recordset::State::writeEdit() {
    // Raises for no row or a deleted row before any SQL is built.
    Row& row = currentRow();
    QStringList sets;
    Params params;
    std::int64_t newRowid = row.rowid;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!changed[i]) continue;
        sets << quoteName(columns[i].origin) + QStringLiteral(" = ?");
        params.push_back(buffer[i]);
        // Changing the AutoNumber field changes the row id too, so the new id must be known for
        // the reload.
        if (!rowidAlias.isEmpty() && columns[i].origin.compare(rowidAlias, Qt::CaseInsensitive) == 0)
            newRowid = buffer[i].toLongLong();
    }
    if (!sets.isEmpty()) {
        // The row id goes last, matching the final placeholder after the SET list.
        params.push_back(static_cast<long long>(row.rowid));
        Statement st(
            *conn,
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteName(table), sets.join(QStringLiteral(", "))));
        st.bind(params);
        st.run();
        // No changed row means the rowid is gone. The error skips update's dropEdit, so the edit
        // stays pending.
        if (sqlite3_changes(conn->handle()) == 0) recordsetFail(err::RecordDeleted);
    }
    // With nothing changed no SQL runs, but the row is still read back.
    row.rowid = newRowid;
    reloadRow(row);
    lastModified = pos;
}

void Recordset::State::writeNew() {
    QStringList names;
    Params params;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (changed[i]) {
            names << quoteName(columns[i].origin);
            params.push_back(buffer[i]);
        }
    }
    // With no field set, the insert uses only the table's defaults.
    QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table))
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(quoteName(table), names.join(QStringLiteral(", ")),
                                             QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    Statement st(*conn, sql);
    st.bind(params);
    st.run();
    Row row;
    row.rowid = sqlite3_last_insert_rowid(conn->handle());
    reloadRow(row);
    // The new row is appended. A position past the end moves to the new end so eof stays true; any
    // other position is kept, so the current row stays the one before addNew.
    bool wasAtEnd = pos >= size();
    rows.push_back(std::move(row));
    if (wasAtEnd) pos = size();
    lastModified = size() - 1;
}

void Recordset::edit() {
    auto& s = editable(state_);
    s.dropEdit();
    // A copy of the current row's values. currentRow raises for no row or a deleted row, after the
    // old edit is already dropped.
    s.buffer = s.currentRow().values;
    s.changed.assign(s.columns.size(), false);
    s.mode = EditMode::Edit;
}

void Recordset::addNew() {
    auto& s = editable(state_);
    s.dropEdit();
    s.buffer = s.newRowBuffer();
    s.changed.assign(s.columns.size(), false);
    // Only a table with an AutoNumber field that appears in the set as an updatable column gets a
    // number up front.
    if (!s.rowidAlias.isEmpty()) {
        for (size_t i = 0; i < s.columns.size(); ++i) {
            if (!s.columns[i].updatable || s.columns[i].origin.compare(s.rowidAlias, Qt::CaseInsensitive) != 0)
                continue;
            // The number the insert will take, readable now as DAO makes it.
            const std::int64_t number = s.conn->reserveAutoNumber(s.table, nextAutoNumber(*s.conn, s.table));
            holdAutoNumber(*s.conn, s.table, number);
            s.buffer[i] = static_cast<long long>(number);
            // Marked changed, so the insert writes this exact number rather than letting SQLite
            // choose one.
            s.changed[i] = true;
        }
    }
    s.mode = EditMode::Add;
}

void Recordset::set(const QString& name, const Value& value) {
    auto& s = stateOf(state_);
    int index = s.columnIndex(name);
    // The name is checked first, so an unknown field gives the not-in-collection error even
    // outside an edit.
    if (s.mode == EditMode::None) recordsetFail(err::UpdateWithoutEdit);
    const auto& column = s.columns[static_cast<size_t>(index)];
    if (!column.updatable) recordsetFail(err::FieldNotUpdatable, column.name);
    // A failed conversion raises before the buffer or the changed flags are touched.
    s.buffer[static_cast<size_t>(index)] = forColumn(value, column.declType);
    s.changed[static_cast<size_t>(index)] = true;
}

void Recordset::update() {
    auto& s = stateOf(state_);
    if (s.mode == EditMode::None) recordsetFail(err::UpdateWithoutEdit);
    if (s.mode == EditMode::Edit)
        s.writeEdit();
    else
        s.writeNew();
    // Reached only after a successful write; an exception skips it and the edit stays pending.
    s.dropEdit();
}

void Recordset::cancelUpdate() {
    auto& s = stateOf(state_);
    if (s.mode == EditMode::None) recordsetFail(err::UpdateWithoutEdit);
    s.dropEdit();
}

void Recordset::remove() {
    auto& s = editable(state_);
    s.dropEdit();
    auto& row = s.currentRow();
    Statement st(*s.conn, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(s.table)));
    st.bind({static_cast<long long>(row.rowid)});
    st.run();
    // The row stays in rows, so bookmarks stay indexes, and pos is unchanged, so the deleted row
    // stays current until the next move.
    row.deleted = true;
    if (sqlite3_changes(s.conn->handle()) == 0) recordsetFail(err::RecordDeleted);
}

}  // namespace db
