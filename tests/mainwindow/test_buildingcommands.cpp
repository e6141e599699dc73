// The home page's building commands open the building windows of the edition, and the building
// grid shows the saved building as the current one.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "buildingeditor/frmBuildings.h"
#include "buildingeditor/frmBuildingsCA.h"
#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"

namespace {

// Each test starts from the same report: one property, Alder Court, with the 20/50 designation and
// state MD. It has two buildings, units 101 and 102 in the first building and one certification on
// unit 101.
class BuildingCommands : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        file = reportFile();
        ReportRows rows(file);
        alder = rows.property("Alder Court", "20/50", "MD");
        rows.building(alder, "MD-24-00001");
        rows.building(alder, "MD-24-00002");
        rows.unit(alder, "MD-24-00001", "101");
        rows.unit(alder, "MD-24-00001", "102");
        rows.certification(alder, "MD-24-00001", "101", "2024-03-01");
        // The settings are pointed at the report file only after every row has been written
        // through ReportRows.
        settingsNameFile("Oak Court");
    }

    // The building window the home page shows next: `fill` types into it, then OK is pressed.
    template <class Form>
    void expectBuildingWindow(const QString& objectName, std::function<void(Form&)> fill) {
        // The expectation is queued before the command is clicked, because the scripted UI runs
        // the lambda when the dialog is shown during that click.
        ui->expectModal(ScriptedUi::shown([objectName, fill](QDialog& dialog) {
            ASSERT_EQ(dialog.objectName(), objectName);
            // The cast depends on the ASSERT_EQ above. An ASSERT inside the lambda returns from
            // the lambda only, so on a name mismatch the cast, the typing and the OK click are
            // skipped.
            auto& form = static_cast<Form&>(dialog);
            fill(form);
            // The first of cmdOKCancel is the OK button; pressing it lets the form save and close
            // before the command returns.
            form.cmdOKCancel[0]->click();
        }));
    }

    // A new ReportRows is opened on the report file for every query, so the count reads what the
    // home page wrote to the file.
    long long count(const QString& sql, const db::Params& params = {}) { return ReportRows(file).count(sql, params); }

    std::filesystem::path file;
    // Alder Court's property number as returned by rows.property, used when adding its buildings
    // and units.
    int alder = 0;
};

TEST_F(BuildingCommands, AddShowsTheNewBuildingAsTheCurrentOne) {
    start();
    expectBuildingWindow<frmBuildings>("frmBuildings", [](frmBuildings& form) {
        EXPECT_EQ(form.lblProperty->text(), "Alder Court");
        EXPECT_EQ(form.txtBuilding[3]->text(), "MD");
        // The number is typed in lower case without dashes. The next lines expect "MD-24-00003",
        // so the save stores it upper case with dashes.
        form.txtBuilding[0]->setText("md2400003");
        form.txtBuilding[1]->setText("3 Main St");
        form.txtBuilding[2]->setText("Austin");
    });
    // In these tests index 0 of cmdBuilding is Add and 1 is Edit.
    window().cmdBuilding_Click(0);
    // The two buildings from SetUp plus the added one.
    EXPECT_EQ(window().grdBuildings->rows(), 3);
    EXPECT_EQ(gBldgNumber, "MD-24-00003");
    EXPECT_EQ(window().datBuildings.field("BldgNumber").toString(), "MD-24-00003");
    // The new building has no units, so the unit grid follows it and shows none.
    EXPECT_EQ(window().grdUnits->rows(), 0);
    EXPECT_EQ(window().grdBuildings->selectedRows(), std::vector<int>{window().grdBuildings->bookmark()})
        << "the new building is the highlighted one";
    // The caption is compared character for character, with the building count in parentheses.
    EXPECT_EQ(window().lblgrdBldgCaption->text(), "(3) Buldings");
}

TEST_F(BuildingCommands, ARenumberedBuildingStaysCurrentWithItsUnits) {
    start();
    // Edit acts on the current building, which start() leaves on the first one.
    ASSERT_EQ(gBldgNumber, "MD-24-00001");
    expectBuildingWindow<frmBuildings>("frmBuildings", [](frmBuildings& form) {
        EXPECT_EQ(form.txtBuilding[0]->text(), "MD-24-00001");
        form.txtBuilding[0]->setText("MD-24-00009");
    });
    window().cmdBuilding_Click(1);
    // Both units and the one certification moved to the new number, so renumbering carries through
    // Units and UnitEvents.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Units] WHERE [BldgNumber] = 'MD-24-00009'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [UnitEvents] WHERE [BldgNumber] = 'MD-24-00009'"), 1);
    EXPECT_EQ(window().datBuildings.field("BldgNumber").toString(), "MD-24-00009");
    EXPECT_EQ(window().grdUnits->rows(), 2);
}

TEST_F(BuildingCommands, TheCaliforniaEditionOpensItsOwnWindow) {
    // Set before start() so the home page opens in the California edition.
    gCAMode = true;
    start();
    expectBuildingWindow<frmBuildingsCA>("frmBuildingsCA", [](frmBuildingsCA& form) {
        EXPECT_EQ(form.txtBuilding[0]->text(), "MD") << "a new BIN starts with the property's state";
        // Typed without dashes; the count below finds it stored as MD-24-00004.
        form.txtBuilding[0]->setText("MD2400004");
        form.txtBuilding[1]->setText("4 Main St");
        form.txtBuilding[2]->setText("Austin");
    });
    window().cmdBuilding_Click(0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [BldgNumber] = 'MD-24-00004'"), 1);
    EXPECT_EQ(window().grdBuildings->rows(), 3);
}

TEST_F(BuildingCommands, AnEditOfABuildingThatIsGoneIsRefusedWithoutShowingTheWindow) {
    start();
    // The row is deleted behind the home page, so its grid still shows the building as current.
    ReportRows(file).set("DELETE FROM [Buildings] WHERE [BldgNumber] = 'MD-24-00001'");
    // Only this message box is queued and no modal, so the edit window must not open.
    ui->expectMsgBox(ui::vbOK, "Bldg: MD-24-00001 is no longer in the report file", "Building Not Found");
    window().cmdBuilding_Click(1);
    // Only MD-24-00002 is left; the refused edit writes nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings]"), 1);
}

}  // namespace
