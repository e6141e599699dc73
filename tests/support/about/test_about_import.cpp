// The spreadsheet import of bedroom counts and floor areas as the about box runs it.
#include <QPushButton>

#include "about_fixture.h"
#include "common/globals.h"
#include "platform/paths.h"
#include "support/xls_builder.h"

namespace {

// Tests the about box import of bedroom counts and floor areas from an .xls sheet whose first row
// is this heading. Each test writes units.xls with the rows it needs and scripts every prompt in
// the order the import asks. The scripted order is the opening question, the file dialog, the
// confirmation naming the sheet's project, and the closing message. Afterwards the units of the
// fixture's report file are read back.
const XlsWorkbook::Row kHeading = {"ProjectID", "BIN", "UnitID", "Bedrooms", "SqFt"};

class AboutImport : public AboutTest {
protected:
    // The heading is put in front of the given rows, so callers pass only data rows.
    QString workbook(std::vector<XlsWorkbook::Row> rows) {
        rows.insert(rows.begin(), kHeading);
        XlsWorkbook().addSheet("Sheet1", std::move(rows)).write(folder.file("units.xls"));
        return paths::fromPath(folder.file("units.xls"));
    }
    void expectFirstQuestion(int answer) {
        ui->expectMsgBox(answer,
                         "Do you want to import Number of Bedrooms and Square Footage from an Excel spreadsheet into "
                         "the property 'Oak Court'?",
                         "Verify Import Data");
    }
};

TEST_F(AboutImport, TheUnitsOfTheSheetGetTheirValues) {
    reportFile();
    // The first row gives the unit ID as the number 101.0, which must still match unit "101". The
    // third row names a building that has no units in the file, which leaves 2 updated units.
    const QString file = workbook({{"CA-2010-140", "CA1000001", 101.0, 2.0, 850.0},
                                   {"CA-2010-140", "CA1000002", "101", 3.0, 990.0},
                                   {"CA-2010-140", "CA1000003", "101", 3.0, 990.0}});
    auto window = open();
    expectFirstQuestion(ui::vbYes);
    ui->expectOpenFile(file);
    ui->expectMsgBox(ui::vbYes,
                     "The Excel file 'units.xls' contains unit information from ProjectID 'CA-2010-140'. Do you want "
                     "to import Number of Bedrooms and Square Footage from that property?",
                     "Verify Import Data");
    ui->expectMsgBox(ui::vbOK, "A total of '2' units were updated.", "Units Updated");
    window->cmdImportBedRommData_Click();
    // Prompt 0 is the opening question, so prompt 1 is the file dialog.
    EXPECT_EQ(ui->prompts()[1].request.filter, "Excel (*.xls)");
    EXPECT_EQ(unitValues("CA1000001", "101"), "2/850");
    EXPECT_EQ(unitValues("CA1000002", "101"), "3/990");
    window->cmdOK->click();
}

TEST_F(AboutImport, EachRefusalLeavesTheUnitsAsTheyWere) {
    reportFile();
    auto window = open();
    // No to the first question, then Cancel in the file dialog.
    expectFirstQuestion(ui::vbNo);
    window->cmdImportBedRommData_Click();
    expectFirstQuestion(ui::vbYes);
    // An empty answer stands for Cancel in the file dialog.
    ui->expectOpenFile({});
    window->cmdImportBedRommData_Click();
    // No to the second question.
    const QString file = workbook({{"CA-2010-140", "CA1000001", "101", 2.0, 850.0}});
    expectFirstQuestion(ui::vbYes);
    ui->expectOpenFile(file);
    ui->expectMsgBox(ui::vbNo, "contains unit information from ProjectID 'CA-2010-140'");
    window->cmdImportBedRommData_Click();
    // A value that is no number.
    workbook({{"CA-2010-140", "CA1000001", "101", "two", 850.0}});
    expectFirstQuestion(ui::vbYes);
    ui->expectOpenFile(file);
    ui->expectMsgBox(ui::vbYes, "contains unit information");
    // Row 2 is the first data row below the heading; the non-numeric value stops the whole import.
    ui->expectMsgBox(ui::vbOK, "Row 2 of the sheet holds 'two' as the Number of Bedrooms", "Import Not Possible");
    window->cmdImportBedRommData_Click();
    // A damaged workbook.
    folder.writeFile("units.xls", "garbage");
    expectFirstQuestion(ui::vbYes);
    ui->expectOpenFile(file);
    ui->expectMsgBox(ui::vbOK, "'units.xls' is not an Excel 97-2003 workbook (.xls), or it is damaged",
                     "Import Not Possible");
    window->cmdImportBedRommData_Click();
    // After every refusal or failure above, the unit still has neither value.
    EXPECT_EQ(unitValues("CA1000001", "101"), "-/-");
    window->cmdOK->click();
}

TEST_F(AboutImport, AHeadingAloneUpdatesNothingWithoutASecondQuestion) {
    reportFile();
    // With only the heading, the sheet names no project, so the confirmation is skipped and the
    // count is 0.
    const QString file = workbook({});
    auto window = open();
    expectFirstQuestion(ui::vbYes);
    ui->expectOpenFile(file);
    ui->expectMsgBox(ui::vbOK, "A total of '0' units were updated.", "Units Updated");
    window->cmdImportBedRommData_Click();
    window->cmdOK->click();
}

TEST_F(AboutImport, WithoutAReportFileNothingIsAsked) {
    // With this path as the open file, the import shows its message before asking anything.
    gDBFullPath = QStringLiteral("/NOTSET.raz");
    auto window = open();
    ui->expectMsgBox(ui::vbOK, "No report file is open.", "Import Not Possible");
    window->cmdImportBedRommData_Click();
    window->cmdOK->click();
}

}  // namespace
