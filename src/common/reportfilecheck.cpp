/*
 * Runs read-only checks on a candidate report file: the core tables are present, SQLite's
 * quick_check passes, the layout matches reportFileTables(), and the permissions allow writing.
 * Table lookups go through the file's own list of names, so a letter-case difference is tolerated
 * and field queries use the file's spelling.
 */
#include "common/reportfilecheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include "common/reportschema.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace reportcheck {

namespace {

const QString kVersionTable = QStringLiteral("DB_FileInfo");

// The file's own spelling of a table name, "" when it has no such table.
QString tableNamed(const QStringList& tables, const QString& name) {
    for (const QString& table : tables) {
        if (table.compare(name, Qt::CaseInsensitive) == 0) {
            return table;
        }
    }
    return {};
}

// The version table is allowed to be absent in both modes; with beforeUpdate, any table that the
// in-place update would create is also allowed to be absent.
bool mayBeMissing(const QString& table, bool beforeUpdate) {
    return table == kVersionTable || (beforeUpdate && updatedb::updateAddsTable(table));
}

}  // namespace

bool hasReportTables(const db::Database& db) {
    const QStringList tables = db.tableNames();
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Member"}) {
        if (!tables.contains(QString::fromLatin1(table), Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

bool isIntact(db::Database& db) {
    try {
        // quick_check answers with the single text "ok" when it finds nothing; any other answer,
        // or an error while reading, fails.
        return db.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const AppError&) {
        return false;
    }
}

QString missingFromLayout(const db::Database& db, bool beforeUpdate) {
    const QStringList tables = db.tableNames();
    for (const db::TableDef& table : reportFileTables()) {
        const QString present = tableNamed(tables, table.name);
        if (present.isEmpty()) {
            if (mayBeMissing(table.name, beforeUpdate)) {
                continue;
            }
            return table.name;
        }
        const QStringList fields = db.fieldNames(present);
        for (const db::FieldDef& field : table.fields) {
            if (!fields.contains(field.name, Qt::CaseInsensitive) &&
                !(beforeUpdate && updatedb::updateAddsField(table.name, field.name))) {
                return table.name + QLatin1Char('.') + field.name;
            }
        }
    }
    return {};
}

bool isReadOnlyFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        return false;  // the open that follows tells what is wrong
    }
    // The file counts as unwritable when no write bit is set at all, even for a user the system
    // would let write, or when access() says this user cannot write.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace reportcheck
