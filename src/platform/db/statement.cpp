/*
 * Wraps one sqlite3_stmt. Construction first asks the connection for a kept statement of the same
 * text under the current schema version, and otherwise prepares the text after
 * quoteKeywordFunctions while the connection's authorizer records the statement's effects. bind,
 * step and the column readers then work on that handle, with step telling the connection before a
 * write and after a change of state. On destruction a statement prepared from one whole text goes
 * back to the connection; any other is finalized.
 */
#include "platform/db/statement.h"

#include <sqlite3.h>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/sqltext.h"

namespace db {

namespace {

// A null C string, which SQLite gives for an expression's table or origin, becomes an empty
// QString.
QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// What is left after a statement: only blanks, semicolons and comments are allowed.
bool onlyFiller(sqlite3* handle, const char* tail) {
    while (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* rest = nullptr;
        // Preparing the rest yields no statement when it holds only blanks, semicolons or
        // comments, and rest then moves past them. Example: a tail "; -- note" gives no statement
        // and a rest at its end, so the loop ends with true; a real statement or an error gives
        // false.
        int rc = sqlite3_prepare_v2(handle, tail, -1, &next, &rest);
        if (rc != SQLITE_OK || next) {
            sqlite3_finalize(next);
            return false;
        }
        if (rest == tail) break;
        tail = rest;
    }
    return true;
}

}  // namespace

Value valueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return Value(static_cast<long long>(sqlite3_value_int64(value)));
        case SQLITE_FLOAT:
            return Value(sqlite3_value_double(value));
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // A BLOB is read as UTF-8 text, as Statement::column does; the text is fetched before
            // its byte count so the count is of the UTF-8 form.
            const char* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return Value(QString::fromUtf8(data, sqlite3_value_bytes(value)));
        }
        default:
            return {};
    }
}

// The tables a statement writes are what the connection's authorizer reports while it is prepared.
int Statement::prepare(const QByteArray& utf8, const char** tail) {
    // Reports go into effects_ only between these two calls, so the prepares onlyFiller makes of
    // the tail add nothing to them.
    effects_ = {};
    conn_->collectEffects(&effects_);
    const int rc = sqlite3_prepare_v2(conn_->handle(), utf8.constData(), static_cast<int>(utf8.size()), &stmt_, tail);
    conn_->collectEffects(nullptr);
    return rc;
}

Statement::Statement(Connection& conn, const QString& sql) : conn_(&conn) {
    schema_ = conn.schemaVersion();
    // A kept statement of this text is used as it is, without preparing again.
    stmt_ = conn.takePrepared(sql, schema_, effects_);
    if (stmt_) {
        sql_ = sql;
        return;
    }
    // SQLite gets the rewritten text while sql_ keeps the caller's, so kept statements go back
    // under the text callers pass.
    const QByteArray utf8 = quoteKeywordFunctions(sql).toUtf8();
    const char* tail = nullptr;
    int rc = prepare(utf8, &tail);
    if (rc != SQLITE_OK) raiseSqlite(conn.handle(), rc);
    // Trailing text finalizes the prepared statement before raising, so no handle is left behind.
    if (!onlyFiller(conn.handle(), tail)) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        raise(err::TextAfterStatement);
    }
    // A text of only blanks or comments prepares without error to no statement.
    if (!stmt_) raise(err::SqlSyntaxError, QStringLiteral("empty statement"));
    sql_ = sql;
}

Statement Statement::tryPrepare(Connection& conn, const QString& sql) {
    Statement s(conn);
    // An empty text gives an invalid statement without asking SQLite.
    if (sql.isEmpty()) return s;
    s.schema_ = conn.schemaVersion();
    s.stmt_ = conn.takePrepared(sql, s.schema_, s.effects_);
    if (s.stmt_) {
        s.sql_ = sql;
        return s;
    }
    const QByteArray utf8 = quoteKeywordFunctions(sql).toUtf8();
    const char* tail = nullptr;
    // On failure the handle is dropped, so isValid() is false.
    if (s.prepare(utf8, &tail) != SQLITE_OK) {
        sqlite3_finalize(s.stmt_);
        s.stmt_ = nullptr;
    } else if (s.stmt_ && onlyFiller(conn.handle(), tail)) {
        s.sql_ = sql;  // kept when done, as one whole statement
    }
    return s;
}

Statement::~Statement() {
    // Only statements that remember their text go back to the connection; sqlite3_finalize does
    // nothing on null, so a moved-from or unprepared statement finalizes nothing.
    if (stmt_ && !sql_.isEmpty()) {
        conn_->keepPrepared(sql_, stmt_, schema_, effects_);
    } else {
        sqlite3_finalize(stmt_);
    }
}

Statement::Statement(Statement&& other) noexcept
    : conn_(other.conn_),
      stmt_(other.stmt_),
      sql_(std::move(other.sql_)),
      schema_(other.schema_),
      effects_(std::move(other.effects_)),
      rulesChecked_(other.rulesChecked_) {
    // The source is left with no handle and no text, so its destructor finalizes nothing.
    other.stmt_ = nullptr;
}

void Statement::bind(const std::vector<Value>& params) {
    // SQLite numbers parameters from 1, hence i + 1 below. Example: "WHERE a = ? AND b = ?" with
    // one value raises the count error before anything is bound.
    int expected = sqlite3_bind_parameter_count(stmt_);
    if (expected != static_cast<int>(params.size()))
        raise(err::SqlUnknownField,
              QStringLiteral("the statement takes %1 parameters, %2 given").arg(expected).arg(params.size()));
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
            case Value::Type::Null:
                rc = sqlite3_bind_null(stmt_, i + 1);
                break;
            case Value::Type::Integer:
                rc = sqlite3_bind_int64(stmt_, i + 1, v.toLongLong());
                break;
            case Value::Type::Real:
                rc = sqlite3_bind_double(stmt_, i + 1, v.toDouble());
                break;
            case Value::Type::Text: {
                QByteArray utf8 = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 goes at the end of this
                // case.
                rc = sqlite3_bind_text64(stmt_, i + 1, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
        }
        if (rc != SQLITE_OK) raiseSqlite(conn_->handle(), rc);
    }
}

bool Statement::step() {
    // The write check runs only for a statement that writes, only at the start of a run
    // (sqlite3_stmt_busy is 0 before the first step and after the last), and once per rules epoch,
    // so a kept statement run many times checks once until the connection's rules change.
    if (!effects_.written.isEmpty() && sqlite3_stmt_busy(stmt_) == 0 && rulesChecked_ != conn_->rulesEpoch()) {
        conn_->beforeWrite(effects_.written);
        rulesChecked_ = conn_->rulesEpoch();
    }
    int rc = sqlite3_step(stmt_);
    // Runs after each step of a DDL or transaction statement, before a failing step raises.
    if (effects_.changesState) conn_->stateMayHaveChanged();
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    raiseSqlite(conn_->handle(), rc);
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // Parameters go back to NULL, so a reused statement binds nothing left over from its last run.
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

Value Statement::column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
            return Value(static_cast<long long>(sqlite3_column_int64(stmt_, index)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(stmt_, index));
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // Text is fetched before its byte count so the count is of the UTF-8 form.
            const char* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            return Value(QString::fromUtf8(data, sqlite3_column_bytes(stmt_, index)));
        }
        default:
            return {};
    }
}

Value::Type Statement::columnType(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
            return Value::Type::Integer;
        case SQLITE_FLOAT:
            return Value::Type::Real;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            return Value::Type::Text;
        default:
            return Value::Type::Null;
    }
}

std::int64_t Statement::columnInteger(int index) const { return sqlite3_column_int64(stmt_, index); }

double Statement::columnReal(int index) const { return sqlite3_column_double(stmt_, index); }

QByteArrayView Statement::columnUtf8(int index) const {
    const char* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, index));
}

QString Statement::columnName(int index) const { return text(sqlite3_column_name(stmt_, index)); }

QString Statement::columnTable(int index) const {
    // Columns from temp or attached databases, and expressions, which have no database name, give
    // empty.
    if (text(sqlite3_column_database_name(stmt_, index)) != QLatin1String("main")) return {};
    return text(sqlite3_column_table_name(stmt_, index));
}

QString Statement::columnOrigin(int index) const { return text(sqlite3_column_origin_name(stmt_, index)); }

QString Statement::columnDeclType(int index) const { return text(sqlite3_column_decltype(stmt_, index)); }

bool Statement::isReadOnly() const { return sqlite3_stmt_readonly(stmt_) != 0; }

}  // namespace db
