// Choosing an existing report file of each kind: it is checked under the name it was chosen with;
// only a file that passed is renamed and taken, and OK alone writes the settings.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/dbversion.h"
#include "common/globals.h"
#include "platform/paths.h"
#include "reportfile/frmAnnounce_register.h"
#include "reportfile/frmSetupReport.h"
#include "setup_fixture.h"

namespace {

QStringList listedNames(const frmSetupReport& dialog) {
    QStringList names;
    for (int row = 0; row < dialog.grdProperties->rowCount(); ++row) {
        names << dialog.grdProperties->item(row, frmSetupReport::colPropName)->text();
    }
    return names;
}

class ExistingFileTest : public SetupReportTest {
protected:
    // The report file the settings name, "Ash" with one property, open in the dialog in mode "Curr".
    ExistingFileTest() {
        current = makeReportFile(reports() / "Ash.raz", {"Ash Grove"});
        writeSettings(text(reports()), "Ash", "NV");
        dialog = openDialog("Curr");
        settingsBefore = settingsBytes();
    }

    // Chooses the file in the browse dialog; `prompts` queues what the choice is to show.
    void browse(const std::filesystem::path& chosen, const std::function<void()>& prompts = {}) {
        ui->expectOpenFile(text(chosen));
        if (prompts) {
            prompts();
        }
        dialog->cmdBrowse->click();
    }

    // The dialog still works with "Ash", and OK takes "Ash" up.
    void expectAshStillTaken() {
        EXPECT_EQ(settingsBytes(), settingsBefore);  // nothing written before OK
        EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Ash");
        EXPECT_EQ(listedNames(*dialog), QStringList{"Ash Grove"});
        dialog->cmdOkCancel[0]->click();
        EXPECT_TRUE(gSetupCancelled);
        EXPECT_EQ(setting("FileName"), "Ash");
        EXPECT_EQ(gDBFullPath, text(current));
    }

    std::filesystem::path current;
    std::unique_ptr<frmSetupReport> dialog;
    QByteArray settingsBefore;
};

TEST_F(ExistingFileTest, TheLoadStepListsTheFileTheSettingsName) {
    EXPECT_EQ(dialog->windowTitle(), "Status Report File Setup - OPEN an Existing Report File");
    EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Ash");
    EXPECT_EQ(listedNames(*dialog), QStringList{"Ash Grove"});
    EXPECT_TRUE(dialog->cmdNewProperty->isHidden());
    EXPECT_EQ(dialog->txtPropState->text(), "NV");
}

TEST_F(ExistingFileTest, ACurrentFileIsRenamedOnlyAfterItsChecksAndTakenOnOk) {
    const std::filesystem::path chosen =
        makeReportFile(reports() / "Birch {Sent-2025-01-03} and others.mdb", {"Birch Terrace", "Alder Court"});
    browse(chosen, [&] {
        ui->expectMsgBox(ui::vbOK, "Birch {Sent-2025-01-03} and others", "File Name Maintenance");
        ui->expectMsgBox(ui::vbOK, "Was shortened to:    Birch", "File Name Maintenance");
    });

    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_TRUE(std::filesystem::exists(reports() / "Birch.raz"));
    // Nothing of the examination is left beside the files (no lock file, no copy).
    QStringList files;
    for (const auto& entry : std::filesystem::directory_iterator(reports())) {
        files << QString::fromStdString(entry.path().filename().string());
    }
    files.sort();
    EXPECT_EQ(files, (QStringList{"Ash.raz", "Birch.raz"}));
    EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Birch");
    EXPECT_EQ(listedNames(*dialog), (QStringList{"Alder Court", "Birch Terrace"}));
    EXPECT_EQ(dialog->txtPropState->text(), "CA");
    EXPECT_EQ(dialog->lblFileToWorkWith->text(), "Report File to Load");
    EXPECT_EQ(settingsBytes(), settingsBefore);  // nothing written before OK
    EXPECT_EQ(gFileName, "");

    dialog->cmdOkCancel[0]->click();
    EXPECT_TRUE(gSetupCancelled);
    EXPECT_EQ(setting("FileName"), "Birch");
    EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), "Birch");
    EXPECT_EQ(gDBFullPath, text(reports() / "Birch.raz"));
}

// A settings file that cannot take the location is named, with what keeps it from being written: a
// read-only file is the file's own doing, not the folder's. The set-up is then not done.
TEST_F(ExistingFileTest, ASettingsFileThatRefusesTheLocationIsNamedWithItsReason) {
    for (const char* name : {"Quarnelis.ini", "DBPathBUP.ini"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder.file(name);
        std::filesystem::permissions(file, std::filesystem::perms(0444));
        gSetupCancelled = false;
        ui->expectMsgBox(ui::vbOK, "could not be written into the settings file '" + text(file) + "'",
                         "Settings Not Saved");
        dialog->cmdOkCancel[0]->click();
        EXPECT_TRUE(ui->prompts().back().text.contains("The settings file is read-only."));
        EXPECT_FALSE(ui->prompts().back().text.contains("folder"));
        EXPECT_FALSE(gSetupCancelled) << "the set-up is not done";
        std::filesystem::permissions(file, std::filesystem::perms(0644));
    }
    EXPECT_EQ(settingsBytes(), settingsBefore);
}

TEST_F(ExistingFileTest, AnExtensionInCapitalsIsTakenUnderTheInstallationsSpelling) {
    const std::filesystem::path chosen = makeReportFile(reports() / "Cedar.RAZ", {"Cedar Point"});
    browse(chosen);
    EXPECT_TRUE(std::filesystem::exists(reports() / "Cedar.raz"));
    EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Cedar");
    dialog->cmdOkCancel[0]->click();
    EXPECT_EQ(gDBFullPath, text(reports() / "Cedar.raz"));
    EXPECT_TRUE(std::filesystem::exists(paths::toPath(gDBFullPath)));
}

TEST_F(ExistingFileTest, ARenameWhoseTargetExistsRefusesAndTouchesNeitherFile) {
    const std::filesystem::path chosen = makeReportFile(reports() / "Dogwood.mdb", {"Dogwood Old"});
    const std::filesystem::path other = makeReportFile(reports() / "Dogwood.raz", {"Dogwood New"});
    const QString before = listing(reports());
    browse(chosen,
           [&] { ui->expectMsgBox(ui::vbOK, "The report file 'Dogwood' already exists.", "File Already Exists"); });
    EXPECT_EQ(listing(reports()), before);
    EXPECT_EQ(count(chosen, "Property", "[PropName] = ?", {"Dogwood Old"}), 1);
    EXPECT_EQ(count(other, "Property", "[PropName] = ?", {"Dogwood New"}), 1);
    expectAshStillTaken();
}

TEST_F(ExistingFileTest, ARefusedOldGenerationIsNotTakenNorRenamed) {
    makeVersion350(reports() / "Elm.raz");
    const QString before = listing(reports());
    browse(reports() / "Elm.raz", [&] { ui->expectMsgBox(ui::vbOK, "prior to 2012", "Invalid File"); });
    EXPECT_EQ(listing(reports()), before);
    expectAshStillTaken();
}

// An update that stops half way is told with its step, and the file is not taken.
TEST_F(ExistingFileTest, AFileTheUpdateCannotFinishIsNotTakenNorRenamed) {
    const std::filesystem::path chosen = makeReportFile(reports() / "Yew.mdb", {"Yew Lane"});
    {
        db::Database db = db::Database::open(chosen);
        db.execute("ALTER TABLE [Property] DROP COLUMN [OriginalSetAside]");
        db.execute("CREATE TRIGGER [keep] BEFORE UPDATE ON [Property] BEGIN SELECT RAISE(ABORT, 'kept'); END");
    }
    const QString before = listing(reports());
    browse(chosen, [&] {
        ui->expectMsgBox(ui::vbOK, "The update stopped at its step \"OriginalSetAside of Property\"",
                         "Report File Not Updated");
    });
    EXPECT_EQ(listing(reports()), before);
    expectAshStillTaken();
}

TEST_F(ExistingFileTest, AFileThatIsNoDatabaseIsNotTakenNorRenamed) {
    makeTextFile(reports() / "Fir.mdb");
    browse(reports() / "Fir.mdb", [&] {
        ui->expectMsgBox(ui::vbOK, "is not a valid Veltrane RAZ Status Report database", "Invalid Database");
    });
    EXPECT_TRUE(std::filesystem::exists(reports() / "Fir.mdb"));
    EXPECT_FALSE(std::filesystem::exists(reports() / "Fir.raz"));
    expectAshStillTaken();
}

TEST_F(ExistingFileTest, AFileLockedByAnotherCopyIsNotTakenNorRenamed) {
    const std::filesystem::path chosen = makeReportFile(reports() / "Gum.mdb", {"Gum Tree"});
    {
        ForeignLock lock(chosen);
        browse(chosen, [&] { ui->expectMsgBox(ui::vbOK, "Gum.mdb", "Access Error"); });
    }
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_FALSE(std::filesystem::exists(reports() / "Gum.raz"));
    expectAshStillTaken();
}

// The version check finds the missing table before anything is written: the file is refused like
// any other that is not a whole report file, and the file chosen before stays taken.
TEST_F(ExistingFileTest, ADatabaseWithoutTheReportTablesIsRefusedAndCannotBeTaken) {
    const std::filesystem::path chosen = makeReportFile(reports() / "Hazel.mdb", {"Hazel Row"});
    {
        db::Database db = db::Database::open(chosen);
        db.execute("DROP TABLE [XMLVerify]");
    }
    const QString before = listing(reports());
    browse(chosen, [&] {
        ui->expectMsgBox(ui::vbOK, "Hazel.mdb' is not a valid Veltrane RAZ Status Report database", "Invalid Database");
    });
    EXPECT_EQ(listing(reports()), before);  // not renamed
    EXPECT_TRUE(ui->prompts().back().text.contains("It lacks XMLVerify"));
    expectAshStillTaken();
}

// A 4.x or 3.5 file is upgraded in place, then taken up under the installation's extension.
TEST_F(ExistingFileTest, AFileToUpgradeGoesToTheMaintenanceDialogBeforeAnyRename) {
    registerReportFileForms();
    const std::filesystem::path chosen = reports() / "Ivy.mdb";
    for (const Generation generation : {Generation::V4_1_1, Generation::V3_5_2}) {
        SCOPED_TRACE(generationName(generation).toStdString());
        std::filesystem::remove(reports() / "Ivy.raz");
        buildReportFile(chosen, legacyLayout(generation));
        const auto maintenanceDialog = ScriptedUi::shown([&](QDialog& maintenance) {
            EXPECT_EQ(gAnnounceMode, "Update_DB");
            EXPECT_EQ(gDBVersion, generationName(generation));
            EXPECT_TRUE(std::filesystem::exists(chosen));  // examined under the name it was chosen with
            QElapsedTimer guard;
            guard.start();
            while (maintenance.isVisible() && guard.elapsed() < 10000) {
                QCoreApplication::processEvents();
            }
        });
        browse(chosen, [&] {
            ui->expectModal(maintenanceDialog);
            ui->expectMsgBox(ui::vbOK, "The 'Ivy' report file needs to be updated", "Routine File Maintenance");
        });
        ui->verifyAllUsed();
        EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Ivy");
        EXPECT_EQ(listedNames(*dialog), QStringList({"Harbor View", "Kona Court"}));
        db::Database db = db::Database::open(reports() / "Ivy.raz", true);
        EXPECT_EQ(gProbeDBVersion(db), "5.0.0");
        EXPECT_FALSE(std::filesystem::exists(chosen));
    }
}
}  // namespace
