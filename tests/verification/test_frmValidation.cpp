// The "Validate Missing Information" window offscreen: its first opening, the list it shows as it
// becomes active, the colours, Locate Problems, the way to the home page, the user's place across
// runs, Close and the size it keeps, the always-on-top switch, a file that cannot be read.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "common/globals.h"
#include "common/validationfocus_qt.h"
#include "platform/paths.h"
#include "support/layout_checks.h"
#include "validation_fixture.h"
#include "verification/frmValidation.h"
#include "verification/validationgrid_qt.h"

namespace {

using validation::Editor;
using validation::Place;

const QString kWindowBin = QStringLiteral("CA-24-00001");

class ValidationWindow : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        gDBFullPath = paths::fromPath(f.path());
        gValidationHeight = 0;
        gValidationWidth = 0;
        gValidationOnTop = 0;
        gValidationRun = true;
        gValidationOpen = true;
        frmValidation::setPlaceHandler([this](const Place& place, bool openEditor) {
            shownPlaces.push_back(place);
            editorsOpened.push_back(openEditor);
        });
    }
    void TearDown() override {
        frmValidation::setPlaceHandler({});
        gValidationRun = false;
        gValidationOpen = false;
        gValidationHeight = 0;
        gValidationWidth = 0;
        gValidationOnTop = 0;
        HudTest::TearDown();
    }

    // A property whose city and zip code are missing (two rows in a row), a unit without its
    // bedrooms (a problem the search passes over), and a certification without its rent.
    int fileWithProblems() {
        const int prop = f.completeProperty("Oak", {{"PropSiteCity", nullptr}, {"PropSiteZip", ""}});
        f.completeBuilding(prop, kWindowBin);
        f.unit(prop, kWindowBin, "101", {{"NumOfBedrooms", nullptr}});
        f.completeCertification(prop, kWindowBin, "101", "2024-03-01", "R", {{"TenantRent", nullptr}});
        return prop;
    }

    // Shows the window and lets it become active, as the Validate command does.
    static void showActive(frmValidation& window) {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    static int rowOf(const frmValidation& window, const QString& information, int from = 0) {
        const ValidationGrid& grid = *window.grdValidation;
        for (int row = from; row < grid.rows(); ++row) {
            if (grid.list().row(row).information == information) {
                return row;
            }
        }
        return -1;
    }

    ValidationFile f{folder};
    std::vector<Place> shownPlaces;
    std::vector<bool> editorsOpened;
};

TEST_F(ValidationWindow, FirstOpeningTakesTheSmallestSizeAndListsTheFileWhenActive) {
    fileWithProblems();
    frmValidation window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Validate Missing Information"));
    EXPECT_EQ(window.width(), 10650 / 15);
    EXPECT_GE(window.height(), 5985 / 15);
    EXPECT_FALSE(window.chkAlwaysOnTop->isChecked());
    EXPECT_EQ(window.grdValidation->rows(), 0);

    showActive(window);
    expectNothingCutOff(window);
    ASSERT_GT(window.grdValidation->rows(), 0);
    EXPECT_EQ(window.grdValidation->currentRow(), 0);
    EXPECT_FALSE(gValidationRun);
    window.resize(100, 100);
    EXPECT_EQ(window.width(), 10650 / 15);
}

TEST_F(ValidationWindow, ProblemsAreYellowAndPropertyHeadersBlue) {
    fileWithProblems();
    frmValidation window;
    window.ValidateReport();
    const ValidationGridModel& list = window.grdValidation->list();
    const auto colour = [&list](int row) { return list.data(list.index(row, 2), Qt::BackgroundRole).value<QColor>(); };
    EXPECT_EQ(colour(0), QColor(0, 128, 255));  // the property header
    EXPECT_EQ(colour(1), QColor());             // PROPERTY INFORMATION
    EXPECT_EQ(colour(rowOf(window, "Property City")), QColor(255, 255, 128));
    EXPECT_EQ(colour(rowOf(window, "# of Bedrooms")), QColor(255, 255, 128));
    EXPECT_EQ(colour(rowOf(window, " BUILDING INFORMATION")), QColor());
    EXPECT_EQ(colour(rowOf(window, " Information Complete")), QColor());  // the building's
    EXPECT_EQ(colour(rowOf(window, "")), QColor());                       // a blank row
}

// Each press stops at the next problem below the current row, shows it on the home page and makes
// the row below it current; "# of Bedrooms" is passed over; after the last the search says so.
TEST_F(ValidationWindow, LocateProblemsWalksDownTheProblems) {
    const int prop = fileWithProblems();
    frmValidation window;
    window.ValidateReport();
    const int city = rowOf(window, "Property City");
    const int zip = rowOf(window, "Property Zip Code");
    const int rent = rowOf(window, "Tenant Rent");
    ASSERT_EQ(zip, city + 1);

    window.cmdLocate->click();
    EXPECT_EQ(window.grdValidation->currentRow(), zip);
    window.cmdLocate->click();
    EXPECT_EQ(window.grdValidation->currentRow(), zip + 1);
    window.cmdLocate->click();
    EXPECT_EQ(window.grdValidation->currentRow(), rent + 1);
    EXPECT_EQ(window.grdValidation->currentRow(), window.grdValidation->selectionModel()->selectedRows().front().row());

    ui->expectMsgBox(ui::vbOK, QStringLiteral("No more problems found."), QStringLiteral("Search Complete"));
    window.cmdLocate->click();
    EXPECT_EQ(window.grdValidation->currentRow(), rent + 1);
    EXPECT_EQ(ui->prompts().back().icon(), ui::vbInformation);

    ASSERT_EQ(shownPlaces.size(), 3u);
    EXPECT_EQ(editorsOpened, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shownPlaces[0].editor, Editor::Property);
    EXPECT_EQ(shownPlaces[0].propNumber, prop);
    EXPECT_EQ(shownPlaces[2].editor, Editor::Certifications);
    EXPECT_EQ(shownPlaces[2].bin, kWindowBin);
    EXPECT_EQ(shownPlaces[2].unitID, QStringLiteral("101"));
}

TEST_F(ValidationWindow, AListWithoutProblemsAnswersTheFirstPress) {
    f.completeFile("Oak");
    frmValidation window;
    window.ValidateReport();
    EXPECT_TRUE(gValidationRun);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No more problems found."), QStringLiteral("Search Complete"));
    window.cmdLocate->click();
    EXPECT_EQ(window.grdValidation->currentRow(), 0);
    EXPECT_TRUE(shownPlaces.empty());
}

TEST_F(ValidationWindow, ADoubleClickOpensTheEditorOfTheRowsPlace) {
    const int prop = fileWithProblems();
    frmValidation window;
    window.ValidateReport();
    window.grdValidation->setCurrentRow(rowOf(window, "# of Bedrooms"));
    window.grdValidation_DblClick();
    window.grdValidation->setCurrentRow(rowOf(window, ""));  // a blank row belongs nowhere
    window.grdValidation_DblClick();
    ASSERT_EQ(shownPlaces.size(), 1u);
    EXPECT_EQ(editorsOpened, std::vector<bool>{true});
    EXPECT_EQ(shownPlaces[0].editor, Editor::Unit);
    EXPECT_EQ(shownPlaces[0].propNumber, prop);
    EXPECT_EQ(shownPlaces[0].unitID, QStringLiteral("101"));
}

// The timer keeps the row the user clicked and its height in the grid; a run puts them back.
TEST_F(ValidationWindow, ARunKeepsThePlaceTheUserClicked) {
    for (const char* name : {"Alder", "Beech", "Cedar", "Dogwood", "Elm"}) {
        f.completeFile(name);
    }
    frmValidation window;
    window.resize(800, 500);
    showActive(window);
    ValidationGrid& grid = *window.grdValidation;
    ASSERT_GT(grid.rows(), 40);
    grid.setCurrentRow(40);
    grid.scrollRows(-3);  // row 40 is no longer the top row
    const int offset = grid.currentOffset();
    ASSERT_GT(offset, 0);
    window.Timer1_Timer();
    grid.setCurrentRow(2);
    grid.scrollToTop();

    window.ValidateReport();
    EXPECT_EQ(grid.currentRow(), 40);
    EXPECT_EQ(grid.currentOffset(), offset);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
}

// An editor that closes gives the window the focus: the list shows the file as the editor left it.
TEST_F(ValidationWindow, FocusFromAnEditorListsTheFileAgain) {
    const int prop = fileWithProblems();
    frmValidation window;
    showActive(window);
    ASSERT_GE(rowOf(window, "Property City"), 0);

    QWidget editor;
    editor.show();
    editor.activateWindow();
    QApplication::processEvents();
    f.execute("UPDATE [Property] SET [PropSiteCity] = 'Fresno' WHERE [PropNumber] = ?", {prop});
    gFocusValidationWindow();
    QApplication::processEvents();
    EXPECT_EQ(rowOf(window, "Property City"), -1);
    EXPECT_GE(rowOf(window, "Property Zip Code"), 0);
}

TEST_F(ValidationWindow, CloseKeepsTheSizeAndSwitchForTheNextOpening) {
    f.completeFile("Oak");
    {
        frmValidation window;
        showActive(window);
        window.resize(14000 / 15, 8000 / 15);
        window.chkAlwaysOnTop->click();
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.size(), QSize(14000 / 15, 8000 / 15));
        window.cmdClose->click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_FALSE(gValidationRun);
    EXPECT_FALSE(gValidationOpen);
    EXPECT_EQ(gValidationWidth, 14000 / 15 * 15);
    EXPECT_EQ(gValidationHeight, 8000 / 15 * 15);
    EXPECT_EQ(gValidationOnTop, 1);

    // The switch applies to a window loaded hidden without showing it.
    frmValidation again;
    EXPECT_EQ(again.size(), QSize(14000 / 15, 8000 / 15));
    EXPECT_TRUE(again.chkAlwaysOnTop->isChecked());
    EXPECT_TRUE(again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(again.isVisible());
}

// A run of a window that is not shown still tells through gValidationRun whether anything is missing.
TEST_F(ValidationWindow, AHiddenRunTellsWhetherAnythingIsMissing) {
    f.completeFile("Oak");
    frmValidation window;
    gValidationRun = true;
    window.ValidateReport();
    EXPECT_TRUE(gValidationRun);
    EXPECT_FALSE(window.isVisible());

    f.execute("UPDATE [Buildings] SET [BldgCity] = NULL");
    window.ValidateReport();
    EXPECT_FALSE(gValidationRun);
    EXPECT_GE(rowOf(window, "Building City"), 0);
    EXPECT_FALSE(window.isVisible());
}

// A file that cannot be read is told and leaves the list as it was; it does not pass as complete.
TEST_F(ValidationWindow, AReportFileThatCannotBeOpenedIsToldAndClosesTheWindow) {
    fileWithProblems();
    frmValidation window;
    showActive(window);
    const int rows = window.grdValidation->rows();
    gDBFullPath = paths::fromPath(folder.path() / "Gone.raz");
    gValidationRun = true;
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Gone.raz' appears to be locked or otherwise unavailable"),
                     QStringLiteral("Access Error"));
    window.ValidateReport();
    EXPECT_TRUE(ui->messageTexts().back().contains(QStringLiteral("(Error 3024 (Validate)")));
    EXPECT_TRUE(ui->messageTexts().back().endsWith(QStringLiteral("at the top of the Home Page.")));
    EXPECT_EQ(ui->prompts().back().icon(), ui::vbExclamation);
    EXPECT_FALSE(gValidationRun);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.grdValidation->rows(), rows);
}

TEST_F(ValidationWindow, WithoutAReportFileTheListIsEmpty) {
    gDBFullPath.clear();
    frmValidation window;
    window.ValidateReport();
    EXPECT_EQ(window.grdValidation->rows(), 0);
    EXPECT_TRUE(gValidationRun);
}

}  // namespace
