// The California property editor against the state agency's list: the load's two checks of a
// stored CTCAC#, OK's reconciliation (on the list, not on it, kept or replaced from the list
// window) and a list that is missing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ca_fixture.h"
#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "propertyeditor/frmPropertyCA.h"

class CAReconcile : public CAEditorTest {
protected:
    // The state list window: takes the project `number` (with its name), as its Load command does.
    void listPicks(const QString& number, const QString& name) {
        // The callback first checks that gResetProjectID is set. It then returns the number and
        // name through the globals and sets gAddEditMode to Edit before accepting.
        expectDialog(QStringLiteral("frmPropertyCAGet"), [number, name](QDialog& list) {
            EXPECT_TRUE(gResetProjectID);
            gSelectedProjectID = number;
            gSelectedPropName = name;
            gAddEditMode = QStringLiteral("Edit");
            list.accept();
        });
    }
};

TEST_F(CAReconcile, AListedNumberBringsTheListedNameAndClearsTheMark) {
    // The list holds Oak's number with its name, a number with no name, and a third number that
    // reuses Oak's name.
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court Apartments")},
               {QStringLiteral("CA-2012-003"), QString()},
               {QStringLiteral("CA-2013-009"), QStringLiteral("Oak Court Apartments")}});
    // The stored name differs from the list's only in letter case, and HasIssues is set below so
    // the test can tell if OK clears it.
    const int oak = property(QStringLiteral("oak court apartments"), QStringLiteral("CA-2010-140"));
    execute(QStringLiteral("UPDATE [Property] SET [HasIssues] = -1"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    okWithoutAffiliates(*editor);
    EXPECT_FALSE(editor->isVisible()) << "a name that differs in letter case only is no difference";
    EXPECT_EQ(field(oak, "PropName"), "oak court apartments");
    EXPECT_EQ(field(oak, "HasIssues"), "-1") << "other issues of the property stay";

    // Elm carries the list's nameless number.
    const int elm = property(QStringLiteral("Elm Yard"), QStringLiteral("CA-2012-003"));
    editor = openEditor(QStringLiteral("Edit"), elm);
    okWithoutAffiliates(*editor);
    EXPECT_EQ(field(elm, "PropName"), "Elm Yard") << "a list without a name leaves the name";

    editor = openEditor(QStringLiteral("Edit"), elm);
    // Moving Elm to the third number brings in the list's name for it, which is Oak's. The
    // duplicate check then finds that name under Oak's number.
    editor->txtProjectID->setText(QStringLiteral("CA-2013-009"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbOK,
                     QStringLiteral("'Elm Yard' will be replaced with 'Oak Court Apartments'.\r\n\r\nIf you have any "
                                    "questions regarding the property name, please contact:\r\n\tCTCAC compliance"),
                     QStringLiteral("Invalid Entry"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("already exists in the report file with a CTCAC# of: 'CA-2010-140'"),
                     QStringLiteral("Invalid Entry"));
    editor->cmdOKCancel[0]->click();
    EXPECT_TRUE(editor->isVisible()) << "the replaced name is the one checked for duplicates";
    editor->cmdOKCancel[1]->click();
}

// A number kept that the list lacks is marked every time, whatever earlier OKs or windows did.
TEST_F(CAReconcile, ANumberKeptOffTheListIsAlwaysMarked) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    editor->txtProjectID->setText(QStringLiteral("CA-2099-001"));
    // The button is enabled by hand because an edit opens it disabled. With the list rejected, it
    // is relabelled Reconcile and gResetProjectID is set.
    editor->cmdResetPropjectID->setEnabled(true);
    expectDialog(QStringLiteral("frmPropertyCAGet"), [](QDialog& list) { list.reject(); });
    editor->cmdResetPropjectID->click();
    EXPECT_EQ(editor->cmdResetPropjectID->text(), "&Reconcile");
    EXPECT_TRUE(gResetProjectID);

    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("'CA-2099-001' does not match any projects in the CTCAC database."),
                     QStringLiteral("Invalid Entry"));
    // Yes to the not-found question opens the list again. Rejecting it keeps the typed number, and
    // both marks are written.
    expectDialog(QStringLiteral("frmPropertyCAGet"), [](QDialog& list) { list.reject(); });
    editor->cmdOKCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(oak, "ProjectID"), "CA-2099-001");
    EXPECT_EQ(field(oak, "InvalidProjectID"), "-1");
    EXPECT_EQ(field(oak, "HasIssues"), "-1");

    // The marks are cleared in the file and the listed number is restored. The same edit is then
    // repeated with No at the question, which must mark the number again.
    execute(
        QStringLiteral("UPDATE [Property] SET [InvalidProjectID] = 0, [HasIssues] = 0, [ProjectID] = "
                       "'CA-2010-140'"));
    editor = openEditor(QStringLiteral("Edit"), oak);
    editor->txtProjectID->setText(QStringLiteral("CA-2099-001"));
    editor->cmdResetPropjectID->setEnabled(true);
    expectDialog(QStringLiteral("frmPropertyCAGet"), [](QDialog& list) { list.reject(); });
    editor->cmdResetPropjectID->click();  // a reconciliation asked for and left
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbNo, QStringLiteral("No  - Keep the CTCAC# I'll re-set it later."));
    editor->cmdOKCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(oak, "InvalidProjectID"), "-1");
    EXPECT_EQ(field(oak, "HasIssues"), "-1");
}

TEST_F(CAReconcile, AProjectTakenFromTheListIsSavedAtTheSameOK) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    auto editor = openEditor(QStringLiteral("Add"));
    fillRequired(*editor, QStringLiteral("Oak Ct"), QStringLiteral("CA-2010-999"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("'CA-2010-999' does not match"), QStringLiteral("Invalid Entry"));
    // The pick returned at this OK replaces the unmatched typed number and name. The save writes
    // the listed values with no mark.
    listPicks(QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court"));
    editor->cmdOKCancel[0]->click();
    ASSERT_FALSE(editor->isVisible());
    EXPECT_EQ(field(gPropNumber, "ProjectID"), "CA-2010-140");
    EXPECT_EQ(field(gPropNumber, "PropName"), "Oak Court");
    EXPECT_EQ(field(gPropNumber, "InvalidProjectID"), "0");
    EXPECT_TRUE(gSelectedProjectID.isEmpty()) << "the pick was taken once";
}

TEST_F(CAReconcile, TheLoadTellsAStoredNumberTheListLacks) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    const int elm = property(QStringLiteral("Elm Yard"), QStringLiteral("CA-2012-003"));
    // Marked in the file as a number the list lacks.
    execute(QStringLiteral("UPDATE [Property] SET [InvalidProjectID] = -1"));
    gSelectedProjectID = QStringLiteral("CA-1999-001");  // left by an earlier list window
    gSelectedPropName = QStringLiteral("Stale Pick");
    // With InvalidProjectID -1, the load first says the stored number cannot be located and then
    // asks the does-not-match question. No keeps the number, and the stale pick is not used.
    ui->expectMsgBox(ui::vbOK,
                     QStringLiteral("'CA-2012-003' for this property cannot be located in the CTCAC database."),
                     QStringLiteral("Invalid CTCAC#"));
    ui->expectMsgBox(ui::vbNo, QStringLiteral("The CTCAC#: 'CA-2012-003' does not match any projects"),
                     QStringLiteral("Invalid Entry"));
    auto editor = openEditor(QStringLiteral("Edit"), elm);
    EXPECT_TRUE(gResetProjectID);
    EXPECT_EQ(editor->txtProjectID->text(), "CA-2012-003") << "an earlier pick is no answer";
    EXPECT_EQ(editor->txtPropName->text(), "Elm Yard");
    EXPECT_EQ(editor->cmdResetPropjectID->text(), "&Reconcile");
    EXPECT_TRUE(editor->cmdResetPropjectID->isEnabled());
    // A number marked in the file shows on a yellow box, not the blue used for entries still to be
    // checked.
    EXPECT_EQ(gFieldBackground(*editor->txtProjectID), QColor(0xFF, 0xFF, 0x00));
    editor->cmdOKCancel[1]->click();

    // With the mark cleared, the load asks only the does-not-match question. Yes opens the list,
    // whose pick fills the boxes before the editor is shown.
    execute(QStringLiteral("UPDATE [Property] SET [InvalidProjectID] = 0"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("does not match any projects"), QStringLiteral("Invalid Entry"));
    listPicks(QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court"));
    editor = openEditor(QStringLiteral("Edit"), elm);
    EXPECT_EQ(editor->txtProjectID->text(), "CA-2010-140") << "the list came before the editor";
    EXPECT_EQ(editor->txtPropName->text(), "Oak Court");
    editor->txtPropName->setText(QStringLiteral("Oak Court West"));
    // Activating the window again must not reapply the pick over the typed name.
    editor->Form_Activate();
    EXPECT_EQ(editor->txtPropName->text(), "Oak Court West") << "a later activation keeps what the user typed";
    editor->cmdOKCancel[1]->click();
}

// Without the state list nothing can be verified: the user is told which file is missing, the
// editor opens and saves, and the property's marks stay as they were.
TEST_F(CAReconcile, AMissingListIsNamedAndTheEditorStillWorks) {
    // No stateList call here, so the list file is missing when the editor loads.
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    execute(QStringLiteral("UPDATE [Property] SET [InvalidProjectID] = 0, [HasIssues] = 0"));
    // The load names the missing file, and the editor still opens instead of unloading.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("CAProps.dat' was not found"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    ASSERT_FALSE(editor->unloaded());
    editor->txtPropCity->setText(QStringLiteral("Clovis"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
    // OK names the missing file again, saves the city anyway and leaves InvalidProjectID as it
    // was.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("CAProps.dat' was not found"));
    editor->cmdOKCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(oak, "PropSiteCity"), "Clovis");
    EXPECT_EQ(field(oak, "InvalidProjectID"), "0");
}

TEST_F(CAReconcile, AMissingPropertyIsToldAndTheEditorDoesNotOpen) {
    stateList({});
    // Property 4242 has no row. The load reports an access error and unloads the editor.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("(Error 3021-2)"), QStringLiteral("Access Error"));
    auto editor = openEditor(QStringLiteral("Edit"), 4242);
    EXPECT_TRUE(editor->unloaded());
    // Queued events are run first, so the visibility check sees the window after the unload has
    // been handled.
    QApplication::processEvents();
    EXPECT_FALSE(editor->isVisible());
}
