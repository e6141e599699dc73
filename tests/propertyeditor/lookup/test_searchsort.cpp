// The state property list window's list: what it shows when it opens, the header sort with its one
// direction for the whole window, the search by the first box that holds text (with the Like
// operator's patterns), Clear Search, the RAZ edition's state filter, and the list file itself.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "lookup_fixture.h"
#include "propertyeditor/frmPropertyCAGet.h"

namespace {

// One step of the user's: a search by one box, a header click, Clear Search or a state picked.
struct Step {
    // State selects a list entry by its text, which it carries in the text field.
    enum Kind { Find, Head, Clear, State } kind;
    int argument = 0;  // Find: the box (0 number, 1 name, 2 address, 3 city); Head: the column
    // This holds the text typed for Find or the state picked for State. Head and Clear ignore it.
    const char* text = "";
};

// There is no helper for State, so that step is built inline.
Step find(int box, const char* text) { return {Step::Find, box, text}; }
Step head(int column) { return {Step::Head, column}; }
Step clear() { return {Step::Clear}; }

// Each step is turned into what the user would do. Find fills one box and presses the first find
// button. Clear presses the second one. Head and State call the window's handlers directly.
void run(frmPropertyCAGet& window, const Step& step) {
    // The order of the boxes matches the box numbers in Step::argument.
    QLineEdit* boxes[] = {window.txtCTCACNumber, window.txtPropName, window.txtAddress, window.txtCity};
    switch (step.kind) {
        case Step::Find:
            boxes[step.argument]->setText(QString::fromUtf8(step.text));
            window.cmdFindAll[0]->click();
            break;
        case Step::Head:
            window.grdProperty_HeadClick(step.argument);
            break;
        case Step::Clear:
            window.cmdFindAll[1]->click();
            break;
        case Step::State:
            // findText returns -1 for a missing entry, and setCurrentIndex(-1) leaves no state
            // picked. The click handler is then called after the index has been set.
            window.cboState->setCurrentIndex(window.cboState->findText(QString::fromUtf8(step.text)));
            window.cboState_Click();
            break;
    }
}

// This returns the column of the one visible sort marker, or -1 if none is visible. A second
// visible marker fails the test. isVisibleTo lets the check work whether or not the window is on
// screen.
int visibleMarker(const frmPropertyCAGet& window) {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(window.shpSortedBy.size()); ++i) {
        if (window.shpSortedBy[i]->isVisibleTo(&window)) {
            EXPECT_EQ(shown, -1) << "one marker only";
            shown = i;
        }
    }
    return shown;
}

// Each case has a name for the trace, the steps to run, the numbers expected in their order, and
// the column whose marker should show.
struct ListCase {
    const char* name;
    std::vector<Step> steps;
    QStringList shown;
    int marker;
};

}  // namespace

class LookupList : public LookupTest {};

TEST_F(LookupList, TheCaliforniaListSortsAndSearchesAsTheUserAsks) {
    caList();
    const QStringList all = {"CA-2010-123", "CA-2010-140", "CA-2011-007", "CA-2012-003", "CA-2016-050"};
    // The number searches follow the number form from the first test: "ca2010" finds both 2010
    // numbers, but "ca20" finds none. Name, address and city searches ignore case, but a leading
    // blank is part of the pattern. Wildcards and letter lists keep their Like meaning, while
    // quotes count as plain text. The sort direction flips on each header click, whatever the
    // column, and column 6 is never sorted.
    const ListCase cases[] = {
        {"opening", {}, all, 0},
        {"number as stored", {find(0, "CA-2010-123")}, {"CA-2010-123"}, 0},
        {"number without dashes", {find(0, "ca2010123")}, {"CA-2010-123"}, 0},
        {"number with blanks", {find(0, "ca 2010 123")}, {"CA-2010-123"}, 0},
        {"number's first part", {find(0, "ca2010")}, {"CA-2010-123", "CA-2010-140"}, 0},
        {"too short a part", {find(0, "ca20")}, {}, 0},
        {"city without case", {find(3, "san fr")}, {"CA-2010-123", "CA-2011-007"}, 3},
        {"name", {find(1, "oak")}, {"CA-2010-140"}, 1},
        {"a leading blank counts", {find(1, " oak")}, {}, 1},
        {"address", {find(2, "9 mis")}, {"CA-2011-007"}, 2},
        {"wildcards keep their meaning", {find(1, "*row")}, {"CA-2016-050"}, 1},
        {"a list of letters", {find(1, "[eo]*")}, {"CA-2012-003", "CA-2010-140"}, 1},
        {"quotes are text", {find(1, "O'Brien\" or 1=1 --")}, {}, 1},
        {"first header click ascends",
         {head(1)},
         {"CA-2016-050", "CA-2012-003", "CA-2011-007", "CA-2010-140", "CA-2010-123"},
         1},
        {"the next click descends, on any column",
         {head(1), head(3)},
         {"CA-2016-050", "CA-2011-007", "CA-2010-123", "CA-2012-003", "CA-2010-140"},
         3},
        {"and the next ascends again",
         {head(1), head(1), head(5)},
         {"CA-2012-003", "CA-2016-050", "CA-2011-007", "CA-2010-123", "CA-2010-140"},
         5},
        {"a second search shows its rows descending",
         {find(3, "s"), find(3, "san f")},
         {"CA-2011-007", "CA-2010-123"},
         3},
        {"a sort keeps the search", {find(3, "san f"), head(0)}, {"CA-2011-007", "CA-2010-123"}, 0},
        {"Clear Search lists everything by number", {find(3, "san"), head(1), clear()}, all, 0},
        {"after Clear Search a sort takes the whole list",
         {find(3, "san"), clear(), head(1)},
         {"CA-2010-123", "CA-2010-140", "CA-2011-007", "CA-2012-003", "CA-2016-050"},
         1},
        {"the BIN range is never sorted on", {head(6)}, all, 0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case opens a fresh window, so no case inherits the search or sort direction left
        // by an earlier one.
        auto window = openWindow();
        for (const Step& step : c.steps) {
            run(*window, step);
        }
        EXPECT_EQ(shownNumbers(*window), c.shown);
        // The count label always follows the rows shown, including zero.
        EXPECT_EQ(window->lblPropCount->text(), QStringLiteral("(%1) Properties").arg(c.shown.size()));
        EXPECT_EQ(visibleMarker(*window), c.marker);
        window->reject();
    }
}

// Only the first box that holds text is searched, in the order number, name, address, city. A
// search that finds rows answers the number in gSelectedCTCACNumber. A search that finds none
// empties the list but keeps that number. Clear Search empties all four boxes and ends the search.
TEST_F(LookupList, FindTakesTheFirstBoxThatHoldsTextAndKeepsItsAnswerWhenNothingIsFound) {
    caList();
    auto window = openWindow();
    window->txtCTCACNumber->setText(QStringLiteral("CA-2010-140"));
    window->txtPropName->setText(QStringLiteral("Sunset"));
    window->cmdFindAll[0]->click();
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2010-140"}) << "only the number is searched";
    EXPECT_TRUE(window->bSearchActive);
    EXPECT_EQ(gSelectedCTCACNumber, "CA-2010-140");

    window->txtCTCACNumber->setText(QStringLiteral("CA-1999"));
    window->cmdFindAll[0]->click();
    EXPECT_TRUE(shownNumbers(*window).isEmpty());
    EXPECT_EQ(window->lblPropCount->text(), "(0) Properties");
    EXPECT_EQ(gSelectedCTCACNumber, "CA-2010-140") << "nothing found keeps the last choice";

    window->cmdFindAll[1]->click();
    for (QLineEdit* box : {window->txtCTCACNumber, window->txtPropName, window->txtAddress, window->txtCity}) {
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    }
    EXPECT_FALSE(window->bSearchActive);

    // Every box empty: the rows stay, but the window counts as searching; a sort then takes the
    // whole list, as there is no search to keep (the last one, for CA-1999, is over).
    window->cmdFindAll[0]->click();
    EXPECT_TRUE(window->bSearchActive);
    EXPECT_EQ(shownNumbers(*window).size(), 5);
    window->grdProperty_HeadClick(1);
    EXPECT_EQ(shownNumbers(*window).size(), 5);
    // No step in this test raises a prompt, not even the search that finds nothing.
    EXPECT_TRUE(ui->prompts().empty());
    window->reject();
}

// Entering a box clears the box that was filled before and names the new box on the first find
// button, which becomes the default. The RAZ edition calls its number a Project ID.
TEST_F(LookupList, TheSearchBoxesChooseTheSearch) {
    caList();
    auto window = openWindow();
    window->txtCTCACNumber->setText(QStringLiteral("CA-2010"));
    // The focus handler is called directly with the box being entered.
    window->txtSearch_GotFocus(window->txtCity);
    EXPECT_EQ(window->cmdFindAll[0]->text(), "&Find by City");
    EXPECT_TRUE(window->txtCTCACNumber->text().isEmpty()) << "the box entered becomes the search";
    EXPECT_TRUE(window->cmdFindAll[0]->isDefault());
    window->txtSearch_GotFocus(window->txtCTCACNumber);
    EXPECT_EQ(window->cmdFindAll[0]->text(), "&Find by CTCAC#");
    window->reject();

    razList();
    window = openWindow();
    window->txtSearch_GotFocus(window->txtCTCACNumber);
    EXPECT_EQ(window->cmdFindAll[0]->text(), "&Find by Project ID");
    window->reject();
}

// The RAZ edition's title carries the current name, and it hides the address box. It opens showing
// only the rows of gState, marked by column 1. A header sort lists every state. Picking a state
// narrows the list again, and a search covers every state.
TEST_F(LookupList, TheRAZListShowsOneStateUntilASortOrSearchTakesThemAll) {
    razList();
    gState = QStringLiteral("HI");
    gProjectID = QStringLiteral("HI-0999");
    gPropertyName = QStringLiteral("Aloha Court");
    gShowMode = QStringLiteral("RAZ_PIN");
    auto window = openWindow();
    EXPECT_EQ(window->windowTitle(), "Set the Designated HUD Project ID for: Aloha Court");
    EXPECT_EQ(window->cmdOKCancel[0]->text(), "&Apply");
    EXPECT_EQ(window->Label3[0]->text(), "by Project ID");
    EXPECT_FALSE(window->txtAddress->isVisibleTo(window.get()));
    EXPECT_EQ(window->lblCurrProjectID[1]->text(), "HI-0999");
    EXPECT_EQ(shownNumbers(*window), (QStringList{"HI-2010-001", "HI-2011-002"}));
    EXPECT_EQ(visibleMarker(*window), 1);

    run(*window, head(0));
    EXPECT_EQ(shownNumbers(*window), (QStringList{"HI-2010-001", "HI-2011-002", "TX-2010-003"}));
    // This step is built inline because there is no helper for State.
    run(*window, {Step::State, 0, "HI"});
    EXPECT_EQ(shownNumbers(*window), (QStringList{"HI-2010-001", "HI-2011-002"}));
    run(*window, find(0, "tx2010"));
    EXPECT_EQ(shownNumbers(*window), QStringList{"TX-2010-003"}) << "a search covers every state";
    window->reject();
}

// The missing file and the unreadable file are each named in a message with their path in quotes.
// The window then shows no rows and keeps its first button disabled. gCAMode makes the window look
// for CAProps.dat.
TEST_F(LookupList, AListThatIsMissingOrDamagedIsNamedAndTheWindowShowsNothing) {
    gCAMode = true;
    const QString path = QString::fromStdString(folder.file(QStringLiteral("CAProps.dat")).string());
    ui->expectMsgBox(ui::vbOK, QStringLiteral("'") + path + QStringLiteral("' was not found"),
                     QStringLiteral("State Property List"));
    auto window = openWindow();
    EXPECT_TRUE(shownNumbers(*window).isEmpty());
    EXPECT_EQ(window->lblPropCount->text(), "(0) Properties");
    EXPECT_FALSE(window->cmdOKCancel[0]->isEnabled());
    // No message is queued for this click, and the comment on the line says the search raises
    // none.
    window->cmdFindAll[0]->click();  // a search on no list finds nothing and says nothing
    window->reject();

    folder.writeFile(QStringLiteral("CAProps.dat"), "not a database at all, but a file of the right name");
    ui->expectMsgBox(ui::vbOK, QStringLiteral("'") + path + QStringLiteral("' cannot be read"),
                     QStringLiteral("State Property List"));
    window = openWindow();
    EXPECT_TRUE(shownNumbers(*window).isEmpty());
    window->reject();

    // An empty RAZ list is moved to the California file name, so the file opens but has no CAProps
    // table.
    writeStateListFile(folder.file(QStringLiteral("RAZProps.dat")), false, {});
    std::filesystem::rename(folder.file(QStringLiteral("RAZProps.dat")), folder.file(QStringLiteral("CAProps.dat")));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("has no table CAProps"), QStringLiteral("State Property List"));
    window = openWindow();
    window->reject();
}
