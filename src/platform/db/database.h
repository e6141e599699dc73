#pragma once
// A report file or side database: SQLite with Jet's behaviour where the program relies on it.
//
// - open() never creates a file: a missing file is error 3024. create() makes a new empty one.
// - One shared connection per file within this process; a lock file beside it makes a second
//   running copy get 3045 "file already in use".
// - Foreign keys are on; every value goes in as a bound parameter.
// - Errors are AppError with Jet/VB numbers (see platform/apperror.h).

#include "platform/apperror.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/db/value.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace db {

class Connection;  // the shared SQLite handle of one file
class Recordset;

using Params = std::vector<Value>;

class Database {
public:
    Database() = default;  // not open

    // Opens an existing database file. Missing: 3024; a folder that does not exist: 3044;
    // in use by another running copy: 3045; not a database: 3343; damaged: 3049; no permission: 3051;
    // the lock file cannot be made: 3050; an empty name: 52.
    // The lock file is "<file name>.ldb" beside the file (Quarnelis.raz -> Quarnelis.raz.ldb); it
    // exists while the file is open and is removed when the last handle closes.
    static Database open(const std::filesystem::path& file, bool readOnly = false);
    // Creates a new empty database file (error 58 when it exists already) and opens it.
    static Database create(const std::filesystem::path& file);
    // Opens the file when it exists, otherwise creates it and runs `tables` to give it its schema.
    // A creation that fails part way removes the file again, so the next call starts afresh.
    static Database openOrCreate(const std::filesystem::path& file, const std::vector<TableDef>& tables);

    bool isOpen() const { return conn_ != nullptr; }
    bool isReadOnly() const;
    std::filesystem::path path() const;  // canonical
    void close();                        // this handle only; the file is released when its last handle closes

    // Every call on a handle that is not open is error 91. One statement per call: text after it is 3142.
    // Action query (INSERT, UPDATE, DELETE, DDL). Returns the number of rows changed. A SELECT is 3065.
    int execute(const QString& sql, const Params& params = {});
    // Runs a query and returns its rows; an updatable record set when it selects from one table
    // (see recordset.h). The record set keeps the file open while it lives. An action query is 3219.
    Recordset openRecordset(const QString& sql, const Params& params = {});
    // First column of the first row, Null when there is no row.
    Value scalar(const QString& sql, const Params& params = {});
    std::int64_t lastInsertId() const;

    // Definitions. Names compare exactly, letter case included, as the version probes need.
    bool tableExists(const QString& table) const;
    QStringList tableNames() const;
    bool fieldExists(const QString& table, const QString& field) const;
    QStringList fieldNames(const QString& table) const;
    void createTable(const TableDef& table);  // with its indexes, relation indexes and currency triggers
    void addField(const QString& table, const FieldDef& field);
    void createIndex(const IndexDef& index);  // SQLite name "<table>_<name>"; existing: 3284
    // Refuses (3303) a table that other tables' relations refer to: with foreign keys on, dropping
    // it would delete their rows.
    void dropTable(const QString& table);

    bool inTransaction() const;

    // Compacts a closed file: VACUUM INTO a temporary file beside it, flushed and checked, then an
    // atomic rename over the original, which is never missing at any instant. On any failure the
    // original stays as it was and the temporary file is removed. Errors as open(); a file open in
    // this or another running copy is 3356 ("opened exclusively by ..."), the number Jet's
    // compaction gives and the program's compaction handlers test.
    static void compact(const std::filesystem::path& file);

    // For Recordset and Transaction.
    Connection& connection() const;

private:
    friend class Transaction;
    explicit Database(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
    std::shared_ptr<Connection> conn_;
};

// A transaction; nests as savepoints. Rolls back unless commit() ran (so an exception that leaves
// the scope undoes the job). A second commit() does nothing.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    std::shared_ptr<Connection> conn_;  // kept, so that a rollback still works after db_.close()
    QString savepoint_;
    bool done_ = false;
};

}  // namespace db
