// The dialogs that add or edit an owner, a general partner or a management company.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "editor_fixture.h"
#include "propertyeditor/frmAddEditGenPartner.h"
#include "propertyeditor/frmAddEditMngmntComp.h"
#include "propertyeditor/frmAddEditOwner.h"
#include "support/fixed_clock.h"
#include "support/layout_checks.h"

namespace {

// Sets the global edit mode before constructing the dialog, because the dialogs pick add or edit
// from gEntityEditMode as they open. It then shows the dialog and drains the event queue so work
// queued at show time has run before the test looks at it. The caller owns the dialog, which is
// destroyed when the pointer leaves scope.
template <class Dialog>
std::unique_ptr<Dialog> openDialog(const QString& mode) {
    gEntityEditMode = mode;
    auto dialog = std::make_unique<Dialog>();
    dialog->show();
    // Without this, handlers queued by show() would still be pending when the test reads boxes or
    // visibility.
    QApplication::processEvents();
    return dialog;
}

}  // namespace

// Adds nothing to PropertyEditorTest. The fixture supplies the report file, the row helpers
// (property, owner, generalPartner, managementCompany), the query helpers value, count and
// execute, and the ui stub that answers message boxes.
class AffiliateDialogs : public PropertyEditorTest {};

// An owner added with only a name is stored with the name exactly as typed. The added row gets its
// record stamps, and its new key is handed back through gPropOwnerNumber.
TEST_F(AffiliateDialogs, AnAddWithOnlyANameWritesTheRowAndAnswersItsKey) {
    // The clock is pinned so that the row's date stamp and the property's saved time can be
    // compared as exact strings.
    const FixedClock clock(QDateTime(QDate(2025, 2, 3), QTime(9, 15)));
    gPropNumber = property(QStringLiteral("Oak Court"));
    // Zero beforehand means a positive key after OK can only have come from the dialog's save.
    gPropOwnerNumber = 0;
    auto dialog = openDialog<frmAddEditOwner>(QStringLiteral("Add"));
    EXPECT_EQ(dialog->windowTitle(), "Add/Edit Owner Information");
    dialog->txtOwner[0]->setText(QStringLiteral("  Oak Holdings"));
    dialog->cmdOkCancel[0]->click();
    // A dialog that saved successfully hides itself. The queries below each expect the one owner
    // row.
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_GT(gPropOwnerNumber, 0);
    EXPECT_EQ(value("SELECT [PropLegalOwner] FROM [Owners] WHERE [PropOwnerNumber] = ?", {gPropOwnerNumber}).toString(),
              "  Oak Holdings")
        << "taken as typed";
    EXPECT_EQ(value("SELECT [RecordSource] FROM [Owners]").toString(), "Original");
    EXPECT_EQ(value("SELECT [RecordDate] FROM [Owners]").toString(), "2025-02-03");
    // An optional box left empty is stored as Null, not as an empty string.
    EXPECT_TRUE(value("SELECT [PropOwnerCity] FROM [Owners]").isNull());
    // Saving an owner also stamps the current property's FileSavedDate with date and time.
    // RecordDate on the owner holds the date alone.
    EXPECT_EQ(value("SELECT [FileSavedDate] FROM [Property]").toString(), "2025-02-03 09:15:00");
}

TEST_F(AffiliateDialogs, WithoutANameNothingIsWrittenAndTheDialogStays) {
    const struct {
        const char* text;
        // A factory returning the shared base frmAddEditAffiliate lets one loop drive all three
        // dialog types.
        std::function<std::unique_ptr<frmAddEditAffiliate>()> open;
    } cases[] = {
        {"Please enter the name of the Legal Owner.", [] { return openDialog<frmAddEditOwner>("Add"); }},
        {"Please enter the name of the General Partner.", [] { return openDialog<frmAddEditGenPartner>("Add"); }},
        {"Please enter the name of the Management Company.", [] { return openDialog<frmAddEditMngmntComp>("Add"); }},
    };
    for (const auto& c : cases) {
        auto dialog = c.open();
        // The expected prompt is registered before the click that raises it. The stub answers it
        // with OK and checks its text and title.
        ui->expectMsgBox(ui::vbOK, QString::fromLatin1(c.text), QStringLiteral("Missing Data"));
        dialog->cmdOkCancel[0]->click();
        // After the message the dialog stays open so the user can supply the name. Button 1 is
        // Cancel.
        EXPECT_TRUE(dialog->isVisible());
        dialog->cmdOkCancel[1]->click();
        EXPECT_FALSE(dialog->isVisible());
    }
    // Summing the three table counts checks in one query that none of the three dialogs wrote a
    // row.
    EXPECT_EQ(count("SELECT (SELECT COUNT(*) FROM [Owners]) + (SELECT COUNT(*) FROM [GeneralPartners]) + "
                    "(SELECT COUNT(*) FROM [MngmntCompany])"),
              0);
}

// Edit mode loads the row named by gPropGpNumber into the boxes. Cancel discards the changes; OK
// updates the same row in place.
TEST_F(AffiliateDialogs, AnEditShowsTheRowAndCancelKeepsItAndTheKey) {
    const int gp = generalPartner(QStringLiteral("Partner LP"));
    // A salutation is set directly so that the combo box can be checked for the stored value when
    // the dialog loads.
    execute(QStringLiteral("UPDATE [GeneralPartners] SET [PropGPSalutation] = 'Dr.'"));
    gPropGpNumber = gp;
    {
        auto dialog = openDialog<frmAddEditGenPartner>(QStringLiteral("Edit"));
        EXPECT_EQ(dialog->txtGenPartner[0]->text(), "Partner LP");
        EXPECT_EQ(dialog->txtGenPartner[10]->text(), "Ana");
        EXPECT_EQ(dialog->cboSalutation->currentText(), "Dr.");
        EXPECT_EQ(dialog->cboSalutation->count(), 7);
        dialog->txtGenPartner[3]->setText(QStringLiteral("Plano"));
        // reject() is the QDialog slot that Esc runs. The city typed in box 3 must not reach the
        // table.
        dialog->reject();  // Esc
        EXPECT_FALSE(dialog->isVisible());
    }
    // The city is still the one the generalPartner helper stored, and the key global is untouched.
    EXPECT_EQ(value("SELECT [PropGPCity] FROM [GeneralPartners]").toString(), "Dallas");
    EXPECT_EQ(gPropGpNumber, gp);

    auto dialog = openDialog<frmAddEditGenPartner>(QStringLiteral("Edit"));
    // The salutation is taken from the combo box's edit text, so a value outside its seven entries
    // is still saved.
    dialog->cboSalutation->setEditText(QStringLiteral("Hon."));
    dialog->txtGenPartner[3]->setText(QStringLiteral("Plano"));
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(value("SELECT [PropGPCity] FROM [GeneralPartners]").toString(), "Plano");
    EXPECT_EQ(value("SELECT [PropGPSalutation] FROM [GeneralPartners]").toString(), "Hon.") << "as typed";
    // An edit updates the existing row and adds no second one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GeneralPartners]"), 1);
    EXPECT_EQ(gPropGpNumber, gp);
}

// The mode string is compared exactly, so "edit" in lower case opens an empty add dialog. An edit
// whose row has been deleted reports this and closes during load.
TEST_F(AffiliateDialogs, OnlyTheExactEditModeEditsAndAGoneRowIsTold) {
    const int company = managementCompany(QStringLiteral("Waco Management"));
    gPropMngmntNumber = company;
    auto dialog = openDialog<frmAddEditMngmntComp>(QStringLiteral("edit"));
    EXPECT_EQ(dialog->txtMngmntComp[0]->text(), "") << "any other mode adds";
    // Cancel, so the add opened by the wrong mode writes nothing.
    dialog->cmdOkCancel[1]->click();

    // The stored key now points at no row.
    execute(QStringLiteral("DELETE FROM [MngmntCompany]"));
    // The message is raised while the dialog loads, so it is expected before openDialog is called.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("no longer in the report file"), QStringLiteral("Missing Data"));
    dialog = openDialog<frmAddEditMngmntComp>(QStringLiteral("Edit"));
    // unloaded() reports that the dialog closed itself while opening.
    EXPECT_TRUE(dialog->unloaded());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AffiliateDialogs, RequiredBoxesAreYellowWhileEmptyAndTheStateIsCapitalised) {
    auto owner = openDialog<frmAddEditOwner>(QStringLiteral("Add"));
    auto partner = openDialog<frmAddEditGenPartner>(QStringLiteral("Add"));
    // Which boxes are required differs by dialog: box 6 is optional on the owner but required on
    // the general partner.
    EXPECT_NE(gFieldBackground(*owner->txtOwner[6]), kRequiredYellow) << "the owner's phone is optional";
    EXPECT_EQ(gFieldBackground(*partner->txtGenPartner[6]), kRequiredYellow);
    EXPECT_EQ(gFieldBackground(*partner->txtGenPartner[12]), kRequiredYellow);
    EXPECT_NE(gFieldBackground(*partner->txtGenPartner[11]), kRequiredYellow);
    // The colour follows the text on every change, not only when focus leaves. One character
    // clears the yellow and emptying the box brings it back.
    partner->txtGenPartner[3]->setText(QStringLiteral("D"));
    EXPECT_NE(gFieldBackground(*partner->txtGenPartner[3]), kRequiredYellow);
    partner->txtGenPartner[3]->clear();
    EXPECT_EQ(gFieldBackground(*partner->txtGenPartner[3]), kRequiredYellow);

    partner->txtGenPartner[4]->setText(QStringLiteral("tx"));
    // The FocusOut is sent to box 7, not to the state box 4, yet box 4 is upper-cased.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(partner->txtGenPartner[7], &leave);
    EXPECT_EQ(partner->txtGenPartner[4]->text(), "TX") << "whichever box is left";
    // The state box holds two characters and box 11 holds three.
    EXPECT_EQ(partner->txtGenPartner[4]->maxLength(), 2);
    EXPECT_EQ(partner->txtGenPartner[11]->maxLength(), 3);
    owner->cmdOkCancel[1]->click();
    partner->cmdOkCancel[1]->click();
}

// expectNothingCutOff checks each dialog's text against the space its widgets get. Both dialogs
// are opened in add mode, so the check runs on the empty form.
TEST_F(AffiliateDialogs, NoTextIsCutOff) {
    auto owner = openDialog<frmAddEditOwner>(QStringLiteral("Add"));
    expectNothingCutOff(*owner);
    auto company = openDialog<frmAddEditMngmntComp>(QStringLiteral("Add"));
    expectNothingCutOff(*company);
    owner->cmdOkCancel[1]->click();
    company->cmdOkCancel[1]->click();
}
