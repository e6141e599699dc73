// Cancel, and the XML modes' OK: what an abandoned set-up leaves behind.

#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "reportfile/frmSetupReport.h"
#include "setup_fixture.h"
#include "xmlimport/interimschema.h"

namespace {

class CancelTest : public SetupReportTest {
protected:
    CancelTest() {
        current = makeReportFile(reports() / "Ash.raz", {"Ash Grove"});
        writeSettings(text(reports()), "Ash", "NV");
    }

    // "Process XML" up to the choice of the target property, where the user stops it: the report
    // file's properties are noted, nothing is written yet.
    void startProcessingAndStop(frmSetupReport& dialog) {
        ui->expectMsgBox(ui::vbYes, {}, "Verify Process File");
        ui->expectMsgBox(ui::vbYes, {}, "Verify State");
        ui->expectMsgBox(ui::vbCancel, {}, "Verify Property to Import XML Data Into");
        dialog.cmdProccessXML->click();
    }

    // The dialog as a processing run of a file without data into `reportFile` leaves it: OK
    // completes an import that writes nothing, and the property has no election to take over.
    void processedWithoutData(frmSetupReport& dialog, const std::filesystem::path& reportFile) {
        std::filesystem::remove(folder.file("XMLTempImport.dat"));
        xmlinterim::createInterimFile(folder.file("XMLTempImport.dat"));
        dialog.xml.XMLProcessed = true;
        dialog.xml.ReportFilePath = text(reportFile);
    }
    void expectNoElection() { ui->expectMsgBox(ui::vbOK, {}, "Missing Income Designation"); }

    qint64 stagedRows() {
        qint64 rows = 0;
        for (const char* table : {"project", "building", "unit", "event", "member", "member_race", "member_ethnicities",
                                  "other_program_type"}) {
            rows += count(folder.file("XMLImport.dat"), table);
        }
        return rows;
    }

    std::filesystem::path current;
};

TEST_F(CancelTest, CancelInEveryModeLeavesSettingsAndFilesAsTheyWere) {
    struct Case {
        const char* mode;
        bool completed;
        bool newFileCreated;
    };
    const Case cases[] = {
        {"New", true, false},
        {"Curr", false, false},
        {"XMLNew", false, true},
        {"XMLCurr", false, true},
    };
    makeStagingDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QByteArray settings = settingsBytes();
        const QString files = listing(reports());
        const QString program = listing(folder.path());
        gSetupCompleted = false;
        gNewFileCreated = false;
        gSetupCancelled = true;
        auto dialog = openDialog(c.mode);
        dialog->cmdOkCancel[1]->click();
        EXPECT_TRUE(dialog->unloaded());
        EXPECT_FALSE(gSetupCancelled);
        EXPECT_EQ(gSetupCompleted, c.completed);
        EXPECT_EQ(gNewFileCreated, c.newFileCreated);
        EXPECT_EQ(settingsBytes(), settings);
        EXPECT_EQ(listing(reports()), files);
        EXPECT_EQ(listing(folder.path()), program);
        EXPECT_EQ(stagedRows(), 8);
    }
}

TEST_F(CancelTest, CancelAfterBrowsingWritesNoSettingsAndEscapeIsCancel) {
    makeReportFile(reports() / "Birch.raz", {"Birch Terrace"});
    auto dialog = openDialog("Curr");
    const QByteArray settings = settingsBytes();
    ui->expectOpenFile(text(reports() / "Birch.raz"));
    dialog->cmdBrowse->click();
    EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Birch");
    static_cast<QDialog&>(*dialog).reject();  // Esc
    EXPECT_TRUE(dialog->unloaded());
    EXPECT_FALSE(gSetupCancelled);
    EXPECT_EQ(settingsBytes(), settings);
    EXPECT_EQ(gDBFullPath, "");
}

TEST_F(CancelTest, WhileAPropertyIsBeingAddedCancelAsksFirst) {
    struct Case {
        const char* mode;
        const char* question;
        bool completed;
    };
    const Case cases[] = {
        {"New", "created.\n\nDo you want to cancel without creating the report file ''?", true},
        {"Curr", "accessed.\n\nDo you want to cancel without accessing the report file 'Ash'?", false},
    };
    gAddNewProperty = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gSetupCompleted = false;
        auto dialog = openDialog(c.mode);
        ui->expectMsgBox(ui::vbNo, "Setup information must be complete before a report file can be ", "Verify Cancel");
        dialog->cmdOkCancel[1]->click();
        EXPECT_FALSE(dialog->unloaded());
        ui->expectMsgBox(ui::vbYes, c.question, "Verify Cancel");
        dialog->cmdOkCancel[1]->click();
        EXPECT_TRUE(dialog->unloaded());
        EXPECT_FALSE(gSetupCancelled);
        EXPECT_EQ(gSetupCompleted, c.completed);
    }
}

TEST_F(CancelTest, AnXmlFileChosenButNotProcessedIsDroppedOnlyAfterTheUserAgrees) {
    makeStagingDatabase();
    auto dialog = openDialog("XMLCurr");
    dialog->txtXMLFileName->setText("/data/vendor.xml");
    ui->expectMsgBox(ui::vbNo, "has not completed", "Verify Cancel XML Process");
    dialog->cmdOkCancel[1]->click();
    EXPECT_FALSE(dialog->unloaded());
    ui->expectMsgBox(ui::vbYes, "has not completed", "Verify Cancel XML Process");
    dialog->cmdOkCancel[1]->click();
    EXPECT_TRUE(dialog->unloaded());
    EXPECT_TRUE(gNewFileCreated);
    EXPECT_EQ(stagedRows(), 8);  // the staging data stay for a later import
}

TEST_F(CancelTest, DuringAnXmlLoadOkWaitsAndCancelOnlyAsksToStopTheLoad) {
    auto dialog = openDialog("XMLCurr");
    gXMLLoadRunning = true;
    dialog->cmdOkCancel[0]->click();  // nothing at all
    ui->expectMsgBox(ui::vbYes, "cancel the XML Import Process that's running now", "Verify Cancel Process");
    dialog->cmdOkCancel[1]->click();
    EXPECT_TRUE(gXMLReload);
    ui->expectMsgBox(ui::vbNo, "running now", "Verify Cancel Process");
    dialog->cmdOkCancel[1]->click();
    EXPECT_FALSE(gXMLReload);
    EXPECT_FALSE(dialog->unloaded());
}

// After the processing wrote into an existing file, Cancel removes the properties the import
// created, with every row below them, and nothing else; the settings and staging are reset.
TEST_F(CancelTest, CancelAfterProcessingRemovesExactlyTheImportsProperties) {
    makeStagingDatabase();
    // A property left marked as new by an earlier, interrupted import: it was there before this one.
    const qint64 leftover = addProperty(current, "Leftover Court", "ID-Left", true);
    addChildren(current, leftover);
    auto dialog = openDialog("XMLCurr");
    dialog->txtXMLFileName->setText("/data/vendor.xml");
    dialog->cmdProccessXML->setEnabled(true);
    startProcessingAndStop(*dialog);  // the file's properties are noted

    // What the processing writes, and a settings change made meanwhile.
    const qint64 imported = addProperty(current, "Imported Oaks", "ID-Imp", true);
    addChildren(current, imported);
    writeSettings("/elsewhere", "Other", "TX");
    dialog->xml.XMLProcessed = true;

    ui->expectMsgBox(ui::vbNo, "without updating the report file", "Verify Cancel");
    dialog->cmdOkCancel[1]->click();
    EXPECT_EQ(count(current, "Property", "[PropNumber] = ?", {static_cast<long long>(imported)}), 1);

    gXMLReimport = true;
    ui->expectMsgBox(ui::vbYes, "without updating the report file", "Verify Cancel");
    dialog->cmdOkCancel[1]->click();
    EXPECT_TRUE(dialog->unloaded());
    EXPECT_EQ(count(current, "Property", "[PropNumber] = ?", {static_cast<long long>(imported)}), 0);
    EXPECT_EQ(count(current, "UnitEvents", "[PropNumber] = ?", {static_cast<long long>(imported)}), 0);
    EXPECT_EQ(count(current, "Units", "[PropNumber] = ?", {static_cast<long long>(imported)}), 0);
    EXPECT_EQ(count(current, "Property", "[PropNumber] = ?", {static_cast<long long>(leftover)}), 1);
    EXPECT_EQ(count(current, "UnitEvents", "[PropNumber] = ?", {static_cast<long long>(leftover)}), 1);
    EXPECT_EQ(count(current, "Property"), 2);
    EXPECT_EQ(setting("DBPath"), text(reports()));
    EXPECT_EQ(setting("FileName"), "Ash");
    EXPECT_EQ(setting("State"), "NV");
    EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), "Ash");
    EXPECT_EQ(stagedRows(), 0);  // every staging table, member_ethnicities too
    EXPECT_FALSE(gXMLReimport);
    EXPECT_FALSE(gSetupCancelled);
}

// Every file this dialog processed into loses what the import created there, also when the user
// chose another file in between, and also when the processing stopped part way (it may have
// written its property before it stopped).
TEST_F(CancelTest, AnAbandonedImportIsUndoneInEveryFileItWroteInto) {
    struct Case {
        const char* name;
        int button;
        bool processed;
        const char* question;
    };
    const Case cases[] = {
        {"Cancel after processing", 1, true, "without updating the report file"},
        {"Cancel after a stopped run", 1, false, "has not completed"},
        {"OK after a stopped run", 0, false, "has not completed"},
    };
    makeStagingDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(reports() / "other");
        std::filesystem::create_directory(reports() / "other");
        const std::filesystem::path birch = makeReportFile(reports() / "other" / "Birch.raz", {"Birch Terrace"});
        auto dialog = openDialog("XMLCurr");
        dialog->txtXMLFileName->setText("/data/vendor.xml");
        dialog->cmdProccessXML->setEnabled(true);
        startProcessingAndStop(*dialog);  // into Ash
        const qint64 intoAsh = addProperty(current, "Imported Oaks", "ID-Imp", true);
        addChildren(current, intoAsh);

        ui->expectOpenFile(text(birch));
        dialog->cmdBrowse->click();
        startProcessingAndStop(*dialog);  // into Birch
        const qint64 intoBirch = addProperty(birch, "Imported Pines", "ID-Pine", true);

        dialog->xml.XMLProcessed = c.processed;
        ui->expectMsgBox(ui::vbYes, c.question);
        dialog->cmdOkCancel[c.button]->click();
        EXPECT_TRUE(dialog->unloaded());
        EXPECT_FALSE(gSetupCancelled);
        EXPECT_EQ(count(current, "Property", "[PropNumber] = ?", {static_cast<long long>(intoAsh)}), 0);
        EXPECT_EQ(count(current, "Units", "[PropNumber] = ?", {static_cast<long long>(intoAsh)}), 0);
        EXPECT_EQ(count(birch, "Property", "[PropNumber] = ?", {static_cast<long long>(intoBirch)}), 0);
        EXPECT_EQ(count(current, "Property"), 1);  // "Ash Grove"
        EXPECT_EQ(count(birch, "Property"), 1);    // "Birch Terrace"
        EXPECT_EQ(setting("FileName"), "Ash");
    }
}

// A completed import into an existing file names in the settings the file it wrote into, as it is
// called once taken: never a name with its extension twice, never an emptied name box.
TEST_F(CancelTest, OkAfterAnImportIntoAnExistingFileNamesTheFileWrittenInto) {
    makeStagingDatabase();
    const std::filesystem::path marked = makeReportFile(reports() / "Birch {Sent-2025-01-03}.mdb", {"Birch Row"});
    const std::filesystem::path notReport = makeReportFile(reports() / "Cedar.raz", {"Cedar Point"});
    {
        db::Database db = db::Database::open(notReport);
        db.execute("DROP TABLE [XMLVerify]");
    }
    struct Case {
        const char* name;
        std::filesystem::path chosen;
        const char* message;
        const char* fileName;
    };
    const Case cases[] = {
        {"a copy of a submitted file", marked, "File Name Maintenance", "Birch"},
        {"a file refused after the processing", notReport, "Invalid Database", "Ash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(text(reports()), "Ash", "NV");
        auto dialog = openDialog("XMLCurr");
        if (QString(c.fileName) == "Ash") {
            dialog->xml.XMLProcessed = true;  // processed into Ash before the other file was chosen
        }
        ui->expectOpenFile(text(c.chosen));
        ui->expectMsgBox(ui::vbOK, {}, c.message);
        dialog->cmdBrowse->click();
        processedWithoutData(*dialog, reports() / (QString(c.fileName) + ".raz").toStdString());
        expectNoElection();
        dialog->cmdOkCancel[0]->click();
        EXPECT_TRUE(gSetupCancelled);
        EXPECT_EQ(setting("FileName"), c.fileName);
        EXPECT_EQ(setting("DBPath"), text(reports()));
        EXPECT_EQ(gDBFullPath, text(reports() / (QString(c.fileName) + ".raz").toStdString()));
    }
}

TEST_F(CancelTest, CancelAfterProcessingIntoANewFileHandsTheFileToTheCallerToDelete) {
    makeStagingDatabase();
    auto dialog = openDialog("XMLNew");
    ui->expectSaveFile(text(reports() / "Pine.raz"));
    dialog->cmdSaveNewFile->click();
    dialog->xml.XMLProcessed = true;
    ui->expectMsgBox(ui::vbYes, "New File -> Pine", "Verify Cancel");
    dialog->cmdOkCancel[1]->click();
    EXPECT_EQ(gNewReportFile, text(reports() / "Pine.raz"));
    EXPECT_EQ(setting("FileName"), "Ash");
    EXPECT_EQ(stagedRows(), 0);
}

// A completed import names in the settings the file it wrote into: in "XMLNew" the new file, in
// the folder where it was created.
TEST_F(CancelTest, OkAfterAnImportIntoANewFileNamesItsFolder) {
    makeStagingDatabase();
    const std::filesystem::path elsewhere = reports() / "new";
    std::filesystem::create_directory(elsewhere);
    auto dialog = openDialog("XMLNew");
    dialog->txtPropState->setText("tx");
    ui->expectSaveFile(text(elsewhere / " Pine .raz"));
    dialog->cmdSaveNewFile->click();
    makeReportFile(elsewhere / "Pine.raz");
    processedWithoutData(*dialog, elsewhere / "Pine.raz");
    expectNoElection();
    dialog->cmdOkCancel[0]->click();
    EXPECT_TRUE(gSetupCancelled);
    EXPECT_EQ(setting("DBPath"), text(elsewhere));
    EXPECT_EQ(setting("FileName"), "Pine");
    EXPECT_EQ(setting("State"), "TX");
    EXPECT_EQ(gDBFullPath, text(elsewhere / "Pine.raz"));
    EXPECT_EQ(stagedRows(), 0);
}

// A staging database that cannot be emptied is told as such and does not hold the dialog open:
// the report file is already as the set-up left it, and a second OK would import again.
TEST_F(CancelTest, AStagingDatabaseThatCannotBeEmptiedDoesNotHoldTheSetUp) {
    struct Case {
        const char* mode;
        int button;
        bool accepted;
    };
    const Case cases[] = {
        {"XMLCurr", 0, true},   // the import completed
        {"XMLCurr", 1, false},  // Cancel after processing
        {"XMLNew", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.button == 0 ? " OK" : " Cancel"));
        std::filesystem::remove(folder.file("XMLImport.dat"));
        makeTextFile(folder.file("XMLImport.dat"));
        auto dialog = openDialog(c.mode);
        dialog->txtPropState->setText("NV");
        if (c.button == 0) {
            processedWithoutData(*dialog, current);
            expectNoElection();
        } else {
            dialog->xml.XMLProcessed = true;
            ui->expectMsgBox(ui::vbYes, {}, "Verify Cancel");
        }
        const QString staging = listing(folder.path());
        ui->expectMsgBox(ui::vbOK, "XMLImport.dat' could not be emptied", "Access Error");
        dialog->cmdOkCancel[c.button]->click();
        EXPECT_TRUE(dialog->unloaded());
        EXPECT_EQ(gSetupCancelled, c.accepted);
        EXPECT_EQ(listing(folder.path()), staging);
        EXPECT_EQ(count(current, "Property"), 1);
    }
}

}  // namespace
