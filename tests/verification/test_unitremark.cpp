// Re-marking one unit, its building and its property after an edit.
#include <functional>

#include "common/globals.h"
#include "hud_fixture.h"
#include "platform/paths.h"
#include "verification/hudverification.h"

namespace {

// The mark each of the three records should hold after the re-marking, compared one to one with
// propertyMark, buildingMark and unitMark.
struct Marks {
    QString property, building, unit;
};

// One re-marking scenario: the baseline records are built first, `setup` then alters them, and
// `caMode` and `start` supply the CA-mode global and the starting marks.
struct RemarkCase {
    const char* name;
    // Changes the file of property Oak with building kBin1 and unit "101", whose recertification of
    // 2024-06-01 carries no mark; every mark of the three records starts as `start`.
    std::function<void(HudFile&, int prop)> setup;
    Marks expected;
    // Copied into the global gCAMode before every run, so a case that leaves it false also resets
    // a true value left by an earlier case.
    bool caMode = false;
    // Equal to kStart, so an expected kStart means the record kept the mark it started with.
    QString start = QStringLiteral("S");
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const RemarkCase& c, std::ostream* os) { *os << c.name; }

class Remark : public HudTest, public ::testing::WithParamInterface<RemarkCase> {};

TEST_P(Remark, MarksTheUnitItsBuildingAndItsProperty) {
    const RemarkCase& k = GetParam();
    HudFile f(folder);
    // The three records start with the case's mark so that a record the re-marking never writes
    // still shows `start` afterwards; the certification starts unmarked.
    const int prop = f.property("Oak", {{"HUDMissingData", k.start}});
    f.building(prop, kBin1, {{"HUDMissingData", k.start}});
    f.unit(prop, kBin1, "101", {{"HUDMissingData", k.start}});
    f.certification(prop, kBin1, "101", "2024-06-01", "R", {{"HUDMissingData", ""}});
    // Runs after the baseline so it can change, add to or delete those records.
    k.setup(f, prop);
    // The globals are set only after setup, and every one is set for each case, since they outlive
    // a single test.
    gCAMode = k.caMode;
    gDBFullPath = paths::fromPath(f.path());
    gPropNumber = prop;
    gBldgNumber = kBin1;
    gUnitID = "101";

    gHUDLocateMissing_EVENT_Data();

    EXPECT_EQ(f.propertyMark(prop), k.expected.property);
    EXPECT_EQ(f.buildingMark(prop, kBin1), k.expected.building);
    EXPECT_EQ(f.unitMark(prop, kBin1, "101"), k.expected.unit);
    // Every case expects the property to be stamped as verified, even those whose marks all stay
    // untouched.
    EXPECT_TRUE(f.verifyRan(prop));
}

// The UPDATE has no condition, so it changes every certification in the file; in the cases that
// use it only the baseline certification exists.
void certifications(HudFile& f, const QString& assignment) {
    f.execute(QStringLiteral("UPDATE [UnitEvents] SET %1").arg(assignment));
}

const QString kStart = QStringLiteral("S");  // a mark the re-marking leaves as it is

// Each case gives a name, its setup, the expected marks in property, building, unit order and, for
// the California cases, true for caMode.
const RemarkCase kCases[] = {
    // The unit-type gate: the newest active certification of any date must be a tax-credit unit's.
    {"NewestIsMarketRate", [](HudFile& f, int) { certifications(f, "[UnitType] = 'MKT'"); }, {kStart, kStart, kStart}},
    {"NewestIsEmployeeUnit",
     [](HudFile& f, int) { certifications(f, "[UnitType] = 'EMP'"); },
     {kStart, kStart, kStart}},
    {"NewestHasLowerCaseType",
     [](HudFile& f, int) { certifications(f, "[UnitType] = 'li'"); },
     {kStart, kStart, kStart}},
    {"NewestWithoutUnitType",
     [](HudFile& f, int) { certifications(f, "[UnitType] = NULL"); },
     {kStart, kStart, kStart}},
    {"NewestOfALaterYearDecides",
     [](HudFile& f, int prop) {
         // The extra market-rate certification is dated after the period but is the newest, so the
         // tax-credit gate fails and all three marks stay `S` although the 2024 certification lies
         // in the period.
         f.certification(prop, kBin1, "101", "2025-02-01", "R", {{"UnitType", "MKT"}});
     },
     {kStart, kStart, kStart}},
    {"NoCertificationAtAll", [](HudFile& f, int) { f.execute("DELETE FROM [UnitEvents]"); }, {kX, kX, kX}},
    {"OnlyASetAsideCertificationInThePeriod",
     [](HudFile& f, int) { certifications(f, "[IncAvgNotActive] = -1"); },
     {kX, kX, kX}},
    {"NoCertificationInThePeriod",
     [](HudFile& f, int) { certifications(f, "[EventDate] = '2025-01-01'"); },
     {kX, kX, kX}},
    {"CertificationOfTheLastDay",
     [](HudFile& f, int) { certifications(f, "[EventDate] = '2024-12-31'"); },
     {kNone, kNone, kNone}},
    {"CompleteRecordsAreCleared", [](HudFile&, int) {}, {kNone, kNone, kNone}},
    {"MarkedCertificationInThePeriod",
     [](HudFile& f, int) { certifications(f, "[HUDMissingData] = 'X'"); },
     {kX, kX, kX}},
    {"UnitWithoutBedroomCount",
     [](HudFile& f, int) { f.execute("UPDATE [Units] SET [NumOfBedrooms] = NULL"); },
     {kX, kX, kX}},
    {"BuildingWithoutZip",
     [](HudFile& f, int) { f.execute("UPDATE [Buildings] SET [BldgZip] = ''"); },
     {kX, kX, kNone}},
    {"CaliforniaPropertyWithoutGeneralPartner",
     [](HudFile& f, int) { f.execute("UPDATE [Property] SET [PropGpName] = NULL"); },
     {kX, kNone, kNone},
     true},
    {"RazPropertyWithoutGeneralPartner",
     [](HudFile& f, int) { f.execute("UPDATE [Property] SET [PropGpName] = NULL"); },
     {kNone, kNone, kNone}},
    // A marked certification of another unit of the building, of any year, marks the building and
    // the property above it.
    {"OlderMarkedCertificationOfAnotherUnit",
     [](HudFile& f, int prop) {
         // A 2019 certification lies outside the period, yet its mark still reaches the building
         // and the property, while unit 101 itself is cleared.
         f.unit(prop, kBin1, "102");
         f.certification(prop, kBin1, "102", "2019-03-01", "R", {{"HUDMissingData", "X"}});
     },
     {kX, kX, kNone}},
    {"CaliforniaOlderMarkedCertificationOfAnotherUnit",
     [](HudFile& f, int prop) {
         f.unit(prop, kBin1, "102");
         f.certification(prop, kBin1, "102", "2019-03-01", "R", {{"HUDMissingData", "X"}});
     },
     {kX, kX, kNone},
     true},
    {"AnotherUnitOfTheBuildingMarked",
     [](HudFile& f, int prop) {
         // Here unit 102 carries the mark itself and has no certification at all.
         f.unit(prop, kBin1, "102", {{"HUDMissingData", "X"}});
     },
     {kX, kX, kNone}},
    {"AnotherBuildingMarked",
     [](HudFile& f, int prop) {
         // A marked second building reaches only the property; building kBin1 and unit 101 are
         // cleared.
         f.building(prop, kBin2, {{"HUDMissingData", "X"}});
     },
     {kX, kNone, kNone}},
    // A marked certification elsewhere in the property keeps the property's mark as it is.
    {"MarkedCertificationInAnotherBuilding",
     [](HudFile& f, int prop) {
         // The marked certification sits under kBin2, so building kBin1 and unit 101 are cleared
         // while the property's `S` is neither cleared nor turned into a mark.
         f.building(prop, kBin2);
         f.unit(prop, kBin2, "201");
         f.certification(prop, kBin2, "201", "2024-02-01", "R", {{"HUDMissingData", "X"}});
     },
     {kStart, kNone, kNone}},
    {"BuildingWithAFailedBIN",
     [](HudFile& f, int) { f.execute("UPDATE [Buildings] SET [BINFormatStatus] = 'X'"); },
     {kX, kX, kNone}},
    {"FailedBINAfterAMissingAddress",
     [](HudFile& f, int) { f.execute("UPDATE [Buildings] SET [BINFormatStatus] = 'X', [BldgCity] = NULL"); },
     {kX, kX, kNone}},
};

// Test names come from the case names, so each name must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Cases, Remark, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from a property and building both marked "X" and points the globals at them; the unit and
// its records are left to each test.
class RemarkFile : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        prop = f.property("Oak", {{"HUDMissingData", "X"}});
        f.building(prop, kBin1, {{"HUDMissingData", "X"}});
        gDBFullPath = paths::fromPath(f.path());
        gPropNumber = prop;
        gBldgNumber = kBin1;
    }

    // Built from the base fixture's folder when the test object is constructed, before SetUp adds
    // records to it.
    HudFile f{folder};
    int prop = 0;
};

TEST_F(RemarkFile, WithoutTheUnitOnlyThePropertyCountsAsVerified) {
    // With no unit selected, both marks stay "X" and only the property's verified flag is written.
    gUnitID.clear();
    gHUDLocateMissing_EVENT_Data();
    EXPECT_TRUE(f.verifyRan(prop));
    EXPECT_EQ(f.propertyMark(prop), "X");
    EXPECT_EQ(f.buildingMark(prop, kBin1), "X");
}

TEST_F(RemarkFile, WithoutThePropertyNothingIsWritten) {
    // prop + 1 names no property in the file.
    gPropNumber = prop + 1;
    gUnitID = "101";
    gHUDLocateMissing_EVENT_Data();
    EXPECT_FALSE(f.verifyRan(prop));
}

// Keys reach the queries as values, whatever characters they hold.
TEST_F(RemarkFile, KeysWithQuotesAreFoundAsTheyAre) {
    // If this identifier were spliced into the SQL text, its quotes would turn the condition into
    // one matching every unit; the expectations below show that only this unit is cleared while
    // unit 102 keeps its "X".
    const QString unit = QStringLiteral("A\"1' OR '1'='1");
    f.unit(prop, kBin1, unit, {{"HUDMissingData", "X"}});
    f.unit(prop, kBin1, "102", {{"HUDMissingData", "X"}});
    f.certification(prop, kBin1, unit, "2024-06-01");
    f.certification(prop, kBin1, "102", "2024-06-01");
    gUnitID = unit;

    gHUDLocateMissing_EVENT_Data();

    EXPECT_EQ(f.unitMark(prop, kBin1, unit), "");
    EXPECT_EQ(f.unitMark(prop, kBin1, "102"), "X");
}

TEST_F(RemarkFile, AReportFileThatCannotBeFoundIsToldAndChangesNothing) {
    // The path names a file that was never created in the test folder.
    gDBFullPath = paths::fromPath(folder.path() / "Gone.raz");
    gUnitID = "101";
    ui->expectMsgBox(ui::vbOK, "' appears to be in an unavailable location.", "Access Error");

    gHUDLocateMissing_EVENT_Data();

    // The last prompt recorded by the UI double is the one the failed open produced; its text
    // opens with the quoted path and ends with the support sentence.
    const Prompt& shown = ui->prompts().back();
    EXPECT_TRUE(shown.text.startsWith("'" + gDBFullPath + "'"));
    EXPECT_TRUE(
        shown.text.endsWith("If the problem persists, please contact Veltrane support at the numbers found "
                            "in the Help\\About menu at the top of the Home Page."));
    EXPECT_EQ(shown.icon(), ui::vbExclamation);
    EXPECT_FALSE(f.verifyRan(prop));
}

}  // namespace
