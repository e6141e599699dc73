// The property editor through its window: adding and editing a property, the required entries,
// the duplicate name, the counts, and what a failed load or save leaves.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/globals.h"
#include "common/settings.h"
#include "editor_fixture.h"
#include "platform/ini.h"
#include "propertyeditor/frmProperty.h"
#include "support/fixed_clock.h"
#include "support/layout_checks.h"

namespace {

// setText emits textChanged but not textEdited. The window's reactions checked here are the ones
// that follow from that signal.
void type(QLineEdit* box, const QString& text) { box->setText(text); }

}  // namespace

class EditorAddEdit : public PropertyEditorTest {
protected:
    // A Null column reads as an empty string, because a null QVariant converts to "". Tests that
    // must tell Null from empty query with value() and isNull() instead.
    QString field(int prop, const char* name) {
        return value(QStringLiteral("SELECT [%1] FROM [Property] WHERE [PropNumber] = ?").arg(QLatin1String(name)),
                     {prop})
            .toString();
    }
};

// A new property is saved with every entry, the derived share, the county and its code, the
// election and its stamp. The save also sets the session globals and writes the state to the
// settings file.
TEST_F(EditorAddEdit, ANewPropertyIsWrittenWithEverythingTheWindowShows) {
    const FixedClock clock(QDateTime(QDate(2025, 2, 3), QTime(14, 5)));
    // A new property's state combo starts from gState.
    gState = QStringLiteral("TX");
    auto editor = openEditor(QStringLiteral("Add"));
    frmProperty& e = *editor;
    EXPECT_EQ(e.windowTitle(), "LIHTC - Property Information");
    for (int tab = 1; tab <= 3; ++tab) {
        EXPECT_FALSE(e.tabProperty->isTabEnabled(tab)) << "tabs open once the property has a name";
    }
    EXPECT_EQ(e.cboVeltraneState->currentText(), "TX") << "a new property starts in the current state";
    // The set-aside election list offers three choices.
    EXPECT_EQ(e.cboMinSetAside->count(), 3);

    // Tab 3 is checked as the sign that naming the property has opened the tabs.
    type(e.txtProperty[0], QStringLiteral("Birch Hollow"));
    EXPECT_TRUE(e.tabProperty->isTabEnabled(3));
    // Each pair is an index into txtProperty and the text to type. Box 14 gets a lower-case state
    // that the LostFocus handler below upper-cases.
    const std::pair<int, const char*> entries[] = {
        {67, "TX-2021-004"},  {1, "74-555"},
        {2, "12 Birch Ln"},   {4, "Austin"},
        {6, "78702"},         {7, "Sam Site"},
        {8, "512-555-0100"},  {48, "Cory Compliance"},
        {56, "512-555-0101"}, {57, "cory@example.org"},
        {19, "Pat Preparer"}, {20, "512-555-0102"},
        {14, "tx"},
    };
    for (const auto& [index, text] : entries) {
        type(e.txtProperty[static_cast<std::size_t>(index)], QString::fromLatin1(text));
    }
    // LostFocus is called directly because setText moves no focus. The stored mail state is "TX"
    // only because of this step.
    e.txtProperty_LostFocus(14);
    pick(e.dboCounty, QStringLiteral("Travis County"));
    // Box 50 is the total units, and box 54 shows box 52 divided by box 50 as a percentage. Here
    // 30 / 40 * 100 gives 75.00, which is saved as 75.
    for (const auto& [index, text] : {std::pair{49, "3"}, {50, "40"}, {51, "30"}, {52, "30"}, {53, "28"}}) {
        type(e.txtProperty[static_cast<std::size_t>(index)], QString::fromLatin1(text));
    }
    EXPECT_EQ(e.txtProperty[54]->text(), "75.00");
    e.chkMultiBuilding->setChecked(true);
    pick(e.cboMinSetAside, QStringLiteral("Average Income"));
    e.cmdOkCancel[0]->click();

    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // After an add, gPropNumber holds the new property's key.
    const int prop = gPropNumber;
    ASSERT_GT(prop, 0);
    EXPECT_EQ(field(prop, "PropName"), "Birch Hollow");
    EXPECT_EQ(field(prop, "ProjectID"), "TX-2021-004");
    EXPECT_EQ(field(prop, "PropMailState"), "TX");
    EXPECT_EQ(field(prop, "PropSiteState"), "TX");
    EXPECT_EQ(field(prop, "PropCountyName"), "Travis County");
    EXPECT_EQ(field(prop, "PropCountyCode"), "48453");
    EXPECT_EQ(field(prop, "PropTotalUnits"), "40");
    EXPECT_EQ(field(prop, "PercentTaxCreditUnits"), "75");
    EXPECT_EQ(field(prop, "MultipleBldgProject"), "-1");
    EXPECT_EQ(field(prop, "MinSetAsideElection"), "Average Income");
    // Choosing Average Income stamps SetToIncAvg with the save date.
    EXPECT_EQ(field(prop, "SetToIncAvg"), "2025-02-03");
    EXPECT_EQ(field(prop, "RecordSource"), "Original");
    EXPECT_EQ(field(prop, "HUDVerifyRan"), "0");
    EXPECT_EQ(field(prop, "FileSavedDate"), "2025-02-03 14:05:00");
    // The save writes one SysParameters row for the property.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [SysParameters] WHERE [PropNumber] = ?", {prop}), 1);
    EXPECT_EQ(gPropertyName, "Birch Hollow");
    EXPECT_EQ(gMinSetAsideElection, 99);
    EXPECT_TRUE(gMultiBldgProject);
    EXPECT_TRUE(gDataChanged);
    // The chosen state is written to the settings file under Parameters/State.
    EXPECT_EQ(ini::read("Parameters", "State", {}, folder.file(kSettingsIni)), "TX");
}

TEST_F(EditorAddEdit, AnEditIsSavedAndACancelLeavesTheFileAndTheStateAsTheyWere) {
    // The property helper's second argument is the set-aside election stored on the row.
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("40/60"));
    gState = QStringLiteral("TX");
    gMinSetAsideElection = 60;
    {
        auto editor = openEditor(QStringLiteral("Edit"), prop);
        EXPECT_EQ(editor->txtProperty[0]->text(), "Oak Court");
        EXPECT_EQ(editor->cboMinSetAside->currentText(), "40/60");
        type(editor->txtProperty[4], QStringLiteral("Round Rock"));
        // Picking a state sets gState at once, before any save. Cancel therefore has to put the
        // old value back.
        pick(editor->cboVeltraneState, QStringLiteral("NM"));
        EXPECT_EQ(gState, "NM");
        editor->cmdOkCancel[1]->click();
        EXPECT_FALSE(editor->isVisible());
    }
    // The row keeps the helper's city and state after Cancel.
    EXPECT_EQ(field(prop, "PropSiteCity"), "Austin");
    EXPECT_EQ(field(prop, "PropSiteState"), "TX");
    EXPECT_EQ(gState, "TX") << "Cancel gives the state back";
    EXPECT_FALSE(gDataChanged);

    auto editor = openEditor(QStringLiteral("Edit"), prop);
    // The leading and trailing spaces are removed only when OK saves.
    type(editor->txtProperty[0], QStringLiteral("  Oak Court East "));
    type(editor->txtProperty[4], QStringLiteral("Round Rock"));
    editor->cmdOkCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(prop, "PropName"), "Oak Court East") << "the name is trimmed once, at OK";
    EXPECT_EQ(field(prop, "PropSiteCity"), "Round Rock");
    EXPECT_EQ(field(prop, "PropTaxIDNumber"), "74-1234567") << "fields the user left keep their value";
    EXPECT_EQ(gPropNumber, prop);
}

// OK checks the name, then the state, then the federal income designation, and stops at the first
// one missing. It shows its message and switches to the tab holding that entry, and nothing is
// saved.
TEST_F(EditorAddEdit, OKStopsAtTheFirstMissingEntryOnTheTabThatHoldsIt) {
    struct Case {
        const char* name;
        const char* state;
        const char* election;
        const char* message;
        int tab;
    };
    const Case cases[] = {
        {"", "", "", "A NAME for the property", 0},
        {"   ", "TX", "20/50", "A NAME for the property", 0},
        {"Birch", "", "20/50", "A STATE for the property", 0},
        {"Birch", "TX", "", "The FEDERAL INCOME DESIGNATION", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        gState = QString::fromLatin1(c.state);
        auto editor = openEditor(QStringLiteral("Add"));
        type(editor->txtProperty[0], QString::fromLatin1(c.name));
        // An empty election string means the combo box is left as it opened.
        if (*c.election != '\0') {
            pick(editor->cboMinSetAside, QString::fromLatin1(c.election));
        }
        ui->expectMsgBox(ui::vbOK, QString::fromLatin1(c.message), QStringLiteral("Missing Information"));
        editor->cmdOkCancel[0]->click();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->tabProperty->currentIndex(), c.tab);
        editor->cmdOkCancel[1]->click();
    }
    // No case wrote a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 0);
}

TEST_F(EditorAddEdit, ANameTakenByAnotherPropertyIsRefusedWhateverItsLetterCase) {
    const int oak = property(QStringLiteral("Oak Court"));
    property(QStringLiteral("Elm Place"));
    gState = QStringLiteral("TX");
    {
        auto editor = openEditor(QStringLiteral("Add"));
        // The message quotes the name with its spaces trimmed but its letter case as typed. " OAK
        // court" appears as "OAK court".
        fillRequired(*editor, QStringLiteral(" OAK court"));
        ui->expectMsgBox(ui::vbOK, QStringLiteral("Property: OAK court already exists."),
                         QStringLiteral("Duplicate Property"));
        editor->cmdOkCancel[0]->click();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->tabProperty->currentIndex(), 0);
        editor->cmdOkCancel[1]->click();
    }
    {
        auto editor = openEditor(QStringLiteral("Edit"), oak);
        type(editor->txtProperty[0], QStringLiteral("ELM PLACE"));
        ui->expectMsgBox(ui::vbOK, QStringLiteral("already exists"), QStringLiteral("Duplicate Property"));
        editor->cmdOkCancel[0]->click();
        EXPECT_TRUE(editor->isVisible());
        // Changing only the letter case of the property's own name is accepted and saved.
        type(editor->txtProperty[0], QStringLiteral("OAK COURT"));
        editor->cmdOkCancel[0]->click();
        EXPECT_FALSE(editor->isVisible()) << "its own name, in other letters, is no duplicate";
    }
    EXPECT_EQ(field(oak, "PropName"), "OAK COURT");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 2);
}

// Each count is checked against the total in box 50 when its box loses focus, and again at OK.
// Equal to the total passes. A count that is too large is cleared on leaving, or stops OK on tab
// 3.
TEST_F(EditorAddEdit, CountsMayNotExceedTheTotalWhenLeftNorAtOK) {
    const int prop = property(QStringLiteral("Oak Court"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    frmProperty& e = *editor;
    type(e.txtProperty[50], QStringLiteral("20"));
    type(e.txtProperty[53], QStringLiteral("20"));
    e.txtProperty_LostFocus(53);
    EXPECT_EQ(e.txtProperty[53]->text(), "20") << "equal to the total passes";
    type(e.txtProperty[51], QStringLiteral("21"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("'Total Tax Credit Units at ALLOCATION' cannot exceed"),
                     QStringLiteral("Invalid Entry"));
    // After the message the offending value is cleared.
    e.txtProperty_LostFocus(51);
    EXPECT_EQ(e.txtProperty[51]->text(), "");

    type(e.txtProperty[52], QStringLiteral("100"));
    // Lowering the total after the count is entered skips the focus check, and the share becomes
    // 100 / 50 * 100 = 200.00.
    type(e.txtProperty[50], QStringLiteral("50"));
    EXPECT_EQ(e.txtProperty[54]->text(), "200.00") << "a lowered total shows a share above 100";
    // Tab 0 is made current so that the jump to tab 3 at OK can be seen.
    e.tabProperty->setCurrentIndex(0);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("'Total Units Currently QUALIFIED as Tax Credit Units' cannot exceed"),
                     QStringLiteral("Invalid Entry"));
    e.cmdOkCancel[0]->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.tabProperty->currentIndex(), 3);
    // Nothing was saved: the column is still Null, which field() reads as "".
    EXPECT_EQ(field(prop, "TotalUnitsQualTaxCredit"), "");

    // Emptying box 52 does not recompute the share.
    type(e.txtProperty[52], QString());
    EXPECT_EQ(e.txtProperty[54]->text(), "200.00") << "an emptied count leaves the share";
    e.cmdOkCancel[0]->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(value("SELECT [TotalUnitsQualTaxCredit] FROM [Property] WHERE [PropNumber] = ?", {prop}).isNull())
        << "an emptied count is saved as Null";
    // With the count emptied, the lowered total of 50 passes and is saved.
    EXPECT_EQ(field(prop, "PropTotalUnits"), "50");
}

// insert() puts text in as a paste would. A piece containing any non-digit is refused whole, so
// "x4" adds nothing and the text stays "12".
TEST_F(EditorAddEdit, CountBoxesTakeDigitsOnlyAlsoWhenPasted) {
    auto editor = openEditor(QStringLiteral("Add"));
    for (int index : {49, 50, 51, 52, 53}) {
        QLineEdit* box = editor->txtProperty[static_cast<std::size_t>(index)];
        box->insert(QStringLiteral("12"));
        box->insert(QStringLiteral("x4"));
        box->insert(QStringLiteral("-"));
        EXPECT_EQ(box->text(), "12") << index << ": a paste with other characters is refused";
    }
    // Box 49 holds three characters and box 50 holds five. The share in box 54 is computed and
    // read-only.
    EXPECT_EQ(editor->txtProperty[49]->maxLength(), 3);
    EXPECT_EQ(editor->txtProperty[50]->maxLength(), 5);
    EXPECT_TRUE(editor->txtProperty[54]->isReadOnly());
    editor->cmdOkCancel[1]->click();
}

// The county list holds the current state's counties. Picking another state refills the list and
// clears the chosen county, and on save all four county columns become Null.
TEST_F(EditorAddEdit, TheCountyListFollowsTheStateAndAStateChangeClearsTheCounty) {
    const int prop = property(QStringLiteral("Oak Court"));
    execute(QStringLiteral("UPDATE [Property] SET [PropDisplayedName] = 'Travis County', [PropCountyName] = "
                           "'Travis County', [PropCountyCode] = 48453 WHERE [PropNumber] = ?"),
            {prop});
    gState = QStringLiteral("TX");
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    frmProperty& e = *editor;
    EXPECT_EQ(e.dboCounty->currentText(), "Travis County");
    EXPECT_EQ(e.dboCounty->count(), 254) << "Texas has 254 counties";
    // Picking HI refills the list with five entries and leaves no county chosen.
    pick(e.cboVeltraneState, QStringLiteral("HI"));
    EXPECT_EQ(e.dboCounty->currentText(), "");
    EXPECT_EQ(e.dboCounty->count(), 5);
    EXPECT_EQ(e.dboCounty->itemText(0), "Hawaii County") << "by name";
    EXPECT_EQ(gState, "HI");
    e.cmdOkCancel[0]->click();
    EXPECT_FALSE(e.isVisible());
    for (const char* county : {"PropDisplayedName", "PropCountyName", "PropCountyCode", "PropMSACode"}) {
        EXPECT_TRUE(
            value(QStringLiteral("SELECT [%1] FROM [Property] WHERE [PropNumber] = ?").arg(county), {prop}).isNull())
            << county << ": a county of the former state no longer applies";
    }
    EXPECT_EQ(field(prop, "PropSiteState"), "HI");
}

// Key 999 has no property row. The message comes while the editor opens, so it is expected first.
TEST_F(EditorAddEdit, APropertyThatIsGoneClosesTheEditorWithAMessage) {
    ui->expectMsgBox(ui::vbOK, QStringLiteral("no longer in the report file"), QStringLiteral("Property Not Found"));
    auto editor = openEditor(QStringLiteral("Edit"), 999);
    EXPECT_TRUE(editor->unloaded());
    EXPECT_FALSE(editor->isVisible());
}

// The report file is overwritten with plain text so that opening it as a database fails. Opening
// for add then reports an access error and the editor closes itself.
TEST_F(EditorAddEdit, AReportFileThatCannotBeReadClosesTheEditorWithAMessage) {
    {
        // Mode "wb" truncates the existing file before writing.
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fputs("not a report file at all, just some text that is long enough", out);
        std::fclose(out);
    }
    ui->expectMsgBox(ui::vbOK, QStringLiteral("There appears to be a problem accessing the database"),
                     QStringLiteral("Access Error"));
    auto editor = openEditor(QStringLiteral("Add"));
    EXPECT_TRUE(editor->unloaded());
    EXPECT_FALSE(editor->isVisible());
}

// The last write of the save fails: the window stays open with a message, the file as it was.
TEST_F(EditorAddEdit, AFailedSaveKeepsTheWindowOpenAndTheFileUnchanged) {
    // The property starts at 20/50 with one building and one certification. The save has related
    // rows to change before its SysParameters write.
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("20/50"));
    building(prop, QStringLiteral("TX-01-00001"), true);
    certification(prop, QStringLiteral("101"), "20/50", 0, 50);
    execute(QStringLiteral("UPDATE [Property] SET [MultipleBldgProject] = -1"));
    // The trigger aborts every INSERT into SysParameters.
    execute(
        QStringLiteral("CREATE TRIGGER [FailMachineRecord] BEFORE INSERT ON [SysParameters] "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    frmProperty& e = *editor;
    type(e.txtProperty[0], QStringLiteral("Oak Court Renamed"));
    // Unchecking multiple buildings raises the reset message answered below. The trigger then
    // fails the save, and the failure is reported by a second message.
    e.chkMultiBuilding->setChecked(false);
    pick(e.cboMinSetAside, QStringLiteral("40/60"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Multiple Building Project has been reset"),
                     QStringLiteral("Verify Status Change"));
    ui->expectMsgBox(ui::vbOK);  // the error trap's report of the failed write
    e.cmdOkCancel[0]->click();
    // The window stays open and gDataChanged stays false after the failed write.
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(gDataChanged);
    EXPECT_EQ(field(prop, "PropName"), "Oak Court");
    EXPECT_EQ(field(prop, "MinSetAsideElection"), "20/50");
    // The building still has its multiple-building flag and designation 50, and the unit event
    // still shows 20/50. The earlier writes of the save were rolled back with the failed one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [MultipleBldgProject] <> 0 AND "
                    "[FederalIncomeDesignation] = 50"),
              1);
    EXPECT_EQ(value("SELECT [OriginalSetAside] FROM [UnitEvents]").toString(), "20/50");
    e.cmdOkCancel[1]->click();
}

// The property and gState are set to HI for this check. Each of the four tabs is made current
// before expectNothingCutOff runs on the window.
TEST_F(EditorAddEdit, NoTextIsCutOffOnAnyTab) {
    gState = QStringLiteral("HI");
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("20/50"), QStringLiteral("HI"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        editor->tabProperty->setCurrentIndex(tab);
        expectNothingCutOff(*editor);
    }
    editor->cmdOkCancel[1]->click();
}
