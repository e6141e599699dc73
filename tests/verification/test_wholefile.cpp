// The whole-file HUD verification on real report files: every mark of a three-property file, the
// walk's cases one unit at a time, its scope, its progress, and what a failure leaves.
#include <functional>

#include "common/globals.h"
#include "hud_fixture.h"
#include "platform/paths.h"
#include "verification/hudverification.h"
#include "verification/hudverifyrun.h"

namespace {

// Runs the verification the way the dialog's task does: verify points gDBFullPath at a file and
// calls mHUDLocateMissing_ALL_Data. The one RecordingView lasts for the whole test, so its counts
// add up over several calls.
class WholeFile : public HudTest {
protected:
    void verify(HudFile& file) {
        gDBFullPath = paths::fromPath(file.path());
        mHUDLocateMissing_ALL_Data(view);
    }

    RecordingView view;
};

// The middle property has no buildings: it is judged alone and the walk goes on to the third.
TEST_F(WholeFile, MarksEveryRecordOfThreePropertiesTheMiddleOneWithoutBuildings) {
    HudFile f(folder);
    // Alder starts unmarked and ends marked, so marks are worked out afresh rather than only
    // cleared.
    const int alder = f.property("Alder", {{"HUDMissingData", ""}});
    f.building(alder, kBin1, {{"BINFormatStatus", "X"}});
    f.unit(alder, kBin1, "101", {{"isVacant", true}});
    // This certification is marked X before the run and unmarked after it, because it is not the
    // one the run judges for unit 101.
    const CertKey alderOld = f.certification(alder, kBin1, "101", "2023-06-01", "R", {{"HUDMissingData", "X"}});
    const CertKey alder2024 = f.certification(alder, kBin1, "101", "2024-06-01");
    f.member(alder2024, "M1");
    // M2 lacks a date of birth, so M2 is marked and the mark climbs to the certification, unit
    // 101, building kBin1 and Alder.
    f.member(alder2024, "M2", {{"DateOfBirth", db::Value()}, {"HUD_MemberNumber", 2}});
    // Unit 102 has no certification in 2024 and is marked for that alone.
    f.unit(alder, kBin1, "102");
    // A building with no units, under a BIN whose format check fails: both its mark and its
    // BINFormatStatus end up X.
    f.building(alder, "ZZ-24-00003");

    // Birch has no buildings; its X is cleared and the walk still goes on to reach Cedar.
    const int birch = f.property("Birch", {{"HUDMissingData", "X"}});

    const int cedar = f.property("Cedar", {{"HUDMissingData", "X"}});
    f.building(cedar, kBin1, {{"HUDMissingData", "X"}});
    f.unit(cedar, kBin1, "201", {{"HUDMissingData", "X"}});
    const CertKey cedar201 = f.certification(cedar, kBin1, "201", "2024-02-01", "R", {{"HUDMissingData", "X"}});
    f.member(cedar201, "M1", {{"HUDMissingData", "X"}});
    f.unit(cedar, kBin1, "202");
    const CertKey cedarRecert =
        f.certification(cedar, kBin1, "202", "2024-03-01", "R", {{"TenantRent", db::Value()}, {"HUDMissingData", "X"}});
    const CertKey cedarMoveOut = f.certification(cedar, kBin1, "202", "2024-10-01", "MO");
    // Set so the test can check that a whole-file run leaves the current property number as it
    // found it.
    gPropNumber = 42;

    verify(f);

    EXPECT_EQ(f.propertyMark(alder), "X");
    EXPECT_EQ(f.buildingMark(alder, kBin1), "X") << "holds a marked certification";
    EXPECT_EQ(f.binStatus(alder, kBin1), "") << "its BIN passes";
    EXPECT_EQ(f.buildingMark(alder, "ZZ-24-00003"), "X") << "no units, and a BIN that fails";
    EXPECT_EQ(f.binStatus(alder, "ZZ-24-00003"), "X");
    EXPECT_EQ(f.unitMark(alder, kBin1, "101"), "X");
    EXPECT_FALSE(f.vacant(alder, kBin1, "101"));
    EXPECT_EQ(f.unitMark(alder, kBin1, "102"), "X") << "no certification in the year";
    EXPECT_EQ(f.certificationMark(alder2024), "X");
    EXPECT_EQ(f.certificationMark(alderOld), "") << "only the latest of the year is judged";
    EXPECT_EQ(f.memberMark(alder2024, "M1"), "");
    EXPECT_EQ(f.memberMark(alder2024, "M2"), "X");
    EXPECT_TRUE(f.verifyRan(alder));

    EXPECT_EQ(f.propertyMark(birch), "");
    EXPECT_TRUE(f.verifyRan(birch));

    EXPECT_EQ(f.propertyMark(cedar), "");
    EXPECT_EQ(f.buildingMark(cedar, kBin1), "");
    EXPECT_EQ(f.unitMark(cedar, kBin1, "201"), "");
    EXPECT_EQ(f.unitMark(cedar, kBin1, "202"), "");
    EXPECT_TRUE(f.vacant(cedar, kBin1, "202")) << "moved out in the year";
    EXPECT_EQ(f.certificationMark(cedar201), "");
    EXPECT_EQ(f.memberMark(cedar201, "M1"), "");
    EXPECT_EQ(f.certificationMark(cedarRecert), "") << "not the latest of the year";
    EXPECT_EQ(f.certificationMark(cedarMoveOut), "");
    EXPECT_TRUE(f.verifyRan(cedar));

    EXPECT_EQ(f.strayMarks(), 0) << "no record keeps a mark of the run itself";
    EXPECT_EQ(gPropNumber, 42) << "the current property stays current";
    // The run sets the report period to the whole reporting year, here 1/1/2024 to 12/31/2024.
    EXPECT_EQ(gReportPeriodFrom, "1/1/2024");
    EXPECT_EQ(gReportPeriodTo, "12/31/2024");
}

// The four marks one case expects after the run: for Oak, building kBin1, unit 101 and the
// certification `c`. The text "<no row>" is used where no row is left under c's key.
struct Expected {
    QString property, building, unit, certification;
};

struct WalkCase {
    const char* name;
    // Changes the complete property: Oak, building kBin1, vacant unit "101", the 2024 recertification
    // `c` with its member "M1".
    std::function<void(HudFile&, int prop, const CertKey& c)> setup;
    Expected expected;
    std::optional<bool> vacant;  // nothing: the unit's vacancy stays as it was (true)
    bool caMode = false;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class Walk : public WholeFile, public ::testing::WithParamInterface<WalkCase> {};

// Every case starts from the same complete, unmarked property and applies its one change through
// `setup`. It then runs the verification and compares the four marks and the vacancy.
TEST_P(Walk, MarksTheUnitItsCertificationBuildingAndProperty) {
    const WalkCase& k = GetParam();
    HudFile f(folder);
    const int prop = f.property("Oak");
    f.building(prop, kBin1);
    f.unit(prop, kBin1, "101", {{"isVacant", true}});
    const CertKey c = f.certification(prop, kBin1, "101", "2024-06-01");
    f.member(c, "M1");
    k.setup(f, prop, c);
    gCAMode = k.caMode;

    verify(f);

    EXPECT_EQ(f.propertyMark(prop), k.expected.property);
    EXPECT_EQ(f.buildingMark(prop, kBin1), k.expected.building);
    EXPECT_EQ(f.unitMark(prop, kBin1, "101"), k.expected.unit);
    EXPECT_EQ(f.certificationMark(c), k.expected.certification);
    // The unit was created vacant, so a case with no vacancy expectation wants it still vacant.
    EXPECT_EQ(f.vacant(prop, kBin1, "101"), k.vacant.value_or(true));
    EXPECT_TRUE(f.verifyRan(prop));
    EXPECT_EQ(f.strayMarks(), 0);
}

// Deletes by property and date. Here that removes only `c`, since the base property holds one
// certification on that date.
void removeCertification(HudFile& f, const CertKey& c) {
    f.execute("DELETE FROM [UnitEvents] WHERE [PropNumber] = ? AND [EventDate] = ?", {c.prop, c.date});
}

void setCertification(HudFile& f, const CertKey& c, const QString& assignment, const db::Params& params = {}) {
    db::Params all = params;
    all.push_back(c.prop);
    f.execute(QStringLiteral("UPDATE [UnitEvents] SET %1 WHERE [PropNumber] = ?").arg(assignment), all);
}

// Each case gives its name, setup, the four expected marks, the vacancy (nullopt leaves it true)
// and, last, caMode. For example, LatestOfTheYearIsAMoveOut takes TenantRent off `c` but adds an
// October move-out, so nothing is marked and the unit ends vacant. A certification dated
// 2024-12-31 still falls in the year; one dated 2025-01-01 does not.
const WalkCase kWalkCases[] = {
    {"CompleteRecordsAreClearedEverywhere",
     [](HudFile& f, int prop, const CertKey& c) {
         // Every record is marked X first, so the all-empty expectation shows that the run clears
         // the marks of complete records.
         f.execute("UPDATE [Property] SET [HUDMissingData] = 'X'");
         f.execute("UPDATE [Buildings] SET [HUDMissingData] = 'X', [BINFormatStatus] = 'X'");
         f.execute("UPDATE [Units] SET [HUDMissingData] = 'X'");
         setCertification(f, c, "[HUDMissingData] = 'X'");
         static_cast<void>(prop);
     },
     {kNone, kNone, kNone, kNone},
     false},
    {"UnitWithoutAnyCertification",
     [](HudFile& f, int, const CertKey& c) { removeCertification(f, c); },
     {kX, kX, kX, "<no row>"},
     std::nullopt},
    {"OnlyAnEarlierYearsTaxCreditCertification",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[EventDate] = '2023-06-01'"); },
     {kX, kX, kX, "<no row>"},
     std::nullopt},
    {"OnlyAnEarlierYearsMarketRateCertification",
     [](HudFile& f, int, const CertKey& c) {
         // An earlier market-rate certification, even one marked X, leaves the unit needing no
         // 2024 certification, so nothing is marked.
         setCertification(f, c, "[EventDate] = '2023-06-01', [UnitType] = 'MKT', [HUDMissingData] = 'X'");
     },
     {kNone, kNone, kNone, "<no row>"},
     std::nullopt},
    {"OnlyAnEarlierYearsCertificationWithoutUnitType",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[EventDate] = '2023-06-01', [UnitType] = NULL"); },
     {kX, kX, kX, "<no row>"},
     std::nullopt},
    {"LatestOfTheYearIsMarketRate",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[UnitType] = 'MKT', [TenantRent] = NULL"); },
     {kNone, kNone, kNone, kNone},
     std::nullopt},
    {"LatestOfTheYearIsAMoveOut",
     [](HudFile& f, int prop, const CertKey& c) {
         // Done before the move-out is added, since setCertification would change that row too.
         setCertification(f, c, "[TenantRent] = NULL");
         f.certification(prop, kBin1, "101", "2024-10-01", "MO");
     },
     {kNone, kNone, kNone, kNone},
     true},
    {"MoveOutWithoutUnitType",
     [](HudFile& f, int prop, const CertKey&) {
         f.certification(prop, kBin1, "101", "2024-10-01", "MO", {{"UnitType", db::Value()}});
     },
     {kNone, kNone, kNone, kNone},
     std::nullopt},
    {"DatedTheLastDayOfTheYear",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[EventDate] = '2024-12-31'"); },
     {kNone, kNone, kNone, "<no row>"},
     false},
    {"DatedTheFirstDayOfTheNextYear",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[EventDate] = '2025-01-01'"); },
     {kX, kX, kX, "<no row>"},
     std::nullopt},
    {"SetAsideCertificationKeepsItsMarkAndCountsForNothing",
     [](HudFile& f, int, const CertKey& c) {
         // With IncAvgNotActive at -1, the certification keeps the X it had and does not serve as
         // the unit's certification. As a result, the unit, building and property are marked.
         setCertification(f, c, "[IncAvgNotActive] = -1, [HUDMissingData] = 'X', [TenantRent] = NULL");
     },
     {kX, kX, kX, kX},
     std::nullopt},
    {"TenantRentMissing",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[TenantRent] = NULL"); },
     {kX, kX, kX, kX},
     false},
    {"NoTaxCreditClaimed",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[TenantRent] = NULL, [HUDTaxCredit] = 2"); },
     {kNone, kNone, kNone, kNone},
     false},
    {"MemberWithoutRace",
     [](HudFile& f, int, const CertKey&) { f.execute("DELETE FROM [Race]"); },
     {kX, kX, kX, kX},
     false},
    {"UnitWithoutFloorArea",
     [](HudFile& f, int, const CertKey&) { f.execute("UPDATE [Units] SET [SquareFootage] = NULL"); },
     {kX, kX, kX, kNone},
     false},
    {"NoBedroomsIsNotMissing",
     [](HudFile& f, int, const CertKey&) { f.execute("UPDATE [Units] SET [NumOfBedrooms] = 0"); },
     {kNone, kNone, kNone, kNone},
     false},
    {"UnitWithoutFloorAreaBesideAMarkedCertificationElsewhere",
     [](HudFile& f, int prop, const CertKey&) {
         // The floor area is missing on unit 101 in kBin1, while the marked certification sits in
         // kBin2. The expectations keep kBin1 unmarked even though its unit and Oak are marked.
         f.execute("UPDATE [Units] SET [SquareFootage] = NULL");
         f.building(prop, kBin2);
         f.unit(prop, kBin2, "201");
         f.certification(prop, kBin2, "201", "2024-05-01", "R", {{"GrossRent", db::Value()}});
     },
     {kX, kNone, kX, kNone},
     false},
    {"BuildingCityEmpty",
     [](HudFile& f, int, const CertKey&) { f.execute("UPDATE [Buildings] SET [BldgCity] = ''"); },
     {kX, kX, kNone, kNone},
     false},
    {"IncomeAveragingWithoutDesignation",
     [](HudFile& f, int, const CertKey& c) {
         // Only under the Average Income election does a missing FederalIncomeDesignation count;
         // the FortySixty case after it leaves the same gap unmarked.
         f.execute("UPDATE [Property] SET [MinSetAsideElection] = 'Average Income'");
         setCertification(f, c, "[FederalIncomeDesignation] = NULL");
     },
     {kX, kX, kX, kX},
     false},
    {"FortySixtyWithoutDesignation",
     [](HudFile& f, int, const CertKey& c) { setCertification(f, c, "[FederalIncomeDesignation] = NULL"); },
     {kNone, kNone, kNone, kNone},
     false},
    {"RazPropertyWithoutGeneralPartner",
     [](HudFile& f, int, const CertKey&) { f.execute("UPDATE [Property] SET [PropGpName] = ''"); },
     {kNone, kNone, kNone, kNone},
     false},
    {"CaliforniaPropertyWithoutGeneralPartner",
     [](HudFile& f, int, const CertKey&) { f.execute("UPDATE [Property] SET [PropGpName] = ''"); },
     {kX, kNone, kNone, kNone},
     false,
     true},
    {"CaliforniaPropertyWithAFailedNumber",
     [](HudFile& f, int, const CertKey&) { f.execute("UPDATE [Property] SET [PINFormatStatus] = 'X'"); },
     {kX, kNone, kNone, kNone},
     false,
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, Walk, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeFile, ABuildingWithoutUnitsIsMarkedOnlyBesideAMarkedCertification) {
    for (bool marked : {false, true}) {
        // Each pass uses its own file name in the same folder, and SCOPED_TRACE names the failing
        // pass.
        SCOPED_TRACE(marked);
        HudFile f(folder, marked ? "Marked" : "Clear");
        const int prop = f.property("Oak");
        f.building(prop, kBin1);
        f.unit(prop, kBin1, "101");
        // A null TenantRent makes the kBin1 certification the marked one; a value of 1.0 leaves it
        // complete.
        f.certification(prop, kBin1, "101", "2024-06-01", "R", {{"TenantRent", marked ? db::Value() : db::Value(1.0)}});
        f.building(prop, kBin2);

        verify(f);

        EXPECT_EQ(f.buildingMark(prop, kBin2), marked ? "X" : "");
    }
}

// Each property is judged by its own election, whichever property is current.
TEST_F(WholeFile, EachPropertyIsJudgedByItsOwnElection) {
    HudFile f(folder);
    int props[2];
    const char* elections[] = {"Average Income", "40/60"};
    for (int i = 0; i < 2; ++i) {
        props[i] = f.property(QStringLiteral("Oak %1").arg(i), {{"MinSetAsideElection", elections[i]}});
        f.building(props[i], kBin1);
        f.unit(props[i], kBin1, "101");
        f.certification(props[i], kBin1, "101", "2024-06-01", "R", {{"FederalIncomeDesignation", db::Value()}});
    }
    // The global election and the current property both point at the second, 40/60 property. The
    // first property is still marked for its missing designation.
    gMinSetAsideElection = 60;
    gPropNumber = props[1];

    verify(f);

    EXPECT_EQ(f.propertyMark(props[0]), "X");
    EXPECT_EQ(f.propertyMark(props[1]), "");
}

TEST_F(WholeFile, OnlyTheCurrentPropertyUnlessEveryPropertyIsRequested) {
    HudFile f(folder);
    const int oak = f.property("Oak", {{"HUDMissingData", "X"}});
    const int elm = f.property("Elm", {{"HUDMissingData", "X"}});
    // With gHUDCheckRequested false, only the property numbered gPropNumber is walked.
    gHUDCheckRequested = false;

    gPropNumber = 999;
    verify(f);
    EXPECT_EQ(f.propertyMark(oak), "X") << "no property of that number: nothing is written";
    EXPECT_FALSE(f.verifyRan(oak));

    gPropNumber = elm;
    verify(f);
    EXPECT_EQ(f.propertyMark(elm), "");
    EXPECT_TRUE(f.verifyRan(elm));
    EXPECT_EQ(f.propertyMark(oak), "X");
    EXPECT_FALSE(f.verifyRan(oak));
    EXPECT_EQ(gPropNumber, elm);
}

TEST_F(WholeFile, ShowsItsHeadingAndASquarePerUnitButTheExemptOnes) {
    HudFile f(folder);
    const int prop = f.property("Oak");
    f.building(prop, kBin1);
    for (const char* unit : {"101", "102", "103"}) {
        f.unit(prop, kBin1, unit);
    }
    f.certification(prop, kBin1, "101", "2024-06-01");
    // Unit 103's only certification is a 2022 EMP one, which exempts the unit. Unit 102 has no
    // certification and still counts.
    f.certification(prop, kBin1, "103", "2022-06-01", "R", {{"UnitType", "EMP"}});

    verify(f);

    EXPECT_EQ(view.task, "Validating HUD 2024 Data");
    EXPECT_TRUE(view.barShown);
    // Three units give a total of 3. The exempt unit 103 gets no square, so two advances end at 2
    // of 3.
    EXPECT_EQ(view.advances, 2);
    EXPECT_EQ(view.lastDone, 2);
    EXPECT_EQ(view.lastTotal, 3);
    EXPECT_EQ(view.eventRuns, 2) << "once before the file is opened, once after it is closed";
}

TEST_F(WholeFile, WithoutAReportFileOrYearNothingIsShownOrWritten) {
    HudFile f(folder);
    const int prop = f.property("Oak", {{"HUDMissingData", "X"}});
    // The first pass has no report file path, and the second has a file but no reporting year.
    // Neither may show the bar or write a mark.
    gDBFullPath.clear();
    mHUDLocateMissing_ALL_Data(view);
    gReportingYear.clear();
    verify(f);
    EXPECT_FALSE(view.barShown);
    EXPECT_EQ(f.propertyMark(prop), "X");
}

TEST_F(WholeFile, ASecondRunWritesNothing) {
    HudFile f(folder);
    const int prop = f.property("Oak");
    f.building(prop, kBin1);
    f.unit(prop, kBin1, "101");
    f.unit(prop, kBin1, "102");
    f.member(f.certification(prop, kBin1, "101", "2024-06-01", "R", {{"GrossRent", db::Value()}}), "M1",
             {{"LastName", ""}});
    // Both runs use the same options. The second run finds every value already as the first wrote
    // it, so it writes no row.
    const hudverify::RunOptions options{true, 0, false, "2024"};

    EXPECT_GT(hudverify::verifyReportFile(f.db(), options).rowsWritten, 0);
    EXPECT_EQ(hudverify::verifyReportFile(f.db(), options).rowsWritten, 0);
}

// A property whose marks cannot all be written keeps every mark it had; those before it are done.
TEST_F(WholeFile, AFailureLeavesThePropertyBeingJudgedAsItWas) {
    HudFile f(folder);
    const int oak = f.property("Oak", {{"HUDMissingData", "X"}});
    const int elm = f.property("Elm", {{"HUDMissingData", "X"}});
    for (int prop : {oak, elm}) {
        f.building(prop, kBin1, {{"HUDMissingData", "X"}});
        f.unit(prop, kBin1, "101");
        f.certification(prop, kBin1, "101", "2024-06-01");
    }
    // Any update of HUDMissingData on Elm's units aborts, so Elm's writes fail after Oak's are
    // done.
    f.execute(QStringLiteral("CREATE TRIGGER [refuse] BEFORE UPDATE OF [HUDMissingData] ON [Units] WHEN "
                             "NEW.[PropNumber] = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                  .arg(elm));

    EXPECT_THROW(hudverify::verifyReportFile(f.db(), {true, 0, false, "2024"}), AppError);

    EXPECT_EQ(f.propertyMark(oak), "");
    EXPECT_TRUE(f.verifyRan(oak));
    // Elm's property and building keep the X they had, so the writes for Elm are undone together.
    EXPECT_EQ(f.propertyMark(elm), "X");
    EXPECT_EQ(f.buildingMark(elm, kBin1), "X");
    EXPECT_FALSE(f.verifyRan(elm));
}

}  // namespace
