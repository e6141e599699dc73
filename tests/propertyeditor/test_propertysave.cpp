// Saving a property: everything one OK writes goes in one transaction.
#include "editor_fixture.h"
#include "propertyeditor/propertysave.h"
#include "support/fixed_clock.h"

namespace {

// A machine record with the given user and a fixed machine name and version, for the row a save
// writes to SysParameters.
MachineRecord machine(const QString& user) {
    MachineRecord m;
    m.userName = user;
    m.cpuName = QStringLiteral("desk-7");
    m.version = QStringLiteral("5.0.0");
    return m;
}

}  // namespace

class PropertySaveTest : public PropertyEditorTest {
protected:
    int save(PropertySave& job) {
        db::Database db = db::Database::open(file);
        return saveProperty(db, job);
    }
    // The rows a save may touch, as text: two equal snapshots mean nothing changed.
    QString snapshot() {
        QStringList rows;
        db::Database db = db::Database::open(file);
        // Each query is ordered by its first column, so equal contents give equal text; fields are
        // joined with | and rows with line breaks.
        for (const char* sql : {"SELECT [PropNumber], [PropName], [MinSetAsideElection], [FileSavedDate], "
                                "[PropTotalUnits] FROM [Property] ORDER BY 1",
                                "SELECT [BldgNumber], [FederalIncomeDesignation], [MultipleBldgProject] FROM "
                                "[Buildings] ORDER BY 1",
                                "SELECT [UnitID], [FederalIncomeDesignation], [OriginalSetAside] FROM [UnitEvents] "
                                "ORDER BY 1",
                                "SELECT [PropNumber], [UserName] FROM [SysParameters] ORDER BY 1"}) {
            db::Recordset rs = db.openRecordset(QString::fromLatin1(sql));
            for (; !rs.eof(); rs.moveNext()) {
                QStringList fields;
                for (int i = 0; i < rs.fieldNames().size(); ++i) {
                    fields << rs.field(i).toString();
                }
                rows << fields.join(QLatin1Char('|'));
            }
        }
        return rows.join(QLatin1Char('\n'));
    }
};

// The clock is pinned and savedAt is set to the same moment, so the FileSavedDate stamp is known
// to the second; the returned number is the new row's key and must be above 0.
TEST_F(PropertySaveTest, ANewPropertyIsAddedWithItsStampAndMachineRecord) {
    const FixedClock clock(QDateTime(QDate(2025, 2, 3), QTime(10, 30)));
    PropertySave job;
    job.record.set(QStringLiteral("PropName"), QStringLiteral("Birch Hollow"));
    job.record.set(QStringLiteral("PropTotalUnits"), 24);
    job.record.set(QStringLiteral("MinSetAsideElection"), QStringLiteral("40/60"));
    job.buildingsDesignation = 60;
    job.machine = machine(QStringLiteral("maria"));
    job.savedAt = QDateTime(QDate(2025, 2, 3), QTime(10, 30));
    const int prop = save(job);
    ASSERT_GT(prop, 0);
    EXPECT_EQ(value("SELECT [PropName] FROM [Property] WHERE [PropNumber] = ?", {prop}).toString(), "Birch Hollow");
    EXPECT_EQ(value("SELECT [PropTotalUnits] FROM [Property] WHERE [PropNumber] = ?", {prop}).toInt(), 24);
    EXPECT_EQ(value("SELECT [FileSavedDate] FROM [Property] WHERE [PropNumber] = ?", {prop}).toString(),
              "2025-02-03 10:30:00");
    EXPECT_EQ(value("SELECT [UserName] FROM [SysParameters] WHERE [PropNumber] = ?", {prop}).toString(), "maria");
}

// Two saves of the same edit by different users: each returns the property's number, only this
// property's buildings take 60 with their marks cleared, the certification's original becomes
// 40/60, and SysParameters ends with one row for the property, the last user's.
TEST_F(PropertySaveTest, AnEditWritesItsBuildingsCertificationsAndOneMachineRow) {
    const int prop = property(QStringLiteral("Oak"), QStringLiteral("20/50"));
    building(prop, QStringLiteral("TX-01-00001"), true);
    building(prop, QStringLiteral("TX-01-00002"), true);
    // A certification for unit 101 with original 20/50, no averaging designation and most
    // restrictive 50.
    certification(prop, QStringLiteral("101"), "20/50", 0, 50);
    // A second property whose building must come through the saves unchanged.
    const int other = property(QStringLiteral("Elm"), QStringLiteral("20/50"));
    building(other, QStringLiteral("TX-02-00001"), true);

    for (const char* user : {"maria", "john"}) {
        db::Database db = db::Database::open(file);
        PropertySave job;
        job.record = *PropertyRecord::load(db, prop);
        job.record.set(QStringLiteral("MinSetAsideElection"), QStringLiteral("40/60"));
        job.resetMultipleBldgs = true;
        job.buildingsDesignation = 60;
        job.election = ElectionChange{QStringLiteral("20/50"), QStringLiteral("40/60")};
        job.machine = machine(QString::fromLatin1(user));
        EXPECT_EQ(saveProperty(db, job), prop);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [PropNumber] = ? AND [FederalIncomeDesignation] = 60 AND "
                    "[MultipleBldgProject] = 0",
                    {prop}),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Buildings] WHERE [PropNumber] = ? AND [FederalIncomeDesignation] = 50 AND "
                    "[MultipleBldgProject] <> 0",
                    {other}),
              1)
        << "another property's buildings are untouched";
    EXPECT_EQ(value("SELECT [OriginalSetAside] FROM [UnitEvents] WHERE [UnitID] = '101'").toString(), "40/60");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [SysParameters] WHERE [PropNumber] = ?", {prop}), 1);
    EXPECT_EQ(value("SELECT [UserName] FROM [SysParameters] WHERE [PropNumber] = ?", {prop}).toString(), "john");
}

// The last write of a save fails: the property, its buildings and its certifications stay as they were.
TEST_F(PropertySaveTest, AFailureMidSaveLeavesTheFileUnchanged) {
    const int prop = property(QStringLiteral("Oak"), QStringLiteral("20/50"));
    building(prop, QStringLiteral("TX-01-00001"), true);
    certification(prop, QStringLiteral("101"), "20/50", 0, 50);
    // The trigger makes the SysParameters insert, the save's last write, abort; every earlier
    // write of the same save must roll back with it.
    execute(
        QStringLiteral("CREATE TRIGGER [FailMachineRecord] BEFORE INSERT ON [SysParameters] "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // Taken before the save, with the trigger already in place.
    const QString before = snapshot();

    db::Database db = db::Database::open(file);
    PropertySave job;
    job.record = *PropertyRecord::load(db, prop);
    job.record.set(QStringLiteral("PropName"), QStringLiteral("Oak Renamed"));
    job.record.set(QStringLiteral("MinSetAsideElection"), QStringLiteral("40/60"));
    job.resetMultipleBldgs = true;
    job.buildingsDesignation = 60;
    job.election = ElectionChange{QStringLiteral("20/50"), QStringLiteral("40/60")};
    job.savedAt = QDateTime(QDate(2025, 2, 3), QTime(10, 30));
    EXPECT_THROW(saveProperty(db, job), AppError);
    // The connection is closed before the snapshot reads the file through a new one.
    db.close();
    EXPECT_EQ(snapshot(), before);
}

// The property is deleted on the same connection after it is loaded: the save must throw AppError
// rather than update no row, and it must write no machine row.
TEST_F(PropertySaveTest, ARowDeletedMeanwhileIsAnErrorNotASilentLoss) {
    const int prop = property(QStringLiteral("Oak"));
    db::Database db = db::Database::open(file);
    PropertySave job;
    job.record = *PropertyRecord::load(db, prop);
    job.record.set(QStringLiteral("PropName"), QStringLiteral("Oak Renamed"));
    db.execute(QStringLiteral("DELETE FROM [Property] WHERE [PropNumber] = ?"), {prop});
    EXPECT_THROW(saveProperty(db, job), AppError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [SysParameters]"), 0);
}
