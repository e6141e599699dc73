// The property editor's owners, general partners and management companies through its window:
// the linked ones shown, a list opened to use, add, edit or delete one, and a link cleared.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "editor_fixture.h"
#include "propertyeditor/frmAddEditOwner.h"
#include "propertyeditor/frmProperty.h"

namespace {

// The indexes of cmdGetEntity: Get, Use, Add, Edit, Cancel of the owner; Delete of the owner.
constexpr int kGetOwner = 0, kUseOwner = 1, kAddOwner = 2, kEditOwner = 3, kCancelOwner = 4, kDeleteOwner = 15;
// The company list's Get and Use. Tests below also click 13 (Edit), 14 (Cancel) and 17 (Delete) of
// the company directly.
constexpr int kGetCompany = 10, kUseCompany = 11;

// Making a cell current selects its row; the Use, Edit and Delete buttons act on that row.
void selectRow(QTableWidget* grid, int row) { grid->setCurrentCell(row, 0); }

}  // namespace

class EditorAffiliates : public PropertyEditorTest {
protected:
    // toInt() turns Null into 0, so a result of 0 means unlinked whether the column holds Null or
    // 0.
    int linkOf(int prop, const char* field) {
        return value(QStringLiteral("SELECT [%1] FROM [Property] WHERE [PropNumber] = ?").arg(QLatin1String(field)),
                     {prop})
            .toInt();
    }
};

// Opening an edit fills each affiliate frame from the row its link names. A link to a missing row
// leaves that frame empty but keeps the stored number.
TEST_F(EditorAffiliates, TheLinkedAffiliatesAreShownAndAMissingOneLeavesItsFrameEmpty) {
    const int own = owner(QStringLiteral("Oak Holdings"));
    const int gp = generalPartner(QStringLiteral("Partner LP"));
    const int prop = property(QStringLiteral("Oak Court"));
    // Management company 77 has no row.
    execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ?, [PropGpNumber] = ?, [PropMngmntNumber] = 77"),
            {own, gp});
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    EXPECT_EQ(editor->txtProperty[21]->text(), "Oak Holdings");
    EXPECT_EQ(editor->txtProperty[24]->text(), "Austin");
    EXPECT_EQ(editor->txtProperty[23]->text(), "") << "a Null field shows empty";
    EXPECT_NE(gFieldBackground(*editor->txtProperty[21]), kRequiredYellow);
    // Box 58 is empty and required, so it is yellow.
    EXPECT_EQ(gFieldBackground(*editor->txtProperty[58]), kRequiredYellow) << "an empty required box is yellow";
    EXPECT_EQ(editor->txtProperty[30]->text(), "Partner LP");
    EXPECT_EQ(editor->txtProperty[5]->text(), "Ana");
    EXPECT_EQ(editor->txtProperty[39]->text(), "");
    EXPECT_EQ(gPropMngmntNumber, 77) << "the stored number stays although its row is gone";
    editor->cmdOkCancel[1]->click();
}

// Get opens the owner list on the current tab and locks the rest of the editor until Use or
// Cancel. Use copies the chosen row into the frame and the link globals. Only OK writes the link.
TEST_F(EditorAffiliates, UseLinksTheChosenRowAndOnlyOKSavesIt) {
    owner(QStringLiteral("Birch Owners"));
    const int cedar = owner(QStringLiteral("Cedar Owners"));
    const int prop = property(QStringLiteral("Oak Court"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    frmProperty& e = *editor;
    e.tabProperty->setCurrentIndex(1);
    e.cmdGetEntity[kGetOwner]->click();
    EXPECT_FALSE(e.picOwners->isHidden());
    EXPECT_FALSE(e.cmdOkCancel[0]->isEnabled()) << "no save while a choice is pending";
    EXPECT_TRUE(e.cmdOkCancel[1]->isEnabled());
    // While the list is open, OK, the owner frame and tabs 0 and 2 are disabled, and tab 1 stays
    // current.
    EXPECT_FALSE(e.fraOwner->isEnabled());
    EXPECT_EQ(e.tabProperty->currentIndex(), 1);
    EXPECT_FALSE(e.tabProperty->isTabEnabled(0));
    EXPECT_FALSE(e.tabProperty->isTabEnabled(2));
    EXPECT_EQ(e.grdOwners->rowCount(), 2);
    EXPECT_EQ(e.grdOwners->item(0, 0)->text(), "Birch Owners") << "by name";
    // Row 1 is the second owner, because the list is sorted by name.
    selectRow(e.grdOwners, 1);
    EXPECT_EQ(e.grdOwners->selectionModel()->selectedRows().size(), 1);
    // Label1[49] is hidden while the list is open and shown again after Use.
    EXPECT_TRUE(e.Label1[49]->isHidden()) << "the general partner's phone is out of the list's way";
    e.cmdGetEntity[kUseOwner]->click();
    EXPECT_TRUE(e.picOwners->isHidden());
    EXPECT_TRUE(e.cmdOkCancel[0]->isEnabled());
    EXPECT_FALSE(e.Label1[49]->isHidden());
    EXPECT_EQ(e.txtProperty[21]->text(), "Cedar Owners");
    EXPECT_EQ(gPropOwnerNumber, cedar);
    // The link is still Null here, which linkOf reads as 0.
    EXPECT_EQ(linkOf(prop, "PropOwnerNumber"), 0) << "nothing is written before OK";
    e.cmdOkCancel[0]->click();
    EXPECT_EQ(linkOf(prop, "PropOwnerNumber"), cedar);
    EXPECT_EQ(value("SELECT [PropOwnerName] FROM [Property]").toString(), "Cedar Owners");
}

TEST_F(EditorAffiliates, ADoubleClickUsesTheRowAndCancelOfTheEditorDropsTheLink) {
    const int company = managementCompany(QStringLiteral("Waco Management"));
    const int prop = property(QStringLiteral("Oak Court"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    editor->tabProperty->setCurrentIndex(2);
    editor->cmdGetEntity[kGetCompany]->click();
    // A double-click on any cell acts like Use on that row. Here column 1 is clicked.
    emit editor->grdMngmntComp->cellDoubleClicked(0, 1);
    EXPECT_TRUE(editor->picMngmntComp->isHidden());
    EXPECT_EQ(editor->txtProperty[39]->text(), "Waco Management");
    EXPECT_EQ(gPropMngmntNumber, company);
    // Cancel of the editor discards the link that was set by the double-click.
    editor->cmdOkCancel[1]->click();
    EXPECT_EQ(linkOf(prop, "PropMngmntNumber"), 0);
}

// Add and Edit open frmAddEditOwner with the matching gEntityEditMode. After the dialog saves, the
// list is reloaded with the saved row selected, and the property's link is left as it was.
TEST_F(EditorAffiliates, AddAndEditGoThroughTheDialogAndSelectTheSavedRow) {
    owner(QStringLiteral("Birch Owners"));
    const int prop = property(QStringLiteral("Oak Court"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    frmProperty& e = *editor;
    e.tabProperty->setCurrentIndex(1);
    e.cmdGetEntity[kGetOwner]->click();
    // expectDialog registers a callback to run when the named dialog opens. It must be set before
    // the click that opens the dialog.
    expectDialog(QStringLiteral("frmAddEditOwner"), [](QDialog& dialog) {
        EXPECT_EQ(gEntityEditMode, "Add");
        auto& owner = static_cast<frmAddEditOwner&>(dialog);
        owner.txtOwner[0]->setText(QStringLiteral("Aspen Owners"));
        owner.txtOwner[3]->setText(QStringLiteral("Tyler"));
        owner.cmdOkCancel[0]->click();
    });
    e.cmdGetEntity[kAddOwner]->click();
    ASSERT_EQ(e.grdOwners->rowCount(), 2);
    // The added owner sorts before the existing one.
    EXPECT_EQ(e.grdOwners->currentRow(), 0) << "the new row, first by name, is selected";
    EXPECT_EQ(e.grdOwners->item(0, 0)->text(), "Aspen Owners");
    EXPECT_FALSE(e.picOwners->isHidden()) << "the list stays open";
    EXPECT_EQ(e.txtProperty[21]->text(), "") << "an added row is not linked";

    selectRow(e.grdOwners, 1);
    expectDialog(QStringLiteral("frmAddEditOwner"), [](QDialog& dialog) {
        EXPECT_EQ(gEntityEditMode, "Edit");
        auto& owner = static_cast<frmAddEditOwner&>(dialog);
        EXPECT_EQ(owner.txtOwner[0]->text(), "Birch Owners");
        owner.txtOwner[3]->setText(QStringLiteral("Round Rock"));
        owner.cmdOkCancel[0]->click();
    });
    e.cmdGetEntity[kEditOwner]->click();
    EXPECT_EQ(e.grdOwners->currentRow(), 1);
    // Column 2 of the list shows the city, updated after the edit.
    EXPECT_EQ(e.grdOwners->item(1, 2)->text(), "Round Rock");
    e.cmdGetEntity[kCancelOwner]->click();
    EXPECT_TRUE(e.picOwners->isHidden());
    // Cancel of the list closes it. gPropOwnerNumber then holds the edited row's key.
    EXPECT_EQ(gPropOwnerNumber,
              value("SELECT [PropOwnerNumber] FROM [Owners] WHERE [PropLegalOwner] = 'Birch Owners'").toInt())
        << "the edited row's number stays, so the next Get opens on it";
    e.cmdOkCancel[1]->click();
}

// Deleting a row: the question, the warning that names the properties linking it, and the links
// removed with the row. The editor's own link goes only when the row really went.
TEST_F(EditorAffiliates, DeleteRemovesTheRowWithEveryLinkAfterBothQuestions) {
    const int gone = owner(QStringLiteral("Gone Owners"));
    const int keep = owner(QStringLiteral("Keep Owners"));
    const int prop = property(QStringLiteral("Oak Court"));
    const int other = property(QStringLiteral("Elm Place"));
    execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ?"), {gone});
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    frmProperty& e = *editor;
    e.tabProperty->setCurrentIndex(1);
    e.cmdGetEntity[kGetOwner]->click();
    ASSERT_EQ(e.grdOwners->currentRow(), 0) << "the list opens on the linked owner";

    ui->expectMsgBox(ui::vbNo, QStringLiteral("Do you want to delete the Owner 'Gone Owners'?"),
                     QStringLiteral("Verify Deletion"));
    e.cmdGetEntity[kDeleteOwner]->click();
    // The deletion question makes No its default button.
    EXPECT_EQ(ui->prompts().back().defaultButton(), ui::vbDefaultButton2);

    ui->expectMsgBox(ui::vbYes, QStringLiteral("'Gone Owners'?"), QStringLiteral("Verify Deletion"));
    // Cancel at the warning stops the deletion after Yes to the question.
    ui->expectMsgBox(ui::vbCancel,
                     QStringLiteral("The Owner 'Gone Owners' is referenced by the Properties:\r\n\r\nOak Court\r\nElm "
                                    "Place\r\n\r\nDeleting this Owner will remove the references"),
                     QStringLiteral("Verify Deletion"));
    e.cmdGetEntity[kDeleteOwner]->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 2);
    EXPECT_EQ(e.txtProperty[21]->text(), "Gone Owners") << "a cancelled deletion leaves the link";

    ui->expectMsgBox(ui::vbYes, QStringLiteral("'Gone Owners'?"), QStringLiteral("Verify Deletion"));
    // OK at the warning goes ahead: the row is deleted and both properties' links are cleared.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("referenced by the Properties"), QStringLiteral("Verify Deletion"));
    e.cmdGetEntity[kDeleteOwner]->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners] WHERE [PropOwnerNumber] = ?", {gone}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropOwnerNumber] IS NULL"), 2);
    // The list reloads with the remaining owner selected, and the editor's owner box is emptied.
    EXPECT_EQ(e.grdOwners->rowCount(), 1);
    EXPECT_EQ(e.grdOwners->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(e.txtProperty[21]->text(), "");

    ui->expectMsgBox(ui::vbYes, QStringLiteral("'Keep Owners'?"), QStringLiteral("Verify Deletion"));
    e.cmdGetEntity[kDeleteOwner]->click();  // linked by no property: no warning
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 0);
    e.cmdGetEntity[kCancelOwner]->click();
    // OK saves the editor's own link as cleared, matching the other property.
    e.cmdOkCancel[0]->click();
    EXPECT_EQ(linkOf(prop, "PropOwnerNumber"), 0);
    EXPECT_EQ(linkOf(other, "PropOwnerNumber"), 0);
    (void)keep;
}

// Clear of the general partner empties the frame's boxes and turns the required name yellow. The
// representative's box keeps its text. On OK the link is saved as 0 while the copied name column
// stays.
TEST_F(EditorAffiliates, ClearUnlinksAndEmptiesTheFrameButTheRepresentative) {
    const int gp = generalPartner(QStringLiteral("Partner LP"));
    const int prop = property(QStringLiteral("Oak Court"));
    execute(QStringLiteral("UPDATE [Property] SET [PropGpNumber] = ?, [PropGpName] = 'Partner LP'"), {gp});
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    editor->tabProperty->setCurrentIndex(1);
    // Index 1 is the general partner's Clear.
    editor->cmdClearEntity[1]->click();
    EXPECT_EQ(editor->txtProperty[30]->text(), "");
    EXPECT_EQ(editor->txtProperty[33]->text(), "");
    EXPECT_EQ(gFieldBackground(*editor->txtProperty[30]), kRequiredYellow);
    EXPECT_EQ(editor->txtProperty[5]->text(), "Ana") << "the representative's boxes keep their names";
    editor->cmdOkCancel[0]->click();
    // The cleared link is stored as 0, not Null.
    EXPECT_EQ(value("SELECT [PropGpNumber] FROM [Property]").toString(), "0");
    EXPECT_EQ(value("SELECT [PropGpName] FROM [Property]").toString(), "Partner LP");
}

// With no company rows, Use, Edit and Delete do nothing and the list stays open. Only Cancel at
// index 14 closes it.
TEST_F(EditorAffiliates, AnEmptyListOffersOnlyAddAndCancel) {
    const int prop = property(QStringLiteral("Oak Court"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    editor->tabProperty->setCurrentIndex(2);
    editor->cmdGetEntity[kGetCompany]->click();
    for (int index : {kUseCompany, 13, 17}) {  // Use, Edit, Delete: nothing happens, no prompt
        editor->cmdGetEntity[static_cast<std::size_t>(index)]->click();
    }
    EXPECT_FALSE(editor->picMngmntComp->isHidden());
    editor->cmdGetEntity[14]->click();
    EXPECT_TRUE(editor->picMngmntComp->isHidden());
    editor->cmdOkCancel[1]->click();
}
