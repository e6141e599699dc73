// The record commands: deletions with their questions and cascades, the TICs command and its
// set-aside guard, and the California Add that the editor abandons.
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"

namespace {

// The report has Alder Court (20/50) with buildings TX-24-00001 and TX-24-00002, two units each,
// and one certification on unit 101. Birch Row, with one building and one unit, is the property
// the deletions must leave alone.
class Commands : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        file = reportFile();
        ReportRows rows(file);
        alder = rows.property("Alder Court", "20/50");
        rows.building(alder, "TX-24-00001");
        rows.building(alder, "TX-24-00002");
        rows.unit(alder, "TX-24-00001", "101");
        rows.unit(alder, "TX-24-00001", "102");
        rows.unit(alder, "TX-24-00002", "201");
        rows.unit(alder, "TX-24-00002", "202");
        rows.certification(alder, "TX-24-00001", "101", "2024-03-01");
        birch = rows.property("Birch Row");
        rows.building(birch, "TX-24-00003");
        rows.unit(birch, "TX-24-00003", "301");
        settingsNameFile("Oak Court");
    }

    long long count(const QString& sql, const db::Params& params = {}) { return ReportRows(file).count(sql, params); }

    std::filesystem::path file;
    int alder = 0;
    int birch = 0;
};

TEST_F(Commands, DeletingAPropertyTakesItsBuildingsUnitsAndCertificationsOnly) {
    start();
    // Answering No must leave every row in place.
    ui->expectMsgBox(ui::vbNo, "Property: Alder Court", "Verify Property Deletion");
    window().cmdProperty_Click(2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 2) << "No deletes nothing";

    // Answering Yes to the question that names the cascade deletes the property's rows in all four
    // tables.
    ui->expectMsgBox(ui::vbYes, ". . . and all related Buildings, Units and Tenant Certifications?");
    window().cmdProperty_Click(2);
    // Each table with a PropNumber column is checked for Alder Court's number.
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ?").arg(table), {alder}), 0)
            << table;
    }
    // Birch Row's unit survives, so the cascade is keyed on the deleted property's number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [PropNumber] = ?", {birch}), 1);
    // The remaining property becomes current, and its single unit fills the unit grid.
    EXPECT_EQ(gPropertyName, "Birch Row");
    EXPECT_EQ(window().grdUnits->rows(), 1);
}

TEST_F(Commands, DeletingTheLastPropertyLeavesOnlyAddUsable) {
    start();
    // Two passes delete both properties; each answers Yes and matches only the title.
    for (int i = 0; i < 2; ++i) {
        ui->expectMsgBox(ui::vbYes, {}, "Verify Property Deletion");
        window().cmdProperty_Click(2);
    }
    EXPECT_EQ(window().grdProperty->rows(), 0);
    // With no property left, the designation and property number globals fall back to 0.
    EXPECT_EQ(gMinSetAsideElection, 0);
    EXPECT_EQ(gPropNumber, 0);
    // Add is the one command left enabled; every other property, building and unit command is
    // disabled.
    EXPECT_TRUE(window().cmdProperty[0]->isEnabled());
    for (QPushButton* command : {window().cmdProperty[1], window().cmdProperty[2], window().cmdBuilding[0],
                                 window().cmdBuilding[1], window().cmdBuilding[2], window().cmdUnit[0],
                                 window().cmdUnit[1], window().cmdUnit[2], window().cmdUnit[3]}) {
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    }
    EXPECT_EQ(window().grdBuildings->rows(), 0);
    EXPECT_EQ(window().grdUnits->rows(), 0);
}

TEST_F(Commands, DeletingABuildingMovesTheUnitGridToTheNewCurrentBuilding) {
    start();
    ui->expectMsgBox(ui::vbYes, "Building: TX-24-00001", "Verify Building Deletion");
    window().cmdBuilding_Click(2);
    // The deleted building's units and the only certification, on unit 101, are gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [BldgNumber] = 'TX-24-00001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 0);
    // The remaining building becomes current, and the unit grid reloads with its two units, 201
    // first.
    EXPECT_EQ(gBldgNumber, "TX-24-00002");
    EXPECT_EQ(window().grdUnits->rows(), 2);
    EXPECT_EQ(window().datUnits.field("BldgNumber").toString(), "TX-24-00002");
    EXPECT_EQ(gUnitID, "201");
}

TEST_F(Commands, DeletingAUnitTakesItsCertificationsAndTheNextUnitBecomesCurrent) {
    start();
    ui->expectMsgBox(ui::vbYes, "Unit: 101", "Verify Unit Deletion");
    window().cmdUnit_Click(2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [UnitID] = '101'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents]"), 0);
    // Unit 102, the row after the deleted one, becomes current.
    EXPECT_EQ(gUnitID, "102");
    EXPECT_EQ(window().grdUnits->rows(), 1);
}

TEST_F(Commands, TICsWithoutADesignationAsksOnceAndEndsWhenTheEditorSetsNone) {
    // A NULL designation reads as 0 after start(), which makes TICs stop at its guard.
    ReportRows(file).set("UPDATE [Property] SET [MinSetAsideElection] = NULL");
    start();
    ASSERT_EQ(gMinSetAsideElection, 0);
    ui->expectMsgBox(ui::vbOK, "The Federal Income Designation must be set", "Missing Income Designation");
    // The property editor opens in Edit mode on tab index 3. Rejecting it leaves the designation
    // unset, so the command ends there.
    ui->expectModal(ScriptedUi::shown([](QDialog& editor) {
        EXPECT_EQ(editor.objectName(), "frmProperty");
        EXPECT_EQ(editor.findChild<QTabWidget*>("tabProperty")->currentIndex(), 3);
        EXPECT_EQ(gAddEditMode, "Edit");
        editor.done(QDialog::Rejected);
    }));
    window().cmdUnit_Click(3);  // nothing more is queued: a repeat would fail the test
    // The button is enabled again once the guarded command returns.
    EXPECT_TRUE(window().cmdUnit[3]->isEnabled());
}

TEST_F(Commands, TICsOpensTheCertificationWindowOnceTheEditorHasSetTheDesignation) {
    ReportRows(file).set("UPDATE [Property] SET [MinSetAsideElection] = NULL");
    start();
    ui->expectMsgBox(ui::vbOK, {}, "Missing Income Designation");
    // While the editor is open, it writes 40/60 for Alder Court. The command then finds the
    // designation set and goes on to the certification window.
    expectWindow("frmProperty", [this] {
        ReportRows(file).set("UPDATE [Property] SET [MinSetAsideElection] = '40/60' WHERE [PropNumber] = ?", {alder});
    });
    expectWindow("frmUnitsCAEvent", [this] {
        EXPECT_EQ(gUnitID, "101");
        // TICs is disabled while its window is open; it is enabled again after the command
        // returns.
        EXPECT_FALSE(window().cmdUnit[3]->isEnabled()) << "no second TICs while the window is open";
    });
    window().cmdUnit_Click(3);
    // The designation 40/60 is held as 60 in the global.
    EXPECT_EQ(gMinSetAsideElection, 60);
    EXPECT_TRUE(window().cmdUnit[3]->isEnabled());
    // The last grid level is recorded as Unit after the certification window.
    EXPECT_EQ(gLastGridLevel, "Unit");
}

TEST_F(Commands, AnAbandonedCaliforniaAddRemovesOnlyTheAbandonedProperty) {
    gCAMode = true;
    start();
    ASSERT_EQ(gPropertyName, "Alder Court");
    // Answering No to the CTCAC database question opens the California property editor in Add
    // mode.
    ui->expectMsgBox(ui::vbNo, "CTCAC Property database", "Add Property");
    expectWindow("frmPropertyCA", [this] {
        EXPECT_EQ(gAddEditMode, "Add");
        // The editor writes a half-entered property and sets gPropCAChanged, then closes without
        // saving.
        ReportRows(file).property("Half Entered");
        gPropCAChanged = true;
    });
    window().cmdProperty_Click(0);
    // Only the abandoned row is removed. Alder Court keeps its four units, and the change flag is
    // cleared.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropName] = 'Half Entered'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 2) << "the selected property stays";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [PropNumber] = ?", {alder}), 4);
    EXPECT_FALSE(gPropCAChanged);
}

// The user ticks a unit's vacancy box in the grid: written only when confirmed, the unit stays current.
TEST_F(Commands, TheVacancyTickInTheGridIsWrittenOnlyWhenConfirmed) {
    start();
    ASSERT_EQ(gUnitID, "101");
    // Row 0 of the unit grid is unit 101, the current unit.
    const QModelIndex cell = window().grdUnits->model()->index(0, unitgrid::colVacant);
    const QString vacantRows =
        QStringLiteral("SELECT COUNT(*) FROM [Units] WHERE [UnitID] = '101' AND [isVacant] <> 0");

    // Answering No puts the box back and writes nothing to the file.
    ui->expectMsgBox(ui::vbNo, "Unit '101' as VACANT", "Verify Action");
    window().grdUnits->model()->setData(cell, Qt::Checked, Qt::CheckStateRole);
    EXPECT_FALSE(window().datUnits.value(0, "isVacant").toBool()) << "the box goes back";
    EXPECT_EQ(count(vacantRows), 0);

    ui->expectMsgBox(ui::vbYes, "Unit '101' as VACANT", "Verify Action");
    window().grdUnits->model()->setData(cell, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(count(vacantRows), 1);
    // Answering Yes writes isVacant, and unit 101 stays current in both the global and the grid's
    // recordset.
    EXPECT_EQ(gUnitID, "101");
    EXPECT_EQ(window().datUnits.field("UnitID").toString(), "101");
}

TEST_F(Commands, WithoutAReportFileEveryCommandDoesNothing) {
    // A file name of NOTSET, with Cancel at the first-time question, leaves the home page without
    // a report file.
    setting("Parameters", "FileName", "NOTSET");
    ui->expectMsgBox(ui::vbCancel, "first time");
    start();
    // Property and building commands take indexes 0 to 2 and unit commands 0 to 3. No message is
    // queued, so any dialog they opened would fail the test.
    for (int i = 0; i < 3; ++i) {
        window().cmdProperty_Click(i);
        window().cmdBuilding_Click(i);
    }
    for (int i = 0; i < 4; ++i) {
        window().cmdUnit_Click(i);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 2);
}

// The certification window opened from the home page: what its Close wrote shows in the unit grid.
TEST_F(Commands, TheUnitGridShowsWhatTheCertificationWindowWroteOnClose) {
    // Unit 101's certification becomes a move-out event.
    ReportRows(file).set("UPDATE [UnitEvents] SET [EventType] = 'MO' WHERE [UnitID] = '101'");
    start();
    ui->expectModal(ScriptedUi::shown([](QDialog& tic) {
        EXPECT_EQ(tic.objectName(), "frmUnitsCAEvent");
        // Only Close is pressed, yet gDataChanged is true afterwards.
        tic.findChild<QPushButton*>("cmdClose")->click();
    }));
    window().cmdUnit_Click(3);
    EXPECT_TRUE(gDataChanged);
    EXPECT_EQ(gUnitID, "101");
    // The unit grid is reloaded and shows unit 101 as vacant after its move out.
    EXPECT_TRUE(window().datUnits.field("isVacant").toBool()) << "a move out of the reporting year";
}

}  // namespace

namespace {

// A certification saved in the window re-marks its unit, building and property: all three grids
// show the new marks at once, not only the unit grid.
TEST_F(Commands, EveryHomeGridShowsTheMarksOfACertificationSavedInTheWindow) {
    start();
    // The marks are checked with HUD verification on and the first property and building current.
    ASSERT_EQ(gVerifyHUD, "ON");
    ASSERT_EQ(window().datProperty.field("PropNumber").toInt(), alder);
    ASSERT_EQ(window().datBuildings.field("BldgNumber").toString(), "TX-24-00001");
    ui->expectModal(ScriptedUi::shown([this](QDialog& tic) {
        // Marks the certification as missing HUD data and sets gDataChanged, as a save in the
        // window would.
        ReportRows(file).set("UPDATE [UnitEvents] SET [HUDMissingData] = 'X' WHERE [UnitID] = '101'");
        gDataChanged = true;
        tic.findChild<QPushButton*>("cmdClose")->click();
    }));
    window().cmdUnit_Click(3);
    EXPECT_EQ(window().datUnits.field("HUDMissingData").toString(), "X");
    EXPECT_EQ(window().datBuildings.field("HUDMissingData").toString(), "X");
    EXPECT_EQ(window().datProperty.field("HUDMissingData").toString(), "X");
    // After all three grids reload, the same unit and building are still current.
    EXPECT_EQ(window().datUnits.field("UnitID").toString(), "101");
    EXPECT_EQ(window().datBuildings.field("BldgNumber").toString(), "TX-24-00001");
}

}  // namespace
