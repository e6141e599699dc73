// Text compares without letter case in every alphabet, the same way in keys, WHERE, ORDER BY,
// UPPER() and FindFirst; files whose indexes an ASCII-only comparison ordered are set right.

#include <sqlite3.h>

#include "dbtest.h"
#include "platform/db/textcollation.h"

using db::Database;
using dbtest::errorOf;

namespace {

class DbCollation : public dbtest::DbTest {
protected:
    Database d;
    void SetUp() override { d = Database::openOrCreate(file("names.raz"), dbtest::familySchema()); }

    void addProperties(const QStringList& names) {
        for (const QString& n : names) d.execute("INSERT INTO [Property] ([PropertyName]) VALUES (?)", {n});
    }
    QStringList column(const QString& sql) {
        QStringList out;
        for (auto rs = d.openRecordset(sql); !rs.eof(); rs.moveNext()) out << rs.field(0).toString();
        return out;
    }
};

// A file as SQLite alone makes it (its own ASCII-only NOCASE), like one an earlier version wrote.
void makeWithSqliteAlone(const std::filesystem::path& path, const char* sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(handle);
}

// Under SQLite's ASCII-only NOCASE, 'Émile b' and 'émile a' differ at their first byte, so the
// index puts 'Ana', 'Zoë', 'Émile b', 'émile a' in byte order. Under the new comparison the order
// is 'Ana', 'émile a', 'Émile b', 'Zoë', so an index built from this text is out of order until it
// is rebuilt.
const char* const kOldNames =
    "CREATE TABLE [Tenants] ([Name] TEXT(60) COLLATE NOCASE, [Unit] TEXT(10) COLLATE NOCASE);"
    "CREATE INDEX [Tenants_ByName] ON [Tenants] ([Name]);"
    "INSERT INTO [Tenants] VALUES ('Émile b', '1'), ('émile a', '2'), ('Zoë', '3'), ('Ana', '4');";

// Every check runs three ways (WHERE =, UPPER() on both sides and Recordset::findFirst), and each
// must reach the same answer for each probe.
TEST_F(DbCollation, CaseIsSetAsideInEveryAlphabet) {
    addProperties({"Émile Ñandú", "Ørsted"});
    // The unique ByName index refuses a name that differs from a stored one only in the case of
    // its accented letters.
    EXPECT_EQ(errorOf([&] { addProperties({"émile ñandú"}); }), err::DuplicateKey);

    struct Case {
        const char* probe;
        bool found;
    };
    // A trailing space and dropped accents each make a different text, so only pure case changes
    // are found.
    const Case cases[] = {
        {"ÉMILE ÑANDÚ", true},   {"émile ñandú", true},
        {"ørsted", true},        {"Emile Nandu", false},  // accents still count
        {"Émile Ñandú ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.probe);
        const QString probe = QString::fromUtf8(c.probe);
        // count(*) is 0 or 1 here, and it is compared with `found` as an integer, true being 1.
        EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [PropertyName] = ?", {probe}).toInt(), c.found);
        // UPPER must raise non-ASCII letters too. Otherwise 'émile ñandú' would become 'éMILE
        // ñANDú' and miss the stored name.
        EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE UPPER([PropertyName]) = UPPER(?)", {probe}).toInt(),
                  c.found);
        // The recordset is reopened for each case, so findFirst searches from the first row each
        // time.
        auto rs = d.openRecordset("SELECT * FROM [Property] ORDER BY [PropNumber]");
        EXPECT_EQ(rs.findFirst("PropertyName", probe), c.found);
    }
}

// Letters decide first and accents only break ties. 'Álvarez' sorts right after 'Alvarez' and
// before 'Amado', and 'alvarado' sorts first because 'alvara' < 'alvare' whatever the case.
TEST_F(DbCollation, TextSortsByItsLettersThenByAccents) {
    addProperties({"Zoë", "émile b", "Émile a", "Amado", "Álvarez", "Alvarez", "alvarado"});
    EXPECT_EQ(column("SELECT [PropertyName] FROM [Property] ORDER BY [PropertyName]"),
              QStringList({"alvarado", "Alvarez", "Álvarez", "Amado", "Émile a", "émile b", "Zoë"}));
}

// An empty string counts as ASCII, so "" is checked against SQLite too.
bool isAscii(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Reduces any comparison result to -1, 0 or 1, e.g. sign(-7) is -1, because only the sign of
// compareText is checked.
int sign(int v) { return (v > 0) - (v < 0); }

// SQLite's own NOCASE, which the comparison must repeat on ASCII texts so that an index of ASCII
// keys reads the same under either.
int sqliteNocase(sqlite3* plain, const QString& a, const QString& b) {
    sqlite3_stmt* st = nullptr;
    // NOCASE on ?2 governs both comparisons, and (a > b) - (a < b) gives -1, 0 or 1. For 'ab' and
    // 'aB_' that is 0 - 1 = -1.
    sqlite3_prepare_v2(plain, "SELECT (?1 > ?2 COLLATE NOCASE) - (?1 < ?2 COLLATE NOCASE)", -1, &st, nullptr);
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    // SQLITE_TRANSIENT has SQLite take its own copy of the bytes, and each parameter is bound once
    // although it appears twice.
    sqlite3_bind_text(st, 1, ua.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, ub.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    int result = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return result;
}

// There are 27 samples, so 729 ordered pairs are checked for antisymmetry and agreement on
// equality, and 19683 triples for transitivity.
TEST(DbTextOrder, IsATotalOrderThatRepeatsSqliteOnAscii) {
    // '_' and '[' lie between the upper- and lower-case ASCII letters. So 'aB_' against 'a_b'
    // tells folding to lower case ('ab_' > 'a_b') from folding to upper case ('AB_' < 'A_B').
    const QStringList samples = {"",        "a",     "A",     "ab",   "aB_",  "a_b",   "Ab1", "[x]", "z",
                                 "é",       "É",     "e",     "f",    "ñu",   "Ñu",    "nu",  "ou",  "straße",
                                 "STRASSE", "Ärger", "arger", "Łódź", "lodz", "ǅemal", "李",  "🏠 a", "e\xcc\x81x"};
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    for (const QString& a : samples) {
        for (const QString& b : samples) {
            SCOPED_TRACE((a + " / " + b).toStdString());
            const int ab = sign(db::compareText(a, b));
            EXPECT_EQ(ab, -sign(db::compareText(b, a)));
            EXPECT_EQ(ab == 0, db::sameText(a, b));
            // Equality must match QString's case-insensitive compare, or the grids and the
            // database would disagree on which texts are the same.
            EXPECT_EQ(ab == 0, a.compare(b, Qt::CaseInsensitive) == 0);  // what the grids compare with
            if (isAscii(a) && isAscii(b)) {
                // Only pure ASCII pairs are held to SQLite, since its NOCASE folds nothing beyond
                // ASCII.
                EXPECT_EQ(ab, sqliteNocase(plain, a, b));
            }
            for (const QString& c : samples) {
                // Transitivity: a <= b and b <= c must give a <= c, and c is printed when it
                // fails.
                if (ab <= 0 && db::compareText(b, c) <= 0) {
                    EXPECT_LE(db::compareText(a, c), 0) << c.toStdString();
                }
            }
        }
    }
    sqlite3_close(plain);
}

TEST_F(DbCollation, AnOlderFilesTextIndexIsRebuiltOnceWhenOpenedForWriting) {
    const auto path = file("old.raz");
    makeWithSqliteAlone(path, kOldNames);
    const QByteArray before = readFile(path);
    // The second argument opens read-only. The index stays out of order, but the file's bytes must
    // not change.
    Database::open(path, true).close();
    EXPECT_EQ(readFile(path), before);  // a reader never writes

    {
        // The handle closes at the brace, before `rebuilt` reads the file as the writer left it.
        Database old = Database::open(path);
        EXPECT_EQ(old.scalar("PRAGMA integrity_check").toString(), "ok");
        // INDEXED BY forces the lookup through Tenants_ByName. 'ÉMILE A' reaches Unit '2' only if
        // that index was rebuilt in the new order.
        EXPECT_EQ(old.scalar("SELECT [Unit] FROM [Tenants] INDEXED BY [Tenants_ByName] WHERE [Name] = ?", {"ÉMILE A"})
                      .toString(),
                  "2");
    }
    const QByteArray rebuilt = readFile(path);
    Database::open(path).close();
    EXPECT_EQ(readFile(path), rebuilt);  // once only
}

// The accented text sits only in Note, which has no index. The keys 'Ana' and 'bob' sort alike
// under either comparison, so opening for writing has nothing to rebuild.
TEST_F(DbCollation, AnOlderFileWithoutAccentedKeysIsNotWritten) {
    const auto path = file("plain.raz");
    makeWithSqliteAlone(path,
                        "CREATE TABLE [T] ([Name] TEXT COLLATE NOCASE UNIQUE, [Note] TEXT COLLATE NOCASE);"
                        "INSERT INTO [T] VALUES ('Ana', 'Señora'), ('bob', NULL);");
    const QByteArray before = readFile(path);
    Database::open(path).close();
    EXPECT_EQ(readFile(path), before);
}

// ASCII NOCASE let UNIQUE take both 'Émile' and 'émile'. The new comparison calls them equal, yet
// opening must neither fail nor drop a row, and rowid order keeps the three as written.
TEST_F(DbCollation, KeysThatOnlyTheNewComparisonFindsEqualAreKept) {
    const auto path = file("twins.raz");
    makeWithSqliteAlone(path,
                        "CREATE TABLE [T] ([Name] TEXT COLLATE NOCASE UNIQUE);"
                        "INSERT INTO [T] VALUES ('Émile'), ('émile'), ('Zoë');");
    Database twins = Database::open(path);
    EXPECT_EQ(twins.scalar("SELECT count(*) FROM [T]").toInt(), 3);
    EXPECT_EQ(twins.scalar("SELECT group_concat([Name], ',') FROM (SELECT [Name] FROM [T] ORDER BY rowid)").toString(),
              "Émile,émile,Zoë");
}

TEST_F(DbCollation, CompactionOrdersAnOlderFilesIndexes) {
    const auto path = file("old.raz");
    makeWithSqliteAlone(path, kOldNames);
    Database::compact(path);
    // The compacted file is opened read-only, so nothing rebuilds at open. Its indexes must
    // already be ordered by the new comparison for the integrity check to pass.
    Database compacted = Database::open(path, true);
    EXPECT_EQ(compacted.scalar("PRAGMA integrity_check").toString(), "ok");
}

}  // namespace
