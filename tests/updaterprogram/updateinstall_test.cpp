// The Updater's installation end to end on a temporary program folder.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "common/updatepackage.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/db/database.h"
#include "updater_fixture.h"

namespace {

namespace fs = std::filesystem;

// The description of the update that is already installed. Tests compare UpdateIni with it to tell
// whether the new description was put in place (success) or left untouched (any failure).
const QByteArray kInstalledDescription("[Update]\r\nNumber=12\r\nVersion=5.0.0\r\n");

// Checks only the owner execute bit. The package sets that bit for NewTool through its mode
// 0100755, which is a regular file with rwxr-xr-x.
bool isExecutable(const fs::path& file) {
    return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

TEST_F(UpdaterTest, APackageIsInstalledRecordedAndCleanedUp) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("Quarnelis.dat"), "old template");
    folder.writeFile(kUpdateIni, kInstalledDescription);
    // The fixture already holds an older Guide/Old Manual.pdf, and the new one must replace it
    // there. Manual.PDF, spelled in capitals, must land in the program folder instead. NewTool's
    // mode must survive the install.
    stagePackage({{"Quarnelis.dat", "new template"},
                  {"Old Manual.pdf", "new manual"},
                  {"NewTool", "tool", 0100755},
                  {"Manual.PDF", "capital letters stay in the program folder"}});

    install();

    EXPECT_TRUE(ui->prompts().empty());
    // Files are handled and logged in name order: Manual.PDF, NewTool, Old Manual.pdf,
    // Quarnelis.dat. A blank line and the completion line follow them.
    EXPECT_EQ(lines, (QStringList{"   Manual.PDF . . .", "   NewTool . . .", "   Old Manual.pdf . . .",
                                  "   Quarnelis.dat . . .", " ", ". . . Update complete."}));
    EXPECT_EQ(read(QStringLiteral("Quarnelis.dat")), QByteArray("new template"));
    EXPECT_EQ(read(QStringLiteral("Guide/Old Manual.pdf")), QByteArray("new manual"));
    EXPECT_EQ(read(QStringLiteral("Manual.PDF")), QByteArray("capital letters stay in the program folder"));
    EXPECT_TRUE(isExecutable(folder.file(QStringLiteral("NewTool"))));
    EXPECT_FALSE(isExecutable(folder.file(QStringLiteral("Quarnelis.dat"))));
    // On success UpdateIni takes the new description, and UpdateTEMP.ini and its signature are
    // removed. The backups in FileSafe and the unpacked files are deleted too.
    EXPECT_EQ(read(kUpdateIni), defaultDescription());
    EXPECT_FALSE(exists(kUpdateTempIni));
    EXPECT_FALSE(exists(kUpdateTempIni + kSignatureSuffix));
    EXPECT_TRUE(filesIn(kFileSafeFolder).isEmpty());
    EXPECT_TRUE(filesIn(kDownLoadedFilesFolder).isEmpty());
    EXPECT_TRUE(exists(kDownloadZip)) << "the package itself is the update check's to remove";
    EXPECT_EQ(setting(kSettingsIni, "HasBeen"), QStringLiteral("True"));
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("False"));
    // There is exactly one history row. It copies Number, Version, UpdateDate, Subject and Text
    // from the description, and takes DateUpdated from the fixture's fixed clock.
    const auto rows = updatesRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, QStringLiteral("40000"));
    EXPECT_EQ(rows[0].version, QStringLiteral("5.0.1"));
    EXPECT_EQ(rows[0].updateDate, QStringLiteral("February 2026"));
    EXPECT_EQ(rows[0].subject, QStringLiteral("Spring fixes"));
    EXPECT_EQ(rows[0].text, QStringLiteral("Faster start"));
    EXPECT_EQ(rows[0].dateUpdated, QStringLiteral("2026-02-03"));
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
}

TEST_F(UpdaterTest, ACopyFailingOnTheThirdOfFourFilesPutsEverythingBack) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("a.bin"), "old a");
    folder.writeFile(QStringLiteral("d.bin"), "old d");
    folder.writeFile(kUpdateIni, kInstalledDescription);
    // The fixture creates Guide. Putting a plain file of that name in its place makes the copy of
    // c.pdf into Guide fail.
    fs::remove_all(folder.file(kGuideFolder));
    folder.writeFile(kGuideFolder, "a file where the folder belongs");  // the document has nowhere to go
    // In name order a.bin and b.bin are copied first, c.pdf fails third, and d.bin is never
    // reached.
    stagePackage({{"a.bin", "new a"}, {"b.bin", "new only"}, {"c.pdf", "document"}, {"d.bin", "new d"}});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Update file processing failed (FileCopy Line 35)."),
                     QStringLiteral("Process Failed"));

    install();

    EXPECT_TRUE(ui->messageTexts().at(0).contains(QStringLiteral("Guide/c.pdf")));
    // Only the two files copied before the failure were logged, with no blank or completion line
    // after them.
    EXPECT_EQ(lines, (QStringList{"   a.bin . . .", "   b.bin . . ."}));
    EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
    // The rollback restores a.bin from its backup. b.bin had no earlier version, so it is removed.
    // d.bin was never touched.
    EXPECT_FALSE(exists(QStringLiteral("b.bin"))) << "a file new with the update goes again";
    EXPECT_EQ(read(QStringLiteral("d.bin")), QByteArray("old d"));
    EXPECT_EQ(read(kUpdateIni), kInstalledDescription);
    EXPECT_FALSE(exists(kUpdateTempIni));
    EXPECT_TRUE(filesIn(kFileSafeFolder).isEmpty());
    EXPECT_TRUE(filesIn(kDownLoadedFilesFolder).isEmpty());
    // A failure leaves HasBeen unset and sets Failed to True. The single history row has the
    // FAILED: prefix on its Subject, and its Text names the stage that failed.
    EXPECT_EQ(setting(kSettingsIni, "HasBeen"), QString());
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("True"));
    const auto rows = updatesRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, QStringLiteral("40000"));
    EXPECT_EQ(rows[0].subject, QStringLiteral("FAILED: Spring fixes"));
    EXPECT_EQ(rows[0].text, QStringLiteral("Copying New Files to Application Folder"));
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
}

TEST_F(UpdaterTest, AFailedBackupPutsBackWhatWasInstalledAndKeepsThePackage) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("a.bin"), "old a");
    fs::create_directory(folder.file(QStringLiteral("c.bin")));  // no copy of it can be made
    // In name order a.bin and b.bin are backed up and installed. The backup of c.bin then fails
    // because c.bin is a directory, and the test expects both installed files to be put back.
    stagePackage({{"a.bin", "new a"}, {"b.bin", "new only"}, {"c.bin", "new c"}});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Update file processing failed (FileSafe)."),
                     QStringLiteral("Process Failed"));

    install();

    EXPECT_TRUE(ui->messageTexts().at(0).endsWith(QStringLiteral("/c.bin")));
    EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
    EXPECT_FALSE(exists(QStringLiteral("b.bin")));
    EXPECT_TRUE(fs::is_directory(folder.file(QStringLiteral("c.bin"))));
    // No UpdateIni appears because none existed before. Unlike the copy failure, UpdateTEMP.ini
    // and all three unpacked files are kept here.
    EXPECT_FALSE(exists(kUpdateIni));
    EXPECT_TRUE(exists(kUpdateTempIni));
    EXPECT_EQ(filesIn(kDownLoadedFilesFolder), (QStringList{"a.bin", "b.bin", "c.bin"}));
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("True"));
    const auto rows = updatesRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].subject, QStringLiteral("FAILED: Spring fixes"));
    EXPECT_EQ(rows[0].text, QStringLiteral("Copy App Files to FileSafe"));
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
}

// One refusal case: a label, a change made to the staged folder after everything was signed, and a
// text that the failure message must contain.
struct Tampering {
    const char* what;
    std::function<void(TempProgramFolder&, const TestSigningKey&)> change;
    const char* fault;
};

// googletest calls this to print a parameter, so failure output and test names show only the label
// instead of the raw bytes of the struct.
void PrintTo(const Tampering& t, std::ostream* out) { *out << t.what; }

class UpdaterRefuses : public UpdaterTest, public ::testing::WithParamInterface<Tampering> {};

// Every case tampers after stagePackage has signed the zip and the description. Verification must
// then refuse the package: no file installed, nothing logged, the unpacked files and
// UpdateTEMP.ini removed, and Failed set to True. The single row's Text starts with "Package not
// verified: ", and the main program still starts.
TEST_P(UpdaterRefuses, APackageThatDoesNotCheckOutChangesNothing) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("a.bin"), "old a");
    folder.writeFile(kUpdateIni, kInstalledDescription);
    stagePackage({{"a.bin", "new a"}, {"b.bin", "new only"}});
    GetParam().change(folder, key);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("could not be verified"), QStringLiteral("Veltrane Update Failed"));

    install();

    EXPECT_TRUE(ui->messageTexts().at(0).contains(QString::fromLatin1(GetParam().fault)))
        << ui->messageTexts().at(0).toStdString();
    EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
    EXPECT_FALSE(exists(QStringLiteral("b.bin")));
    EXPECT_FALSE(exists(QStringLiteral("evil")));
    EXPECT_EQ(read(kUpdateIni), kInstalledDescription);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(filesIn(kDownLoadedFilesFolder).isEmpty()) << "a refused package is not kept";
    EXPECT_FALSE(exists(kUpdateTempIni));
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("True"));
    const auto rows = updatesRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].subject.startsWith(QStringLiteral("FAILED: ")));
    EXPECT_TRUE(rows[0].text.startsWith(QStringLiteral("Package not verified: "))) << rows[0].text.toStdString();
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
}

// The unpacked files are checked against the signed Download.zip. A changed or missing file is
// reported as "not as in the signed package". An extra entry, including a symbolic link, is
// reported as "not in the signed package". The zip and UpdateTEMP.ini each need their own valid
// signature.
INSTANTIATE_TEST_SUITE_P(Cases, UpdaterRefuses,
                         ::testing::Values(Tampering{"an unpacked file changed",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         f.writeFile(kDownLoadedFilesFolder + "/a.bin", "evil a");
                                                     },
                                                     "a.bin: not as in the signed package"},
                                           Tampering{"a file added",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         f.writeFile(kDownLoadedFilesFolder + "/evil", "x");
                                                     },
                                                     "evil: not in the signed package"},
                                           Tampering{"a file missing",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         fs::remove(f.file(kDownLoadedFilesFolder + "/b.bin"));
                                                     },
                                                     "b.bin: not as in the signed package"},
                                           Tampering{"a link in place of a file",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         // The link points at a.bin in the program folder. It
                                                         // must be reported as an extra entry, not followed.
                                                         fs::create_symlink(f.file(QStringLiteral("a.bin")),
                                                                            f.file(kDownLoadedFilesFolder + "/evil"));
                                                     },
                                                     "evil: not in the signed package"},
                                           Tampering{"package unsigned",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         fs::remove(f.file(kDownloadZip + kSignatureSuffix));
                                                     },
                                                     "Updates/Download.zip: signature missing"},
                                           Tampering{"package signed by another key",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         // Signs the zip with a key whose public half the
                                                         // fixture never registered, so the signature check
                                                         // fails.
                                                         TestSigningKey stranger;
                                                         stranger.signFile(f.file(kDownloadZip));
                                                     },
                                                     "Updates/Download.zip: signature not valid"},
                                           Tampering{"description changed after signing",
                                                     [](TempProgramFolder& f, const TestSigningKey&) {
                                                         // Rewriting the description after it was signed
                                                         // leaves its signature no longer matching.
                                                         f.writeFile(kUpdateTempIni, "[Update]\r\nNumber=99999\r\n");
                                                     },
                                                     "UpdateTEMP.ini: signature not valid"}));

TEST_F(UpdaterTest, ADescriptionWithoutAWholeNumberFailsBeforeAnythingIsTouched) {
    struct Case {
        const char* what;
        const char* description;  // nullptr: no UpdateTEMP.ini at all
    };
    // The cases are a missing description, a letter in the number, no Number key, and 2147483648,
    // which is one past the largest signed 32-bit value. Each must stop with a message naming
    // UpdateTEMP.ini, leave a.bin unchanged, and write no history row.
    const Case cases[] = {{"no description", nullptr},
                          {"a letter in the number", "[Update]\r\nNumber=7a\r\n"},
                          {"no number", "[Update]\r\nVersion=5.0.1\r\n"},
                          {"past 32 bits", "[Update]\r\nNumber=2147483648\r\n"}};
    settingsFile("True");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeFile(QStringLiteral("a.bin"), "old a");
        // For the missing-description case an empty description is still written and signed by
        // stagePackage, then deleted just below.
        stagePackage({{"a.bin", "new a"}}, c.description ? QByteArray(c.description) : QByteArray());
        if (!c.description) {
            fs::remove(folder.file(kUpdateTempIni));
        }
        ui->expectMsgBox(ui::vbOK, QStringLiteral("The installation of the upgrade failed. Please try again."),
                         QStringLiteral("Veltrane Update Failed"));
        install();
        EXPECT_TRUE(ui->messageTexts().back().contains(QStringLiteral("UpdateTEMP.ini")));
        EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
        EXPECT_TRUE(filesIn(kDownLoadedFilesFolder).isEmpty());
        EXPECT_FALSE(exists(kUpdateTempIni));
        EXPECT_TRUE(updatesRows().empty());
        EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("True"));
        EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
        // Removes this round's start marker so the next round's startedProgram does not find it.
        fs::remove(folder.file(QStringLiteral("started-Dovrekin")));
    }
}

TEST_F(UpdaterTest, NothingToInstallOnlyRestartsTheProgram) {
    settingsFile("True");
    folder.writeFile(kUpdateIni, kInstalledDescription);
    // Only a signed description is staged. There is no zip and DownLoadedFiles is empty, so
    // nothing is installed, UpdateTEMP.ini stays, Failed becomes False, HasBeen stays unset and no
    // row is written.
    key.signFile(folder.writeFile(kUpdateTempIni, defaultDescription()));

    install();

    EXPECT_TRUE(ui->prompts().empty());
    EXPECT_TRUE(updatesRows().empty());
    EXPECT_EQ(read(kUpdateIni), kInstalledDescription);
    EXPECT_TRUE(exists(kUpdateTempIni));
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("False"));
    EXPECT_EQ(setting(kSettingsIni, "HasBeen"), QString());
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
}

TEST_F(UpdaterTest, AHistoryThatCannotBeWrittenUndoesTheWholeUpdate) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("a.bin"), "old a");
    folder.writeFile(kUpdateIni, kInstalledDescription);
    {
        // The Updates table is created up front with an extra Checked column that is NOT NULL and
        // has no default. The test expects writing the history row into this table to fail, with a
        // message naming SystemLog.dat.
        db::Database log = db::Database::create(modZizeVedi::systemLogPath());
        log.execute(
            QStringLiteral("CREATE TABLE [Updates] ([Number] INTEGER, [Version] TEXT, [UpdateDate] TEXT, "
                           "[Subject] TEXT, [Text] TEXT, [DateUpdated] TEXT, [Checked] TEXT NOT NULL)"));
    }
    stagePackage({{"a.bin", "new a"}, {"b.bin", "new only"}});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("The installation of the upgrade failed."),
                     QStringLiteral("Veltrane Update Failed"));

    install();

    EXPECT_TRUE(ui->messageTexts().at(0).contains(QStringLiteral("SystemLog.dat")));
    // Files are put back just as after a copy failure: a.bin restored, b.bin removed, UpdateIni
    // not replaced, FileSafe emptied.
    EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
    EXPECT_FALSE(exists(QStringLiteral("b.bin")));
    EXPECT_EQ(read(kUpdateIni), kInstalledDescription) << "the update is not recorded as installed";
    EXPECT_EQ(setting(kSettingsIni, "HasBeen"), QString());
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("True"));
    EXPECT_TRUE(filesIn(kFileSafeFolder).isEmpty());
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
}

TEST_F(UpdaterTest, EachEditionRecordsInItsOwnSettingsAndStartsItsOwnProgram) {
    struct Case {
        const char* what;
        const char* caMode;  // nullptr: no Quarnelis.ini, a monitoring installation
        bool razProgramInstalled;
        const char* settings;
        const char* program;
    };
    // With no Quarnelis.ini the run counts as monitoring and records in LIHTC.ini. With it,
    // CA_MODE "True" starts Dovrekin. Lowercase "true" counts as not California and starts
    // Morlasket. "False" with Morlasket deleted falls back to Dovrekin.
    const Case cases[] = {
        {"monitoring", nullptr, true, "LIHTC.ini", "VeltraneLIHTCMonitoring"},
        {"California", "True", true, "Quarnelis.ini", "Dovrekin"},
        {"RAZ with its own program", "true", true, "Quarnelis.ini", "Morlasket"},
        {"RAZ served by this program", "False", false, "Quarnelis.ini", "Dovrekin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings files are removed each round so one edition's values cannot carry over
        // into the next case.
        fs::remove(folder.file(kSettingsIni));
        fs::remove(folder.file(kMonitorSettingsIni));
        if (c.caMode) {
            settingsFile(c.caMode);
        }
        if (!c.razProgramInstalled) {
            fs::remove(folder.file(QStringLiteral("Morlasket")));
        }
        stagePackage({{"a.bin", "new a"}});
        install();
        const QString file = QString::fromLatin1(c.settings);
        EXPECT_EQ(setting(file, "HasBeen"), QStringLiteral("True"));
        EXPECT_EQ(setting(file, "Failed"), QStringLiteral("False"));
        EXPECT_EQ(exists(kSettingsIni), c.caMode != nullptr) << "a monitoring installation gets no Quarnelis.ini";
        EXPECT_EQ(startedProgram(), QString::fromLatin1(c.program));
        fs::remove(folder.file(QStringLiteral("started-") + QString::fromLatin1(c.program)));
    }
}

}  // namespace
