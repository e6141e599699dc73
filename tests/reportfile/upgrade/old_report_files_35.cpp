/*
 * Builds test report files in the 3.5 layouts, whose shape depends on the Generation passed in.
 * layout35 derives the tables from the generic legacyLayout of that generation, removing Race and
 * OtherProgram and adding the old certification fields of each generation. buildVersion35 creates
 * the XML staging tables XMLMember, XMLMember_Race and XMLOtherProgram inside the transaction,
 * then fills places, certifications, staging rows and affiliates before committing.
 * buildVersion350 uses the V3_5_0 layout with a separate, smaller data set and no staging tables.
 * Rows are LegacyRows joined from a key part (certification for UnitEvents, staged for the staging
 * tables) and field lists with operator+.
 */
#include "old_report_files_35.h"

#include <QDate>

namespace files35 {

namespace {

// Sets only the Latin-1 name and the type; the other FieldDef members keep their defaults.
db::FieldDef field(const char* name, db::FieldType type) {
    db::FieldDef def;
    def.name = QString::fromLatin1(name);
    def.type = type;
    return def;
}

// Keeps the row literals short; QDate does not check its arguments here, so a bad date becomes an
// invalid QDate, not an error.
QDate day(int y, int m, int d) { return QDate(y, m, d); }

// Takes the left row by value and appends the right one, so shared parts such as full or reyes are
// reused unchanged; a name given on both sides appears twice.
LegacyRow operator+(LegacyRow row, const LegacyRow& more) {
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

using db::FieldType;

// The certification fields of the current layout that the 3.5 layouts did not have.
const QStringList kCurrentCertificationFields = {
    "FederalMaxEligibleIncome",
    "FederalIncomeDesignation",
    "MostRestrictiveIncomeDesignation",
    "FederalRentDesignation",
    "MostRestrictiveMaxLIHTCIncome",
    "FederalRentAssistanceAmount",
    "TotalMonthlyRentAssistance",
    "OtherNonFederalRentAssistance",
    "AllStudentHousehold",
    "SourcesOfFederalRentAssistance",
    "HUDTaxCredit",
    "HUDHOME",
    "HUDHOMEIncomeStatus",
    "HUDTaxExempt",
    "HUDTaxExemptIncomeStatus",
    "HUDAHDP",
    "HUDAHDPIncomeStatus",
    "HUDOtherPrograms",
    "LihtcQualificationDate",
    "HouseholdSizeAtMostRecentQualificationDate",
    "EffectiveDateofMostRecentIncomeCertification",
    "HouseholdSizeAtMostRecentIncomeCertification",
    "XMLImportDate",
};

// The fields grow with the generation. 3.5.0 returns early with the eight common fields plus RD
// and text bedroom counts. Every later generation adds UnitMeetsRestricionAt, RentAssist and
// HUDLihtcQualificationDate, each except 3.5.1 adds the two HUDLihtc certification fields, and
// only 3.5.3 adds MaxEligibleIncome.
LegacyLayout layout35(Generation generation) {
    LegacyLayout layout = legacyLayout(generation);
    layout.withoutKeys = true;
    layout.sampleData = false;
    layout.missingTables << "Race"
                         << "OtherProgram";  // Member they had, unused
    // The UnitEvents extras are given instead through typedExtraFields, each with an explicit
    // type.
    layout.extraFields["UnitEvents"].clear();
    layout.missingFields["UnitEvents"] << kCurrentCertificationFields;
    // A reference into the layout's map, so the assignment and the push_back calls below change
    // the layout itself.
    std::vector<db::FieldDef>& old = layout.typedExtraFields["UnitEvents"];
    old = {field("HomeStatus", FieldType::Text),     field("SubsidyType", FieldType::Text),
           field("MoveInDate", FieldType::DateTime), field("IncomeAtMoveIn", FieldType::Currency),
           field("Race", FieldType::Text),           field("Ethnicity", FieldType::Text),
           field("Disabled", FieldType::Text),       field("MaritalStatus", FieldType::Text)};
    if (generation == Generation::V3_5_0) {
        old.push_back(field("RD", FieldType::Text));
        // 3.5.0 bedroom counts were text.
        layout.missingFields["Units"] << "NumOfBedrooms";
        // Drops the current NumOfBedrooms and adds a Text field of the same name, so addData350
        // can store "2", "two" and "" in it.
        layout.typedExtraFields["Units"] = {field("NumOfBedrooms", FieldType::Text)};
        return layout;
    }
    // The field name is spelled as the certification rows of addCertifications35 spell it.
    old.push_back(field("UnitMeetsRestricionAt", FieldType::Long));
    old.push_back(field("RentAssist", FieldType::Currency));
    old.push_back(field("HUDLihtcQualificationDate", FieldType::DateTime));
    if (generation != Generation::V3_5_1) {
        old.push_back(field("HUDLihtcDateOfLihtcCert", FieldType::DateTime));
        old.push_back(field("HUDLihtcHHSizeAtCert", FieldType::Long));
    }
    if (generation == Generation::V3_5_3) {
        old.push_back(field("MaxEligibleIncome", FieldType::Currency));
    }
    // Units rows of these generations get UnitState, which addPlaces35 sets to "occupied".
    layout.typedExtraFields["Units"] = {field("UnitState", FieldType::Text)};
    return layout;
}

// The staging key names the building BIN and the unit UnitNumber and carries ProjectID and
// BldgState beside them; staged() fills exactly these eight fields.
std::vector<db::FieldDef> stagingKey() {
    return {field("ProjectID", FieldType::Text),  field("PropNumber", FieldType::Long),
            field("BIN", FieldType::Text),        field("BldgState", FieldType::Text),
            field("UnitNumber", FieldType::Text), field("EventDate", FieldType::DateTime),
            field("EventType", FieldType::Text),  field("EventNumber", FieldType::Long)};
}

// Key fields come first and the table's own fields after them; the last three TableDef members are
// left empty.
db::TableDef stagingTable(const char* name, std::vector<db::FieldDef> more) {
    std::vector<db::FieldDef> fields = stagingKey();
    fields.insert(fields.end(), more.begin(), more.end());
    return db::TableDef{QString::fromLatin1(name), fields, {}, {}, {}};
}

// 3.5.1 staging kept the disability in SpecialStatus and no race; later ones Disabled and Race.
void addStagingTables(db::Database& db, Generation generation) {
    // Fields shared by every generation's XMLMember; the head row in addStaging35 sets
    // SpecialStatus, Disabled and Race together whatever the generation.
    std::vector<db::FieldDef> member = {
        field("MemberID", FieldType::Text),        field("Relationship", FieldType::Text),
        field("HeadOfHousehold", FieldType::Long), field("HeadHoushold", FieldType::Text),
        field("FirstName", FieldType::Text),       field("MiddleInitial", FieldType::Text),
        field("LastName", FieldType::Text),        field("AlienRegNbr", FieldType::Text),
        field("Gender", FieldType::Text),          field("Age", FieldType::Long),
        field("MaritalStatus", FieldType::Text),   field("Ethnicity", FieldType::Text),
        field("RecordDate", FieldType::DateTime),  field("RecordSource", FieldType::Text)};
    if (generation == Generation::V3_5_1) {
        member.push_back(field("SpecialStatus", FieldType::Text));
    } else {
        member.push_back(field("Disabled", FieldType::Text));
        member.push_back(field("Race", FieldType::Text));
    }
    // Created after buildReportFile so the staging tables sit beside the layout's tables in the
    // same file.
    db.createTable(stagingTable("XMLMember", member));
    // XMLVersion is a field of the current Race table too; Note is not.
    db.createTable(stagingTable("XMLMember_Race",
                                {field("MemberID", FieldType::Text), field("Race", FieldType::Text),
                                 field("XMLVersion", FieldType::Text), field("Note", FieldType::Text),
                                 field("RecordDate", FieldType::DateTime), field("RecordSource", FieldType::Text)}));
    // Staged programs are keyed like the members, to a certification, not to a member.
    db.createTable(stagingTable("XMLOtherProgram",
                                {field("NameOfTheProgram", FieldType::Text), field("IncomeStatus", FieldType::Text),
                                 field("RecordSource", FieldType::Text)}));
}

// Properties: 1 Kona Court "20/50", 2 Harbor View "40/60", 3 Mill Street (no election), 4 Pine
// Row (an empty election). Buildings: Kona's twice (the second in small letters: the same key),
// one each for Harbor, Mill and Pine, and one of property 9, which does not exist. Units: Kona 101
// and 102, Harbor 201, Mill 301, and 399 of a building that does not exist.
void addPlaces35(db::Database& db) {
    // Kona's management company, owner and general partner numbers are all 1, the rows
    // addAffiliatesAndLog35 creates.
    insertLegacyRow(db, "Property",
                    {{"PropNumber", 1},
                     {"ProjectID", "HI-0001"},
                     {"PropName", "Kona Court"},
                     {"PropSiteState", "HI"},
                     {"MinSetAsideElection", "20/50"},
                     {"PropMngmntNumber", 1},
                     {"PropOwnerNumber", 1},
                     {"PropGpNumber", 1},
                     {"FiledSavedDate", day(2012, 6, 1)}});
    // Harbor View has no PropSiteState.
    insertLegacyRow(db, "Property",
                    {{"PropNumber", 2},
                     {"ProjectID", "CA-2009-001"},
                     {"PropName", "Harbor View"},
                     {"MinSetAsideElection", "40/60"}});
    insertLegacyRow(db, "Property", {{"PropNumber", 3}, {"ProjectID", "CA-2009-002"}, {"PropName", "Mill Street"}});
    insertLegacyRow(
        db, "Property",
        {{"PropNumber", 4}, {"ProjectID", "CA-2009-003"}, {"PropName", "Pine Row"}, {"MinSetAsideElection", ""}});
    // BldgState is the BIN's first two letters upper-cased, so "hi-12-00001" gets "HI". Property 9
    // has no Property row.
    for (const auto& [prop, bin] :
         {std::pair{1, "HI-12-00001"}, std::pair{1, "hi-12-00001"}, std::pair{2, "CA-11-00102"},
          std::pair{3, "CA-11-00300"}, std::pair{4, "CA-11-00400"}, std::pair{9, "CA-99-00001"}}) {
        insertLegacyRow(
            db, "Buildings",
            {{"PropNumber", prop}, {"BldgNumber", bin}, {"BldgState", QString::fromLatin1(bin).left(2).toUpper()}});
    }
    // Unit 399 names building CA-11-00399, which is never created. NumOfBedrooms is the number 2
    // and UnitState "occupied" for every unit.
    for (const auto& [prop, bin, unit] :
         {std::tuple{1, "HI-12-00001", "101"}, std::tuple{1, "HI-12-00001", "102"}, std::tuple{2, "CA-11-00102", "201"},
          std::tuple{3, "CA-11-00300", "301"}, std::tuple{3, "CA-11-00399", "399"}}) {
        insertLegacyRow(db, "Units",
                        {{"PropNumber", prop},
                         {"BldgNumber", bin},
                         {"BldgState", QString::fromLatin1(bin).left(2)},
                         {"UnitID", unit},
                         {"UnitState", "occupied"},
                         {"NumOfBedrooms", 2}});
    }
}

// Key of a 3.5 UnitEvents row, which names the building BldgNumber and the unit UnitID and also
// carries BldgState, the BIN's first two letters as written. EventNumber is always 1, so equal
// arguments give equal keys.
LegacyRow certification(int prop, const char* bin, const char* unit, QDate date, const char* type) {
    return {{"PropNumber", prop}, {"BldgNumber", bin}, {"BldgState", QString::fromLatin1(bin).left(2)},
            {"UnitID", unit},     {"EventDate", date}, {"EventType", type},
            {"EventNumber", 1}};
}

// ProjectID is "HI-0001" for property 1 and an empty string for any other.
LegacyRow staged(int prop, const char* bin, const char* unit, QDate date, const char* type) {
    return {{"ProjectID", prop == 1 ? "HI-0001" : ""},
            {"PropNumber", prop},
            {"BIN", bin},
            {"BldgState", QString::fromLatin1(bin).left(2)},
            {"UnitNumber", unit},
            {"EventDate", date},
            {"EventType", type},
            {"EventNumber", 1}};
}

// Certifications:
//   A  Kona 101, 2011-03-01 MI: every converted field set (restriction 40, HOME "HH", subsidy
//      "S8P", race "W"); staged: head 00011001 (Lani Akana, races "W" and "NA"), a spouse and a child
//      (no members of their own); two programs, "RHTF" and "HOME".
//   H  A once more: refused as a duplicate.
//   B  Kona 101, 2012-03-01 R, no qualification date: restriction 60, "li", HOME "", "s8v", race "B";
//      staged heads 12349999 (becomes 0000), 0000 (its duplicate, left out) and 4321 (no head
//      mark, race "O").
//   C  Kona 102, 2012-02-01 MI, qualified 2012-01-15, no staging: the default head "Keawe Kai",
//      race "NA", subsidy "RHS".
//   D  Harbor 201, 2010-05-01 MI "Reyes Ana"; E  Harbor 201, 2012-06-01 R "reyes ana", qualified
//      2010-05-01; K  Harbor 201, 2013-02-01 MI, outside the year.
//   G  Mill 301, 2012-01-01 IC "Ortiz", income 0, restriction 50; L  Mill 301, 2012-06-01 TI "Ortiz",
//      no income; M  Mill 301, 2012-12-31 R "Ortiz"; F  Mill 301, 2012-12-31 SELF, no head.
//   I  Kona 101, 2011-06-01 "Status Change", with a program of its own: not converted.
//   J  Kona 103, a unit that does not exist: refused.
void addCertifications35(db::Database& db) {
    const QDate a = day(2011, 3, 1);
    const QDate b = day(2012, 3, 1);
    // Fields of certification A, used twice so H matches A in fields as well as in key. Tenant
    // rent 700 plus utility allowance 45 gives the gross rent of 745.
    const LegacyRow full = {{"ProjectID", "HI-0001"},
                            {"TenantRent", 700},
                            {"UtilityAllowance", 45},
                            {"GrossRent", 745},
                            {"NumOccupants", 3},
                            {"AnnualIncome", 25000},
                            {"HeadHoushold", "Akana, Lani"},
                            {"UnitType", "LI"},
                            {"HomeStatus", "HH"},
                            {"UnitMeetsRestricionAt", 40},
                            {"SubsidyType", "S8P"},
                            {"RentAssist", 350},
                            {"IncomeAtMoveIn", 24000},
                            {"MaxEligibleIncome", 30000},
                            {"MoveInDate", a},
                            {"HUDLihtcDateOfLihtcCert", day(2011, 2, 15)},
                            {"HUDLihtcHHSizeAtCert", 3},
                            {"Race", "W"},
                            {"Ethnicity", "N"},
                            {"Disabled", "ND"},
                            {"RecordDate", day(2011, 3, 2)},
                            {"RecordSource", "Original"}};
    insertLegacyRow(db, "UnitEvents", certification(1, "HI-12-00001", "101", a, "MI") + full);
    insertLegacyRow(db, "UnitEvents", certification(1, "HI-12-00001", "101", a, "MI") + full);
    // B has RentAssist 0 and no MoveInDate or HUDLihtcQualificationDate, with lower-case codes
    // "li" and "s8v".
    insertLegacyRow(db, "UnitEvents",
                    certification(1, "HI-12-00001", "101", b, "R") + LegacyRow{{"ProjectID", "HI-0001"},
                                                                               {"NumOccupants", 2},
                                                                               {"AnnualIncome", 26000},
                                                                               {"HeadHoushold", "Akana, Lani"},
                                                                               {"UnitType", "li"},
                                                                               {"HomeStatus", ""},
                                                                               {"UnitMeetsRestricionAt", 60},
                                                                               {"SubsidyType", "s8v"},
                                                                               {"RentAssist", 0},
                                                                               {"Race", "B"}});
    // C has no ProjectID and sets a qualification date directly in HUDLihtcQualificationDate;
    // Disabled is an empty string.
    insertLegacyRow(db, "UnitEvents",
                    certification(1, "HI-12-00001", "102", day(2012, 2, 1), "MI") +
                        LegacyRow{{"NumOccupants", 1},
                                  {"AnnualIncome", 18000},
                                  {"HeadHoushold", "Keawe Kai"},
                                  {"HUDLihtcQualificationDate", day(2012, 1, 15)},
                                  {"SubsidyType", "RHS"},
                                  {"Race", "NA"},
                                  {"Disabled", ""},
                                  {"RecordSource", "Original"}});
    // Fields of Harbor's move-in D.
    const LegacyRow reyes = {{"NumOccupants", 4}, {"AnnualIncome", 30000}, {"HeadHoushold", "Reyes Ana"}};
    insertLegacyRow(db, "UnitEvents", certification(2, "CA-11-00102", "201", day(2010, 5, 1), "MI") + reyes);
    // E's head "reyes ana" differs from D's only in letter case, and its qualification date equals
    // D's event date, 2010-05-01.
    insertLegacyRow(db, "UnitEvents",
                    certification(2, "CA-11-00102", "201", day(2012, 6, 1), "R") +
                        LegacyRow{{"NumOccupants", 3},
                                  {"AnnualIncome", 31000},
                                  {"HeadHoushold", "reyes ana"},
                                  {"HUDLihtcQualificationDate", day(2010, 5, 1)}});
    // K has no head and sets IncomeAtMoveIn and MoveInDate equal to its event's income and date.
    insertLegacyRow(db, "UnitEvents",
                    certification(2, "CA-11-00102", "201", day(2013, 2, 1), "MI") +
                        LegacyRow{{"AnnualIncome", 32000}, {"IncomeAtMoveIn", 32000}, {"MoveInDate", day(2013, 2, 1)}});
    // Captures db by reference; every Mill certification is unit 301 of building CA-11-00300, and
    // only the date, type and fields vary.
    const auto mill = [&](QDate date, const char* type, const LegacyRow& more) {
        insertLegacyRow(db, "UnitEvents", certification(3, "CA-11-00300", "301", date, type) + more);
    };
    // G sets AnnualIncome to 0 explicitly, while L below has no AnnualIncome field at all.
    mill(day(2012, 1, 1), "IC",
         {{"NumOccupants", 1}, {"AnnualIncome", 0}, {"HeadHoushold", "Ortiz"}, {"UnitMeetsRestricionAt", 50}});
    mill(day(2012, 6, 1), "TI", {{"NumOccupants", 2}, {"HeadHoushold", "Ortiz"}});
    mill(day(2012, 12, 31), "R", {{"NumOccupants", 2}, {"AnnualIncome", 21000}, {"HeadHoushold", "Ortiz"}});
    // F and M share the date 2012-12-31 but differ in EventType ("SELF" and "R"), so their keys
    // differ.
    mill(day(2012, 12, 31), "SELF", {{"NumOccupants", 1}, {"AnnualIncome", 9000}});
    // Only the key is set; its program is added in addStaging35 under the same key.
    insertLegacyRow(db, "UnitEvents", certification(1, "HI-12-00001", "101", day(2011, 6, 1), "Status Change"));
    // Kona has no unit 103 in addPlaces35.
    insertLegacyRow(db, "UnitEvents", certification(1, "HI-12-00001", "103", day(2012, 4, 1), "MI"));
}

void addStaging35(db::Database& db) {
    const QDate a = day(2011, 3, 1);
    const QDate b = day(2012, 3, 1);
    // The staging keys of A and B; they match the UnitEvents keys through PropNumber, BIN,
    // UnitNumber, date, type and number, though the two tables name the building and unit fields
    // differently.
    const LegacyRow keyA = staged(1, "HI-12-00001", "101", a, "MI");
    const LegacyRow keyB = staged(1, "HI-12-00001", "101", b, "R");
    // The head row sets SpecialStatus "D" and Disabled "" together, and its race "NA" differs from
    // A's certification race "W".
    insertLegacyRow(db, "XMLMember",
                    keyA + LegacyRow{{"MemberID", "00011001"},
                                     {"Relationship", "H"},
                                     {"HeadOfHousehold", 1},
                                     {"FirstName", "Lani"},
                                     {"MiddleInitial", "K"},
                                     {"LastName", "Akana"},
                                     {"Gender", "F"},
                                     {"Age", 41},
                                     {"MaritalStatus", "M"},
                                     {"Ethnicity", "N"},
                                     {"SpecialStatus", "D"},
                                     {"Disabled", ""},
                                     {"Race", "NA"},
                                     {"RecordSource", "XML"}});
    insertLegacyRow(db, "XMLMember",
                    keyA + LegacyRow{{"MemberID", "00011002"}, {"Relationship", "S"}, {"FirstName", "Kimo"}});
    insertLegacyRow(db, "XMLMember", keyA + LegacyRow{{"MemberID", "7"}, {"Relationship", "C"}, {"FirstName", "Pua"}});
    // Both of Lani's races carry XMLVersion "3.0" and a Note, in the same staged row shape.
    for (const char* race : {"W", "NA"}) {
        insertLegacyRow(db, "XMLMember_Race",
                        keyA + LegacyRow{{"MemberID", "00011001"},
                                         {"Race", race},
                                         {"XMLVersion", "3.0"},
                                         {"Note", "not carried"},
                                         {"RecordSource", "XML"}});
    }
    // A race for the spouse 00011002, who has a staging member row.
    insertLegacyRow(db, "XMLMember_Race", keyA + LegacyRow{{"MemberID", "00011002"}, {"Race", "B"}});
    // B's first staged member is marked with HeadOfHousehold 1 but has no Relationship, and its
    // Ethnicity is an empty string.
    insertLegacyRow(db, "XMLMember",
                    keyB + LegacyRow{{"MemberID", "12349999"},
                                     {"HeadOfHousehold", 1},
                                     {"HeadHoushold", "Akana, Lani"},
                                     {"Ethnicity", ""}});
    // "0000" has Relationship "H" but HeadOfHousehold 0.
    insertLegacyRow(
        db, "XMLMember",
        keyB + LegacyRow{{"MemberID", "0000"}, {"Relationship", "H"}, {"HeadOfHousehold", 0}, {"FirstName", "Twin"}});
    // "4321" has Relationship "H" and HeadOfHousehold 0, with race "O" on the member row itself.
    insertLegacyRow(db, "XMLMember",
                    keyB + LegacyRow{{"MemberID", "4321"},
                                     {"Relationship", "H"},
                                     {"HeadOfHousehold", 0},
                                     {"FirstName", "Keoni"},
                                     {"LastName", "Akana"},
                                     {"Race", "O"}});
    // Two programs under A's key, both with IncomeStatus "60".
    for (const char* program : {"RHTF", "HOME"}) {
        insertLegacyRow(
            db, "XMLOtherProgram",
            keyA + LegacyRow{{"NameOfTheProgram", program}, {"IncomeStatus", "60"}, {"RecordSource", "XML"}});
    }
    // The only staged row keyed to the status change I.
    insertLegacyRow(
        db, "XMLOtherProgram",
        staged(1, "HI-12-00001", "101", day(2011, 6, 1), "Status Change") + LegacyRow{{"NameOfTheProgram", "HOME"}});
}

// The management company carries UpgradedFrom "2.0.0".
void addAffiliatesAndLog35(db::Database& db) {
    insertLegacyRow(db, "MngmntCompany",
                    {{"PropMngmntNumber", 1}, {"PropMngmntName", "Aloha Management"}, {"UpgradedFrom", "2.0.0"}});
    insertLegacyRow(db, "Owners", {{"PropOwnerNumber", 1}, {"PropLegalOwner", "Kai Owner"}});
    insertLegacyRow(db, "GeneralPartners", {{"PropGpNumber", 1}, {"PropGeneralPartner", "Ohana Partners"}});
    insertLegacyRow(db, "XMLVerify", {{"XMLProjectID", "HI-0001"}, {"RAZPropNumber", 1}, {"XMLVendor", "Vendor"}});
}

// 3.5.0: Kona (1) with building HI-12-00001, units 101 (bedrooms "2") and 102 ("two"); Harbor (2)
// with a building of the same BIN whose unit 101 has bedrooms "", and CA-11-00103 without units.
// Kona 101: 2011-03-01 MI (unit type "???", "S8V", HOME "HL", race "NA", no ethnicity), 2012-04-01
// R ("LI") and a status change; Harbor's 101: 2012-05-01 MI without a head or race.
void addData350(db::Database& db) {
    // Only two properties, neither with an election, management company or owner.
    insertLegacyRow(db, "Property", {{"PropNumber", 1}, {"ProjectID", "HI-0001"}, {"PropName", "Kona Court"}});
    insertLegacyRow(db, "Property", {{"PropNumber", 2}, {"ProjectID", "HI-0002"}, {"PropName", "Harbor View"}});
    // BIN HI-12-00001 appears under both properties, so a building is told apart only with its
    // property; every building carries ProjectID "stale" and BldgState "HI", the CA one too.
    for (const auto& [prop, bin] :
         {std::pair{1, "HI-12-00001"}, std::pair{2, "HI-12-00001"}, std::pair{2, "CA-11-00103"}}) {
        insertLegacyRow(db, "Buildings",
                        {{"PropNumber", prop},
                         {"ProjectID", "stale"},
                         {"BldgNumber", bin},
                         {"BldgState", "HI"},
                         {"RecordSource", "Original"}});
    }
    // Every unit names BIN HI-12-00001, so Harbor's unit 101 belongs to property 2's copy of that
    // building; the bedroom counts are the texts "2", "two" and "".
    for (const auto& [prop, unit, bedrooms] :
         {std::tuple{1, "101", "2"}, std::tuple{1, "102", "two"}, std::tuple{2, "101", ""}}) {
        insertLegacyRow(db, "Units",
                        {{"PropNumber", prop},
                         {"ProjectID", "stale"},
                         {"BldgNumber", "HI-12-00001"},
                         {"BldgState", "HI"},
                         {"UnitID", unit},
                         {"NumOfBedrooms", bedrooms}});
    }
    insertLegacyRow(
        db, "UnitEvents",
        certification(1, "HI-12-00001", "101", day(2011, 3, 1), "MI") + LegacyRow{{"ProjectID", "HI-0001"},
                                                                                  {"NumOccupants", 3},
                                                                                  {"AnnualIncome", 25000},
                                                                                  {"HeadHoushold", "Akana, Lani"},
                                                                                  {"UnitType", "???"},
                                                                                  {"SubsidyType", "S8V"},
                                                                                  {"HomeStatus", "HL"},
                                                                                  {"MoveInDate", day(2011, 3, 1)},
                                                                                  {"IncomeAtMoveIn", 24000},
                                                                                  {"Race", "NA"},
                                                                                  {"Disabled", ""},
                                                                                  {"MaritalStatus", "M"},
                                                                                  {"RecordSource", "Original"}});
    // The recertification sets Ethnicity "N" and Disabled "D".
    insertLegacyRow(
        db, "UnitEvents",
        certification(1, "HI-12-00001", "101", day(2012, 4, 1), "R") + LegacyRow{{"NumOccupants", 2},
                                                                                 {"AnnualIncome", 26000},
                                                                                 {"HeadHoushold", "Akana, Lani"},
                                                                                 {"UnitType", "LI"},
                                                                                 {"Ethnicity", "N"},
                                                                                 {"Disabled", "D"}});
    insertLegacyRow(db, "UnitEvents", certification(1, "HI-12-00001", "101", day(2011, 6, 1), "Status Change"));
    // Harbor's move-in gets the same BIN and unit as Kona's, told apart by PropNumber 2 and its
    // date.
    insertLegacyRow(db, "UnitEvents",
                    certification(2, "HI-12-00001", "101", day(2012, 5, 1), "MI") + LegacyRow{{"NumOccupants", 1}});
}

}  // namespace

}  // namespace files35

// The staging tables are created inside the transaction, before any row, because addStaging35
// writes into them; the same data serves every generation passed in.
void buildVersion35(const std::filesystem::path& file, Generation generation) {
    buildReportFile(file, files35::layout35(generation));
    db::Database db = db::Database::open(file);
    db::Transaction tx(db);
    files35::addStagingTables(db, generation);
    files35::addPlaces35(db);
    files35::addCertifications35(db);
    files35::addStaging35(db);
    files35::addAffiliatesAndLog35(db);
    tx.commit();
}

// Always uses the 3.5.0 layout, with addData350 in place of the places, certifications and staging
// of buildVersion35.
void buildVersion350(const std::filesystem::path& file) {
    buildReportFile(file, files35::layout35(Generation::V3_5_0));
    db::Database db = db::Database::open(file);
    db::Transaction tx(db);
    files35::addData350(db);
    files35::addAffiliatesAndLog35(db);
    tx.commit();
}
