// The set-aside election of the California property editor: a change carried into the property's
// active certifications and buildings with the save, the question before income averaging, the
// list the administrator releases; and Cancel, with the property the state list window created.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ca_fixture.h"
#include "common/globals.h"
#include "propertyeditor/frmPropertyCA.h"
#include "support/fixed_clock.h"

// Adds helpers to the shared fixture for releasing locked elections and for reading one
// certification back from the file.
class CAElection : public CAEditorTest {
protected:
    // The administrator's release through the password window, typed right.
    void release(frmPropertyCA& editor) {
        // The password window's callback fills in the password and clicks cmdGO. Double-clicking
        // the version label is what raises that window.
        expectDialog(QStringLiteral("frmPassword"), [](QDialog& window) {
            window.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("tuvi"));
            window.findChild<QPushButton*>(QStringLiteral("cmdGO"))->click();
        });
        editor.lblXMLVersion_DblClick();
    }
    // One unit's certification as stored: income designation, rent designation and original
    // election.
    struct Cert {
        int income;
        int rent;
        QString original;
    };
    // Each value comes from its own query on UnitEvents for the unit. A NULL original election
    // comes back as the text 'Null', so it can be told apart from an empty one.
    Cert cert(const char* unit) {
        db::Database db = db::Database::open(file);
        const QString where = QStringLiteral(" FROM [UnitEvents] WHERE [UnitID] = ?");
        return {db.scalar(QStringLiteral("SELECT [FederalIncomeDesignation]") + where, {unit}).toInt(),
                db.scalar(QStringLiteral("SELECT [FederalRentDesignation]") + where, {unit}).toInt(),
                db.scalar(QStringLiteral("SELECT IFNULL([OriginalSetAside], 'Null')") + where, {unit}).toString()};
    }
};

// Certifications: 101 made under "20/50" with an averaging designation, 102 without an original
// election, 103 not active.
TEST_F(CAElection, AChangeReachesTheActiveCertificationsAndTheBuildings) {
    // stored is the election before the edit, picked is what the box is set to, and saved is what
    // the Property row must hold after OK. c101 and c102 are the certifications expected
    // afterwards, and buildings is the expected building designation.
    struct Case {
        const char* stored;
        const char* picked;
        int answer;  // to the income-averaging question; 0: none asked
        const char* saved;
        Cert c101, c102;
        int buildings;
    };
    // For 20/50 to Average Income answered Yes, 101 (stored income 70, rent 40) takes 70 for both
    // and keeps 20/50 as its original, 102 ends with 50, 50 and Null, and the building takes 99.
    // Answered No, the election stays 20/50 and 101 and the building get 50.
    const Case cases[] = {
        {"20/50", "40/60", 0, "40/60", {60, 60, "40/60"}, {60, 60, "40/60"}, 60},
        {"", "40/60", 0, "40/60", {60, 60, "40/60"}, {60, 60, "40/60"}, 60},
        {"20/50", "Average Income", ui::vbYes, "Average Income", {70, 70, "20/50"}, {50, 50, "Null"}, 99},
        {"", "Average Income", ui::vbYes, "Average Income", {70, 70, "20/50"}, {50, 50, "Null"}, 99},
        {"20/50", "Average Income", ui::vbNo, "20/50", {50, 50, "20/50"}, {50, 50, "Null"}, 50},
        {"Average Income", "40/60", 0, "40/60", {60, 60, "40/60"}, {60, 60, "Null"}, 60},
    };
    const FixedClock clock(QDateTime(QDate(2025, 5, 6), QTime(9, 0)));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.picked);
        // Each case starts with an empty Property table and its own number: CA-2010-100 for the
        // first case, CA-2010-101 for the next, and so on.
        execute(QStringLiteral("DELETE FROM [Property]"));
        const QString number = QStringLiteral("CA-2010-%1").arg(100 + n++);
        stateList({{number, QStringLiteral("Oak Court")}});
        const int oak = property(QStringLiteral("Oak Court"), number, QString::fromLatin1(c.stored));
        building(oak, QStringLiteral("CA-10-00001"), 50);
        // 101 is made under 20/50 with income 70 and rent 40. 102 has no original election. 103
        // gets true as its last argument and must stay untouched as a certification that is not
        // active.
        certification(oak, QStringLiteral("101"), QStringLiteral("20/50"), 70, 40);
        certification(oak, QStringLiteral("102"), db::Value(), 0, 30);
        certification(oak, QStringLiteral("103"), QStringLiteral("20/50"), 80, 40, true);
        // Cleared so the check of gMinSetAsideElection below sees only what this save set.
        gMinSetAsideElection = 0;
        auto editor = openEditor(QStringLiteral("Edit"), oak);
        // An election the box does not offer is unlocked first through the administrator's
        // release.
        if (editor->cboMinSetAside->findText(QString::fromLatin1(c.picked)) < 0) {
            release(*editor);
        }
        pick(editor->cboMinSetAside, QString::fromLatin1(c.picked));
        ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE"));
        // The averaging question is asked only on a change to Average Income. Its text quotes the
        // stored election, so an empty one reads from ''.
        if (c.answer != 0) {
            ui->expectMsgBox(
                c.answer,
                QStringLiteral("from '") + QString::fromLatin1(c.stored) + QStringLiteral("'  TO  'Average Income'."),
                QStringLiteral("Verify Set-Aside Change"));
        }
        editor->cmdOKCancel[0]->click();
        ASSERT_FALSE(editor->isVisible());
        EXPECT_EQ(field(oak, "MinSetAsideElection"), QString::fromLatin1(c.saved));
        for (const auto& [unit, expected] : {std::pair{"101", c.c101}, std::pair{"102", c.c102}}) {
            const Cert got = cert(unit);
            EXPECT_EQ(got.income, expected.income) << unit;
            EXPECT_EQ(got.rent, expected.rent) << unit;
            EXPECT_EQ(got.original, expected.original) << unit;
        }
        const Cert inactive = cert("103");
        EXPECT_EQ(inactive.income, 50) << "a certification not active is never changed";
        EXPECT_EQ(value("SELECT [FederalIncomeDesignation] FROM [Buildings]").toInt(), c.buildings)
            << "the buildings take the election just saved";
        // Only an averaging save stamps SetToIncAvg with the pinned date. gMinSetAsideElection is
        // 99 for averaging and otherwise the last two digits of the saved election, so 60 for
        // 40/60.
        const bool averaging = QLatin1String(c.saved) == QLatin1String("Average Income");
        EXPECT_EQ(field(oak, "SetToIncAvg"), averaging ? "2025-05-06" : "");
        EXPECT_EQ(gMinSetAsideElection, averaging ? 99 : QString::fromLatin1(c.saved).right(2).toInt());
        // Each case adds one building, and the check above reads the first Buildings row, so the
        // table is emptied before the next case.
        execute(QStringLiteral("DELETE FROM [Buildings]"));
    }
}

TEST_F(CAElection, TheListFollowsTheStoredElection) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    // A stored 20/50 offers only 20/50 and 40/60 and shows the convert button. A stored Average
    // Income offers only itself. Nothing stored offers all three and no convert button.
    const std::tuple<const char*, QStringList, bool> cases[] = {
        {"20/50", {"20/50", "40/60"}, true},
        {"Average Income", {"Average Income"}, false},
        {"", {"20/50", "40/60", "Average Income"}, false},
    };
    for (const auto& [stored, offered, convert] : cases) {
        execute(QStringLiteral("DELETE FROM [Property]"));
        const int oak =
            property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"), QString::fromLatin1(stored));
        gMinSetAsideElection = 0;
        auto editor = openEditor(QStringLiteral("Edit"), oak);
        EXPECT_EQ(comboItems(editor->cboMinSetAside), offered) << stored;
        EXPECT_EQ(editor->cboMinSetAside->currentText(), QString::fromLatin1(stored));
        EXPECT_EQ(editor->mCurrentMinSetAside, QString::fromLatin1(stored));
        EXPECT_EQ(editor->cmdConvertToIncAvg->isVisible(), convert) << stored;
        editor->cmdOKCancel[1]->click();
    }
    // A second property at 40/60 whose number the list lacks. Its load asks the does-not-match
    // question, which is answered No.
    const int oak = property(QStringLiteral("Oak Court 2"), QStringLiteral("CA-2010-141"), QStringLiteral("40/60"));
    ui->expectMsgBox(ui::vbNo, QStringLiteral("does not match"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    // Converting from 40/60 is not done in the editor. The button only shows a message that sends
    // the user to technical support.
    ui->expectMsgBox(ui::vbOK,
                     QStringLiteral("from the current 40/60 set-aside, as allowed in IRS Form 8609 (Rev. 05-2018), you "
                                    "must contact Veltrane Compliance technical support at hudhelp@dovrekin.com or at "
                                    "hudhelp@dovrekin.com."),
                     QStringLiteral("'Average Income' Designation Conversion"));
    editor->cmdConvertToIncAvg->click();
    editor->cmdOKCancel[1]->click();
}

// Groups the Cancel tests on the shared fixture.
class CACancel : public CAEditorTest {};

TEST_F(CACancel, CancelWritesNothingAndTheCloseButtonIsRefused) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    editor->txtPropCity->setText(QStringLiteral("Clovis"));
    // close() stands for the window's close button and is refused. Only the Cancel click below
    // closes the editor, and it writes nothing.
    editor->close();
    EXPECT_TRUE(editor->isVisible()) << "only OK and Cancel close the editor";
    editor->cmdOKCancel[1]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(oak, "PropSiteCity"), "Fresno");
    EXPECT_FALSE(gDataChanged);
    // Cancel still asks for the home page's property view to be refreshed.
    EXPECT_TRUE(gPropertyCARefresh);
}

// A property the state list window created and the user abandons goes with everything below it,
// in one transaction; "No" keeps it as the window created it; "Cancel" stays in the editor.
TEST_F(CACancel, ThePropertyTheListCreatedIsDeletedWithItsRowsOnlyOnYes) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")},
               {QStringLiteral("CA-2011-002"), QStringLiteral("Birch Row")}});
    const int birch = property(QStringLiteral("Birch Row"), QStringLiteral("CA-2011-002"));
    certification(birch, QStringLiteral("201"), QStringLiteral("20/50"), 0, 50);
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    certification(oak, QStringLiteral("101"), QStringLiteral("20/50"), 0, 50);
    // These three flags describe a property the state list window has just created. With them set,
    // Cancel asks whether to delete it.
    gPropPicked = true;
    gAddNewProperty = true;
    gLoadCTCACProperty = true;
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    editor->txtPropCity->setText(QStringLiteral("Clovis"));

    // The deletion question is first answered Cancel. The editor stays open and gPropCAChanged is
    // not set.
    ui->expectMsgBox(ui::vbCancel, QStringLiteral("No - KEEP the NEW FILE but don't save any changes I just made"),
                     QStringLiteral("Verify Deletion"));
    editor->cmdOKCancel[1]->click();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(gPropCAChanged);

    // No keeps the new property as the list window created it and drops the typed city. It also
    // sets gPropertyCASaved and clears gAddNewProperty and gPropPicked.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("Do you want to DELETE the NEW PROPERTY you just loaded?"));
    editor->cmdOKCancel[1]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(field(oak, "PropSiteCity"), "Fresno");
    EXPECT_TRUE(gPropertyCASaved) << "the new report file is reloaded onto the home page";
    EXPECT_FALSE(gAddNewProperty);
    EXPECT_FALSE(gPropPicked);

    // Reopened with gLoadCTCACProperty false, the question offers a differently worded No. Yes
    // deletes the property and sets gPropCAChanged.
    gPropPicked = true;
    gLoadCTCACProperty = false;
    editor = openEditor(QStringLiteral("Edit"), oak);
    ui->expectMsgBox(ui::vbYes, QStringLiteral("No - KEEP the new Property but don't save changes I just made"));
    editor->cmdOKCancel[1]->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(gPropCAChanged);
    // Oak and Birch each had one row in each of the four tables. Zero for Oak and one for Birch
    // show the deletion reached only Oak.
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ?").arg(table), {oak}), 0)
            << table;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ?").arg(table), {birch}), 1)
            << table;
    }
}
