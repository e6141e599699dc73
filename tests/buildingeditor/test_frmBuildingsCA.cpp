// The California building window offscreen: a new building starts with the property's state, the
// BIN box is cleaned and formatted when a box is left, and OK stores or refuses as the RAZ window.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "building_fixture.h"
#include "buildingeditor/frmBuildingsCA.h"
#include "common/globals.h"
#include "support/layout_checks.h"

namespace {

// Each test starts with one CA property, Vista Del Mar, made current, holding building CA-10-14001
// with household 101. The tests that need other rows add them on top of this.
class CABuildingWindow : public BuildingTest {
protected:
    // The property is made current before its building and household are added, so any form a test
    // makes finds it through the program-wide keys.
    void SetUp() override {
        BuildingTest::SetUp();
        propNumber = addProperty("Vista Del Mar", "CA");
        makeCurrent(propNumber);
        addBuilding(propNumber, "CA-10-14001");
        addHousehold(propNumber, "CA-10-14001", "101");
    }
    // Sets the two program-wide values the form reads when it is constructed: the add or edit mode
    // and the BIN to edit, which is empty for Add. Every test calls it before it makes a
    // frmBuildingsCA.
    void openFor(const QString& mode, const QString& bin = {}) {
        gAddEditMode = mode;
        gBldgNumber = bin;
    }
    // Reads one column of the stored building row as text. The column name is put into the SQL
    // text with arg, and the BIN is bound as a parameter.
    QString stored(const QString& bin, const QString& field) {
        return scalar(QStringLiteral("SELECT [%1] FROM [Buildings] WHERE [BldgNumber] = ?").arg(field), {bin})
            .toString();
    }
};

// In Add mode the BIN box and box 3 both start with the property's state, and the cursor sits
// after the two letters. The saved row then carries the formatted BIN and the label's project ID,
// and the program-wide building keys move to the new building.
TEST_F(CABuildingWindow, ANewBuildingStartsWithTheStateAndIsStoredFormatted) {
    openFor("Add");
    frmBuildingsCA form;
    const int result = run<frmBuildingsCA>(form, [](frmBuildingsCA& f) {
        EXPECT_EQ(f.lblCTCAC_ID->text(), "P-Vis");
        EXPECT_EQ(f.lblProperty->text(), "Vista Del Mar");
        EXPECT_EQ(f.lblIncomeAveraging->text(), "Income Averaging");
        EXPECT_EQ(f.txtBuilding[0]->text(), "CA");
        EXPECT_EQ(f.txtBuilding[3]->text(), "CA");
        EXPECT_EQ(f.txtBuilding[0]->cursorPosition(), 2);
        // "CA" alone fails the BIN check, so the box opens blue, like the other empty boxes the
        // window asks for.
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::attentionBlue()) << "a bare state code fails";
        for (int index : {1, 2, 4}) {
            EXPECT_EQ(background(f.txtBuilding[index]), BuildingForm::attentionBlue()) << index;
        }
        expectNothingCutOff(f);
        // Typing a lowercase BIN without dashes clears the blue at once. The BIN becomes
        // CA-10-14002 only when some box is left, here the street box.
        f.txtBuilding[0]->setText("ca1014002");
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::windowBackground());
        f.txtBuilding[1]->setText("9 Ocean Ave");
        leaveBox(f.txtBuilding[1]);
        EXPECT_EQ(f.txtBuilding[0]->text(), "CA-10-14002") << "leaving any box formats the BIN";
        f.txtBuilding[2]->setText("Santa Cruz");
        f.txtBuilding[4]->setText("95060");
        // Option index 1 is stored as TaxCreditValue 2: the stored value is the index plus one, as
        // the edit test's stored 3 checking option 2 also shows.
        f.optTaxCreditValue[1]->setChecked(true);
        f.cmdOKCancel[0]->click();
    });
    // The save shows no message box at all, and gDataChanged is set.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(ui->messageTexts(), QStringList());
    EXPECT_EQ(stored("CA-10-14002", "BldgStreetAddress"), "9 Ocean Ave");
    EXPECT_EQ(stored("CA-10-14002", "BldgState"), "CA");
    EXPECT_EQ(stored("CA-10-14002", "TaxCreditValue"), "2");
    EXPECT_EQ(stored("CA-10-14002", "ProjectID"), "P-Vis");
    EXPECT_EQ(gBldgNumber, "CA-10-14002");
    EXPECT_EQ(gBldgState.toString(), "CA");
    EXPECT_TRUE(gDataChanged);
}

// The election shown: the building's own where it has one, else the property's, else none.
TEST_F(CABuildingWindow, TheElectionShownIsTheBuildingsOrElseThePropertys) {
    // With every building's designation cleared, CA-10-14001 falls back to the property's
    // election. The added CA-10-14002 then gets its own stored 99, which is shown as "Average
    // Income" whatever the property holds.
    execute("UPDATE [Buildings] SET [FederalIncomeDesignation] = NULL");
    addBuilding(propNumber, "CA-10-14002");
    execute("UPDATE [Buildings] SET [FederalIncomeDesignation] = 99 WHERE [BldgNumber] = 'CA-10-14002'");
    const struct {
        const char* mode;
        const char* bin;
        short propertyElection;
        const char* shown;
    } cases[] = {
        {"Add", "", 50, "20/50"},
        {"Add", "", 0, "Income Averaging"},
        {"Edit", "CA-10-14001", 60, "40/60"},
        {"Edit", "CA-10-14001", 0, "Income Averaging"},
        {"Edit", "CA-10-14002", 50, "Average Income"},
    };
    // gMinSetAsideElection is set before each form is made because the label is filled while the
    // form loads. Cancel closes each form so the next case starts fresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.bin);
        gMinSetAsideElection = c.propertyElection;
        openFor(c.mode, c.bin);
        frmBuildingsCA form;
        run<frmBuildingsCA>(form, [&c](frmBuildingsCA& f) {
            EXPECT_EQ(f.lblIncomeAveraging->text(), c.shown);
            f.cmdOKCancel[1]->click();
        });
    }
}

// TaxCreditValue and BINFormatStatus are updated on every building, which here is only
// CA-10-14001.
TEST_F(CABuildingWindow, AnEditShowsTheStoredBuildingAndARenumberingTakesItsHouseholdsAlong) {
    execute("UPDATE [Buildings] SET [TaxCreditValue] = 3, [BINFormatStatus] = 'X', [PlacedInService] = '2011-05-01'");
    openFor("Edit", "CA-10-14001");
    frmBuildingsCA form;
    run<frmBuildingsCA>(form, [](frmBuildingsCA& f) {
        EXPECT_EQ(f.lblIncomeAveraging->text(), "40/60");
        EXPECT_TRUE(f.optTaxCreditValue[2]->isChecked());
        // With BINFormatStatus 'X' stored, the box opens blue although CA-10-14001 is well formed.
        // Renumbering to a good BIN stores the status empty.
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::attentionBlue());
        // Spaces between the parts are turned into dashes when the box is left.
        f.txtBuilding[0]->setText("CA 10 14009");
        leaveBox(f.txtBuilding[0]);
        EXPECT_EQ(f.txtBuilding[0]->text(), "CA-10-14009");
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::windowBackground());
        f.cmdOKCancel[0]->click();
    });
    // Each of the six counts of rows under the new BIN is 1, so the household and the rows tied to
    // it followed the building to CA-10-14009.
    EXPECT_EQ(childrenOf(propNumber, "CA-10-14009"), (Children{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stored("CA-10-14009", "BINFormatStatus"), "");
    EXPECT_EQ(stored("CA-10-14009", "PlacedInService"), "2011-05-01") << "fields the window does not show are kept";
    // The election shown as "40/60" is stored as 60.
    EXPECT_EQ(stored("CA-10-14009", "FederalIncomeDesignation"), "60");
    EXPECT_EQ(gBldgNumber, "CA-10-14009");
}

// Typing checks only letters and length, so "XX-08-10101" stays white until leaving the box checks
// the state code. MD is accepted although the property is in CA, and the leading space is trimmed.
TEST_F(CABuildingWindow, LeavingTheBINBoxChecksItWithoutAMessage) {
    openFor("Add");
    frmBuildingsCA form;
    run<frmBuildingsCA>(form, [](frmBuildingsCA& f) {
        f.txtBuilding[0]->setText("XX-08-10101");
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::windowBackground()) << "typing checks letters and length";
        leaveBox(f.txtBuilding[0]);
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::attentionBlue()) << "leaving checks the state code";
        f.txtBuilding[0]->setText(" MD-08-10101");
        leaveBox(f.txtBuilding[0]);
        EXPECT_EQ(f.txtBuilding[0]->text(), "MD-08-10101");
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::windowBackground());
        f.txtBuilding[0]->clear();
        // An empty BIN is shown in the required yellow, not the attention blue.
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::requiredYellow());
        f.txtBuilding[2]->setText("Davis");
        EXPECT_EQ(background(f.txtBuilding[2]), BuildingForm::windowBackground());
        // The zip box drops every key that is not a digit, so "95a6/1 6" becomes 95616.
        typeKeys(f.txtBuilding[4], "95a6/1 6");
        EXPECT_EQ(f.txtBuilding[4]->text(), "95616");
        f.cmdOKCancel[1]->click();
    });
    EXPECT_EQ(ui->messageTexts(), QStringList());
}

// expectShown only queues the clicks; they run when showModal at the end shows the form. That is
// why the message-box answers can be scripted after the clicks. The answers are used in the order
// the boxes appear.
TEST_F(CABuildingWindow, OKRefusesAnEmptyBINADuplicateAndAnUnkeptFormat) {
    openFor("Add");
    frmBuildingsCA form;
    expectShown<frmBuildingsCA>(form, [](frmBuildingsCA& f) {
        f.txtBuilding[0]->clear();
        f.cmdOKCancel[0]->click();
        // A lowercase "ca-10-14001" is still refused as a duplicate of the existing CA-10-14001.
        f.txtBuilding[0]->setText("ca-10-14001");
        f.txtBuilding[1]->setText("9 Ocean Ave");
        f.txtBuilding[2]->setText("Davis");
        f.cmdOKCancel[0]->click();
        // A BIN one digit short first gets the eight-digit notice, then a question. No keeps the
        // window open, and Yes, given later, lets it through.
        f.txtBuilding[0]->setText("CA-10-1400");
        f.cmdOKCancel[0]->click();
        EXPECT_TRUE(f.isVisible());
        // Clearing the city makes the missing-information question appear after the format
        // question. Answering Yes saves the row with BINFormatStatus 'X'.
        f.txtBuilding[2]->clear();
        f.cmdOKCancel[0]->click();
    });
    ui->expectMsgBox(ui::vbOK, "Please enter a 'BIN'.", "Missing Information");
    ui->expectMsgBox(ui::vbOK, "Bldg: CA-10-14001 already exists.", "Duplicate Building");
    ui->expectMsgBox(ui::vbOK, "'8' digits long", "Invalid BIN Format");
    ui->expectMsgBox(ui::vbNo, "The BIN: 'CA-10-1400' is not correctly formatted", "Invalid BIN Format");
    ui->expectMsgBox(ui::vbOK, "'8' digits long", "Invalid BIN Format");
    ui->expectMsgBox(ui::vbYes, "not correctly formatted", "Invalid BIN Format");
    ui->expectMsgBox(ui::vbYes, "Information highlighted in BLUE", "Missing HUD Requested Information");
    EXPECT_EQ(ui::showModal(form), QDialog::Accepted);
    EXPECT_EQ(stored("CA-10-1400", "BINFormatStatus"), "X");
}

TEST_F(CABuildingWindow, WithoutASiteStateANewBuildingKeepsCA) {
    // With the site state set to Null, a new building falls back to "CA" and no message box is
    // shown.
    execute("UPDATE [Property] SET [PropSiteState] = NULL WHERE [PropNumber] = ?", {propNumber});
    makeCurrent(propNumber);
    openFor("Add");
    frmBuildingsCA form;
    run<frmBuildingsCA>(form, [](frmBuildingsCA& f) {
        EXPECT_EQ(f.txtBuilding[0]->text(), "CA");
        EXPECT_EQ(f.txtBuilding[3]->text(), "CA");
        f.cmdOKCancel[1]->click();
    });
    EXPECT_EQ(ui->messageTexts(), QStringList());
}

// A BIN that is not in the file shows one message and leaves the form unloaded.
TEST_F(CABuildingWindow, AGoneBuildingOrPropertyIsNotShown) {
    openFor("Edit", "CA-10-19999");
    ui->expectMsgBox(ui::vbOK, "Bldg: CA-10-19999 is no longer in the report file", "Building Not Found");
    frmBuildingsCA gone;
    EXPECT_FALSE(gone.isLoaded());

    openFor("Add");
    // A property number absent from the file also leaves the form unloaded, but adds no second
    // message.
    gPropNumber = propNumber + 100;
    frmBuildingsCA noProperty;
    EXPECT_FALSE(noProperty.isLoaded());
    EXPECT_EQ(ui->messageTexts().size(), 1) << "a missing property closes the window without a word";
}

// The help button opens Buildings.pdf in the program's Guide folder. The format help is a toggle:
// while its text is shown, OK, Cancel and the help button are disabled, and a second click enables
// them again.
TEST_F(CABuildingWindow, TheHelpButtonsAndTheFormatHelp) {
    openFor("Edit", "CA-10-14001");
    frmBuildingsCA form;
    run<frmBuildingsCA>(form, [this](frmBuildingsCA& f) {
        f.cmdHelp[1]->click();
        EXPECT_EQ(ui->shellOpened(), QStringList{paths::fromPath(program.path() / "Guide" / "Buildings.pdf")});
        f.cmdFormatHelp->click();
        EXPECT_TRUE(f.txtHelp->toPlainText().contains("CA-10-14001,   CA-10-14002,   CA-10-14003 etc."));
        for (QPushButton* button : {f.cmdOKCancel[0], f.cmdOKCancel[1], f.cmdHelp[1]}) {
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        }
        f.cmdFormatHelp->click();
        EXPECT_TRUE(f.cmdOKCancel[1]->isEnabled());
        f.cmdOKCancel[1]->click();
    });
    // Cancel after viewing help leaves gDataChanged unset.
    EXPECT_FALSE(gDataChanged);
}

// The two help buttons are clicked on a form that is never shown. Each opens one scripted message
// box, and the last text shown ends with the re-certification paragraph.
TEST_F(CABuildingWindow, TheSetAsideAndTaxCreditHelp) {
    openFor("Add");
    frmBuildingsCA form;
    ui->expectMsgBox(ui::vbOK, "Select the type of tax credit allocation set by project owner(s) for the building.",
                     "Tax Credit Value");
    ui->expectMsgBox(ui::vbOK, "NEW FOR 2020 AND BEYOND.\r\n\r\nSetting the Federal Income Designation",
                     "Average Income");
    form.cmdHelpTaxCreditValue->click();
    form.cmdSetAsideHelp->click();
    EXPECT_TRUE(ui->messageTexts().back().endsWith("Re-certification event.\r\n\r\n"));
}

}  // namespace
