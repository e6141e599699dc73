// Which certification decides a unit's status: the year range on the stored date at the year's
// edges, and the highest EventNumber among certifications of one date.

#include "report_fixture.h"

#include "mainwindow/homesort.h"
#include "mainwindow/unitgrid.h"

namespace {

using namespace unitgrid;

class CertMatch : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addProperty(1, "Oak Court");
        addBuilding(1, "B1");
        // Each year of 2023..2025 has its own latest type, with the edge dates and a stored time.
        unit("EDGES", {{"2023-12-31", 1, "MKT"},
                       {"2024-01-01", 1, "EMP"},
                       {"2024-12-31 23:59:59", 1, "LI"},
                       {"2025-01-01", 1, "EMP"}});
        unit("JAN1", {{"2023-12-31", 1, "LI"}, {"2024-01-01", 1, "MKT"}});
        unit("DEC31", {{"2024-12-31", 1, "MKT"}, {"2025-01-01", 1, "LI"}});
        // Two certifications of one date: the higher EventNumber wins, whatever the insertion order
        // and the certification types (the key's order would put "ZZ" first).
        unit("TIE-LI", {tie(2, "LI", "AR"), tie(1, "MKT", "ZZ")});
        unit("TIE-MKT", {tie(1, "LI", "ZZ"), tie(2, "MKT", "AR")});
        // Across years the date decides before the number.
        unit("DATE-FIRST", {{"2024-02-01", 9, "MKT"}, {"2024-09-01", 1, "LI"}});
    }

    static Event tie(int number, const char* unitType, const char* eventType)
    {
        return Event("2024-06-01", number, unitType, false, false, false, {}, 60, eventType);
    }

    void unit(const QString& unitID, const std::vector<Event>& events)
    {
        addUnit(1, "B1", {unitID});
        for (const Event& e : events)
            addEvent(1, "B1", unitID, e);
    }

    QString status(const QString& unitID, const QString& year)
    {
        DataControl data;
        data.setDatabaseName(path());
        data.setRecordSource(homesort::unitRecordSource(homesort::UnitByID, 1, "B1"));
        data.refresh();
        RecordTableModel model(data);
        model.setColumns(columns());
        Context ctx;
        ctx.reportingYear = year;
        ctx.verifyHUD = "ON";
        model.setRowLoaded(rowLoadedHandler(data, [&ctx] { return ctx; }));
        const int row = data.findFirst("UnitID", unitID);
        return row < 0 ? QString("no row") : model.displayText(row, colTicStatus);
    }
};

TEST_F(CertMatch, TheReportingYearIsARangeOnTheStoredDate)
{
    struct Case {
        const char* unit;
        const char* year;
        const char* status;
    } cases[] = {
        {"EDGES", "2023", "Current Status: Market"},
        {"EDGES", "2024", "Current Status: Low Income"},  // 2024-12-31 with a time counts
        {"EDGES", "2025", "Current Status: Emloyee"},
        {"JAN1", "2024", "Current Status: Market"},       // January 1st is in the year
        {"DEC31", "2024", "Current Status: Market"},      // January 1st of the next year is not
        {"DEC31", "2026", "No TICs Entered for 2026"},    // none in the year: the latest of any year is LI
        {"JAN1", "2022", "Current Status: Market"},       // none in the year: the latest of any year is MKT
        {"JAN1", "", "Current Status: Market"},           // no usable year matches nothing
        {"JAN1", "20x4", "Current Status: Market"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " in " + c.year);
        EXPECT_EQ(status(c.unit, c.year), c.status);
    }
}

TEST_F(CertMatch, EventNumberBreaksTiesOfOneDate)
{
    EXPECT_EQ(status("TIE-LI", "2024"), "Current Status: Low Income");
    EXPECT_EQ(status("TIE-MKT", "2024"), "Current Status: Market");
    EXPECT_EQ(status("DATE-FIRST", "2024"), "Current Status: Low Income");
    // The same order decides the latest certification of any year.
    EXPECT_EQ(status("TIE-MKT", "2030"), "Current Status: Market");
    EXPECT_EQ(status("TIE-LI", "2030"), "No TICs Entered for 2030");
}

TEST_F(CertMatch, OnlyTheUnitsOwnCertificationsCount)
{
    // A unit of the same name in another building and another property.
    addBuilding(1, "B2");
    addUnit(1, "B2", {"JAN1"});
    addEvent(1, "B2", "JAN1", {"2024-12-01", 1, "EMP"});
    addProperty(2, "Elm Row");
    addBuilding(2, "B1");
    addUnit(2, "B1", {"JAN1"});
    addEvent(2, "B1", "JAN1", {"2024-12-01", 1, "EMP"});
    EXPECT_EQ(status("JAN1", "2024"), "Current Status: Market");
}

}  // namespace
