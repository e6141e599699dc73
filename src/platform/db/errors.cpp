/*
 * Maps failures to Jet error numbers and throws them as AppError. raiseSqlite reads the extended
 * code and message of the failing handle, and errorNumberFor picks a number from the primary code.
 * Within that, constraintNumber refines constraint failures and sqlErrorNumber falls back to the
 * message text. A table name or the raw message is then pulled out, and describeError builds the
 * text that is thrown. raise takes that same last step for numbers known without SQLite.
 */
#include "platform/db/errors.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace db {

namespace {

// Name that SQLite puts after "no such table: " and the like.
QString nameAfter(const QString& message, const QString& prefix) {
    // Everything after the first occurrence of prefix, trimmed; empty when the prefix does not
    // occur.
    int at = message.indexOf(prefix);
    return at < 0 ? QString() : message.mid(at + prefix.size()).trimmed();
}

// Receives the full extended code, since the constraint kinds differ only in their upper bits;
// kinds not listed, such as CHECK, become ValidationRule.
int constraintNumber(int extendedCode) {
    switch (extendedCode) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_ROWID:
            return err::DuplicateKey;
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return err::RelatedRecordRequired;
        case SQLITE_CONSTRAINT_NOTNULL:
            return err::FieldRequired;
        default:
            return err::ValidationRule;
    }
}

int sqlErrorNumber(const QString& message) {
    struct Pattern {
        const char* text;
        int number;
    };
    // Checked in order by substring and the first hit wins: "near \"FROM\": syntax error" gives
    // SqlSyntaxError.
    static const Pattern patterns[] = {
        {"no such table", err::TableNotFound},
        {"no such column", err::SqlUnknownField},
        {"ambiguous column name", err::AmbiguousField},
        {"no such function", err::UndefinedFunction},
        {"duplicate column name", err::FieldDefinedTwice},
        {"syntax error", err::SqlSyntaxError},
        {"unrecognized token", err::SqlSyntaxError},
        {"incomplete input", err::SqlSyntaxError},
    };
    for (const auto& p : patterns) {
        if (message.contains(QLatin1String(p.text))) return p.number;
    }
    // Anchored on the whole message: "table Orders already exists" captures "table" and gives
    // TableExists, and "index Ix already exists" gives IndexExists.
    static const QRegularExpression exists(QStringLiteral("^(table|index) .* already exists$"));
    auto match = exists.match(message);
    if (match.hasMatch()) return match.captured(1) == QLatin1String("table") ? err::TableExists : err::IndexExists;
    return err::DbReservedError;
}

}  // namespace

int errorNumberFor(int extendedCode, const QString& message) {
    // The low byte is the primary result code: SQLITE_CONSTRAINT_UNIQUE (2067) & 0xff is 19, which
    // is SQLITE_CONSTRAINT, so every constraint kind lands in the first case.
    switch (extendedCode & 0xff) {
        case SQLITE_CONSTRAINT:
            return constraintNumber(extendedCode);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return err::CurrentlyLocked;
        case SQLITE_READONLY:
            return err::ReadOnlyObject;
        case SQLITE_CORRUPT:
            return err::DatabaseDamaged;
        case SQLITE_NOTADB:
            return err::UnrecognizedFormat;
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return err::DiskError;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return err::CannotOpenFile;
        case SQLITE_NOMEM:
            return err::OutOfMemory;
        case SQLITE_MISMATCH:
        case SQLITE_TOOBIG:
            return err::DataTypeConversion;
        case SQLITE_INTERRUPT:
            return err::OperationCanceled;
        case SQLITE_RANGE:
            return err::SqlUnknownField;
        default:
            // Codes with no case of their own, plain SQLITE_ERROR among them, are told apart by
            // their message.
            return sqlErrorNumber(message);
    }
}

QString describeError(int number, const QString& name) {
    // Without a name, every number gets its standard message unchanged.
    if (name.isEmpty()) return standardMessage(number);
    switch (number) {
        case err::DbFileNotFound:
            return QStringLiteral("Could not find file '%1'.").arg(name);
        case err::PathNotValid:
            return QStringLiteral(
                       "'%1' is not a valid path. Make sure that the path name is spelled correctly and that "
                       "you are connected to the server on which the file resides.")
                .arg(name);
        case err::FileInUse:
            return QStringLiteral("Could not use '%1'; file already in use.").arg(name);
        case err::DatabaseDamaged:
            return QStringLiteral(
                       "Cannot open database '%1'. It may not be a database that your application "
                       "recognizes, or the file may be corrupt.")
                .arg(name);
        case err::CannotOpenFile:
            return QStringLiteral(
                       "The database engine cannot open the file '%1'. It is already opened exclusively by "
                       "another user, or you need permission to view its data.")
                .arg(name);
        case err::TableNotFound:
            return QStringLiteral(
                       "The database engine cannot find the input table or query '%1'. Make sure it exists "
                       "and that its name is spelled correctly.")
                .arg(name);
        case err::TableExists:
            return QStringLiteral("Table '%1' already exists.").arg(name);
        case err::UnrecognizedFormat:
            return QStringLiteral("Unrecognized database format '%1'.").arg(name);
        case err::OpenedExclusively:
            return QStringLiteral(
                       "You attempted to open a database that is already opened exclusively by %1. Try "
                       "again when the database is available.")
                .arg(name);
        default:
            // Numbers without a name slot keep their message and carry the detail for the error log.
            return QStringLiteral("%1 (%2)").arg(standardMessage(number), name);
    }
}

// Every path throws, which is what the [[noreturn]] declaration relies on.
void raise(int number, const QString& name, const QString& source, std::source_location where) {
    throw AppError(number, describeError(number, name), source, where);
}

void raiseSqlite(sqlite3* handle, int code, const QString& source, std::source_location where) {
    // Without a handle, the code passed in is all there is.
    int extended = handle ? sqlite3_extended_errcode(handle) : code;
    // The handle's extended code is kept only when it has the same primary code as the failure
    // being reported; otherwise the passed code is used.
    if ((extended & 0xff) != (code & 0xff)) extended = code;
    // sqlite3_errstr gives only the generic text of the code, with no table or column name in it.
    QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(code));
    int number = errorNumberFor(extended, message);
    QString name;
    switch (number) {
        case err::TableNotFound:
            name = nameAfter(message, QStringLiteral("no such table:"));
            break;
        case err::TableExists:
            // Takes the words from index 1 through the third from the end: "table Orders already
            // exists" gives "Orders".
            name = message.section(QLatin1Char(' '), 1, -3);
            break;
        case err::DuplicateKey:
        case err::RelatedRecordRequired:
        case err::ReadOnlyObject:
        case err::DatabaseDamaged:
        case err::UnrecognizedFormat:
        case err::CannotOpenFile:
            break;  // Jet's own text says it all; these have no file name at hand here
        default:
            name = message;  // kept in the description for the error log
    }
    throw AppError(number, describeError(number, name), source, where);
}

}  // namespace db
