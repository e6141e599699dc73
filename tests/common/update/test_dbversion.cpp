// The version detection: which generation each kind of report file is taken for, and what follows.

#include <QProcess>
#include <functional>

#include "common/dbversion.h"
#include "platform/db/database.h"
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
         "Oak 2_0_0.raz"},
        {"3.5.0 is refused and moved aside", Generation::V3_5_0, noTweak, "", true, "Invalid File", "prior to 2012",
         "Oak 3_5_0.raz"},
        {"3.5.1 goes to the upgrade", Generation::V3_5_1, noTweak, "3.5.1", true, "Invalid File", "from version 3.5.1",
         ""},
        {"3.5.2 goes to the upgrade", Generation::V3_5_2, noTweak, "3.5.2", true, "Invalid File", "", ""},
        {"3.5.3 goes to the upgrade", Generation::V3_5_3, noTweak, "3.5.3", true, "Invalid File", "", ""},
        {"4.0.0 goes to the upgrade", Generation::V4_0_0, noTweak, "4.0.0", true, "Invalid File", "", ""},
        {"4.1.1 goes to the upgrade", Generation::V4_1_1, noTweak, "4.1.1", true, "Invalid File", "", ""},
        {"5.0.0 before the in-place update passes", Generation::V5_0_0Early, noTweak, "", false, "", "", ""},
        {"5.0.0 passes", Generation::V5_0_0, noTweak, "", false, "", "", ""},
        {"a marker row before the version row is not the version", Generation::V4_1_1,
         [](LegacyLayout& l) { l.markerRowFirst = true; }, "4.1.1", true, "Invalid File", "", ""},
        {"the current field wins over a version row 4.1.1", Generation::V5_0_0Early,
         [](LegacyLayout& l) { l.versionRow = "4.1.1"; }, "", false, "", "", ""},
        {"the current field wins over five HUD fields", Generation::V5_0_0Early,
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
         "", true, "Invalid File", "prior to 2012", "Oak 3_5_0.raz"},
        {"field names compare with their letter case: rd is not RD", Generation::V2_0_0,
         [](LegacyLayout& l) { addUnitEventsFields(l, {"rd"}); }, "", true, "Invalid File", "prior to 2009",
         "Oak 2_0_0.raz"},
        {"a newer program's version is refused with its own message", Generation::V4_1_1,
         [](LegacyLayout& l) { l.versionRow = "6.0.0"; }, "", true, "Invalid File", "version 6.0.0", ""},
        {"an empty DB_FileInfo refuses a file only it could date", Generation::V4_1_1,
         [](LegacyLayout& l) { l.versionRow.clear(); }, "", true, "Invalid Database", "version record is missing", ""},
        {"a Null version refuses the file", Generation::V4_1_1, [](LegacyLayout& l) { l.versionRowNull = true; }, "",
         true, "Invalid Database", "version record is missing", ""},
        {"a current file without a version row passes", Generation::V5_0_0,
         [](LegacyLayout& l) { l.versionRow.clear(); }, "", false, "", "", ""},
        {"a current file without DB_FileInfo is refused", Generation::V5_0_0Early,
         [](LegacyLayout& l) { l.fileInfoTable = false; }, "", true, "Invalid Database", "version record is missing",
         ""},
        {"DB_FileInfo without DB_Version is no report file", Generation::V4_1_1,
         [](LegacyLayout& l) { l.missingFields["DB_FileInfo"] << "DB_Version"; }, "", true, "Invalid Database",
         "is not a valid Veltrane RAZ Status Report database", ""},
        {"a current file's DB_FileInfo without isCA_DB is no report file", Generation::V5_0_0Early,
         [](LegacyLayout& l) { l.missingFields["DB_FileInfo"] << "isCA_DB"; }, "", true, "Invalid Database",
         "is not a valid Veltrane RAZ Status Report database", ""},
        {"a version row 5.0.0 alone passes", Generation::V4_1_1, [](LegacyLayout& l) { l.versionRow = "5.0.0"; }, "",
         false, "", "", ""},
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
        EXPECT_FALSE(std::filesystem::exists(folder.file(name + ".ldb"))) << "the file was left open";
        std::filesystem::remove(file);
        if (!c.renamedTo.isEmpty()) {
            std::filesystem::remove(folder.file(c.renamedTo));
        }
    }
}

// The version row, wherever it stands, is stamped for a current file; the markers are not touched.
TEST_F(VersionDetection, CurrentFileStampsOnlyTheVersionRow) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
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

// Only the current generation's field earns the stamp; a version row that merely says "5.0.0" is
// read, not rewritten.
TEST_F(VersionDetection, AVersionRowAloneIsNotStamped) {
    LegacyLayout layout = legacyLayout(Generation::V4_1_1);
    layout.versionRow = "5.0.0";
    const auto file = build("Lanai.raz", layout);
    gUpgradeFileName = "Lanai.raz";

    gDB_GetVersion();

    EXPECT_FALSE(gDBRefused);
    db::Database db = db::Database::open(file);
    EXPECT_EQ(db.scalar("SELECT [isCA_DB] FROM [DB_FileInfo] WHERE [DB_Version] = '5.0.0'").toInt(), -1);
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

// An earlier refusal left a file under the new name: it is never replaced, and the file stays refused.
TEST_F(VersionDetection, RefusalNeverReplacesAnExistingFile) {
    build("Oak.raz", legacyLayout(Generation::V2_0_0));
    folder.writeFile("Oak 2_0_0.raz", "keep me");
    gUpgradeFileName = "Oak.raz";
    ui->expectMsgBox(ui::vbOK, "prior to 2009", "Invalid File");
    ui->expectMsgBox(ui::vbOK, "An unexpected");

    gDB_GetVersion();

    EXPECT_TRUE(gDBRefused);
    EXPECT_EQ(folder.readFile("Oak 2_0_0.raz"), QByteArray("keep me"));
    EXPECT_TRUE(std::filesystem::exists(folder.file("Oak.raz")));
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
        {"a damaged report file", [](TempProgramFolder& f) { damageReportFile(f.file("Bad.raz")); },
         "Invalid Database", "' is not a valid Veltrane RAZ Status Report database and cannot be loaded." + persists},
        {"a database without UnitEvents",
         [](TempProgramFolder& f) {
             db::Database db = db::Database::create(f.file("Bad.raz"));
             db.execute("CREATE TABLE [Other] ([A] TEXT)");
         },
         "Invalid Database", "' is not a valid Veltrane RAZ Status Report database and cannot be loaded."},
    };
    for (const FileErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUiScope caseUi;
        c.make(folder);
        gUpgradeFileName = "Bad.raz";
        caseUi->expectMsgBox(ui::vbOK, {}, c.title);

        gDB_GetVersion();

        EXPECT_TRUE(gDBRefused);
        ASSERT_EQ(caseUi->prompts().size(), 1u);
        EXPECT_EQ(caseUi->prompts()[0].text, "'" + paths::fromPath(folder.file("Bad.raz")) + c.textAfterPath);
        EXPECT_EQ(c.name == std::string("a missing file"), !std::filesystem::exists(folder.file("Bad.raz")))
            << "opening created a file or a refusal renamed one";
        std::filesystem::remove(folder.file("Bad.raz"));
    }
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
