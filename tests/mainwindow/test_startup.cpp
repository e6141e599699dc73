// The start-up's report-file stage: which file opens, what is asked, what happens to the files.
#include <sys/file.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"
#include "platform/db/compact.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace {

// Returns only the .raz and .mdb names, sorted, so that leftovers with other extensions don't
// matter and the comparison ignores directory order.
QStringList reportFilesIn(const std::filesystem::path& folder) {
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const QString name = paths::fromPath(entry.path().filename());
        if (name.endsWith(QLatin1String(".raz")) || name.endsWith(QLatin1String(".mdb"))) {
            names << name;
        }
    }
    names.sort();
    return names;
}

QString openedFileName(frmMain& window) {
    const QString path = window.datProperty.databaseName();
    // An unbound home page gives a null QString, which equals the "" used in the case tables for
    // no file opened.
    return path.isEmpty() ? QString() : paths::fromPath(paths::toPath(path).filename());
}

// One start-up scenario; the table below is traced through this one test body.
struct StageCase {
    std::string name;
    QString settingsName;                       // FileName of Quarnelis.ini
    QString backupName;                         // FileName of DBPathBUP.ini ("" none)
    QStringList files;                          // report files in the reports folder before the start
    std::function<void(HomePageTest&)> script;  // the answers, in order
    QString opened;                             // the file the home page is bound to afterwards ("" none)
    QStringList filesAfter;                     // report files in the folder afterwards
    QStringList titles;                         // titles of the message boxes shown
};

// Script for cases that expect no dialog at all.
void none(HomePageTest&) {}

// The set-up dialog accepts `name` in the reports folder, as its OK writes it.
std::function<void()> setupChooses(HomePageTest& test, const QString& name) {
    // Captures the fixture by reference, so the callable must run while the test is alive; it is
    // passed to expectWindow for the set-up window.
    return [&test, name] {
        test.settingsNameFile(name);
        gSetupCancelled = true;
    };
}

// Parameterised over kStageCases; each case is named by its name field.
class ReportFileStage : public HomePageTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(ReportFileStage, OpensTheRightFileAndKeepsEveryFile) {
    const StageCase& c = GetParam();
    // isNull rather than isEmpty: an empty name is still written to the settings, and only a null
    // one leaves them alone.
    if (!c.settingsName.isNull()) {
        settingsNameFile(c.settingsName);
    }
    // The backup settings file gets the reports folder and the backup name only when a backup name
    // is given.
    if (!c.backupName.isEmpty()) {
        ini::write("Parameters", "DBPath", paths::fromPath(reportsFolder()), program.file("DBPathBUP.ini"));
        ini::write("Parameters", "FileName", c.backupName, program.file("DBPathBUP.ini"));
    }
    // Each listed file starts as a real report file called "made" and is renamed to the wanted
    // name, so .mdb names and braced names still hold a whole report database; the name "made" is
    // free again for the next pass.
    for (const QString& file : c.files) {
        const auto made = reportFile(QStringLiteral("made"));
        std::filesystem::rename(made, reportsFolder() / paths::toPath(file));
    }
    // Answers are queued before start(), because start() shows the dialogs itself.
    c.script(*this);

    start();

    EXPECT_EQ(openedFileName(window()), c.opened);
    EXPECT_EQ(reportFilesIn(reportsFolder()), c.filesAfter);
    EXPECT_EQ(messageTitles(), c.titles);
    // Without a file, Edit and the transfer command are off; with one, both settings files must
    // name it without the .raz extension, e.g. "Oak Court" for "Oak Court.raz".
    if (c.opened.isEmpty()) {
        EXPECT_FALSE(window().cmdProperty[1]->isEnabled());
        EXPECT_FALSE(window().mnuFileTransferToVeltrane->isEnabled());
    } else {
        EXPECT_EQ(readSetting("Parameters", "FileName") + ".raz", c.opened);
        EXPECT_EQ(readSetting("Parameters", "FileName", "DBPathBUP.ini") + ".raz", c.opened);
    }
}

// NotSetAnyCase shows that a lowercase "notset" also falls back to the backup name.
// SubmittedCopyShortened removes the braced suffix and renames the file to "Oak Court.raz".
// ShortenedNameTakenKeepsBoth stops when "Oak Court.raz" is already there, so both files stay and
// the longer name opens.
const StageCase kStageCases[] = {
    {"NotSetWithBackup", "NOTSET", "Oak Court", {"Oak Court.raz"}, none, "Oak Court.raz", {"Oak Court.raz"}, {}},
    {"NotSetAnyCase", "notset", "Oak Court", {"Oak Court.raz"}, none, "Oak Court.raz", {"Oak Court.raz"}, {}},
    {"FirstUseCancel",
     "NOTSET",
     "",
     {},
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbCancel, "first time"); },
     "",
     {},
     {"New Report File Options"}},
    {"FirstUseNewThenCancel",
     "NOTSET",
     "",
     {},
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbYes, "first time").expectMsgBox(ui::vbCancel, "MANUALLY ENTER"); },
     "",
     {},
     {"New Report File Options", "Select File Options"}},
    {"FirstUseNewFileAbandoned",
     "NOTSET",
     "",
     {},
     [](HomePageTest& t) {
         // Buttons only, with no text to match: Yes to the first-use question and Yes to the
         // file-kind question. The set-up window marks itself completed but names no file, so
         // nothing opens.
         t.ui->expectMsgBox(ui::vbYes).expectMsgBox(ui::vbYes);
         t.expectWindow("frmSetupReport", [] { gSetupCompleted = true; });
     },
     "",
     {},
     {"New Report File Options", "Select File Options"}},
    {"FirstUseNewFileCreated",
     "NOTSET",
     "",
     {"New Place.raz"},
     [](HomePageTest& t) {
         // "New Place.raz" is on disk before the start, and the set-up answer names it, so the
         // home page binds to it and both settings files record "New Place".
         t.ui->expectMsgBox(ui::vbYes).expectMsgBox(ui::vbYes);
         t.expectWindow("frmSetupReport", setupChooses(t, "New Place"));
     },
     "New Place.raz",
     {"New Place.raz"},
     {"New Report File Options", "Select File Options"}},
    {"FirstUseForXMLImportLeavesTheLoad",
     "NOTSET",
     "",
     {},
     [](HomePageTest& t) {
         // No to the file-kind question still opens the set-up window, which answers nothing; no
         // file opens and no message follows.
         t.ui->expectMsgBox(ui::vbYes).expectMsgBox(ui::vbNo);
         t.expectWindow("frmSetupReport");
     },
     "",
     {},
     {"New Report File Options", "Select File Options"}},
    {"FirstUseOpenExisting",
     "NOTSET",
     "",
     {"Oak Court.raz"},
     [](HomePageTest& t) {
         // No to the first-use question goes straight to the set-up window, so only one title is
         // shown.
         t.ui->expectMsgBox(ui::vbNo);
         t.expectWindow("frmSetupReport", setupChooses(t, "Oak Court"));
     },
     "Oak Court.raz",
     {"Oak Court.raz"},
     {"New Report File Options"}},
    {"MdbOnlyBecomesRaz", "Oak Court", "", {"Oak Court.mdb"}, none, "Oak Court.raz", {"Oak Court.raz"}, {}},
    {"MissingFileCancel",
     "Gone",
     "",
     {},
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbCancel, "The report file 'Gone' cannot be found."); },
     "",
     {},
     {"Report File Not Found"}},
    {"MissingFileNotLocated",
     "Gone",
     "",
     {},
     [](HomePageTest& t) {
         // Yes on the not-found question opens set-up; when set-up names nothing, an OK box
         // follows with its own title.
         t.ui->expectMsgBox(ui::vbYes);
         t.expectWindow("frmSetupReport");
         t.ui->expectMsgBox(ui::vbOK, "Report file setup was not completed.");
     },
     "",
     {},
     {"Report File Not Found", "Report File Not Set"}},
    {"MissingFileLocated",
     "Gone",
     "",
     {"Oak Court.raz"},
     [](HomePageTest& t) {
         // Here set-up names an existing file, so no "Report File Not Set" box appears.
         t.ui->expectMsgBox(ui::vbYes);
         t.expectWindow("frmSetupReport", setupChooses(t, "Oak Court"));
     },
     "Oak Court.raz",
     {"Oak Court.raz"},
     {"Report File Not Found"}},
    {"SubmittedCopyShortened",
     "Oak Court {[2024-10-01]}",
     "",
     {"Oak Court {[2024-10-01]}.raz"},
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbOK, "    Oak Court {[2024-10-01]}"); },
     "Oak Court.raz",
     {"Oak Court.raz"},
     {"File Name Maintenance"}},
    {"ShortenedNameTakenKeepsBoth",
     "Oak Court and others",
     "",
     {"Oak Court and others.raz", "Oak Court.raz"},
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbOK, "The report file 'Oak Court' already exists."); },
     "Oak Court and others.raz",
     {"Oak Court and others.raz", "Oak Court.raz"},
     {"File Already Exists"}},
    {"ClearedLocationSkipsTheFirstUseQuestion",
     "NOTSET",
     "",
     {"Oak Court.raz"},
     [](HomePageTest& t) {
         // With ClearDBFilePathName set, set-up opens without the first-use question, so no
         // message titles are recorded.
         t.setting("Parameters", "ClearDBFilePathName", "True");
         t.expectWindow("frmSetupReport", setupChooses(t, "Oak Court"));
     },
     "Oak Court.raz",
     {"Oak Court.raz"},
     {}},
    {"SeveralMarkersEachShortenInTurn",
     "Oak Court and others {[2024-10-01]}",
     "",
     {"Oak Court and others {[2024-10-01]}.raz"},
     [](HomePageTest& t) {
         // Each marker is removed in its own step with its own message: first the braced suffix,
         // then " and others", ending at "Oak Court".
         t.ui->expectMsgBox(ui::vbOK, "Was shortened to:\r\n    Oak Court and others\r\n")
             .expectMsgBox(ui::vbOK, "Was shortened to:\r\n    Oak Court\r\n");
     },
     "Oak Court.raz",
     {"Oak Court.raz"},
     {"File Name Maintenance", "File Name Maintenance"}},
    {"NothingBeforeTheMarkerKeepsTheName",
     "{Sent-0312}",
     "",
     {"{Sent-0312}.raz"},
     none,
     "{Sent-0312}.raz",
     {"{Sent-0312}.raz"},
     {}},
};

// The name generator gives each instance its case name, so a failure names the scenario.
INSTANTIATE_TEST_SUITE_P(Cases, ReportFileStage, ::testing::ValuesIn(kStageCases),
                         [](const auto& info) { return info.param.name; });

// ---- compaction -------------------------------------------------------------------------------------------

class Compaction : public HomePageTest {
public:
    // Clears the step hook before the base TearDown, so a hook that throws cannot reach a later
    // test.
    void TearDown() override {
        db::detail::setCompactStepHook({});
        HomePageTest::TearDown();
    }

    // A report file named in the settings, holding one property and room for a compaction to reclaim.
    std::filesystem::path namedFile() {
        // Free pages are left before the property row is added, so compaction has space to reclaim
        // and the property it must keep.
        const auto file = reportFile("Oak Court");
        ReportRows rows(file);
        rows.leaveFreePages();
        rows.property("Kept Apartments", "20/50");
        settingsNameFile("Oak Court");
        return file;
    }

    static long long properties(const std::filesystem::path& file) {
        return ReportRows(file).count("SELECT COUNT(*) FROM [Property] WHERE [PropName] = 'Kept Apartments'");
    }
};

// A throw at the "replacing" step is expected to be swallowed: no message is queued, the file
// keeps its row, and no second file is left in the folder.
TEST_F(Compaction, AFailureWhileReplacingLeavesTheFileAsItWasAndTheStartGoesOn) {
    const auto file = namedFile();
    db::detail::setCompactStepHook([](std::string_view step) {
        if (step == "replacing") {
            throw AppError(3356);
        }
    });
    start();
    EXPECT_EQ(properties(file), 1);
    EXPECT_EQ(window().grdProperty->rows(), 1) << "the file opens uncompacted";
    EXPECT_EQ(reportFilesIn(reportsFolder()), QStringList{"Oak Court.raz"});
}

TEST_F(Compaction, AFileThatCannotBeCompactedIsReportedAndKept) {
    const auto file = namedFile();
    db::detail::setCompactStepHook([](std::string_view step) {
        if (step == "checked") {
            throw AppError(err::DatabaseDamaged, "damaged");
        }
    });
    // The damaged error at the "checked" step gives the corruption message under "Access Error".
    // The file stays, gDBFullPath stays empty, and the file-name menu shows the bare caption.
    ui->expectMsgBox(ui::vbOK, "appears to be corrupted", "Access Error");  // not "File In Use"
    start();
    EXPECT_EQ(properties(file), 1);
    EXPECT_TRUE(gDBFullPath.isEmpty());
    EXPECT_EQ(window().mnuFileName->text(), "RAZ Report File Name:");
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
}

// The leftover lives in the program folder; with the report file missing it is moved back into the
// reports folder and is no longer in the program folder.
TEST_F(Compaction, ALeftoverCompactionFileIsRestoredOnlyWhenTheReportFileIsGone) {
    const auto file = namedFile();
    std::filesystem::rename(file, program.file("CompactedRADU.raz"));
    start();
    EXPECT_EQ(properties(file), 1) << "the only copy is put back under the report file's name";
    EXPECT_FALSE(std::filesystem::exists(program.file("CompactedRADU.raz")));
}

// The leftover copy has no property rows, so a count of 1 in the report file shows the leftover
// did not replace it.
TEST_F(Compaction, ALeftoverCompactionFileBesideTheReportFileIsRemoved) {
    const auto file = namedFile();
    std::filesystem::copy_file(file, program.file("CompactedRADU.raz"));
    ReportRows(program.file("CompactedRADU.raz")).set("DELETE FROM [Property]");
    start();
    EXPECT_EQ(properties(file), 1);
    EXPECT_FALSE(std::filesystem::exists(program.file("CompactedRADU.raz")));
}

// A leftover that is no whole report file never takes the report file's place, nor does a whole one
// while the report file is there under its other extension: it is removed.
struct LeftoverCase {
    std::string name;
    std::function<void(HomePageTest&)> make;  // the leftover and the report files
    QString opened;                           // the file the home page is bound to afterwards ("" none)
};

// When the leftover is refused, the named report file is simply missing, and Cancel ends the
// not-found question without a file.
void expectNotFound(HomePageTest& t) { t.ui->expectMsgBox(ui::vbCancel, "cannot be found", "Report File Not Found"); }

const LeftoverCase kLeftoverCases[] = {
    {"SixteenGarbageBytes",
     [](HomePageTest& t) {
         t.program.writeFile("CompactedRADU.raz", QByteArray("0123456789abcdef"));
         expectNotFound(t);
     },
     ""},
    {"AForeignDatabase",
     [](HomePageTest& t) {
         db::Database::create(t.program.file("CompactedRADU.raz")).execute("CREATE TABLE [Notes] ([A] TEXT)");
         expectNotFound(t);
     },
     ""},
    {"ADamagedReportFile",
     [](HomePageTest& t) {
         // A whole report file whose bytes after the first 4096 are overwritten with 'z', keeping
         // its size.
         std::filesystem::rename(t.reportFile("Spare"), t.program.file("CompactedRADU.raz"));
         QFile raw(paths::fromPath(t.program.file("CompactedRADU.raz")));
         ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
         raw.seek(4096);
         raw.write(QByteArray(raw.size() - 4096, 'z'));
         expectNotFound(t);
     },
     ""},
    {"AWholeReportFileWhileTheReportFileIsThereAsMdb",
     [](HomePageTest& t) {
         // With "Oak Court.mdb" present, the whole leftover is still removed, and the .mdb is the
         // file that ends up opened as "Oak Court.raz".
         const auto file = t.reportFile("Oak Court");
         std::filesystem::copy_file(file, t.program.file("CompactedRADU.raz"));
         std::filesystem::rename(file, t.reportsFolder() / "Oak Court.mdb");
     },
     "Oak Court.raz"},
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class CompactionLeftover : public HomePageTest, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(CompactionLeftover, IsUsedOnlyWhenWholeAndNeeded) {
    const LeftoverCase& c = GetParam();
    settingsNameFile("Oak Court");
    c.make(*this);

    start();

    EXPECT_EQ(openedFileName(window()), c.opened);
    // Every case removes the leftover; the reports folder then holds only the opened file, or
    // nothing.
    EXPECT_FALSE(std::filesystem::exists(program.file("CompactedRADU.raz")));
    EXPECT_EQ(reportFilesIn(reportsFolder()), c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
}

INSTANTIATE_TEST_SUITE_P(Cases, CompactionLeftover, ::testing::ValuesIn(kLeftoverCases),
                         [](const auto& info) { return info.param.name; });

// ---- monitoring installations and the analysis program ------------------------------------------------------

// The file the start names is the file it opens, under the extension it has when it is opened.
struct ExtensionCase {
    std::string name;
    const char* setting;  // isMonitor or CalledFromRAZAnalysis
    const char* onDisk;   // the file there before the start
    QString opened;       // and the one opened (also its name afterwards)
};

// Under isMonitor a .raz is taken as .mdb; under CalledFromRAZAnalysis either extension is opened
// as found. The settings name stays extension-free.
const ExtensionCase kExtensionCases[] = {
    {"MonitoringTakesARazAsMdb", "isMonitor", "Oak Court.raz", "Oak Court.mdb"},
    {"MonitoringOpensItsMdb", "isMonitor", "Oak Court.mdb", "Oak Court.mdb"},
    {"AnalysisOpensARazAsItIs", "CalledFromRAZAnalysis", "Oak Court.raz", "Oak Court.raz"},
    {"AnalysisOpensAnMdbAsItIs", "CalledFromRAZAnalysis", "Oak Court.mdb", "Oak Court.mdb"},
};

void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.name; }

class InstallationExtension : public HomePageTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(InstallationExtension, OpensTheFileItFound) {
    const ExtensionCase& c = GetParam();
    setting("Parameters", c.setting, "True");
    settingsNameFile("Oak Court");
    // Puts the report file on disk under the case's extension before the start.
    std::filesystem::rename(reportFile("Oak Court"), reportsFolder() / c.onDisk);

    start();

    EXPECT_EQ(messageTitles(), QStringList());
    EXPECT_EQ(openedFileName(window()), c.opened);
    EXPECT_EQ(reportFilesIn(reportsFolder()), QStringList{c.opened});
    EXPECT_EQ(readSetting("Parameters", "FileName"), "Oak Court");
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallationExtension, ::testing::ValuesIn(kExtensionCases),
                         [](const auto& info) { return info.param.name; });

// ---- bad input and settings ----------------------------------------------------------------------------------

TEST_F(HomePageTest, ADamagedReportFileIsReportedAndTheHomePageStaysWithoutAFile) {
    // 4096 'z' bytes: the start refuses the file and does not rewrite it, as the byte check at the
    // end shows.
    program.writeFile("Reports/Oak Court.raz", QByteArray(4096, 'z'));
    settingsNameFile("Oak Court");
    ui->expectMsgBox(ui::vbOK, "is not a valid Veltrane RAZ Status Report database", "Invalid Database");
    start();
    EXPECT_EQ(window().grdProperty->rows(), 0);
    // The caption ends in two spaces, followed by no file name.
    EXPECT_EQ(window().mnuFileName->text(), "RAZ Report File Name:  ");
    EXPECT_EQ(program.readFile("Reports/Oak Court.raz"), QByteArray(4096, 'z'));
}

TEST_F(HomePageTest, AForeignDatabaseIsRefusedAndKeptAndTheHomePageStaysWithoutAFile) {
    db::Database::create(reportsFolder() / "Oak Court.raz").execute("CREATE TABLE [Other] ([x] INTEGER)");
    settingsNameFile("Oak Court");
    ui->expectMsgBox(ui::vbOK);
    start();
    EXPECT_EQ(window().grdProperty->rows(), 0);
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
    EXPECT_FALSE(window().mnuFileTransferToVeltrane->isEnabled());
    EXPECT_FALSE(window().mnuValidate->isEnabled());
    EXPECT_FALSE(window().mnuPrintReports->isEnabled());
    EXPECT_EQ(window().lblMissingHudPropData->text(), hometext::kNoReportFile);
    EXPECT_EQ(window().mnuFileName->text(), "RAZ Report File Name:  ");
    EXPECT_TRUE(window().isVisible()) << "the program keeps running";
    // Unlike the in-use case, a foreign database clears FileName, and its own table is left
    // untouched.
    EXPECT_EQ(readSetting("Parameters", "FileName"), "") << "the next start does not try it again";
    EXPECT_EQ(ReportRows(reportsFolder() / "Oak Court.raz").count("SELECT COUNT(*) FROM [Other]"), 0)
        << "the file is still the database it was";
    // Closing with no report file is expected to show nothing, since no further message is queued.
    window().close();  // the closing step finds no report file to verify: no further message
}

TEST_F(HomePageTest, AReportFileInUseByAnotherCopyIsReportedAndStaysNamed) {
    const auto file = reportFile("Oak Court");
    settingsNameFile("Oak Court");
    // Another running copy holds the file's lock.
    QFile lock(paths::fromPath(file) + ".ldb");
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // The exclusive, non-blocking lock is on the .ldb file next to the report file and is held by
    // the open QFile until the test ends.
    ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
    ui->expectMsgBox(ui::vbOK);
    start();
    EXPECT_EQ(window().grdProperty->rows(), 0);
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
    // A locked file keeps its name in the settings, unlike a foreign database, which clears it.
    EXPECT_EQ(readSetting("Parameters", "FileName"), "Oak Court") << "the next start tries it again";
}

TEST_F(HomePageTest, NonsenseSettingsStartWithTheDefaults) {
    const auto file = reportFile("Oak Court");
    settingsNameFile("Oak Court");
    setting("ReportingYear", "ReportPeriod", "next year");
    setting("FTPConfig", "Port", "many");
    setting("Parameters", "VerifyHUD", "perhaps");
    setting("Parameters", "IncAvgMsg", "OFF");
    start();
    // Unreadable values fall back to defaults: a four-character reporting year, port 21 and
    // VerifyHUD ON. IncAvgMsg OFF is also rewritten to ON, and the menu offers to turn the message
    // OFF.
    EXPECT_EQ(gReportingYear.size(), 4);
    EXPECT_EQ(gFTPPort, 21);
    EXPECT_EQ(gVerifyHUD, "ON");
    EXPECT_EQ(readSetting("Parameters", "IncAvgMsg"), "ON");
    EXPECT_EQ(window().mnuFileIncomeAveragingOnOff->text(), "Turn Average Income Message OFF");
    EXPECT_EQ(window().windowTitle(), "Veltrane - RAZ Tenant Demographic Report (Ver: 5.0.0)");
}

TEST_F(HomePageTest, ARunningCopyEndsTheStartBeforeAnySettingIsTouched) {
    const auto file = reportFile("Oak Court");
    settingsNameFile("Oak Court");
    setting("Parameters", "IncAvgMsg", "OFF");
    // The first window stays alive after releasing its report file, so it still counts as a
    // running copy for the second load.
    frmMain first;
    ASSERT_EQ(first.MDIForm_Load(), frmMain::LoadResult::Continue);
    first.releaseReportFile();
    // The first load may rewrite IncAvgMsg, so it is set to OFF again; an unchanged OFF after the
    // second load shows that load touched no setting.
    setting("Parameters", "IncAvgMsg", "OFF");

    frmMain second;
    EXPECT_EQ(second.MDIForm_Load(), frmMain::LoadResult::EndProgram);
    EXPECT_EQ(readSetting("Parameters", "IncAvgMsg"), "OFF");
}

}  // namespace
