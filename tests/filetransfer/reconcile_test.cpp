// The CTCAC number reconciliation against small state lists: what it finds, what it records in
// PropsReconcile.dat and in the properties' fields.
#include "filetransfer/reconcile.h"

#include "platform/db/database.h"
#include "platform/paths.h"
#include "transfer_fixture.h"

namespace {

namespace fs = std::filesystem;

// Reconciliation tests run against the report file and the CTCAC list that the transfer fixture
// builds.
class Reconcile : public TransferTest {
protected:
    // Reconciles with 2024 as the HUD year. On failure it records the outcome's problem text as a
    // test failure and returns default Findings, so the calling test still runs to its end.
    reconcile::Findings run() {
        const reconcile::Outcome outcome = reconcile::reconcileProjectIDs(report, QStringLiteral("2024"));
        EXPECT_TRUE(outcome.findings.has_value()) << outcome.problem.toStdString();
        return outcome.findings.value_or(reconcile::Findings{});
    }
    // The rows of a reconciliation table, each as "field=value" texts joined by "|".
    QStringList rows(const QString& table, const QStringList& fields) {
        QStringList out;
        db::Database db = db::Database::open(reconcile::reconcileFile(), true);
        // Ordering by rowid keeps the rows in the order they were written, so the expected lists
        // compare in write order.
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (const QString& field : fields) {
                cells << rs.field(field).toString();
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // HasIssues, InvalidProjectID, MissingHUDEvents of a property as "-1/0" texts.
    QString marks(int prop) {
        db::Database db = db::Database::open(report, true);
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT [HasIssues], [InvalidProjectID], [MissingHUDEvents] FROM [Property] WHERE "
                           "[PropNumber] = ?"),
            {prop});
        // The three marks come in the fixed order HasIssues, InvalidProjectID, MissingHUDEvents;
        // for example "-1 -1 0" means the property has issues and an invalid number but no missing
        // events.
        return QStringLiteral("%1 %2 %3").arg(rs.field(0).toInt()).arg(rs.field(1).toInt()).arg(rs.field(2).toInt());
    }
};

TEST_F(Reconcile, AnEmptyReportFileIsClean) {
    // With an empty list and no properties there is nothing to report, yet every findings table is
    // still expected to exist and be empty.
    caList({});
    const reconcile::Findings f = run();
    EXPECT_TRUE(f.clean);
    for (const char* table : {"MetaData", "DupeProps", "InvalidProjectID", "MissingHUDEvents"}) {
        EXPECT_TRUE(rows(QLatin1String(table), {QStringLiteral("ProjectID")}).isEmpty()) << table;
    }
}

// One kind of issue per case; the flags, the result and the rows that record it.
struct IssueCase {
    const char* name;
    // Builds the properties for the case on the fixture, after the CTCAC list holding only
    // CA-2016-123 has been written.
    void (*build)(Reconcile&);
    bool clean;
    // The three issue flags expected in Findings, and next to them the number of rows expected in
    // each matching table.
    bool invalid, dupes, missing;
    int invalidRows, dupeRows, missingRows;
};

// Only CA-2016-123 is on the list. A property with no buildings, with no units, or with only
// inactive 2024 certifications counts as missing HUD events. "ca-2016-123" matches the list and
// Oak's number, so the comparison ignores case. A null number and an empty one count as both
// invalid and duplicates of each other.
const IssueCase kIssueCases[] = {
    {"AllInOrder", [](Reconcile& t) { t.completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123")); }, true,
     false, false, false, 0, 0, 0},
    {"NoBuildings", [](Reconcile& t) { t.property(QStringLiteral("Oak"), QStringLiteral("CA-2016-123")); }, false,
     false, false, true, 0, 0, 1},
    {"NoUnits",
     [](Reconcile& t) {
         const int p = t.property(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
         t.building(p, QStringLiteral("CA-10-00001"));
     },
     false, false, false, true, 0, 0, 1},
    {"OnlyInactiveCertificationsThisYear",
     [](Reconcile& t) {
         const int p = t.property(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
         t.building(p, QStringLiteral("CA-10-00001"));
         t.unit(p, QStringLiteral("CA-10-00001"), QStringLiteral("101"));
         t.certification(p, QStringLiteral("CA-10-00001"), QStringLiteral("101"), QStringLiteral("2024-05-01"), true);
     },
     false, false, false, true, 0, 0, 1},
    {"NotOnTheList", [](Reconcile& t) { t.completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2099-999")); },
     false, true, false, false, 1, 0, 0},
    {"TwoShareANumber",
     [](Reconcile& t) {
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
         t.completeProperty(QStringLiteral("Elm"), QStringLiteral("ca-2016-123"));
     },
     false, false, true, false, 0, 2, 0},
    {"TwoWithoutNumber",
     [](Reconcile& t) {
         t.completeProperty(QStringLiteral("Oak"), QString());
         t.completeProperty(QStringLiteral("Elm"), QStringLiteral(""));
     },
     false, true, true, false, 2, 2, 0},
};

// Joins the Reconcile fixture with a parameter, so each IssueCase runs as its own test.
class ReconcileCases : public Reconcile, public ::testing::WithParamInterface<IssueCase> {};

TEST_P(ReconcileCases, FindsAndRecords) {
    const IssueCase& c = GetParam();
    caList({QStringLiteral("CA-2016-123")});
    c.build(*this);
    const reconcile::Findings f = run();
    EXPECT_EQ(f.clean, c.clean);
    EXPECT_EQ(f.invalidProjectID, c.invalid);
    EXPECT_EQ(f.dupeProps, c.dupes);
    EXPECT_EQ(f.missingHUDEvents, c.missing);
    EXPECT_EQ(rows(QStringLiteral("InvalidProjectID"), {QStringLiteral("PropName")}).size(), c.invalidRows);
    EXPECT_EQ(rows(QStringLiteral("DupeProps"), {QStringLiteral("PropName")}).size(), c.dupeRows);
    EXPECT_EQ(rows(QStringLiteral("MissingHUDEvents"), {QStringLiteral("PropName")}).size(), c.missingRows);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReconcileCases, ::testing::ValuesIn(kIssueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reconcile, MetaDataDescribesEachPropertyByName) {
    caList({QStringLiteral("CA-2016-123")});
    // The DBPath setting is what appears below as ReportDBFilePath.
    setting(QStringLiteral("Parameters"), QStringLiteral("DBPath"), QStringLiteral("/data/reports"));
    const int elm = completeProperty(QStringLiteral("Elm"), QStringLiteral("CA-2016-123"));
    // Oak: its latest earlier certification is of 2022, whose certifications are all inactive,
    // though 2021 holds an active one.
    const int oak = property(QStringLiteral("Oak"), QStringLiteral("CA-2016-124"));
    building(oak, QStringLiteral("CA-10-00009"));
    unit(oak, QStringLiteral("CA-10-00009"), QStringLiteral("1"));
    certification(oak, QStringLiteral("CA-10-00009"), QStringLiteral("1"), QStringLiteral("2021-06-01"));
    certification(oak, QStringLiteral("CA-10-00009"), QStringLiteral("1"), QStringLiteral("2022-06-01"), true);
    // Elm: two active certifications in 2023.
    certification(elm, QStringLiteral("CA-10-00001"), QStringLiteral("101"), QStringLiteral("2023-01-05"));
    certification(elm, QStringLiteral("CA-10-00001"), QStringLiteral("101"), QStringLiteral("2023-09-05"));
    // Elm's row reads 2 events before 2024 and 1 in 2024, with 2023 as the earlier year. Oak reads
    // NONE and 0 events, because only its latest earlier year, 2022, is looked at. Oak is also
    // missing HUD events and is invalid, since CA-2016-124 is not on the list.
    run();
    EXPECT_EQ(rows(QStringLiteral("MetaData"),
                   {QStringLiteral("PropName"), QStringLiteral("NumBINs"), QStringLiteral("NumUnits"),
                    QStringLiteral("HUDCurrYearData"), QStringLiteral("PreHUDYearData"),
                    QStringLiteral("NumEventsPreHUDYear"), QStringLiteral("NumEventsHUDYear"),
                    QStringLiteral("ReportDBFilePath"), QStringLiteral("ReportDBFileName")}),
              (QStringList{"Elm|1|1|2024|2023|2|1|/data/reports|Oak Court.raz",
                           "Oak|1|1|2024|NONE|0|0|/data/reports|Oak Court.raz"}));
    EXPECT_EQ(rows(QStringLiteral("MissingHUDEvents"),
                   {QStringLiteral("ProjectID"), QStringLiteral("HUDCurrYear"), QStringLiteral("HUDEvents")}),
              QStringList{"CA-2016-124|2024|0"});
    EXPECT_EQ(rows(QStringLiteral("InvalidProjectID"), {QStringLiteral("ProjectID"), QStringLiteral("NumBINs")}),
              QStringList{"CA-2016-124|1"});
}

TEST_F(Reconcile, DuplicatesAreListedOnceEachWithTheGroupSize) {
    // Oak and Elm share one number. The extra building gives Elm two BINs against Oak's one.
    caList({QStringLiteral("CA-2016-123")});
    completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
    const int elm = completeProperty(QStringLiteral("Elm"), QStringLiteral("CA-2016-123"));
    building(elm, QStringLiteral("CA-10-00077"));
    run();
    // Each copy is listed once with the group size added to its name, and Elm is written before
    // Oak although Oak was made first.
    EXPECT_EQ(rows(QStringLiteral("DupeProps"),
                   {QStringLiteral("ProjectID"), QStringLiteral("PropName"), QStringLiteral("NumBINs")}),
              (QStringList{"CA-2016-123|Elm (2 Copies)|2", "CA-2016-123|Oak (2 Copies)|1"}));
}

TEST_F(Reconcile, MarksAreRewrittenButAnInvalidNumberStaysMarked) {
    caList({QStringLiteral("CA-2016-123")});
    const int oak = completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2099-999"));
    const int elm = completeProperty(QStringLiteral("Elm"), QStringLiteral("CA-2016-123"));
    // Marking every unit event of Elm as not active leaves Elm with no active HUD-year events.
    execute(QStringLiteral("UPDATE [UnitEvents] SET [IncAvgNotActive] = -1 WHERE [PropNumber] = ?"), {elm});
    run();
    // On the first run Oak is flagged for issues and an invalid number, while Elm is only flagged
    // as missing HUD events and its HasIssues stays 0.
    EXPECT_EQ(marks(oak), "-1 -1 0");
    EXPECT_EQ(marks(elm), "0 0 -1");

    // The second run puts Oak's number on the list and makes all events active, so every finding
    // goes away.
    caList({QStringLiteral("CA-2016-123"), QStringLiteral("CA-2099-999")});
    execute(QStringLiteral("UPDATE [UnitEvents] SET [IncAvgNotActive] = 0"));
    EXPECT_TRUE(run().clean);
    // HasIssues and MissingHUDEvents are written again, but Oak's InvalidProjectID keeps its -1
    // even though the run is clean and its table is empty.
    EXPECT_EQ(marks(oak), "0 -1 0");
    EXPECT_EQ(marks(elm), "0 0 0");
    EXPECT_TRUE(rows(QStringLiteral("InvalidProjectID"), {QStringLiteral("PropName")}).isEmpty());
}

TEST_F(Reconcile, WithoutAReadableListNothingIsWritten) {
    // caList is not called here, so on the first pass CAProps.dat does not exist at all.
    completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2099-999"));
    const QByteArray before = reportBytes();
    // The first pass has no list file; the second has a CAProps.dat that is not a database. Both
    // must fail the same way: no findings, a problem text that names the file, no reconciliation
    // file, and a report that is unchanged byte for byte.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        if (present) {
            folder.writeFile(QStringLiteral("CAProps.dat"), QByteArray("not a database"));
        }
        const reconcile::Outcome outcome = reconcile::reconcileProjectIDs(report, QStringLiteral("2024"));
        EXPECT_FALSE(outcome.findings.has_value());
        EXPECT_TRUE(outcome.problem.contains(paths::fromPath(folder.file(QStringLiteral("CAProps.dat")))))
            << outcome.problem.toStdString();
        EXPECT_FALSE(fs::exists(reconcile::reconcileFile()));
        EXPECT_EQ(reportBytes(), before);
    }
}

TEST_F(Reconcile, ALeftoverCompactionCopyIsRemovedAndOldFindingsReplaced) {
    caList({});
    completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2099-999"));
    // Puts a file in the place of the compaction copy, as if a crash had left it behind.
    folder.writeFile(QStringLiteral("CompactedPropsReconcile.dat"), QByteArray("left by a crash"));
    run();
    // Removes every property, so a second run that replaces the old findings must leave the
    // InvalidProjectID and MetaData tables empty instead of keeping Oak's rows.
    execute(QStringLiteral("DELETE FROM [Property]"));
    run();
    EXPECT_FALSE(fs::exists(folder.file(QStringLiteral("CompactedPropsReconcile.dat"))));
    EXPECT_TRUE(rows(QStringLiteral("InvalidProjectID"), {QStringLiteral("PropName")}).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("MetaData"), {QStringLiteral("PropName")}).isEmpty());
}

}  // namespace
