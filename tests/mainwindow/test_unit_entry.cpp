// The home page's unit commands Add and Edit with the real unit form: the new or renamed unit is
// in the unit grid and current afterwards.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"

namespace {

class UnitEntry : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        file = reportFile();
        ReportRows rows(file);
        const int prop = rows.property("Alder Court", "20/50");
        rows.building(prop, "TX-24-00001");
        rows.unit(prop, "TX-24-00001", "101");
        rows.unit(prop, "TX-24-00001", "102");
        rows.certification(prop, "TX-24-00001", "102", "2024-03-01");
        settingsNameFile("Oak Court");
    }

    // The unit form, filled with `unitID` (and the counts when empty) and confirmed.
    void expectUnitForm(const QString& title, const QString& unitID) {
        ui->expectModal(ScriptedUi::shown([title, unitID](QDialog& form) {
            EXPECT_EQ(form.windowTitle(), title);
            form.findChild<QLineEdit*>("txtUnitID")->setText(unitID);
            for (const char* box : {"txtNumBedrooms", "txtSqFt"}) {
                auto* field = form.findChild<QLineEdit*>(box);
                if (field->text().isEmpty()) {
                    field->setText("1");
                }
            }
            form.findChild<QPushButton*>("cmdOKCancel[0]")->click();
        }));
    }

    QString currentUnit() { return window().datUnits.field("UnitID").toString(); }

    std::filesystem::path file;
};

TEST_F(UnitEntry, AnAddedUnitIsListedAndCurrent) {
    start();
    expectUnitForm("Add a New Unit", "103");
    window().cmdUnit_Click(0);
    EXPECT_EQ(window().grdUnits->rows(), 3);
    EXPECT_EQ(currentUnit(), "103");
    EXPECT_EQ(gUnitID, "103");
}

TEST_F(UnitEntry, AnEditedUnitKeepsItsCertificationsUnderItsNewNumber) {
    start();
    ASSERT_GE(window().datUnits.findFirst("UnitID", "102"), 0);
    expectUnitForm("Unit Information", "102-B");
    window().cmdUnit_Click(1);
    EXPECT_EQ(currentUnit(), "102-B");
    EXPECT_EQ(ReportRows(file).count("SELECT COUNT(*) FROM [UnitEvents] WHERE [UnitID] = '102-B'"), 1);
}

}  // namespace
