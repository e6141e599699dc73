// The unit grid's look per row state: texts and styles of the HUD, "# Beds", "Sq/Foot" and
// "TIC Status" cells, filled through the real query and model.

#include "report_fixture.h"

#include "mainwindow/homesort.h"
#include "mainwindow/unitgrid.h"

namespace {

using namespace unitgrid;

// Flags combine with bitwise or; Plain means HUD auto-verify on, no Hawaii bond or trust fund, not
// CA mode and state CA.
enum Ctx : unsigned { Plain = 0, Off = 1, Bond = 2, CA = 4, HI = 8 };

// Expected text and style per cell for one unit in one context; an empty style means the cell has
// none.
struct LookCase {
    const char* unit;
    unsigned ctx;
    const char* hudText;
    const char* hudStyle;
    const char* bedsStyle;
    const char* sqftStyle;
    const char* ticText;
    const char* ticStyle;
};

// One unit can appear in several contexts, such as NOTSET, whose status is blue by default and
// yellow in CA mode.
const LookCase kCases[] = {
    {"LI", Plain, "", "", "", "", "Current Status: Low Income", ""},
    {"AVG", Plain, "", "", "", "", "Current Status: Low Income (Missing Average Income)", "Yellow"},
    {"AVGSET", Plain, "", "", "", "", "Current Status: Low Income", ""},
    {"EMP", Plain, "", "", "", "", "Current Status: Emloyee", ""},
    {"MKT-OLD", Plain, "", "", "", "", "Current Status: Market", ""},
    {"LI-OLD", Plain, "", "", "", "", "No TICs Entered for 2024", "Yellow"},
    {"NONE", Plain, "", "", "", "", "No TICs Entered for 2024", "Yellow"},
    {"INACTIVE", Plain, "", "", "", "", "No TICs Entered for 2024", "Yellow"},
    {"VAC", Plain, "", "", "", "", "Unit Vacant for effective HUD year", ""},
    {"VAC-NONE", Plain, "", "", "", "", "No TICs Entered for 2024", "Yellow"},
    {"NOBEDS", Plain, "X", "Blue", "Blue", "", "Current Status: Low Income", ""},
    {"X", Plain, "X", "Blue", "", "", "Current Status: Low Income", ""},
    {"XX", Plain, "XX", "", "", "", "Current Status: Low Income", ""},
    {"NOTSET", Plain, "", "", "", "", "Current Status: Not Set", "Blue"},
    {"NOTSET", CA, "", "", "", "", "Current Status: Not Set", "Yellow"},
    {"NOTSET-HI", HI, "", "", "", "", "", ""},
    {"NOTSET-HI", Plain, "", "", "", "", "Current Status: Not Set", "Blue"},
    {"NULLTYPE", Plain, "", "", "", "", "", ""},
    // HUD auto-verify off: "OFF" in yellow, unless a missing size puts a blue "X" there.
    {"LI", Off, "OFF", "Yellow", "", "", "Current Status: Low Income", ""},
    {"X", Off, "OFF", "Yellow", "", "", "Current Status: Low Income", ""},
    {"NOBEDS", Off, "X", "Blue", "Blue", "", "Current Status: Low Income", ""},
    // Hawaii bond / trust-fund property: all white, HUD empty, a missing size yellow.
    {"LI", Bond, "", "Blank", "Blank", "Blank", "Current Status: Low Income", "Blank"},
    {"X", Bond, "", "Blank", "Blank", "Blank", "Current Status: Low Income", "Blank"},
    {"NOSQFT", Bond, "", "Blank", "Blank", "Yellow", "Current Status: Low Income", "Blank"},
    {"NOSQFT", Plain, "X", "Blue", "", "Blue", "Current Status: Low Income", ""},
    {"NONE", Bond, "", "Blank", "Blank", "Blank", "No TICs Entered for this Unit", "Blank"},
    {"LI-OLD", Bond, "", "Blank", "Blank", "Blank", "No TICs Entered for 2024", "Blank"},
    {"AVG", Bond, "", "Blank", "Blank", "Blank", "Current Status: Low Income (Missing Average Income)", "Yellow"},
};

// Every unit lives in building B1 of property 1, and every context reports on 2024, so "in" falls
// inside that year and "old" does not.
class UnitLook : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addProperty(1, "Oak Court");
        addBuilding(1, "B1");
        const QString in = "2024-03-01";
        const QString old = "2022-05-01";
        unit({"LI"}, {{in}});
        // Both units have an Average Income set-aside; AVG has a NULL federal designation and is
        // reported missing its average income, while AVGSET has 99 and is not.
        unit({"AVG"}, {{in, 1, "LI", false, false, false, "Average Income", db::Value()}});
        unit({"AVGSET"}, {{in, 1, "LI", false, false, false, "Average Income", 99}});
        unit({"EMP"}, {{in, 1, "EMP"}});
        // Neither unit has a 2024 certification; the table expects Market for MKT-OLD but a yellow
        // "No TICs Entered for 2024" for LI-OLD.
        unit({"MKT-OLD"}, {{old, 1, "LI"}, {"2023-02-01", 1, "MKT"}});
        unit({"LI-OLD"}, {{old, 1, "MKT"}, {"2023-02-01", 1, "LI"}});
        unit({"NONE"}, {});
        // The sixth Event argument sets IncAvgNotActive; the table expects this unit to show no
        // TICs for 2024.
        unit({"INACTIVE"}, {{in, 1, "LI", false, false, true}});
        unit({"VAC", 2, 750, true}, {{in}});
        unit({"VAC-NONE", 2, 750, true}, {});
        // A NULL bedroom or square-footage value is what the grid shows as a blue "X" in the HUD
        // column and a blue size cell.
        unit({"NOBEDS", db::Value(), 500}, {{in}});
        unit({"NOSQFT", 1, db::Value()}, {{in}});
        unit({"X", 2, 750, false, "LI", "X"}, {{in}});
        unit({"XX", 2, 750, false, "LI", "XX"}, {{in}});
        // NOTSET stores an empty type; NOTSET-HI also has HI_Bond set; NULLTYPE stores NULL, which
        // the table expects to leave the status cell empty.
        unit({"NOTSET"}, {{in, 1, ""}});
        unit({"NOTSET-HI"}, {{in, 1, "", true}});
        unit({"NULLTYPE"}, {{in, 1, db::Value()}});

        // The query and model are set up once; each test only installs a row-loaded handler.
        data.setDatabaseName(path());
        data.setRecordSource(homesort::unitRecordSource(homesort::UnitByID, 1, "B1"));
        data.refresh();
        model.setColumns(columns());
        // Registering the RGB value of each style name lets cellBackground turn a cell's style
        // into a colour.
        model.setStyleSet(gridstyle::Blue, gridstyle::BlueRgb);
        model.setStyleSet(gridstyle::Yellow, gridstyle::YellowRgb);
        model.setStyleSet(gridstyle::Blank, gridstyle::BlankRgb);
    }

    void unit(const Unit& u, const std::vector<Event>& events)
    {
        addUnit(1, "B1", u);
        for (const Event& e : events)
            addEvent(1, "B1", u.unitID, e);
    }

    // Each flag sets one field; Off turns HUD auto-verify off, HI sets the state to HI instead of
    // CA, and the year is always 2024.
    static Context context(unsigned ctx)
    {
        Context c;
        c.reportingYear = "2024";
        c.verifyHUD = (ctx & Off) ? "OFF" : "ON";
        c.bondRHTF = (ctx & Bond) != 0;
        c.caMode = (ctx & CA) != 0;
        c.state = (ctx & HI) ? "HI" : "CA";
        return c;
    }

    // On a missing unit a failure is recorded and row 0 is returned, so the case goes on against
    // the first row.
    int rowOf(const QString& unitID)
    {
        for (int row = 0; row < data.rowCount(); ++row) {
            if (data.value(row, "UnitID").toString() == unitID)
                return row;
        }
        ADD_FAILURE() << "no unit " << unitID.toStdString();
        return 0;
    }

    // data is declared before model so it is constructed first, as model is built on it.
    DataControl data{"datUnits"};
    RecordTableModel model{data};
};

TEST_F(UnitLook, EachRowStateHasItsTextsAndStyles)
{
    // Each case installs a new handler; ctx is captured by reference and lives until the end of
    // its iteration.
    for (const LookCase& c : kCases) {
        SCOPED_TRACE(std::string(c.unit) + " ctx " + std::to_string(c.ctx));
        const Context ctx = context(c.ctx);
        model.setRowLoaded(rowLoadedHandler(data, [&ctx] { return ctx; }));
        const int row = rowOf(c.unit);
        EXPECT_EQ(model.displayText(row, colHUD), c.hudText);
        EXPECT_EQ(model.cellStyle(row, colHUD), c.hudStyle);
        EXPECT_EQ(model.cellStyle(row, colBeds), c.bedsStyle);
        EXPECT_EQ(model.cellStyle(row, colSqFt), c.sqftStyle);
        EXPECT_EQ(model.displayText(row, colTicStatus), c.ticText);
        EXPECT_EQ(model.cellStyle(row, colTicStatus), c.ticStyle);
        // Display never reaches the record that program logic reads.
        EXPECT_EQ(model.value(row, "UnitID").toString(), c.unit);
    }
}

TEST_F(UnitLook, StylesMapToTheirColoursAndTheRecordKeepsItsMarks)
{
    // With auto-verify off, NOBEDS still gets a blue HUD cell from its missing bedroom count, LI
    // gets the yellow "OFF", and an unstyled TIC status has no background.
    model.setRowLoaded(rowLoadedHandler(data, [] { return context(Off); }));
    const int row = rowOf("NOBEDS");
    EXPECT_EQ(model.cellBackground(row, colHUD), gridstyle::BlueRgb);
    EXPECT_EQ(model.cellBackground(rowOf("LI"), colHUD), gridstyle::YellowRgb);
    EXPECT_FALSE(model.cellBackground(rowOf("LI"), colTicStatus).has_value());
    EXPECT_EQ(model.value(row, "HUDMissingData").toString(), "");  // shown as "X", stored empty
}

TEST_F(UnitLook, TheHandlerReadsTheProgramWideValuesAsEachRowLoads)
{
    // Without a context function the handler reads these globals; after gHawaiiBondRHTF changes,
    // reformat() loads the rows again and the NONE unit's text follows the new value.
    gReportingYear = "2024";
    gVerifyHUD = "ON";
    gHawaiiBondRHTF = true;
    gCAMode = false;
    gState = "CA";
    model.setRowLoaded(rowLoadedHandler(data));
    EXPECT_EQ(model.displayText(rowOf("NONE"), colTicStatus), "No TICs Entered for this Unit");
    gHawaiiBondRHTF = false;
    model.reformat();
    EXPECT_EQ(model.displayText(rowOf("NONE"), colTicStatus), "No TICs Entered for 2024");
}

// Only the Status column is hidden and only Vacant is editable; TIC Status is bound to no field.
TEST(UnitGridColumns, LayoutAsDesigned)
{
    const auto cols = columns();
    ASSERT_EQ(cols.size(), std::size_t(columnCount));
    const char* captions[] = {"HUD", "UnitID", "# Beds", "Sq/Foot", "* Vacant", "Status", "TIC Status"};
    const char* fields[] = {"HUDMissingData", "UnitID", "NumOfBedrooms", "SquareFootage", "isVacant", "UnitType", ""};
    for (int i = 0; i < columnCount; ++i) {
        EXPECT_EQ(cols[i].caption, captions[i]);
        EXPECT_EQ(cols[i].field, fields[i]);
        EXPECT_EQ(cols[i].visible, i != colStatus);
        EXPECT_EQ(cols[i].editable, i == colVacant);
    }
}

}  // namespace
