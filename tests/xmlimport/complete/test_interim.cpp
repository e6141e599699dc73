// The derivation and the conversion on the interim database: what each writes, per unit's
// history, and per edition.

#include "common/globals.h"
#include "complete_fixture.h"
#include "platform/db/database.h"
#include "xmlimport/xmlderive.h"

namespace {

class InterimStepsTest : public CompleteTest {
protected:
    InterimStepsTest() {
        gXMLReportingStartDate = QDate(2023, 1, 1);
        gXMLReportingEndDate = QDate(2023, 12, 31);
    }

    // An interim certification as the processing writes it, into XMLUnitEvents.
    void processed(Columns values) { interimCertification(std::move(values), QStringLiteral("XMLUnitEvents")); }
    void processedMember(Columns values) { interimMember(std::move(values), QStringLiteral("XMLMember")); }

    bool derive(int* advanced = nullptr) {
        db::Database interim = db::Database::open(interimFile());
        return m3_HUDDeriveData(interim, [advanced] {
            if (advanced != nullptr) {
                ++*advanced;
            }
        });
    }
    bool convert() {
        db::Database interim = db::Database::open(interimFile());
        return m4_ProcessXMLto_RAZ(interim);
    }
};

// Each unit's certifications are derived on the unit's whole history; rows whose derived values
// do not change are not written again; the progress moves once per unit and pass.
TEST_F(InterimStepsTest, TheDerivationWritesWhatTheRulesChange) {
    interimUnit("CA-01", "101");
    interimUnit("CA-01", "102");
    interimUnit("CA-01", "103");  // no certification: still a step of the progress
    processed({{"EventType", "MI"},
               {"EventDate", "2021-04-01"},
               {"HeadHoushold", "Smith, Ann"},
               {"AnnualIncome", 20000.0},
               {"NumOccupants", 2}});
    processed({{"EventType", "R"},
               {"EventDate", "2023-04-01"},
               {"HeadHoushold", "SMITH, ann"},
               {"AnnualIncome", 50000.0},
               {"FederalMaxEligibleIncome", 30000.0},
               {"NumOccupants", 3}});
    processed({{"UnitID", "102"},
               {"EventType", "MI"},
               {"EventDate", "2023-06-01"},
               {"AnnualIncome", 10000.0},
               {"NumOccupants", 1},
               {"LihtcQualificationDate", "2023-06-01"},
               {"HouseholdIncomeAtMostRecentQualificationDate", 10000.0},
               {"HouseholdSizeAtMostRecentQualificationDate", 1},
               {"EffectiveDateofMostRecentIncomeCertification", "2023-06-01"},
               {"HouseholdSizeAtMostRecentIncomeCertification", 1}});
    {
        db::Database interim = db::Database::open(interimFile());
        interim.execute("CREATE TABLE [Written] ([Row] INTEGER)");
        interim.execute(
            "CREATE TRIGGER [written] AFTER UPDATE ON [XMLUnitEvents] BEGIN "
            "INSERT INTO [Written] VALUES (new.rowid); END");
    }
    int advanced = 0;
    ASSERT_TRUE(derive(&advanced));
    EXPECT_EQ(advanced, 6);
    EXPECT_EQ(interimRows("SELECT UnitID, EventType, UnitExceeds140Percent, LihtcQualificationDate, "
                          "HouseholdIncomeAtMostRecentQualificationDate, HouseholdSizeAtMostRecentQualificationDate, "
                          "EffectiveDateofMostRecentIncomeCertification, HouseholdSizeAtMostRecentIncomeCertification "
                          "FROM [XMLUnitEvents] ORDER BY rowid"),
              (QStringList{"101|MI|~|~|~|~|~|~",  // before the period
                           "101|R|1|2021-04-01|20000|2|2023-04-01|3", "102|MI|~|2023-06-01|10000|1|2023-06-01|1"}));
    EXPECT_EQ(interimRows("SELECT Row FROM [Written]"), QStringList{"2"});

    // A file of version 2.0 gets the 140 percent answer only.
    interimRow("XMLUnitEvents", {{"PropNumber", propNumber},
                                 {"BldgNumber", "CA-01"},
                                 {"UnitID", "101"},
                                 {"EventDate", "2023-08-01"},
                                 {"EventType", "R"},
                                 {"EventNumber", 1},
                                 {"AnnualIncome", 100.0},
                                 {"FederalMaxEligibleIncome", 100.0}});
    gXMLVersion = "2.0";
    advanced = 0;
    ASSERT_TRUE(derive(&advanced));
    EXPECT_EQ(advanced, 0);
    EXPECT_EQ(interimRows("SELECT UnitExceeds140Percent, LihtcQualificationDate, "
                          "EffectiveDateofMostRecentIncomeCertification FROM [XMLUnitEvents] WHERE rowid = 4"),
              QStringList{"2|~|~"});
}

// RAZ edition: every accepted certification of the file's period, oldest first, with its
// household and (when marked) its other programs; the unit's vacancy follows the last one.
TEST_F(InterimStepsTest, TheConversionOfTheRazEdition) {
    interimBuilding("CA-01");
    interimUnit("CA-01", "101");
    interimUnit("CA-01", "102", {{"isVacant", true}});
    const Columns household{{"EventDate", "2023-02-01"}};
    processed({{"EventDate", "2023-09-01"}, {"EventType", "MO"}});
    processed({{"EventDate", "2023-02-01"}, {"EventType", "MI"}, {"HUDOtherPrograms", 1}});
    processed({{"EventDate", "2023-03-01"}, {"EventType", "IR"}});
    processed({{"EventDate", "2022-12-31"}, {"EventType", "R"}});
    processed({{"EventDate", "2023-04-01"}, {"EventType", "R"}, {"HUDOtherPrograms", 2}});
    processed({{"UnitID", "102"}, {"EventDate", "2022-06-01"}, {"EventType", "MO"}});  // outside: 102 keeps its vacancy
    processed({{"UnitID", "104"}, {"EventDate", "2023-06-01"}});                       // no such unit
    processedMember({{"EventDate", "2023-02-01"}, {"MemberID", "A"}, {"HUD_MemberNumber", 1}});
    processedMember({{"EventDate", "2023-02-01"}, {"MemberID", "B"}, {"HUD_MemberNumber", 2}});
    interimCode("XMLMember_Race", "W", {{"EventDate", "2023-02-01"}, {"MemberID", "A"}, {"HUD_MemberNumber", 1}});
    interimCode("XMLMember_Ethnicities", "NH",
                {{"EventDate", "2023-02-01"}, {"MemberID", "B"}, {"HUD_MemberNumber", 2}});
    interimProgram("HOME", {{"EventDate", "2023-02-01"}}, "XMLOtherProgram");
    interimProgram("HOME", {{"EventDate", "2023-04-01"}, {"EventType", "R"}}, "XMLOtherProgram");
    ASSERT_TRUE(convert());
    EXPECT_EQ(interimRows("SELECT UnitID, EventDate, EventType FROM [UnitEvents] ORDER BY rowid"),
              (QStringList{"101|2023-02-01|MI", "101|2023-04-01|R", "101|2023-09-01|MO"}));
    EXPECT_EQ(interimRows("SELECT MemberID FROM [Member] ORDER BY rowid"), (QStringList{"A", "B"}));
    EXPECT_EQ(interimRows("SELECT MemberID, Race FROM [Race]"), QStringList{"A|W"});
    EXPECT_EQ(interimRows("SELECT MemberID, Ethnicity FROM [Ethnicities]"), QStringList{"B|NH"});
    EXPECT_EQ(interimRows("SELECT EventType FROM [OtherProgram]"), QStringList{"MI"});  // the R is not marked
    EXPECT_EQ(interimRows("SELECT UnitID, isVacant FROM [Units] ORDER BY UnitID"), (QStringList{"101|-1", "102|-1"}));

    // A later file of a multiple-BIN series converts everything again: the certifications converted
    // before are refused as repeated keys and add nothing; a repeated member ends its
    // certification's turn, what came before it stays.
    processed({{"EventDate", "2023-10-01"}, {"EventType", "TI"}});
    processedMember({{"EventDate", "2023-10-01"}, {"EventType", "TI"}, {"MemberID", "C"}});
    processedMember({{"EventDate", "2023-10-01"}, {"EventType", "TI"}, {"MemberID", "D"}});
    interimCode("XMLMember_Race", "AS", {{"EventDate", "2023-10-01"}, {"EventType", "TI"}, {"MemberID", "D"}});
    interimMember({{"EventDate", "2023-10-01"}, {"EventType", "TI"}, {"MemberID", "D"}});
    ASSERT_TRUE(convert());
    EXPECT_EQ(interimRows("SELECT EventType FROM [UnitEvents] ORDER BY rowid"), (QStringList{"MI", "R", "MO", "TI"}));
    EXPECT_EQ(interimRows("SELECT MemberID FROM [Member] ORDER BY rowid"), (QStringList{"A", "B", "D", "C"}));
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Race]"), QStringList{"1"});
    EXPECT_EQ(interimRows("SELECT UnitID, isVacant FROM [Units] ORDER BY UnitID"), (QStringList{"101|0", "102|-1"}));
}

// California edition: the unit's most recent accepted certification of the reporting year only,
// and a self-certification carries "SELF" into the converted rows, its household with it.
TEST_F(InterimStepsTest, TheConversionOfTheCaliforniaEdition) {
    gCAMode = true;
    gReportingYear = "2023";
    gXMLReportingStartDate = QDate(2022, 1, 1);  // the file's own period plays no part
    interimBuilding("CA-01");
    interimUnit("CA-01", "101");
    interimUnit("CA-01", "102");
    processed({{"EventDate", "2023-03-01"}, {"EventType", "R"}, {"IsSelfCertification", 1}});
    processed({{"EventDate", "2023-06-01"}, {"EventType", "IR"}});
    processed({{"EventDate", "2022-11-01"}, {"EventType", "MI"}});
    processedMember({{"EventDate", "2023-03-01"}, {"EventType", "R"}});
    interimCode("XMLMember_Race", "W", {{"EventDate", "2023-03-01"}, {"EventType", "R"}});
    processed({{"UnitID", "102"}, {"EventDate", "2023-08-01"}, {"EventType", "R"}, {"EventNumber", 3}});
    processed({{"UnitID", "102"}, {"EventDate", "2023-08-01"}, {"EventType", "TI"}, {"EventNumber", 2}});
    processed({{"UnitID", "102"}, {"EventDate", "2022-12-31"}, {"EventType", "R"}});
    ASSERT_TRUE(convert());
    EXPECT_EQ(gReportPeriodFrom, "1/1/2023");
    EXPECT_EQ(gReportPeriodTo, "12/31/2023");
    EXPECT_EQ(interimRows("SELECT UnitID, EventDate, EventType FROM [UnitEvents] ORDER BY UnitID"),
              (QStringList{"101|2023-03-01|SELF", "102|2023-08-01|TI"}));
    EXPECT_EQ(interimRows("SELECT EventType FROM [Member]"), QStringList{"SELF"});
    EXPECT_EQ(interimRows("SELECT EventType, Race FROM [Race]"), QStringList{"SELF|W"});
    EXPECT_EQ(interimRows("SELECT EventType FROM [XMLUnitEvents] WHERE [IsSelfCertification] = 1"),
              QStringList{"SELF"});
}

// The marking on its own: only in the California edition; a certification whose "SELF" key is
// taken already keeps its type, with its household.
TEST_F(InterimStepsTest, TheSelfCertificationMarkingOnItsOwn) {
    processed({{"EventDate", "2023-03-01"}, {"EventType", "R"}, {"IsSelfCertification", 1}});
    processedMember({{"EventDate", "2023-03-01"}, {"EventType", "R"}});
    processed({{"EventDate", "2023-04-01"}, {"EventType", "R"}, {"IsSelfCertification", 1}});
    processed({{"EventDate", "2023-04-01"}, {"EventType", "SELF"}});
    processedMember({{"EventDate", "2023-04-01"}, {"EventType", "R"}});
    const auto marks = [this] {
        db::Database interim = db::Database::open(interimFile());
        return m2_ConvertSELF(interim);
    };
    ASSERT_TRUE(marks());
    EXPECT_EQ(interimRows("SELECT EventType FROM [XMLUnitEvents] ORDER BY rowid"), (QStringList{"R", "R", "SELF"}));
    gCAMode = true;
    ASSERT_TRUE(marks());
    EXPECT_EQ(interimRows("SELECT EventDate, EventType FROM [XMLUnitEvents] ORDER BY rowid"),
              (QStringList{"2023-03-01|SELF", "2023-04-01|R", "2023-04-01|SELF"}));
    EXPECT_EQ(interimRows("SELECT EventDate, EventType FROM [XMLMember] ORDER BY rowid"),
              (QStringList{"2023-03-01|SELF", "2023-04-01|R"}));
}

}  // namespace
