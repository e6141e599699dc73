/*
 * Holds the report-file table definitions, built once from the property, event and code groups,
 * and looks up tables and fields by exact, case-sensitive name.
 */
#include "common/reportschema.h"

#include "common/reportschema_build.h"
#include "platform/apperror.h"

namespace {

std::vector<db::TableDef> allTables()
{
    std::vector<db::TableDef> tables;
    for (auto group : {reportschema::propertyTables(), reportschema::eventTables(), reportschema::codeTables()})
        tables.insert(tables.end(), group.begin(), group.end());
    return tables;
}

[[noreturn]] void notFound(const QString& name)
{
    throw AppError(err::ItemNotInCollection, standardMessage(err::ItemNotInCollection) + " (" + name + ")",
                   "Dovrekin");
}

}  // namespace

const std::vector<db::TableDef>& reportFileTables()
{
    // This function-local static is built on the first call, and the returned reference stays
    // valid for the whole run.
    static const std::vector<db::TableDef> tables = allTables();
    return tables;
}

const db::TableDef& reportTable(const QString& name)
{
    for (const auto& table : reportFileTables()) {
        if (table.name == name)
            return table;
    }
    // Reached only when no table matched; notFound throws AppError, so no reference is returned.
    notFound(name);
}

const db::FieldDef& reportField(const QString& table, const QString& field)
{
    for (const auto& def : reportTable(table).fields) {
        if (def.name == field)
            return def;
    }
    notFound(table + "." + field);
}
