// The small tables of the report file: code lists, the version record, the update register, the
// machine record of each property and the log of XML imports.

#include "common/reportschema_build.h"

namespace reportschema {

namespace {

db::TableDef lookupsTable()
{
    db::TableDef t{"Lookups", {text("Type", 50), text("Code", 50), text("Display"), yesNo("CA")}, {}, {}, {}};
    t.indexes = {index("Lookups", "TypeCode", {"Type", "Code"})};
    return t;
}

std::vector<db::FieldDef> countyFields()
{
    return {text("StateAbbrv", 2), text("CountyName", 100), text("DisplayedName", 150),
            text("CountyCode", 10), longInt("MSACode"), text("MSAName", 150)};
}

db::TableDef countyTable(const QString& name)
{
    db::TableDef t{name, countyFields(), {}, {}, {}};
    t.indexes = {index(name, "StateAbbrv", {"StateAbbrv"})};
    return t;
}

// Only the types the dialog offers; a second row of one type and class, or one without a type,
// is refused.
db::TableDef setAsideTypesTable()
{
    return db::TableDef{"cd_SetAsidesTypes",
                        {required(text("SetAsideClass", 10)), required(text("SetAsideType", 25))},
                        {"SetAsideClass", "SetAsideType"},
                        {},
                        {}};
}

// No key and no index: the version row is the first row an unordered read returns, which is the
// first row written.
db::TableDef fileInfoTable()
{
    return db::TableDef{"DB_FileInfo", {text("DB_Version", 50), yesNo("isCA_DB")}, {}, {}, {}};
}

db::TableDef updatesTable()
{
    return db::TableDef{
        "Updates", {text("Update", 100), date("UpdateDate"), yesNo("CA_Update"), yesNo("RAZ_Update")}, {}, {}, {}};
}

// One row per property, removed with it. PropNumber is a unique index rather than a NOT NULL key:
// older files gain the field by the in-place update, with no value in their existing rows.
db::TableDef sysParametersTable()
{
    return db::TableDef{"SysParameters",
                        {longInt("PropNumber"), text("UserName"), text("CPUName"),
                         text("ScreenResolutionClientHeight", 50), text("ScreenResolutionClientWidth", 50),
                         text("ScreenResolutionFullHeight", 50), text("ScreenResolutionFullWidth", 50),
                         text("NumMonitors", 50), text("OperatingSystem"), text("RAZVersion", 50)},
                        {},
                        {db::RelationDef{"Property", {"PropNumber"}, {"PropNumber"}}},
                        {index("SysParameters", "PropNumber", {"PropNumber"}, true)}};
}

db::TableDef xmlVerifyTable()
{
    return db::TableDef{"XMLVerify",
                        {text("XMLProjectID", 50),          longInt("RAZPropNumber"),
                         text("RAZPropSiteState", 2),       date("RecordDateTime"),
                         text("RAZPropName", 100),          text("OriginalDBPathFileName"),
                         text("NewDBPathFileName"),         date("XMLImportDate"),
                         text("XMLFileName"),               text("XMLVendor"),
                         date("XMLFileCreateDate"),         date("XMLReportStartDate"),
                         date("XMLReportEndDate"),          text("RecordType", 50),
                         integer("RAZ_Old_PropertyQty"),    integer("RAZ_Old_BuildingQty"),
                         integer("RAZ_Old_UnitQty"),        integer("RAZ_Old_EventQty"),
                         integer("RAZ_Trans_PropertyQty"),  integer("RAZ_Trans_BuildingQty"),
                         integer("RAZ_Trans_UnitQty"),      integer("RAZ_Trans_EventQty"),
                         date("RAZUnitEventsStartDate"),    date("RAZUnitEventsEndDate")},
                        {},
                        {},
                        {}};
}

}  // namespace

std::vector<db::TableDef> codeTables()
{
    return {lookupsTable(),      countyTable("cd_County"), countyTable("cd_County_OLD"),
            db::TableDef{"cd_VeltraneStates", {required(text("VeltraneState", 2))}, {"VeltraneState"}, {}, {}},
            setAsideTypesTable(), fileInfoTable(),         updatesTable(),
            sysParametersTable(), xmlVerifyTable()};
}

}  // namespace reportschema
