// The report databases of the program folder: made when missing or damaged, completed when a table
// or column is missing, and compacted without ever being missing.

#include <gtest/gtest.h>

#include "platform/apperror.h"
#include "reports/reportdatabases.h"
#include "support/temp_program_folder.h"

namespace {

using reportdb::Which;

// Checks that opening a report database in the program folder recovers it when it is missing,
// damaged or short of tables or columns. Compaction must keep rows, remove any scratch file and
// refuse a database that is still held open. Each test gets a fresh temporary program folder, so
// every database starts out missing unless the test writes one.
class ReportDatabases : public ::testing::Test {
protected:
    TempProgramFolder folder;
};

TEST_F(ReportDatabases, MissingDamagedOrIncompleteDatabasesAreMadeWhole) {
    // Each kind is opened from nothing and must then have every table its definition lists.
    for (Which which : {Which::HUDAll, Which::HUDMissing, Which::Report538}) {
        SCOPED_TRACE(reportdb::fileName(which).toStdString());
        db::Database made = reportdb::open(which);
        for (const db::TableDef& table : reportdb::tables(which)) {
            EXPECT_TRUE(made.tableExists(table.name)) << table.name.toStdString();
        }
    }
    // Bytes that are no database replace HUDReport.dat, and the next open of HUDMissing is still
    // expected to find its Members table.
    folder.writeFile("HUDReport.dat", QByteArray(4096, '\x17'));
    EXPECT_TRUE(reportdb::open(Which::HUDMissing).tableExists("Members"));

    {
        // An older 538 database with only two columns is made beside the real file and then
        // swapped in, so open must add every missing column.
        db::Database old = db::Database::create(folder.file("538Report.dat.new"));
        old.execute("CREATE TABLE [538Report] ([PropNumber] INTEGER, [UnitID] TEXT)");
    }
    std::filesystem::remove(folder.file("538Report.dat"));
    std::filesystem::rename(folder.file("538Report.dat.new"), folder.file("538Report.dat"));
    db::Database completed = reportdb::open(Which::Report538);
    EXPECT_TRUE(completed.fieldExists("538Report", "MO_Date"));
    // After completion the column count must equal the definition's, so no field is missing and
    // none is added twice.
    EXPECT_EQ(completed.fieldNames("538Report").size(), reportdb::table(Which::Report538, "538Report").fields.size());
}

TEST_F(ReportDatabases, CompactionKeepsTheRowsAndLeavesNoScratchFile) {
    {
        db::Database hud = reportdb::open(Which::HUDAll);
        // The scope closes the database before compaction, which would otherwise refuse it as in
        // use.
        hud.execute("INSERT INTO [StateID] ([isCA]) VALUES (?)", {true});
    }
    folder.writeFile("HUDReportAll.xxx", "left by an earlier run");
    reportdb::compact(Which::HUDAll);
    EXPECT_FALSE(std::filesystem::exists(folder.file("HUDReportAll.xxx")));
    // The true written earlier is expected to read back as -1 after compaction.
    EXPECT_EQ(reportdb::open(Which::HUDAll).scalar("SELECT [isCA] FROM [StateID]").toInt(), -1);
    // After compaction the folder holds nothing but the compacted database.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        EXPECT_TRUE(name == "HUDReportAll.dat") << name.toStdString();
    }
    reportdb::compact(Which::Report538);  // not made yet: nothing to compact
    EXPECT_FALSE(std::filesystem::exists(reportdb::path(Which::Report538)));
}

TEST_F(ReportDatabases, ADatabaseInUseIsNotCompacted) {
    // Kept open across the call so compaction finds the file in use; it must still work
    // afterwards.
    db::Database held = reportdb::open(Which::HUDMissing);
    try {
        reportdb::compact(Which::HUDMissing);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::OpenedExclusively);
    }
    EXPECT_TRUE(held.tableExists("Property"));
}

}  // namespace
