// Activating a report file on the home page: the yearly HUD verification decision, the HUD marks,
// the year marker next to the version row, and the "Did not respond" codes.
#include <QFile>

#include "common/dbversion.h"
#include "common/globals.h"
#include "common/rowsindex.h"
#include "homepage_fixture.h"
#include "mainwindow/reportactivation.h"
#include "platform/datagrid_qt.h"
#include "platform/db/statement.h"
#include "platform/paths.h"

namespace {

// One row of the yearly-decision table: what the test builds into the file and settings, and
// whether it expects the whole-file verification.
struct HudCase {
    std::string name;
    bool caMode;
    bool xmlImport;      // the file was just opened for an XML import
    bool markerPresent;  // this year's marker row is there already
    bool hasProperty;
    bool bondRHTF;  // the (only) property is a Hawaii bond / trust-fund property
    bool verifies;  // the maintenance dialog runs the whole-file verification
};

class HudDecision : public HomePageTest, public ::testing::WithParamInterface<HudCase> {};

// Builds the file as the case says, then starts the window, going through a cancelled XML import
// when xmlImport is set. It then checks the announcement and counts the 2024 markers in the file.
TEST_P(HudDecision, RunsTheWholeFileVerificationOnlyWhenDue) {
    const HudCase& c = GetParam();
    const auto file = reportFile();
    {
        ReportRows rows(file);
        if (c.hasProperty) {
            // A Hawaii property with the '20/50' set-aside, so the bond flag can mark it as a bond
            // or trust-fund property.
            rows.property("Alder Court", "20/50", "HI", c.bondRHTF);
            // Verified since its last change: only the yearly decision can start the verification.
            rows.set("UPDATE [Property] SET [HUDVerifyRan] = -1");
        }
        if (c.markerPresent) {
            // A marker is a DB_FileInfo row whose DB_Version is the year followed by "HudRan";
            // 2024 matches the reporting year SetUp writes.
            rows.set("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('2024HudRan', -1)");
        }
    }
    settingsNameFile("Oak Court");
    // Set after SetUp's reset and before the start, which reads it.
    gCAMode = c.caMode;
    if (c.xmlImport) {
        // The import's file is opened through mFileOpen after the start.
        setting("Parameters", "FileName", "NOTSET");
        ui->expectMsgBox(ui::vbCancel, "first time");
        start();
        // The name is restored before mFileOpen, so the import opens Oak Court; the setup window
        // answers that it was cancelled.
        settingsNameFile("Oak Court");
        expectWindow("frmSetupReport", [] { gSetupCancelled = true; });
        window().mFileOpen("XMLCurr");
    } else {
        start();
    }

    // Compared against the modes SetUp's handler recorded at each maintenance-dialog showing.
    EXPECT_EQ(announced.contains("HUDLocateMissing_ALL_Data"), c.verifies);
    EXPECT_TRUE(gSetupMode.isEmpty() || !c.xmlImport) << "the import's mode is consumed";
    ReportRows rows(file);
    // The import path writes no marker, so a case with xmlImport and no marker ends with none.
    // Every other case ends with exactly one: RazFirstOfYear writes it and RazMarkerThere keeps
    // the one it had.
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [DB_FileInfo] WHERE [DB_Version] = '2024HudRan'"),
              c.xmlImport && !c.markerPresent ? 0 : 1)
        << "one marker per year, written on the yearly path";
    if (c.verifies && !c.xmlImport) {
        // value(0) is false when nothing was announced, so this runs only where a verification was
        // expected on the start path.
        EXPECT_TRUE(announcedForAll.value(0)) << "the first activation of the year verifies every property";
    }
}

// Fields in order: name, caMode, xmlImport, markerPresent, hasProperty, bondRHTF, verifies. Only
// RazFirstOfYear and RazAfterXMLImport verify. An empty file, a bond property, a marker already
// present without an import, or California mode each leave verifies false.
const HudCase kHudCases[] = {
    {"RazFirstOfYear", false, false, false, true, false, true},
    {"RazMarkerThere", false, false, true, true, false, false},
    {"RazEmptyFile", false, false, false, false, false, false},
    {"RazBondProperty", false, false, false, true, true, false},
    {"CaliforniaNeverShowsTheDialog", true, false, false, true, false, false},
    {"RazAfterXMLImport", false, true, true, true, false, true},
    {"RazAfterXMLImportBondProperty", false, true, true, true, true, false},
    {"CaliforniaAfterXMLImport", true, true, true, true, false, false},
};

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Cases, HudDecision, ::testing::ValuesIn(kHudCases),
                         [](const auto& info) { return info.param.name; });

// The first activation of a reporting year: marks of another year's check go, whether or not a
// verification follows (here none does).
TEST_F(HomePageTest, TheYearsFirstActivationEmptiesHudMarksAndTheVersionStaysCurrentBesideMarkers) {
    const auto file = reportFile();
    {
        ReportRows rows(file);
        const int prop = rows.property("Alder Court", "20/50");
        rows.building(prop, "TX-24-00001");
        rows.unit(prop, "TX-24-00001", "101");
        rows.set("UPDATE [Property] SET [HUDMissingData] = 'X'");
        rows.set("UPDATE [Buildings] SET [HUDMissingData] = 'XX'");
        rows.set("UPDATE [Units] SET [HUDMissingData] = 'X'");
        // Only a 2023 marker is present, so this start is the first of 2024. SetUp's handler only
        // records the announcement, so the cleared marks come from the activation itself.
        rows.set("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('2023HudRan', -1)");
    }
    settingsNameFile("Oak Court");
    start();
    // The window releases the report file before the test opens it on its own connection.
    window().releaseReportFile();

    ReportRows rows(file);
    for (const char* table : {"Property", "Buildings", "Units"}) {
        EXPECT_EQ(rows.count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [HUDMissingData] <> ''").arg(table)), 0)
            << table;
    }
    // Two rows end with HudRan: the 2023 marker that was kept and the 2024 one the start added.
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [DB_FileInfo] WHERE [DB_Version] LIKE '%HudRan'"), 2);
    rows.close();

    // gDB_GetVersion reads the file named by these two globals and must not refuse it, even though
    // marker rows now sit beside the version row.
    gUpgradeDBPath = paths::fromPath(reportsFolder());
    gUpgradeFileName = "Oak Court.raz";
    gDB_GetVersion();
    EXPECT_FALSE(gDBRefused) << "marker rows are not the version row";
    db::Database db = db::Database::open(file);
    // gProbeDBVersion on its own connection must still return the template's version despite the
    // extra DB_FileInfo rows.
    EXPECT_EQ(gProbeDBVersion(db), "5.0.0");
}

// The marks a verification left on a property, its building and its unit, read back per table.
struct MarkedProperty {
    // Holds the PropNumber that add assigns; marks() reads it, so add must run first.
    int prop = 0;
    void add(ReportRows& rows, const QString& name, const QString& bin) {
        prop = rows.property(name, "20/50");
        rows.building(prop, bin);
        rows.unit(prop, bin, "101");
        // Marks 'X' in all three tables for this property only, and leaves other properties alone.
        for (const char* table : {"Property", "Buildings", "Units"}) {
            rows.set(QStringLiteral("UPDATE [%1] SET [HUDMissingData] = 'X' WHERE [PropNumber] = ?").arg(table),
                     {prop});
        }
        // Unchanged since that verification: nothing else starts one.
        rows.set("UPDATE [Property] SET [HUDVerifyRan] = -1 WHERE [PropNumber] = ?", {prop});
    }
    // Counts the 'X' rows per table in the order Property, Buildings, Units, as strings, so a
    // fully marked property gives kMarked, {"1","1","1"}.
    QStringList marks(ReportRows& rows) const {
        QStringList out;
        for (const char* table : {"Property", "Buildings", "Units"}) {
            out << QString::number(
                rows.count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ? AND [HUDMissingData] = 'X'")
                               .arg(table),
                           {prop}));
        }
        return out;
    }
};

const QStringList kMarked{"1", "1", "1"};
const QStringList kUnmarked{"0", "0", "0"};

// kept tells whether the property's marks are expected to survive a start in this edition.
struct RestartCase {
    std::string name;
    bool caMode;
    bool kept;
};

class MarksAtRestart : public HomePageTest, public ::testing::WithParamInterface<RestartCase> {};

// A later start in the same reporting year verifies nothing: in the RAZ edition the marks of the
// last verification stay, for the home page and the reports to show.
TEST_P(MarksAtRestart, TheLastVerificationsMarksStayInTheRazEditionOnly) {
    const RestartCase& c = GetParam();
    const auto file = reportFile();
    MarkedProperty alder;
    {
        ReportRows rows(file);
        alder.add(rows, "Alder Court", "TX-24-00001");
        // A 2024 marker makes this a later start in the same year, so no yearly verification is
        // due.
        rows.set("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('2024HudRan', -1)");
    }
    gCAMode = c.caMode;
    settingsNameFile("Oak Court");
    start();

    // On failure, prints whatever was announced.
    EXPECT_TRUE(announced.isEmpty()) << announced.join(", ").toStdString();
    // Alder Court is the only property, so the grid's current row is its row. It shows "X" when
    // the marks are kept and an empty string when they were cleared.
    EXPECT_EQ(window().datProperty.field("HUDMissingData").toString(), c.kept ? "X" : "");
    window().releaseReportFile();
    ReportRows rows(file);
    EXPECT_EQ(alder.marks(rows), c.kept ? kMarked : kUnmarked);
}

// RAZ keeps the marks; California clears them.
const RestartCase kRestartCases[] = {
    {"Raz", false, true},
    {"California", true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarksAtRestart, ::testing::ValuesIn(kRestartCases),
                         [](const auto& info) { return info.param.name; });

// The year's first activation verifies every property again: what still lacks data is marked anew,
// an old mark where nothing is missing goes.
TEST_F(HomePageTest, TheYearsFirstVerificationMarksAgainWhatIsStillMissing) {
    const auto file = reportFile();
    MarkedProperty alder;
    int birch = 0;
    {
        ReportRows rows(file);
        alder.add(rows, "Alder Court", "TX-24-00001");  // its unit still has no certification
        birch = rows.property("Birch Court", "20/50");  // nothing to report, nothing missing
        rows.set("UPDATE [Property] SET [HUDMissingData] = 'X' WHERE [PropNumber] = ?", {birch});
        // With only a 2023 marker this start is the year's first, and verifyWhenAnnounced below
        // makes its announcement run the real verification.
        rows.set("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('2023HudRan', -1)");
    }
    // Installed before start, so the start's own announcement runs the verification.
    verifyWhenAnnounced();
    settingsNameFile("Oak Court");
    start();
    window().releaseReportFile();

    ReportRows rows(file);
    EXPECT_EQ(alder.marks(rows), kMarked);
    // Birch has no buildings, so the verification leaves its old mark cleared to an empty string.
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [Property] WHERE [PropNumber] = ? AND [HUDMissingData] = ''", {birch}),
              1);
}

// An XML import verifies the imported property alone: the others keep their marks.
TEST_F(HomePageTest, AnXmlImportsActivationLeavesTheOtherPropertiesMarks) {
    const auto file = reportFile();
    MarkedProperty birch;
    int alder = 0;
    {
        ReportRows rows(file);
        alder = rows.property("Alder Court", "20/50");
        rows.building(alder, "TX-24-00001");
        rows.unit(alder, "TX-24-00001", "101");
        birch.add(rows, "Birch Court", "TX-24-00002");
        // The 2024 marker keeps the start from verifying the whole file, so only the import's
        // verification can mark anything.
        rows.set("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES ('2024HudRan', -1)");
    }
    settingsNameFile("Oak Court");
    start();
    // Installed after start, so only the import's announcement runs the real verification.
    verifyWhenAnnounced();
    expectWindow("frmSetupReport", [alder] {
        gSetupCancelled = true;
        gPropNumber = alder;  // as the import leaves it: the property it wrote
    });
    window().mFileOpen("XMLCurr");
    window().releaseReportFile();

    ReportRows rows(file);
    // Alder's unit has no certification, so verifying Alder marks the property.
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [Property] WHERE [PropNumber] = ? AND [HUDMissingData] = 'X'", {alder}),
              1)
        << "the imported property is verified";
    // Birch keeps all three 'X' marks because the import's verification touched only Alder.
    EXPECT_EQ(birch.marks(rows), kMarked);
}

// The start finds the rows it rewrites through partial indexes of the file, never by reading whole tables.
// The file's change counter (header bytes 24-27): it moves with every write transaction.
QByteArray changeCounter(const std::filesystem::path& file) {
    // Returns the four bytes raw; the tests only compare two readings for equality.
    QFile raw(paths::fromPath(file));
    raw.open(QIODevice::ReadOnly);
    raw.seek(24);
    return raw.read(4);
}

QString queryPlan(db::Database& db, const QString& sql, const db::Params& params) {
    // In SQLite, column 3 of an EXPLAIN QUERY PLAN row is its detail text. The steps are joined
    // with "; " so that a test can search them for an index name.
    db::Statement plan(db.connection(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    plan.bind(params);
    QStringList steps;
    while (plan.step()) {
        steps << plan.column(3).toString();
    }
    return steps.join(QStringLiteral("; "));
}

TEST_F(HomePageTest, ClearingTheHudMarksWritesOnlyTheMarkedRows) {
    const auto file = reportFile();
    {
        ReportRows rows(file);
        const int prop = rows.property("Alder Court", "20/50");
        rows.building(prop, "TX-24-00001");
        for (const char* unit : {"101", "102", "103", "104"}) {
            rows.unit(prop, "TX-24-00001", unit);
        }
        // Units 101, 102 and 103 carry 'X', NULL and 'XX', and unit 104 holds the empty mark.
        rows.set(
            "UPDATE [Units] SET [HUDMissingData] = CASE [UnitID] WHEN '101' THEN 'X' WHEN '102' THEN NULL "
            "WHEN '103' THEN 'XX' ELSE '' END");
        rows.set("CREATE TABLE [Written] ([UnitID] TEXT)");
        // The trigger records each updated UnitID in Written, so the test can see exactly which
        // rows any run rewrote.
        rows.set(
            "CREATE TRIGGER [UnitsWritten] AFTER UPDATE ON [Units] BEGIN "
            "INSERT INTO [Written] VALUES (NEW.[UnitID]); END");
    }
    QByteArray written;
    // Three runs, each on a fresh connection. The first clears the marks; the second and third
    // must leave the change counter as the run before them left it.
    for (int run = 0; run < 3; ++run) {
        db::Database db = db::Database::open(file);
        // The partial indexes are created before the clear, as the start does.
        rowsindex::ensureStartIndexes(db);
        activation::clearHudMarks(db);
        // Runs as well, so that its writes are also shown to stop after the first run.
        activation::maintainDidNotRespondCodes(db);
        if (run > 0) {
            EXPECT_EQ(changeCounter(file), written) << "with nothing to change the file is not written at all";
        }
        written = changeCounter(file);
    }
    ReportRows rows(file);
    // The three rows are 101, 102 and 103, each updated once on the first run. The NULL on 102
    // counts as a mark to clear.
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [Written]"), 3) << "the marked rows once, the unmarked row never";
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [Written] WHERE [UnitID] = '104'"), 0);
    EXPECT_EQ(rows.count("SELECT COUNT(*) FROM [Units] WHERE [HUDMissingData] = ''"), 4)
        << "a Null mark reads as empty";
    rows.close();
}

// What the start looks for at every start it finds through the file's partial indexes, never by
// reading whole tables: the HUD marks, the old "Did not respond" code, the old XML version stamp.
TEST_F(HomePageTest, TheStartsLookupsUseThePartialIndexesTheActivationKeeps) {
    settingsNameFile("Oak Court");
    const auto file = reportFile();
    start();
    window().releaseReportFile();
    struct Lookup {
        QString sql;
        db::Params params;
        QString index;
    };
    std::vector<Lookup> lookups;
    // For each table, both the lookup for a non-empty mark and the update that clears it must go
    // through <table>_HUDMarks. IS NOT '' also matches NULL marks.
    for (const QString table : {"Property", "Buildings", "Units"}) {
        lookups.push_back({QStringLiteral("SELECT 1 FROM [%1] WHERE [HUDMissingData] IS NOT ?").arg(table),
                           {""},
                           table + "_HUDMarks"});
        lookups.push_back(
            {QStringLiteral("UPDATE [%1] SET [HUDMissingData] = ? WHERE [HUDMissingData] IS NOT ?").arg(table),
             {"", ""},
             table + "_HUDMarks"});
    }
    // The old code TDNR in Member's Ethnicity and Disabled and in Race must be found through the
    // <field>TDNR index, both when it is read and when it is rewritten to TDR.
    for (const auto& [table, field] :
         {std::pair<QString, QString>{"Member", "Ethnicity"}, {"Member", "Disabled"}, {"Race", "Race"}}) {
        lookups.push_back(
            {QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(table, field), {"TDNR"}, field + "TDNR"});
        lookups.push_back({QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(table, field),
                           {"TDR", "TDNR"},
                           field + "TDNR"});
    }
    // queryPlan binds the same values these lookups pass, so each plan is for the bound statement.
    for (const QString table : {"Property", "Buildings", "Units", "UnitEvents", "Race", "OtherProgram"}) {
        lookups.push_back({QStringLiteral("SELECT 1 FROM [%1] WHERE [XMLVersion] = ?").arg(table),
                           {"3.1\\4.0"},
                           table + "_OldXMLVersion"});
    }
    db::Database db = db::Database::open(file);
    for (const Lookup& lookup : lookups) {
        // Each plan must name its index; on failure the statement and the whole plan are printed.
        const QString plan = queryPlan(db, lookup.sql, lookup.params);
        EXPECT_TRUE(plan.contains(lookup.index)) << lookup.sql.toStdString() << ": " << plan.toStdString();
    }
}

// The verification writes the marks after the property rows were read: the grid shows them.
TEST_F(HomePageTest, TheYearlyVerificationsMarksShowOnThePropertyGrid) {
    const auto file = reportFile();
    {
        ReportRows rows(file);
        const int prop = rows.property("Alder Court", "20/50");
        // The unit has no certification, which is what the verification marks.
        rows.building(prop, "CA-24-00001");
        rows.unit(prop, "CA-24-00001", "101");
    }
    verifyWhenAnnounced();
    settingsNameFile("Oak Court");
    start();

    EXPECT_EQ(window().datProperty.field("HUDMissingData").toString(), "X") << "a unit without a certification";
}

// ---- "Did not respond" codes -------------------------------------------------------------------------------

class DidNotRespond : public HomePageTest {
public:
    // Opens a fresh ReportRows on file for each count, so it sees what maintainDidNotRespondCodes
    // committed; file has to be set first.
    long long rows(const char* type, const char* code) {
        return ReportRows(file).count("SELECT COUNT(*) FROM [Lookups] WHERE [Type] = ? AND [Code] = ?", {type, code});
    }
    std::filesystem::path file;
};

TEST_F(DidNotRespond, EachMissingRowIsAddedOldCodesGoAndASecondRunChangesNothing) {
    file = reportFile();
    {
        ReportRows r(file);
        // Removes the TDR rows for RACE and SPECIAL, so the run must add them back. Plants TDNR
        // rows for DISABLED and ETH, which the run must remove.
        r.set("DELETE FROM [Lookups] WHERE [Code] = 'TDR' AND [Type] IN ('RACE', 'SPECIAL')");
        r.set("INSERT INTO [Lookups] ([Type], [Code], [Display]) VALUES ('DISABLED', 'TDNR', 'old')");
        r.set("INSERT INTO [Lookups] ([Type], [Code], [Display]) VALUES ('ETH', 'TDNR', 'old')");
    }
    // The second run checks that nothing is added twice: each of the four types still has exactly
    // one TDR row.
    for (int run = 0; run < 2; ++run) {
        db::Database db = db::Database::open(file);
        activation::maintainDidNotRespondCodes(db);
        db.close();
        for (const char* type : {"ETH", "RACE", "DISABLED", "SPECIAL"}) {
            EXPECT_EQ(rows(type, "TDR"), 1) << type << " run " << run;
        }
        EXPECT_EQ(rows("DISABLED", "TDNR") + rows("ETH", "TDNR"), 0);
    }
    // The RACE row the run added carries the display text '8-Did not respond'.
    EXPECT_EQ(ReportRows(file).count("SELECT COUNT(*) FROM [Lookups] WHERE [Type] = 'RACE' AND [Code] = 'TDR' AND "
                                     "[Display] = '8-Did not respond'"),
              1);
}

TEST_F(DidNotRespond, TheOldCodeIsRewrittenInTheHouseholds) {
    file = reportFile();
    {
        ReportRows r(file);
        const int prop = r.property("Alder Court", "20/50");
        r.building(prop, "TX-24-00001");
        r.unit(prop, "TX-24-00001", "101");
        r.certification(prop, "TX-24-00001", "101", "2024-03-01");
        const QString member = QStringLiteral(
            "INSERT INTO [Member] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber], "
            "[MemberID], [HUD_MemberNumber], [Ethnicity], [Disabled]) VALUES (?, 'TX-24-00001', '101', "
            "'2024-03-01', 'MI', 1, ?, ?, ?, ?)");
        // M1 has TDNR in Ethnicity and '1' in Disabled, and M2 has '2' and 'tdnr'. Together with
        // the Race row, each of the three fields holds the old code exactly once.
        r.set(member, {prop, "M1", 1, "TDNR", "1"});
        r.set(member, {prop, "M2", 2, "2", "tdnr"});  // any letter case, as the file compares
        r.set(
            "INSERT INTO [Race] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber], "
            "[MemberID], [HUD_MemberNumber], [Race]) VALUES (?, 'TX-24-00001', '101', '2024-03-01', 'MI', 1, "
            "'M1', 1, 'TDNR')",
            {prop});
    }
    db::Database db = db::Database::open(file);
    activation::maintainDidNotRespondCodes(db);
    const std::pair<const char*, const char*> fields[] = {
        {"Member", "Ethnicity"}, {"Member", "Disabled"}, {"Race", "Race"}};
    // For each field, no TDNR is left and exactly one TDR is found, the rewritten value.
    for (const auto& [table, field] : fields) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [%2] = ?").arg(table, field);
        EXPECT_EQ(db.scalar(sql, {"TDNR"}).toInt(), 0) << field;
        EXPECT_EQ(db.scalar(sql, {"TDR"}).toInt(), 1) << field;
    }
}

}  // namespace
