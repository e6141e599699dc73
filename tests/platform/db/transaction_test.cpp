// Transactions: a job that fails leaves the file as it was; nested jobs are savepoints.

#include <stdexcept>

#include "dbtest.h"

using db::Database;
using db::Transaction;
using dbtest::errorOf;

namespace {

// Each test opens a fresh family database in its own tx.raz, so the counts start from that
// database's rows: units() reads 3 and Buildings holds 2 before a test adds anything.
class DbTransaction : public dbtest::DbTest {
protected:
    Database d;
    void SetUp() override { d = dbtest::familyDatabase(file("tx.raz")); }
    int units() { return d.scalar("SELECT count(*) FROM [Units]").toInt(); }
    void addUnit(const char* id) {
        // Every added unit has PropNumber 1 and BIN 'B1' and differs only in UnitID, so adding one
        // id twice raises err::DuplicateKey.
        d.execute("INSERT INTO [Units] ([PropNumber], [BIN], [UnitID]) VALUES (1, 'B1', ?)", {id});
    }
};


// The throw leaves the block before any commit, so the Transaction's destructor undoes both the
// insert and the delete, and no transaction stays open.
TEST_F(DbTransaction, AnExceptionLeavingTheJobRollsItBack) {
    EXPECT_THROW(
        {
            Transaction job(d);
            addUnit("103");
            d.execute("DELETE FROM [Buildings]");
            throw std::runtime_error("import failed");
        },
        std::runtime_error);
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(units(), 3);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Buildings]").toInt(), 2);
}

// errorOf catches the error from the second insert, so commit is never reached and the first "103"
// row is undone with it.
TEST_F(DbTransaction, ADatabaseErrorInsideTheJobUndoesItsEarlierRows) {
    int number = errorOf([&] {
        Transaction job(d);
        addUnit("103");
        addUnit("103");  // duplicate key
        job.commit();
    });
    EXPECT_EQ(number, err::DuplicateKey);
    EXPECT_EQ(units(), 3);
}

TEST_F(DbTransaction, CommittedWorkStays) {
    {
        Transaction job(d);
        addUnit("103");
        EXPECT_TRUE(d.inTransaction());
        job.commit();
        job.commit();  // a second commit does nothing
    }
    EXPECT_FALSE(d.inTransaction());
    // Closing and reopening reads the count from the file rather than the open handle, which shows
    // that the commit reached the disk.
    d.close();
    d = Database::open(file("tx.raz"));
    EXPECT_EQ(units(), 4);
}

// Counts: 3 at the start, 4 after 103, still 4 after the uncommitted inner 104, 5 after the
// committed inner 105, and 5 after the outer commit. In the second block, 106 is committed only to
// its savepoint, and the outer job never commits.
TEST_F(DbTransaction, NestedJobsAreSavepoints) {
    {
        Transaction outer(d);
        addUnit("103");
        {
            Transaction inner(d);
            addUnit("104");
        }  // inner rolled back alone
        EXPECT_EQ(units(), 4);
        {
            Transaction inner(d);
            addUnit("105");
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(units(), 5);
    {
        Transaction outer(d);
        {
            Transaction inner(d);
            addUnit("106");
            inner.commit();
        }
    }  // the outer rollback takes the committed inner work with it
    EXPECT_EQ(units(), 5);
}

// The job's destructor runs after d.close(). The rollback must not fail there, and the uncommitted
// 103 must be gone after reopening.
TEST_F(DbTransaction, RollbackWorksAfterTheHandleWasClosed) {
    {
        Transaction job(d);
        addUnit("103");
        d.close();
    }
    d = Database::open(file("tx.raz"));
    EXPECT_EQ(units(), 3);
}

}  // namespace
