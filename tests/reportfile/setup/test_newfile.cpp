// Creating a new report file: name and location through the save dialog, then OK copies the
// template, checked, and records the file in the settings.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "common/dbversion.h"
#include "common/globals.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/reportfile_hooks.h"
#include "setup_fixture.h"

namespace {

QString versionOf(const std::filesystem::path& file) {
    db::Database db = db::Database::open(file);
    return gProbeDBVersion(db);
}

// Names the new file through the save dialog, queues what OK is to show, and presses OK.
void chooseAndCreate(ScriptedUi& ui, frmSetupReport& dialog, const QString& chosen, const QString& state = "CA",
                     const std::function<void()>& prompts = {}) {
    ui.expectSaveFile(chosen);
    dialog.txtPropState->setText(state);
    dialog.cmdSaveNewFile->click();
    if (prompts) {
        prompts();
    }
    dialog.cmdOkCancel[0]->click();
}

TEST_F(SetupReportTest, FirstStartCreatesANewReportFileThroughTheDialog) {
    gAddNewProperty = true;  // no report file set yet
    gSetupMode = "New";
    const QString chosen = SetupReportTest::text(reports() / "  Oak Court .RAZ");
    ui->expectModal(ScriptedUi::shown([&](QDialog& d) {
        auto& dialog = static_cast<frmSetupReport&>(d);
        EXPECT_FALSE(dialog.cmdOkCancel[0]->isEnabled());  // nothing to create yet
        chooseAndCreate(*ui, dialog, chosen, "ca");
    }));

    frmSetupReport::showSetupReport(nullptr);

    const std::filesystem::path created = reports() / "Oak Court.raz";
    ASSERT_TRUE(std::filesystem::exists(created));
    EXPECT_EQ(versionOf(created), "5.0.0");
    // One trimmed name for the file, the settings and the path; the state in capitals.
    EXPECT_EQ(setting("FileName"), "Oak Court");
    EXPECT_EQ(setting("DBPath"), text(reports()));
    EXPECT_EQ(setting("State"), "CA");
    EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), "Oak Court");
    EXPECT_EQ(setting("DBPath", "DBPathBUP.ini"), text(reports()));
    EXPECT_EQ(gDBFullPath, text(created));
    EXPECT_EQ(gState, "CA");
    EXPECT_TRUE(gSetupCancelled);  // OK took the set-up
    EXPECT_FALSE(gLoadCTCACProperty);
    // No temporary copy is left beside it.
    EXPECT_EQ(listing(reports()), text(created) + " " + QString::number(std::filesystem::file_size(created)));
    // The save dialog started in the user's report folder, which was made for it.
    const Prompt& save = ui->prompts().at(1);
    EXPECT_EQ(save.kind, Prompt::Kind::SaveFile);
    EXPECT_EQ(save.request.folder, QDir(text(home())).filePath("Documents/Veltrane Reports"));
    EXPECT_TRUE(std::filesystem::is_directory(home() / "Documents" / "Veltrane Reports"));
    EXPECT_EQ(save.request.filter, "Veltrane Report File (*.raz)");
}

TEST_F(SetupReportTest, AnExistingFileIsReplacedOnlyAfterTheUserAgrees) {
    const std::filesystem::path existing = makeReportFile(reports() / "Elm.raz", {"Elm Gardens"});
    auto dialog = openDialog("New");

    chooseAndCreate(*ui, *dialog, text(existing), "CA",
                    [&] { ui->expectMsgBox(ui::vbNo, "OVERWRITE the exisiting report file", "Verify Replace File"); });
    EXPECT_EQ(count(existing, "Property"), 1);
    EXPECT_EQ(setting("FileName"), "");
    EXPECT_FALSE(gSetupCancelled);
    EXPECT_EQ(ui->prompts().back().style, ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2);

    ui->expectMsgBox(ui::vbYes, "OVERWRITE", "Verify Replace File");
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(count(existing, "Property"), 0);  // a fresh copy of the template
    EXPECT_EQ(setting("FileName"), "Elm");
    EXPECT_TRUE(gSetupCancelled);
}

TEST_F(SetupReportTest, AFileInUseByAnotherCopyIsNotOverwritten) {
    const std::filesystem::path existing = makeReportFile(reports() / "Elm.raz", {"Elm Gardens"});
    auto dialog = openDialog("New");
    {
        ForeignLock lock(existing);
        chooseAndCreate(*ui, *dialog, text(existing), "CA", [&] {
            ui->expectMsgBox(ui::vbOK, "is currently open and cannot be overwritten", "File Open");
        });
    }
    EXPECT_EQ(count(existing, "Property"), 1);
    EXPECT_EQ(setting("FileName"), "");
}

// OK never offers to replace a file named as the current report file, wherever it lies: it is
// refused as open. (Choosing that name in the save dialog asks first; these are the members that
// choice records when the user goes on.)
TEST_F(SetupReportTest, OkRefusesANewFileNamedAsTheCurrentReportFile) {
    makeReportFile(reports() / "Oak.raz", {"Oak Court"});
    writeSettings(text(reports()), "Oak");
    const std::filesystem::path elsewhere = reports() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    const std::filesystem::path namesake = makeReportFile(elsewhere / "Oak.raz", {"Other Oak"});
    auto dialog = openDialog("New");
    dialog->txtPropState->setText("CA");
    dialog->txtNewDatabase->setText("Oak");
    dialog->ChosenFolder = text(elsewhere);
    dialog->ChosenFilePath = text(namesake);
    dialog->LocationSet = true;
    dialog->cmdOkCancel[0]->setEnabled(true);
    ui->expectMsgBox(ui::vbOK, "is currently open and cannot be overwritten", "File Open");
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(count(namesake, "Property"), 1);
    EXPECT_FALSE(gSetupCancelled);
}

// An import makes its new file itself: an existing file chosen for it is replaced only after the
// user agreed, as OK asks for a new file (the save dialog itself does not ask).
TEST_F(SetupReportTest, AnImportIntoAnExistingNewFileAsksBeforeReplacingIt) {
    const std::filesystem::path existing = makeReportFile(reports() / "Elm.raz", {"Elm Gardens"});
    auto dialog = openDialog("XMLNew");
    ui->expectSaveFile(text(existing));
    ui->expectMsgBox(ui::vbNo, "OVERWRITE the exisiting report file", "Verify Replace File");
    dialog->cmdSaveNewFile->click();
    EXPECT_FALSE(dialog->LocationSet);
    EXPECT_EQ(dialog->txtNewDatabase->text(), "");

    ui->expectSaveFile(text(existing));
    ui->expectMsgBox(ui::vbYes, "OVERWRITE the exisiting report file", "Verify Replace File");
    dialog->cmdSaveNewFile->click();
    EXPECT_TRUE(dialog->LocationSet);
    EXPECT_EQ(count(existing, "Property"), 1) << "nothing is replaced before the import";
}

TEST_F(SetupReportTest, AFailedTemplateCopyIsToldAndWritesNoSettings) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"missing", [&] { std::filesystem::remove(folder.file("Quarnelis.dat")); }},
        {"not a report file", [&] { makeTextFile(folder.file("Quarnelis.dat")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.file("Quarnelis.dat"));
        c.spoil();
        auto dialog = openDialog("New");
        chooseAndCreate(*ui, *dialog, text(reports() / "Birch.raz"), "CA", [&] {
            ui->expectMsgBox(ui::vbOK, "could not be created from the report file template", "File Not Created");
        });
        EXPECT_EQ(listing(reports()), "");  // neither the file nor a temporary copy
        EXPECT_EQ(setting("FileName"), "");
        EXPECT_FALSE(gSetupCancelled);
        EXPECT_FALSE(dialog->unloaded());  // the dialog stays open
    }
}

TEST_F(SetupReportTest, OkRefusesUntilStateNameAndLocationAreSet) {
    auto dialog = openDialog("New");
    EXPECT_FALSE(dialog->cmdOkCancel[0]->isEnabled());
    ui->expectSaveFile(text(reports() / "Oak.raz"));
    dialog->cmdSaveNewFile->click();
    EXPECT_TRUE(dialog->cmdOkCancel[0]->isEnabled());

    ui->expectMsgBox(ui::vbOK, "Please select the State", "Missing Information");
    dialog->cmdOkCancel[0]->click();
    dialog->txtPropState->setText("ZZ");
    ui->expectMsgBox(ui::vbOK, "'ZZ' is not a valid state.", "Invalid State");
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(dialog->txtPropState->text(), "");

    // A name the check refuses is cleared and nothing is created; the next OK checks afresh.
    chooseAndCreate(*ui, *dialog, text(reports() / "Oak #1.raz"), "CA",
                    [&] { ui->expectMsgBox(ui::vbOK, "The POUND/NUMBER character   #", "Invalid Character"); });
    EXPECT_EQ(dialog->txtNewDatabase->text(), "");
    EXPECT_TRUE(dialog->FileNameOK);
    ui->expectMsgBox(ui::vbOK, "Please enter Status Report file name to create.", "Missing Report File Name");
    dialog->cmdOkCancel[0]->click();

    // Cancelling the save dialog unsets the location an earlier choice had set.
    ui->expectSaveFile(text(reports() / "Oak.raz"));
    dialog->cmdSaveNewFile->click();
    ui->expectSaveFile("");
    dialog->cmdSaveNewFile->click();
    EXPECT_FALSE(dialog->LocationSet);
    EXPECT_EQ(dialog->txtNewDatabase->text(), "Oak");
    ui->expectMsgBox(ui::vbOK, "Please set the location of the new Status Report file.",
                     "Missing Report File Location");
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(listing(reports()), "");
    EXPECT_FALSE(gSetupCancelled);
    EXPECT_FALSE(dialog->unloaded());
}

TEST_F(SetupReportTest, MonitoringInstallationsAndTheCaliforniaEditionCreateTheirOwnWay) {
    gIsMonitor = true;
    gCAMode = true;
    auto dialog = openDialog("New");
    chooseAndCreate(*ui, *dialog, text(reports() / "Pine.raz"), "CA", [&] {
        ui->expectMsgBox(ui::vbYes, "add a property from the CTCAC Property database", "Load CTCAC Property");
    });
    EXPECT_TRUE(std::filesystem::exists(reports() / "Pine.mdb"));
    EXPECT_EQ(gDBFullPath, text(reports() / "Pine.mdb"));
    EXPECT_TRUE(gLoadCTCACProperty);
}

TEST_F(SetupReportTest, ChoosingTheNameOfTheFileInUseOffersToKeepIt) {
    makeReportFile(reports() / "Oak.raz", {"Oak Court"});
    writeSettings(text(reports()), "Oak");
    auto dialog = openDialog("New");
    ui->expectSaveFile(text(reports() / "Oak.raz"));
    ui->expectMsgBox(ui::vbNo, "Do you want to keep the existing file open?", "Report File Currently Open");
    dialog->cmdSaveNewFile->click();
    EXPECT_EQ(dialog->txtNewDatabase->text(), "");
    EXPECT_FALSE(dialog->LocationSet);

    ui->expectSaveFile(text(reports() / "Oak.raz"));
    ui->expectMsgBox(ui::vbYes, "keep the existing file open", "Report File Currently Open");
    dialog->cmdSaveNewFile->click();
    EXPECT_TRUE(dialog->unloaded());  // Cancel ran
    EXPECT_TRUE(gSetupCompleted);
    EXPECT_FALSE(gSetupCancelled);
    EXPECT_EQ(count(reports() / "Oak.raz", "Property"), 1);
}

// In an import into a new file, the name of the file in use offers to import into that file instead.
TEST_F(SetupReportTest, AnImportIntoANewFileNamedAsTheFileInUseOffersThatFile) {
    makeReportFile(reports() / "Oak.raz", {"Oak Court"});
    writeSettings(text(reports()), "Oak");
    QStringList opened;
    setupreport::setMainWindowHooks({[&](const QString& mode) { opened << mode; }, {}, {}, {}});
    auto dialog = openDialog("XMLNew");
    ui->expectSaveFile(text(reports() / "Oak.raz"));
    ui->expectMsgBox(ui::vbNo, "Do you want to import the new XML tenant data into the open file?",
                     "Report File Currently Open");
    dialog->cmdSaveNewFile->click();
    EXPECT_EQ(dialog->txtNewDatabase->text(), "");
    EXPECT_FALSE(dialog->LocationSet);
    EXPECT_FALSE(dialog->cmdBrowseXML->isEnabled());

    ui->expectSaveFile(text(reports() / "Oak.raz"));
    ui->expectMsgBox(ui::vbYes, "import the new XML tenant data into the open file", "Report File Currently Open");
    dialog->cmdSaveNewFile->click();
    EXPECT_TRUE(dialog->unloaded());
    EXPECT_EQ(opened, QStringList{"XMLCurr"});
    EXPECT_EQ(gSetupMode, "XMLCurr");
    EXPECT_EQ(count(reports() / "Oak.raz", "Property"), 1);
}

// An import makes its new file itself, without OK's checks: the name is checked when it is chosen.
TEST_F(SetupReportTest, AnImportIntoANewFileChecksTheNameWhenItIsChosen) {
    auto dialog = openDialog("XMLNew");
    ui->expectSaveFile(text(reports() / "Oak #1.raz"));
    ui->expectMsgBox(ui::vbOK, "The POUND/NUMBER character   #", "Invalid Character");
    dialog->cmdSaveNewFile->click();
    EXPECT_EQ(dialog->txtNewDatabase->text(), "");
    EXPECT_FALSE(dialog->LocationSet);
    EXPECT_TRUE(dialog->FileNameOK);
    EXPECT_FALSE(dialog->cmdBrowseXML->isEnabled());

    ui->expectSaveFile(text(reports() / "Oak 1.raz"));
    dialog->cmdSaveNewFile->click();
    EXPECT_TRUE(dialog->LocationSet);
    EXPECT_EQ(dialog->xml.ReportFilePath, text(reports() / "Oak 1.raz"));
    EXPECT_TRUE(dialog->cmdBrowseXML->isEnabled());
    EXPECT_TRUE(dialog->cmdOkCancel[0]->isEnabled());
    EXPECT_EQ(listing(reports()), "");  // nothing is made before the import
}

}  // namespace
