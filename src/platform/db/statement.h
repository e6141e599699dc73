#pragma once
// One prepared SQLite statement with its bound parameters; finalized when it goes.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/db/value.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace db {

class Connection;

Value valueOf(sqlite3_value* value);

// What running a statement does besides reading, as SQLite reports it while the statement is
// prepared: the tables whose rows it inserts or updates (its triggers' and relations' writes
// included), and whether it changes the schema or a transaction (DDL, BEGIN, ROLLBACK, PRAGMA...).
struct StatementEffects {
    QStringList written;
    bool changesState = false;
};

class Statement {
public:
    // Prepares one statement, or takes the connection's kept one of the same text. Text after it (a
    // second statement) is error 3142, as in Jet.
    Statement(Connection& conn, const QString& sql);
    // Prepares without raising, or takes the kept one; isValid() tells whether it worked (for
    // probing a rewritten query).
    static Statement tryPrepare(Connection& conn, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    // The tables whose rows a run inserts or updates, by its triggers and relations too.
    const QStringList& writtenTables() const { return effects_.written; }
    // Binds in order; a count that differs from the statement's placeholders is error 3061.
    void bind(const std::vector<Value>& params);
    // True while there is a row. A run that writes rows first lets the rules on written values
    // stand for the tables it writes.
    bool step();
    void run();   // steps to the end
    void reset();

    int columnCount() const;
    Value column(int index) const;
    // The current row's column as SQLite holds it, for readers that keep values in a form of their
    // own: its type (a BLOB is Text, as column() reads it), and the value as a number or as UTF-8
    // bytes (valid until the next step).
    Value::Type columnType(int index) const;
    std::int64_t columnInteger(int index) const;
    double columnReal(int index) const;
    QByteArrayView columnUtf8(int index) const;
    QString columnName(int index) const;
    QString columnTable(int index) const;     // the table a plain column comes from, else empty
    QString columnOrigin(int index) const;    // its name in that table
    QString columnDeclType(int index) const;  // its declared type there
    bool isReadOnly() const;

private:
    Statement(Connection& conn) : conn_(&conn) {}
    int prepare(const QByteArray& utf8, const char** tail);
    Connection* conn_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;               // the text it was prepared from; it goes back to the connection's kept statements
    std::int64_t schema_ = -1;  // the schema version it was prepared under
    StatementEffects effects_;
    std::uint64_t rulesChecked_ = 0;  // the connection's rules epoch when the write rules were last made sure of
};

}  // namespace db
