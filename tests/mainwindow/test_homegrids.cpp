// The three home-page grids as a user meets them in the real window: compact one-line rows with
// at least six of them per grid at the start size, the current row kept in view by the scroll
// corrections, the verification switch's marks shown from the start, and the current row of
// every grid highlighted after a refresh, and each grid's header bar as wide as the grid.
#include <QCoreApplication>
#include <QHeaderView>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"
#include "support/layout_checks.h"

namespace {

const QString kLongCompany = QStringLiteral("Greater Sacramento Valley Affordable Housing Management Company");

class HomeGrids : public HomePageTest {
public:
    // `properties` properties named "Property 01" ...; the first has `buildings` buildings, each
    // with `units` units that have a certification of the reporting year.
    void fill(int properties, int buildings = 1, int units = 1) {
        ReportRows rows(reportFile());
        rows.set("BEGIN");
        for (int p = 1; p <= properties; ++p) {
            rows.property(QStringLiteral("Property %1").arg(p, 2, 10, QLatin1Char('0')), "20/50");
        }
        rows.set("UPDATE [Property] SET [PropMngmntName] = ? WHERE [PropNumber] = 1", {kLongCompany});
        for (int b = 1; b <= buildings; ++b) {
            const QString bin = QStringLiteral("TX-24-%1").arg(b, 5, 10, QLatin1Char('0'));
            rows.building(1, bin);
            for (int u = 1; u <= units; ++u) {
                const QString id = QStringLiteral("%1").arg(100 + u);
                rows.unit(1, bin, id);
                rows.certification(1, bin, id, "2024-03-01");
            }
        }
        rows.set("COMMIT");
        settingsNameFile("Oak Court");
    }

    std::vector<DataGrid*> grids() { return {window().grdProperty, window().grdBuildings, window().grdUnits}; }

    // The user clicks a row of a grid.
    static void choose(DataGrid* grid, int row) {
        grid->setCurrentIndex(grid->model()->index(row, 1));
        QCoreApplication::processEvents();
    }

    static bool currentRowShown(DataGrid* grid) {
        return grid->visibleRow() >= 0 && grid->visibleRow() < grid->visibleRowCount();
    }

    static bool currentRowHighlighted(DataGrid* grid) {
        return grid->bookmark() >= 0 && grid->selectionModel()->isRowSelected(grid->bookmark(), {});
    }
};

TEST_F(HomeGrids, TheStartSizeShowsAtLeastSixOneLineRowsInEachGrid) {
    fill(20, 12, 12);
    start();
    QCoreApplication::processEvents();
    for (DataGrid* grid : grids()) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_GE(grid->visibleRowCount(), 6);
        EXPECT_FALSE(grid->wordWrap());
        EXPECT_LT(grid->rowHeight(0), 2 * grid->fontMetrics().lineSpacing()) << "one line per row";
        for (int column = 0; column < grid->columns(); ++column) {
            if (grid->isColumnVisible(column)) {
                EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column))
                    << "caption cut off: " << grid->columnCaption(column).toStdString();
            }
        }
    }
    // The management company does not fit its column: the cell ends in "..." and shows it whole on hover.
    DataGrid* properties = window().grdProperty;
    ASSERT_EQ(properties->columnCaption(7), "Management Company");
    EXPECT_EQ(properties->cellToolTip(0, 7), kLongCompany);
    EXPECT_EQ(properties->cellToolTip(0, 4), "");
}

TEST_F(HomeGrids, APropertyWithoutBuildingsShowsEachGridsHeaderToItsRightEdge) {
    fill(1, 0, 0);
    start();
    QCoreApplication::processEvents();
    ASSERT_EQ(window().grdBuildings->rows(), 0);
    ASSERT_LT(window().grdBuildings->horizontalHeader()->length(), window().grdBuildings->viewport()->width())
        << "the building columns are narrower than their grid";
    for (DataGrid* grid : grids()) {
        expectHeaderSpansGrid(*grid);
    }
}

// A window the user has made as small as it goes: the saved heights and the scroll corrections
// must still leave the current property, building and unit in sight after Edit and TICs.
TEST_F(HomeGrids, TheCurrentRowsStayInSightAfterTheCommands) {
    fill(8, 12, 12);
    start();
    window().resize(window().width(), window().minimumSizeHint().height());
    QCoreApplication::processEvents();
    ASSERT_LT(window().grdProperty->visibleRowCount(), 8) << "the test needs a grid that shows fewer rows than it has";

    choose(window().grdProperty, 7);
    choose(window().grdProperty, 0);  // back to the property with buildings and units
    choose(window().grdBuildings, 10);
    choose(window().grdUnits, 11);
    ASSERT_EQ(gPropertyName, "Property 01");

    expectWindow("frmProperty");
    window().cmdProperty_Click(1);
    for (DataGrid* grid : grids()) {
        EXPECT_TRUE(currentRowShown(grid)) << grid->objectName().toStdString() << " row " << grid->visibleRow();
    }

    choose(window().grdUnits, 11);
    expectWindow("frmUnitsCAEvent");
    window().cmdUnit_Click(3);
    EXPECT_EQ(window().grdUnits->bookmark(), 11);
    EXPECT_TRUE(currentRowShown(window().grdUnits)) << window().grdUnits->visibleRow();

    choose(window().grdProperty, 7);
    expectWindow("frmProperty");
    window().cmdProperty_Click(1);
    EXPECT_EQ(gPropertyName, "Property 08");
    EXPECT_TRUE(currentRowShown(window().grdProperty)) << window().grdProperty->visibleRow();
}

// HUD auto-verify switched off in the settings: the grids show "OFF" from the first screen on,
// without waiting for a row change.
TEST_F(HomeGrids, WithVerificationOffTheMarksShowFromTheStart) {
    fill(3, 2, 2);
    setting("Parameters", "VerifyHUD", "False");
    start();
    QCoreApplication::processEvents();
    for (DataGrid* grid : grids()) {
        EXPECT_EQ(grid->records().displayText(0, 0), "OFF") << grid->objectName().toStdString();
        EXPECT_EQ(grid->cellBackground(0, 0), QColor::fromRgba(0xFFFFFFC0)) << grid->objectName().toStdString();
    }
}

TEST_F(HomeGrids, AfterARefreshEveryGridHighlightsItsCurrentRow) {
    fill(8, 4, 4);
    setting("Parameters", "VerifyHUD", "False");
    setting("Parameters", "VerifyHUDMenu", "True");
    start();
    choose(window().grdProperty, 0);
    choose(window().grdBuildings, 0);
    choose(window().grdUnits, 2);

    const auto expectHighlighted = [this](const char* after) {
        for (DataGrid* grid : grids()) {
            EXPECT_TRUE(currentRowHighlighted(grid)) << after << ": " << grid->objectName().toStdString();
        }
        EXPECT_EQ(window().grdUnits->bookmark(), 2) << after;
    };

    ui->expectMsgBox(ui::vbOK, {}, "Process Completed");
    window().cmdVerifyHUD_Click();
    expectHighlighted("Verify HUD");

    window().mnuFileHudVerify_Click();  // switched on: the whole file is verified and the grids read again
    ASSERT_EQ(gVerifyHUD, "ON");
    expectHighlighted("verification switched on");

    expectWindow("frmProperty", [] { gDataChanged = true; });  // the editor saved
    window().cmdProperty_Click(1);
    expectHighlighted("the property editor's save");
}

}  // namespace
