// The home page's Add and Edit property commands through the real property editor: a property is
// entered, linked to an owner, saved, and then listed and current on the home page.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"
#include "propertyeditor/frmAddEditOwner.h"
#include "propertyeditor/frmProperty.h"

namespace {

// Each test starts from one report file holding Alder Court (20/50) with one building, and from
// settings naming "Oak Court"; start() is left to each test, so a test can queue its dialog
// answers before the home page loads.
class PropertyEditorFromHome : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        file = reportFile();
        // The ReportRows writer is local to SetUp, so it is gone before any test opens the file;
        // alder keeps Alder Court's property number, which the building row needs.
        ReportRows rows(file);
        alder = rows.property("Alder Court", "20/50");
        rows.building(alder, "TX-24-00001");
        settingsNameFile("Oak Court");
    }

    // Opens a new ReportRows on the file for each query, so the count sees what the editor has
    // saved by then.
    long long count(const QString& sql, const db::Params& params = {}) { return ReportRows(file).count(sql, params); }

    // Selects the entry and then emits activated itself, because setCurrentIndex emits only
    // currentIndexChanged; any editor logic tied to activated would otherwise not run. The
    // ASSERT_GE leaves only pick, not the calling test.
    static void pick(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Report file path that SetUp builds; count reads it again after the editor saves.
    std::filesystem::path file;
    int alder = 0;
};

// Dialogs are answered in queue order: the property editor first, then the owner dialog that
// cmdGetEntity[2] opens while the first script is still running.
TEST_F(PropertyEditorFromHome, AddEntersAPropertyWithItsOwnerAndTheHomePageListsIt) {
    start();
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        auto& editor = static_cast<frmProperty&>(dialog);
        EXPECT_EQ(gAddEditMode, "Add");
        editor.txtProperty[0]->setText(QStringLiteral("Cedar Flats"));
        editor.txtProperty[50]->setText(QStringLiteral("12"));
        pick(editor.cboVeltraneState, QStringLiteral("TX"));
        pick(editor.cboMinSetAside, QStringLiteral("40/60"));
        editor.cmdGetEntity[0]->click();
        editor.cmdGetEntity[2]->click();  // Add: the owner dialog, queued next
        editor.cmdGetEntity[1]->click();  // Use the owner just added
        editor.cmdOkCancel[0]->click();
    }));
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        auto& owner = static_cast<frmAddEditOwner&>(dialog);
        owner.txtOwner[0]->setText(QStringLiteral("Cedar Owners LLC"));
        owner.cmdOkCancel[0]->click();
    }));
    // Index 0 is the Add command; the Edit test below uses index 1.
    window().cmdProperty_Click(0);

    ASSERT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropName] = 'Cedar Flats'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] p JOIN [Owners] o ON o.[PropOwnerNumber] = p.[PropOwnerNumber] "
                    "WHERE p.[PropName] = 'Cedar Flats' AND o.[PropLegalOwner] = 'Cedar Owners LLC'"),
              1);
    // Two rows: Alder Court from SetUp plus the Cedar Flats just saved.
    EXPECT_EQ(window().grdProperty->rows(), 2);
    EXPECT_EQ(gPropertyName, "Cedar Flats") << "the new property is the current one";
    // The 40/60 election maps to code 60, the same mapping the SetAside test checks.
    EXPECT_EQ(gMinSetAsideElection, 60);
}

TEST_F(PropertyEditorFromHome, EditChangesTheSelectedPropertyAndItsBuildingsFollowTheElection) {
    start();
    ASSERT_EQ(gPropertyName, "Alder Court");
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        auto& editor = static_cast<frmProperty&>(dialog);
        EXPECT_EQ(editor.txtProperty[0]->text(), "Alder Court");
        editor.txtProperty[0]->setText(QStringLiteral("Alder Court North"));
        pick(editor.cboMinSetAside, QStringLiteral("40/60"));
        editor.cmdOkCancel[0]->click();
    }));
    // Edit opens the editor on the current property, which start() made Alder Court, the first in
    // name order.
    window().cmdProperty_Click(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Property] WHERE [PropName] = 'Alder Court North' AND "
                    "[MinSetAsideElection] = '40/60'"),
              1);
    // The one building of Alder Court takes 60 from the new 40/60 election, so the Property row
    // and its Buildings row agree.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [FederalIncomeDesignation] = 60"), 1);
    EXPECT_EQ(gPropertyName, "Alder Court North");
    EXPECT_EQ(window().grdProperty->rows(), 1);
}

}  // namespace
