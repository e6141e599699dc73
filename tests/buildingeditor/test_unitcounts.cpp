// The applicable fraction and the unit-count check, against a real report file.
#include "building_fixture.h"
#include "buildingeditor/unitcounts.h"

namespace {

using unitcounts::Texts;

// The fraction is qualified over total times 100, in two decimals, with the leading zero dropped
// and the sign kept: 1/300 gives .33 and 1/-200 gives -.50. Only the leading number of a box is
// read, so "5-3" counts as 5. A zero or non-number total or qualified gives "", and an empty box
// gives nothing.
TEST(ApplicableFraction, ShowsTwoDecimalsAndNothingForAZeroTotal) {
    struct Case {
        const char* total;
        const char* qualified;
        std::optional<QString> shown;  // nothing: the box keeps its text
    };
    const Case cases[] = {
        {"300", "1", ".33"},    {"3", "2", "66.67"},      {"3", "3", "100.00"},    {"2", "3", "150.00"},
        {"10", "5", "50.00"},   {"-10", "5", "-50.00"},   {"10", "-5", "-50.00"},  {"-200", "1", "-.50"},
        {"5-3", "5", "100.00"}, {"0", "7", ""},           {"10", "0", ""},         {"00", "3", ""},
        {"-", "3", ""},         {"10", "", std::nullopt}, {"", "5", std::nullopt}, {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitcounts::applicableFraction(c.total, c.qualified), c.shown) << c.total << " / " << c.qualified;
    }
}

// Each call opens its own connection to the report file, so it sees rows the test added just
// before. The building checked is always MD-08-10101 of the fixture's property.
class UnitCounts : public BuildingTest {
protected:
    // propertyTotal is the property window's unit total; the tests pass -1 where the property has
    // no positive total.
    std::optional<unitcounts::Failure> validate(const Texts& counts, int propertyTotal) {
        db::Database db = db::Database::open(file);
        return unitcounts::validateTotalUnits(db, propNumber, "MD-08-10101", counts, propertyTotal);
    }
};

// Each count box is compared with the total, and the first box above it is reported. Only after
// that must vacant plus occupied equal qualified, and only when both are filled. Empty boxes count
// as 0, so with no total any positive count fails.
TEST_F(UnitCounts, CountsWithinTheBuildingAndTheirSplit) {
    struct Case {
        const char* name;
        Texts counts;   // total, allocation, qualified, last year, vacant, occupied
        int failedBox;  // -1: passes
        QString message;
    };
    const Case cases[] = {
        {"all within", {"10", "10", "8", "7", "2", "6"}, -1, ""},
        {"allocation above the total",
         {"10", "11", "", "", "", ""},
         unitcounts::Allocation,
         "'Total Tax Credit Units at ALLOCATION (11)' cannot exceed 'Total Units in the Building (10)'."},
        {"qualified above the total",
         {"10", "", "12", "", "", ""},
         unitcounts::Qualified,
         "'Total Units Currently QUALIFIED as Tax Credit Units (12)' cannot exceed"},
        {"last year above the total",
         {"10", "", "", "12", "", ""},
         unitcounts::QualifiedLastYear,
         "'Total Units QUALIFIED as Tax Credit Units in The Previous Year (12)'"},
        {"vacant above the total",
         {"10", "", "", "", "11", ""},
         unitcounts::Vacant,
         "'Total Tax Credit Units VACANT at The End of The Current Reporting Year (11)'"},
        {"occupied above the total", {"10", "", "", "", "", "11"}, unitcounts::Occupied, "OCCUPIED"},
        {"the first box above the total is named",
         {"10", "11", "12", "", "", ""},
         unitcounts::Allocation,
         "ALLOCATION"},
        {"equal to the total passes", {"10", "10", "10", "10", "10", "0"}, -1, ""},
        {"no total: any positive count is above it", {"", "", "1", "", "", ""}, unitcounts::Qualified, "(1)"},
        {"no total and no counts", {"", "", "", "", "", ""}, -1, ""},
        {"vacant and occupied must add up to qualified",
         {"10", "", "8", "", "2", "5"},
         unitcounts::Vacant,
         "'Total Tax Credit Units VACANT at The End of The Current Reporting Year' combined with 'Total Tax Credit "
         "Units OCCUPIED at The End of The Current Reporting Year' must equal 'Total Units Currently QUALIFIED as Tax "
         "Credit Units'."},
        {"an empty qualified count is 0", {"10", "", "", "", "0", "0"}, -1, ""},
        {"only one of vacant and occupied", {"10", "", "8", "", "2", ""}, -1, ""},
        {"a trailing text counts its leading number", {"12a", "12", "", "", "", ""}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<unitcounts::Failure> failure = validate(c.counts, 100);
        // A case with failedBox -1 must pass; the message is printed only if it unexpectedly
        // fails.
        if (c.failedBox < 0) {
            EXPECT_FALSE(failure.has_value()) << failure->message.toStdString();
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->boxes[0], c.failedBox);
        EXPECT_TRUE(failure->message.contains(c.message)) << failure->message.toStdString();
    }
    // For "10, 8, 2, 5", 2 + 5 = 7 is not 8. The failure names both the Vacant and the Occupied
    // box, Vacant first.
    const std::optional<unitcounts::Failure> split = validate({"10", "", "8", "", "2", "5"}, 100);
    EXPECT_EQ(split->boxes, (std::array<int, 2>{unitcounts::Vacant, unitcounts::Occupied}));
}

TEST_F(UnitCounts, TheOtherBuildingsUnitsAndClaimsAgainstThePropertyTotal) {
    addBuilding(propNumber, "MD-08-10101");  // this building: claims 10, never counted against itself
    // The household is added under a lowercase BIN, yet it is still counted as this building's
    // own, since only the other building's 2 households count as units added elsewhere.
    addHousehold(propNumber, "md-08-10101", "101");
    addBuilding(propNumber, "MD-08-10102");  // another building claiming 10
    addHousehold(propNumber, "MD-08-10102", "201");
    addHousehold(propNumber, "MD-08-10102", "202");

    // 2 units added elsewhere + 8 = 10: within a total of 10; the claims (10 + 8) are not.
    std::optional<unitcounts::Failure> failure = validate({"8", "", "", "", "", ""}, 10);
    // With 8 for this building, the units are 2 + 8 = 10, within 10. The claims are 10 + 8 = 18,
    // over 10, so the Total box fails with the "assigned to the other buildings" message.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->boxes[0], unitcounts::Total);
    EXPECT_EQ(failure->message,
              "The (8) units you are trying to set for this building, combined with the (10) that have already been "
              "assigned to the other buildings in the property, would cause the total number of units to exceed the "
              "(10) units that have been set in the property window. Either change the total number of units listed "
              "in the property window or change the number of units set for specific buildings in the building "
              "window.");

    // With the other building's claim set to Null: claims 0 + 8 = 8 and units 2 + 8 = 10, both
    // within 10.
    execute("UPDATE [Buildings] SET [TotalUnits] = NULL WHERE [BldgNumber] = 'MD-08-10102'");
    EXPECT_FALSE(validate({"8", "", "", "", "", ""}, 10).has_value()) << "a claim of Null counts 0";

    // With 9: claims 0 + 9 pass, but units 2 + 9 = 11 exceed 10, so the "already been added"
    // message is given.
    failure = validate({"9", "", "", "", "", ""}, 10);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message,
              "The (9) units you are trying to set for this building, combined with the (2) that have already been "
              "added to the property, would cause the total number of units to exceed the (10) unit(s) that have been "
              "set in the property window. If necessary, change the total number of units listed in the property "
              "window or delete units that have been previoulsy added.");

    // A property without a positive total (-1) refuses any total.
    failure = validate({"0", "", "", "", "", ""}, -1);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->message.contains("already been added")) << failure->message.toStdString();
}

// With no other building the claim sum is this building's own count, so 10 of 10 passes. Total -1
// then refuses even 0, quoting (0) already assigned.
TEST_F(UnitCounts, WithoutOtherBuildingsOnlyTheClaimIsCompared) {
    addBuilding(propNumber, "MD-08-10101");
    addHousehold(propNumber, "MD-08-10101", "101");
    EXPECT_FALSE(validate({"10", "", "", "", "", ""}, 10).has_value());
    const std::optional<unitcounts::Failure> failure = validate({"0", "", "", "", "", ""}, -1);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->message.contains("(0) that have already been assigned")) << failure->message.toStdString();
}

}  // namespace
