// Running a record set's query and working out whether and where its rows can be written.

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/recordset_state.h"
#include "platform/db/sqltext.h"
#include "platform/db/statement.h"

namespace db {

namespace {

std::vector<Recordset::State::Column> describeColumns(const Statement& st, int count) {
    std::vector<Recordset::State::Column> out;
    for (int i = 0; i < count; ++i)
        out.push_back({st.columnName(i), st.columnTable(i), st.columnOrigin(i), st.columnDeclType(i), false});
    return out;
}

// The one table that the fields come from, or empty when there are none or several.
QString soleTable(const std::vector<Recordset::State::Column>& columns) {
    QString table;
    for (const auto& c : columns) {
        if (c.table.isEmpty()) continue;
        if (!table.isEmpty() && table.compare(c.table, Qt::CaseInsensitive) != 0) return {};
        table = c.table;
    }
    return table;
}

// The query with the row id of `table` as an extra last column, or an invalid statement.
Statement withRowid(Connection& c, const QString& sql, const QString& table, int count) {
    auto at = rowidInsertPoint(sql);
    if (at) {
        for (const QString& id : {QStringLiteral("rowid"), quoteName(table) + QStringLiteral(".rowid")}) {
            Statement st =
                Statement::tryPrepare(c, sql.left(*at) + QStringLiteral(", ") + id + QLatin1Char(' ') + sql.mid(*at));
            if (st.isValid() && st.columnCount() == count + 1 &&
                st.columnTable(count).compare(table, Qt::CaseInsensitive) == 0)
                return st;
        }
    }
    return Statement::tryPrepare(c, QString());
}

}  // namespace

void Recordset::State::load() {
    dropEdit();
    Statement plain(*conn, sql);
    const int count = plain.columnCount();
    if (count == 0) raise(err::InvalidOperation, sql);  // an action query has no rows to show
    columns = describeColumns(plain, count);
    foundColumns.clear();
    QString target = conn->readOnly() ? QString() : soleTable(columns);
    Statement keyed = target.isEmpty() ? Statement::tryPrepare(*conn, QString()) : withRowid(*conn, sql, target, count);
    Statement& st = keyed.isValid() ? keyed : plain;
    table = keyed.isValid() ? target : QString();

    st.bind(params);
    rows.clear();
    while (st.step()) {
        Row row;
        for (int i = 0; i < count; ++i) row.values.push_back(st.column(i));
        if (!table.isEmpty()) {
            Value id = st.column(count);
            if (id.type() != Value::Type::Integer)
                table.clear();  // rows of a view or subquery: nothing to write back to
            row.rowid = id.toLongLong();
        }
        rows.push_back(std::move(row));
    }
    for (auto& c : columns)
        c.updatable = !table.isEmpty() && !c.origin.isEmpty() && c.table.compare(table, Qt::CaseInsensitive) == 0;
    rowidAlias = table.isEmpty() ? QString() : conn->schema().rowidAlias(*conn, table);
    pos = 0;
    lastModified = -1;
}

int Recordset::State::columnIndex(const QString& name) const {
    if (const auto found = foundColumns.constFind(name); found != foundColumns.constEnd()) return found.value();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return foundColumns[name] = static_cast<int>(i);
    }
    // "Table.Field" picks one of two fields of the same name, as DAO names them in a join.
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& c = columns[i];
        if (!c.table.isEmpty() && (c.table + QLatin1Char('.') + c.name).compare(name, Qt::CaseInsensitive) == 0)
            return foundColumns[name] = static_cast<int>(i);
    }
    raise(err::ItemNotInCollection, name, kRecordsetSource);
}

Recordset Database::openRecordset(const QString& sql, const Params& params) {
    connection();  // 91 when not open
    Recordset rs;
    rs.state_ = std::make_shared<Recordset::State>();
    rs.state_->conn = conn_;
    rs.state_->sql = sql;
    rs.state_->params = params;
    rs.state_->load();
    return rs;
}

}  // namespace db
