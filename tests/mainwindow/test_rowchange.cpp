// The row-change cascade over three properties: one with two buildings and units, one with a
// building without units, one without buildings.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "common/globals.h"
#include "common/setasideelection.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"

namespace {

class RowChange : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        const auto file = reportFile();
        {
            ReportRows rows(file);
            const int alder = rows.property("Alder Court", "20/50");
            rows.building(alder, "TX-24-00001");
            rows.building(alder, "TX-24-00002");
            rows.unit(alder, "TX-24-00001", "101");
            rows.unit(alder, "TX-24-00001", "102");
            rows.unit(alder, "TX-24-00002", "201");
            const int birch = rows.property("Birch Row");
            rows.building(birch, "TX-24-00003");
            rows.property("Cedar Flats", "Average Income");
        }
        settingsNameFile("Oak Court");
        start();
    }

    // The user moves the property grid to a row.
    void chooseProperty(int row) {
        window().datProperty.setCurrentRow(row);
        window().grdProperty_RowColChange();
    }
    void chooseBuilding(int row) {
        window().datBuildings.setCurrentRow(row);
        window().grdBuildings_RowColChange();
    }
    QString caption(const char* name) { return window().findChild<QLabel*>(name)->text(); }
};

TEST_F(RowChange, TheFirstPropertyInNameOrderFillsTheLowerGrids) {
    EXPECT_EQ(window().grdProperty->rows(), 3);
    EXPECT_EQ(gPropertyName, "Alder Court");
    EXPECT_EQ(window().grdBuildings->rows(), 2);
    EXPECT_EQ(gBldgNumber, "TX-24-00001");
    EXPECT_EQ(window().grdUnits->rows(), 2);
    EXPECT_EQ(gUnitID, "101");
    EXPECT_EQ(gMinSetAsideElection, 50);
    EXPECT_EQ(caption("lblgrdPropCaption"), "(3) Properties");
    EXPECT_EQ(caption("lblgrdUnitCaption"), "(2) Units");
    EXPECT_TRUE(window().cmdUnit[3]->isEnabled());
}

TEST_F(RowChange, EachPropertyShowsOnlyItsOwnBuildingsAndUnits) {
    chooseProperty(1);  // Birch Row: one building, no units
    EXPECT_EQ(gPropertyName, "Birch Row");
    EXPECT_EQ(window().grdBuildings->rows(), 1);
    EXPECT_EQ(gBldgNumber, "TX-24-00003");
    EXPECT_EQ(window().grdUnits->rows(), 0);
    EXPECT_EQ(caption("lblgrdUnitCaption"), "(0) Units");
    EXPECT_EQ(gMinSetAsideElection, 0) << "from Birch Row's own record, not Alder Court's 50";
    EXPECT_FALSE(window().cmdUnit[3]->isEnabled());
    EXPECT_TRUE(window().cmdUnit[0]->isEnabled());

    chooseProperty(2);  // Cedar Flats: no buildings
    EXPECT_EQ(window().grdBuildings->rows(), 0);
    EXPECT_EQ(window().grdUnits->rows(), 0) << "an empty building grid lists no units at all";
    EXPECT_EQ(caption("lblgrdBldgCaption"), "(0) Buildings");
    EXPECT_EQ(gMinSetAsideElection, 99);
    EXPECT_FALSE(window().cmdBuilding[1]->isEnabled());
    EXPECT_FALSE(window().cmdUnit[0]->isEnabled());
}

TEST_F(RowChange, ABuildingChangeRefillsTheUnitsAndARefreshKeepsTheCurrentBuildingAndUnit) {
    chooseBuilding(1);
    EXPECT_EQ(gBldgNumber, "TX-24-00002");
    EXPECT_EQ(gUnitID, "201");
    EXPECT_EQ(window().grdUnits->rows(), 1);

    window().mRowChangeProp();  // the same property again, as after an edit
    EXPECT_EQ(gBldgNumber, "TX-24-00002");
    EXPECT_EQ(window().datBuildings.currentRow(), 1);
    EXPECT_EQ(gUnitID, "201");
}

TEST_F(RowChange, AfterTheArrowKeysTheFirstBuildingOfEachPropertyBecomesCurrent) {
    chooseBuilding(1);
    int down = 40;
    window().grdProperty_KeyDown(down);
    chooseProperty(0);
    EXPECT_EQ(gBldgNumber, "TX-24-00001");
}

TEST_F(RowChange, TheHighlightedUnitIsTheCurrentUnit) {
    window().datUnits.setCurrentRow(1);
    window().grdUnits_RowColChange();
    EXPECT_EQ(gUnitID, "102");
    EXPECT_EQ(window().grdUnits->selectedRows(), std::vector<int>{1});
}

// The unit that was current is looked up again in a building the program moves to, but a building
// the user clicks (and the one of the start) shows its first unit; the click counts for that one
// change only.
TEST_F(HomePageTest, AClickedBuildingShowsItsFirstUnitForThatChangeOnly) {
    {
        ReportRows rows(reportFile());
        const int alder = rows.property("Alder Court", "20/50");
        for (const char* bin : {"TX-24-00001", "TX-24-00002"}) {
            rows.building(alder, bin);
            rows.unit(alder, bin, "101");
            rows.unit(alder, bin, "102");
        }
    }
    settingsNameFile("Oak Court");
    gUnitID = "102";  // a unit of an earlier session
    start();
    EXPECT_EQ(gUnitID, "101") << "the start shows the first unit";
    frmMain& w = window();
    const auto chooseUnit = [&w](int row) {
        w.datUnits.setCurrentRow(row);
        w.grdUnits_RowColChange();
    };

    chooseUnit(1);
    ASSERT_EQ(gUnitID, "102");
    const QPoint at = w.grdBuildings->visualRect(w.grdBuildings->records().index(1, 2)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, w.grdBuildings->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w.grdBuildings->viewport(), &click);
    }
    EXPECT_EQ(gBldgNumber, "TX-24-00002");
    EXPECT_EQ(gUnitID, "101") << "a clicked building shows its first unit";
    EXPECT_FALSE(w.bBldgGridNav);

    chooseUnit(1);
    w.datBuildings.setCurrentRow(0);  // a change the program makes
    w.grdBuildings_RowColChange();
    EXPECT_EQ(gBldgNumber, "TX-24-00001");
    EXPECT_EQ(gUnitID, "102") << "the unit that was current is current again";
}

// A Hawaii bond or trust-fund property uses none of the HUD controls and gets no HUD warning; the
// next ordinary property has them back.
TEST_F(HomePageTest, ABondPropertyHidesTheHudControlsUntilAnOrdinaryOneIsCurrent) {
    {
        ReportRows rows(reportFile());
        rows.property("Aloha Bond", "20/50", "HI", true);
        rows.property("Birch Row", "40/60");
    }
    settingsNameFile("Oak Court");
    setting("Parameters", "VerifyHUD", "False");
    setting("Parameters", "VerifyHUDMenu", "True");
    start();
    EXPECT_TRUE(window().lblHelpBlueHighlights->isHidden());
    EXPECT_TRUE(window().cmdHelp[2]->isHidden());

    const auto choose = [this](int row) {
        window().datProperty.setCurrentRow(row);
        window().grdProperty_RowColChange();
    };
    choose(0);
    EXPECT_TRUE(gHawaiiBondRHTF);
    EXPECT_FALSE(gHUDWarningYes);
    for (QWidget* control : {static_cast<QWidget*>(window().txtHUDYear), static_cast<QWidget*>(window().cmdVerifyHUD),
                             static_cast<QWidget*>(window().lblHUDAutoVerify)}) {
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(window().Timer2->isActive());
    const QString verifyCaption = window().mnuFileHudVerify->text();
    window().mnuFileHudVerify_Click();  // no switching while a bond property is current
    EXPECT_EQ(window().mnuFileHudVerify->text(), verifyCaption);
    EXPECT_EQ(gVerifyHUD, "OFF");

    choose(1);
    EXPECT_FALSE(gHawaiiBondRHTF);
    EXPECT_TRUE(gHUDWarningYes);
    EXPECT_FALSE(window().txtHUDYear->isHidden());
    EXPECT_FALSE(window().cmdVerifyHUD->isHidden()) << "auto-verify is off: the button is offered";
    EXPECT_TRUE(window().Timer2->isActive());
}

// A Hawaii property whose project ID is not a designated HUD project: the question comes at every
// row change onto it, as it promises, except right after the property editor kept the ID; the
// support number it gives is the one of the settings.
TEST_F(HomePageTest, AnUndesignatedHawaiiProjectIsAskedAboutUntilItIsSet) {
    {
        ReportRows rows(reportFile());
        const int aloha = rows.property("Aloha Gardens", "20/50", "HI");
        rows.set("UPDATE [Property] SET [ProjectID] = 'HI-0999' WHERE [PropNumber] = ?", {aloha});
        rows.property("Birch Row", "40/60");
    }
    {
        db::Database list = db::Database::create(program.file("RAZProps.dat"));
        list.execute("CREATE TABLE [RAZProps] ([CTCACNumber] TEXT)");
        list.execute("INSERT INTO [RAZProps] VALUES ('HI-0001')");
    }
    settingsNameFile("Oak Court");
    setting("Support", "Phone", "1-808-555-0100");
    const auto expectQuestion = [this] {
        ui->expectMsgBox(ui::vbNo, "Project ID:\tHI-0999", "Designated HUD Project ID not Found");
    };
    const auto choose = [this](int row) {
        window().datProperty.setCurrentRow(row);
        window().grdProperty_RowColChange();
    };
    expectQuestion();
    start();  // Aloha Gardens is the first property
    ASSERT_FALSE(ui->messageTexts().isEmpty());
    EXPECT_TRUE(ui->messageTexts().last().contains("support immediately at  1-808-555-0100."));

    gPropertySaved = true;  // as the property editor leaves it when the user keeps the ID
    choose(0);              // the refresh after the editor: not asked again at once
    choose(1);              // Birch Row is not in Hawaii
    expectQuestion();
    choose(0);
    expectQuestion();
    choose(0);
    EXPECT_FALSE(gPropertySaved);
}

TEST(SetAside, CodesComeFromTheElectionAsStoredOrShown) {
    const std::pair<db::Value, short> cases[] = {
        {QString("20/50"), 50},
        {QString("50"), 50},
        {50, 50},
        {QString("40/60"), 60},
        {QString("60"), 60},
        {QString("Average Income"), 99},
        {QString("Inc Avg"), 99},
        {99, 99},
        {QString(""), 0},
        {db::Value(), 0},
        {QString("30/60"), 0},
        {QString("Income Average"), 0},
    };
    for (const auto& [stored, code] : cases) {
        EXPECT_EQ(setAsideElectionCode(stored), code) << stored.toString().toStdString();
    }
    EXPECT_TRUE(hasSetAsideElection(99));
    EXPECT_FALSE(hasSetAsideElection(0));
}

}  // namespace
