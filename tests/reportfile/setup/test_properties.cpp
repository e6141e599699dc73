// The property list of the modes on an existing file, and naming a new property for an import.

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "common/globals.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/reportfile_hooks.h"
#include "setup_fixture.h"

namespace {

QString cell(const frmSetupReport& dialog, int row, int column) {
    return dialog.grdProperties->item(row, column)->text();
}

TEST_F(SetupReportTest, TheCurrentPropertyIsSelectedAndScrolledIntoView) {
    QStringList names;
    for (char c = 'A'; c <= 'L'; ++c) {
        names << QStringLiteral("%1 Court").arg(QLatin1Char(c));
    }
    const auto file = makeReportFile(reports() / "Ash.raz", names);
    writeSettings(text(reports()), "Ash");
    gPropNumber = 9;  // "I Court", row 8
    gPropertyName = "before";
    auto dialog = openDialog("Curr");
    dialog->show();
    EXPECT_EQ(dialog->grdProperties->currentRow(), 8);
    EXPECT_EQ(dialog->grdProperties->verticalScrollBar()->value(), 5);
    EXPECT_EQ(gPropertyName, "before");  // the load step's own row changes do not count

    dialog->grdProperties->setCurrentCell(2, 0);  // the user picks "C Court"
    EXPECT_EQ(gPropNumber, 3);
    EXPECT_EQ(gPropertyName, "C Court");
}

TEST_F(SetupReportTest, NoReportFileSetMeansAnEmptyYellowBoxAndNoMessage) {
    for (const char* mode : {"Curr", "XMLCurr"}) {
        for (const QString& name : {QStringLiteral("NOTSET"), QStringLiteral("Missing")}) {
            writeSettings(text(reports()), name);
            auto dialog = openDialog(mode);
            EXPECT_EQ(dialog->txtCurrentDatabase->text(), "");
            EXPECT_EQ(dialog->txtCurrentDatabase->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
            EXPECT_EQ(dialog->grdProperties->rowCount(), 0);
        }
    }
    EXPECT_TRUE(ui->prompts().empty());
}

TEST_F(SetupReportTest, AnImportIntoAFileWithoutPropertiesAsksForTheFirstOne) {
    makeReportFile(reports() / "Ash.raz");
    writeSettings(text(reports()), "Ash");
    ui->expectMsgBox(ui::vbOK, "There are not any Properties in the curently loaded report file:\n\nAsh",
                     "Missing Information");
    answerInput(*ui, "Property Name", "  Oak Court ");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", "");
    auto dialog = openDialog("XMLCurr");
    ASSERT_EQ(dialog->grdProperties->rowCount(), 1);
    EXPECT_EQ(cell(*dialog, 0, frmSetupReport::colPropName), "Oak Court");
    EXPECT_EQ(cell(*dialog, 0, frmSetupReport::colProjectID), "TempID");
    EXPECT_EQ(cell(*dialog, 0, frmSetupReport::colIsNewProperty), "NewProp");
    EXPECT_TRUE(dialog->cmdBrowseXML->isEnabled());
    EXPECT_FALSE(dialog->xml.NewPropertyAdded);              // cleared at the end of the load step
    EXPECT_EQ(count(reports() / "Ash.raz", "Property"), 0);  // nothing is written to the file
}

TEST_F(SetupReportTest, ANewPropertyMustDifferInNameAndProjectIdButThePlaceholderMayRepeat) {
    const auto file = makeReportFile(reports() / "Ash.raz", {"Oak Court"});  // Project ID "ID-Oak Court"
    addProperty(file, "Unknown Estates", "TempID");
    writeSettings(text(reports()), "Ash");
    auto dialog = openDialog("XMLCurr");
    gMinSetAsideElection = 60;

    // The name, in other letters: refused; No ends the command.
    answerInput(*ui, "Property Name", "oak court");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", "X1");
    ui->expectMsgBox(ui::vbNo, "'oak court' already exists in the report file.", "Invalid Property Name");
    dialog->cmdNewProperty->click();
    EXPECT_EQ(dialog->grdProperties->rowCount(), 2);

    // A typed ID is trimmed and compared without case: refused; Yes asks again, Cancel there ends.
    answerInput(*ui, "Property Name", "Fir Lane");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", "  id-oak court ");
    ui->expectMsgBox(ui::vbYes, "'id-oak court' already exists", "Invalid ProjectID");
    answerInput(*ui, "Property Name", QString());
    ui->expectMsgBox(ui::vbOK, "select an existing one from the Property grid", "Missing Property Name");
    dialog->cmdNewProperty->click();
    EXPECT_EQ(dialog->grdProperties->rowCount(), 2);
    EXPECT_EQ(gMinSetAsideElection, 60);

    // No ID: the placeholder, although another property already carries it.
    answerInput(*ui, "Property Name", "Elm Row");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", QString());
    dialog->cmdNewProperty->click();
    ASSERT_EQ(dialog->grdProperties->rowCount(), 3);
    EXPECT_EQ(dialog->grdProperties->currentRow(), 2);
    EXPECT_EQ(cell(*dialog, 2, frmSetupReport::colProjectID), "TempID");
    EXPECT_TRUE(dialog->xml.NewPropertyAdded);
    EXPECT_EQ(dialog->xml.NewPropertyName, "Elm Row");
    EXPECT_EQ(dialog->xml.NewPropertyProjectID, "TempID");
    EXPECT_EQ(gMinSetAsideElection, 0);
    EXPECT_EQ(gPropertyName, "Elm Row");
    EXPECT_EQ(count(file, "Property"), 2);
}

// Whatever way the settings name no usable report file, adding a property asks for one first
// instead of failing on a file that is not there.
TEST_F(SetupReportTest, WithoutAUsableReportFileANewPropertyAsksForOne) {
    for (const char* name : {"NOTSET", "notset", "", "Missing"}) {
        SCOPED_TRACE(name);
        writeSettings(text(reports()), name);
        auto dialog = openDialog("XMLCurr");
        ui->expectMsgBox(ui::vbNo, "has not been set", "Report File Not Loaded");
        ui->expectOpenFile("");  // No: browse for an existing one, here cancelled
        dialog->cmdNewProperty->click();
        EXPECT_FALSE(dialog->unloaded());
        EXPECT_EQ(dialog->grdProperties->rowCount(), 0);
        EXPECT_FALSE(dialog->xml.NewPropertyAdded);
        ASSERT_EQ(ui->pending(), 0u);
    }
}

// A property named for the import belongs to the list it was added to: choosing another report
// file drops it.
TEST_F(SetupReportTest, ChoosingAnotherFileDropsAPropertyNamedForTheImport) {
    makeReportFile(reports() / "Ash.raz", {"Oak Court"});
    const auto birch = makeReportFile(reports() / "Birch.raz", {"Birch Row"});
    writeSettings(text(reports()), "Ash");
    auto dialog = openDialog("XMLCurr");
    answerInput(*ui, "Property Name", "Elm Row");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", "E-1");
    dialog->cmdNewProperty->click();
    ASSERT_TRUE(dialog->xml.NewPropertyAdded);

    ui->expectOpenFile(text(birch));
    dialog->cmdBrowse->click();
    EXPECT_EQ(dialog->grdProperties->rowCount(), 1);
    EXPECT_FALSE(dialog->xml.NewPropertyAdded);
    EXPECT_EQ(dialog->xml.NewPropertyName, "");
    EXPECT_EQ(dialog->xml.NewPropertyProjectID, "");

    // A file without properties empties the list; the first property named becomes its current row.
    const auto empty = makeReportFile(reports() / "Cedar.raz");
    ui->expectOpenFile(text(empty));
    dialog->cmdBrowse->click();
    EXPECT_EQ(dialog->grdProperties->rowCount(), 0);
    answerInput(*ui, "Property Name", "Fir Lane");
    answerInput(*ui, "Enter the Project ID (CTCAC#)", "F-1");
    dialog->cmdNewProperty->click();
    EXPECT_EQ(dialog->grdProperties->currentRow(), 0);
    EXPECT_EQ(gPropertyName, "Fir Lane");
    EXPECT_EQ(gPropNumber, 0);
}

TEST_F(SetupReportTest, WithoutAReportFileANewPropertyStartsANewFileForTheImport) {
    writeSettings(text(reports()), "NOTSET");
    auto dialog = openDialog("XMLCurr");
    bool shownAgain = false;
    setupreport::setMainWindowHooks({{}, [&] {
                                         shownAgain = true;
                                         EXPECT_EQ(gSetupMode, "XMLNew");
                                     },
                                     {},
                                     {}});
    ui->expectMsgBox(ui::vbYes, "Do you want to CREATE  A NEW REPORT FILE?", "Report File Not Loaded");
    dialog->cmdNewProperty->click();
    EXPECT_TRUE(shownAgain);
    EXPECT_TRUE(dialog->unloaded());

    // Without the main window the dialog shows its successor itself.
    setupreport::setMainWindowHooks({});
    gSetupMode = "XMLCurr";
    auto second = openDialog("XMLCurr");
    ui->expectMsgBox(ui::vbYes, "CREATE  A NEW REPORT FILE", "Report File Not Loaded");
    ui->expectModal(ScriptedUi::shown([](QDialog& next) {
        EXPECT_EQ(next.windowTitle(), "Status Report File Setup - IMPORT XML Into a New Report File");
        static_cast<frmSetupReport&>(next).cmdOkCancel[1]->click();
    }));
    second->cmdNewProperty->click();
}

}  // namespace
