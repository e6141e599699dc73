// The home page's part in the Transfer command: the CTCAC# reconciliation's banner while it runs,
// the issue controls it shows or hides, "Show Issues" with its sort, "Validate CTCAC IDs", and the
// grids after the reconciliation and after the command's HUD verification.
#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"
#include "platform/db/database.h"

namespace {

// Each test starts from a CA-edition "Oak Court" report file holding one property, "Alder Court",
// with CTCAC# CA-2016-123, named in the settings; the tests call start() themselves, after any
// further changes to the file or the list.
class TransferHome : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        gCAMode = true;
        ReportRows rows(reportFile("Oak Court"));
        const int prop = rows.property("Alder Court", "20/50", "CA");
        rows.set("UPDATE [Property] SET [ProjectID] = 'CA-2016-123' WHERE [PropNumber] = ?", {prop});
        // Closed explicitly, so its writes are finished before a test's start() opens the file.
        rows.close();
        settingsNameFile("Oak Court");
    }
    // Empties the program's CAProps list and fills it with exactly the given CTCAC numbers; a
    // property whose ProjectID is not among them is one the reconciliation marks.
    void listNumbers(const QStringList& numbers) {
        db::Database list = db::Database::open(program.file(QStringLiteral("CAProps.dat")));
        list.execute(QStringLiteral("DELETE FROM [CAProps]"));
        for (const QString& number : numbers) {
            list.execute(QStringLiteral("INSERT INTO [CAProps] ([CTCACNumber]) VALUES (?)"), {number});
        }
    }
    // Also checks that the validate button is enabled exactly when it is visible, and that its
    // help button hides with it; a mismatch fails the test, but the visibility is still returned.
    bool issueControlsShown() {
        const frmMain& w = window();
        EXPECT_EQ(w.cmdValidateProjectID->isEnabled(), !w.cmdValidateProjectID->isHidden());
        EXPECT_EQ(w.cmdValidateProjectIDHelp->isHidden(), w.cmdValidateProjectID->isHidden());
        return !w.cmdValidateProjectID->isHidden();
    }
};

// No listNumbers call here, so Alder Court is reconciled against the list as the fixture left it,
// and it has issues.
TEST_F(TransferHome, AStartWithIssuesShowsTheIssueControls) {
    start();
    EXPECT_TRUE(issueControlsShown());
    EXPECT_TRUE(window().Timer3->isActive());
    EXPECT_TRUE(window().lblDeadline[0]->isHidden());
    EXPECT_FALSE(window().lblDeadline[1]->isHidden());
    EXPECT_EQ(window().lblDeadline[1]->text(), "  2023/24 Collection Schedule: August 25, 2025  TO  October 31, 2025 ");
    EXPECT_TRUE(messageTitles().isEmpty());
}

// Right after an activation's reconciliation the grid shows the marks it wrote: the PR# box of the
// property whose CTCAC# is not on the list is ticked, and the current property stays current.
TEST_F(TransferHome, AnActivationsMarksShowInThePropertyGridAtOnce) {
    // With only CA-2016-123 listed, Zinnia Gardens' CA-2099-999 is the one number off the list
    // after the switch to Pine Grove.
    listNumbers({QStringLiteral("CA-2016-123")});
    start();
    const auto other = reportFile("Pine Grove");
    {
        ReportRows rows(other);
        for (const auto& [name, number] :
             {std::pair{"Aspen Place", "CA-2016-123"}, {"Zinnia Gardens", "CA-2099-999"}}) {
            const int prop = rows.property(name, "20/50", "CA");
            rows.set("UPDATE [Property] SET [ProjectID] = ? WHERE [PropNumber] = ?", {number, prop});
        }
    }
    // When the setup window appears, the settings are pointed at Pine Grove and the setup is
    // marked cancelled, so the open goes ahead with Pine Grove.
    expectWindow("frmSetupReport", [this] {
        settingsNameFile("Pine Grove");
        gSetupCancelled = true;
    });
    window().mnuOpenExistingDB_Click();

    const QAbstractItemModel& grid = *window().grdProperty->model();
    // The PR# column is found by its header text, so the test does not depend on the column order.
    int prColumn = -1;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (grid.headerData(c, Qt::Horizontal).toString() == "PR#") {
            prColumn = c;
        }
    }
    ASSERT_GE(prColumn, 0);
    ASSERT_EQ(grid.rowCount(), 2);
    // Finds the row by PropName in datProperty, then reads that grid row's check state; a name not
    // found fails the test and counts as unticked.
    const auto ticked = [&](const QString& name) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (window().datProperty.value(row, QStringLiteral("PropName")).toString() == name) {
                return grid.index(row, prColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            }
        }
        ADD_FAILURE() << name.toStdString() << " is not in the grid";
        return false;
    };
    EXPECT_TRUE(ticked("Zinnia Gardens"));
    EXPECT_FALSE(ticked("Aspen Place"));
    EXPECT_TRUE(issueControlsShown());
    EXPECT_EQ(window().datProperty.field(QStringLiteral("PropName")).toString(), gPropertyName);
    // Exactly one grid row is selected, and it is the data's current row.
    EXPECT_EQ(window().grdProperty->selectedRows(), std::vector<int>{window().datProperty.currentRow()});
}

// Alder Court is made complete (building, unit, certification), while Zinnia Gardens' number is
// off the list, so after the click Zinnia's issue sorts it ahead of Alder Court.
TEST_F(TransferHome, ShowIssuesReconcilesAgainAndListsThePropertiesWithIssuesFirst) {
    {
        ReportRows rows(reportsFolder() / "Oak Court.raz");
        rows.building(1, "CA-10-00001");
        rows.unit(1, "CA-10-00001", "101");
        rows.certification(1, "CA-10-00001", "101", "2024-02-01");
        const int zinnia = rows.property("Zinnia Gardens", "20/50", "CA");
        rows.set("UPDATE [Property] SET [ProjectID] = 'CA-2099-999' WHERE [PropNumber] = ?", {zinnia});
    }
    listNumbers({QStringLiteral("CA-2016-123")});
    start();
    ASSERT_TRUE(issueControlsShown());
    ASSERT_EQ(window().datProperty.value(0, QStringLiteral("PropName")).toString(), "Alder Court");
    window().cmdValidateProjectID->click();
    EXPECT_TRUE(issueControlsShown());
    // The issue order replaces the user's sort, so none of the three sort options stays checked.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(window().optSortProperty[i]->isChecked()) << i;
    }
    EXPECT_EQ(window().datProperty.value(0, QStringLiteral("PropName")).toString(), "Zinnia Gardens");
    // The current property stays current, with its buildings below.
    EXPECT_EQ(window().datProperty.field(QStringLiteral("PropName")).toString(), "Alder Court");
    // Alder Court moved from row 0 to row 1 and is still the one selected.
    EXPECT_EQ(window().grdProperty->selectedRows(), std::vector<int>{1});
    EXPECT_TRUE(messageTitles().isEmpty());
}

// The certification and a list holding only Alder Court's number leave nothing to report, so the
// menu command shows "No Issues Found" and hides the controls.
TEST_F(TransferHome, ACleanFileHidesTheControlsAndSaysSo) {
    start();
    ASSERT_TRUE(issueControlsShown());
    {
        ReportRows rows(reportsFolder() / "Oak Court.raz");
        rows.building(1, "CA-10-00001");
        rows.unit(1, "CA-10-00001", "101");
        rows.certification(1, "CA-10-00001", "101", "2024-02-01");
    }
    listNumbers({QStringLiteral("CA-2016-123")});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No Issues Found"), QStringLiteral("No Issues Found"));
    window().mnuFileTransferValidateProjectID->trigger();
    EXPECT_FALSE(issueControlsShown());
    EXPECT_TRUE(window().lblHasIssues->isHidden());
}

// RAZ edition: a property edited since its last verification is verified before the file is sent,
// and the home page's grids show the marks that wrote, not the ones read at the start.
TEST_F(HomePageTest, TheTransfersHudVerificationShowsOnTheGrids) {
    const auto file = reportFile();
    {
        ReportRows rows(file);
        const int prop = rows.property("Alder Court", "20/50");
        rows.building(prop, "TX-24-00001");
        rows.unit(prop, "TX-24-00001", "101");
        // HUDVerifyRan = -1 together with the '2024HudRan' row record a verification that has
        // already run, so the start shows no missing-data marks.
        rows.set("UPDATE [Property] SET [HUDVerifyRan] = -1");
        rows.set("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('2024HudRan', -1)");
    }
    settingsNameFile("Oak Court");
    verifyWhenAnnounced();
    start();
    ASSERT_EQ(window().datProperty.field("HUDMissingData").toString(), "");
    ASSERT_EQ(window().datUnits.field("HUDMissingData").toString(), "");
    // Changed behind the program's back, after the start, so the property counts as edited since
    // its verification and the transfer must verify it again.
    ReportRows(file).set("UPDATE [Property] SET [HUDVerifyRan] = 0");

    // The unit has no certification: the file is incomplete, and the user sends it all the same.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Select CANCEL to view the missing information."),
                     QStringLiteral("Missing Information"));
    // The transfer window is closed through its Done button.
    ui->expectModal(ScriptedUi::shown([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "frmFTP");
        d.findChild<QPushButton*>("cmdDone")->click();
    }));
    window().mnuFileTransferToVeltrane->trigger();

    // No property is left unverified, and all three grids show the "X" that this verification
    // wrote.
    EXPECT_EQ(ReportRows(file).count("SELECT COUNT(*) FROM [Property] WHERE [HUDVerifyRan] = 0"), 0);
    EXPECT_EQ(window().datProperty.field("HUDMissingData").toString(), "X");
    EXPECT_EQ(window().datBuildings.field("HUDMissingData").toString(), "X");
    EXPECT_EQ(window().datUnits.field("HUDMissingData").toString(), "X");
}

}  // namespace
