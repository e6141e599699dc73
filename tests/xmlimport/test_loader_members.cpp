// The household: each person with its races and ethnicities, repeated people, the person's
// coded values, and the certification's other programs.

#include "common/globals.h"
#include "loader_fixture.h"

namespace {

class MembersTest : public LoaderTest {
protected:
    // One certification whose children are `certification`.
    bool loadCertification(const QByteArray& certification, const QByteArray& projectAttributes = "ProjectId=\"P\"") {
        return load(vendorFile(projectFile("<Building BIN=\"B\"><Units><Unit UnitNumber=\"1\"><Events>"
                                           "<Event EventDate=\"2023-01-01\" EventType=\"MI\"><MoveIn>" +
                                               certification + "</MoveIn></Event></Events></Unit></Units></Building>",
                                           projectAttributes)))
            .loaded;
    }
};

// A second certification element under one event repeats the event's row: it is left out with
// its whole household.
TEST_F(MembersTest, ARepeatedCertificationTakesItsHouseholdWithIt) {
    ASSERT_TRUE(load(vendorFile(projectFile(R"(<Building BIN="B"><Units><Unit UnitNumber="1"><Events>
        <Event EventDate="2023-01-01" EventType="MI">
         <MoveIn><AnnualIncome>1</AnnualIncome><HeadOfHousehold FirstName="A"><Races><Race>W</Race></Races></HeadOfHousehold></MoveIn>
         <MoveIn><AnnualIncome>2</AnnualIncome><Members><Member FirstName="B"><Races><Race>B</Race></Races></Member></Members></MoveIn>
        </Event></Events></Unit></Units></Building>)")))
                    .loaded);
    EXPECT_EQ(staged("SELECT EventNumber, AnnualIncome FROM event"), QStringList{"1|1"});
    EXPECT_EQ(staged("SELECT FirstName FROM member"), QStringList{"A"});
    EXPECT_EQ(staged("SELECT Race FROM member_race"), QStringList{"W"});
}

// Consecutive repeats are left out (with their races); unnamed people without SSN are told apart
// by their dates of birth; a person repeated after another is kept.
TEST_F(MembersTest, RepeatedPeople) {
    ASSERT_TRUE(loadCertification(R"(<Members>
        <Member FirstName="Al" LastName="Ng" SSN="111223333"><Races><Race>W</Race></Races></Member>
        <Member FirstName="Al" LastName="Ng" SSN="111223333"><Races><Race>B</Race></Races></Member>
        <Member><DateOfBirth>2022-01-01</DateOfBirth></Member>
        <Member><DateOfBirth>2023-02-02</DateOfBirth></Member>
        <Member><DateOfBirth>2023-02-02</DateOfBirth></Member>
        <Member FirstName="Al" LastName="Ng" SSN="111223333"/>
        </Members>)"));
    EXPECT_EQ(staged("SELECT HUD_MemberNumber, MemberID, FirstName, DateOfBirth FROM member ORDER BY HUD_MemberNumber"),
              (QStringList{"1|3333|Al|~", "2|NONE||2022-01-01", "3|NONE||2023-02-02", "4|3333|Al|~"}));
    EXPECT_EQ(staged("SELECT HUD_MemberNumber, Race FROM member_race"), QStringList{"1|W"});
}

// Rows the tables refuse as repeats are counted, and the count is logged once per load.
TEST_F(MembersTest, RefusedRowsAreCountedAndLogged) {
    ASSERT_TRUE(loadCertification(R"(
        <HeadOfHousehold FirstName="Ann" SSN="123456789"><Races><Race>W</Race><Race>W</Race></Races></HeadOfHousehold>
        <OtherPrograms>
         <OtherProgram><NameOfTheProgram>HTF</NameOfTheProgram><IncomeStatus>1</IncomeStatus></OtherProgram>
         <OtherProgram><NameOfTheProgram>HTF</NameOfTheProgram><IncomeStatus>2</IncomeStatus></OtherProgram>
        </OtherPrograms>)"));
    EXPECT_EQ(staged("SELECT Race FROM member_race"), QStringList{"W"});
    EXPECT_EQ(staged("SELECT NameOfTheProgram, IncomeStatus FROM other_program_type"), QStringList{"HTF|1"});
    EXPECT_EQ(loadErrors(), QStringList{"2 - Duplicate Member Incidents"});

    ASSERT_TRUE(loadCertification("<HeadOfHousehold FirstName=\"Ann\"/>"));  // the count starts again
    EXPECT_EQ(loadErrors().size(), 1);
}

TEST_F(MembersTest, CodedValuesOfAPerson) {
    struct Case {
        const char* children;
        const char* expected;  // Age|FullTimeStudent|Disabled
        const char* version;   // the project attribute that sets the file's version
    };
    const Case cases[] = {
        {"<FullTimeStudent>2</FullTimeStudent>", "0|3|", "NAHMAStandardVersion=\"5.0\""},
        {"<FullTimeStudent>1</FullTimeStudent>", "0|1|", "NAHMAStandardVersion=\"5.0\""},
        {"<FullTimeStudent></FullTimeStudent>", "0|~|", "NAHMAStandardVersion=\"5.0\""},
        {"<FullTimeStudent>x</FullTimeStudent><Age>abc</Age>", "0|~|", "NAHMAStandardVersion=\"5.0\""},
        {"<Age>7</Age><isDisabled>Y</isDisabled><SpecialStatuss><SpecialStatus>D</SpecialStatus></SpecialStatuss>",
         "7|~|Y", "NAHMAStandardVersion=\"5.0\""},
        {"<isDisabled>Y</isDisabled><SpecialStatuss><SpecialStatus>D</SpecialStatus></SpecialStatuss>", "0|~|D", ""},
        {"<SpecialStatuss><SpecialStatus>E</SpecialStatus></SpecialStatuss>", "0|~|~", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        ASSERT_TRUE(
            loadCertification(QByteArray("<HeadOfHousehold FirstName=\"A\">") + c.children + "</HeadOfHousehold>",
                              QByteArray("ProjectId=\"P\" ") + c.version));
        EXPECT_EQ(staged("SELECT Age, FullTimeStudent, Disabled FROM member"), QStringList{c.expected});
    }
}

// Ethnicities: the lists when the file has them anywhere, else the single elements.
TEST_F(MembersTest, SingleEthnicitiesOnlyInFilesWithoutLists) {
    ASSERT_TRUE(loadCertification(R"(<HeadOfHousehold FirstName="A"><Ethnicity>3</Ethnicity></HeadOfHousehold>
        <Members><Member FirstName="B"><Ethnicities><Ethnicity>1</Ethnicity><Ethnicity></Ethnicity></Ethnicities></Member></Members>)"));
    EXPECT_EQ(staged("SELECT HUD_MemberNumber, Ethnicity FROM member_ethnicities"), QStringList{"2|1"});
}

// Programs: under ProgramType and directly under the certification; an empty status is 9, a
// status of 0 or a program without name gives no row; containers are no people.
TEST_F(MembersTest, OtherPrograms) {
    ASSERT_TRUE(loadCertification(R"(
        <ProgramType><OtherPrograms>
         <OtherProgram><NameOfTheProgram>A</NameOfTheProgram><IncomeStatus></IncomeStatus></OtherProgram>
         <OtherProgram><NameOfTheProgram>B</NameOfTheProgram><IncomeStatus>0</IncomeStatus></OtherProgram>
         <OtherProgram><IncomeStatus>1</IncomeStatus></OtherProgram>
        </OtherPrograms></ProgramType>
        <OtherPrograms><OtherProgram><IncomeStatus>2</IncomeStatus><NameOfTheProgram>C</NameOfTheProgram></OtherProgram></OtherPrograms>
        <HeadOfHousehold FirstName="H"/>)"));
    EXPECT_EQ(staged("SELECT NameOfTheProgram, IncomeStatus FROM other_program_type ORDER BY NameOfTheProgram"),
              (QStringList{"A|9", "C|2"}));
    EXPECT_EQ(staged("SELECT HUD_MemberNumber, FirstName FROM member"), QStringList{"1|H"});
}

// An event date that is no date cannot key its certification in the report file (the processing
// would stop on it): the event is told and left out with its household, as one without a date.
TEST_F(MembersTest, AnEventDateThatIsNoDateIsLeftOutWithItsHousehold) {
    ui->expectMsgBox(ui::vbOK, "The 'Event Date' of '13/45/2023'", "Unit Event Date not Valid");
    ASSERT_TRUE(load(vendorFile(projectFile(R"(<Building BIN="B"><Units><Unit UnitNumber="1"><Events>
        <Event EventDate="13/45/2023" EventType="MI"><MoveIn><HeadOfHousehold FirstName="A"/></MoveIn></Event>
        </Events></Unit></Units></Building>)")))
                    .loaded);
    EXPECT_TRUE(staged("SELECT EventDate, EventNumber FROM event").isEmpty());
    EXPECT_TRUE(staged("SELECT EventDate, FirstName, HeadOfHousehold FROM member").isEmpty());
}

}  // namespace
