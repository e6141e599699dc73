// Relations: key changes and deletions reach children and grandchildren; keys refuse duplicates
// and orphans with Jet's numbers.

#include "dbtest.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

using db::Database;
using dbtest::errorOf;

namespace {

class DbRelations : public dbtest::DbTest {
protected:
    Database d;
    void SetUp() override { d = dbtest::familyDatabase(file("family.raz")); }
    int count(const char* table) { return d.scalar(QStringLiteral("SELECT count(*) FROM [%1]").arg(table)).toInt(); }
};


TEST_F(DbRelations, DeletingAParentDeletesChildrenAndGrandchildren) {
    d.execute("DELETE FROM [Property] WHERE [PropNumber] = ?", {1});
    EXPECT_EQ(count("Buildings"), 0);
    EXPECT_EQ(count("Units"), 0);
}

TEST_F(DbRelations, DeletingThroughARecordsetCascadesToo) {
    auto rs = d.openRecordset("SELECT * FROM [Buildings] WHERE [BIN] = ?", {"b1"});
    ASSERT_EQ(rs.recordCount(), 1);
    rs.remove();
    EXPECT_EQ(count("Units"), 1);
}

TEST_F(DbRelations, AKeyChangeIsCarriedToEveryDescendant) {
    d.execute("UPDATE [Property] SET [PropNumber] = 7");
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units] WHERE [PropNumber] = 7").toInt(), 3);

    auto rs = d.openRecordset("SELECT * FROM [Buildings] WHERE [BIN] = 'B1'");
    rs.edit();
    rs.set("BIN", "B1-renamed");
    rs.update();
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units] WHERE [BIN] = 'B1-renamed'").toInt(), 2);
    EXPECT_EQ(count("Units"), 3);
}

TEST_F(DbRelations, AKeyChangeOfLetterCaseOnlyReachesTheChildren) {
    auto unitBins = [&] {
        QStringList bins;
        for (auto rs = d.openRecordset("SELECT [BIN] FROM [Units] ORDER BY [UnitID]"); !rs.eof(); rs.moveNext())
            bins << rs["BIN"].toString();
        return bins;
    };
    d.execute("UPDATE [Buildings] SET [BIN] = ? WHERE [BIN] = 'B1'", {"b1"});
    EXPECT_EQ(unitBins(), QStringList({"b1", "b1", "B2"}));

    auto rs = d.openRecordset("SELECT * FROM [Buildings] WHERE [BIN] = 'B2'");
    rs.edit();
    rs.set("BIN", "b2");
    rs.update();
    EXPECT_EQ(unitBins(), QStringList({"b1", "b1", "b2"}));

    // A key that changes in value and in case at once is carried by the relation itself.
    d.execute("UPDATE [Buildings] SET [PropNumber] = 1, [BIN] = 'B1' WHERE [BIN] = 'b1'");
    d.execute("UPDATE [Property] SET [PropNumber] = 5");
    EXPECT_EQ(unitBins(), QStringList({"B1", "B1", "b2"}));
    EXPECT_EQ(count("Units"), 3);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units] WHERE [PropNumber] = 5").toInt(), 3);
}

TEST_F(DbRelations, TheWriteRulesFollowTablesMadeLaterAndJobsUndone) {
    Database later = Database::create(file("later.raz"));
    auto schema = dbtest::familySchema();
    {
        db::Transaction undone(later);
        for (const auto& t : schema) later.createTable(t);
        later.execute("INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('undone', 1)");
    }
    EXPECT_TRUE(later.tableNames().isEmpty());
    for (const auto& t : schema) later.createTable(t);
    later.execute("INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('kept', 1)");
    later.execute("INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, 'x1')");
    later.execute("INSERT INTO [Units] ([PropNumber], [BIN], [UnitID]) VALUES (1, 'x1', '1')");
    later.execute("UPDATE [Buildings] SET [BIN] = 'X1'");
    EXPECT_EQ(later.scalar("SELECT [BIN] FROM [Units]").toString(), "X1");
    EXPECT_EQ(later.scalar("SELECT [Active] FROM [Property]").toInt(), -1);
}

// A connection makes the rules of the tables it writes, and of those their writes reach, not of
// every table: a file opened to write one row does not pay for all of them.
TEST_F(DbRelations, TheWriteRulesAreMadeForTheTablesWritten) {
    d.close();
    Database reopened = Database::open(file("family.raz"));
    auto rulesOn = [&](const char* table) {
        return reopened
            .scalar("SELECT count(*) FROM temp.sqlite_master WHERE type = 'trigger' AND tbl_name = ?", {table})
            .toInt();
    };
    reopened.execute("UPDATE [Units] SET [Bedrooms] = 2");
    EXPECT_EQ(rulesOn("Property") + rulesOn("Buildings"), 0);
    reopened.execute("UPDATE [Property] SET [Active] = 1");
    EXPECT_GT(rulesOn("Property"), 0);
    EXPECT_EQ(rulesOn("Buildings"), 0);
    EXPECT_EQ(reopened.scalar("SELECT [Active] FROM [Property]").toInt(), -1);

    // Rules made in a job that was undone are made again at the next write.
    {
        db::Transaction undone(reopened);
        reopened.execute("UPDATE [Buildings] SET [BIN] = [BIN]");
        EXPECT_GT(rulesOn("Buildings"), 0);
    }
    EXPECT_EQ(rulesOn("Buildings"), 0);
    reopened.execute("UPDATE [Buildings] SET [BIN] = 'b1' WHERE [BIN] = 'B1'");
    EXPECT_EQ(reopened.scalar("SELECT count(*) FROM [Units] WHERE [BIN] = 'b1' COLLATE BINARY").toInt(), 2);
    // And back: the rule stands until the schema changes.
    reopened.execute("UPDATE [Buildings] SET [BIN] = 'B1' WHERE [BIN] = 'b1'");
    EXPECT_EQ(reopened.scalar("SELECT count(*) FROM [Units] WHERE [BIN] = 'B1' COLLATE BINARY").toInt(), 2);
}

// A statement run row after row checks the rules at its first run in a transaction only; whatever
// may take rules away or call for new ones in between (a job or part of one undone, a commit, a
// change of the schema) has it check them again before its next row.
TEST_F(DbRelations, AStatementRunAgainAndAgainKeepsTheWriteRules) {
    db::Connection& conn = d.connection();
    db::Statement insert(conn, "INSERT INTO [Property] ([PropertyName], [Active]) VALUES (?, ?)");
    auto write = [&](const char* name) {
        insert.bind({name, 1});
        insert.run();
        insert.reset();
        return d.scalar("SELECT [Active] FROM [Property] WHERE [PropertyName] = ?", {name});
    };
    {
        db::Transaction undone(d);  // the rules are first made in it
        EXPECT_EQ(write("undone 1"), -1);
        EXPECT_EQ(write("undone 2"), -1);
    }
    {
        db::Transaction job(d);
        {
            db::Transaction part(d);
            EXPECT_EQ(write("part undone"), -1);
        }
        EXPECT_EQ(write("kept 1"), -1);
        EXPECT_EQ(write("kept 2"), -1);
        d.execute("ALTER TABLE [Property] ADD COLUMN [Extra] TEXT");
        EXPECT_EQ(write("after a change"), -1);
        job.commit();
    }
    EXPECT_EQ(write("after the job"), -1);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [PropertyName] LIKE 'undone%' OR "
                       "[PropertyName] = 'part undone'")
                  .toInt(),
              0);
}

TEST_F(DbRelations, DuplicateAndOrphanRowsAreRefused) {
    struct Case {
        const char* sql;
        int number;
    };
    const Case cases[] = {
        {"INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, 'B1')", err::DuplicateKey},
        {"INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, 'b1')", err::DuplicateKey},  // keys ignore case
        {"INSERT INTO [Units] ([PropNumber], [BIN], [UnitID]) VALUES (1, 'B9', '1')", err::RelatedRecordRequired},
        {"UPDATE [Units] SET [BIN] = 'B9'", err::RelatedRecordRequired},
        {"INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, NULL)", err::FieldRequired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { d.execute(c.sql); }), c.number);
    }
    EXPECT_EQ(count("Buildings"), 2);
    EXPECT_EQ(count("Units"), 3);
}

TEST_F(DbRelations, ARefusedRecordsetUpdateStaysPendingAndCanBeMended) {
    auto rs = d.openRecordset("SELECT * FROM [Units]");
    rs.addNew();
    rs.set("PropNumber", 1);
    rs.set("BIN", "B9");
    rs.set("UnitID", "301");
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::RelatedRecordRequired);
    EXPECT_EQ(rs.editMode(), db::Recordset::EditMode::Add);
    rs.set("BIN", "B1");
    rs.set("UnitID", "101");
    EXPECT_EQ(errorOf([&] { rs.update(); }), err::DuplicateKey);
    rs.set("UnitID", "103");
    rs.update();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(count("Units"), 4);
}

TEST_F(DbRelations, AParentTableCannotBeDropped) {
    EXPECT_EQ(errorOf([&] { d.dropTable("Buildings"); }), err::TableInRelationship);
    EXPECT_EQ(count("Units"), 3);
    d.dropTable("Units");
    EXPECT_FALSE(d.tableExists("Units"));
    d.dropTable("Buildings");
    EXPECT_EQ(count("Property"), 1);
}

}  // namespace
