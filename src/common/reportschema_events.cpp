// The lower half of the report file: certifications (UnitEvents), their household members, the
// members' race and ethnicity codes, and the certifications' other programs.

#include "common/reportschema_build.h"

namespace reportschema {

namespace {

// The unit-level form of the certification key uses BldgNumber and UnitID where the member-level
// tables use BIN and UnitNumber, matching eventKeyUnitLevel. ProjectID and BldgState stay nullable
// and are not part of the primary key.
std::vector<db::FieldDef> unitEventKeyFields()
{
    return {
        text("ProjectID", 50),
        required(longInt("PropNumber")),
        required(text("BldgNumber", 25)),
        text("BldgState", 2),
        required(text("UnitID", 25)),
        required(date("EventDate")),
        required(text("EventType", 10)),
        required(integer("EventNumber")),
    };
}

// Counts and codes are whole numbers, amounts keep their cents, percentages may carry decimals.
std::vector<db::FieldDef> unitEventDataFields()
{
    return {
        longInt("IsSelfCertification"),
        text("HeadHoushold"),
        text("UnitType", 10),
        longInt("NumOccupants"),
        currency("AnnualIncome"),
        longInt("FederalIncomeDesignation"),
        dbl("FederalIncomeAveragingDesignation"),
        dbl("MostRestrictiveIncomeDesignation"),
        currency("FederalMaxEligibleIncome"),
        currency("MostRestrictiveMaxLIHTCIncome"),
        longInt("UnitExceeds140Percent"),
        date("LihtcQualificationDate"),
        currency("HouseholdIncomeAtMostRecentQualificationDate"),
        longInt("HouseholdSizeAtMostRecentQualificationDate"),
        date("EffectiveDateofMostRecentIncomeCertification"),
        longInt("HouseholdSizeAtMostRecentIncomeCertification"),
        currency("TenantRent"),
        currency("UtilityAllowance"),
        currency("NonOptionalCharges"),
        currency("GrossRent"),
        currency("FederalMaxEligibleLIHTCRent"),
        currency("MostRestrictiveMaxLIHTCRent"),
        dbl("FederalRentDesignation"),
        dbl("MostRestrictiveRentDesignation"),
        currency("FederalRentAssistanceAmount"),
        currency("OtherNonFederalRentAssistance"),
        currency("TotalMonthlyRentAssistance"),
        text("SourcesOfFederalRentAssistance", 10),
        text("SourceOfOtherNonFederalRentAssistance"),
        longInt("AllStudentHousehold"),
        text("StudentUseCode", 10),
        longInt("HUDTaxCredit"),
        longInt("HUDHOME"),
        longInt("HUDHOMEIncomeStatus"),
        longInt("HUDTaxExempt"),
        longInt("HUDTaxExemptIncomeStatus"),
        longInt("HUDAHDP"),
        longInt("HUDAHDPIncomeStatus"),
        longInt("HUDOtherPrograms"),
        integer("HUDCDBG"),
        integer("HUDOtherHUD"),
        integer("HUDNationalHTF"),
        integer("HUDUSDA"),
        integer("HUDOtherStateLocal"),
        yesNo("HI_Bond"),
        yesNo("HI_RHTF"),
        yesNo("IncAvgNotActive"),
        text("OriginalSetAside", 20),
        text("HUDMissingData", 2),
    };
}

// Concatenates key fields, then data fields, then provenance. The primary key is
// eventKeyUnitLevel, and the relation ties each row to a Units row on PropNumber, BldgNumber and
// UnitID.
db::TableDef unitEventsTable()
{
    auto f = unitEventKeyFields();
    for (auto& field : unitEventDataFields())
        f.push_back(field);
    addProvenance(f);
    return db::TableDef{"UnitEvents", f, eventKeyUnitLevel(),
                        {db::RelationDef{"Units", {"PropNumber", "BldgNumber", "UnitID"},
                                         {"PropNumber", "BldgNumber", "UnitID"}}},
                        {}};
}

// Member rows reach UnitEvents through differently named columns. The relation pairs
// eventKeyUnitLevel with eventKeyMemberLevel position by position, so BldgNumber pairs with BIN
// and UnitID with UnitNumber, while the other four fields keep their names.
db::TableDef memberTable()
{
    auto f = memberKeyFields();
    const std::vector<db::FieldDef> data{
        longInt("HeadOfHousehold"),  text("HeadHoushold"),      text("Relationship", 10), text("FirstName", 50),
        text("MiddleInitial", 25),   text("LastName", 50),      date("DateOfBirth"),      longInt("FullTimeStudent"),
        text("Disabled", 10),        text("Ethnicity", 10),     text("Gender", 10),       text("MaritalStatus", 10),
        longInt("Age"),              text("AlienRegNbr", 50),   text("HUDMissingData", 2),
    };
    // The data fields go between the key and the provenance block, the same layout UnitEvents
    // uses.
    f.insert(f.end(), data.begin(), data.end());
    addProvenance(f);
    return db::TableDef{"Member", f, memberKey(),
                        {db::RelationDef{"UnitEvents", eventKeyUnitLevel(), eventKeyMemberLevel()}}, {}};
}

// Race and Ethnicities: one row per code of a member.
db::TableDef memberCodeTable(const QString& table, const QString& codeField)
{
    // The primary key is the ten member-key fields plus the code field. A member may therefore
    // hold several codes but each code only once; for example, Race keys on memberKey() plus Race,
    // and Ethnicities on memberKey() plus Ethnicity.
    auto f = memberKeyFields();
    f.push_back(required(text(codeField, 10)));
    addProvenance(f);
    return db::TableDef{table, f, memberKey() + QStringList{codeField},
                        {db::RelationDef{"Member", memberKey(), memberKey()}}, {}};
}

// Keyed per certification, not per member: the key is eventKeyMemberLevel plus NameOfTheProgram,
// so a certification lists each program once. IncomeStatus is optional, and the relation uses the
// same unit-to-member pairing as Member.
db::TableDef otherProgramTable()
{
    auto f = eventKeyFieldsMemberLevel();
    f.push_back(required(text("NameOfTheProgram", 25)));
    f.push_back(text("IncomeStatus", 50));
    addProvenance(f);
    return db::TableDef{"OtherProgram", f, eventKeyMemberLevel() + QStringList{"NameOfTheProgram"},
                        {db::RelationDef{"UnitEvents", eventKeyUnitLevel(), eventKeyMemberLevel()}}, {}};
}

}  // namespace

// Each child follows the table its relation names: Member after UnitEvents, Race and Ethnicities
// after Member, and OtherProgram after UnitEvents.
std::vector<db::TableDef> eventTables()
{
    return {unitEventsTable(), memberTable(), memberCodeTable("Race", "Race"),
            memberCodeTable("Ethnicities", "Ethnicity"), otherProgramTable()};
}

}  // namespace reportschema
