// The request panels: the entry rules, adding, deleting and editing requests, and the CTCAC# checks
// as the panels apply them.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "support/requestlists.h"
#include "techsupport_fixture.h"

namespace {

using requestlists::kCTCACColumn;
using requestlists::kSetAsideColumn;

class RequestPanels : public TechSupportTest {
protected:
    // Complete contact first, since a panel opens only for a full name, phone and e-mail. Then the
    // request box that enables the wanted button is ticked: box 3 for the historical panel (button
    // 4), box 4 for the others.
    std::unique_ptr<frmTechSupport> openPanel(int howTo) {
        auto window = open();
        contact(*window);
        window->chkIssues[howTo == 4 ? 3 : 4]->click();
        window->cmdHowTo[howTo]->click();
        return window;
    }
};

// Any filled box in either panel enables that panel's add button, even a single space. The name
// box (6) alone does not.
TEST_F(RequestPanels, TheAddButtonsFollowTheEntryFields) {
    auto window = openPanel(5);
    window->txtHistoricalData[6]->setText("Elm Court");
    EXPECT_FALSE(window->cmdAddDBProp->isEnabled()) << "the name alone does not count";
    window->txtHistoricalData[10]->setText(" ");
    EXPECT_TRUE(window->cmdAddDBProp->isEnabled());
    EXPECT_FALSE(window->cmdAddHistoricalProp->isEnabled());
    window->txtHistoricalData[3]->setText("Fresno");
    EXPECT_TRUE(window->cmdAddHistoricalProp->isEnabled()) << "every field counts for both panels";
    EXPECT_EQ(window->entrySource(), "Text");
}

// Each refusal retypes the whole panel, then shows one message and adds no row. An empty title
// only means the title is not checked. The rows also show that the set-aside must match exactly:
// "/" or a leading space is refused.
TEST_F(RequestPanels, APropertyIsAddedOnlyWhenEveryCheckPasses) {
    auto window = openPanel(5);
    const struct {
        const char* ctcac;
        const char* setAside;
        int emptied;  // a field left empty, or -1
        const char* message;
        const char* title;
        int focus;  // the field that has the focus afterwards
    } refusals[] = {
        {"CA-2020-123", "40\\60", 7, "Address must be entered.", "", 7},
        {"CA-2020-123", "40\\60", 11, "Set Aside must be entered.", "", 11},
        {"CA-2020-123", "40/60", -1, "Set Aside must be 20\\50 or 40\\60.", "", 11},
        {"CA-2020-123", " 40\\60", -1, "Set Aside must be 20\\50 or 40\\60.", "", 11},
        {"TX-2020-123", "40\\60", -1, "'TX' is not the correct State Code.", "Invalid Entry", 5},
        {"CA-2020-12o", "40\\60", -1, "Letter characters are not allowed in the second part of CTCAC#.",
         "Invalid Character", 5},
        {"CA-2020-12301", "40\\60", -1, "The CTCAC# entered is '11' digits long. It must be '9' digits long.",
         "Invalid Entry", 5},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message);
        typeProperty(*window, r.ctcac, "Elm Court", r.setAside);
        if (r.emptied >= 0) {
            window->txtHistoricalData[r.emptied]->clear();
        }
        ui->expectMsgBox(ui::vbOK, r.message, r.title);
        window->cmdAddDBProp->click();
        EXPECT_EQ(window->grdCAProps->rowCount(), 0);
        EXPECT_EQ(window->focusWidget(), window->txtHistoricalData[r.focus]);
    }
    // The last refusal row typed CA-2020-12301, and the length refusal did not rewrite it.
    EXPECT_EQ(window->txtHistoricalData[5]->text(), "CA-2020-12301") << "the length refusal leaves the entry";
    // Lower case with a letter O in the number: the refusal writes the number back upper-cased and
    // without hyphens.
    typeProperty(*window, "ca-2020-12o", "Elm Court");
    ui->expectMsgBox(ui::vbOK, "Letter characters are not allowed");
    window->cmdAddDBProp->click();
    EXPECT_EQ(window->txtHistoricalData[5]->text(), "CA202012O") << "the letters refusal writes back the cleaned entry";

    // Spaces and lower case are accepted and stored formatted as CA-2020-123. The panel's boxes
    // are then emptied, yet the add button stays enabled.
    typeProperty(*window, "ca 2020 123", "Elm Court");
    window->cmdAddDBProp->click();
    ASSERT_EQ(window->grdCAProps->rowCount(), 1);
    EXPECT_EQ(window->grdCAProps->item(0, kCTCACColumn)->text(), "CA-2020-123");
    EXPECT_EQ(window->grdCAProps->item(0, kSetAsideColumn)->text(), "40\\60");
    for (int i = 5; i <= 11; ++i) {
        EXPECT_TRUE(window->txtHistoricalData[i]->text().isEmpty()) << i;
    }
    EXPECT_TRUE(window->cmdAddDBProp->isEnabled());
    EXPECT_TRUE(window->cmdDeleteCAProps->isEnabled());
    EXPECT_EQ(window->cmdCAPropsRows->text(), "(1) Rows");
    EXPECT_EQ(window->lblCAPropsCaption->text(), "(1) Rows");

    // CA2020123 formats to the number already listed, so it is refused as a duplicate.
    typeProperty(*window, "CA2020123", "Elm Court again");
    ui->expectMsgBox(ui::vbOK, "CA-2020-123 is already in the database.");
    window->cmdAddDBProp->click();
    EXPECT_EQ(window->grdCAProps->rowCount(), 1);
}

TEST_F(RequestPanels, AHistoricalRequestNeedsTheWayToSendIt) {
    auto window = openPanel(4);
    typeHistorical(*window, "ca-2010-140", "Oak Court");
    // Every other field is filled, but the sending method (txtHistorical[6]) is empty, so nothing
    // is added.
    ui->expectMsgBox(ui::vbOK, "Method for sending zipped file must be entered.");
    window->cmdAddHistoricalProp->click();
    window->txtHistorical[6]->setPlainText("By e-mail, please");
    window->cmdAddHistoricalProp->click();
    ASSERT_EQ(window->grdHistorical->rowCount(), 1);
    EXPECT_EQ(window->grdHistorical->item(0, kCTCACColumn)->text(), "CA-2010-140");
    // Unlike the other boxes, the sending method survives the add, and the add button turns off.
    EXPECT_EQ(window->txtHistorical[6]->toPlainText(), "By e-mail, please");
    EXPECT_FALSE(window->cmdAddHistoricalProp->isEnabled());
    EXPECT_EQ(window->cmdHistoricalRows->text(), "(1) Rows");

    typeHistorical(*window, "CA-2010-140", "Oak Court");
    ui->expectMsgBox(ui::vbOK, "CA-2010-140 is already in the database.");
    window->cmdAddHistoricalProp->click();
    // Button 10 leaves the historical panel. Button 5 was never enabled because request box 4 is
    // unticked, so the test forces it on to reach the CA panel.
    window->cmdHowTo[10]->click();
    window->cmdHowTo[5]->setEnabled(true);
    window->cmdHowTo[5]->click();
    typeProperty(*window, "CA-2010-140", "Oak Court");
    window->cmdAddDBProp->click();
    EXPECT_EQ(window->grdCAProps->rowCount(), 1) << "the same number may stand in the other list";

    // A whole CTCAC#, as every column's entry, is readable in its row.
    for (const QTableWidget* grid : {window->grdHistorical, window->grdCAProps}) {
        // The last column is skipped. A hidden column, or a cell with no item, is not measured
        // either.
        for (int c = 0; c + 1 < grid->columnCount(); ++c) {
            const QTableWidgetItem* cell = grid->item(0, c);
            if (!grid->isColumnHidden(c) && cell != nullptr) {
                // The item's text margins: a focus-frame margin and a pixel on each side.
                const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
                EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(cell->text()) + margins)
                    << grid->objectName().toStdString() << ": " << cell->text().toStdString();
            }
        }
    }
}

// Three rows, then row 1 (CA-2020-002) is made current. Answering No keeps all three rows.
TEST_F(RequestPanels, DeleteRemovesExactlyTheRowNamed) {
    auto window = openPanel(5);
    for (const char* number : {"CA-2020-001", "CA-2020-002", "CA-2020-003"}) {
        typeProperty(*window, number, "Elm Court");
        window->cmdAddDBProp->click();
    }
    window->grdCAProps->setCurrentCell(1, kCTCACColumn);
    ui->expectMsgBox(ui::vbNo, "CA-2020-002 is selected for deletion. Is this correct?", "Verify NAME Deletion");
    window->cmdDeleteCAProps->click();
    EXPECT_EQ(column(window->grdCAProps, kCTCACColumn), QStringList({"CA-2020-001", "CA-2020-002", "CA-2020-003"}));
    EXPECT_EQ(window->grdCAProps->currentRow(), 2) << "the current row moves on all the same";
    window->grdCAProps->setCurrentCell(1, kCTCACColumn);
    // With Yes the named row goes, and both row counters drop to (2).
    ui->expectMsgBox(ui::vbYes, "CA-2020-002 is selected for deletion.");
    window->cmdDeleteCAProps->click();
    EXPECT_EQ(column(window->grdCAProps, kCTCACColumn), QStringList({"CA-2020-001", "CA-2020-003"}));
    EXPECT_EQ(window->lblCAPropsCaption->text(), "(2) Rows");
    EXPECT_EQ(window->cmdCAPropsRows->text(), "(2) Rows");
    // After the first deletion the current row is CA-2020-003, so it goes next and CA-2020-001
    // goes last.
    for (const char* number : {"CA-2020-003", "CA-2020-001"}) {
        ui->expectMsgBox(ui::vbYes, QString::fromLatin1(number) + " is selected for deletion.");
        window->cmdDeleteCAProps->click();
    }
    EXPECT_EQ(window->grdCAProps->rowCount(), 0);
    // An empty list disables delete, add and the grid itself. Typing into any box, here the city
    // (8), brings the add button back.
    EXPECT_FALSE(window->cmdDeleteCAProps->isEnabled());
    EXPECT_FALSE(window->cmdAddDBProp->isEnabled());
    EXPECT_FALSE(window->grdCAProps->isEnabled());
    window->txtHistoricalData[8]->setText("Clovis");
    EXPECT_TRUE(window->cmdAddDBProp->isEnabled());
}

TEST_F(RequestPanels, AnEditedRowIsSavedOnlyWhenItPasses) {
    auto window = openPanel(5);
    typeProperty(*window, "CA-2020-001", "Elm Court");
    window->cmdAddDBProp->click();
    // A second property is typed but not added, so the boxes hold CA-2020-002 while row 0 is
    // edited.
    typeProperty(*window, "CA-2020-002", "Ash Court");
    window->txtHistoricalData[5]->setText("CA-2020-002");
    ui->expectMsgBox(ui::vbOK, "The Set Aside must be 20\\50 or 40\\60");
    // "40/60" is refused and the cell falls back to the stored "40\60". Editing the grid switches
    // the entry source to "grid".
    editCell(window->grdCAProps, 0, kSetAsideColumn, "40/60");
    EXPECT_EQ(window->grdCAProps->item(0, kSetAsideColumn)->text(), "40\\60") << "the row shows what is stored";
    EXPECT_EQ(window->entrySource(), "grid");

    ui->expectMsgBox(ui::vbOK, "Letter characters are not allowed", "Invalid Character");
    // A letter O in the number is refused and the cell reverts. The number typed in box 5 is left
    // untouched.
    editCell(window->grdCAProps, 0, kCTCACColumn, "CA-2020-0O1");
    EXPECT_EQ(window->grdCAProps->item(0, kCTCACColumn)->text(), "CA-2020-001");
    EXPECT_EQ(window->txtHistoricalData[5]->text(), "CA-2020-002") << "a grid entry leaves the typed number alone";

    // A valid number and then a city edit are both saved. The database ends with exactly one row:
    // CA-2020-009 in Clovis.
    editCell(window->grdCAProps, 0, kCTCACColumn, "ca 2020 009");
    editCell(window->grdCAProps, 0, 7, "Clovis");
    EXPECT_EQ(window->grdCAProps->item(0, kCTCACColumn)->text(), "CA-2020-009");
    EXPECT_EQ(masterCount("CAPropsDB"), 1);
    db::Database master = db::Database::open(folder.file("TechSupport.dat"));
    EXPECT_EQ(master.scalar("SELECT [CTCAC#] || ' ' || [Project_City] FROM [CAPropsDB]").toString(),
              "CA-2020-009 Clovis");
}

TEST_F(RequestPanels, TheHistoricalGridChecksItsEditsToo) {
    auto window = openPanel(4);
    window->txtHistorical[6]->setPlainText("By mail");
    typeHistorical(*window, "CA-2010-140", "Oak Court");
    window->cmdAddHistoricalProp->click();
    // Clicking the historical grid sets the entry source to "Grid", with a capital G.
    window->grdHistorical_Click();
    EXPECT_EQ(window->entrySource(), "Grid");
    ui->expectMsgBox(ui::vbOK, "'XX' is not the correct State Code.", "Invalid Entry");
    // An unknown state code is refused and the cell reverts to CA-2010-140. The later edit of
    // column 5 passes and is kept.
    editCell(window->grdHistorical, 0, kCTCACColumn, "XX-2010-140");
    EXPECT_EQ(window->grdHistorical->item(0, kCTCACColumn)->text(), "CA-2010-140");
    editCell(window->grdHistorical, 0, 5, "Oak Court North");
    EXPECT_EQ(window->grdHistorical->item(0, 5)->text(), "Oak Court North");
}

}  // namespace
