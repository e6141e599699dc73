/*
 * Builds one report file per suite with createReportFile and gives each test its own copy of it,
 * opened as db, so rows written by one test are never seen by another. SetUpTestSuite must have
 * run before SetUp, because SetUp copies the master file. The insert helpers fix ProjectID
 * "CA1234567" and state "CA". Rows below the unit always name kEventDate, event type "MI" and
 * number 1, so they have a parent only when addEvent has run with its defaults for the same unit.
 * addFullProperty chains the helpers into one complete hierarchy.
 */
#include "schema_fixture.h"

namespace {

// SetUpTestSuite and SetUp both take the master's path from here, so the file that is created and
// the file that is copied are the same.
std::filesystem::path masterFile(const QTemporaryDir& dir)
{
    return std::filesystem::path(dir.path().toStdString()) / "Master.raz";
}

}  // namespace

void ReportFileTest::SetUpTestSuite()
{
    // Allocated on the heap because the static master folder must outlive every test of the suite.
    // TearDownTestSuite deletes it, and with it the folder.
    masterDir = new QTemporaryDir;
    // Creating the file once per suite and copying it for each test avoids rebuilding every table
    // and code list per test.
    createReportFile(masterFile(*masterDir), countiesCsv());
}

void ReportFileTest::TearDownTestSuite()
{
    delete masterDir;
    masterDir = nullptr;
}

void ReportFileTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    file = folder() / "Report.raz";
    // copy_file without options throws if the target exists. Each test has a new dir, so
    // Report.raz is always new there.
    std::filesystem::copy_file(masterFile(*masterDir), file);
    db = db::Database::open(file);
}

void ReportFileTest::TearDown()
{
    // Closes the test's connection to its copy before the fixture and its temporary folder go
    // away.
    db.close();
}

std::filesystem::path ReportFileTest::countiesCsv()
{
    return std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv";
}

qint64 ReportFileTest::addProperty(const QString& name)
{
    db.execute("INSERT INTO [Property] ([ProjectID], [PropName], [PropSiteState]) VALUES (?, ?, ?)",
               {"CA1234567", name, "CA"});
    // The new row's PropNumber, which callers pass as prop to every helper below.
    return db.lastInsertId();
}

void ReportFileTest::addBuilding(qint64 prop, const QString& bin)
{
    db.execute("INSERT INTO [Buildings] ([PropNumber], [ProjectID], [BldgNumber], [BldgState]) VALUES (?, ?, ?, ?)",
               {static_cast<long long>(prop), "CA1234567", bin, "CA"});
}

void ReportFileTest::addUnit(qint64 prop, const QString& bin, const QString& unit)
{
    db.execute("INSERT INTO [Units] ([PropNumber], [ProjectID], [BldgNumber], [BldgState], [UnitID]) "
               "VALUES (?, ?, ?, ?, ?)",
               {static_cast<long long>(prop), "CA1234567", bin, "CA", unit});
}

void ReportFileTest::addEvent(qint64 prop, const QString& bin, const QString& unit, const QString& type, int number)
{
    // With the defaults "MI" and 1 this is the certification that addMember, addRace, addEthnicity
    // and addOtherProgram point at.
    db.execute("INSERT INTO [UnitEvents] ([ProjectID], [PropNumber], [BldgNumber], [BldgState], [UnitID], "
               "[EventDate], [EventType], [EventNumber]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {"CA1234567", static_cast<long long>(prop), bin, "CA", unit, kEventDate, type, number});
}

void ReportFileTest::addMember(qint64 prop, const QString& bin, const QString& unit, const QString& memberId,
                               int memberNumber)
{
    // The event date, type "MI" and number 1 are fixed, so a member written without a matching
    // addEvent has no certification and is refused.
    db.execute("INSERT INTO [Member] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], "
               "[EventType], [EventNumber], [MemberID], [HUD_MemberNumber], [LastName]) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {"CA1234567", static_cast<long long>(prop), bin, "CA", unit, kEventDate, "MI", 1, memberId,
                memberNumber, "Doe"});
}

void ReportFileTest::addRace(qint64 prop, const QString& bin, const QString& unit, const QString& memberId,
                             int memberNumber, const QString& race)
{
    db.execute("INSERT INTO [Race] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], "
               "[EventType], [EventNumber], [MemberID], [HUD_MemberNumber], [Race]) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {"CA1234567", static_cast<long long>(prop), bin, "CA", unit, kEventDate, "MI", 1, memberId,
                memberNumber, race});
}

void ReportFileTest::addEthnicity(qint64 prop, const QString& bin, const QString& unit, const QString& memberId,
                                  int memberNumber, const QString& ethnicity)
{
    db.execute("INSERT INTO [Ethnicities] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], "
               "[EventDate], [EventType], [EventNumber], [MemberID], [HUD_MemberNumber], [Ethnicity]) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {"CA1234567", static_cast<long long>(prop), bin, "CA", unit, kEventDate, "MI", 1, memberId,
                memberNumber, ethnicity});
}

void ReportFileTest::addOtherProgram(qint64 prop, const QString& bin, const QString& unit, const QString& name)
{
    db.execute("INSERT INTO [OtherProgram] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], "
               "[EventDate], [EventType], [EventNumber], [NameOfTheProgram], [IncomeStatus]) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {"CA1234567", static_cast<long long>(prop), bin, "CA", unit, kEventDate, "MI", 1, name, "50"});
}

qint64 ReportFileTest::addFullProperty(const QString& name, const QString& bin, const QString& unit)
{
    // commit below is reached only when every insert above has succeeded.
    db::Transaction transaction(db);  // one write to disk instead of one per row
    const qint64 prop = addProperty(name);
    const auto p = static_cast<long long>(prop);
    addBuilding(prop, bin);
    addUnit(prop, bin, unit);
    addEvent(prop, bin, unit);
    // Two members, ids "1001" and "1002" with HUD numbers 1 and 2, each with race "W" and
    // ethnicity "N". The tests count on 2 rows each in Member, Race and Ethnicities.
    for (int member = 1; member <= 2; ++member) {
        const QString id = QString("%1").arg(1000 + member);
        addMember(prop, bin, unit, id, member);
        addRace(prop, bin, unit, id, member, "W");
        addEthnicity(prop, bin, unit, id, member, "N");
    }
    addOtherProgram(prop, bin, unit, "HOME");
    // The set-aside and SysParameters rows are keyed by PropNumber alone, so deleting a building
    // leaves them in place.
    db.execute("INSERT INTO [AdditionalSetAsides] ([PropNumber], [SetAsideClass], [SetAsideType], [NoOfUnits]) "
               "VALUES (?, ?, ?, ?)",
               {p, "Income", "50", 4});
    db.execute("INSERT INTO [SysParameters] ([PropNumber], [UserName]) VALUES (?, ?)", {p, "tester"});
    transaction.commit();
    return prop;
}

qint64 ReportFileTest::count(const QString& table, const QString& where, const db::Params& params)
{
    // The table and the where text are pasted into the SQL; only params are bound. For example,
    // count("Race", "[MemberID] = '1001'") runs SELECT COUNT(*) FROM [Race] WHERE [MemberID] =
    // '1001'. An empty where counts every row.
    QString sql = "SELECT COUNT(*) FROM [" + table + "]";
    if (!where.isEmpty())
        sql += " WHERE " + where;
    return db.scalar(sql, params).toLongLong();
}
