// The version detection: which generation each kind of report file is taken for, and what follows.

#include <QProcess>
#include <QRegularExpression>
#include <functional>

#include "common/dbversion.h"
#include "common/wholefiles.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "update_fixture.h"

namespace {

struct VersionCase {
    const char* name;
    Generation generation;
    std::function<void(LegacyLayout&)> tweak;
    QString dialogVersion;  // the version the maintenance dialog is opened for; "" when not opened
    bool refused;
    QString titleContains;  // the message shown, "" when none
    QString textContains;
    QString renamedTo;  // the refused file's new name, "" when it keeps its name
};

void noTweak(LegacyLayout&) {}

void addUnitEventsFields(LegacyLayout& layout, const QStringList& fields) {
    layout.extraFields["UnitEvents"] << fields;
}

const std::vector<VersionCase>& versionCases() {
    static const std::vector<VersionCase> cases = {
        {"2.0.0 is refused and moved aside", Generation::V2_0_0, noTweak, "", true, "Invalid File", "prior to 2009",
         "Oak 2_0_0.mdb"},
        {"3.5.0 is refused and moved aside", Generation::V3_5_0, noTweak, "", true, "Invalid File", "prior to 2012",
         "Oak 3_5_0.mdb"},
        {"3.5.1 goes to the upgrade", Generation::V3_5_1, noTweak, "3.5.1", true, "Invalid File", "from version 3.5.1",
         ""},
        {"3.5.2 goes to the upgrade", Generation::V3_5_2, noTweak, "3.5.2", true, "Invalid File", "", ""},
        {"3.5.3 goes to the upgrade", Generation::V3_5_3, noTweak, "3.5.3", true, "Invalid File", "", ""},
        {"4.0.0 goes to the upgrade", Generation::V4_0_0, noTweak, "4.0.0", true, "Invalid File", "", ""},
        {"4.1.1 goes to the upgrade", Generation::V4_1_1, noTweak, "4.1.1", true, "Invalid File", "", ""},
        {"5.0.0 before the in-place update is refused until it is brought up to date", Generation::V5_0_0Early, noTweak,
         "", true, "Invalid Database", "has not been brought up to date", ""},
        {"5.0.0 passes", Generation::V5_0_0, noTweak, "", false, "", "", ""},
        {"a marker row before the version row is not the version", Generation::V4_1_1,
         [](LegacyLayout& l) { l.markerRowFirst = true; }, "4.1.1", true, "Invalid File", "", ""},
        {"the current field wins over a version row 4.1.1", Generation::V5_0_0,
         [](LegacyLayout& l) { l.versionRow = "4.1.1"; }, "", false, "", "", ""},
        {"the current field wins over five HUD fields", Generation::V5_0_0,
         [](LegacyLayout& l) {
             addUnitEventsFields(l, {"HUDLihtcQualificationDate", "HUDLihtcDateOfLihtcCert", "HUDLihtcHHSizeAtCert",
                                     "HUDLihtcIncomeAtQualDate", "HUDLihtcHHSizeAtQualDate"});
         },
         "", false, "", "", ""},
        {"a count of five beats a version row 4.1.1", Generation::V4_0_0,
         [](LegacyLayout& l) { l.versionRow = "4.1.1"; }, "4.0.0", true, "Invalid File", "", ""},
        {"a version row 3.5.2 with MaxEligibleIncome is 3.5.3", Generation::V4_1_1,
         [](LegacyLayout& l) {
             l.versionRow = "3.5.2";
             addUnitEventsFields(l, {"MaxEligibleIncome"});
         },
         "3.5.3", true, "Invalid File", "", ""},
        {"a count of two gives no verdict: the version row decides", Generation::V4_1_1,
         [](LegacyLayout& l) {
             addUnitEventsFields(l, {"HUDLihtcQualificationDate", "HUDLihtcHHSizeAtCert"});
         },
         "4.1.1", true, "Invalid File", "", ""},
        {"a count of four without DB_FileInfo falls back on RD", Generation::V3_5_0,
         [](LegacyLayout& l) {
             addUnitEventsFields(l, {"HUDLihtcQualificationDate", "HUDLihtcHHSizeAtCert", "HUDLihtcIncomeAtQualDate",
                                     "HUDLihtcHHSizeAtQualDate"});
         },
         "", true, "Invalid File", "prior to 2012", "Oak 3_5_0.mdb"},
        {"field names compare with their letter case: rd is not RD", Generation::V2_0_0,
         [](LegacyLayout& l) { addUnitEventsFields(l, {"rd"}); }, "", true, "Invalid File", "prior to 2009",
         "Oak 2_0_0.mdb"},
        {"a newer program's version is refused with its own message", Generation::V4_1_1,
         [](LegacyLayout& l) { l.versionRow = "6.0.0"; }, "", true, "Invalid File", "version 6.0.0", ""},
        {"an empty DB_FileInfo refuses a file only it could date", Generation::V4_1_1,
         [](LegacyLayout& l) { l.versionRow.clear(); }, "", true, "Invalid Database", "version record is missing", ""},
        {"a Null version refuses the file", Generation::V4_1_1, [](LegacyLayout& l) { l.versionRowNull = true; }, "",
         true, "Invalid Database", "version record is missing", ""},
        {"a current file without a version row passes", Generation::V5_0_0,
         [](LegacyLayout& l) { l.versionRow.clear(); }, "", false, "", "", ""},
        {"a current file without DB_FileInfo passes", Generation::V5_0_0,
         [](LegacyLayout& l) { l.fileInfoTable = false; }, "", false, "", "", ""},
        {"DB_FileInfo without DB_Version is no report file", Generation::V4_1_1,
         [](LegacyLayout& l) { l.missingFields["DB_FileInfo"] << "DB_Version"; }, "", true, "Invalid Database",
         "is not a valid Veltrane RAZ Status Report database", ""},
        {"a current file's DB_FileInfo without isCA_DB is no report file", Generation::V5_0_0,
         [](LegacyLayout& l) { l.missingFields["DB_FileInfo"] << "isCA_DB"; }, "", true, "Invalid Database",
         "is not a valid Veltrane RAZ Status Report database", ""},
        {"a version row 5.0.0 without the current layout is refused", Generation::V4_1_1,
         [](LegacyLayout& l) { l.versionRow = "5.0.0"; }, "", true, "Invalid Database", "which every report file has",
         ""},
    };
    return cases;
}

class VersionDetection : public ReportFileTest {};

TEST_F(VersionDetection, DecisionTable) {
    for (const VersionCase& c : versionCases()) {
        SCOPED_TRACE(c.name);
        ScriptedUiScope caseUi;
        const QString name = QStringLiteral("Oak.raz");
        LegacyLayout layout = legacyLayout(c.generation);
        c.tweak(layout);
        const auto file = build(name, layout);
        const QByteArray before = folder.readFile(name);
        QStringList dialogs;
        setAnnounceHandler([&] { dialogs << gAnnounceMode + ":" + gDBVersion; });
        if (!c.titleContains.isEmpty()) {
            caseUi->expectMsgBox(ui::vbOK, c.textContains, c.titleContains);
        }
        gDBVersion.clear();
        gUpgradeFileName = name;

        gDB_GetVersion();

        EXPECT_EQ(gDBRefused, c.refused);
        EXPECT_EQ(dialogs, c.dialogVersion.isEmpty() ? QStringList() : QStringList{"Update_DB:" + c.dialogVersion});
        EXPECT_EQ(caseUi->prompts().size(), c.titleContains.isEmpty() ? 0u : 1u);
        if (c.renamedTo.isEmpty()) {
            EXPECT_TRUE(std::filesystem::exists(file));
            EXPECT_EQ(gUpgradeFileName, name);
        } else {
            EXPECT_FALSE(std::filesystem::exists(file));
            EXPECT_TRUE(std::filesystem::exists(folder.file(c.renamedTo)));
            EXPECT_EQ(gUpgradeFileName, QStringLiteral("Oak"));
        }
        if (c.refused) {
            // Only read: neither the schema cookie nor the change counter moved.
            EXPECT_TRUE(folder.readFile(c.renamedTo.isEmpty() ? name : c.renamedTo) == before)
                << "the file was written";
        }
        EXPECT_FALSE(std::filesystem::exists(folder.file(name + ".ldb"))) << "the file was left open";
        std::filesystem::remove(file);
        if (!c.renamedTo.isEmpty()) {
            std::filesystem::remove(folder.file(c.renamedTo));
        }
    }
}

// The version row, wherever it stands, is stamped for a current file; the markers are not touched.
TEST_F(VersionDetection, CurrentFileStampsOnlyTheVersionRow) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0);
    layout.versionRow = "4.1.1";
    layout.markerRowFirst = true;
    const auto file = build("Kona.raz", layout);
    gUpgradeFileName = "Kona.raz";

    gDB_GetVersion();

    EXPECT_FALSE(gDBRefused);
    db::Database db = db::Database::open(file);
    db::Recordset rs = db.openRecordset("SELECT * FROM [DB_FileInfo]");
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
        rows << rs["DB_Version"].toString() + "/" + rs["isCA_DB"].toString();
    }
    EXPECT_EQ(rows, (QStringList{"2023HudRan/-1", "5.0.0/0", "2024HudRan/-1"}));
}

// A current file already stamped is not written at all; one that lost its version record gets it
// back, with the version row first, and is taken up.
TEST_F(VersionDetection, TheVersionRecordIsWrittenOnlyWhenItNeedsIt) {
    LegacyLayout stamped = legacyLayout(Generation::V5_0_0);
    stamped.versionRow.clear();
    build("Stamped.raz", stamped);
    {
        db::Database db = db::Database::open(folder.file("Stamped.raz"));
        db.execute("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('5.0.0', 0)");
    }
    const QByteArray before = folder.readFile("Stamped.raz");
    gUpgradeFileName = "Stamped.raz";
    gDB_GetVersion();
    EXPECT_FALSE(gDBRefused);
    EXPECT_TRUE(folder.readFile("Stamped.raz") == before) << "a stamped file was written";

    LegacyLayout lost = legacyLayout(Generation::V5_0_0);
    lost.fileInfoTable = false;
    const auto file = build("Lost.raz", lost);
    gUpgradeFileName = "Lost.raz";
    gDB_GetVersion();
    EXPECT_FALSE(gDBRefused);
    EXPECT_TRUE(ui->prompts().empty());
    db::Database db = db::Database::open(file);
    db::Recordset rs = db.openRecordset("SELECT * FROM [DB_FileInfo]");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["DB_Version"].toString(), "5.0.0");
    EXPECT_EQ(rs["isCA_DB"].toInt(), 0);
}

// The name of an old file is its whole name but the extension, dots and all.
TEST_F(VersionDetection, AnOldFileWhoseNameHoldsDotsIsMovedAsideUnderItsWholeName) {
    const auto file = build("Oak.2019.raz", legacyLayout(Generation::V2_0_0));
    const QByteArray before = folder.readFile("Oak.2019.raz");
    gUpgradeFileName = "Oak.2019.raz";
    ui->expectMsgBox(ui::vbOK, "The report file:\n\nOak.2019\n\nIs an earlier version", "Invalid File");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    EXPECT_EQ(gUpgradeFileName, "Oak.2019");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(folder.readFile("Oak.2019 2_0_0.mdb") == before);
}

TEST_F(VersionDetection, RefusedMonitoringFileKeepsItsExtension) {
    build("Mill.mdb", legacyLayout(Generation::V2_0_0));
    gUpgradeFileName = "Mill.mdb";
    ui->expectMsgBox(ui::vbOK, "prior to 2009", "Invalid File");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    EXPECT_EQ(gUpgradeFileName, "Mill");
    EXPECT_TRUE(std::filesystem::exists(folder.file("Mill 2_0_0.mdb")));
    const QString expected =
        "The report file:\n\nMill\n\nIs an earlier version that was in use prior to 2009 and "
        "cannot be loaded.\n\nIf you are not able to locate a newer version of your report file "
        "please contact Veltrane support.\n\nOur contact information is available in the "
        "Help\\About menu located at the top of the main Screen.";
    EXPECT_EQ(ui->prompts().at(0).text, expected);
    EXPECT_EQ(ui->prompts().at(0).icon(), ui::vbExclamation);
}

// An earlier refusal left a file under the new name: it is never replaced; the file, told once (no
// error trap after the message), is moved aside under the next free name.
TEST_F(VersionDetection, RefusalNeverReplacesAnExistingFile) {
    build("Oak.raz", legacyLayout(Generation::V2_0_0));
    const QByteArray refused = folder.readFile("Oak.raz");
    folder.writeFile("Oak 2_0_0.mdb", "keep me");
    gUpgradeFileName = "Oak.raz";
    ui->expectMsgBox(ui::vbOK, "prior to 2009", "Invalid File");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    EXPECT_EQ(folder.readFile("Oak 2_0_0.mdb"), QByteArray("keep me"));
    EXPECT_EQ(folder.readFile("Oak 2_0_0 (2).mdb"), refused);
    EXPECT_FALSE(std::filesystem::exists(folder.file("Oak.raz")));
    EXPECT_EQ(gUpgradeFileName, QStringLiteral("Oak"));
}

// The maintenance dialog gets a closed file and the detection's findings; a file it upgraded passes.
TEST_F(VersionDetection, UpgradedFilePasses) {
    const auto file = build("Oak.raz", legacyLayout(Generation::V4_1_1));
    gUpgradeFileName = "Oak.raz";
    bool lockedDuringDialog = true;
    setAnnounceHandler([&] {
        EXPECT_EQ(gAnnounceMode, "Update_DB");
        EXPECT_EQ(gDBVersion, "4.1.1");
        EXPECT_EQ(gUpgradeFileName, "Oak.raz");
        lockedDuringDialog = std::filesystem::exists(folder.file("Oak.raz.ldb"));
        std::filesystem::remove(file);
        buildReportFile(file, legacyLayout(Generation::V5_0_0));  // what a finished upgrade leaves
    });

    gDB_GetVersion();

    EXPECT_FALSE(lockedDuringDialog);
    EXPECT_FALSE(gDBRefused);
    EXPECT_TRUE(ui->prompts().empty());
}

TEST_F(VersionDetection, UpgradeFailureRefusesTheFile) {
    build("Oak.raz", legacyLayout(Generation::V4_0_0));
    gUpgradeFileName = "Oak.raz";
    setAnnounceHandler([] {});  // an upgrade that changed nothing
    ui->expectMsgBox(ui::vbOK, "Could not be updated from version 4.0.0", "Invalid File");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Oak.raz")));
}

struct FileErrorCase {
    const char* name;
    std::function<void(TempProgramFolder&)> make;
    QString title;
    QString textAfterPath;
};

TEST_F(VersionDetection, FilesThatCannotBeReadAreRefused) {
    const QString persists =
        "\n\nIf the problem persists, please contact Veltrane support at the numbers found in "
        "the Help\\About menu at the top of the Home Page.";
    const std::vector<FileErrorCase> cases = {
        {"a missing file", [](TempProgramFolder&) {}, "Access Error",
         "' appears to be an invalid file or an unavailable location. Try closing and re-starting the Veltrane "
         "software.(Error 3024, gDB_GetVersion)" +
             persists},
        {"a text file", [](TempProgramFolder& f) { f.writeFile("Bad.raz", "not a database at all"); },
         "Invalid Database", "' is not a valid Veltrane RAZ Status Report database and cannot be loaded." + persists},
        {"a damaged report file", [](TempProgramFolder& f) { damageReportFile(f.file("Bad.raz")); }, "Invalid Database",
         "' appears to be damaged and cannot be loaded. Use a copy of the report file that you saved earlier." +
             persists},
        {"a database without UnitEvents",
         [](TempProgramFolder& f) {
             db::Database db = db::Database::create(f.file("Bad.raz"));
             db.execute("CREATE TABLE [Other] ([A] TEXT)");
         },
         "Invalid Database", "' is not a valid Veltrane RAZ Status Report database and cannot be loaded."},
        // One table of a report file's name does not make a report file of any generation.
        {"a database whose only table is a UnitEvents without RD",
         [](TempProgramFolder& f) {
             db::Database::create(f.file("Bad.raz")).execute("CREATE TABLE [UnitEvents] ([PropNumber] INTEGER)");
         },
         "Invalid Database", "' is not a valid Veltrane RAZ Status Report database and cannot be loaded."},
        {"a database whose only table is a UnitEvents with RD",
         [](TempProgramFolder& f) {
             db::Database::create(f.file("Bad.raz")).execute("CREATE TABLE [UnitEvents] ([RD] TEXT)");
         },
         "Invalid Database", "' is not a valid Veltrane RAZ Status Report database and cannot be loaded."},
    };
    for (const FileErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUiScope caseUi;
        c.make(folder);
        const QByteArray before = folder.readFile("Bad.raz");
        gUpgradeFileName = "Bad.raz";
        caseUi->expectMsgBox(ui::vbOK, {}, c.title);

        gDB_GetVersion();

        EXPECT_TRUE(gDBRefused);
        ASSERT_EQ(caseUi->prompts().size(), 1u);
        EXPECT_EQ(caseUi->prompts()[0].text, "'" + paths::fromPath(folder.file("Bad.raz")) + c.textAfterPath);
        EXPECT_EQ(c.name == std::string("a missing file"), !std::filesystem::exists(folder.file("Bad.raz")))
            << "opening created a file or a refusal renamed one";
        EXPECT_TRUE(folder.readFile("Bad.raz") == before) << "the file was written";
        std::filesystem::remove(folder.file("Bad.raz"));
    }
}

// A file taken up can stay open for the caller, so that it is not opened twice; a refused one never does.
TEST_F(VersionDetection, TheFileTakenUpStaysOpenForTheCaller) {
    build("Oak.raz", legacyLayout(Generation::V5_0_0));
    gUpgradeFileName = "Oak.raz";
    db::Database held;
    gDB_GetVersion(true, &held);
    EXPECT_FALSE(gDBRefused);
    ASSERT_TRUE(held.isOpen());
    EXPECT_FALSE(held.isReadOnly());
    held.close();
    EXPECT_FALSE(std::filesystem::exists(folder.file("Oak.raz.ldb"))) << "the file is released with the handle";

    build("Old.raz", legacyLayout(Generation::V2_0_0));
    gUpgradeFileName = "Old.raz";
    ui->expectMsgBox(ui::vbOK, "prior to 2009", "Invalid File");
    gDB_GetVersion(true, &held);
    EXPECT_TRUE(gDBRefused);
    EXPECT_FALSE(held.isOpen());
}

// A file that the program took up and left is taken as it was found then; once another hand has
// changed it, or a program of another layout remembered it, it is checked afresh.
TEST_F(VersionDetection, ATakenUpFileChangedSinceIsCheckedAfresh) {
    const auto file = build("Oak.raz", legacyLayout(Generation::V5_0_0));
    gUpgradeFileName = "Oak.raz";
    gDB_GetVersion();
    ASSERT_FALSE(gDBRefused);
    wholefiles::remember(file);
    const QByteArray remembered = folder.readFile("Oak.raz");
    db::Database held;
    gDB_GetVersion(true, &held);
    EXPECT_FALSE(gDBRefused);
    EXPECT_TRUE(held.isOpen());
    held.close();
    // Taken up again as it was left, without a write: the next start finds it so too.
    EXPECT_TRUE(folder.readFile("Oak.raz") == remembered);
    EXPECT_TRUE(wholefiles::isTakenUp(file));

    {
        db::Database db = db::Database::open(file);
        db.execute("CREATE TRIGGER [keep] BEFORE INSERT ON [DB_FileInfo] BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    ui->expectMsgBox(ui::vbOK, "' does not accept the changes", "Invalid Database");
    gDB_GetVersion();
    EXPECT_TRUE(gDBRefused);

    // As it stands now, but remembered by a program that takes another layout for current.
    wholefiles::remember(file);
    const auto checks = folder.file("ReportFileChecks.ini");
    QString entry = ini::read("Checks", "LastWhole", {}, checks);
    ASSERT_TRUE(entry.contains(QRegularExpression("\\|program \\w+\\|")));
    entry.replace(QRegularExpression("\\|program \\w+\\|"), "|program 0123456789abcdef|");
    ASSERT_TRUE(ini::write("Checks", "LastWhole", entry, checks));
    ui->expectMsgBox(ui::vbOK, "' does not accept the changes", "Invalid Database");
    gDB_GetVersion();
    EXPECT_TRUE(gDBRefused);
}

// Another running copy holds the file: its lock file is locked by a separate process.
TEST_F(VersionDetection, FileInUseByAnotherProcessIsRefused) {
    build("Oak.raz", legacyLayout(Generation::V5_0_0));
    QProcess holder;
    // --no-fork: the process that holds the lock is the one we end.
    holder.start("flock", {"--exclusive", "--no-fork", paths::fromPath(folder.file("Oak.raz.ldb")), "sh", "-c",
                           "echo held; exec sleep 30"});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << "flock(1) is needed for this test";
    gUpgradeFileName = "Oak.raz";
    ui->expectMsgBox(ui::vbOK, "(Error 3045, gDB_GetVersion)", "Access Error");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    holder.kill();
    holder.waitForFinished();
}

}  // namespace
