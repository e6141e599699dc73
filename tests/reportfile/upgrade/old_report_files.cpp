/*
 * Builds test report files in the 4.0.0 and 4.1.1 layouts. Each builder has buildReportFile create
 * the tables from its LegacyLayout, then opens the file and, inside one transaction, inserts
 * properties, buildings and units, then certifications with their members, races and programs,
 * then the affiliates and the XMLVerify row, and commits. Every row is a LegacyRow assembled by
 * joining a key part (certKey for UnitEvents, memberKey for the household tables) to field lists
 * with the local operator+. layout400 and layout411 each start from the generic legacyLayout of
 * their generation and change only what these rows need. addPlaces and addAffiliatesAndLog are
 * shared by both builders, so anything they insert must exist in both layouts.
 */
#include "old_report_files.h"

#include <QDate>

#include "common/reportschema.h"

namespace {

// Sets only the name, taken as Latin-1, and the type; every other member of db::FieldDef keeps its
// default-constructed value.
db::FieldDef typed(const char* name, db::FieldType type) {
    db::FieldDef field;
    field.name = QString::fromLatin1(name);
    field.type = type;
    return field;
}

// Keeps the row literals short; QDate does not check its arguments here, so an impossible date
// would produce an invalid QDate rather than an error.
QDate day(int y, int m, int d) { return QDate(y, m, d); }

// Key of a UnitEvents row, which names the building BldgNumber and the unit UnitID. EventNumber is
// always 1, so two calls with the same five arguments give identical keys, which is how the
// duplicate certifications below are made.
LegacyRow certKey(int prop, const char* bin, const char* unit, QDate date, const char* type) {
    return {{"PropNumber", prop}, {"BldgNumber", bin}, {"UnitID", unit},
            {"EventDate", date},  {"EventType", type}, {"EventNumber", 1}};
}

// Key of the Member, Race and OtherProgram-style rows, which, unlike UnitEvents, name the building
// BIN and the unit UnitNumber. The identifier is a db::Value so a member can be given a Null one
// with db::Value(), and HUD_MemberNumber is set independently of it.
LegacyRow memberKey(int prop, const char* bin, const char* unit, QDate date, const char* type, const db::Value& id,
                    int number) {
    return {{"PropNumber", prop}, {"BIN", bin},       {"UnitNumber", unit}, {"EventDate", date},
            {"EventType", type},  {"EventNumber", 1}, {"MemberID", id},     {"HUD_MemberNumber", number}};
}

// Takes the left row by value, appends the pairs of the right one after it and returns the copy,
// so shared parts such as full or kona stay unchanged between uses. Nothing removes a name that
// appears on both sides.
LegacyRow operator+(LegacyRow row, const LegacyRow& more) {
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// The properties, buildings and units both layouts share.
void addPlaces(db::Database& db) {
    // Kona is the only property with a management company, HUDMissingData and the three submission
    // marks ProcessDate, FileSubmissionDate and RAZFileName; layout400 lists those three as
    // missing from Property, while layout411 removes them from that list.
    insertLegacyRow(db, "Property",
                    {{"PropNumber", 1},
                     {"ProjectID", "HI-0001"},
                     {"PropName", "Kona Court"},
                     {"PropSiteState", "HI"},
                     {"MinSetAsideElection", "20/50"},
                     {"PropMngmntNumber", 1},
                     {"HUDMissingData", "X"},
                     {"FiledSavedDate", day(2015, 6, 1)},
                     {"ProcessDate", day(2023, 1, 1)},
                     {"FileSubmissionDate", day(2023, 1, 2)},
                     {"RAZFileName", "Kona.raz"}});
    // Harbor View and Mill Street have no management company or submission marks.
    insertLegacyRow(db, "Property",
                    {{"PropNumber", 2},
                     {"ProjectID", "CA-2011-001"},
                     {"PropName", "Harbor View"},
                     {"PropSiteState", "CA"},
                     {"MinSetAsideElection", "40/60"}});
    // Mill's MinSetAsideElection is an empty string, not an absent field, so the upgrade meets
    // "20/50", "40/60" and "" across the three properties.
    insertLegacyRow(db, "Property",
                    {{"PropNumber", 3},
                     {"ProjectID", "CA-2011-002"},
                     {"PropName", "Mill Street"},
                     {"PropSiteState", "CA"},
                     {"MinSetAsideElection", ""}});
    // The second Kona building differs only in letter case: the same key in the current layout.
    for (const auto& [prop, bin, designation] :
         {std::tuple{1, "HI-12-00001", 40}, std::tuple{1, "hi-12-00001", 40}, std::tuple{2, "CA-11-00102", 50},
          std::tuple{3, "CA-11-00300", 45}, std::tuple{9, "CA-99-00001", 50}}) {
        // BldgState is the first two letters of the BIN upper-cased, so both "HI-12-00001" and
        // "hi-12-00001" get "HI". Property 9 has no Property row, which leaves its building
        // without a parent.
        insertLegacyRow(db, "Buildings",
                        {{"PropNumber", prop},
                         {"BldgNumber", bin},
                         {"BldgState", QString::fromLatin1(bin).left(2).toUpper()},
                         {"FederalIncomeDesignation", designation},
                         {"HUDMissingData", "X"}});
    }
    // Unit 399 names building CA-11-00399, which addPlaces never creates, so that unit has no
    // parent building. Kona has only unit 101 here, which is why certification E on unit 102 is
    // refused.
    for (const auto& [prop, bin, unit] : {std::tuple{1, "HI-12-00001", "101"}, std::tuple{2, "CA-11-00102", "201"},
                                          std::tuple{3, "CA-11-00300", "301"}, std::tuple{3, "CA-11-00399", "399"}}) {
        // UnitState copies the BIN's first two letters without upper-casing, unlike BldgState
        // above.
        insertLegacyRow(db, "Units",
                        {{"PropNumber", prop},
                         {"BldgNumber", bin},
                         {"UnitID", unit},
                         {"UnitState", QString::fromLatin1(bin).left(2)},
                         {"HUDMissingData", "X"}});
    }
}

// Management companies 2 and 3 give an empty name in two forms, the text "[NONE]" and a Null
// value, and owner 1 has "[NONE]" as its city. XMLVerify ties project HI-0001 to property 1.
void addAffiliatesAndLog(db::Database& db) {
    insertLegacyRow(db, "MngmntCompany", {{"PropMngmntNumber", 1}, {"PropMngmntName", "Aloha Management"}});
    insertLegacyRow(db, "MngmntCompany", {{"PropMngmntNumber", 2}, {"PropMngmntName", "[NONE]"}});
    insertLegacyRow(db, "MngmntCompany", {{"PropMngmntNumber", 3}, {"PropMngmntName", db::Value()}});
    insertLegacyRow(db, "Owners",
                    {{"PropOwnerNumber", 1}, {"PropLegalOwner", "Kai Owner"}, {"PropOwnerCity", "[NONE]"}});
    insertLegacyRow(db, "Owners", {{"PropOwnerNumber", 2}, {"PropLegalOwner", "Lani Owner"}});
    insertLegacyRow(db, "GeneralPartners", {{"PropGpNumber", 1}, {"PropGeneralPartner", "Ohana Partners"}});
    insertLegacyRow(db, "XMLVerify", {{"XMLProjectID", "HI-0001"}, {"RAZPropNumber", 1}, {"XMLVendor", "Vendor"}});
}

// 4.0.0 certifications:
//   A  Kona 101, 2020-03-01 MI: every converted field set; members 1001 (races A, W), 123456 (race
//      "missing" with the wrong member number 1), 1002 written with the BIN in small letters (no
//      race rows); an RHTF program.
//   B  Harbor 201, 2021-05-01 MI: no members, no programs.
//   C  Mill 301, 2022-01-15 R, no ProjectID: members 001234 (race W), 991234 (the same last four and
//      number as 001234: refused with its race B), none (no race), Null (race O).
//   D  A again: refused as a duplicate.
//   E  Kona 102, a unit that does not exist: refused.
void addCertifications400(db::Database& db) {
    // Event date of certifications A and D; the member, race and program rows of A repeat it in
    // their keys.
    const QDate a = day(2020, 3, 1);
    const QDate c = day(2022, 1, 15);
    // Every non-key field of certification A, inserted twice so D matches A in fields as well as
    // in key. The amounts are consistent: tenant rent 700 plus non-optional charges 45 gives the
    // gross rent of 745.
    const LegacyRow full = {{"ProjectID", "HI-0001"},
                            {"BldgState", "HI"},
                            {"IsSelfCertification", 2},
                            {"UnitType", "LI"},
                            {"NumOccupants", 3},
                            {"AnnualIncome", 25000},
                            {"MaxEligibleIncome", 30000},
                            {"UnitMeetsRestrictionAt", 60},
                            {"DeepSkewSetAside", 40},
                            {"UnitExceeds140Percent", 2},
                            {"TenantRent", 700},
                            {"NonOptionalCharges", 45},
                            {"RentAssist", 350},
                            {"GrossRent", 745},
                            {"StudentUseCode", "N"},
                            {"HeadHoushold", "Akana"},
                            {"SubsidyType", "S8P"},
                            {"HomeStatus", "HH"},
                            {"HUDLihtcQualificationDate", a},
                            {"HUDLihtcIncomeAtQualDate", 24000},
                            {"HUDLihtcHHSizeAtQualDate", 3},
                            {"HUDLihtcDateOfLihtcCert", day(2020, 2, 15)},
                            {"HUDLihtcHHSizeAtCert", 3},
                            {"ImportDate", day(2020, 4, 1)},
                            {"RecordSource", "Original"},
                            {"RecordDate", day(2020, 3, 2)},
                            {"HUDMissingData", "X"}};
    insertLegacyRow(db, "UnitEvents", certKey(1, "HI-12-00001", "101", a, "MI") + full);
    // Harbor's certification uses UtilityAllowance, which full does not set, with DeepSkewSetAside
    // 0 and SubsidyType "NA".
    insertLegacyRow(db, "UnitEvents",
                    certKey(2, "CA-11-00102", "201", day(2021, 5, 1), "MI") + LegacyRow{{"ProjectID", "CA-2011-001"},
                                                                                        {"BldgState", "CA"},
                                                                                        {"UnitType", "MKT"},
                                                                                        {"MaxEligibleIncome", 40000},
                                                                                        {"UnitMeetsRestrictionAt", 50},
                                                                                        {"DeepSkewSetAside", 0},
                                                                                        {"UtilityAllowance", 60},
                                                                                        {"SubsidyType", "NA"}});
    // Mill's certification has no ProjectID, lower-case codes "li" and "s8v", an empty HomeStatus
    // and a negative RentAssist of -5.
    insertLegacyRow(db, "UnitEvents",
                    certKey(3, "CA-11-00300", "301", c, "R") + LegacyRow{{"BldgState", "CA"},
                                                                         {"UnitType", "li"},
                                                                         {"SubsidyType", "s8v"},
                                                                         {"HomeStatus", ""},
                                                                         {"RentAssist", -5}});
    insertLegacyRow(db, "UnitEvents", certKey(1, "HI-12-00001", "101", a, "MI") + full);
    // Only the key is set; Kona has no unit 102 in addPlaces.
    insertLegacyRow(db, "UnitEvents", certKey(1, "HI-12-00001", "102", a, "MI"));

    // Added to every Kona member, race and program row; the Mill rows get only BldgState (mill),
    // matching certification C, which has no ProjectID.
    const LegacyRow kona = {{"ProjectID", "HI-0001"}, {"BldgState", "HI"}};
    insertLegacyRow(db, "Member",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "1001", 1) + kona +
                        LegacyRow{{"HeadOfHousehold", 1},
                                  {"FirstName", "Lani"},
                                  {"LastName", "Akana"},
                                  {"Relationship", "H"},
                                  {"Ethnicity", "N"},
                                  {"Disabled", "N"},
                                  {"HUDMissingData", "X"},
                                  {"RecordSource", "Original"}});
    // Member 123456 has HUD_MemberNumber 2, but its race row below gives number 1, so the two
    // agree on MemberID only. Ethnicity is the upper-case text "MISSING".
    insertLegacyRow(db, "Member",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "123456", 2) + kona +
                        LegacyRow{{"FirstName", "Keoni"}, {"Relationship", "S"}, {"Ethnicity", "MISSING"}});
    // Malia's BIN differs from the certification's only in letter case; Disabled is an empty
    // string rather than absent.
    insertLegacyRow(db, "Member",
                    memberKey(1, "hi-12-00001", "101", a, "MI", "1002", 3) + kona +
                        LegacyRow{{"FirstName", "Malia"}, {"Ethnicity", "H"}, {"Disabled", ""}});
    // Member 1001 has two Race rows under the same key, one per race.
    insertLegacyRow(db, "Race",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "1001", 1) + kona + LegacyRow{{"Race", "A"}});
    insertLegacyRow(db, "Race",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "1001", 1) + kona + LegacyRow{{"Race", "W"}});
    insertLegacyRow(db, "Race",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "123456", 1) + kona + LegacyRow{{"Race", "missing"}});
    // Built without memberKey because program rows have no MemberID or HUD_MemberNumber.
    // IncomeStatus is the text "60".
    insertLegacyRow(db, "OtherProgram",
                    LegacyRow{{"PropNumber", 1},
                              {"BIN", "HI-12-00001"},
                              {"UnitNumber", "101"},
                              {"EventDate", a},
                              {"EventType", "MI"},
                              {"EventNumber", 1},
                              {"NameOfTheProgram", "RHTF"},
                              {"IncomeStatus", "60"}} +
                        kona);

    const LegacyRow mill = {{"BldgState", "CA"}};
    // Member 001234 and member 991234 end in the same four digits, 1234, and both have
    // HUD_MemberNumber 1.
    insertLegacyRow(db, "Member",
                    memberKey(3, "CA-11-00300", "301", c, "R", "001234", 1) + mill +
                        LegacyRow{{"FirstName", "Ana"}, {"Ethnicity", "H"}});
    insertLegacyRow(db, "Member",
                    memberKey(3, "CA-11-00300", "301", c, "R", "991234", 1) + mill + LegacyRow{{"FirstName", "Twin"}});
    // The identifier is the text "none", and Ethnicity "Missing" is mixed case, beside Keoni's
    // "MISSING" and the race "missing".
    insertLegacyRow(db, "Member",
                    memberKey(3, "CA-11-00300", "301", c, "R", "none", 2) + mill +
                        LegacyRow{{"FirstName", "Ben"}, {"Ethnicity", "Missing"}, {"Disabled", ""}});
    // The identifier is Null; the race row O below matches it only through the Null MemberID and
    // number 3.
    insertLegacyRow(db, "Member",
                    memberKey(3, "CA-11-00300", "301", c, "R", db::Value(), 3) + mill + LegacyRow{{"FirstName", "Cy"}});
    insertLegacyRow(db, "Race",
                    memberKey(3, "CA-11-00300", "301", c, "R", "001234", 1) + mill + LegacyRow{{"Race", "W"}});
    // The race of member 991234, which has its own Member row.
    insertLegacyRow(db, "Race",
                    memberKey(3, "CA-11-00300", "301", c, "R", "991234", 1) + mill + LegacyRow{{"Race", "B"}});
    insertLegacyRow(db, "Race",
                    memberKey(3, "CA-11-00300", "301", c, "R", db::Value(), 3) + mill + LegacyRow{{"Race", "O"}});
}

// 4.1.1 certifications, copied as they are:
//   Kona 101, 2020-03-01 MI (UnitType "LI", designation 60), twice: the second is refused;
//   Harbor 201, 2021-05-01 MI (UnitType "li", no designation); Harbor 201, 2022-05-01 R (no
//   UnitType, designation 50); Harbor 299: no such unit, refused.
// Members of the first: 1001, Null, 12, 9999, A12B, 00012, " 123 ", NONE and 55 (both number 9: 55
// keeps its identifier), with races for 1001 (W), Null (B) and 12 (A); a race of the missing member
// 7777 is refused.
void addCertifications411(db::Database& db) {
    // Event date of the Kona certification and of every member, race and program row of this
    // generation.
    const QDate a = day(2020, 3, 1);
    const LegacyRow kona = {{"ProjectID", "HI-0001"}, {"BldgState", "HI"}};
    // Inserts the same key and fields twice; copy serves only to repeat the insert.
    for (int copy = 0; copy < 2; ++copy) {
        insertLegacyRow(db, "UnitEvents",
                        certKey(1, "HI-12-00001", "101", a, "MI") + kona +
                            LegacyRow{{"UnitType", "LI"}, {"FederalIncomeDesignation", 60}, {"HUDMissingData", "X"}});
    }
    // Harbor's move-in has lower-case UnitType "li", FederalRentDesignation 40 and neither
    // ProjectID nor BldgState.
    insertLegacyRow(db, "UnitEvents",
                    certKey(2, "CA-11-00102", "201", day(2021, 5, 1), "MI") +
                        LegacyRow{{"UnitType", "li"}, {"FederalRentDesignation", 40}});
    // The later Harbor certification has the same unit and a different date and type, so its key
    // differs from the move-in's.
    insertLegacyRow(
        db, "UnitEvents",
        certKey(2, "CA-11-00102", "201", day(2022, 5, 1), "R") + LegacyRow{{"FederalIncomeDesignation", 50}});
    // Unit 299 has no Units row in addPlaces.
    insertLegacyRow(db, "UnitEvents", certKey(2, "CA-11-00102", "299", day(2022, 5, 1), "R"));

    // ++number numbers the seven listed members 1 to 7 in list order: "A12B" gets 5 and " 123 "
    // gets 7, and FirstName becomes "Member 5" and "Member 7".
    int number = 0;
    // The identifiers cover a Null value, letters, leading zeros ("00012") and surrounding spaces
    // (" 123 ").
    for (const db::Value& id : {db::Value("1001"), db::Value(), db::Value("12"), db::Value("9999"), db::Value("A12B"),
                                db::Value("00012"), db::Value(" 123 ")}) {
        insertLegacyRow(db, "Member",
                        memberKey(1, "HI-12-00001", "101", a, "MI", id, ++number) + kona +
                            LegacyRow{{"FirstName", QStringLiteral("Member %1").arg(number)}, {"HUDMissingData", "X"}});
    }
    // Number 8 is never used: the numbers run 1 to 7 and then 9 twice, for "NONE" and "55".
    insertLegacyRow(db, "Member", memberKey(1, "HI-12-00001", "101", a, "MI", "NONE", 9) + kona);
    insertLegacyRow(db, "Member", memberKey(1, "HI-12-00001", "101", a, "MI", "55", 9) + kona);
    insertLegacyRow(db, "Race",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "1001", 1) + kona + LegacyRow{{"Race", "W"}});
    // Number 2 with a Null identifier matches the second member of the list above, the Null one.
    insertLegacyRow(db, "Race",
                    memberKey(1, "HI-12-00001", "101", a, "MI", db::Value(), 2) + kona + LegacyRow{{"Race", "B"}});
    // Number 3 with identifier "12" matches the third member of the list.
    insertLegacyRow(db, "Race", memberKey(1, "HI-12-00001", "101", a, "MI", "12", 3) + kona + LegacyRow{{"Race", "A"}});
    // No Member row has identifier 7777.
    insertLegacyRow(db, "Race",
                    memberKey(1, "HI-12-00001", "101", a, "MI", "7777", 1) + kona + LegacyRow{{"Race", "W"}});
    // The only non-key field is the program name; unlike the 4.0.0 program row there is no
    // IncomeStatus.
    insertLegacyRow(db, "OtherProgram",
                    LegacyRow{{"PropNumber", 1},
                              {"BIN", "HI-12-00001"},
                              {"UnitNumber", "101"},
                              {"EventDate", a},
                              {"EventType", "MI"},
                              {"EventNumber", 1},
                              {"NameOfTheProgram", "RHRF"}} +
                        kona);
}

}  // namespace

// The 4.0.0 layout: the five HUD qualification fields and the old names of the certification's
// amounts and codes, no current-only certification field, Units with UnitState.
LegacyLayout layout400() {
    // Keys and sample data are turned off, so the duplicate and orphan rows can be stored and the
    // tables hold only the rows inserted here.
    LegacyLayout layout = legacyLayout(Generation::V4_0_0);
    layout.withoutKeys = true;
    layout.sampleData = false;
    // The UnitEvents extras are given instead through typedExtraFields below, each with an
    // explicit type.
    layout.extraFields["UnitEvents"].clear();
    // The same names as kCurrentCertificationFields in the 3.5 builders.
    layout.missingFields["UnitEvents"] << "FederalMaxEligibleIncome"
                                       << "FederalIncomeDesignation"
                                       << "MostRestrictiveIncomeDesignation"
                                       << "FederalRentDesignation"
                                       << "MostRestrictiveMaxLIHTCIncome"
                                       << "FederalRentAssistanceAmount"
                                       << "TotalMonthlyRentAssistance"
                                       << "OtherNonFederalRentAssistance"
                                       << "AllStudentHousehold"
                                       << "SourcesOfFederalRentAssistance"
                                       << "HUDTaxCredit"
                                       << "HUDHOME"
                                       << "HUDHOMEIncomeStatus"
                                       << "HUDTaxExempt"
                                       << "HUDTaxExemptIncomeStatus"
                                       << "HUDAHDP"
                                       << "HUDAHDPIncomeStatus"
                                       << "HUDOtherPrograms"
                                       << "LihtcQualificationDate"
                                       << "HouseholdSizeAtMostRecentQualificationDate"
                                       << "EffectiveDateofMostRecentIncomeCertification"
                                       << "HouseholdSizeAtMostRecentIncomeCertification"
                                       << "XMLImportDate";
    // The submission marks are taken out of Property; addPlaces still names them in Kona's row.
    layout.missingFields["Property"] << "ProcessDate"
                                     << "FileSubmissionDate"
                                     << "RAZFileName";
    using db::FieldType;
    // Amounts are Currency, counts and percentages Long, dates DateTime, codes Text.
    layout.typedExtraFields["UnitEvents"] = {typed("MaxEligibleIncome", FieldType::Currency),
                                             typed("UnitMeetsRestrictionAt", FieldType::Long),
                                             typed("DeepSkewSetAside", FieldType::Long),
                                             typed("RentAssist", FieldType::Currency),
                                             typed("SubsidyType", FieldType::Text),
                                             typed("HomeStatus", FieldType::Text),
                                             typed("ImportDate", FieldType::DateTime),
                                             typed("HUDLihtcQualificationDate", FieldType::DateTime),
                                             typed("HUDLihtcIncomeAtQualDate", FieldType::Currency),
                                             typed("HUDLihtcHHSizeAtQualDate", FieldType::Long),
                                             typed("HUDLihtcDateOfLihtcCert", FieldType::DateTime),
                                             typed("HUDLihtcHHSizeAtCert", FieldType::Long)};
    layout.typedExtraFields["Units"] = {typed("UnitState", FieldType::Text)};
    return layout;
}

// The 4.1.1 layout: the current tables but for what the in-place update adds, with the submission
// marks, the misspelled FiledSavedDate and a Buildings field the current layout does not know.
LegacyLayout layout411() {
    // Starts from the generic 4.1.1 layout with keys and sample data off, as layout400 does.
    LegacyLayout layout = legacyLayout(Generation::V4_1_1);
    layout.withoutKeys = true;
    layout.sampleData = false;
    // Puts the three submission marks back into Property; QList::removeAll does nothing for a name
    // that is not in the list.
    layout.missingFields["Property"].removeAll("ProcessDate");
    layout.missingFields["Property"].removeAll("FileSubmissionDate");
    layout.missingFields["Property"].removeAll("RAZFileName");
    // Added so buildVersion411 can write a value into a Buildings field that only this layout has.
    layout.typedExtraFields["Buildings"] = {typed("BldgNote", db::FieldType::Text)};
    return layout;
}

// The file is created from the layout before it is opened; places go in before the certifications
// that name them, and the affiliates last.
void buildVersion400(const std::filesystem::path& file) {
    buildReportFile(file, layout400());
    db::Database db = db::Database::open(file);
    db::Transaction tx(db);
    addPlaces(db);
    addCertifications400(db);
    addAffiliatesAndLog(db);
    tx.commit();
}

void buildVersion411(const std::filesystem::path& file) {
    buildReportFile(file, layout411());
    db::Database db = db::Database::open(file);
    db::Transaction tx(db);
    addPlaces(db);
    // Kept out of addPlaces because that function is shared with the 4.0.0 layout, which has no
    // BldgNote; it updates both Kona buildings, the upper-case and the lower-case one.
    db.execute("UPDATE [Buildings] SET [BldgNote] = 'corner lot' WHERE [PropNumber] = 1");
    addCertifications411(db);
    addAffiliatesAndLog(db);
    tx.commit();
}
