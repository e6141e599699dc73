// The frame of a processing run: the interim reset, the checks before anything is written, the
// re-import question, the multiple-BIN series, and what every way out leaves behind.

#include <QFile>
#include <functional>
#include <optional>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "process_fixture.h"
#include "xmlimport/stagingschema.h"

namespace {

class FrameTest : public ProcessTest {
protected:
    static QByteArray contents(const std::filesystem::path& file) {
        QFile f(paths::fromPath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString setting(const QString& key, const QString& file = "Quarnelis.ini") {
        return ini::read("Parameters", key, QString(), folder.file(file));
    }
    void addInterimMarker() {
        if (!std::filesystem::exists(interimFile())) {
            std::filesystem::copy_file(folder.file("XMLInterim.dat"), interimFile());
        }
        db::Database db = db::Database::open(interimFile());
        db.execute("INSERT INTO [XMLVerify] ([XMLFileName]) VALUES (?)", {"earlier import"});
    }
};

// Only the latest import of the property and period is looked at, and only one made under exactly
// this Project ID for the file's own period asks the question.
TEST_F(FrameTest, TheReimportQuestionLooksAtTheLatestMatchingImportOnly) {
    struct Case {
        const char* name;
        std::vector<Columns> records;
        bool building;
        bool asked;
    };
    const Case cases[] = {
        {"an earlier import", {{{"XMLImportDate", "2024-01-10"}}}, true, true},
        {"a property without buildings", {{{"XMLImportDate", "2024-01-10"}}}, false, false},
        {"the latest under the Project ID in other letters",
         {{{"XMLImportDate", "2023-11-02"}}, {{"XMLImportDate", "2024-01-10"}, {"XMLProjectID", "ca-2020-001"}}},
         true,
         false},
        {"another period", {{{"XMLReportStartDate", "2022-01-01"}, {"XMLReportEndDate", "2022-12-31"}}}, true, false},
        {"another property", {{{"RAZPropName", "Elm Row"}}}, true, false},
    };
    stageOneCertification();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            db::Database db = db::Database::open(reportFile());
            db.execute("DELETE FROM [XMLVerify]");
            db.execute("DELETE FROM [Buildings]");
        }
        for (const Columns& record : c.records) {
            addImportRecord(record);
        }
        if (c.building) {
            addReportBuilding("CA-01");
            addReportUnit("CA-01", "101");
        }
        if (c.asked) {
            ui->expectMsgBox(ui::vbNo, "Last Import Date: \t1/10/2024", "Select Import Options");
        }
        EXPECT_EQ(process(), !c.asked);
        EXPECT_FALSE(gXMLReimport);
    }
    const Prompt& question = ui->prompts().front();
    EXPECT_EQ(question.style, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_TRUE(
        question.text.contains("Property Name: \tOak Manor\nReport Period: \t1/1/2023 to 12/31/2023\n"
                               "Report file: \tOak\n"));
    EXPECT_FALSE(question.text.contains("MULTI BIN"));

    // Yes: the run goes on as a first import does, and the choice is kept for the dialog's Cancel.
    gMultiBINImport = "True";
    session.MultiBINSwitchedOn = true;
    ui->expectMsgBox(ui::vbYes, "==== MULTI BIN IMPORT MODE ====", "Select Import Options");
    addImportRecord({{"XMLImportDate", "2024-01-10"}});
    EXPECT_TRUE(process());
    EXPECT_TRUE(gXMLReimport);
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [XMLUnitEvents]"), QStringList{"1"});
}

// Whatever ends a run, the session still names the report file, the interim database holds
// nothing of the run, the run does not count as processed and the settings name no new file. The
// failure mark of an earlier run is cleared by the next.
TEST_F(FrameTest, EveryWayOutLeavesTheSessionAndTheInterimDatabaseClean) {
    enum class End { Success, ReimportNo, ReconcileCancel, Error };
    const std::pair<const char*, End> cases[] = {
        {"success", End::Success},
        {"No to the re-import question", End::ReimportNo},
        {"Cancel at the reconciliation", End::ReconcileCancel},
        {"an error", End::Error},
    };
    const QString path = session.ReportFilePath;
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        xmlstaging::recreateStagingFile(stagingFile());
        stageOneCertification();
        QFile::remove(paths::fromPath(folder.file("Quarnelis.ini")));
        QFile::remove(paths::fromPath(folder.file("DBPathBUP.ini")));
        gFileName.clear();
        {
            db::Database db = db::Database::open(reportFile());
            db.execute("DELETE FROM [XMLVerify]");
            db.execute("DELETE FROM [Buildings]");
        }
        if (end == End::ReimportNo || end == End::ReconcileCancel) {
            addReportBuilding(end == End::ReimportNo ? "CA-01" : "CA-07");
        }
        if (end == End::ReimportNo) {
            addImportRecord({});
            ui->expectMsgBox(ui::vbNo, {}, "Select Import Options");
        } else if (end == End::ReconcileCancel) {
            ui->expectMsgBox(ui::vbCancel, {}, "Verify Import New Building");
            ui->expectMsgBox(ui::vbOK, {}, "Import Canceled");
        } else if (end == End::Error) {
            db::Database staging = db::Database::open(stagingFile());
            staging.execute("DROP TABLE [member]");
            ui->expectMsgBox(ui::vbOK, "An unexpected");
        }
        session.XMLProcessed = true;
        session.ImportFailed = true;
        const bool succeeded = end == End::Success;
        EXPECT_EQ(process(), succeeded);
        EXPECT_EQ(session.ReportFilePath, path);
        EXPECT_EQ(session.XMLProcessed, succeeded);
        EXPECT_FALSE(session.ImportFailed);
        EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Property]"), QStringList{succeeded ? "1" : "0"});
        EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [XMLUnitEvents]"), QStringList{succeeded ? "1" : "0"});
        EXPECT_EQ(gFileName, succeeded ? "Oak" : "");
        EXPECT_EQ(setting("FileName"), succeeded ? "Oak" : "");
        EXPECT_EQ(setting("State"), succeeded ? "CA" : "");
        EXPECT_EQ(setting("DBPath", "DBPathBUP.ini"), succeeded ? request.reportFolder : "");
        EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), succeeded ? "Oak" : "");
        if (end == End::Error) {
            EXPECT_EQ(modZizeVedi::state().fsErr[0].number, err::TableNotFound);
        }
    }
}

// The interim database is made afresh for every run; when that cannot be done the run stops with a
// message, and the rows of an earlier import are neither kept for this one nor lost.
TEST_F(FrameTest, AnInterimDatabaseThatCannotBeMadeAfreshStopsTheRun) {
    stageOneCertification();
    addInterimMarker();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    };
    std::optional<db::Database> held;
    const Case cases[] = {
        {"no template", [&] { QFile::remove(paths::fromPath(folder.file("XMLInterim.dat"))); }, "is missing"},
        {"a template that is no interim database", [&] { folder.writeFile("XMLInterim.dat", "not a database"); }, ""},
        {"the interim database open in this program",
         [&] {
             folder.copyIn(folder.file("Template.bak"), "XMLInterim.dat");
             held.emplace(db::Database::open(interimFile()));
         },
         ""},
    };
    folder.copyIn(folder.file("XMLInterim.dat"), "Template.bak");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ui->expectMsgBox(ui::vbOK, "could not be made ready for the import", "Access Error");
        EXPECT_FALSE(process());
        if (*c.reason != '\0') {
            EXPECT_TRUE(ui->prompts().back().text.contains(c.reason));
        }
        held.reset();
        EXPECT_EQ(interimRows("SELECT XMLFileName FROM [XMLVerify]"), QStringList{"earlier import"});
    }
    folder.copyIn(folder.file("Template.bak"), "XMLInterim.dat");
    EXPECT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT XMLFileName FROM [XMLVerify]"), QStringList{"oak.xml"});
}

// The first file of a multiple-BIN series starts from an empty interim database, the later ones
// add to it; a new dialog, or switching the mode on again, starts a new series. The property row of the first file
// stays; every file leaves its import record.
TEST_F(FrameTest, AMultipleBINSeriesAddsToTheInterimDatabase) {
    addInterimMarker();  // an import of an earlier dialog
    gMultiBINImport = "True";  // still on from that dialog: this dialog's first run starts a new series
    for (const char* bin : {"CA-01", "CA-02"}) {
        SCOPED_TRACE(bin);
        xmlstaging::recreateStagingFile(stagingFile());
        stageProject();
        stageBuilding(bin);
        stageUnit(bin, "101");
        stageEvent({{"BIN", bin}});
        ASSERT_TRUE(process());
        EXPECT_FALSE(session.MultiBINSwitchedOn);
    }
    EXPECT_EQ(interimRows("SELECT PropNumber FROM [Property]"), QStringList{QString::number(propNumber)});
    EXPECT_EQ(interimRows("SELECT BldgNumber FROM [XMLUnitEvents] ORDER BY BldgNumber"),
              (QStringList{"CA-01", "CA-02"}));
    EXPECT_EQ(interimRows("SELECT XMLFileName FROM [XMLVerify]"), (QStringList{"oak.xml", "oak.xml"}));

    // The same file again within the series: its certification is there already and is dropped.
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [XMLUnitEvents]"), QStringList{"2"});
    EXPECT_EQ(interimRows("SELECT RAZ_Trans_EventQty FROM [XMLVerify] ORDER BY rowid"), (QStringList{"1", "1", "0"}));

    session.MultiBINSwitchedOn = true;
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT BldgNumber FROM [XMLUnitEvents]"), QStringList{"CA-02"});
}

TEST_F(FrameTest, AFileWithoutAProjectStopsBeforeAnythingIsWritten) {
    stageBuilding("CA-01");
    ui->expectMsgBox(ui::vbOK, "The XML file 'oak.xml' does not contain a property.", "No Property to Process");
    EXPECT_FALSE(process());

    request.processMode = "New";
    session.setupMode = "XMLNew";
    ui->expectMsgBox(ui::vbOK, "There are is not any Property data to import.", "No Information to Import");
    EXPECT_FALSE(process());
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Property]"), QStringList{"0"});
}

// Keys of the file that look like SQL, or like the names of columns, are only ever values: they
// are stored as they stand and change no other row of any database.
TEST_F(FrameTest, HostileKeysAreOnlyValues) {
    const QString bin = R"(CA" OR "1"="1)";
    const QString unit = "' or 1=1 --";
    const QString named = "[BldgNumber]";
    addReportBuilding("CA-01");
    addReportUnit("CA-01", "101");
    addImportRecord({{"RAZPropName", "\" OR 1=1 --"}});
    const QByteArray reportBefore = contents(reportFile());
    stageProject({{"PropertyName", "Oak\"; DROP TABLE [Property]; --"}});
    stageBuilding("CA-01");
    stageUnit("CA-01", "101");
    stageBuilding(bin);
    stageUnit(bin, unit);
    stageUnit(bin, named);
    stageEvent();
    stageEvent({{"BIN", bin}, {"UnitNumber", unit}, {"EventType", "MI\" OR 1=1"}});
    stageMember({{"BIN", bin},
                 {"UnitNumber", unit},
                 {"EventType", "MI\" OR 1=1"},
                 {"FirstName", "LastName"},
                 {"LastName", "' OR ''='"},
                 {"HeadOfHousehold", 1}});
    for (int i = 0; i < 6; ++i) {
        ui->expectMsgBox(ui::vbOK);  // the building and its two units are new
    }
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT BldgNumber FROM [Buildings] ORDER BY rowid"), (QStringList{"CA-01", bin}));
    EXPECT_EQ(interimRows("SELECT BldgNumber, UnitID FROM [Units] ORDER BY rowid"),
              (QStringList{"CA-01|101", bin + "|" + unit, bin + "|" + named}));
    EXPECT_EQ(interimRows("SELECT BldgNumber, UnitID, EventType, HeadHoushold FROM [XMLUnitEvents] ORDER BY EventType"),
              (QStringList{"CA-01|101|MI|~", bin + "|" + unit + "|MI\" OR 1=1|' OR ''=', LastName"}));
    EXPECT_EQ(interimRows("SELECT FirstName, LastName FROM [XMLMember]"), QStringList{"LastName|' OR ''='"});
    EXPECT_EQ(contents(reportFile()), reportBefore);
}

}  // namespace
