// The vendor's values of one certification as the interim tables keep them: codes translated into
// the report file's, missing amounts as 0, the totals, the market-rate rule, the household's codes
// by the file's version, its races and ethnicities and its other programs.

#include "common/globals.h"
#include "process_fixture.h"
#include "xmlimport/stagingschema.h"

namespace {

// Fixture for the translation tests; every test here builds its staging data through stageAfresh
// or the inherited stage helpers, and reads results back from the interim tables after process().
class TranslationTest : public ProcessTest {
protected:
    // A fresh staging database holding one certification with `event`'s values, and members.
    void stageAfresh(Columns event, const std::vector<Columns>& members = {}) {
        // Starting from an empty staging file keeps rows from an earlier case or an earlier
        // version loop out of this run.
        xmlstaging::recreateStagingFile(stagingFile());
        // The certification is staged before the members so that each member row has the
        // certification it belongs to.
        stageOneCertification(std::move(event));
        for (const Columns& m : members) {
            stageMember(m);
        }
    }
};

// Each case gets its own unit under one building, so every case is checked in a single process()
// call and read back by UnitID. Expected strings join the selected columns with "|". "~" and an
// empty field are different results: compare "NA keeps the default" with "0 is none".
TEST_F(TranslationTest, CertificationValues) {
    struct Case {
        const char* name;
        Columns staged;
        const char* columns;
        const char* expected;
    };
    // The total is the federal amount plus the other assistance, floored at 0. For example, -50 +
    // 20 = -30 is stored as 0, while the two parts are kept as staged.
    const QString assistance =
        "SourcesOfFederalRentAssistance, FederalRentAssistanceAmount, OtherNonFederalRentAssistance, "
        "TotalMonthlyRentAssistance";
    // Gross rent is tenant rent plus utility allowance plus non-optional charges. For example, 500
    // + 0 + 25 = 525, and -100 + 40 = -60 becomes 0.
    const QString rent = "TenantRent, UtilityAllowance, NonOptionalCharges, GrossRent";
    // The columns field is either the shorthand "assistance" or "rent", or a literal column list
    // that is passed into the SELECT unchanged.
    const Case cases[] = {
        {"tenant-based voucher",
         {{"SourcesOfFederalRentAssistance", "S8V"}, {"FederalRentAssistanceAmount", 450}},
         "assistance",
         "5|450|0|450"},
        {"project-based voucher",
         {{"SourcesOfFederalRentAssistance", "S8P"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "6|1|0|1"},
        {"USDA",
         {{"SourcesOfFederalRentAssistance", "RHS"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "7|1|0|1"},
        {"other federal",
         {{"SourcesOfFederalRentAssistance", "O"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "8|1|0|1"},
        {"a report code passes",
         {{"SourcesOfFederalRentAssistance", "3"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "3|1|0|1"},
        {"lower case is not a code",
         {{"SourcesOfFederalRentAssistance", "s8v"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "s8v|1|0|1"},
        {"NA keeps the default",
         {{"SourcesOfFederalRentAssistance", "NA"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "~|1|0|1"},
        {"empty keeps the default",
         {{"SourcesOfFederalRentAssistance", ""}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "~|1|0|1"},
        {"0 is none",
         {{"SourcesOfFederalRentAssistance", "0"}, {"FederalRentAssistanceAmount", 1}},
         "assistance",
         "|1|0|1"},
        {"a source without an amount is none", {{"SourcesOfFederalRentAssistance", "S8V"}}, "assistance", "|0|0|0"},
        {"other assistance alone", {{"OtherNonFederalRentAssistance", 120}}, "assistance", "|0|120|120"},
        {"a negative total is 0",
         {{"FederalRentAssistanceAmount", -50}, {"OtherNonFederalRentAssistance", 20}},
         "assistance",
         "~|-50|20|0"},
        {"gross rent", {{"TenantRent", 500}, {"NonOptionalCharges", 25}}, "rent", "500|0|25|525"},
        {"no rent at all", {}, "rent", "~|0|0|0"},
        {"a negative gross rent is 0", {{"TenantRent", -100}, {"UtilityAllowance", 40}}, "rent", "-100|40|0|0"},
        {"maximum income 0 is none", {{"FederalMaxEligibleIncome", 0}}, "FederalMaxEligibleIncome", "~"},
        {"maximum income", {{"FederalMaxEligibleIncome", 45000}}, "FederalMaxEligibleIncome", "45000"},
        {"all students: none given", {}, "AllStudentHousehold", "3"},
        {"all students: no", {{"AllStudentHousehold", 0}}, "AllStudentHousehold", "2"},
        {"all students: yes", {{"AllStudentHousehold", 1}}, "AllStudentHousehold", "1"},
        {"all students: unknown keeps the default", {{"AllStudentHousehold", 3}}, "AllStudentHousehold", "~"},
        {"student code TANF", {{"StudentUseCode", "TANF"}}, "StudentUseCode", "1"},
        {"student code JTPA", {{"StudentUseCode", "JTPA"}}, "StudentUseCode", "2"},
        {"student code SPWM", {{"StudentUseCode", "SPWM"}}, "StudentUseCode", "3"},
        {"student code MFJT", {{"StudentUseCode", "MFJT"}}, "StudentUseCode", "4"},
        {"student code FOST", {{"StudentUseCode", "FOST"}}, "StudentUseCode", "5"},
        {"student code 1530", {{"StudentUseCode", "1530"}}, "StudentUseCode", "6"},
        {"student code NA", {{"StudentUseCode", "NA"}}, "StudentUseCode", ""},
        {"student code in lower case", {{"StudentUseCode", "tanf"}}, "StudentUseCode", "tanf"},
        {"no student code", {}, "StudentUseCode", "~"},
        {"tax credit unit", {{"UnitType", "LI"}, {"HUDTaxCredit", 1}}, "UnitType, HUDTaxCredit", "LI|1"},
        {"not in the tax-credit program", {{"UnitType", "LI"}, {"HUDTaxCredit", 2}}, "UnitType, HUDTaxCredit", "MKT|2"},
        {"tax credit not applicable", {{"UnitType", "LI"}, {"HUDTaxCredit", 3}}, "UnitType, HUDTaxCredit", "MKT|3"},
        {"tax credit not given", {{"UnitType", "LI"}}, "UnitType, HUDTaxCredit", "LI|~"},
    };
    // One unit per case, all in one run.
    stageProject();
    // One building is enough: the cases differ only in their certification values, and each sits
    // on its own unit.
    stageBuilding("CA-01");
    int unit = 0;
    for (const Case& c : cases) {
        Columns event = c.staged;
        // The unit number is the case's 1-based position, so the read-back loop below must walk
        // the cases in the same order.
        event.emplace_back("UnitNumber", QString::number(++unit));
        stageUnit("CA-01", QString::number(unit));
        stageEvent(event);
    }
    // One run for all cases; a failure here stops the test before any row is compared.
    ASSERT_TRUE(process());
    // Reset the counter so that ++unit yields the same unit numbers as in the staging loop.
    unit = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expand the shorthand into its column list; any other value is used as it stands.
        const QString columns = QString(c.columns) == "assistance" ? assistance
                                : QString(c.columns) == "rent"     ? rent
                                                                   : QString(c.columns);
        // UnitID is compared as text, so the number is quoted in the WHERE clause.
        EXPECT_EQ(
            interimRows("SELECT " + columns + " FROM [XMLUnitEvents] WHERE UnitID = '" + QString::number(++unit) + "'"),
            QStringList{c.expected});
    }
}

// The row carries the certification's key under the import's Project ID, property and state, the
// staged values as they stand, and the import's provenance.
TEST_F(TranslationTest, CertificationKeyAndProvenance) {
    // The row's XMLVersion comes from this global, not from the staged file, so the expected row
    // shows "4.0".
    gXMLVersion = "4.0";
    // These values are passed through untranslated; the fractional income 31250.5 checks that
    // amounts are not rounded.
    stageAfresh({{"EventType", "AR"},
                 {"EventNumber", 2},
                 {"IsSelfCertification", 1},
                 {"NumOccupants", 3},
                 {"AnnualIncome", 31250.5},
                 {"LIHTCQualificationDate", "2021-07-01"},
                 {"HUDHOME", 2},
                 {"HUDOtherStateLocal", 1}});
    ASSERT_TRUE(process());
    // The key columns CA-01, 101, 2023-05-01 and the state come from the fixture's one
    // certification, while EventType and EventNumber take the staged overrides.
    EXPECT_EQ(interimRows("SELECT ProjectID, PropNumber, BldgNumber, BldgState, UnitID, EventDate, EventType, "
                          "EventNumber, IsSelfCertification, NumOccupants, AnnualIncome, LihtcQualificationDate, "
                          "HUDHOME, HUDOtherStateLocal, RecordSource, RecordDate, XMLVersion, XMLImportDate "
                          "FROM [XMLUnitEvents]"),
              QStringList{QString("CA-2020-001|%1|CA-01|CA|101|2023-05-01|AR|2|1|3|31250.5|2021-07-01|2|1|XMLImport|"
                                  "2024-03-15|4.0|2024-03-15")
                              .arg(propNumber)});
}

TEST_F(TranslationTest, MemberCodes) {
    struct Case {
        const char* version;
        Columns member;
        const char* expected;  // Relationship|FullTimeStudent|Disabled
    };
    // The disability code differs by version. An empty value is TDR under both versions, but
    // MISSING is empty under 5.0 and ND under 2.0, and lower-case "y" is only recognised under
    // 2.0.
    const Case cases[] = {
        {"5.0", {{"Relationship", "D"}, {"FullTimeStudent", 0}, {"Disabled", "Y"}}, "C|2|D"},
        {"5.0", {{"Relationship", "GC"}, {"FullTimeStudent", 1}, {"Disabled", "N"}}, "C|1|ND"},
        {"5.0", {{"Relationship", "GP"}, {"FullTimeStudent", 3}, {"Disabled", ""}}, "K|~|TDR"},
        {"5.0", {{"Relationship", "OF"}, {"Disabled", "TDR"}}, "O|3|TDR"},
        {"5.0", {{"Relationship", "P"}, {"Disabled", "MISSING"}}, "K|3|"},
        {"5.0", {{"Relationship", "R"}, {"Disabled", "y"}}, "K|3|"},
        {"5.0", {{"Relationship", "SB"}, {"Disabled", "D"}}, "K|3|D"},
        {"5.0", {{"Relationship", "SO"}}, "K|3|"},
        {"5.0", {{"Relationship", "U"}}, "C|3|"},
        {"5.0", {{"Relationship", "H"}}, "H|3|"},
        {"5.0", {{"Relationship", "S"}}, "S|3|"},
        {"5.0", {{"Relationship", "d"}}, "d|3|"},
        {"5.0", {}, "~|3|"},
        {"2.0", {{"Disabled", "D"}}, "~|3|D"},
        {"2.0", {{"Disabled", "Y"}}, "~|3|D"},
        {"2.0", {{"Disabled", "N"}}, "~|3|ND"},
        {"2.0", {{"Disabled", ""}}, "~|3|TDR"},
        {"2.0", {{"Disabled", "MISSING"}}, "~|3|ND"},
        {"2.0", {{"Disabled", "x"}}, "~|3|ND"},
        {"2.0", {}, "~|3|ND"},
    };
    // One run per version, one member per case (told apart by their first names).
    for (const char* version : {"5.0", "2.0"}) {
        // The version must be set before process() because the translation reads it at run time.
        gXMLVersion = version;
        std::vector<Columns> members;
        for (const Case& c : cases) {
            if (QString(c.version) == version) {
                Columns m = c.member;
                // Members are numbered 1..n within the version. The distinct first names keep
                // members whose other columns are identical from being stored as one person (see
                // DuplicateMembers).
                m.emplace_back("HUD_MemberNumber", static_cast<int>(members.size()) + 1);
                m.emplace_back("FirstName", QString::number(members.size() + 1));
                members.push_back(m);
            }
        }
        // A fresh staging file per version means the 2.0 run does not also see the 5.0 members.
        stageAfresh({}, members);
        ASSERT_TRUE(process());
        // Counts the members in the same order they were numbered while staging, so case k is read
        // back as member k.
        int number = 0;
        for (const Case& c : cases) {
            if (QString(c.version) != version) {
                continue;
            }
            SCOPED_TRACE(std::string(c.version) + " " + c.expected);
            EXPECT_EQ(interimRows(QString("SELECT Relationship, FullTimeStudent, Disabled FROM [XMLMember] "
                                          "WHERE HUD_MemberNumber = %1")
                                      .arg(++number)),
                      QStringList{c.expected});
        }
    }
}

// Before 4.0 (an empty version included), NH is stored as PO, A as AO and NA as TDR; from 4.0 on,
// NH and NA stay as they are. Case is folded after that choice: "nh" under 2.0 becomes NH rather
// than PO, and "a" under 5.0 becomes A.
TEST_F(TranslationTest, RacesByVersionAndEthnicities) {
    struct Case {
        const char* version;
        const char* staged;
        const char* stored;
    };
    const Case cases[] = {
        {"2.0", "NH", "PO"}, {"2.0", "A", "AO"}, {"2.0", "NA", "TDR"}, {"2.0", "W", "W"}, {"2.0", "nh", "NH"},
        {"3.0", "NH", "PO"}, {"", "NH", "PO"},   {"4.0", "NH", "NH"},  {"5.0", "a", "A"}, {"7.0", "NA", "NA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.staged);
        gXMLVersion = c.version;
        // One member with no columns of its own gives the race and ethnicity rows the member they
        // refer to: number 1 and MemberID NONE.
        stageAfresh({}, std::vector<Columns>{Columns{}});
        // The key columns repeat those of the fixture's certification so that the race row joins
        // to it.
        stage("member_race", {{"BIN", "CA-01"},
                              {"UnitNumber", "101"},
                              {"EventDate", "2023-05-01"},
                              {"EventType", "MI"},
                              {"EventNumber", 1},
                              {"MemberID", "NONE"},
                              {"HUD_MemberNumber", 1},
                              {"Race", c.staged}});
        // Ethnicity is only upper-cased, whatever the version, so each case expects H.
        stage("member_ethnicities", {{"BIN", "CA-01"},
                                     {"UnitNumber", "101"},
                                     {"EventDate", "2023-05-01"},
                                     {"EventType", "MI"},
                                     {"EventNumber", 1},
                                     {"MemberID", "NONE"},
                                     {"HUD_MemberNumber", 1},
                                     {"Ethnicity", "h"}});
        // Each case is a separate run on its own staging file, so each table holds exactly one
        // row.
        ASSERT_TRUE(process());
        EXPECT_EQ(interimRows("SELECT Race FROM [XMLMember_Race]"), QStringList{c.stored});
        EXPECT_EQ(interimRows("SELECT Ethnicity FROM [XMLMember_Ethnicities]"), QStringList{"H"});
    }
}

// Two members without an SSN keep their own codes: the rows are told apart by member number.
TEST_F(TranslationTest, EachMemberKeepsItsOwnRacesAndTheHeadNamesTheCertification) {
    // Both members lack an SSN, so both race rows carry MemberID NONE; only HUD_MemberNumber tells
    // them apart.
    stageAfresh({}, {{{"HUD_MemberNumber", 1}, {"HeadOfHousehold", 1}, {"FirstName", "Al"}, {"LastName", "Ng"}},
                     {{"HUD_MemberNumber", 2}, {"FirstName", "Bo"}, {"LastName", "Ng"}}});
    // Each member gets a different race, so a mix-up between the two members would show up in the
    // read-back.
    for (const auto& [number, race] : {std::pair{1, "W"}, std::pair{2, "B"}}) {
        stage("member_race", {{"BIN", "CA-01"},
                              {"UnitNumber", "101"},
                              {"EventDate", "2023-05-01"},
                              {"EventType", "MI"},
                              {"EventNumber", 1},
                              {"MemberID", "NONE"},
                              {"HUD_MemberNumber", number},
                              {"Race", race}});
    }
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT HUD_MemberNumber, Race FROM [XMLMember_Race] ORDER BY HUD_MemberNumber"),
              (QStringList{"1|W", "2|B"}));
    // Only the head of household gets HeadHoushold, written as "LastName, FirstName"; the other
    // member's column stays at its default.
    EXPECT_EQ(interimRows("SELECT FirstName, HeadHoushold FROM [XMLMember] ORDER BY HUD_MemberNumber"),
              (QStringList{"Al|Ng, Al", "Bo|~"}));
    // The certification row carries the same head name as the head's member row.
    EXPECT_EQ(interimRows("SELECT HeadHoushold FROM [XMLUnitEvents]"), QStringList{"Ng, Al"});
}

// A person listed twice in one certification is stored once, also when the relationship is one
// the import translates; the same person in another certification of the unit with the same date
// and type (another number) is stored there too.
TEST_F(TranslationTest, DuplicateMembers) {
    // The second copy differs only in HUD_MemberNumber, and Relationship D is one the import
    // translates (to C).
    const Columns person{{"FirstName", "Al"}, {"LastName", "Ng"}, {"Relationship", "D"}};
    stageAfresh({}, {person});
    Columns twice = person;
    twice.emplace_back("HUD_MemberNumber", 2);
    stageMember(twice);
    // A second certification of the same unit, date and type, told apart only by its number.
    stageEvent({{"EventNumber", 2}});
    Columns other = person;
    other.emplace_back("EventNumber", 2);
    // The same person staged under certification 2 is kept there, because duplicates are only
    // merged within one certification.
    stageMember(other);
    ASSERT_TRUE(process());
    // One row per certification, both with member number 1 and the translated relationship.
    EXPECT_EQ(interimRows("SELECT EventNumber, HUD_MemberNumber, Relationship FROM [XMLMember] ORDER BY EventNumber"),
              (QStringList{"1|1|C", "2|1|C"}));
    // Both certifications are counted, so the merged duplicate removes no certification.
    EXPECT_EQ(interimRows("SELECT RAZ_Trans_EventQty FROM [XMLVerify]"), QStringList{"2"});
}

// Program rows are stored per certification. Rows for a certification that was not staged (number
// 2) are not stored, and a certification without programs gets flag 0.
TEST_F(TranslationTest, OtherPrograms) {
    stageAfresh({});
    const Columns key{{"BIN", "CA-01"}, {"UnitNumber", "101"}, {"EventDate", "2023-05-01"}, {"EventType", "MI"}};
    // The stored name is cut to its first 25 characters.
    const QString longName = "Housing Trust Fund of the County";  // 32 characters
    // IncomeStatus 9 is not kept and reads back as "~"; statuses 1 and 2 pass through.
    for (const auto& [name, status, number] :
         {std::tuple{QString("HOME"), 1, 1}, std::tuple{longName, 9, 1}, std::tuple{QString("HTF"), 2, 1},
          std::tuple{QString("Other cert"), 1, 2}}) {
        Columns row = key;
        row.emplace_back("EventNumber", number);
        row.emplace_back("NameOfTheProgram", name);
        row.emplace_back("IncomeStatus", status);
        stage("other_program_type", row);
    }
    // This certification has no program rows, so its HUDOtherPrograms reads 0.
    stageEvent({{"EventNumber", 3}});  // a certification without programs
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT EventNumber, NameOfTheProgram, IncomeStatus, BldgState FROM [XMLOtherProgram] "
                          "ORDER BY NameOfTheProgram"),
              (QStringList{"1|HOME|1|CA", "1|" + longName.left(25) + "|~|CA", "1|HTF|2|CA"}));
    // Certification 1 has three programs yet reads 1, so the column marks that programs exist
    // rather than counting them.
    EXPECT_EQ(interimRows("SELECT EventNumber, HUDOtherPrograms FROM [XMLUnitEvents] ORDER BY EventNumber"),
              (QStringList{"1|1", "3|0"}));
}

}  // namespace
