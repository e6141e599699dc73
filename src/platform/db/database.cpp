/*
 * Gives callers a handle over the shared Connection of a file. Each query builds a Statement on
 * that connection, binds the parameters and runs it. Closing a handle drops only its own share.
 * Transaction keeps its own share and nests as named savepoints, rolling back when destroyed
 * unless commit() released the savepoint.
 */
#include "platform/db/database.h"

#include <sqlite3.h>
#include <unistd.h>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/statement.h"

namespace db {

Database Database::open(const std::filesystem::path& file, bool readOnly) {
    return Database(Connection::open(file, readOnly));
}

Database Database::create(const std::filesystem::path& file) { return Database(Connection::create(file)); }

Database Database::openOrCreate(const std::filesystem::path& file, const std::vector<TableDef>& tables) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return open(file);
    Database db;
    try {
        db = create(file);
    } catch (const AppError& e) {
        if (e.number != err::FileAlreadyExists) throw;
        // FileAlreadyExists means the file appeared between the exists check and create, so it is
        // opened instead.
        return open(file);  // another copy made it just now
    }
    try {
        Transaction job(db);
        for (const auto& t : tables) db.createTable(t);
        job.commit();
    } catch (...) {
        // The path is read before close(), because path() on a closed handle raises 91.
        std::filesystem::path made = db.path();
        db.close();
        ::unlink(made.c_str());
        throw;
    }
    return db;
}

bool Database::isReadOnly() const { return connection().readOnly(); }

std::filesystem::path Database::path() const { return connection().path(); }

void Database::close() { conn_.reset(); }

Connection& Database::connection() const {
    if (!conn_) raise(err::ObjectNotSet);
    return *conn_;
}

int Database::execute(const QString& sql, const Params& params) {
    Connection& c = connection();
    Statement st(c, sql);
    // A statement with columns that writes nothing is a SELECT; one that writes and also returns
    // columns still runs.
    if (st.columnCount() > 0 && st.isReadOnly()) raise(err::CannotExecuteSelect);
    st.bind(params);
    st.run();
    return sqlite3_changes(c.handle());
}

Value Database::scalar(const QString& sql, const Params& params) {
    Statement st(connection(), sql);
    st.bind(params);
    return st.step() && st.columnCount() > 0 ? st.column(0) : Value();
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(connection().handle()); }

bool Database::inTransaction() const { return sqlite3_get_autocommit(connection().handle()) == 0; }

Transaction::Transaction(Database& db) : db_(db), conn_(db.conn_) {
    Connection& c = db.connection();
    // The per-connection counter keeps nested names distinct: dovrekin_1, then dovrekin_2.
    savepoint_ = QStringLiteral("dovrekin_%1").arg(c.nextSavepointId());
    c.exec(QStringLiteral("SAVEPOINT ") + savepoint_);
}

Transaction::~Transaction() {
    if (done_ || !conn_) return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE must follow.
        conn_->exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
        conn_->exec(QStringLiteral("RELEASE ") + savepoint_);
    } catch (...) {
        // An outer transaction that ended first took this savepoint with it; nothing is left to undo.
    }
}

void Transaction::commit() {
    if (done_) return;
    conn_->exec(QStringLiteral("RELEASE ") + savepoint_);
    // Set only after RELEASE succeeds, so a failed commit is still rolled back by the destructor.
    done_ = true;
}

}  // namespace db
