// The XML frame of the set-up dialog: choosing the vendor file and its pre-scan, loading it into
// the staging database with the dialog's questions, the summary, and the re-import warning.

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "reportfile/frmSetupReport.h"
#include "setup_fixture.h"
#include "support/layout_checks.h"

namespace {

class XMLFrameTest : public SetupReportTest {
protected:
    XMLFrameTest() {
        report = makeReportFile(reports() / "Ash.raz", {"Ash Grove"});
        writeSettings(text(reports()), "Ash");
        gMinSetAsideElection = 0;
        gXMLVersion.clear();
        gXMLIncomeAveraging = false;
    }
    ~XMLFrameTest() override {
        gMinSetAsideElection = 0;
        gXMLVersion.clear();
        gXMLIncomeAveraging = false;
    }

    static constexpr const char* kDates =
        " CreateDate=\"2024-01-05\" ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\"";
    static QByteArray oakFile(
        const QByteArray& projectAttributes = QByteArray("PropertyName=\"Oak Court\" ProjectId=\"CA-1\"") + kDates,
        const QByteArray& extra = {}) {
        return "<?xml version=\"1.0\"?><Project " + projectAttributes + ">" +
               "<Buildings><Building BIN=\"B1\"><Units><Unit UnitNumber=\"1\"><Events>"
               "<Event EventDate=\"2023-02-01\" EventType=\"MI\"><MoveIn><HeadOfHousehold FirstName=\"A\"/>" +
               extra + "</MoveIn></Event></Events></Unit></Units></Building></Buildings></Project>";
    }

    // The answers of Browse: the file, and `load` to the load question.
    void queueChoice(const std::filesystem::path& file, int load) {
        ui->expectOpenFile(text(file));
        ui->expectMsgBox(load, "is valid. Do you want to load the file now for processing?", "Verify Load XML File");
    }
    // "XMLNew": the new report file's name and folder, which enable the XML file's browse.
    void nameNewFile(frmSetupReport& dialog) {
        ui->expectSaveFile(text(reports() / "Oak 1.raz"));
        dialog.cmdSaveNewFile->click();
        ASSERT_TRUE(dialog.cmdBrowseXML->isEnabled());
    }
    void choose(frmSetupReport& dialog, const std::filesystem::path& file, int load) {
        queueChoice(file, load);
        dialog.cmdBrowseXML->click();
    }

    std::filesystem::path report;
};

TEST_F(XMLFrameTest, ChoosingAndLoadingAFile) {
    auto dialog = openDialog("XMLCurr");
    dialog->show();
    const auto file =
        vendorFile(oakFile(QByteArray("PropertyName=\"Oak Court\" ProjectId=\"CA-1\"") + kDates, "<Race>PO</Race>"));
    queueChoice(file, ui::vbYes);
    ui->expectMsgBox(ui::vbYes, "for the Property: \n   >Oak Court", "VerifyXML File to Import");
    ui->expectMsgBox(ui::vbOK, "'oak.xml' successfully loaded.", "File Loaded");
    dialog->cmdBrowseXML->click();
    EXPECT_EQ(ui->prompts()[0].request.title, "Select XML File to Import");
    EXPECT_EQ(dialog->txtXMLFileName->text(), "oak.xml");
    EXPECT_EQ(setting("XMLPath"), text(home() / "exports"));
    EXPECT_EQ(gXMLSourceFile, text(file));
    EXPECT_EQ(dialog->lblFileVersion->text(), "4.0");  // the pre-scan's; the load itself found none
    EXPECT_EQ(gXMLVersion, "");
    EXPECT_FALSE(dialog->lblFileSize->isHidden());
    EXPECT_EQ(dialog->lblFileSize->text(), "0.00 mb");
    EXPECT_EQ(dialog->lblPropName->text(), "Oak Court");
    EXPECT_EQ(dialog->lblProjectID->text(), "CA-1");
    EXPECT_EQ(dialog->lblCreateDate->text(), "01/05/2024");
    EXPECT_EQ(dialog->lblStartDate->text(), "01/01/2023");
    EXPECT_EQ(dialog->lblEndDate->text(), "12/31/2023");
    EXPECT_EQ(dialog->lblNumBldgs->text(), "1");
    EXPECT_EQ(dialog->lblNumUnits->text(), "1");
    EXPECT_EQ(dialog->lblEventCount->text(), "[1] Certification Events Loaded...");
    EXPECT_TRUE(dialog->cmdProccessXML->isEnabled());
    EXPECT_FALSE(dialog->cmdLoadXML->isEnabled());
    EXPECT_TRUE(dialog->cmdBrowseXML->isEnabled());
    EXPECT_TRUE(dialog->lblStatusBar->text().isEmpty());
    EXPECT_TRUE(dialog->lblProcessingXML->text().startsWith("XML File loading completed."));
    EXPECT_TRUE(dialog->fraWorking->isHidden());
    EXPECT_EQ(count(folder.file("XMLImport.dat"), "member"), 1);
    EXPECT_EQ(count(report, "Buildings"), 0);  // the report file is not touched
    QCoreApplication::processEvents();
    expectNothingCutOff(*dialog);  // the dialog grew for the summary and the progress

    // The same file chosen again can still be processed; another must be loaded first.
    choose(*dialog, file, ui::vbNo);
    EXPECT_TRUE(dialog->cmdProccessXML->isEnabled());
    EXPECT_TRUE(dialog->cmdLoadXML->isEnabled());
    choose(*dialog, vendorFile(oakFile(), "elm.xml"), ui::vbNo);
    EXPECT_FALSE(dialog->cmdProccessXML->isEnabled());
}

// A file that does not load leaves the frame as it was before the load: the notice back in place of
// the progress line, no count of events, and no version of the file chosen before it.
TEST_F(XMLFrameTest, AFailedLoadLeavesTheDialogAsBeforeIt) {
    auto dialog = openDialog("XMLCurr");
    dialog->show();
    QCoreApplication::processEvents();
    const QRect notice = dialog->lblXMLVersionWarning->geometry();
    queueChoice(vendorFile(oakFile(QByteArray("PropertyName=\"Oak Court\" ProjectId=\"CA-1\" "
                                              "NAHMAStandardVersion=\"5.0\"") +
                                   kDates)),
                ui::vbYes);
    ui->expectMsgBox(ui::vbYes, {}, "VerifyXML File to Import");
    ui->expectMsgBox(ui::vbOK, {}, "File Loaded");
    dialog->cmdBrowseXML->click();
    ASSERT_EQ(dialog->lblFileVersion->text(), "5.0");
    ASSERT_FALSE(dialog->lblEventCount->isHidden());

    queueChoice(vendorFile("<Project", "broken.xml"), ui::vbYes);
    ui->expectMsgBox(ui::vbOK, "is only '1 KB' in size", "Invalid XML File Format");
    dialog->cmdBrowseXML->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->lblXMLVersionWarning->isHidden());
    EXPECT_EQ(dialog->lblXMLVersionWarning->geometry(), notice);
    EXPECT_TRUE(dialog->lblStatusBar->isHidden());
    EXPECT_TRUE(dialog->lblEventCount->isHidden());
    EXPECT_EQ(dialog->lblFileVersion->text(), "");
    EXPECT_TRUE(dialog->lblPropName->text().isEmpty());
    EXPECT_TRUE(dialog->cmdLoadXML->isEnabled());
    EXPECT_FALSE(dialog->cmdProccessXML->isEnabled());
    expectNothingCutOff(*dialog);
}

// After the pre-scan's No, "Load XML" confirms first; a file imported before into this report
// file (under any folder) is named with its latest import date.
TEST_F(XMLFrameTest, LoadButtonConfirmsAndWarnsOfAReimport) {
    {
        db::Database db = db::Database::open(report);
        for (const char* date : {"2024-02-03", "2024-05-06"}) {
            db.execute("INSERT INTO [XMLVerify] ([XMLFileName], [XMLImportDate]) VALUES (?, ?)", {"oak.xml", date});
        }
    }
    auto dialog = openDialog("XMLCurr");
    choose(*dialog, vendorFile(oakFile()), ui::vbNo);
    ui->expectMsgBox(ui::vbNo, "Do you want to load for processing the XML file: \n\n'oak.xml'", "Verify Load File");
    dialog->cmdLoadXML->click();
    ui->expectMsgBox(ui::vbYes, {}, "Verify Load File");
    ui->expectMsgBox(ui::vbNo,
                     "The XML file 'oak.xml' was last imported on 5/6/2024.\n\nDo you want to import it again?",
                     "Verify Load File");
    dialog->cmdLoadXML->click();
    EXPECT_TRUE(dialog->lblPropName->text().isEmpty());
    EXPECT_TRUE(dialog->cmdLoadXML->isEnabled());
    EXPECT_FALSE(dialog->cmdProccessXML->isEnabled());
}

// A load that stops gives "Load XML" back; the questions of the load come as the dialog's own
// windows (the date prompt, the input box), and the dialog's Cancel stops a running load.
TEST_F(XMLFrameTest, TheLoadsQuestionsAndItsCancel) {
    auto dialog = openDialog("XMLNew");
    nameNewFile(*dialog);
    dialog->txtPropertyName->setText("Oak Court");
    const auto file = vendorFile(oakFile("PropertyName=\"Oak Court\" ReportingEndDate=\"2023-12-31\""));
    queueChoice(file, ui::vbYes);
    ui->expectMsgBox(ui::vbYes, {}, "Missing Project ID");
    ui->expectModal(ScriptedUi::shown([](QDialog& box) {
                        box.findChild<QLineEdit*>("txtInput")->setText("CA-77");
                        box.findChild<QPushButton*>("cmdOK")->click();
                    }),
                    "Enter Project ID");
    ui->expectMsgBox(ui::vbOK, {}, "Missing Reporting Period START Date");
    ui->expectModal(ScriptedUi::shown([&](QDialog& prompt) {
        EXPECT_EQ(prompt.windowTitle(), "Enter Report Date");
        dialog->cmdOkCancel[0]->click();  // OK waits while a load runs
        dialog->cmdOkCancel[1]->click();  // Cancel asks to stop it
        prompt.findChild<QLineEdit*>("txtDate")->setText("7/1/2022");
        prompt.findChild<QPushButton*>("cmdOKCancel[0]")->click();
    }));
    ui->expectMsgBox(ui::vbYes, "Do you want to cancel the XML Import Process that's running now?",
                     "Verify Cancel Process");
    dialog->cmdBrowseXML->click();
    EXPECT_FALSE(dialog->unloaded());
    EXPECT_TRUE(gXMLReload);
    EXPECT_FALSE(gXMLLoadRunning);
    EXPECT_TRUE(dialog->cmdLoadXML->isEnabled());
    EXPECT_FALSE(dialog->cmdProccessXML->isEnabled());
    EXPECT_TRUE(dialog->lblPropName->text().isEmpty());
    EXPECT_EQ(count(folder.file("XMLImport.dat"), "project"), 1);
    EXPECT_EQ(count(folder.file("XMLImport.dat"), "project", "[ProjectID] = ? AND [ReportingStartDate] = ?",
                    {"CA-77", "2022-07-01"}),
              1);
    EXPECT_EQ(count(folder.file("XMLImport.dat"), "building"), 0);
}

TEST_F(XMLFrameTest, PrescanMessages) {
    auto dialog = openDialog("XMLNew");
    ui->expectMsgBox(ui::vbOK, "Please enter a name for the new Veltrane Report File.", "Missing File Name");
    dialog->cmdBrowseXML_Click();

    nameNewFile(*dialog);
    const QByteArray averaging =
        "<FederalIncomeAveragingDesignation>50</FederalIncomeAveragingDesignation><Adjustment></Adjustment>";
    ui->expectOpenFile(text(vendorFile(oakFile(QByteArray("ProjectId=\"CA-1\"") + kDates, averaging))));
    ui->expectMsgBox(ui::vbOK, "\t- Adjustment ", "Invalid EventTypes");
    ui->expectMsgBox(ui::vbNo, "Do you want to import the data as 'Average Income'?",
                     "'Average Income' SetAside Designation");
    dialog->cmdBrowseXML->click();
    EXPECT_TRUE(gXMLIncomeAveraging);
    EXPECT_FALSE(dialog->cmdLoadXML->isEnabled());
    EXPECT_TRUE(dialog->fraWorking->isHidden());

    gMinSetAsideElection = 60;
    ui->expectOpenFile(text(vendorFile(oakFile(QByteArray("ProjectId=\"CA-1\"") + kDates, averaging))));
    ui->expectMsgBox(ui::vbOK, {}, "Invalid EventTypes");
    ui->expectMsgBox(ui::vbOK, "from the current 40/60 set-aside you must contact",
                     "'Average Income' Designation Conversion");
    dialog->cmdBrowseXML->click();
    EXPECT_TRUE(dialog->unloaded());
}

}  // namespace
