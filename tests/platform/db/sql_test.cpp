// Statements: bound values, Jet's text and Yes/No behaviour, the registered Jet functions and
// the error numbers of faulty SQL.

#include "dbtest.h"

using db::Database;
using db::Value;
using dbtest::errorOf;

namespace {

// Unlike the family database, this fixture's Property table starts empty: three inserts later
// leave lastInsertId at 3.
class DbSql : public dbtest::DbTest {
protected:
    Database d;
    void SetUp() override { d = Database::openOrCreate(file("sql.raz"), dbtest::familySchema()); }
};

// Texts that would break a statement built by pasting: quotes, brackets, SQL fragments,
// backslashes, letters beyond ASCII, control characters and LIKE wildcards.
const QString kHostile[] = {
    "O'Brien",
    "x'); DROP TABLE [Property]; --",
    "]; DROP TABLE [Units]; [",
    "\"quoted\" \\ back",
    "Zoë Ñandú 李 🏠",
    "line\nbreak\ttab",
    "%_*?#",
    "",
};

TEST_F(DbSql, HostileTextsRoundTripAsData) {
    for (const auto& text : kHostile) {
        SCOPED_TRACE(text.toStdString());
        // Clearing the table each time keeps one row, so the unfiltered scalar at the end reads
        // the row just written.
        d.execute("DELETE FROM [Property]");
        d.execute("INSERT INTO [Property] ([PropertyName], [Notes]) VALUES (?, ?)", {text, text});
        EXPECT_EQ(d.scalar("SELECT [Notes] FROM [Property] WHERE [PropertyName] = ?", {text}).toString(), text);

        auto rs = d.openRecordset("SELECT * FROM [Property] WHERE [Notes] = ?", {text});
        ASSERT_EQ(rs.recordCount(), 1);
        rs.edit();
        rs.set("Notes", text + text);
        rs.update();
        EXPECT_EQ(rs["Notes"].toString(), text + text);
        EXPECT_EQ(d.scalar("SELECT [Notes] FROM [Property]").toString(), text + text);
    }
    // The table list is unchanged, so none of the texts ran as SQL.
    EXPECT_EQ(d.tableNames(), QStringList({"Buildings", "Property", "Units"}));
}

TEST_F(DbSql, TextComparesWithoutCaseAsJetDoes) {
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('Elm Court')");
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [PropertyName] = ?", {"ELM COURT"}).toInt(), 1);
    // 'Elm Court' sorts after 'elm' only when case is ignored; with case counted, 'E' would sort
    // before 'e'.
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [PropertyName] > ?", {"elm"}).toInt(), 1);
    // The unique index compares without case too.
    EXPECT_EQ(errorOf([&] { d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('elm court')"); }),
              err::DuplicateKey);
}

TEST_F(DbSql, YesNoIsMinusOneAndSortsFirst) {
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('no')");
    d.execute("INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('yes', ?)", {true});
    EXPECT_EQ(d.scalar("SELECT [Active] FROM [Property] WHERE [PropertyName] = 'no'").toLongLong(), 0);
    EXPECT_EQ(d.scalar("SELECT [Active] FROM [Property] WHERE [PropertyName] = 'yes'").toString(), "-1");
    // Sorting ascending puts -1 before 0, so the 'yes' row comes first.
    auto rs = d.openRecordset("SELECT [PropertyName] FROM [Property] ORDER BY [Active], [PropertyName]");
    EXPECT_EQ(rs["PropertyName"].toString(), "yes");
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [Active] <> 0").toInt(), 1);
    EXPECT_EQ(errorOf([&] { d.execute("INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('n', NULL)"); }),
              err::FieldRequired);
}

TEST_F(DbSql, YesNoHoldsMinusOneWhateverWritesIt) {
    struct Case {
        const char* sql;
        db::Params params;
        Value stored;
    };
    // Every nonzero value (1, "1", 0.5, a literal 7, true, a 2 from SELECT) is stored as -1. Zero,
    // "0" and an omitted column store 0.
    const Case cases[] = {
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', ?)", {1}, -1},
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', ?)", {"1"}, -1},
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', ?)", {0.5}, -1},
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', 7)", {}, -1},
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', ?)", {true}, -1},
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', ?)", {0}, 0},
        {"INSERT INTO [Property] ([PropertyName], [Active]) VALUES ('p', ?)", {"0"}, 0},
        {"INSERT INTO [Property] ([PropertyName]) VALUES ('p')", {}, 0},
        {"INSERT INTO [Property] ([PropertyName], [Active]) SELECT 'p', 2", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        d.execute("DELETE FROM [Property]");
        d.execute(c.sql, c.params);
        EXPECT_EQ(d.scalar("SELECT [Active] FROM [Property]"), c.stored);
        // Updates are held to the same rule: writing 1 stores -1.
        d.execute("UPDATE [Property] SET [Active] = ?", {1});
        EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [Active] = -1").toInt(), 1);
        d.execute("UPDATE [Property] SET [Active] = 0");
        EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [Active] = 0").toInt(), 1);
    }
}

TEST_F(DbSql, CurrencyIsRoundedToFourDecimalsOnEveryWrite) {
    // 1234.567891 rounds to 1234.5679 at four decimals, and 0.00005 rounds up to 0.0001.
    d.execute("INSERT INTO [Property] ([PropertyName], [Rent]) VALUES ('a', ?)", {1234.567891});
    EXPECT_DOUBLE_EQ(d.scalar("SELECT [Rent] FROM [Property]").toDouble(), 1234.5679);
    d.execute("UPDATE [Property] SET [Rent] = ?", {0.00005});
    EXPECT_DOUBLE_EQ(d.scalar("SELECT [Rent] FROM [Property]").toDouble(), 0.0001);
    auto rs = d.openRecordset("SELECT * FROM [Property]");
    rs.edit();
    // Text set through a recordset is rounded the same way: "99.123456" becomes 99.1235.
    rs.set("Rent", "99.123456");
    rs.update();
    EXPECT_DOUBLE_EQ(rs["Rent"].toDouble(), 99.1235);
}

TEST_F(DbSql, JetFunctionsWorkInQueries) {
    struct Case {
        const char* expression;
        Value argument;
        Value expected;
    };
    // In these cases Year and Len give Null for Null. Mid counts from 1, so Mid("abcd", 2, 2) is
    // "bc". IIf takes -1 as true and 0 as false.
    const Case cases[] = {
        {"Year(?)", "2024-02-29", 2024},
        {"Month(?)", "2024-02-29 10:00:00", 2},
        {"Day(?)", "2024-02-29", 29},
        {"Year(?)", Value(), Value()},
        {"Nz(?, 'none')", Value(), "none"},
        {"Nz(?, 'none')", "x", "x"},
        {"Nz(?)", Value(), ""},
        {"UCase(?)", "zoë", "ZOË"},
        {"LCase(?)", "ABC", "abc"},
        {"Len(?)", "abcd", 4},
        {"Len(?)", Value(), Value()},
        {"Left(?, 2)", "abcd", "ab"},
        {"Right(?, 2)", "abcd", "cd"},
        {"Mid(?, 2, 2)", "abcd", "bc"},
        {"Mid(?, 3)", "abcd", "cd"},
        {"IIf(?, 'yes', 'no')", -1, "yes"},
        {"IIf(?, 'yes', 'no')", 0, "no"},
        {"Trim(?)", "  a b  ", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT ") + c.expression, {c.argument}), c.expected);
    }
}

// The search boxes hand their text to JetLike as a pattern: its wildcards work, letter case in any
// alphabet does not count, and nothing in it can reach the statement.
TEST_F(DbSql, JetLikeMatchesPatternsAsTheLikeOperator) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // The cases cover each wildcard. * matches any run, even none. ? needs exactly one character.
    // # needs a digit. [abc] and [a-c] match a set and [!a-c] its complement. [-] matches a
    // hyphen, a lone [ matches itself and [] matches nothing at all, so "o[]ak" still matches
    // "Oak".
    const Case cases[] = {
        {"San Francisco", "san fr*", true},
        {"SAN FRANCISCO", "san fr*", true},
        {"Sacramento", "san fr*", false},
        {"CA-2010-123", "ca-2010-*", true},
        {"CA-2010-123", "ca-20--*", false},
        {"Ñandú Court", "ñandú*", true},
        {"Oak", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"Oak 12", "oak ##", true},
        {"Oak 1a", "oak ##", false},
        {"Bay", "[abc]ay", true},
        {"Day", "[a-c]ay", false},
        {"Day", "[!a-c]ay", true},
        {"A-1", "a[-]1", true},
        {"[Oak", "[oak", true},
        {"Oak", "o[]ak", true},
        {"Oakland Oaks", "*oak*s", true},
        {"Oakland", "*oak*s", false},
        {"x'); DROP TABLE [Property]; --", "x'*", true},
        {"Oak", "o*k*", true},
        {"aaab", "*a*b", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        // The match comes back as Yes/No, -1 or 0.
        EXPECT_EQ(d.scalar("SELECT JetLike(?, ?)", {QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)}),
                  Value(c.matches ? -1 : 0));
    }
    // A Null text gives Null rather than 0.
    EXPECT_TRUE(d.scalar("SELECT JetLike(?, 'a*')", {Value()}).isNull());
    EXPECT_TRUE(d.tableExists("Property"));
}

TEST_F(DbSql, FaultySqlGivesJetNumbers) {
    struct Case {
        const char* sql;
        db::Params params;
        int number;
    };
    // A missing or extra bound value is reported as an unknown field, as is an unknown name. A
    // second statement after the semicolon is refused whole, and a DELETE cannot open a recordset.
    const Case cases[] = {
        {"SELECT * FROM [NoSuchTable]", {}, err::TableNotFound},
        {"SELECT [NoSuchField] FROM [Property]", {}, err::SqlUnknownField},
        {"SELECT * FROM [Property] WHERE [PropNumber] = ?", {}, err::SqlUnknownField},
        {"SELECT * FROM [Property] WHERE [PropNumber] = ?", {1, 2}, err::SqlUnknownField},
        {"DELETE FROM [Units]; DROP TABLE [Units]", {}, err::TextAfterStatement},
        {"SELEC 1", {}, err::SqlSyntaxError},
        {"SELECT NoSuchFunction(1)", {}, err::UndefinedFunction},
        {"DELETE FROM [Units]", {}, err::InvalidOperation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { d.openRecordset(c.sql, c.params); }), c.number);
    }
    EXPECT_EQ(errorOf([&] { d.execute("SELECT * FROM [Property]"); }), err::CannotExecuteSelect);
    // Units still exists, so the DROP after the semicolon never ran.
    EXPECT_TRUE(d.tableExists("Units"));
    try {
        d.execute("DELETE FROM [Unitz]");
    } catch (const AppError& e) {
        // The message names the misspelled table in quotes.
        EXPECT_TRUE(e.description.contains("'Unitz'")) << e.description.toStdString();
    }
}

TEST_F(DbSql, LeftAndRightWorkAsFunctionsBesideJoins) {
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('Elm Court')");
    d.execute("INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (1, 'CA-1234')");
    auto rs = d.openRecordset(
        "SELECT Left([PropertyName], 3) AS L, RIGHT ([BIN], 4) AS R, '[Left](' AS T "
        "FROM [Property] LEFT JOIN [Buildings] ON [Property].[PropNumber] = [Buildings].[PropNumber]");
    EXPECT_EQ(rs["L"].toString(), "Elm");
    EXPECT_EQ(rs["R"].toString(), "1234");
    EXPECT_EQ(rs["T"].toString(), "[Left](");
}

TEST_F(DbSql, ExecuteCountsChangedRowsAndTrailingSemicolonIsFine) {
    d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('a'), ('b'), ('c');");
    EXPECT_EQ(d.lastInsertId(), 3);
    // 'b' equals 'B' when case is ignored, so only 'a' and 'c' change, and execute returns 2.
    EXPECT_EQ(d.execute("UPDATE [Property] SET [Units] = 4 WHERE [PropertyName] <> ?", {"B"}), 2);
}

}  // namespace

// A statement run again is the kept one: it sees the rows and fields as they are now, starts
// without the bindings or the error of its last run, and a second of the same text runs beside it.
namespace {

class DbKeptStatements : public dbtest::DbTest {};

TEST_F(DbKeptStatements, AStatementRunAgainIsAsGoodAsANewOne) {
    Database d = dbtest::familyDatabase(file("kept.raz"));
    const QString insert = "INSERT INTO [Buildings] ([PropNumber], [BIN]) VALUES (?, ?)";
    // The same insert text fails once on a duplicate key, then runs with new values; the error and
    // bindings of the failed run do not carry over.
    EXPECT_EQ(errorOf([&] { d.execute(insert, {1, "B1"}); }), err::DuplicateKey);
    d.execute(insert, {1, "B3"});
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM [Buildings]").toInt(), 3);

    const QString all = "SELECT * FROM [Buildings] WHERE [BIN] = ?";
    EXPECT_EQ(d.openRecordset(all, {"B3"}).fieldNames().size(), 3);
    // After ALTER, the same SELECT text shows the new column: 4 fields where it showed 3.
    d.execute("ALTER TABLE [Buildings] ADD COLUMN [City] TEXT");
    auto rs = d.openRecordset(all, {"B3"});
    EXPECT_EQ(rs.fieldNames().size(), 4);
    EXPECT_EQ(rs.recordCount(), 1);
    // Its row-id form, kept too, writes to the table as it is now.
    rs.edit();
    rs.set("City", "Kona");
    rs.update();
    auto again = d.openRecordset(all, {"B3"});
    EXPECT_EQ(again["City"].toString(), "Kona");
    again.edit();
    again.set("City", "Hilo");
    again.update();
    EXPECT_EQ(d.scalar("SELECT [City] FROM [Buildings] WHERE [BIN] = 'B3'").toString(), "Hilo");

    // One read still open while the same text runs again.
    auto outer = d.openRecordset("SELECT [BIN] FROM [Buildings] ORDER BY [BIN]");
    auto inner = d.openRecordset("SELECT [BIN] FROM [Buildings] ORDER BY [BIN]");
    EXPECT_EQ(outer.recordCount(), 3);
    EXPECT_EQ(inner.recordCount(), 3);

    d.execute("DROP TABLE [Units]");
    // The kept SELECT on Units fails once the table is gone instead of reading old rows.
    EXPECT_NE(errorOf([&] { d.scalar("SELECT COUNT(*) FROM [Units]"); }), 0);
    d.close();
    // Closed with kept statements, the file opens again and the lock file is gone with it.
    EXPECT_EQ(Database::open(file("kept.raz")).scalar("SELECT COUNT(*) FROM [Buildings]").toInt(), 3);
}

}  // namespace
