/*
 * Fills the code lists of a new report file through the caller's db::Database, issuing one
 * parameterised INSERT per row. The Lookups rows come from five group builders merged once into a
 * static list. seedCodeLists fixes the order: the DB_FileInfo version row first, then lookups,
 * counties, states, set-aside types and the update register. relationshipLookups, templateLookups
 * and updateRegisterRows return static vectors by reference, so every caller shares one copy.
 */
#include "common/reportseeds.h"

#include "common/reportschema.h"
#include "common/statecodes.h"

namespace {

std::vector<LookupRow> eventRows()
{
    // CA marks the types the California edition offers; "Move Out" holds False, as the unit form
    // writes it there at every load.
    return {
        {"EVENT", "MI", "Move In", true},        {"EVENT", "MO", "Move Out", false},
        {"EVENT", "TI", "Transfer In", true},    {"EVENT", "TO", "Transfer Out", true},
        {"EVENT", "R", "Recertification", true}, {"EVENT", "IC", "Initial", true},
        {"EVENT", "IR", "Interim", false},       {"EVENT", "SELF", "SELF", true},
        {"EVENT", "THIF", "THIF", false},
    };
}

std::vector<LookupRow> memberStatusRows()
{
    // The MT rows use {type, code, {}, false, false}: empty display, CA false and hasDisplay
    // false, so insertLookup writes Null into Display. The other rows leave ca and hasDisplay at
    // their defaults, false and true.
    return {
        {"DISABLED", "D", "1-Disabled"},       {"DISABLED", "ND", "2-Not Disabled"},
        {"DISABLED", "TDR", "3-Did not respond"}, {"DISABLED", "MT", {}, false, false},
        {"SPECIAL", "D", "Disabled"},          {"SPECIAL", "MT", {}, false, false},
        {"SPECIAL", "TDR", "Did not respond"},
    };
}

std::vector<LookupRow> ethnicityRows()
{
    return {
        {"ETH", "H", "1-Hispanic or Latino"},
        {"ETH", "PR", "1a-Puerto Rican"},
        {"ETH", "C", "1b-Cuban"},
        {"ETH", "MAC", "1c-Mexican, Mexican American, Chicano/a"},
        {"ETH", "O", "1d-Another Hispanic, Latino/a or Spanish Origin"},
        {"ETH", "N", "2-Not Hispanic or Latino"},
        {"ETH", "TDR", "3-Did not respond"},
        {"ETHCA", "H", "Hispanic or Latino"},
        {"ETHCA", "N", "Not Hispanic or Latino"},
        {"ETHCA", "PR", "Puerto Rican"},
        {"ETHCA", "C", "Cuban"},
        {"ETHCA", "MAC", "Mexican, Mexican American, Chicano/a"},
        {"ETHCA", "O", "Another Hispanic, Latino/a or Spanish Origin"},
        {"ETHCA", "TDR", "Did Not Respond"},
    };
}

std::vector<LookupRow> raceRows()
{
    return {
        {"RACE", "W", "1-White"},
        {"RACE", "B", "2-Black/African American"},
        {"RACE", "AI", "3-American Indian/Alaska Native"},
        {"RACE", "AIND", "4a-Asian Indian"},
        {"RACE", "ACH", "4b-Chinese"},
        {"RACE", "AF", "4c-Filipino"},
        {"RACE", "AJ", "4d-Japanese"},
        {"RACE", "AK", "4e-Korean"},
        {"RACE", "AV", "4f-Vietnamese"},
        {"RACE", "AO", "4g-Other Asian"},
        {"RACE", "PNH", "5a-Native Hawaiian"},
        {"RACE", "PGC", "5b-Guamanian or Chamorro"},
        {"RACE", "PS", "5c-Samoan"},
        {"RACE", "PO", "5d-Other Pacific Islander"},
        {"RACE", "O", "6-Other"},
        {"RACE", "TDR", "8-Did not respond"},
    };
}

// Groups are appended in a fixed order: EVENT, RELATE, DISABLED and SPECIAL, ETH and ETHCA, then
// RACE. The relationship rows are copied in from their static list.
std::vector<LookupRow> allLookups()
{
    std::vector<LookupRow> rows;
    for (const auto& group :
         {eventRows(), relationshipLookups(), memberStatusRows(), ethnicityRows(), raceRows()})
        rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

void insertLookup(db::Database& db, const LookupRow& row)
{
    // When hasDisplay is false, the Display parameter is a default db::Value, which the LookupRow
    // comment gives as Null.
    db.execute("INSERT INTO [Lookups] ([Type], [Code], [Display], [CA]) VALUES (?, ?, ?, ?)",
               {row.type, row.code, row.hasDisplay ? db::Value(row.display) : db::Value(), row.ca});
}

}  // namespace

const std::vector<LookupRow>& relationshipLookups()
{
    static const std::vector<LookupRow> rows{
        {"RELATE", "C", "Child/Dependent"},
        {"RELATE", "F", "Foster Child/Adult"},
        {"RELATE", "H", "Head of Household"},
        {"RELATE", "K", "Co-Head"},
        {"RELATE", "L", "Live-In caretaker"},
        {"RELATE", "N", "None of the above"},
        {"RELATE", "O", "Other Family Member"},
        {"RELATE", "S", "Spouse"},
        {"RELATE", "U", "Unborn Child/Anticipated Adoption or Foster"},
    };
    return rows;
}

const std::vector<LookupRow>& templateLookups()
{
    // Built once, on the first call, from allLookups; later calls return the same vector.
    static const std::vector<LookupRow> rows = allLookups();
    return rows;
}

const std::vector<UpdateRegisterRow>& updateRegisterRows()
{
    static const std::vector<UpdateRegisterRow> rows{
        {"RHTF to RHRF", false, true},
        {"Relationships", true, true},
        {"NewRaceDesignations", true, true},
    };
    return rows;
}

void seedLookups(db::Database& db)
{
    for (const auto& row : templateLookups())
        insertLookup(db, row);
}

// "DL" is accepted where older data carry it, but it is no state to offer for new entries.
void seedStates(db::Database& db)
{
    for (const auto& code : veltraneStateCodes()) {
        if (code != "DL")
            db.execute("INSERT INTO [cd_VeltraneStates] ([VeltraneState]) VALUES (?)", {code});
    }
}

void seedSetAsideTypes(db::Database& db)
{
    // Six Income and six Other types give twelve rows, each paired with its class. The table's key
    // on class and type refuses a repeated pair.
    const QStringList income{"20", "30", "40", "50", "60", "80"};
    const QStringList other{"Disabled", "Elderly", "Farmworker", "Homeless", "Large Family", "Special Needs"};
    for (const auto& [setAsideClass, types] : {std::pair{"Income", income}, std::pair{"Other", other}}) {
        for (const auto& type : types)
            db.execute("INSERT INTO [cd_SetAsidesTypes] ([SetAsideClass], [SetAsideType]) VALUES (?, ?)",
                       {setAsideClass, type});
    }
}

void seedVersionRow(db::Database& db)
{
    db.execute("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES (?, ?)", {kReportFileVersion, false});
}

void seedUpdateRegister(db::Database& db)
{
    // Every row records the same date from updateRegisterDate, so a new file shows all three
    // migrations as already done.
    for (const auto& row : updateRegisterRows())
        db.execute("INSERT INTO [Updates] ([Update], [UpdateDate], [CA_Update], [RAZ_Update]) VALUES (?, ?, ?, ?)",
                   {row.name, updateRegisterDate(), row.caUpdate, row.razUpdate});
}

void seedCodeLists(db::Database& db, const std::filesystem::path& countiesCsv)
{
    seedVersionRow(db);  // first, so that an unordered read of DB_FileInfo returns it first
    seedLookups(db);
    // The returned row count is not used here. A missing or malformed csv throws, leaving the
    // whole build to the caller's transaction.
    seedCounties(db, countiesCsv);
    seedStates(db);
    seedSetAsideTypes(db);
    seedUpdateRegister(db);
}
