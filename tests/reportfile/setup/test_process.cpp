// "Process XML": the state, the property the data go into, the new report file of "XMLNew", how a
// run ends in the dialog, and the multiple-BIN continuation.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "reportfile/frmSetupReport.h"
#include "setup_fixture.h"
#include "xmlimport/processmessages.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/stagingwriter.h"

namespace {

QByteArray contents(const std::filesystem::path& file) {
    QFile f(paths::fromPath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProcessCommandTest : public SetupReportTest {
protected:
    ProcessCommandTest() {
        installInterimTemplate();
        report = makeReportFile(reports() / "Ash.raz", {"Ash Grove"});
        writeSettings(text(reports()), "Ash", "NV");
        gXMLVersion = "5.0";
        gXMLReportingStartDate = QDate(2023, 1, 1);
        gXMLReportingEndDate = QDate(2023, 12, 31);
    }
    ~ProcessCommandTest() override {
        gXMLVersion.clear();
        gXMLReportingStartDate = QDate();
        gXMLReportingEndDate = QDate();
        gProjectID.clear();
        gXMLVendor.clear();
        gXMLImportYes = false;
    }

    // The staging database as a load of a file of one certification leaves it.
    void stageFile(const QString& propertyName, const QString& projectID, const QString& bin = "CA-01") {
        xmlstaging::recreateStagingFile(folder.file("XMLImport.dat"));
        db::Database db = db::Database::open(folder.file("XMLImport.dat"));
        xmlstaging::StagingWriter writer(db);
        const auto add = [&](const QString& table, const std::vector<std::pair<QString, db::Value>>& values) {
            auto row = writer.row(table);
            row.set("ProjectID", projectID);
            for (const auto& [column, value] : values) {
                row.set(column, value);
            }
            writer.insert(row);
        };
        add("project", {{"PropertyName", propertyName},
                        {"VendorName", "Acme"},
                        {"ReportingStartDate", "2023-01-01"},
                        {"ReportingEndDate", "2023-12-31"}});
        add("building", {{"BIN", bin}});
        add("unit", {{"BIN", bin}, {"UnitNumber", "101"}});
        add("event", {{"BIN", bin},
                      {"UnitNumber", "101"},
                      {"EventDate", "2023-05-01"},
                      {"EventType", "MI"},
                      {"EventNumber", 1}});
    }

    // The dialog after the file was loaded: the summary shows the file's property.
    std::unique_ptr<frmSetupReport> loadedDialog(const QString& mode, const QString& propertyName,
                                                 const QString& projectID) {
        stageFile(propertyName, projectID);
        auto dialog = openDialog(mode);
        dialog->txtXMLFileName->setText("oak.xml");
        dialog->lblPropName->setText(propertyName);
        dialog->lblProjectID->setText(projectID);
        dialog->cmdProccessXML->setEnabled(true);
        return dialog;
    }

    void expectStart(const QString& state = "NV") {
        ui->expectMsgBox(ui::vbYes, "You have loaded the XML file: \n  > oak.xml", "Verify Process File");
        ui->expectMsgBox(ui::vbYes, "Is '" + state + "' the correct state for this property?", "Verify State");
    }

    QStringList interimRows(const QString& sql) {
        db::Database db = db::Database::open(folder.file("XMLTempImport.dat"));
        db::Recordset rs = db.openRecordset(sql);
        QStringList out;
        for (; !rs.eof(); rs.moveNext()) {
            QStringList values;
            for (const QString& name : rs.fieldNames()) {
                values << rs[name].toString();
            }
            out << values.join('|');
        }
        return out;
    }

    std::filesystem::path report;
};

// One press asks for an empty state at most twice, and takes it in capitals.
TEST_F(ProcessCommandTest, AnEmptyStateIsAskedForAtMostTwice) {
    auto dialog = loadedDialog("XMLCurr", "Ash Grove", "ID-Ash Grove");
    dialog->txtPropState->clear();
    answerInput(*ui, "Enter a Valid State", "");
    answerInput(*ui, "Enter a Valid State", QString());
    dialog->cmdProccessXML->click();
    EXPECT_EQ(ui->prompts().size(), 2u);
    EXPECT_TRUE(dialog->txtPropState->text().isEmpty());

    answerInput(*ui, "Enter a Valid State", "");
    answerInput(*ui, "Enter a Valid State", "ca");
    ui->expectMsgBox(ui::vbNo, {}, "Verify Process File");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(dialog->txtPropState->text(), "CA");

    dialog->txtPropState->setText("ZZ");
    ui->expectMsgBox(ui::vbOK, "'ZZ' is not a valid state.", "Invalid State");
    dialog->cmdProccessXML->click();
    EXPECT_TRUE(dialog->txtPropState->text().isEmpty());

    dialog->txtPropState->setText("NV");
    ui->expectMsgBox(ui::vbYes, {}, "Verify Process File");
    ui->expectMsgBox(ui::vbNo, {}, "Verify State");
    dialog->cmdProccessXML->click();
    EXPECT_FALSE(std::filesystem::exists(folder.file("XMLTempImport.dat")));  // nothing was processed
}

// The file names a property the report file lacks: added now, marked as the import's, shown as the
// current row; a successful run completes the import and closes the dialog.
TEST_F(ProcessCommandTest, IntoTheFilesOwnPropertyAddedNow) {
    auto dialog = loadedDialog("XMLCurr", "Oak Court", "CA-2020-001");
    expectStart();
    ui->expectMsgBox(ui::vbYes, "It is DIFFERENT than the Property you selected",
                     "Verify Property to Import XML Data Into");
    ui->expectMsgBox(ui::vbYes, "Is not in the current Veltrane report file.",
                     "Verify Property to Import XML Data Into");
    ui->expectMsgBox(ui::vbOK, "'oak.xml' was successfuly imported and processed.", "Import Completed");
    ui->expectMsgBox(ui::vbOK, {}, "Missing Income Designation");  // neither the file nor the property has one
    dialog->cmdProccessXML->click();
    // The import is completed into it: no longer marked as the import's own.
    EXPECT_EQ(count(report, "Property", "[PropName] = ? AND [NewImportProp] = 0", {"Oak Court"}), 1);
    EXPECT_EQ(count(report, "UnitEvents", "[BldgNumber] = ? AND [EventType] = ?", {"CA-01", "MI"}), 1);
    EXPECT_TRUE(gXMLImportDone);
    gXMLImportDone = false;
    EXPECT_EQ(ui->prompts()[2].style, ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_EQ(ui->prompts()[4].style, ui::vbOKOnly | ui::vbInformation);
    EXPECT_TRUE(dialog->xml.ImportIntoNewProp);
    EXPECT_TRUE(dialog->unloaded());
    EXPECT_TRUE(gSetupCancelled);
    EXPECT_EQ(interimRows("SELECT PropName, ProjectID, PropSiteState FROM [Property]"),
              QStringList{"Oak Court|CA-2020-001|NV"});
    EXPECT_EQ(interimRows("SELECT OriginalDBPathFileName FROM [XMLVerify]"), QStringList{"Ash"});
}

// Into the chosen property although the file names another: one with certifications of its own
// only after the user's word. The message names its first building, or "(none)".
TEST_F(ProcessCommandTest, IntoTheChosenPropertyAfterTheUsersWord) {
    addChildren(report, 1);
    auto dialog = loadedDialog("XMLCurr", "Oak Court", "CA-2020-001");
    expectStart();
    ui->expectMsgBox(ui::vbNo, {}, "Verify Property to Import XML Data Into");
    ui->expectMsgBox(ui::vbNo, "  Property Name:\tAsh Grove\n  Building(s):\tCA-01...\n  Certifications:\t1\n",
                     "Verify Import");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(ui->prompts().back().style, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_FALSE(std::filesystem::exists(folder.file("XMLTempImport.dat")));
    EXPECT_TRUE(processmsg::verifyImportText("Ash Grove", "", 3).contains("  Building(s):\t(none)\n"));

    // Yes: the file's building is not the report file's.
    {
        db::Database db = db::Database::open(report);
        db.execute("UPDATE [Buildings] SET [ProjectID] = ?", {"ID-Ash Grove"});
    }
    stageFile("Oak Court", "CA-2020-001", "CA-02");
    expectStart();
    ui->expectMsgBox(ui::vbNo, {}, "Verify Property to Import XML Data Into");
    ui->expectMsgBox(ui::vbYes, {}, "Verify Import");
    ui->expectMsgBox(ui::vbCancel, "Bin# CA-02", "Verify Import New Building");
    ui->expectMsgBox(ui::vbOK, {}, "Import Canceled");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(gProjectID, "ID-Ash Grove");
    EXPECT_EQ(gPropNumber, 1);
    EXPECT_EQ(dialog->lblProcessingXML->text(), "Error Processing XML file.");
    EXPECT_FALSE(dialog->unloaded());
    EXPECT_EQ(dialog->xml.ReportFilePath, text(report));
}

// The chosen property is the file's: a Project ID that differs is the user's to settle; when they
// agree, the Project ID is the chosen row's.
TEST_F(ProcessCommandTest, TheFilesPropertyWithAnotherProjectID) {
    auto dialog = loadedDialog("XMLCurr", "Ash Grove", "CA-1995-140");
    expectStart();
    ui->expectMsgBox(ui::vbYes,
                     "Project ID (CTCAC#) in XML import file: \tCA-1995-140\n"
                     "Project ID (CTCAC#) in selected Property: \tID-Ash Grove",
                     "Project ID (CTCAC#) Conflict");
    dialog->cmdProccessXML->click();
    EXPECT_FALSE(std::filesystem::exists(folder.file("XMLTempImport.dat")));

    gMultiBINImport = "True";  // the dialog stays open afterwards
    expectStart();
    ui->expectMsgBox(ui::vbNo, "NO - Continue and use Project ID (CTCAC#): ID-Ash Grove",
                     "Project ID (CTCAC#) Conflict");
    ui->expectMsgBox(ui::vbNo, "Would you like to continue and import another XML data file", "Import Completed");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(gProjectID, "ID-Ash Grove");
    EXPECT_EQ(interimRows("SELECT ProjectID FROM [Property]"), QStringList{"ID-Ash Grove"});

    gProjectID = "left over";
    dialog->lblProjectID->setText("ID-Ash Grove");
    expectStart();
    ui->expectMsgBox(ui::vbNo, {}, "Import Completed");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(gProjectID, "ID-Ash Grove");
}

// The report file's name reaches the import record without its extension, in any letter case.
TEST_F(ProcessCommandTest, TheTargetNameLosesItsExtensionInAnyCase) {
    gMultiBINImport = "True";
    auto dialog = loadedDialog("XMLCurr", "Ash Grove", "ID-Ash Grove");
    for (const char* shown : {"Ash.raz", "Ash.RAZ", "Ash.Mdb", "Ash"}) {
        SCOPED_TRACE(shown);
        dialog->txtCurrentDatabase->setText(shown);
        expectStart();
        ui->expectMsgBox(ui::vbNo, {}, "Import Completed");
        dialog->cmdProccessXML->click();
        EXPECT_EQ(interimRows("SELECT OriginalDBPathFileName FROM [XMLVerify] ORDER BY rowid DESC LIMIT 1"),
                  QStringList{"Ash"});
    }
}

// In the multiple-BIN mode a successful run leaves the dialog open on the file's property, for the
// next file or for OK; Yes chooses the next file at once.
TEST_F(ProcessCommandTest, TheMultipleBINModeOffersTheNextFile) {
    SetupReportTest::addProperty(report, "Birch Row", "ID-Birch");
    gMultiBINImport = "True";
    auto dialog = loadedDialog("XMLCurr", "Ash Grove", "ID-Ash Grove");
    dialog->grdProperties->setCurrentCell(1, 0);  // "Birch Row"
    expectStart();
    ui->expectMsgBox(ui::vbNo, {}, "Verify Property to Import XML Data Into");
    ui->expectMsgBox(ui::vbYes, "YES - Import another XML file", "Import Completed");
    ui->expectOpenFile(QString());  // the next file's choice, cancelled
    dialog->cmdProccessXML->click();
    EXPECT_FALSE(dialog->unloaded());
    EXPECT_EQ(dialog->lblProcessingXML->text(), "XML File Processed Successfully.");
    EXPECT_TRUE(dialog->lblStatusBar->text().isEmpty());
    EXPECT_EQ(dialog->grdProperties->currentRow(), 0);  // "Ash Grove", the file's property
    EXPECT_TRUE(dialog->xml.XMLProcessed);
    EXPECT_TRUE(dialog->cmdOkCancel[0]->isEnabled());
}

// "XMLNew" never replaces the report file in use or the one loaded in the dialog, and replaces
// another existing file only after the user agreed, with a checked copy of the template.
TEST_F(ProcessCommandTest, TheNewReportFileOfAnImport) {
    const std::filesystem::path pine = makeReportFile(reports() / "Pine.raz", {"Pine Court"});
    auto dialog = loadedDialog("XMLNew", "Oak Court", "CA-2020-001");
    dialog->txtNewDatabase->setText("Pine");
    dialog->LocationSet = true;
    gDBFullPath = text(pine);
    for (const std::filesystem::path& refused : {pine, report}) {
        SCOPED_TRACE(refused.filename().string());
        dialog->xml.ReportFilePath = text(refused);
        const QByteArray before = contents(refused);
        expectStart();
        ui->expectMsgBox(ui::vbOK, "'Pine' is currently open and can't be overwritten.", "Invalid Request");
        dialog->cmdProccessXML->click();
        EXPECT_EQ(contents(refused), before);
        gDBFullPath.clear();
    }

    dialog->xml.ReportFilePath = text(pine);
    const QByteArray before = contents(pine);
    expectStart();
    ui->expectMsgBox(ui::vbNo, "  > Pine\n", "Verify Replace File");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(ui->prompts().back().style, ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2);
    EXPECT_EQ(contents(pine), before);

    std::filesystem::rename(folder.file("Quarnelis.dat"), folder.file("Quarnelis.bak"));
    expectStart();
    ui->expectMsgBox(ui::vbYes, {}, "Verify Replace File");
    ui->expectMsgBox(ui::vbOK, "could not be made from the report-file template", "File Not Created");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(contents(pine), before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("XMLTempImport.dat")));
    std::filesystem::rename(folder.file("Quarnelis.bak"), folder.file("Quarnelis.dat"));

    expectStart();
    ui->expectMsgBox(ui::vbYes, {}, "Verify Replace File");
    ui->expectMsgBox(ui::vbOK, "'oak.xml' was successfuly imported.", "Import Completed");
    dialog->cmdProccessXML->click();
    EXPECT_EQ(count(pine, "Property"), 0);  // a fresh copy of the template
    EXPECT_EQ(interimRows("SELECT PropName, OriginalDBPathFileName FROM [Property], [XMLVerify]"),
              QStringList{"Oak Court|Pine"});
    EXPECT_EQ(dialog->lblProcessingXML->text(), "XML File Processed Successfully.");
    EXPECT_FALSE(dialog->unloaded());
    EXPECT_TRUE(dialog->xml.XMLProcessed);
}

}  // namespace
