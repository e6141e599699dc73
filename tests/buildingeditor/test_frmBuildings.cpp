// The RAZ building window offscreen: adding, editing and renumbering a building, the BIN check and
// its questions, the refusals that keep the window open, Cancel, and the entry rules.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "building_fixture.h"
#include "buildingeditor/datecombo_qt.h"
#include "buildingeditor/frmBuildings.h"
#include "common/globals.h"
#include "support/layout_checks.h"

namespace {

// `SetUp` leaves building "MD-08-10101" with one household, so duplicate refusals and child counts
// are measured against it.
class RAZBuildingWindow : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        addBuilding(propNumber, "MD-08-10101");
        addHousehold(propNumber, "MD-08-10101", "101");
    }
    // The window reads these globals when it is constructed, so they must be set before the form
    // is made.
    void openFor(const QString& mode, const QString& bin = {}) {
        gAddEditMode = mode;
        gBldgNumber = bin;
    }
    // Fills the boxes of a complete new building.
    static void fillNewBuilding(frmBuildings& form, const QString& bin) {
        form.txtBuilding[0]->setText(bin);
        form.txtBuilding[1]->setText("9 Elm St");
        form.txtBuilding[2]->setText("Towson");
        form.txtBuilding[4]->setText("21204");
    }
    QString stored(const QString& bin, const QString& field) {
        return scalar(QStringLiteral("SELECT [%1] FROM [Buildings] WHERE [BldgNumber] = ?").arg(field), {bin})
            .toString();
    }
    long long buildings() { return scalar("SELECT COUNT(*) FROM [Buildings]").toLongLong(); }
};

TEST_F(RAZBuildingWindow, ANewBuildingIsStoredAsTheWindowShowsIt) {
    openFor("Add");
    // Both globals are read at construction: a multi-building project enables the check box, and
    // the election of 60 shows as "40/60".
    gMultiBldgProject = true;
    gMinSetAsideElection = 60;
    frmBuildings form;
    const int result = run<frmBuildings>(form, [this](frmBuildings& f) {
        EXPECT_EQ(f.windowTitle(), "Building Information");
        EXPECT_EQ(f.lblProperty->text(), "Oak Court");
        EXPECT_EQ(f.lblIncomeAveraging->text(), "40/60");
        EXPECT_TRUE(f.chkMultipleBldg->isEnabled());
        EXPECT_EQ(f.txtBuilding[3]->text(), "MD") << "a new building takes the property's state";
        for (int index : {0, 1, 2, 4}) {
            // The four required boxes start in the attention colour while empty; typing a BIN
            // returns box 0 to the window background.
            EXPECT_EQ(background(f.txtBuilding[index]), BuildingForm::attentionBlue()) << index;
        }
        expectNothingCutOff(f);
        // Typed in lower case without hyphens, yet it is stored and put into `gBldgNumber` in the
        // standard form "MD-08-10102".
        fillNewBuilding(f, "md0810102");
        EXPECT_EQ(background(f.txtBuilding[0]), BuildingForm::windowBackground());
        f.txtBuilding[6]->setText("10");
        f.txtBuilding[8]->setText("8");
        // Box 5 is box 8 over box 6 as a percentage with two decimals: 8 of 10 gives "80.00".
        EXPECT_EQ(f.txtBuilding[5]->text(), "80.00");
        // Option index 2 is stored as 3; the edit test below loads 4 into option index 3.
        f.optTaxCreditValue[2]->setChecked(true);
        f.dtePlacedInService->setDate(QDate(2009, 6, 30));
        f.chkMultipleBldg->setChecked(true);
        f.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The one prompt is the window itself, so the save showed no message box.
    EXPECT_TRUE(ui->prompts().size() == 1) << "no message: " << ui->messageTexts().join(" | ").toStdString();
    EXPECT_EQ(stored("MD-08-10102", "BldgCity"), "Towson");
    EXPECT_EQ(stored("MD-08-10102", "BldgState"), "MD");
    EXPECT_EQ(stored("MD-08-10102", "TaxCreditValue"), "3");
    EXPECT_EQ(stored("MD-08-10102", "TotalUnits"), "10");
    EXPECT_EQ(stored("MD-08-10102", "TotalUnitsQualTaxCredit"), "8");
    EXPECT_TRUE(scalar("SELECT [TotalTaxCredit] FROM [Buildings] WHERE [BldgNumber] = 'MD-08-10102'").isNull());
    EXPECT_EQ(stored("MD-08-10102", "PlacedInService"), "2009-06-30");
    // A checked box is stored as -1.
    EXPECT_EQ(stored("MD-08-10102", "MultipleBldgProject"), "-1");
    EXPECT_EQ(stored("MD-08-10102", "RecordSource"), "Original");
    EXPECT_EQ(gBldgNumber, "MD-08-10102");
    EXPECT_EQ(gBldgStreetAddress.toString(), "9 Elm St");
    // A saved building sets `gDataChanged` and resets the property's `HUDVerifyRan` to 0.
    EXPECT_TRUE(gDataChanged);
    EXPECT_EQ(scalar("SELECT [HUDVerifyRan] FROM [Property]").toLongLong(), 0);
}

TEST_F(RAZBuildingWindow, ARenumberedBuildingKeepsItsUnitsCertificationsAndMembers) {
    execute(
        "UPDATE [Buildings] SET [TaxCreditValue] = 4, [PlacedInService] = '2010-01-15', "
        "[MultipleBldgProject] = -1, [TotalUnitsQualTaxCredit] = 5");
    openFor("Edit", "MD-08-10101");
    frmBuildings form;
    run<frmBuildings>(form, [](frmBuildings& f) {
        EXPECT_EQ(f.txtBuilding[1]->text(), "1 Main St");
        EXPECT_TRUE(f.optTaxCreditValue[3]->isChecked());
        EXPECT_EQ(f.dtePlacedInService->date(), QDate(2010, 1, 15));
        EXPECT_TRUE(f.chkMultipleBldg->isChecked());
        EXPECT_FALSE(f.chkMultipleBldg->isEnabled());
        EXPECT_EQ(f.txtBuilding[5]->text(), "50.00") << "5 of 10 at activation";
        f.txtBuilding[0]->setText("MD-08-10199");
        f.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(buildings(), 1);
    // All six child tables follow the new BIN, and no second building row is left behind.
    EXPECT_EQ(childrenOf(propNumber, "MD-08-10199"), (Children{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stored("MD-08-10199", "TaxCreditValue"), "4");
    EXPECT_EQ(gBldgNumber, "MD-08-10199");
    EXPECT_TRUE(gDataChanged);
}

TEST_F(RAZBuildingWindow, AnEditWithTheSameBINKeepsTheGlobalsAndStoresTheBoxes) {
    openFor("Edit", "MD-08-10101");
    gBldgStreetAddress = QStringLiteral("1 Main St");
    frmBuildings form;
    run<frmBuildings>(form, [](frmBuildings& f) {
        f.txtBuilding[1]->setText("2 Main St");
        f.txtBuilding[8]->setText("");
        f.cmdClearControls->click();
        f.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(stored("MD-08-10101", "BldgStreetAddress"), "2 Main St");
    // An edit that keeps the BIN leaves `gBldgStreetAddress` alone, although the new address is
    // stored.
    EXPECT_EQ(gBldgStreetAddress.toString(), "1 Main St");
    // After `cmdClearControls` the tax credit value is stored as NULL.
    EXPECT_TRUE(scalar("SELECT [TaxCreditValue] FROM [Buildings]").isNull());
    EXPECT_EQ(childrenOf(propNumber, "MD-08-10101"), (Children{1, 1, 1, 1, 1, 1}));
}

// A BIN that fails the check first gets its fault message with OK. Other properties then get the
// keep question: Yes stores the BIN with `BINFormatStatus` "X", No stores nothing. Bond properties
// get no question and are stored marked. A letter fault stores the cleaned text; the other faults
// store the BIN as typed.
TEST_F(RAZBuildingWindow, ABadlyFormattedBINIsStoredMarkedOnlyWhenTheUserKeepsIt) {
    struct Case {
        const char* name;
        QString typed;
        bool bondProperty;
        QStringList messages;  // shown in this order, a part of each
        int keepAnswer;        // the answer to the question (0: no question)
        QString storedBIN;     // empty: nothing stored
    };
    const Case cases[] = {
        {"a wrong state code, kept",
         "TX-08-10102",
         false,
         {"'TX' is not a valid State Code for the BIN.", "The BIN: 'TX-08-10102' is not correctly formatted"},
         ui::vbYes,
         "TX-08-10102"},
        {"a wrong state code, not kept", "TX-08-10102", false, {"'TX'", "not correctly formatted"}, ui::vbNo, ""},
        {"letters, kept as cleaned",
         "MD-08-1O102",
         false,
         {"Letter characters are not allowed", "The BIN: 'MD081O102'"},
         ui::vbYes,
         "MD081O102"},
        {"too short", "MD-08-1010", false, {"'8' digits long", "'MD-08-1010'"}, ui::vbYes, "MD-08-1010"},
        {"a bond property is not asked but marked", "TX-08-10102", true, {"'TX'"}, 0, "TX-08-10102"},
        {"a bond property, too short", "MD-08-1010", true, {"'8' digits long"}, 0, "MD-08-1010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the fixture's building stays between cases, and `makeCurrent` reloads the bond flag
        // into the globals the window reads.
        execute("DELETE FROM [Buildings] WHERE [BldgNumber] <> 'MD-08-10101'");
        execute("UPDATE [Property] SET [HI_BOND_RHTF] = ?", {c.bondProperty});
        makeCurrent(propNumber);
        openFor("Add");
        // A scope of its own for each case, so unanswered expectations cannot carry into the next
        // one.
        ScriptedUiScope scope;
        ScriptedUi& script = *scope;
        frmBuildings form;
        script.expectModal(ScriptedUi::shown([&](QDialog&) {
            fillNewBuilding(form, c.typed);
            form.cmdOKCancel[0]->click();
            // When the user answers No the window stays open, so Cancel closes it; a stored
            // building has already closed it.
            if (form.isVisible()) {
                form.cmdOKCancel[1]->click();
            }
        }));
        script.expectMsgBox(ui::vbOK, c.messages[0], "Invalid BIN Format");
        if (c.keepAnswer != 0) {
            script.expectMsgBox(c.keepAnswer, c.messages[1], "Invalid BIN Format");
        }
        ui::showModal(form);
        if (c.storedBIN.isEmpty()) {
            EXPECT_EQ(buildings(), 1);
        } else {
            EXPECT_EQ(stored(c.storedBIN, "BINFormatStatus"), "X");
        }
    }
}

// Each refusal shows one message, keeps the window open with the typed address intact and stores
// nothing. Cancel then gives Rejected, and `gDataChanged` stays false.
TEST_F(RAZBuildingWindow, RefusalsKeepTheWindowOpenWithEverythingTyped) {
    struct Case {
        const char* name;
        std::function<void(frmBuildings&)> fill;
        QString message;
        QString title;
        int answer;
    };
    const Case cases[] = {
        {"no BIN", [](frmBuildings& f) { f.txtBuilding[1]->setText("9 Elm St"); },
         "Please enter a BIN number or select CANCEL to close the window without saving changes.",
         "Missing Information", ui::vbOK},
        {"no state (a property without a site state)",
         [](frmBuildings& f) {
             fillNewBuilding(f, "MD-08-10102");
             // Clears the state the window copied from the property, so the state check is
             // reached.
             f.txtBuilding[3]->clear();
         },
         "Please enter a STATE or select CANCEL", "Missing Information", ui::vbOK},
        {"a BIN another building has, in another letter case",
         [](frmBuildings& f) { fillNewBuilding(f, "md-08-10101"); },
         "Bldg: MD-08-10101 already exists. Please enter a different Building Number.", "Duplicate Building", ui::vbOK},
        {"an empty city the user does not accept",
         [](frmBuildings& f) {
             fillNewBuilding(f, "MD-08-10102");
             f.txtBuilding[2]->clear();
         },
         "Information highlighted in BLUE is required by HUD.", "Missing HUD Requested Information", ui::vbNo},
        {"a count that is no whole number",
         [](frmBuildings& f) {
             fillNewBuilding(f, "MD-08-10102");
             // "5-3" gets past the key filter of digits and hyphens but is no whole number.
             f.txtBuilding[7]->setText("5-3");
         },
         "'Total Tax Credit Units at ALLOCATION (5-3)' must be a whole number.", "Invalid Entry", ui::vbOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFor("Add");
        ScriptedUiScope scope;
        frmBuildings form;
        QString typedAddress;
        scope->expectModal(ScriptedUi::shown([&](QDialog&) {
            c.fill(form);
            typedAddress = form.txtBuilding[1]->text();
            form.cmdOKCancel[0]->click();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.txtBuilding[1]->text(), typedAddress);
            form.cmdOKCancel[1]->click();
        }));
        scope->expectMsgBox(c.answer, c.message, c.title);
        EXPECT_EQ(ui::showModal(form), QDialog::Rejected);
        EXPECT_EQ(buildings(), 1);
        EXPECT_FALSE(gDataChanged);
    }
}

TEST_F(RAZBuildingWindow, OnABondPropertyEmptyAddressesAreNotAskedAbout) {
    execute("UPDATE [Property] SET [HI_BOND_RHTF] = -1");
    makeCurrent(propNumber);
    openFor("Add");
    frmBuildings form;
    run<frmBuildings>(form, [](frmBuildings& f) {
        // Only the BIN is filled. On a bond property the empty address boxes raise no question,
        // and a good HI code stores an empty status.
        f.txtBuilding[0]->setText("HI-08-10102");
        EXPECT_EQ(background(f.txtBuilding[1]), BuildingForm::requiredYellow()) << "bond boxes keep their colour";
        f.cmdOKCancel[0]->click();
    });
    EXPECT_EQ(stored("HI-08-10102", "BINFormatStatus"), "");
}

// Cancel of an edit clears `gDataChanged`; Cancel of an add leaves it as the caller set it.
TEST_F(RAZBuildingWindow, CancelDiscardsTheEditAndTellsTheCallerNothingChanged) {
    openFor("Edit", "MD-08-10101");
    gDataChanged = true;
    frmBuildings form;
    run<frmBuildings>(form, [](frmBuildings& f) {
        f.txtBuilding[1]->setText("2 Main St");
        f.reject();  // Esc
    });
    EXPECT_EQ(stored("MD-08-10101", "BldgStreetAddress"), "1 Main St");
    EXPECT_FALSE(gDataChanged);

    openFor("Add");
    gDataChanged = true;
    frmBuildings added;
    run<frmBuildings>(added, [](frmBuildings& f) {
        fillNewBuilding(f, "MD-08-10102");
        f.cmdOKCancel[1]->click();
    });
    EXPECT_EQ(buildings(), 1);
    EXPECT_TRUE(gDataChanged) << "Cancel of a new building leaves the flag as it was";
}

TEST_F(RAZBuildingWindow, ABuildingThatIsGoneIsRefusedWithAMessage) {
    openFor("Edit", "MD-08-19999");
    // The message comes while the form is constructed, so it is queued first, and the window is
    // never shown.
    ui->expectMsgBox(ui::vbOK, "Bldg: MD-08-19999 is no longer in the report file", "Building Not Found");
    frmBuildings form;
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(RAZBuildingWindow, TheCheckButtonFormatsAndConfirmsUntilOKWasPressed) {
    openFor("Add");
    frmBuildings form;
    // `expectShown` queues the window without showing it, so the two message boxes can be queued
    // after it in the order they appear.
    expectShown<frmBuildings>(form, [](frmBuildings& f) {
        fillNewBuilding(f, "md 08 10101");
        f.cmdVerifyFormat->click();
        EXPECT_EQ(f.txtBuilding[0]->text(), "MD-08-10101");
        f.cmdOKCancel[0]->click();  // refused as a duplicate
        f.txtBuilding[0]->setText("md0810102");
        // The check button confirms only until OK has been pressed once; after that it only
        // rewrites box 0.
        f.cmdVerifyFormat->click();  // formats, but no confirmation after OK was pressed
        EXPECT_EQ(f.txtBuilding[0]->text(), "MD-08-10102");
        f.cmdOKCancel[1]->click();
    });
    ui->expectMsgBox(ui::vbOK, "The BIN is correctly formated.", "No Errors Found");
    ui->expectMsgBox(ui::vbOK, "already exists", "Duplicate Building");
    ui::showModal(form);
}

TEST_F(RAZBuildingWindow, AFlaggedBINShowsItsMarkUntilTypedIntoExceptOnABondProperty) {
    execute("UPDATE [Buildings] SET [BINFormatStatus] = 'X'");
    for (bool bond : {false, true}) {
        SCOPED_TRACE(bond ? "bond property" : "other property");
        execute("UPDATE [Property] SET [HI_BOND_RHTF] = ?", {bond});
        makeCurrent(propNumber);
        openFor("Edit", "MD-08-10101");
        frmBuildings form;
        // A stored mark of "X" colours box 0 in the attention colour on load. Typing clears it on
        // other properties and keeps it on a bond property.
        EXPECT_EQ(background(form.txtBuilding[0]), BuildingForm::attentionBlue());
        form.txtBuilding[0]->setText("MD-08-1010");
        EXPECT_EQ(background(form.txtBuilding[0]),
                  bond ? BuildingForm::attentionBlue() : BuildingForm::windowBackground());
    }
}

TEST_F(RAZBuildingWindow, CountBoxesTakeDigitsAndHyphensAndTheFractionFollowsThem) {
    openFor("Add");
    frmBuildings form;
    // Letters, the dot and the space are dropped from a count box, and Ctrl+V adds nothing.
    typeKeys(form.txtBuilding[6], "1a0. x");
    typeKeys(form.txtBuilding[6], QString(QChar(0x16)));  // Ctrl+V
    EXPECT_EQ(form.txtBuilding[6]->text(), "10");
    // The zip box keeps the hyphen and drops the letters, while the address box takes every key.
    typeKeys(form.txtBuilding[4], "21204-12a");
    EXPECT_EQ(form.txtBuilding[4]->text(), "21204-12");
    typeKeys(form.txtBuilding[1], "9 Elm St.");
    EXPECT_EQ(form.txtBuilding[1]->text(), "9 Elm St.");

    typeKeys(form.txtBuilding[8], "5");
    // Box 6 still holds 10, so typing 5 into box 8 gives "50.00".
    EXPECT_EQ(form.txtBuilding[5]->text(), "50.00");
    form.txtBuilding[8]->clear();
    EXPECT_EQ(form.txtBuilding[5]->text(), "50.00") << "an emptied count leaves the fraction";
    typeKeys(form.txtBuilding[8], "-");
    // A count of only a hyphen empties the fraction, and so does a total of 0 at the next step, so
    // nothing is divided by zero.
    EXPECT_EQ(form.txtBuilding[5]->text(), "") << "a count of nothing gives no fraction";
    form.txtBuilding[6]->setText("0");
    form.txtBuilding[8]->setText("3");
    EXPECT_EQ(form.txtBuilding[5]->text(), "");
}

// While the help is open, OK and Cancel are disabled and Esc is ignored; closing the help restores
// the button text.
TEST_F(RAZBuildingWindow, TheFormatHelpLocksOKAndCancelWhileShown) {
    openFor("Add");
    frmBuildings form;
    run<frmBuildings>(form, [](frmBuildings& f) {
        f.cmdFormatHelp->click();
        EXPECT_EQ(f.cmdFormatHelp->text(), "Close &Help");
        EXPECT_TRUE(f.txtHelp->isVisible());
        EXPECT_TRUE(f.txtHelp->toPlainText().startsWith("BIN: \nEnter the building number"));
        EXPECT_FALSE(f.cmdOKCancel[0]->isEnabled());
        EXPECT_FALSE(f.cmdOKCancel[1]->isEnabled());
        f.reject();  // Esc does nothing while Cancel is locked
        EXPECT_TRUE(f.isVisible());
        f.cmdFormatHelp->click();
        EXPECT_EQ(f.cmdFormatHelp->text(), "Format &Help");
        EXPECT_FALSE(f.txtHelp->isVisible());
        f.cmdOKCancel[1]->click();
    });
}

TEST_F(RAZBuildingWindow, TheUnitCountCheckEmptiesTheBoxItRefuses) {
    openFor("Edit", "MD-08-10101");
    gTotalUnits = 100;
    frmBuildings form;
    // The form is never shown; `mValidateTotalUnits` is called directly, and each refusal shows a
    // message that is queued beforehand.
    form.txtBuilding[6]->setText("10");
    form.txtBuilding[7]->setText("12");
    ui->expectMsgBox(ui::vbOK, "'Total Tax Credit Units at ALLOCATION (12)' cannot exceed", "Invalid Entry");
    // 12 at allocation exceeds the 10 in box 6, so the check fails and empties box 7.
    EXPECT_FALSE(form.mValidateTotalUnits());
    EXPECT_EQ(form.txtBuilding[7]->text(), "");
    form.txtBuilding[8]->setText("8");
    form.txtBuilding[10]->setText("2");
    form.txtBuilding[11]->setText("5");
    ui->expectMsgBox(ui::vbOK, "must equal", "Invalid Entry");
    EXPECT_FALSE(form.mValidateTotalUnits());
    // Boxes 10 and 11 (2 and 5) do not match box 8, and both are emptied. With them empty, the
    // third call passes.
    EXPECT_EQ(form.txtBuilding[10]->text() + form.txtBuilding[11]->text(), "");
    EXPECT_TRUE(form.mValidateTotalUnits());
}

TEST_F(RAZBuildingWindow, EveryControlIsNamedAfterItsMember) {
    openFor("Add");
    frmBuildings form;
    for (int index = 0; index < 12; ++index) {
        // Each control's object name is its member name with the index in brackets, so `findChild`
        // by name finds the same widget.
        EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("txtBuilding[%1]").arg(index)), form.txtBuilding[index]);
    }
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(form.findChild<QRadioButton*>(QStringLiteral("optTaxCreditValue[%1]").arg(index)),
                  form.optTaxCreditValue[index]);
    }
    EXPECT_EQ(form.findChild<QPushButton*>("cmdOKCancel[0]"), form.cmdOKCancel[0]);
    EXPECT_EQ(form.findChild<QWidget*>("dtePlacedInService"), form.dtePlacedInService);
    EXPECT_EQ(form.findChild<QLabel*>("lblVacant"), form.lblVacant);
}

}  // namespace
