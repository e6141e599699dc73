// A multiple-BIN series through the dialog: several vendor files, one building each, imported one
// after the other into one property of the loaded report file.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "reportfile/frmSetupReport.h"
#include "setup_fixture.h"

namespace {

class MultiBINSeriesTest : public SetupReportTest {
protected:
    MultiBINSeriesTest() {
        installInterimTemplate();
        report = makeReportFile(reports() / "Ash.raz", {"Ash Grove"});
        addChildren(report, 1);  // Ash Grove has a building (CA-01) and a certification of its own
        writeSettings(text(reports()), "Ash", "NV");
    }
    ~MultiBINSeriesTest() override {
        gXMLVersion.clear();
        gProjectID.clear();
        gXMLVendor.clear();
        gXMLImportYes = false;
    }

    // A vendor file of the property "Oak Court" with one building and one move-in.
    std::filesystem::path oakBuilding(const QString& bin) {
        const QByteArray xml =
            "<?xml version=\"1.0\"?><Project PropertyName=\"Oak Court\" ProjectId=\"CA-1\" CreateDate=\"2024-01-05\" "
            "ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\"><Buildings><Building BIN=\"" +
            bin.toUtf8() +
            "\"><Units><Unit UnitNumber=\"1\"><Events><Event EventDate=\"2023-02-01\" EventType=\"MI\"><MoveIn>"
            "<HeadOfHousehold FirstName=\"A\"/></MoveIn></Event></Events></Unit></Units></Building></Buildings>"
            "</Project>";
        return vendorFile(xml, "oak " + bin + ".xml");
    }

    // The answers of choosing and loading the next file of the series.
    void expectChoiceAndLoad(const std::filesystem::path& file) {
        ui->expectOpenFile(text(file));
        ui->expectMsgBox(ui::vbYes, "Do you want to load the file now for processing?", "Verify Load XML File");
        ui->expectMsgBox(ui::vbYes, "for the Property: \n   >Oak Court", "VerifyXML File to Import");
        ui->expectMsgBox(ui::vbOK, "successfully loaded.", "File Loaded");
    }

    // The answers of one "Process XML" press into the property named in the dialog, "Elm Place",
    // although the file names "Oak Court"; `next` answers the question of another file.
    void expectProcessIntoElmPlace(int next) {
        ui->expectMsgBox(ui::vbYes, {}, "Verify Process File");
        ui->expectMsgBox(ui::vbYes, {}, "Verify State");
        ui->expectMsgBox(ui::vbNo, "   NO - Process the XML data into the existing Property:\n       > Elm Place",
                         "Verify Property to Import XML Data Into");
        ui->expectMsgBox(ui::vbNo, {}, "Select Import Options");  // the Project ID typed in the dialog
        ui->expectMsgBox(ui::vbNo, {}, "Select Import Options");  // the name typed in the dialog
        ui->expectMsgBox(next, "import another XML data file for a different BIN?", "Import Completed");
    }

    QString currentPropertyName(const frmSetupReport& dialog) const {
        const QTableWidgetItem* item = dialog.grdProperties->item(dialog.grdProperties->currentRow(), 0);
        return item == nullptr ? QString() : item->text();
    }

    std::filesystem::path report;
};

// A property named with "Add a New Property" is not in the report file until the import is
// completed, and still every file of the series goes into it: it stays in the list and stays the
// current row after each file, and OK writes it once, with the buildings of all the files.
TEST_F(MultiBINSeriesTest, AllFilesGoIntoThePropertyAddedInTheDialog) {
    auto dialog = openDialog("XMLCurr");
    dialog->show();
    dialog->chkMultiBINImport[0]->click();
    ASSERT_EQ(gMultiBINImport, "True");
    answerInput(*ui, "Property Name", "Elm Place");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", "CA-9");
    dialog->cmdNewProperty->click();
    ASSERT_EQ(currentPropertyName(*dialog), "Elm Place");
    expectChoiceAndLoad(oakBuilding("B1"));
    dialog->cmdBrowseXML->click();

    expectProcessIntoElmPlace(ui::vbYes);
    expectChoiceAndLoad(oakBuilding("B2"));
    dialog->cmdProccessXML->click();
    EXPECT_EQ(currentPropertyName(*dialog), "Elm Place");
    EXPECT_EQ(dialog->txtXMLFileName->text(), "oak B2.xml");

    expectProcessIntoElmPlace(ui::vbNo);
    dialog->cmdProccessXML->click();
    EXPECT_EQ(currentPropertyName(*dialog), "Elm Place");
    EXPECT_EQ(count(report, "Property"), 1);  // the import writes the new property only on OK

    ui->expectMsgBox(ui::vbOK, {}, "Missing Income Designation");
    dialog->cmdOkCancel[0]->click();
    ASSERT_TRUE(dialog->xml.ImportCompleted);
    EXPECT_EQ(count(report, "Property"), 2);
    const QString ofElmPlace = "[PropNumber] IN (SELECT [PropNumber] FROM [Property] WHERE [PropName] = ?)";
    EXPECT_EQ(count(report, "Property", "[PropName] = ? AND [ProjectID] = ?", {"Elm Place", "CA-9"}), 1);
    EXPECT_EQ(count(report, "Buildings", ofElmPlace + " AND [BldgNumber] IN ('B1', 'B2')", {"Elm Place"}), 2);
    EXPECT_EQ(count(report, "UnitEvents", ofElmPlace, {"Elm Place"}), 2);
    // Ash Grove keeps what it had, and nothing more.
    EXPECT_EQ(count(report, "Buildings", "[PropNumber] = 1"), 1);
    EXPECT_EQ(count(report, "UnitEvents", "[PropNumber] = 1"), 1);
}

}  // namespace
