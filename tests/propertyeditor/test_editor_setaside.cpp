// The property editor's set-aside election, multiple-building flag and Hawaii data through its
// window: what the list offers, the question before a switch to income averaging and what the
// certifications and buildings hold after it, the administrator's override, the Hawaii project ID.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/globals.h"
#include "common/settings.h"
#include "editor_fixture.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "propertyeditor/frmProperty.h"
#include "support/state_list_file.h"

namespace {

// Collects the combo's item texts in list order, so a test can compare what the list offers, order
// included, in one assertion.
QStringList items(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) {
        list << combo->itemText(i);
    }
    return list;
}

}  // namespace

// Adds two helpers to the editor fixture: a writer of the Hawaii state property list and a reader
// of one property's stored election.
class EditorSetAside : public PropertyEditorTest {
protected:
    // A Hawaii state property list naming the designated project IDs.
    void stateList(const QStringList& designated) {
        // Each designated ID becomes one entry with the ID under CTCACNumber, a fixed project name
        // and the state HI; an empty list writes a file with no entries.
        std::vector<StateListEntry> entries;
        for (const QString& id : designated) {
            entries.push_back({{QStringLiteral("CTCACNumber"), id},
                               {QStringLiteral("ProjectName"), QStringLiteral("Listed")},
                               {QStringLiteral("ProjectState"), QStringLiteral("HI")}});
        }
        writeStateListFile(folder.file(QStringLiteral("RAZProps.dat")), false, entries);
    }
    // Reads the MinSetAsideElection column of the property with this number as text, to compare
    // with a case's expected election.
    QString election(int prop) {
        return value(QStringLiteral("SELECT [MinSetAsideElection] FROM [Property] WHERE [PropNumber] = ?"), {prop})
            .toString();
    }
};

// Each case opens a property whose stored election is the case's text, with gMinSetAsideElection
// preset, and checks the combo's shown text, its items, the conversion button and the code left in
// the global. Traced: stored 40/60 offers only the two fixed elections, shows the button and
// leaves 60; stored Average Income offers only itself and leaves 99; nothing stored keeps the
// caller's 50 and offers the fixed pair, while a caller's 0 offers all three with no button.
TEST_F(EditorSetAside, TheListAndTheConversionButtonFollowTheStoredElection) {
    struct Case {
        const char* stored;
        short callerCode;
        QStringList offered;
        bool conversion;
        short code;
    };
    const Case cases[] = {
        {"40/60", 0, {"20/50", "40/60"}, true, 60},
        {"Average Income", 0, {"Average Income"}, false, 99},
        {"", 50, {"20/50", "40/60"}, true, 50},
        {"", 0, {"20/50", "40/60", "Average Income"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set before the editor opens: with no stored election the preset code is what the list
        // follows, as the last two cases show.
        gMinSetAsideElection = c.callerCode;
        // The stored text is part of the name, so each case adds a property of its own.
        const int prop =
            property(QStringLiteral("Oak ") + QString::fromLatin1(c.stored), QString::fromLatin1(c.stored));
        auto editor = openEditor(QStringLiteral("Edit"), prop);
        EXPECT_EQ(editor->cboMinSetAside->currentText(), QString::fromLatin1(c.stored));
        EXPECT_EQ(items(editor->cboMinSetAside), c.offered);
        EXPECT_EQ(!editor->cmdConvertToIncAvg->isHidden(), c.conversion);
        EXPECT_EQ(gMinSetAsideElection, c.code);
        // Index 1 closes the editor at the end of a case; index 0 is the OK that the save tests
        // click.
        editor->cmdOkCancel[1]->click();
    }
}

// Each case: the stored election, the one picked, the answer to the question (0: none asked), and
// what the property, its buildings and its active certification hold after OK.
TEST_F(EditorSetAside, AChangedElectionReachesTheBuildingsAndCertificationsOnceConfirmed) {
    struct Case {
        const char* from;
        const char* to;
        int answer;
        const char* saved;
        int buildings;
        int certIncome;
        const char* certOriginal;
    };
    // Traced: 20/50 to 40/60 asks nothing and writes 60 to the buildings, 60 to the certification
    // and 40/60 as its original. To Average Income, confirmed, writes 99 to the buildings and the
    // certification's averaging designation 70 to its income, keeping original 20/50. Declined,
    // the save keeps 20/50, the buildings take 50 and the certification keeps its income 30.
    const Case cases[] = {
        {"20/50", "40/60", 0, "40/60", 60, 60, "40/60"},
        {"20/50", "Average Income", ui::vbYes, "Average Income", 99, 70, "20/50"},
        {"20/50", "Average Income", ui::vbNo, "20/50", 50, 30, "20/50"},
        {"", "Average Income", ui::vbYes, "Average Income", 99, 70, "20/50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to + (c.answer == ui::vbNo ? ", declined" : ""));
        // Each case starts with no properties and a zero code, so no earlier case's property is
        // left behind.
        execute(QStringLiteral("DELETE FROM [Property]"));
        gMinSetAsideElection = 0;
        const int prop = property(QStringLiteral("Oak Court"), QString::fromLatin1(c.from));
        // An active certification for unit 101 with original set-aside 20/50, averaging
        // designation 70, most restrictive 40 and income designation 30; the expected numbers of
        // each case come from these.
        certification(prop, QStringLiteral("101"), "20/50", 70, 40, false, 30);
        auto editor = openEditor(QStringLiteral("Edit"), prop);
        // A stored 20/50 offers only the fixed pair, so Average Income has to be appended before
        // it can be picked.
        if (editor->cboMinSetAside->findText(QString::fromLatin1(c.to)) < 0) {
            editor->cboMinSetAside->addItem(QString::fromLatin1(c.to));  // the administrator's override
        }
        pick(editor->cboMinSetAside, QString::fromLatin1(c.to));
        // The question comes only for a switch to Average Income; its text quotes the stored
        // election, which is empty in the last case.
        if (c.answer != 0) {
            ui->expectMsgBox(
                c.answer,
                QStringLiteral("from '") + QString::fromLatin1(c.from) + QStringLiteral("'  TO  'Average Income'"),
                QStringLiteral("Verify Set-Aside Change"));
        }
        editor->cmdOkCancel[0]->click();
        // Confirmed and declined switches both close the editor: a decline saves with the stored
        // election instead.
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(election(prop), QString::fromLatin1(c.saved));
        EXPECT_EQ(value("SELECT [FederalIncomeDesignation] FROM [Buildings]").toInt(), c.buildings)
            << "the buildings take the election of this save";
        EXPECT_EQ(value("SELECT [FederalIncomeDesignation] FROM [UnitEvents]").toInt(), c.certIncome);
        EXPECT_EQ(value("SELECT [OriginalSetAside] FROM [UnitEvents]").toString(), QString::fromLatin1(c.certOriginal));
    }
}

// With no stored election, declining the switch leaves nothing picked, so OK stops at the
// required-field check.
TEST_F(EditorSetAside, ADeclinedSwitchWithNoElectionToGoBackToSavesNothing) {
    const int prop = property(QStringLiteral("Oak Court"), QString());
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    pick(editor->cboMinSetAside, QStringLiteral("Average Income"));
    // The prompts are expected in this order: the switch question, then the missing-information
    // box.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("from ''"), QStringLiteral("Verify Set-Aside Change"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("FEDERAL INCOME DESIGNATION"), QStringLiteral("Missing Information"));
    editor->cmdOkCancel[0]->click();
    EXPECT_TRUE(editor->isVisible());
    // Tab 3 holds the election, the same tab the editor opens on after an XML import.
    EXPECT_EQ(editor->tabProperty->currentIndex(), 3);
    // The column stays NULL: the refused OK writes no empty election.
    EXPECT_TRUE(value("SELECT [MinSetAsideElection] FROM [Property]").isNull());
    editor->cmdOkCancel[1]->click();
}

// The import flag makes the editor open on the election's tab, and the opening clears the flag.
TEST_F(EditorSetAside, AfterAnXMLImportTheEditorOpensOnTheElection) {
    const int prop = property(QStringLiteral("Oak Court"), QString());
    gXMLImportDone = true;
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    EXPECT_FALSE(gXMLImportDone);
    EXPECT_EQ(editor->tabProperty->currentIndex(), 3);
    editor->cmdOkCancel[1]->click();
}

// A property already on Average Income, with its stamp set, keeps that stamp through a save that
// leaves the election as it is.
TEST_F(EditorSetAside, AverageIncomeIsStampedOnceAndKeepsItsDate) {
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("Average Income"));
    execute(QStringLiteral("UPDATE [Property] SET [SetToIncAvg] = '2021-06-30'"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    editor->cmdOkCancel[0]->click();
    EXPECT_EQ(value("SELECT [SetToIncAvg] FROM [Property]").toString(), "2021-06-30");
}

// A double-click on the version label asks for the administrator password; the right one appends
// Average Income to the list, a wrong one shows a box and changes nothing.
TEST_F(EditorSetAside, TheOverrideNeedsTheAdministratorPasswordAndOffersEachElectionOnce) {
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("20/50"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    // The password window is not built yet: its driver answers as its OK would.
    auto passwordWindow = [this](const char* typed) {
        expectDialog(QStringLiteral("frmPassword"), [typed](QDialog& window) {
            EXPECT_TRUE(gSetCertsNotActive);
            EXPECT_FALSE(gSetCertsActive);
            gAdminPasswordEntry = QString::fromLatin1(typed);
            window.reject();
        });
    };
    passwordWindow("guess");
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    editor->lblXMLVersion_DblClick();
    EXPECT_EQ(items(editor->cboMinSetAside), QStringList({"20/50", "40/60"}));

    // Two right entries in a row still leave a single Average Income item, and the current
    // election stays as it was.
    for (int time = 0; time < 2; ++time) {
        passwordWindow("tuvi");
        editor->lblXMLVersion_DblClick();
    }
    EXPECT_EQ(items(editor->cboMinSetAside), QStringList({"20/50", "40/60", "Average Income"}));
    EXPECT_EQ(editor->cboMinSetAside->currentText(), "20/50");

    // The password is read from the settings file at each double-click: once another one is
    // written there, the earlier right entry is refused.
    ini::write("AdminView", "AdminPassword", "new-secret", folder.file(kSettingsIni));
    passwordWindow("tuvi");
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    editor->lblXMLVersion_DblClick();
    editor->cmdOkCancel[1]->click();
}

// The conversion notice and the election help both quote what is picked in the combo and what the
// settings file holds at the click.
TEST_F(EditorSetAside, TheHelpAndTheConversionNoticeQuoteThePickedElection) {
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("20/50"));
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    // The notice quotes the picked 40/60, not the stored 20/50.
    pick(editor->cboMinSetAside, QStringLiteral("40/60"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("from the current 40/60 set-aside"),
                     QStringLiteral("'Average Income' Designation Conversion"));
    editor->cmdConvertToIncAvg->click();
    // The support mailbox is the installation's.
    EXPECT_TRUE(
        ui->prompts().back().text.contains(QStringLiteral("technical support at ") + kDefaultRAZHelpMail + "."));
    // A help mailbox written into the Support section is used at the next click, without reopening
    // the editor.
    ini::write(QStringLiteral("Support"), QStringLiteral("RAZHelpMail"), QStringLiteral("eoy@help.test"),
               paths::toPath(settingsPath(kSettingsIni)));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("technical support at eoy@help.test."),
                     QStringLiteral("'Average Income' Designation Conversion"));
    editor->cmdConvertToIncAvg->click();
    ui->expectMsgBox(ui::vbOK, QStringLiteral("NEW FOR 2020 AND BEYOND."), QStringLiteral("Average Income"));
    editor->cmdSetAsideHelp->click();
    editor->cmdOkCancel[1]->click();
}

// Clearing the multiple-building box asks; its reset of the buildings goes with the save, or not at all.
TEST_F(EditorSetAside, TheBuildingsLoseTheirMultipleBuildingMarkOnlyWithTheSave) {
    // The property starts as a Hawaii multiple-building project with project ID HI-9, which the
    // state list below does not name, so each OK below that gets past the status question also
    // raises the not-found box.
    const int prop = property(QStringLiteral("Oak Court"), QStringLiteral("20/50"), QStringLiteral("HI"));
    execute(QStringLiteral("UPDATE [Property] SET [MultipleBldgProject] = -1, [ProjectID] = 'HI-9'"));
    // Both buildings carry the multiple-building mark that only a completed save clears.
    building(prop, QStringLiteral("HI-01-00001"), true);
    building(prop, QStringLiteral("HI-01-00002"), true);
    stateList({QStringLiteral("HI-1")});
    gState = QStringLiteral("HI");
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    // Opening reads the stored flag into gMultiBldgProject.
    EXPECT_TRUE(gMultiBldgProject);
    editor->chkMultiBuilding->setChecked(false);
    // Cancel to the status question stops this OK and leaves the editor on tab 3.
    ui->expectMsgBox(ui::vbCancel, {}, QStringLiteral("Verify Status Change"));
    editor->cmdOkCancel[0]->click();
    EXPECT_EQ(editor->tabProperty->currentIndex(), 3);

    ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Verify Status Change"));
    // The support phone written into the settings is quoted in the not-found message, as checked
    // below.
    ini::write(QStringLiteral("Support"), QStringLiteral("Phone"), QStringLiteral("1-808-555-0199"),
               paths::toPath(settingsPath(kSettingsIni)));
    // Yes to the not-found box opens the state list window in RAZ_PIN mode; leaving it without a
    // pick ends this OK with nothing saved.
    ui->expectMsgBox(ui::vbYes, QStringLiteral("The Project ID entered (HI-9)"),
                     QStringLiteral("Designated HUD Project ID not Found"));
    expectDialog(QStringLiteral("frmPropertyCAGet"), [](QDialog& list) {
        EXPECT_EQ(gShowMode, "RAZ_PIN");
        list.reject();  // left without a pick
    });
    editor->cmdOkCancel[0]->click();
    // The not-found prompt is searched for among all recorded prompts, since it need not be the
    // last one.
    const auto asked = std::find_if(ui->prompts().begin(), ui->prompts().end(), [](const Prompt& p) {
        return p.title == QStringLiteral("Designated HUD Project ID not Found");
    });
    ASSERT_NE(asked, ui->prompts().end());
    EXPECT_TRUE(asked->text.contains(QStringLiteral("support immediately at  1-808-555-0199.")))
        << "the installation's phone";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(gPropertySaved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [MultipleBldgProject] <> 0"), 2)
        << "an OK that saves nothing resets nothing";

    // The third OK: the question confirmed and No to the not-found box, so the save goes through,
    // clearing both buildings' marks and the global flag.
    ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Verify Status Change"));
    ui->expectMsgBox(ui::vbNo, {}, QStringLiteral("Designated HUD Project ID not Found"));
    editor->cmdOkCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(gPropertySaved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [MultipleBldgProject] <> 0"), 0);
    EXPECT_FALSE(gMultiBldgProject);
}

// A new property whose state is picked as HI in the combo while gState says TX: the picked state
// is the one the project-ID check uses.
TEST_F(EditorSetAside, AProjectPickedFromTheStateListIsSavedAtTheSameOK) {
    stateList({QStringLiteral("HI-1001")});
    gState = QStringLiteral("TX");
    auto editor = openEditor(QStringLiteral("Add"));
    fillRequired(*editor, QStringLiteral("Kona Gardens"));
    pick(editor->cboVeltraneState, QStringLiteral("HI"));  // the state now chosen is the one checked
    // This box's text is the project ID that the not-found message quotes.
    editor->txtProperty[67]->setText(QStringLiteral("HI-0000"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("(HI-0000)"), QStringLiteral("Designated HUD Project ID not Found"));
    // Accepting the list with these globals set stands for a pick of HI-1001 and its name; the
    // editor then reports the new ID and asks whether to replace the typed name.
    expectDialog(QStringLiteral("frmPropertyCAGet"), [](QDialog& list) {
        gSelectedProjectID = QStringLiteral("HI-1001");
        gSelectedPropName = QStringLiteral("Kona Gardens Phase I");
        gPropPicked = true;
        list.accept();
    });
    ui->expectMsgBox(ui::vbOK, QStringLiteral("updated to the designated Project ID"),
                     QStringLiteral("Project ID Update"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("    Kona Gardens Phase I"),
                     QStringLiteral("Verify Property Name Replacement"));
    // One OK takes the picked ID and name, saves them and clears gPropPicked.
    editor->cmdOkCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(value("SELECT [ProjectID] FROM [Property]").toString(), "HI-1001");
    EXPECT_EQ(value("SELECT [PropName] FROM [Property]").toString(), "Kona Gardens Phase I");
    EXPECT_FALSE(gPropPicked);
}

// First a TX property with its project ID box emptied, then a Hawaii property in a monitoring
// installation: in both, OK closes with no prompt expected.
TEST_F(EditorSetAside, NoProjectIDIsLookedUpOutsideHawaiiOrInAMonitoringInstallation) {
    // An empty state list, so any lookup would find nothing.
    stateList({});
    const int tx = property(QStringLiteral("Oak Court"));
    auto editor = openEditor(QStringLiteral("Edit"), tx);
    editor->txtProperty[67]->clear();
    editor->cmdOkCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(value("SELECT [ProjectID] FROM [Property]").toString(), "N/A") << "an empty project ID is N/A";
    EXPECT_EQ(gProjectID, "N/A");

    // In a monitoring installation the Hawaii property's OK closes even though the state list
    // names no ID.
    gIsMonitor = true;
    gState = QStringLiteral("HI");
    const int hi = property(QStringLiteral("Kona"), QStringLiteral("20/50"), QStringLiteral("HI"));
    editor = openEditor(QStringLiteral("Edit"), hi);
    editor->cmdOkCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
}

// The Hawaii property's project ID is one the state list names, so OK raises no not-found box.
TEST_F(EditorSetAside, HawaiiBondUnitsAreTotalledAndAnEmptiedBoxIsSavedEmpty) {
    gState = QStringLiteral("HI");
    const int prop = property(QStringLiteral("Kona"), QStringLiteral("20/50"), QStringLiteral("HI"));
    execute(QStringLiteral("UPDATE [Property] SET [ProjectID] = 'HI-1', [HI_UnitsAsEmp] = 4"));
    stateList({QStringLiteral("HI-1")});
    auto editor = openEditor(QStringLiteral("Edit"), prop);
    EXPECT_FALSE(editor->fraHIOnly->isHidden());
    EXPECT_FALSE(editor->cmdPINHelp->isHidden());
    // The PIN help opens the guide document through the shell, exactly once.
    editor->cmdPINHelp->click();
    ASSERT_EQ(ui->shellOpened().size(), 1);
    EXPECT_TRUE(ui->shellOpened().front().endsWith("/Guide/HUD Designated ProjectID.pdf"));
    // Traced: only boxes 0, 2, 4, 6 and 7 count toward the total in box 8, giving 35 + 25 + 10 +
    // 15 + 0 = 85, while boxes 1, 3 and 5 are left out. Setting box 7 to 2 gives 87, and clearing
    // box 6 takes off its 15, giving 72.
    const char* entries[] = {"35", "60", "25", "50", "10", "40", "15", ""};
    for (int i = 0; i < 8; ++i) {
        editor->txtBondRhtf[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(entries[i]));
    }
    // The total is recomputed when any box loses focus, here box 1.
    editor->txtBondRhtf_LostFocus(1);
    EXPECT_EQ(editor->txtBondRhtf[8]->text(), "85") << "levels, market and staff units; no percentages";
    editor->txtBondRhtf[7]->setText(QStringLiteral("2"));
    editor->txtBondRhtf_LostFocus(7);
    EXPECT_EQ(editor->txtBondRhtf[8]->text(), "87");
    editor->txtBondRhtf[6]->clear();
    editor->txtBondRhtf_LostFocus(6);
    EXPECT_EQ(editor->txtBondRhtf[8]->text(), "72");
    // Checking the bond box raises the status notice.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("100% BOND or RHRF"), QStringLiteral("Property Status Set"));
    editor->chkHI_BOND_RHTF->setChecked(true);
    editor->cmdOkCancel[0]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(value("SELECT [HI_UnitsAsMrkt] FROM [Property]").isNull());
    // The saved total is the one shown after the last recompute.
    EXPECT_EQ(value("SELECT [HI_UnitsTotal] FROM [Property]").toInt(), 72);
    EXPECT_EQ(value("SELECT [HI_UnitsAt_1] FROM [Property]").toInt(), 35);
    EXPECT_NE(value("SELECT [HI_BOND_RHTF] FROM [Property]").toInt(), 0);
    EXPECT_FALSE(gDataChanged) << "a bond-only property is not re-marked for missing HUD data";
    EXPECT_FALSE(gHUDWarningYes);

    editor = openEditor(QStringLiteral("Edit"), prop);  // loading a bond-only property tells nothing
    EXPECT_TRUE(editor->chkHI_BOND_RHTF->isChecked());
    editor->cmdOkCancel[1]->click();
}
