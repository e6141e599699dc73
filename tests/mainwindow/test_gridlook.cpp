// The property and building rows' look per row state, and the sort options above the grids.
#include <QCoreApplication>
#include <QRadioButton>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "mainwindow/homelook.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"
#include "support/layout_checks.h"

namespace {

using homelook::Context;

// One property row as the grid formats it: texts and styles of columns 0 to 7.
struct PropertyLook {
    // Text of each of the eight columns as the model displays it after the row-loaded hook ran,
    // indexed by column number.
    std::vector<QString> texts;
    std::vector<QString> styles;
};

// Each test gets its own report file from the fixture; formatProperty rewrites that file's single
// property row on every call, so one test can check many row states in turn.
class GridLook : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        // Kept as a path so the ReportRows writer and the DataControl reader of one test open the
        // same file.
        file = reportFile();
    }

    // Empties the Property table and writes one property with the given marks, set-aside election,
    // bond flag and issues flag. It then loads that row through a DataControl and
    // RecordTableModel, with homelook::formatPropertyRow as the row-loaded hook, and returns row
    // 0's texts and styles. The hook captures context by reference, so the caller's Context must
    // outlive this call.
    PropertyLook formatProperty(const QString& hud, const QString& fmt, bool bond, bool issues, const QString& setAside,
                                const Context& context) {
        ReportRows rows(file);
        // Clearing first keeps the new property at row 0; otherwise successive calls in one test
        // would stack rows and row 0 would stay the first one written.
        rows.set("DELETE FROM [Property]");
        const int prop = rows.property("Alder Court", setAside, "TX", bond);
        // The property helper sets only name, set-aside, state and bond, so the two marks and the
        // issues flag are written afterwards, keyed by the returned PropNumber.
        rows.set(
            "UPDATE [Property] SET [HUDMissingData] = ?, [PINFormatStatus] = ?, [HasIssues] = ? WHERE "
            "[PropNumber] = ?",
            {hud, fmt, issues, prop});
        // The writing connection is closed before the data control opens the same file.
        rows.close();
        DataControl data;
        data.setDatabaseName(QString::fromStdString(file.string()));
        data.setRecordSource("SELECT * FROM [Property]");
        RecordTableModel model(data);
        // The field name doubles as caption, and the order fixes the indexes the tests use: 0 HUD
        // mark, 1 PIN format mark, 4 name, 6 set-aside election, 7 management company.
        std::vector<GridColumn> columns;
        for (const char* field : {"HUDMissingData", "PINFormatStatus", "InvalidProjectID", "ProjectID", "PropName",
                                  "PropSiteCity", "MinSetAsideElection", "PropMngmntName"}) {
            columns.push_back({field, field, 80, true, false, false});
        }
        model.setColumns(columns);
        // Runs for each row as refresh loads it. The formatting only changes what is shown, never
        // the record, as the check after the loop confirms.
        model.setRowLoaded([&context](RowLoadedContext& row) { homelook::formatPropertyRow(row, context); });
        data.refresh();
        PropertyLook look;
        // Only row 0 exists, so only its eight columns are read.
        for (int column = 0; column < 8; ++column) {
            look.texts.push_back(model.displayText(0, column));
            look.styles.push_back(model.cellStyle(0, column));
        }
        // The record keeps the value that was written even when the grid shows another text, e.g.
        // "99" is stored while the cell shows "Inc Avg".
        EXPECT_EQ(model.value(0, "MinSetAsideElection").toString(), setAside) << "the record is never changed";
        return look;
    }

    std::filesystem::path file;
};

TEST_F(GridLook, PropertyRowsPerState) {
    // The first Context value is the California edition flag and the second the verification
    // switch; raz and razOff differ only in the switch.
    const Context raz{false, "ON"};
    const Context razOff{false, "OFF"};
    const Context ca{true, "ON"};

    // With verification on, a plain "X" in both mark columns colours them blue; set-aside "99" is
    // shown as "Inc Avg".
    auto look = formatProperty("X", "X", false, false, "99", raz);
    EXPECT_EQ(look.styles[0], "Blue");
    EXPECT_EQ(look.styles[1], "Blue");
    EXPECT_EQ(look.texts[6], "Inc Avg");

    // A double "XX" is not taken as the HUD mark, so column 0 keeps the default style; set-aside
    // "50" reads "20/50".
    look = formatProperty("XX", "", false, false, "50", raz);
    EXPECT_EQ(look.styles[0], "") << "only a plain X is missing HUD data";
    EXPECT_EQ(look.texts[6], "20/50");

    // With the switch off, both mark columns read "OFF" on yellow whatever the marks hold.
    look = formatProperty("X", "X", false, false, "40/60", razOff);
    EXPECT_EQ(look.texts[0], "OFF");
    EXPECT_EQ(look.texts[1], "OFF");
    EXPECT_EQ(look.styles[0], "Yellow");
    EXPECT_EQ(look.styles[1], "Yellow") << "a format mark is not shown while verification is off";
    EXPECT_EQ(look.texts[6], "40/60");

    // A bond property blanks the HUD text and gives both mark columns the "Blank" style even with
    // the switch off; "60" reads "40/60".
    look = formatProperty("X", "X", true, false, "60", razOff);
    EXPECT_EQ(look.texts[0], "");
    EXPECT_EQ(look.styles[0], "Blank");
    EXPECT_EQ(look.styles[1], "Blank");
    EXPECT_EQ(look.texts[6], "40/60");

    // In the California edition a missing-HUD mark turns the whole row red except column 0, which
    // stays blue.
    look = formatProperty("X", "", false, false, "", ca);
    EXPECT_EQ(look.styles[0], "Blue") << "red row, blue HUD cell";
    for (int column = 1; column <= 7; ++column) {
        EXPECT_EQ(look.styles[column], "Red") << column;
    }
    look = formatProperty("", "", false, true, "", ca);
    EXPECT_EQ(look.styles[0], "Red") << "issues alone turn the row red";
    // The same issues flag under the RAZ context leaves the name column unstyled.
    look = formatProperty("", "", false, true, "", raz);
    EXPECT_EQ(look.styles[4], "") << "the RAZ edition shows no issues";
}

// Two buildings of one property: the first carries both marks, and the second is written with an
// empty third argument, which the verdict check treats as a missing address.
TEST_F(GridLook, BuildingRowsPerStateAndTheHighlightVerdict) {
    {
        ReportRows rows(file);
        const int prop = rows.property("Alder Court", "50");
        rows.building(prop, "TX-24-00001");
        rows.building(prop, "TX-24-00002", "");
        rows.set(
            "UPDATE [Buildings] SET [BINFormatStatus] = 'X', [HUDMissingData] = 'X' WHERE [BldgNumber] = "
            "'TX-24-00001'");
    }
    DataControl data;
    data.setDatabaseName(QString::fromStdString(file.string()));
    data.setRecordSource("SELECT * FROM [Buildings] ORDER BY [BldgNumber]");
    RecordTableModel model(data);
    model.setColumns({{"HUDMissingData", "HUD"},
                      {"BINFormatStatus", "FMT"},
                      {"BldgNumber", "BIN"},
                      {"BldgStreetAddress", "Address"},
                      {"BldgCity", "City"},
                      {"BldgZip", "Zip"},
                      {"BldgCounty", "County"}});
    // One entry per row the hook formats: false, true, or nullopt when no verdict is given.
    // reformat appends another entry for each row.
    std::vector<std::optional<bool>> verdicts;
    Context context{true, "ON"};
    bool bond = false;
    // context and bond are captured by reference, so changing them and calling reformat reruns the
    // hook with the new values without reading the file again.
    model.setRowLoaded(
        [&](RowLoadedContext& row) { verdicts.push_back(homelook::formatBuildingRow(row, context, bond)); });
    data.refresh();
    EXPECT_EQ(model.cellStyle(0, 0), "Blue");
    EXPECT_EQ(model.cellStyle(0, 1), "Yellow") << "a bad BIN is yellow in the California edition";
    EXPECT_EQ(model.cellStyle(1, 3), "Yellow");
    EXPECT_EQ(model.cellStyle(1, 6), "") << "the county is never coloured";
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[0], std::optional<bool>(false));
    EXPECT_EQ(verdicts[1], std::optional<bool>(true)) << "a missing address highlights the building";

    // Switching to the RAZ edition turns the bad-BIN cell from yellow to blue.
    context = Context{false, "ON"};
    model.reformat();
    EXPECT_EQ(model.cellStyle(0, 1), "Blue");
    // A bond property blanks the HUD text and the missing address cell. The last verdict, from row
    // 1 of the latest pass, becomes nullopt.
    bond = true;
    model.reformat();
    EXPECT_EQ(model.displayText(0, 0), "");
    EXPECT_EQ(model.cellStyle(1, 3), "Blank");
    EXPECT_EQ(verdicts.back(), std::nullopt);
}

// ---- sort options ----------------------------------------------------------------------------------------

TEST_F(GridLook, SortOptionsOrderTheGridsAndTheFirstRowBecomesCurrent) {
    {
        // Birch Row gets a bad PIN mark, building TX-24-00002 a bad BIN mark, and unit B the type
        // MKT. Each of these should make its row come first under one of the sort options.
        ReportRows rows(file);
        const int alder = rows.property("Alder Court", "20/50");
        rows.property("Birch Row", "20/50");
        rows.set("UPDATE [Property] SET [PINFormatStatus] = 'X' WHERE [PropName] = 'Birch Row'");
        for (const char* bin : {"TX-24-00001", "TX-24-00002", "TX-24-00003"}) {
            rows.building(alder, bin);
        }
        rows.set("UPDATE [Buildings] SET [BINFormatStatus] = 'X' WHERE [BldgNumber] = 'TX-24-00002'");
        rows.unit(alder, "TX-24-00001", "B");
        rows.unit(alder, "TX-24-00001", "A");
        // Unit B is written before A, so plain order by ID puts A first while a descending sort on
        // UnitType puts B, the MKT unit, first.
        rows.set("UPDATE [Units] SET [UnitType] = 'MKT' WHERE [UnitID] = 'B'");
    }
    settingsNameFile("Oak Court");
    start();
    frmMain& w = window();
    ASSERT_EQ(gPropertyName, "Alder Court");

    // Checking the radio button does not run the handler, so the test calls the click handler with
    // the same index itself.
    w.optSortBIN[2]->setChecked(true);
    w.optSortBIN_Click(2);
    EXPECT_EQ(gBldgNumber, "TX-24-00002") << "the badly formatted BIN first";
    w.optSortBIN[0]->setChecked(true);
    w.optSortBIN_Click(0);
    // Option 0 goes back to plain BIN order because no building carries a HUD mark.
    EXPECT_EQ(gBldgNumber, "TX-24-00001") << "no missing HUD data: plain BIN order";

    EXPECT_EQ(gUnitID, "A");
    w.optSortUnits[3]->setChecked(true);
    w.optSortUnits_Click(3);
    // datUnits.field reads the record under the data control's cursor, which shows the sort also
    // moved the current record to the first row.
    EXPECT_EQ(w.datUnits.field("UnitID").toString(), "B") << "Status: UnitType descending";
    EXPECT_EQ(gUnitID, "B") << "the highlighted unit is the current one";

    w.optSortProperty[2]->setChecked(true);
    // Sort option 2 puts the bad-PIN property first and makes it current. Birch Row has no
    // buildings, so the building grid empties.
    w.optSortProperty_Click(2);
    EXPECT_EQ(gPropertyName, "Birch Row");
    EXPECT_EQ(w.grdBuildings->rows(), 0);

    // Button 0 is checked by hand, but reopening the file through mSetDatabase checks Name
    // instead, since no property keeps a HUD mark.
    w.optSortProperty[0]->setChecked(true);
    ASSERT_TRUE(w.mSetDatabase());
    EXPECT_TRUE(w.optSortProperty[1]->isChecked()) << "no HUD mark survives activation: Name";
}

}  // namespace

// The main window has a fixed size: with this system's fonts nothing on it may be cut off.
TEST_F(HomePageTest, TheHomePageShowsItsTextsAndButtonsWhole) {
    {
        // The block closes the writer before start; building and unit use property number 1, the
        // first and only property here.
        ReportRows rows(reportFile());
        rows.property("Birch Row", "40/60");
        rows.building(1, "TX-19-00100");
        rows.unit(1, "TX-19-00100", "101");
    }
    settingsNameFile("Oak Court");
    start();
    // The window must be shown and its events processed before geometry checks, since hidden
    // widgets have no final layout; it is hidden again afterwards.
    window().show();
    QCoreApplication::processEvents();
    expectNothingCutOff(window());
    window().hide();
}
