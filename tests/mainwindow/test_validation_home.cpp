// The missing-information window and the home page: Locate Problems shows a problem's property,
// building and unit on the home page, a double-click on a row also opens the editor that completes
// it, and the editors give the window the focus back when they close.
#include <QApplication>
#include <QTabWidget>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"
#include "propertyeditor/frmProperty.h"
#include "verification/frmValidation.h"
#include "verification/validationgrid_qt.h"

namespace {

// Alder Court has no buildings; Pine Row has two, and only TX-24-00002 has units, 7 and 8. These
// gaps supply the validation rows the tests look up by their text.
class ValidationHome : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        ReportRows rows(reportFile("Oak Court"));
        alder = rows.property("Alder Court", "20/50");
        pine = rows.property("Pine Row", "20/50");
        rows.building(pine, "TX-24-00001");
        rows.building(pine, "TX-24-00002");
        rows.unit(pine, "TX-24-00002", "7");
        rows.unit(pine, "TX-24-00002", "8");
        // Each UPDATE blanks one field, so unit 7 lacks a bedroom count and unit 8 a square
        // footage.
        rows.set("UPDATE [Units] SET [NumOfBedrooms] = NULL WHERE [UnitID] = '7'");
        rows.set("UPDATE [Units] SET [SquareFootage] = NULL WHERE [UnitID] = '8'");
        settingsNameFile("Oak Court");
    }
    void TearDown() override {
        // The window found by openValidation is deleted here; when it was never found the pointer
        // is null and delete does nothing.
        delete validation;
        HomePageTest::TearDown();
    }

    // The window as the Validate command opens it, listed.
    void openValidation() {
        // processEvents lets the work the command posts run before the top-level widgets are
        // searched.
        window().mnuValidate->trigger();
        QApplication::processEvents();
        // The window is found by object name; if several match, the last one listed is kept.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmValidation")) {
                validation = static_cast<frmValidation*>(top);
            }
        }
        // An ASSERT in a void helper returns only from the helper, so a test calling this goes on
        // running after a failure here.
        ASSERT_NE(validation, nullptr);
        ASSERT_GT(validation->grdValidation->rows(), 0);
    }

    // The row of `item` under the property `propNumber` (and building `bin`, unit `unitID` when given).
    int rowOf(const QString& item, int propNumber, const QString& bin = {}, const QString& unitID = {}) {
        const ValidationGrid& grid = *validation->grdValidation;
        for (int row = 0; row < grid.rows(); ++row) {
            const validation::Row& r = grid.list().row(row);
            // An empty bin or unitID matches any building or unit, so a property-level row is
            // found by item and property alone.
            if (r.information == item && r.place.propNumber == propNumber && (bin.isEmpty() || r.place.bin == bin) &&
                (unitID.isEmpty() || r.place.unitID == unitID)) {
                return row;
            }
        }
        // With no match a failure is recorded and row 0 is returned, so the caller acts on the
        // first row instead of stopping.
        ADD_FAILURE() << "no row " << item.toStdString();
        return 0;
    }

    void doubleClick(int row) {
        // The handler is called directly after making the row current, without a mouse event.
        validation->grdValidation->setCurrentRow(row);
        validation->grdValidation_DblClick();
    }

    int alder = 0;
    int pine = 0;
    frmValidation* validation = nullptr;
};

// The home page starts on Alder Court; Locate on unit 8's square-footage row must move all three
// grids to Pine Row, TX-24-00002 and unit 8 without raising any message box.
TEST_F(ValidationHome, LocateShowsTheProblemOnTheHomePage) {
    start();
    ASSERT_EQ(gPropNumber, alder);
    openValidation();
    validation->grdValidation->setCurrentRow(rowOf("Square Footage", pine, "TX-24-00002", "8"));
    validation->cmdLocate->click();
    EXPECT_EQ(gPropNumber, pine);
    EXPECT_EQ(window().datProperty.field("PropName").toString(), "Pine Row");
    EXPECT_EQ(window().datBuildings.field("BldgNumber").toString(), "TX-24-00002");
    EXPECT_EQ(window().datUnits.field("UnitID").toString(), "8");
    EXPECT_TRUE(messageTitles().isEmpty());
}

TEST_F(ValidationHome, ADoubleClickOpensTheEditorOfTheRow) {
    start();
    openValidation();

    // The expectation is queued before the double-click that opens the dialog; rejecting it closes
    // the property editor without saving.
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        ASSERT_EQ(dialog.objectName(), "frmProperty");
        EXPECT_EQ(dialog.findChild<QTabWidget*>("tabProperty")->currentIndex(), 1);  // the owner tab
        dialog.done(QDialog::Rejected);
    }));
    doubleClick(rowOf("No Owner Identified", pine));
    EXPECT_EQ(gPropNumber, pine);

    // Each expectWindow is registered before the double-click that should open that window, and
    // its lambda checks the globals the window was opened with.
    expectWindow("frmBuildings", [] {
        EXPECT_EQ(gAddEditMode, "Edit");
        EXPECT_EQ(gBldgNumber, "TX-24-00002");
    });
    doubleClick(rowOf("Date Placed in Service", pine, "TX-24-00002"));
    expectWindow("frmUnitsCAAdd", [] {
        EXPECT_EQ(gUnitsCAAddMode, "UnitEdit");
        EXPECT_EQ(gUnitID, "7");
    });
    doubleClick(rowOf("# of Bedrooms", pine, "TX-24-00002", "7"));

    // Alder Court has no buildings, so its row opens the building window in Add mode.
    expectWindow("frmBuildings", [] { EXPECT_EQ(gAddEditMode, "Add"); });
    doubleClick(rowOf("No Buildings Identified", alder));
    EXPECT_EQ(gPropNumber, alder);
}

// A row of one of a unit's certifications opens the certification window at that certification;
// the next TICs command opens at the latest one again.
TEST_F(ValidationHome, ADoubleClickOnACertificationRowOpensTheWindowAtIt) {
    {
        // The braces end the ReportRows object before start() opens the report.
        ReportRows rows(reportsFolder() / "Oak Court.raz");
        rows.certification(pine, "TX-24-00002", "7", "2023-03-01", 1);
        rows.certification(pine, "TX-24-00002", "7", "2024-03-01", 2);
    }
    start();
    openValidation();
    int older = -1;
    const ValidationGrid& grid = *validation->grdValidation;
    // The loop stops at the first row of unit 7 whose place carries certification number 1, the
    // older of the two.
    for (int row = 0; row < grid.rows() && older < 0; ++row) {
        const validation::Place& place = grid.list().row(row).place;
        if (place.unitID == "7" && place.certification && place.certification->eventNumber == 1) {
            older = row;
        }
    }
    ASSERT_GE(older, 0);
    // Queues a check that the certification window opens on unit 7 with the given date and number.
    const auto expectShown = [this](const QString& date, int number) {
        expectWindow("frmUnitsCAEvent", [date, number] {
            EXPECT_EQ(gUnitID, "7");
            EXPECT_EQ(gEventDate.toDate(), QDate::fromString(date, Qt::ISODate));
            EXPECT_EQ(gEventNumber, number);
        });
    };
    // The first check answers the double-click on the older row; the second answers the TICs
    // command afterwards, which must open on the 2024 certification, number 2.
    expectShown("2023-03-01", 1);
    doubleClick(older);
    expectShown("2024-03-01", 2);
    window().cmdUnit[3]->click();
}

}  // namespace
