// The 538 report builder: which units get a row, of which kind, and what each column holds.

#include <QStringList>
#include <functional>
#include <optional>

#include "report_fixture.h"
#include "reports/report538.h"
#include "reports/reportdatabases.h"

namespace {

const QString k538Bin = QStringLiteral("TX-24-00001");

class Report538 : public ReportFileTest {
public:
    void SetUp() override {
        ReportFileTest::SetUp();
        prop = addProperty("Oak Court", "TX-P1",
                           {{"PropSiteAdd1", "1 Main St"},
                            {"PropSiteAdd2", "Suite 2"},
                            {"PropSiteZip", "78701"},
                            {"PropCountyName", "Travis"}});
        addBuilding(prop, k538Bin);
    }

    // Empties the 538 table before each fill, so a second build replaces the first one's rows; the
    // year test below depends on this.
    void build(const QString& year = "2024") {
        report538::empty();
        report538::fill({year, prop, reportFile()});
    }

    // Reads the built rows for one unit, binding the unit id as a parameter. Each case expects
    // zero or one row.
    std::vector<RowText> rowsOf(const QString& unit) {
        db::Database the538 = reportdb::open(reportdb::Which::Report538);
        return rows(the538, QStringLiteral("SELECT * FROM [538Report] WHERE [UnitID] = ?"), {unit});
    }

    // A certification of `unit` with its figures, under the head-of-household name `head`.
    CertKey certification(const QString& unit, const QDate& date, const QString& type, const QString& head, int figures,
                          const Fields& extra = {}) {
        // Derives every figure from one number: for 25 that gives 5 occupants, income 25000, rent
        // 250, utility 25 and gross rent 275, exactly the first case's expected values. The second
        // case passes extra entries to null some of these defaults.
        return addCertification({prop, k538Bin, unit, date, type, 1}, merged({{"HeadHoushold", head},
                                                                              {"NumOccupants", figures % 10},
                                                                              {"AnnualIncome", figures * 1000.0},
                                                                              {"TenantRent", figures * 10.0},
                                                                              {"UtilityAllowance", figures * 1.0},
                                                                              {"GrossRent", figures * 11.0}},
                                                                             extra));
    }

    // Adds a head-of-household member to the certification and one Race code row for each entry in
    // races, in the order given.
    MemberKey head(const CertKey& cert, const Fields& extra, const QStringList& races = {}) {
        const MemberKey member = addMember(cert, "1111", 1, merged({{"HeadOfHousehold", 1}}, extra));
        for (const QString& race : races) {
            addCode("Race", member, race);
        }
        return member;
    }

    // Property id set in SetUp; 0 until then.
    int prop = 0;
};

// One unit scenario. The rows callback adds the unit's certifications and members; shown lists
// only the columns the case checks.
struct UnitCase {
    const char* name;
    std::function<void(Report538&, const QString& unit)> rows;
    std::optional<Expected> shown;  // nothing: the unit has no row
};

// All cases share one property and one build. Each case gets its own unit, U1, U2 and so on, so a
// row can be traced back to its case.
TEST_F(Report538, UnitRows) {
    const std::vector<UnitCase> cases = {
        {"a move-in with its head of household",
         [](Report538& t, const QString& u) {
             // A single certification, so the move-in and current figures are the same. Age 62 is
             // expected as Elderly "Yes", ethnicity "N" as "Non", and the codes W, MISSING, B as
             // Race "B".
             t.head(t.certification(u, {2023, 3, 1}, "MI", "Lee, Ann", 25),
                    {{"Ethnicity", "N"}, {"Gender", "F"}, {"Age", 62}, {"Disabled", "D"}}, {"W", "MISSING", "B"});
         },
         Expected{{"PropName", "Oak Court"},
                  {"PropSiteAdd1", "1 Main St"},
                  {"PropSiteAdd2", "Suite 2"},
                  {"PropSiteCity", "Austin"},
                  {"PropSiteState", "TX"},
                  {"PropSiteZip", "78701"},
                  {"PropCountyName", "Travis"},
                  {"BldgNumber", "TX-24-00001"},
                  {"ReportYear", "2024"},
                  {"HeadHousehold", "Lee, Ann"},
                  {"BRSize", "2"},
                  {"MI_NumOccs", "5"},
                  {"MI_Date", "2023-03-01"},
                  {"MI_Income", "25000"},
                  {"MI_Rent", "250"},
                  {"MI_Utility", "25"},
                  {"MI_GrossRent", "275"},
                  {"Curr_NumOccs", "5"},
                  {"Curr_Income", "25000"},
                  {"Curr_Rent", "250"},
                  {"Curr_Utility", "25"},
                  {"Curr_GrossRent", "275"},
                  {"Ethnicity", "Non"},
                  {"Gender", "F"},
                  {"Elderly", "Yes"},
                  {"Disabled", "Yes"},
                  {"Race", "B"},
                  {"MO_Date", kNull}}},
        {"a move-in years ago, without figures or head",
         [](Report538& t, const QString& u) {
             t.addUnit(t.prop, k538Bin, u + "x");  // a unit without certifications has no row
             // Figures 0 and three nulled fields. No head member is added, so every demographic
             // column is expected to be null.
             t.certification(
                 u, {2015, 6, 1}, "TI", "Kim, Bo", 0,
                 {{"NumOccupants", db::Value()}, {"AnnualIncome", db::Value()}, {"TenantRent", db::Value()}});
         },
         Expected{{"MI_Date", "2015-06-01"},
                  {"MI_NumOccs", kNull},
                  {"MI_Income", kNull},
                  {"Curr_Rent", kNull},
                  {"Ethnicity", kNull},
                  {"Gender", kNull},
                  {"Elderly", kNull},
                  {"Disabled", kNull},
                  {"Race", kNull}}},
        {"the year's last day counts, an inactive newer one does not",
         [](Report538& t, const QString& u) {
             // Both certifications fall on the report year's last day. The second is flagged
             // inactive, so Curr_Income is expected as 3000 from figures 3, not 4000. Age 61 gives
             // Elderly "No".
             t.head(t.certification(u, {2024, 12, 31}, "IC", "Lee, Ann", 3), {{"Ethnicity", "H"}, {"Age", 61}});
             t.certification(u, {2024, 12, 31}, "R", "Lee, Ann", 4, {{"IncAvgNotActive", true}, {"EventNumber", 2}});
         },
         Expected{{"MI_Date", "2024-12-31"}, {"Curr_Income", "3000"}, {"Ethnicity", "Hisp"}, {"Elderly", "No"}}},
        {"only certifications after the year",
         [](Report538& t, const QString& u) {
             // A certification dated after the report year (2025-01-01 against 2024) leaves the
             // unit with no row.
             t.certification(u, {2025, 1, 1}, "MI", "A", 1);
         },
         std::nullopt},
        {"a self-certification after a move-in",
         [](Report538& t, const QString& u) {
             // A SELF certification following a move-in is expected to produce no row at all.
             t.certification(u, {2023, 1, 1}, "MI", "A", 1);
             t.certification(u, {2024, 1, 1}, "SELF", "A", 1);
         },
         std::nullopt},
        {"a recertified household",
         [](Report538& t, const QString& u) {
             // The inactive second move-in (figures 99) must not be used. The move-in occupants,
             // rent and utility come from figures 34 (4, 340, 34, 374), even though the
             // recertification's head is written in upper case.
             t.certification(u, {2022, 1, 1}, "MI", "Lee, Ann", 34);
             t.certification(u, {2023, 1, 1}, "MI", "Lee, Ann", 99, {{"IncAvgNotActive", true}});
             // The move-in income and date are expected from these two qualification fields
             // (18000, 2021-12-15), not from the 2022 move-in. The codes PR, ND and MISSING all
             // come out null.
             t.head(t.certification(u, {2024, 2, 1}, "R", "LEE, ANN", 47,
                                    {{"HouseholdIncomeAtMostRecentQualificationDate", 18000},
                                     {"LihtcQualificationDate", db::Value(QDate(2021, 12, 15))}}),
                    {{"Ethnicity", "PR"}, {"Disabled", "ND"}}, {"MISSING"});
         },
         Expected{{"MI_NumOccs", "4"},
                  {"MI_Rent", "340"},
                  {"MI_Utility", "34"},
                  {"MI_GrossRent", "374"},
                  {"MI_Income", "18000"},
                  {"MI_Date", "2021-12-15"},
                  {"Curr_NumOccs", "7"},
                  {"Curr_Income", "47000"},
                  {"Ethnicity", kNull},
                  {"Elderly", "No"},
                  {"Disabled", kNull},
                  {"Race", kNull},
                  {"MO_Date", kNull}}},
        {"an interim recertification whose move-in is under another name or the same day",
         [](Report538& t, const QString& u) {
             // The head name here differs by one letter from the later certifications. With the
             // other move-in on the same day as the IR, every MI figure is expected null.
             t.certification(u, {2022, 1, 1}, "MI", "Lee, Anne", 34);
             t.certification(u, {2024, 2, 1}, "MI", "Lee, Ann", 35);
             t.certification(u, {2024, 2, 1}, "IR", "Lee, Ann", 48, {{"EventNumber", 2}});
         },
         Expected{{"MI_NumOccs", kNull},
                  {"MI_Rent", kNull},
                  {"MI_Income", kNull},
                  {"Curr_Income", "48000"},
                  {"HeadHousehold", "Lee, Ann"}}},
        {"a move-out after a recertification",
         [](Report538& t, const QString& u) {
             // The current figures are expected from the R certification (figures 12 gives 2
             // occupants, 12000, gross 132), not from GR (13) or the move-out (14). The move-out's
             // date fills MO_Date.
             t.certification(u, {2020, 1, 1}, "MI", "Lee, Ann", 11);
             t.certification(u, {2022, 1, 1}, "R", "Lee, Ann", 12);
             t.certification(u, {2022, 6, 1}, "GR", "Lee, Ann", 13);
             t.head(t.certification(u, {2023, 5, 1}, "MO", "Lee, Ann", 14), {{"Gender", "M"}});
         },
         Expected{{"MO_Date", "2023-05-01"},
                  {"Curr_NumOccs", "2"},
                  {"Curr_Income", "12000"},
                  {"Curr_GrossRent", "132"},
                  {"MI_Date", kNull},
                  {"MI_Income", kNull},
                  {"Gender", "M"}}},
        {"a transfer-out after a move-in",
         [](Report538& t, const QString& u) {
             // A TO counts as a move-out for MO_Date. The move-in figures (21 gives 1 occupant,
             // 21000, gross 231) stay, while the current figures are null.
             t.certification(u, {2023, 1, 1}, "MI", "Lee, Ann", 21);
             t.certification(u, {2024, 3, 1}, "TO", "Lee, Ann", 22);
         },
         Expected{{"MO_Date", "2024-03-01"},
                  {"MI_Date", "2023-01-01"},
                  {"MI_NumOccs", "1"},
                  {"MI_Income", "21000"},
                  {"MI_GrossRent", "231"},
                  {"Curr_Income", kNull},
                  {"Ethnicity", kNull}}},
        {"a move-out without earlier certification",
         [](Report538& t, const QString& u) {
             // An empty head name is expected to stay an empty string, not become null.
             t.certification(u, {2024, 3, 1}, "MO", "", 22);
         },
         Expected{{"MO_Date", "2024-03-01"}, {"MI_Date", kNull}, {"Curr_Income", kNull}, {"HeadHousehold", ""}}},
    };
    // The counter rebuilds the same U1, U2… names in the second loop. It is reset before that loop
    // so the names pair with their cases in the same order.
    int n = 0;
    for (const UnitCase& c : cases) {
        const QString unit = QStringLiteral("U%1").arg(++n);
        addUnit(prop, k538Bin, unit);
        c.rows(*this, unit);
    }
    // Built once, after every unit has its data.
    build();
    n = 0;
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = rowsOf(QStringLiteral("U%1").arg(++n));
        // ASSERT stops the test on a wrong count, so found[0] is only read when exactly one row
        // exists.
        ASSERT_EQ(found.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            expectColumns(found[0], *c.shown);
        }
    }
    // The certification-less unit added in the second case must have no row.
    EXPECT_TRUE(rowsOf("U2x").empty());
}

// The other property's unit must not appear. Of the two builds, only the later one (2022) may
// remain. Its row is expected from the 2021 certification (head "B"), because the 2024 one falls
// after that year.
TEST_F(Report538, EachBuildHoldsOnlyItsOwnYearAndProperty) {
    const int other = addProperty("Pine Row", "TX-P2");
    addBuilding(other, "TX-24-00002");
    addUnit(other, "TX-24-00002", "9");
    addCertification({other, "TX-24-00002", "9", {2020, 1, 1}, "MI", 1});
    addUnit(prop, k538Bin, "101");
    certification("101", {2024, 5, 1}, "MI", "A", 1);
    certification("101", {2021, 5, 1}, "MI", "B", 2, {{"EventNumber", 2}});
    build("2024");
    build("2022");
    db::Database the538 = reportdb::open(reportdb::Which::Report538);
    const auto all = rows(the538, "SELECT * FROM [538Report]");
    ASSERT_EQ(all.size(), 1u);
    expectColumns(all[0], {{"HeadHousehold", "B"}, {"ReportYear", "2022"}, {"PropNumber", QString::number(prop)}});
}

TEST_F(Report538, APropertyWithoutBuildingsGivesAnEmptyTable) {
    // With no buildings, even a property whose units carry certifications yields an empty table.
    db().execute("DELETE FROM [Buildings]");
    build();
    db::Database the538 = reportdb::open(reportdb::Which::Report538);
    EXPECT_TRUE(rows(the538, "SELECT * FROM [538Report]").empty());
}

}  // namespace
