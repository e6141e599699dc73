// The California property editor through its window: adding and editing a property, the entry
// checks, the CTCAC# format, duplicates, and what a refused or failed OK leaves.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ca_fixture.h"
#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/ini.h"
#include "propertyeditor/frmPropertyCA.h"
#include "support/fixed_clock.h"
#include "support/layout_checks.h"

namespace {

// Each character typed as the keyboard delivers it.
void typeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace

class CAEditor : public CAEditorTest {};

// Pins the clock and the state list, then adds a property with a trimmed name and a loosely typed
// CTCAC#, and checks every value the save writes to the file, the globals and the settings ini.
TEST_F(CAEditor, ANewPropertyIsWrittenWithItsCTCACNumberInStandardForm) {
    // The pinned clock fixes the dates the save writes: RecordDate 2025-02-03, FileSavedDate
    // 2025-02-03 14:05:00, and a report period from 2024-01-01 to 2024-12-31, the year before the
    // clock's.
    const FixedClock clock(QDateTime(QDate(2025, 2, 3), QTime(14, 5)));
    stateList({{QStringLiteral("CA-2021-004"), QStringLiteral("Birch Hollow")}});
    gResetProjectID = true;  // left by an earlier editor
    // Even with gResetProjectID left true, a new property must start with the button enabled and
    // labelled for loading, not for reconciling.
    auto editor = openEditor(QStringLiteral("Add"));
    frmPropertyCA& e = *editor;
    EXPECT_EQ(e.windowTitle(), "Property Information");
    EXPECT_TRUE(e.cmdResetPropjectID->isEnabled()) << "a new property may be loaded from the state list";
    EXPECT_EQ(e.cmdResetPropjectID->text(), "&Load from CTCAC");
    // A new property is offered exactly three set-aside elections.
    EXPECT_EQ(e.cboMinSetAside->count(), 3);
    // Buttons 1, 2, 4, 5, 7 and 8 of the management and owner row must start disabled on a new
    // property. Buttons 0, 3 and 6 are not checked here.
    for (int i : {1, 2, 4, 5, 7, 8}) {
        EXPECT_FALSE(e.cmdMngmntOwner[static_cast<std::size_t>(i)]->isEnabled()) << i;
    }
    // The spaces around the name and the lower-case, space-separated CTCAC# are typed on purpose.
    // The save must trim the name to 'Birch Hollow' and rewrite the number to the listed form
    // 'CA-2021-004', which is then found on the state list.
    fillRequired(e, QStringLiteral("  Birch Hollow "), QStringLiteral("ca 2021 004"));
    e.txtPropAddress->setText(QStringLiteral("12 Birch Ln"));
    // Index 19 of the txtProperty boxes is the box saved as ReportPrepedBy.
    e.txtProperty[19]->setText(QStringLiteral("Pat Preparer"));
    okWithoutAffiliates(e);

    // A successful OK hides the editor and accepts it. gPropNumber then holds the new row's
    // number.
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Accepted);
    const int prop = gPropNumber;
    ASSERT_GT(prop, 0);
    EXPECT_EQ(field(prop, "PropName"), "Birch Hollow");
    EXPECT_EQ(field(prop, "ProjectID"), "CA-2021-004");
    // An empty PINFormatStatus and InvalidProjectID 0 are what a well-formed number found on the
    // list leaves. Compare 'X' for a kept bad format and -1 for a number off the list in the tests
    // below.
    EXPECT_EQ(field(prop, "PINFormatStatus"), "");
    EXPECT_EQ(field(prop, "InvalidProjectID"), "0");
    EXPECT_EQ(field(prop, "PropSiteAdd1"), "12 Birch Ln");
    EXPECT_EQ(field(prop, "ReportPrepedBy"), "Pat Preparer");
    // The stored election 20/50 reappears below as gMinSetAsideElection 50, its last two digits.
    EXPECT_EQ(field(prop, "MinSetAsideElection"), "20/50");
    EXPECT_EQ(field(prop, "RecordSource"), "Original");
    EXPECT_EQ(field(prop, "RecordDate"), "2025-02-03");
    EXPECT_EQ(field(prop, "ReportPeriodFrom"), "2024-01-01");
    EXPECT_EQ(field(prop, "ReportPeriodTo"), "2024-12-31");
    EXPECT_EQ(field(prop, "HUDVerifyRan"), "0");
    EXPECT_EQ(field(prop, "FileSavedDate"), "2025-02-03 14:05:00");
    // The save writes exactly one SysParameters row for the new property.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [SysParameters] WHERE [PropNumber] = ?", {prop}), 1);
    EXPECT_EQ(gPropertyName, "Birch Hollow");
    EXPECT_EQ(gProjectID, "CA-2021-004");
    EXPECT_EQ(gState, "CA");
    EXPECT_EQ(gMinSetAsideElection, 50);
    EXPECT_TRUE(gDataChanged);
    // The state is also written to the settings ini under Parameters / State.
    EXPECT_EQ(ini::read("Parameters", "State", {}, folder.file(kSettingsIni)), "CA");
}

// The Add mode never reaches the property the home page had current: neither its buildings nor its
// CTCAC#; and a state list window that answers "Edit" does not turn the new property into an edit.
TEST_F(CAEditor, AddingLeavesTheCurrentPropertyAlone) {
    // Oak Court, with a 40/60 election and one building designated 60, is made the home page's
    // current property through the globals below.
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"), QStringLiteral("40/60"));
    building(oak, QStringLiteral("CA-10-00001"), 60);
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    gPropNumber = oak;
    gProjectID = QStringLiteral("CA-2010-140");
    gMinSetAsideElection = 60;
    auto editor = openEditor(QStringLiteral("Add"));
    fillRequired(*editor, QStringLiteral("Cedar Park"), QStringLiteral("CA-2022-777"));
    // The message boxes are queued in the order OK raises them. First comes the blue-highlight
    // question. Then comes the not-on-list question, and a Yes to it opens the state list window.
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("'CA-2022-777' does not match any projects"),
                     QStringLiteral("Invalid Entry"));
    // The list window's callback checks the state the editor opened it with. It then sets
    // gAddEditMode to Edit and rejects, so the editor is tested for keeping its own mode.
    expectDialog(QStringLiteral("frmPropertyCAGet"), [](QDialog& list) {
        EXPECT_NE(gShowMode, "ShowVIZO") << "the list opens to pick a number, not to browse";
        EXPECT_TRUE(gSelectedProjectID.isEmpty()) << "no earlier pick is offered as an answer";
        gAddEditMode = QStringLiteral("Edit");
        list.reject();
    });
    editor->cmdOKCancel[0]->click();
    ASSERT_FALSE(editor->isVisible());
    EXPECT_EQ(gAddEditMode, "Add") << "the editor keeps the mode it was opened in";
    // A second row in Property shows the Add created a property instead of rewriting Oak's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 2) << "a second property, not an edit of the first";
    const int cedar = gPropNumber;
    EXPECT_NE(cedar, oak);
    EXPECT_EQ(field(cedar, "ProjectID"), "CA-2022-777") << "the typed CTCAC#, never the current property's";
    // Rejecting the list keeps the unmatched number. The new row is therefore marked -1 in both
    // InvalidProjectID and HasIssues.
    EXPECT_EQ(field(cedar, "InvalidProjectID"), "-1");
    EXPECT_EQ(field(cedar, "HasIssues"), "-1");
    // The only Buildings row is Oak's, and its designation is still 60. The new property's
    // election did not reach Oak's buildings.
    EXPECT_EQ(value("SELECT [FederalIncomeDesignation] FROM [Buildings]").toInt(), 60);
    EXPECT_EQ(field(oak, "PropName"), "Oak Court");
}

TEST_F(CAEditor, TheEntryChecksStopAtTheFirstMissingEntry) {
    stateList({});
    auto editor = openEditor(QStringLiteral("Add"));
    frmPropertyCA& e = *editor;
    // Each step makes one more entry acceptable. It names the message and title the next OK must
    // stop on.
    struct Step {
        std::function<void()> change;
        const char* text;
        const char* title;
        QWidget* focus;
    };
    // The order is the order of the checks. They cover an empty name, an ampersand in the name, an
    // empty CTCAC#, an empty state, a state code the list lacks, and the election. Lower-case 'ca'
    // passes the state check, so the last step stops at the election.
    const Step steps[] = {
        {[] {}, "Please enter the PROPERTY NAME.", "Missing Information", e.txtPropName},
        {[&] { e.txtPropName->setText(QStringLiteral("Park & Main")); },
         "The AMPERSAND character   &   cannot be part of the file name.", "Invalid Character", e.txtPropName},
        {[&] { e.txtPropName->setText(QStringLiteral("Park and Main")); }, "Please enter the CTCAC# for the Property.",
         "Missing Information", e.txtProjectID},
        {[&] { e.txtProjectID->setText(QStringLiteral("CA-2020-001")); }, "Please enter the PROPERTY STATE.",
         "Missing Information", e.txtPropState},
        {[&] { e.txtPropState->setText(QStringLiteral("XX")); }, "Please enter a valid PROPERTY STATE.",
         "Invalid Entry", e.txtPropState},
        {[&] { e.txtPropState->setText(QStringLiteral("ca")); }, "Please enter the FEDERAL INCOME DESIGNATION.",
         "Missing Information", e.cboMinSetAside},
    };
    e.activateWindow();
    for (const Step& step : steps) {
        step.change();
        ui->expectMsgBox(ui::vbOK, QString::fromLatin1(step.text), QString::fromLatin1(step.title));
        // Every refused OK must leave the window open. The count after the loop shows that none of
        // them wrote a Property row.
        e.cmdOKCancel[0]->click();
        EXPECT_TRUE(e.isVisible()) << step.text;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property]"), 0);
    e.cmdOKCancel[1]->click();
}

// A badly formatted CTCAC# is kept, as typed and marked, only when the user says so.
TEST_F(CAEditor, ABadCTCACNumberIsKeptOnlyWhenTheUserSaysSo) {
    // With an empty state list no number can match. The does-not-match question therefore always
    // follows once the format is accepted.
    stateList({});
    auto editor = openEditor(QStringLiteral("Add"));
    // 'CA-2010-14' is one digit short of the standard form. The box turns blue as soon as it is
    // set.
    fillRequired(*editor, QStringLiteral("Elm Yard"), QStringLiteral("CA-2010-14"));
    EXPECT_EQ(gFieldBackground(*editor->txtProjectID), kRequestedBlue);
    // No to the format question stops the OK with the window still open.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("The CTCAC#: 'CA-2010-14' is not correctly formatted"),
                     QStringLiteral("Invalid CTCAC# Format"));
    editor->cmdOKCancel[0]->click();
    EXPECT_TRUE(editor->isVisible());

    // This time the format question is answered Yes. The OK goes on to the blue-highlight question
    // and then the does-not-match question, where No keeps the number without opening the list.
    ui->expectMsgBox(ui::vbYes, {}, QStringLiteral("Invalid CTCAC# Format"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbNo, QStringLiteral("'CA-2010-14' does not match"), QStringLiteral("Invalid Entry"));
    editor->cmdOKCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(gPropNumber, "ProjectID"), "CA-2010-14");
    // 'X' in PINFormatStatus marks a number kept despite its format, and the number is stored
    // exactly as typed.
    EXPECT_EQ(field(gPropNumber, "PINFormatStatus"), "X");
}

TEST_F(CAEditor, CheckFormatRewritesTheNumberAndTheBoxShowsItsVerdict) {
    auto editor = openEditor(QStringLiteral("Add"));
    frmPropertyCA& e = *editor;
    // A number that passes the check returns the box to the palette's Base colour. Any failing
    // number leaves it kRequestedBlue.
    const QColor window = QPalette().color(QPalette::Base);
    // Each case lists the typed text, part of the message shown, what the box then holds, and
    // whether the number passes. 'ca/2010/140' is rewritten to 'CA-2010-140'. 'CA-201O-140' has a
    // letter O in place of a zero and is left with its separators stripped as 'CA201O140'. A wrong
    // state code or a short number stays as typed.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"ca/2010/140", "The CTCAC# is correctly formated.", "CA-2010-140", true},
        {"CA-201O-140", "Letter characters are not allowed", "CA201O140", false},
        {"TX-2010-140", "'TX' is not the correct State Code.", "TX-2010-140", false},
        {"CA-2010-14", "'8' digits long", "CA-2010-14", false},
    };
    for (const auto& [typed, message, shown, good] : cases) {
        e.txtProjectID->setText(QString::fromLatin1(typed));
        ui->expectMsgBox(ui::vbOK, QString::fromLatin1(message));
        e.cmdVerifyFormat->click();
        EXPECT_EQ(e.txtProjectID->text(), QString::fromLatin1(shown)) << typed;
        EXPECT_EQ(gFieldBackground(*e.txtProjectID), good ? window : kRequestedBlue) << typed;
    }
    // Emptying the box turns it blue again.
    e.txtProjectID->clear();
    EXPECT_EQ(gFieldBackground(*e.txtProjectID), kRequestedBlue);

    // Format Help toggles the help text, which must show the example number and must not cover the
    // button that closes it. While the help is open, OK, Cancel and owner buttons 0 and 3 are
    // locked, and owner button 6 stays usable.
    e.cmdProjectIDHelp->click();
    EXPECT_TRUE(e.txtCTCACHelp->isVisible());
    EXPECT_TRUE(e.txtCTCACHelp->toPlainText().contains(QStringLiteral("CA-2010-140")));
    EXPECT_FALSE(e.txtCTCACHelp->geometry().intersects(e.cmdProjectIDHelp->geometry())) << "the help can be closed";
    for (QPushButton* locked : {e.cmdOKCancel[0], e.cmdOKCancel[1], e.cmdMngmntOwner[0], e.cmdMngmntOwner[3]}) {
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    }
    EXPECT_TRUE(e.cmdMngmntOwner[6]->isEnabled()) << "the general partner's buttons stay";
    // A second click hides the help, restores the button's label and unlocks OK.
    e.cmdProjectIDHelp->click();
    EXPECT_FALSE(e.txtCTCACHelp->isVisible());
    EXPECT_EQ(e.cmdProjectIDHelp->text(), "&Format Help");
    EXPECT_TRUE(e.cmdOKCancel[0]->isEnabled());
    e.cmdOKCancel[1]->click();
}

// Editing: the property is its own row, also when its CTCAC# or name changes letter case; another
// property's number or name is refused.
TEST_F(CAEditor, AnEditDuplicatesOnlyOtherProperties) {
    // The list spells Oak's name in capitals, while Oak is stored as 'Oak Court' under a
    // lower-case 'ca-2010-140'.
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("OAK COURT")},
               {QStringLiteral("CA-2011-002"), QStringLiteral("Birch Row")}});
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("ca-2010-140"));
    property(QStringLiteral("Birch Row"), QStringLiteral("CA-2011-002"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    // In Edit mode the load button starts disabled.
    EXPECT_FALSE(editor->cmdResetPropjectID->isEnabled());
    // Oak is given Birch's number. The list's name for that number replaces Oak's name, and the
    // duplicate check then finds the number on Birch, so the OK is refused.
    editor->txtProjectID->setText(QStringLiteral("CA-2011-002"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("will be replaced with 'Birch Row'"), QStringLiteral("Invalid Entry"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("already exists in the Property: 'Birch Row'"),
                     QStringLiteral("Duplicate Entry"));
    editor->cmdOKCancel[0]->click();
    EXPECT_TRUE(editor->isVisible());

    // Oak's own number is restored, now in upper case, and Birch's name is typed. The list then
    // replaces the name with 'OAK COURT', so no duplicate name remains and the save goes through.
    editor->txtProjectID->setText(QStringLiteral("CA-2010-140"));
    editor->txtPropName->setText(QStringLiteral("Birch Row"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("will be replaced with 'OAK COURT'"), QStringLiteral("Invalid Entry"));
    editor->cmdOKCancel[0]->click();
    EXPECT_FALSE(editor->isVisible()) << "the list's name replaced the other property's name";
    EXPECT_EQ(field(oak, "ProjectID"), "CA-2010-140") << "the new letter case is stored";
    EXPECT_EQ(field(oak, "PropName"), "OAK COURT");
}

// A save the file refuses changes nothing and keeps the window open with everything typed.
TEST_F(CAEditor, ASaveTheFileRefusesWritesNothing) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    // The building is created with the fixture's default designation, which the last check expects
    // to be 50.
    building(oak, QStringLiteral("CA-10-00001"));
    // This trigger makes every insert into SysParameters abort, so the save fails at that write.
    // The checks below show that the city, the election and the building designation all keep
    // their earlier values.
    execute(
        QStringLiteral("CREATE TRIGGER [NoMachine] BEFORE INSERT ON [SysParameters] "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    editor->txtPropCity->setText(QStringLiteral("Clovis"));
    // Picking 40/60 would also change the building's designation if the save went through.
    pick(editor->cboMinSetAside, QStringLiteral("40/60"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbOK);  // the error trap's report of the refused write
    editor->cmdOKCancel[0]->click();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->txtPropCity->text(), "Clovis");
    EXPECT_EQ(field(oak, "PropSiteCity"), "Fresno");
    EXPECT_EQ(field(oak, "MinSetAsideElection"), "20/50");
    EXPECT_EQ(value("SELECT [FederalIncomeDesignation] FROM [Buildings]").toInt(), 50);
    // A failed save must not set gDataChanged.
    EXPECT_FALSE(gDataChanged);
    editor->cmdOKCancel[1]->click();
}

TEST_F(CAEditor, TheBoxesFollowTheirEntryRules) {
    auto editor = openEditor(QStringLiteral("Add"));
    frmPropertyCA& e = *editor;
    e.show();
    e.activateWindow();
    e.txtPropState->setFocus();
    // Setting the text and then moving focus away applies the box's rule on leaving. A code on the
    // list is upper-cased.
    e.txtPropState->setText(QStringLiteral("ca"));
    e.txtPropCity->setFocus();
    EXPECT_EQ(e.txtPropState->text(), "CA");
    e.txtPropState->setFocus();
    e.txtPropState->setText(QStringLiteral("xx"));
    e.txtPropCity->setFocus();
    EXPECT_EQ(e.txtPropState->text(), "xx") << "a code the list lacks stays as typed";
    e.txtPropState->clear();
    // An emptied state box turns blue.
    EXPECT_EQ(gFieldBackground(*e.txtPropState), kRequestedBlue);
    // The city is trimmed when focus leaves it.
    e.txtPropCity->setText(QStringLiteral("  Fresno "));
    e.txtPropZip->setFocus();
    EXPECT_EQ(e.txtPropCity->text(), "Fresno");
    // Typed through key events so the zip box's own filtering runs. Letters and the slash are
    // dropped, digits and the dash kept, turning '93a7/21-1b' into '93721-1'.
    typeKeys(e.txtPropZip, QStringLiteral("93a7/21-1b"));
    EXPECT_EQ(e.txtPropZip->text(), "93721-1");
    e.cboMinSetAside->setFocus();
    // Typing '4A' into the election box selects nothing.
    typeKeys(e.cboMinSetAside, QStringLiteral("4A"));
    EXPECT_EQ(e.cboMinSetAside->currentIndex(), -1) << "the election is picked, never typed";
    expectNothingCutOff(e);
    e.cmdOKCancel[1]->click();
}
