// Compaction: the data survives, and a compaction that fails at any step leaves the original
// file exactly as it was, with no temporary file left beside it.

#include "platform/db/compact.h"

#include <sys/stat.h>

#include <stdexcept>

#include "dbtest.h"
#include "platform/db/compactcopies.h"

using db::Database;
using dbtest::errorOf;

namespace {

// Each test starts from a family database that gained and then lost 2000 long rows, so its file
// holds free pages for compaction to give back, while the three original units remain.
class DbCompact : public dbtest::DbTest {
protected:
    std::filesystem::path path;
    void SetUp() override {
        path = file("big.raz");
        Database d = dbtest::familyDatabase(path);
        // All 2000 inserts and the delete run in one transaction, committed explicitly.
        db::Transaction job(d);
        for (int i = 0; i < 2000; ++i)
            d.execute("INSERT INTO [Units] ([PropNumber], [BIN], [UnitID]) VALUES (1, 'B2', ?)",
                      {QStringLiteral("unit %1 with a long enough name to fill pages").arg(i)});
        d.execute("DELETE FROM [Units] WHERE [UnitID] LIKE 'unit %'");
        job.commit();
    }
    // The hook is set through a free function, so clearing it here keeps a throwing hook from
    // reaching the next test.
    void TearDown() override { db::detail::setCompactStepHook({}); }
};


TEST_F(DbCompact, CompactionKeepsTheDataAndShrinksTheFile) {
    auto before = std::filesystem::file_size(path);
    Database::compact(path);
    EXPECT_LT(std::filesystem::file_size(path), before);
    // Only the database is left, with no copy and no journal beside it.
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"big.raz"});

    Database d = Database::open(path);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units]").toInt(), 3);
    EXPECT_EQ(d.scalar("PRAGMA integrity_check").toString(), "ok");
    // The delete cascades from Property through Buildings to Units, which works only if the
    // relations reached the copy.
    d.execute("DELETE FROM [Property]");  // relations and cascades came through
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units]").toInt(), 0);
}

TEST_F(DbCompact, AFailureAtAnyStepLeavesTheOriginalIntact) {
    const QByteArray original = readFile(path);
    // These are step names the compaction passes to the hook, and one failure is forced at each in
    // turn.
    for (const char* step : {"copied", "flushed", "checked", "replacing"}) {
        SCOPED_TRACE(step);
        db::detail::setCompactStepHook([step](std::string_view at) {
            // The thrown AppError stands for a real failure, and compact must let the same number
            // out.
            if (at == step) throw AppError(err::DiskFull);
        });
        EXPECT_EQ(errorOf([&] { Database::compact(path); }), err::DiskFull);
        EXPECT_EQ(readFile(path), original);
        // The copy, and any journal of it, must be gone after each failure.
        EXPECT_EQ(filesInDir(), std::vector<std::string>{"big.raz"});
    }
    db::detail::setCompactStepHook({});
    // The fixture's three units still read from the file after every forced failure.
    EXPECT_EQ(Database::open(path).scalar("SELECT count(*) FROM [Units]").toInt(), 3);
}

TEST_F(DbCompact, ADamagedFileIsRefusedAndLeftAsItWas) {
    // Overwrite every page after the first: the schema still reads at open, the tables do not.
    QFile f(QString::fromStdString(path.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    // Everything past the first 4096 bytes is overwritten, leaving the schema page readable while
    // the table pages are not.
    f.seek(4096);
    f.write(QByteArray(size - 4096, '\x5a'));
    f.close();
    const QByteArray damaged = readFile(path);
    // The damage is found before anything replaces the file, which keeps the exact damaged bytes.
    EXPECT_EQ(errorOf([&] { Database::compact(path); }), err::DatabaseDamaged);
    EXPECT_EQ(readFile(path), damaged);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"big.raz"});
}

TEST_F(DbCompact, ACopyThatFailsItsCheckIsRefusedAndTheOriginalKept) {
    const QByteArray original = readFile(path);
    db::detail::setCompactStepHook([this](std::string_view at) {
        // At "flushed" the copy is written but not yet checked. Damaging it there must make the
        // check refuse it.
        if (at != "flushed") return;
        for (const auto& name : filesInDir()) {
            // The copy is found by ".compact" in its name, since its exact name comes from
            // compactCopyBeside.
            if (name.find(".compact") == std::string::npos) continue;
            QFile copy(QString::fromStdString(file(name).string()));
            ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
            copy.seek(4096);
            copy.write(QByteArray(copy.size() - 4096, '\x5a'));
        }
    });
    EXPECT_EQ(errorOf([&] { Database::compact(path); }), err::DatabaseDamaged);
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"big.raz"});
}

TEST_F(DbCompact, TheCompactedFileKeepsItsPermissions) {
    // 0444 is included, so even a read-only file must come out of compaction with the same mode.
    for (mode_t mode : {0600, 0640, 0444}) {
        SCOPED_TRACE(mode);
        ::chmod(path.c_str(), mode);
        Database::compact(path);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // Masking with 07777 drops the file-type bits of st_mode and keeps only the permission
        // bits.
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST_F(DbCompact, CopiesLeftByACrashedCompactionAreRemoved) {
    // This file's copies as they are named now and as earlier versions named them.
    const std::string copy = db::compactCopyBeside(path).filename().string();
    // Each leftover is written with 8192 bytes so it looks like a real copy rather than an empty
    // file.
    const std::vector<std::string> leftovers = {copy, copy + "-journal", "big.raz.compact-0badc0de.tmp",
                                                "big.raz.compact-0badc0de.tmp-journal"};
    // Other files' copies, and files that only look like copies.
    const std::string otherCopy = db::compactCopyBeside(file("other.raz")).filename().string();
    // These share a prefix or a suffix with a copy's name, or belong to other.raz, and must
    // survive.
    const std::vector<std::string> others = {"big.raz.compact-notes.txt", "other.raz.compact-12345678.tmp", otherCopy,
                                             copy + ".txt"};
    auto leaveBehind = [&] {
        for (const auto& name : leftovers) writeFile(name, QByteArray(8192, 'x'));
    };
    for (const auto& name : others) writeFile(name, "keep");
    std::vector<std::string> expected = others;
    expected.push_back("big.raz");
    // filesInDir returns sorted names, so the expected list is sorted the same way.
    std::sort(expected.begin(), expected.end());

    leaveBehind();
    // Opening alone clears the leftovers.
    Database::open(path).close();
    EXPECT_EQ(filesInDir(), expected);
    // The leftovers are made again so compaction is shown to clear them on its own.
    leaveBehind();
    Database::compact(path);
    EXPECT_EQ(filesInDir(), expected);
}

// The copy's name does not grow with the file's, so a name near the folder's limit can be compacted.
TEST_F(DbCompact, ACopyIsNamedWithinTheLimitWhateverTheFilesName) {
    // 240 'n' characters plus ".raz" make a 244-character name.
    const std::string longName = QString(240, QLatin1Char('n')).append(".raz").toStdString();
    EXPECT_EQ(db::compactCopyBeside(file(longName)).filename().string().size(),
              db::compactCopyBeside(path).filename().string().size());
    // "-journal" has 8 characters, so a copy's name is at most 34 and its journal's name at most
    // 42.
    EXPECT_LE(db::compactCopyBeside(path).filename().string().size() + std::string("-journal").size(), 42u);
    // The first 18 characters of the two copies' names differ, so copies of different files are
    // told apart early in the name.
    EXPECT_NE(db::compactCopyBeside(file(longName)).filename().string().substr(0, 18),
              db::compactCopyBeside(path).filename().string().substr(0, 18));
    std::filesystem::copy_file(path, file(longName));
    Database::compact(file(longName));
    EXPECT_EQ(Database::open(file(longName)).scalar("SELECT count(*) FROM [Units]").toInt(), 3);
}

TEST_F(DbCompact, AFileThatIsOpenOrMissingIsNotCompacted) {
    {
        Database d = Database::open(path);
        // `d` stays open in this scope, so compaction finds the file in use.
        EXPECT_EQ(errorOf([&] { Database::compact(path); }), err::OpenedExclusively);
    }
    EXPECT_EQ(errorOf([&] { Database::compact(file("missing.raz")); }), err::DbFileNotFound);
    writeFile("text.raz", "not a database");
    EXPECT_EQ(errorOf([&] { Database::compact(file("text.raz")); }), err::UnrecognizedFormat);
    // A file refused as not a database keeps its bytes.
    EXPECT_EQ(readFile(file("text.raz")), "not a database");
}

}  // namespace
