/*
 * Names the two log database files in the program folder, defines the columns of the AppError
 * table, and opens a log database so that each requested table exists before a row is written.
 */
#include "errortrap/modZizeVedi_logtables.h"

#include "platform/paths.h"

namespace modZizeVedi {

std::filesystem::path systemLogPath() { return paths::programFolder() / "SystemLog.dat"; }

std::filesystem::path errorLogPath() { return paths::programFolder() / "ErrorLog.dat"; }

db::TableDef appErrorTable() {
    using db::FieldType;
    db::TableDef t;
    t.name = QStringLiteral("AppError");
    for (const char* name : {"AppPath", "AppName", "AppVersion", "UserName", "CPUName"}) {
        // The identifying texts are capped at 255 characters, while the line and error numbers
        // further down are stored as text of up to 50.
        t.fields.push_back({QString::fromLatin1(name), FieldType::Text, 255, false, {}});
    }
    // Names joined by " << " along a component's chain can be long.
    for (const char* name : {"Module", "Procedure"}) {
        t.fields.push_back({QString::fromLatin1(name), FieldType::Memo, 0, false, {}});
    }
    t.fields.push_back({QStringLiteral("LineNumber"), FieldType::Text, 50, false, {}});
    t.fields.push_back({QStringLiteral("ErrNumber"), FieldType::Text, 50, false, {}});
    for (const char* name : {"ErrText", "ErrType", "ErrSource"}) {
        t.fields.push_back({QString::fromLatin1(name), FieldType::Memo, 0, false, {}});
    }
    t.fields.push_back({QStringLiteral("XMLVendor"), FieldType::Text, 255, false, {}});
    t.fields.push_back({QStringLiteral("Date"), FieldType::DateTime, 0, false, {}});
    return t;
}

db::Database openLogDatabase(const std::filesystem::path& file, const std::vector<db::TableDef>& tables) {
    // The table list goes to openOrCreate as well, for a file that does not exist yet.
    db::Database database = db::Database::openOrCreate(file, tables);
    for (const db::TableDef& table : tables) {
        // Tables the file already has are left untouched, so a caller may pass tables that are
        // already there.
        if (!database.tableExists(table.name)) {
            database.createTable(table);
        }
    }
    return database;
}

}  // namespace modZizeVedi
