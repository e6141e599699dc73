#pragma once
// Turning SQLite results into the Jet error numbers that the program's handlers test.

#include <QString>
#include <source_location>

#include "platform/apperror.h"

struct sqlite3;

namespace db {

inline const QString kDatabaseSource = QStringLiteral("DAO.Database");
inline const QString kRecordsetSource = QStringLiteral("DAO.Recordset");

// The Jet number for an extended SQLite result code and its message text.
int errorNumberFor(int extendedCode, const QString& message);

// The description of a Jet error with the file, table or other name filled in where Jet names it.
QString describeError(int number, const QString& name = {});

// Raises `number` with its description; `name` is the file or object it concerns.
[[noreturn]] void raise(int number, const QString& name = {}, const QString& source = kDatabaseSource,
                        std::source_location where = std::source_location::current());

// Raises the error of the last failed call on `handle`, mapped to its Jet number.
[[noreturn]] void raiseSqlite(sqlite3* handle, int code, const QString& source = kDatabaseSource,
                              std::source_location where = std::source_location::current());

}  // namespace db
