// The affiliate tabs of the California property editor and their three dialogs: choosing and
// unlinking an affiliate, its marks, New, Edit and Delete, and the dialogs' checks.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ca_fixture.h"
#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "propertyeditor/frmAddEditOwnerCA.h"
#include "propertyeditor/frmPropertyCA.h"
#include "support/fixed_clock.h"
#include "support/layout_checks.h"

// The UPDATE has no WHERE clause, so both properties link the first owner, the partner and the
// company. The second owner is made with a null city.
class CAAffiliates : public CAEditorTest {
protected:
    void SetUp() override {
        stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")},
                   {QStringLiteral("CA-2011-002"), QStringLiteral("Birch Row")}});
        ada = owner(QStringLiteral("Ada Holdings"));
        bly = owner(QStringLiteral("Bly Partners"), QString());
        gp = generalPartner(QStringLiteral("Cole GP"));
        mc = managementCompany(QStringLiteral("Dale Management"));
        oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
        birch = property(QStringLiteral("Birch Row"), QStringLiteral("CA-2011-002"));
        execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ?, [PropOwnerName] = 'Ada Holdings', "
                               "[PropGpNumber] = ?, [PropGpName] = 'Cole GP', [PropMngmntNumber] = ?, "
                               "[PropMngmntName] = 'Dale Management'"),
                {ada, gp, mc});
    }
    // The owner dialog, filled and confirmed.
    void ownerDialog(const QString& name, const QString& city, const QString& state) {
        // The cast is sound only because expectDialog checks the object name first. Boxes 0, 2 and
        // 3 are the name, city and state, matching the order of the dialog's own checks.
        expectDialog(QStringLiteral("frmAddEditOwnerCA"), [name, city, state](QDialog& dialog) {
            auto* d = static_cast<frmAddEditOwnerCA*>(&dialog);
            d->box(0)->setText(name);
            d->box(2)->setText(city);
            d->box(3)->setText(state);
            d->cmdOkCancel[0]->click();
        });
    }
    void chooseFromList(QComboBox* list, const QString& name) { pick(list, name); }

    int ada = 0, bly = 0, gp = 0, mc = 0, oak = 0, birch = 0;
};

// A choice from a list changes the program-wide key at once, but the property row changes only
// when OK saves.
TEST_F(CAAffiliates, TheLinkedAffiliatesShowAndAChoiceIsLinkedOnlyByOK) {
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    frmPropertyCA& e = *editor;
    EXPECT_EQ(e.dboOwner->currentText(), "Ada Holdings");
    EXPECT_EQ(e.txtOwnerCity->text(), "Fresno");
    EXPECT_EQ(e.txtOwnerFullName->text(), "Ona Owner");
    EXPECT_EQ(e.dboGeneralPartner->currentText(), "Cole GP");
    EXPECT_EQ(e.dboMngmntCompany->currentText(), "Dale Management");
    EXPECT_TRUE(e.cmdMngmntOwner[4]->isEnabled());

    chooseFromList(e.dboOwner, QStringLiteral("Bly Partners"));
    EXPECT_EQ(gPropOwnerNumber, bly);
    EXPECT_EQ(gFieldBackground(*e.txtOwnerCity), kRequestedBlue) << "an owner without a city is marked";
    EXPECT_EQ(field(oak, "PropOwnerNumber"), QString::number(ada)) << "nothing is linked before OK";

    // A text that names no owner changes no link.
    e.dboOwner->setEditText(QStringLiteral("Nobody Such"));
    // A text that matches no list entry leaves the chosen owner's key as it was.
    e.affiliateList_Choose(affiliates::Kind::Owner);
    EXPECT_EQ(gPropOwnerNumber, bly);

    // "[NONE]" unlinks the company. The list shows empty text, its Edit button is disabled, and
    // the empty field is marked blue.
    chooseFromList(e.dboMngmntCompany, QStringLiteral("[NONE]"));
    EXPECT_EQ(e.dboMngmntCompany->currentText(), "");
    EXPECT_EQ(gPropMngmntNumber, 0);
    EXPECT_FALSE(e.cmdMngmntOwner[1]->isEnabled());
    EXPECT_EQ(gFieldBackground(*e.dboMngmntCompany), kRequestedBlue);
    // The empty company makes OK ask about missing affiliates. The answer Yes saves and closes the
    // editor.
    okWithoutAffiliates(e);
    ASSERT_FALSE(e.isVisible());
    EXPECT_EQ(field(oak, "PropOwnerNumber"), QString::number(bly));
    EXPECT_EQ(field(oak, "PropOwnerName"), "Bly Partners");
    // The unlinked company is stored as number 0 with an empty name, while the partner's link is
    // left as it was.
    EXPECT_EQ(field(oak, "PropMngmntNumber"), "0");
    EXPECT_EQ(field(oak, "PropMngmntName"), "");
    EXPECT_EQ(field(oak, "PropGpNumber"), QString::number(gp));
}

TEST_F(CAAffiliates, NewAndEditShowTheSavedRowAndARenameReachesEveryLinkedProperty) {
    // The fixed clock makes the new row's RecordDate and the property's FileSavedDate exact
    // values. New (button 3) opens the dialog in "Add" mode, and the state typed in lower case
    // shows in upper case. The new owner is chosen, but the stored property keeps its old owner.
    const FixedClock clock(QDateTime(QDate(2025, 7, 1), QTime(8, 30)));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    frmPropertyCA& e = *editor;
    ownerDialog(QStringLiteral("Eve Trust"), QStringLiteral("Davis"), QStringLiteral("ca"));
    e.cmdMngmntOwner[3]->click();
    EXPECT_EQ(gEntityEditMode, "Add");
    EXPECT_EQ(e.dboOwner->currentText(), "Eve Trust");
    EXPECT_EQ(e.txtOwnerState->text(), "CA");
    const int eve = gPropOwnerNumber;
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners] WHERE [PropLegalOwner] = 'Eve Trust' AND [RecordSource] = "
                    "'Original' AND [RecordDate] = '2025-07-01'"),
              1);
    EXPECT_EQ(field(oak, "PropOwnerNumber"), QString::number(ada));

    gPropOwnerNumber = ada;
    chooseFromList(e.dboOwner, QStringLiteral("Ada Holdings"));
    ownerDialog(QStringLiteral("ADA HOLDINGS"), QStringLiteral("Fresno"), QStringLiteral("CA"));
    // Edit (button 4) renames the owner. BINARY collation makes the count see letter case, so the
    // two rows found prove that both linked properties took the new spelling, and the rename
    // stamped FileSavedDate with the clock's time.
    e.cmdMngmntOwner[4]->click();
    EXPECT_EQ(e.dboOwner->currentText(), "ADA HOLDINGS") << "a change of letter case alone is a rename";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropOwnerName] = 'ADA HOLDINGS' COLLATE BINARY"), 2);
    EXPECT_EQ(field(oak, "FileSavedDate"), "2025-07-01 08:30:00");
    EXPECT_NE(eve, ada);
    e.cmdOKCancel[1]->click();
}

TEST_F(CAAffiliates, DeleteAsksWhenPropertiesLinkTheAffiliateAndUnlinksThemAll) {
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    frmPropertyCA& e = *editor;
    // Delete (button 5) on an owner two stored properties link asks first. No keeps the row and
    // the selection.
    ui->expectMsgBox(ui::vbNo,
                     QStringLiteral("There are (2) Properties in the current Report file associated with this "
                                    "Owner.\r\n\r\nDeleting this Owner will remove the link to any Owner in those "
                                    "Properties.\r\n\r\nAre you sure you want to DELETE the Owner 'Ada Holdings'?"),
                     QStringLiteral("Verify Deletion"));
    e.cmdMngmntOwner[5]->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 2);
    EXPECT_EQ(e.dboOwner->currentText(), "Ada Holdings");

    ui->expectMsgBox(ui::vbYes, QStringLiteral("There are (2) Properties"));
    e.cmdMngmntOwner[5]->click();
    // Yes removes that one owner and leaves each of its properties with a null number and an empty
    // name. The partner links stay. The editor's owner fields are emptied, Delete is disabled and
    // the key is 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners] WHERE [PropOwnerNumber] = ?", {ada}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 1) << "exactly the chosen owner goes";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropOwnerNumber] IS NULL AND [PropOwnerName] = ''"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropGpNumber] = ?", {gp}), 2);
    EXPECT_EQ(e.dboOwner->currentText(), "");
    EXPECT_EQ(e.txtOwnerCity->text(), "");
    EXPECT_FALSE(e.cmdMngmntOwner[5]->isEnabled());
    EXPECT_EQ(gPropOwnerNumber, 0);

    chooseFromList(e.dboOwner, QStringLiteral("Bly Partners"));
    // No answer is queued here, so any question at this point would fail the test as an unexpected
    // prompt.
    e.cmdMngmntOwner[5]->click();  // linked by no stored property: no question
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 0);
    e.cmdOKCancel[1]->click();
}

TEST_F(CAAffiliates, TheMarksAndTheHelpFollowTheTabs) {
    // Linking the owner without a city marks the city field, and the HUD bar at index 1 turns blue
    // while the one at index 0 does not.
    execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ? WHERE [PropNumber] = ?"), {bly, oak});
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    frmPropertyCA& e = *editor;
    EXPECT_EQ(gFieldBackground(*e.txtOwnerCity), kRequestedBlue);
    EXPECT_TRUE(e.shpHUDBar[1]->styleSheet().contains(kRequestedBlue.name()));
    EXPECT_FALSE(e.shpHUDBar[0]->styleSheet().contains(kRequestedBlue.name()));
    // The help button toggles the help text, and every affiliate button is disabled while the help
    // shows.
    e.cmdAffiliateHelp->click();
    EXPECT_TRUE(e.txtAffiliateHelp->isVisible());
    for (QPushButton* button : e.cmdMngmntOwner) {
        EXPECT_FALSE(button->isEnabled());
    }
    e.cmdAffiliateHelp->click();
    EXPECT_FALSE(e.txtAffiliateHelp->isVisible());
    for (QPushButton* button : e.cmdMngmntOwner) {
        EXPECT_TRUE(button->isEnabled());
    }
    e.cmdOKCancel[1]->click();
}

class CAAffiliateDialog : public CAEditorTest {
protected:
    // The dialog reads the mode and the owner key when it is built, so both are set first. It is
    // shown without a modal run so that clicks and visibility can be checked directly.
    std::unique_ptr<frmAddEditOwnerCA> open(const QString& mode, int key = 0) {
        gEntityEditMode = mode;
        gPropOwnerNumber = key;
        auto dialog = std::make_unique<frmAddEditOwnerCA>();
        dialog->show();
        return dialog;
    }
};

TEST_F(CAAffiliateDialog, OKWantsANameACityAndAValidState) {
    auto dialog = open(QStringLiteral("Add"));
    EXPECT_EQ(dialog->windowTitle(), "Add/Edit Owner Information");
    EXPECT_EQ(gFieldBackground(*dialog->box(0)), kRequiredYellow);
    // The checks fire in this order, each row filling one more box (-1 fills none). After only the
    // name is given, OK asks for the city. Each refusal keeps the dialog open, and no row is
    // written until every check passes.
    const std::tuple<int, const char*, const char*, const char*> steps[] = {
        {-1, "", "Please enter the NAME of the Legal Owner.", "Missing Information"},
        {0, "Gale Homes", "Please enter the CITY the Legal Owner is located in.", "Missing Information"},
        {2, "Napa", "Please enter the STATE the Legal Owner is located in.", "Missing Information"},
        {3, "XX", "Please enter a valid state.", "Invalid Entry"},
    };
    for (const auto& [box, text, message, title] : steps) {
        if (box >= 0) {
            dialog->box(box)->setText(QString::fromLatin1(text));
        }
        ui->expectMsgBox(ui::vbOK, QString::fromLatin1(message), QString::fromLatin1(title));
        dialog->cmdOkCancel[0]->click();
        EXPECT_TRUE(dialog->isVisible()) << message;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 0);
    // A valid state typed in lower case is accepted and stored in upper case, and the saved name
    // is copied into gPropOwnerName.
    dialog->box(3)->setText(QStringLiteral("ca"));
    dialog->cmdOkCancel[0]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(value("SELECT [PropOwnerState] FROM [Owners]").toString(), "CA");
    EXPECT_EQ(gPropOwnerName, "Gale Homes");
    expectNothingCutOff(*dialog);
}

TEST_F(CAAffiliateDialog, ANameAnotherRowBearsIsAskedWhenAddingAndRefusedWhenRenaming) {
    const int ada = owner(QStringLiteral("Ada Holdings"));
    owner(QStringLiteral("Bly Partners"));
    auto dialog = open(QStringLiteral("Add"));
    for (int box : {0, 2, 3}) {
        dialog->box(box)->setText(box == 0   ? QStringLiteral("ada holdings")
                                  : box == 2 ? QStringLiteral("Napa")
                                             : QStringLiteral("CA"));
    }
    // Adding a name another owner bears, differing only in letter case, asks before adding. No
    // keeps the dialog open, and a second OK asks again. Yes adds the row, after which the count
    // finds two owners by that name.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("There is already an Owner record with the name 'ada holdings'"),
                     QStringLiteral("Duplicate Entry"));
    dialog->cmdOkCancel[0]->click();
    EXPECT_TRUE(dialog->isVisible());
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Only add a new owner with the same name"));
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners] WHERE [PropLegalOwner] = 'Ada Holdings'"), 2);

    dialog = open(QStringLiteral("Edit"), ada);
    EXPECT_EQ(dialog->box(0)->text(), "Ada Holdings");
    dialog->box(0)->setText(QStringLiteral("Bly Partners"));
    // In Edit mode the name of a different owner is refused outright with an OK-only box, not
    // asked about. Cancel then closes the dialog with the key and the other row unchanged.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("The Owner: 'Bly Partners' already exists in the report file."),
                     QStringLiteral("Duplicate Entry"));
    dialog->cmdOkCancel[0]->click();
    EXPECT_TRUE(dialog->isVisible());
    dialog->cmdOkCancel[1]->click();
    EXPECT_EQ(gPropOwnerNumber, ada) << "Cancel leaves the variables";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners] WHERE [PropLegalOwner] = 'Bly Partners'"), 1);
}
