// The sort options of the three home-page grids, as the order of the rows they list.

#include "report_fixture.h"

#include "mainwindow/homesort.h"
#include "mainwindow/unitgrid.h"

namespace {

using namespace homesort;

// Property 1 has the buildings B1, B2, B3 and B10, and only B1 and B2 have units; marks sit in
// HUDMissingData and the format columns so each marked option has rows to move first.
class HomeSort : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addProperty(1, "Cedar", "", "X");
        addProperty(2, "alder");
        addProperty(3, "Birch", "X");
        addProperty(4, "Dogwood", "XX");

        addBuilding(1, "B3", "", "X");
        addBuilding(1, "B1");
        addBuilding(1, "B2", "X");
        addBuilding(1, "B10");
        // Property 2's buildings give the cases where marks of other properties must not count.
        addBuilding(2, "C2", "XX");  // "XX" alone does not count as marked
        addBuilding(2, "C1");

        // The Unit fields in order are ID, bedrooms, square footage, vacant, unit type and HUD
        // mark; "201" is the only vacant unit.
        addUnit(1, "B1", {"201", 2, 750, true, "EMP"});
        addUnit(1, "B1", {"103", 2, 750, false, ""});
        addUnit(1, "B1", {"102", 2, 750, false, "MKT", "X"});
        addUnit(1, "B1", {"101", 2, 750, false, "LI"});
        addUnit(1, "B2", {"2", 2, 750, false, "LI", "XX"});
        addUnit(1, "B2", {"1"});
    }

    // Runs the record source against the report file and returns the given field of each row in
    // the order the source lists them.
    QStringList order(const RecordSource& source, const QString& field)
    {
        DataControl data;
        data.setDatabaseName(path());
        data.setRecordSource(source);
        data.refresh();
        QStringList keys;
        for (int row = 0; row < data.rowCount(); ++row)
            keys << data.value(row, field).toString();
        return keys;
    }
};

TEST_F(HomeSort, PropertyOptions)
{
    // Names compare without case, so "alder" comes before "Birch".
    EXPECT_EQ(order(*propertyRecordSource(PropName), "PropName"), (QStringList{"alder", "Birch", "Cedar", "Dogwood"}));
    // Marked properties come first, Dogwood ("XX") ahead of Birch ("X"), then the unmarked ones by
    // name.
    EXPECT_EQ(order(*propertyRecordSource(PropMissingHUD), "PropName"),
              (QStringList{"Dogwood", "Birch", "alder", "Cedar"}));
    // Only Cedar has a PIN format mark, so it leads and the rest follow by name.
    EXPECT_EQ(order(*propertyRecordSource(PropFormat), "PropName"), (QStringList{"Cedar", "alder", "Birch", "Dogwood"}));
    // An empty result tells the caller to keep the grid's current source rather than replace it.
    EXPECT_FALSE(propertyRecordSource(PropIssues).has_value());  // keeps the grid's source

    // Without any 'X', the marked options fall back to the plain order by name.
    db.execute("UPDATE [Property] SET [HUDMissingData] = '', [PINFormatStatus] = '' WHERE [PropNumber] IN (1, 3)");
    const QStringList byName{"alder", "Birch", "Cedar", "Dogwood"};
    EXPECT_EQ(order(*propertyRecordSource(PropMissingHUD), "PropName"), byName);
    EXPECT_EQ(order(*propertyRecordSource(PropFormat), "PropName"), byName);
}

TEST_F(HomeSort, BuildingOptions)
{
    // bins is the expected BIN order; an empty list means the property has no buildings.
    struct Case {
        int option;
        int propNumber;
        QStringList bins;
    } cases[] = {
        {BldgBIN, 1, {"B1", "B10", "B2", "B3"}},
        {BldgMissingHUD, 1, {"B2", "B1", "B10", "B3"}},
        {BldgFormat, 1, {"B3", "B1", "B10", "B2"}},
        // The marks of another property's buildings do not count.
        {BldgMissingHUD, 2, {"C1", "C2"}},
        {BldgFormat, 2, {"C1", "C2"}},
        {BldgBIN, 3, {}},
    };
    // BINs sort as text, so "B10" comes before "B2"; the marked building moves to the front for
    // MissingHUD and Format.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "option " << c.option << " property " << c.propNumber);
        EXPECT_EQ(order(buildingRecordSource(c.option, c.propNumber), "BldgNumber"), c.bins);
    }
    // The empty source lists no rows at all.
    EXPECT_EQ(order(noBuildings(), "BldgNumber"), QStringList{});
}

TEST_F(HomeSort, UnitOptions)
{
    // In B1, MissingHUD puts the "X" unit 102 first, Vacant puts unit 201 first, and Status lists
    // MKT, LI, EMP and then the empty type.
    struct Case {
        int option;
        const char* bin;
        QStringList units;
    } cases[] = {
        {UnitByID, "B1", {"101", "102", "103", "201"}},
        {UnitMissingHUD, "B1", {"102", "101", "103", "201"}},
        {UnitVacant, "B1", {"201", "101", "102", "103"}},
        {UnitStatus, "B1", {"102", "101", "201", "103"}},
        {UnitMissingHUD, "B2", {"1", "2"}},  // only "XX" in this building: plain order
        {UnitByID, "b2", {"1", "2"}},        // BINs compare without case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "option " << c.option << " building " << c.bin);
        EXPECT_EQ(order(unitRecordSource(c.option, 1, c.bin), "UnitID"), c.units);
    }
    EXPECT_EQ(order(noUnits(), "UnitID"), QStringList{});
}

// Each caption list is in option-index order, with Missing HUD Data first in all three.
TEST(HomeSortCaptions, OptionCaptionsByIndex)
{
    EXPECT_EQ(propertySortCaptions(), (QStringList{"Missing HUD Data", "Name", "Format", "Issues"}));
    EXPECT_EQ(buildingSortCaptions(), (QStringList{"Missing HUD Data", "BIN", "Format"}));
    EXPECT_EQ(unitSortCaptions(), (QStringList{"Missing HUD Data", "Unit ID", "Vacant", "Status"}));
}

}  // namespace
