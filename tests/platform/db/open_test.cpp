// Opening and creating files: Jet's error numbers, no file made by open, one shared connection.

#include <sys/stat.h>
#include <unistd.h>

#include "dbtest.h"
#include "platform/db/lockfile.h"

using db::Database;
using dbtest::errorOf;

namespace {

// Only the temporary folder and the file helpers of DbTest are used.
class DbOpen : public dbtest::DbTest {};

// A real database whose first page (the schema) is overwritten after the header.
QByteArray damagedDatabase(const std::filesystem::path& path) {
    {
        // `d` closes at the brace, so the file holds the table before its bytes are read.
        Database d = Database::create(path);
        d.execute("CREATE TABLE t (a TEXT)");
    }
    QFile f(QString::fromStdString(path.string()));
    f.open(QIODevice::ReadWrite);
    QByteArray bytes = f.readAll();
    // Bytes from 100 to 4095 are overwritten. SQLite's 100-byte header survives, so the file still
    // opens as SQLite, but its schema page does not read.
    for (int i = 100; i < 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    f.seek(0);
    f.write(bytes);
    return bytes;
}


TEST_F(DbOpen, RefusesWhatIsNotAnOpenableDatabase) {
    writeFile("notes.txt", "name,rent\nElm,100\n");
    writeFile("empty.raz", "");
    // The file begins with SQLite's 16-byte header string but has no valid database behind it.
    writeFile("header-only.raz", QByteArray("SQLite format 3\0", 16) + QByteArray(200, 'x'));
    std::filesystem::create_directory(file("folder.raz"));
    damagedDatabase(file("damaged.raz"));

    struct Case {
        std::filesystem::path path;
        int number;
    };
    const Case cases[] = {
        {file("missing.raz"), err::DbFileNotFound},
        {file("no-such-folder") / "x.raz", err::PathNotValid},
        {file("notes.txt") / "x.raz", err::PathNotValid},
        {file("notes.txt"), err::UnrecognizedFormat},
        {file("empty.raz"), err::UnrecognizedFormat},
        {file("header-only.raz"), err::UnrecognizedFormat},
        {file("folder.raz"), err::PathNotValid},
        {file("damaged.raz"), err::DatabaseDamaged},
        {std::filesystem::path(), err::BadFileNameOrNumber},
    };
    // The files made above are listed first, so any file an open leaves behind shows up as a
    // difference.
    const auto before = filesInDir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(errorOf([&] { Database::open(c.path); }), c.number);
    }
    // No open left a file behind: no new database, no lock file.
    EXPECT_EQ(filesInDir(), before);
}

TEST_F(DbOpen, ErrorsNameTheFileAndTheComponent) {
    try {
        Database::open(file("missing.raz"));
        FAIL();
    } catch (const AppError& e) {
        // The error names "DAO.Database" as its source and puts the file's name in its
        // description.
        EXPECT_EQ(e.source, "DAO.Database");
        EXPECT_TRUE(e.description.contains("missing.raz")) << e.description.toStdString();
    }
}

TEST_F(DbOpen, PermissionDeniedIs3051) {
    // Root can open a file with mode 0, so the test cannot show the error.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not apply to root";
    Database::create(file("locked.raz"));
    ::chmod(file("locked.raz").c_str(), 0);
    EXPECT_EQ(errorOf([&] { Database::open(file("locked.raz")); }), err::CannotOpenFile);
}

TEST_F(DbOpen, CreateRefusesAnExistingFileAndLeavesItAlone) {
    writeFile("taken.raz", "keep me");
    // Refusing an existing file must keep its contents untouched.
    EXPECT_EQ(errorOf([&] { Database::create(file("taken.raz")); }), err::FileAlreadyExists);
    EXPECT_EQ(readFile(file("taken.raz")), "keep me");
    EXPECT_EQ(errorOf([&] { Database::create(file("nowhere") / "new.raz"); }), err::PathNotValid);
}

TEST_F(DbOpen, CreatedFileIsADatabaseAtOnce) {
    // The handle returned here is closed at the end of the statement, before the second open.
    Database::create(file("new.raz"));
    // Even with no table in it, the file carries the header, so opening it again works.
    Database again = Database::open(file("new.raz"));
    EXPECT_TRUE(again.tableNames().isEmpty());
}

TEST_F(DbOpen, HandlesOfOneFileShareTheConnectionAndItsLock) {
    Database first = Database::create(file("shared.raz"));
    Database second = Database::open(file("shared.raz"));
    // The lock file's path comes from LockFile::pathFor, and it exists while any handle is open.
    const auto lock = db::LockFile::pathFor(first.path());
    EXPECT_TRUE(std::filesystem::exists(lock));

    {
        db::Transaction job(first);
        EXPECT_TRUE(second.inTransaction());  // one connection: no "busy" between the handles
        first.execute("CREATE TABLE t (a INTEGER)");
        // The insert through the second handle joins the first handle's transaction on the shared
        // connection.
        second.execute("INSERT INTO t VALUES (1)");
        job.commit();
    }

    first.close();
    EXPECT_EQ(second.scalar("SELECT count(*) FROM t").toInt(), 1);
    // Closing the first handle keeps the lock, because the second handle still uses the
    // connection.
    EXPECT_TRUE(std::filesystem::exists(lock));
    second.close();
    EXPECT_FALSE(std::filesystem::exists(lock));
    // A closed handle raises ObjectNotSet rather than reopening.
    EXPECT_EQ(errorOf([&] { second.execute("SELECT 1"); }), err::ObjectNotSet);
}

TEST_F(DbOpen, ForeignKeysAreOnForEveryConnection) {
    Database::create(file("fk.raz"));
    Database d = Database::open(file("fk.raz"));
    // The file was created and closed, and this open must turn foreign keys on again.
    EXPECT_EQ(d.scalar("PRAGMA foreign_keys").toInt(), 1);
}

TEST_F(DbOpen, ReadOnlyOpenCannotWrite) {
    {
        Database d = Database::create(file("ro.raz"));
        d.execute("CREATE TABLE t (a INTEGER)");
    }
    Database ro = Database::open(file("ro.raz"), true);
    EXPECT_EQ(errorOf([&] { ro.execute("INSERT INTO t VALUES (1)"); }), err::ReadOnlyObject);
    // A writer in this process cannot share a read-only connection.
    EXPECT_EQ(errorOf([&] { Database::open(file("ro.raz")); }), err::FileInUse);
    EXPECT_FALSE(ro.openRecordset("SELECT * FROM t").isUpdatable());
}

TEST_F(DbOpen, AReadOnlyFileOpenedForWritingSaysSoAtOnce) {
    dbtest::familyDatabase(file("locked.raz"));
    ::chmod(file("locked.raz").c_str(), 0444);
    const QByteArray before = readFile(file("locked.raz"));
    {
        dbtest::AsUnprivilegedUser user(dir.path());
        // Opening for writing succeeds, but the handle falls back to read-only.
        Database d = Database::open(file("locked.raz"));
        EXPECT_TRUE(d.isReadOnly());
        auto rs = d.openRecordset("SELECT * FROM [Units]");
        EXPECT_FALSE(rs.isUpdatable());
        EXPECT_EQ(errorOf([&] { rs.edit(); }), err::ReadOnlyObject);
        EXPECT_EQ(errorOf([&] { d.execute("DELETE FROM [Units]"); }), err::ReadOnlyObject);
        // Another opener for writing in this copy reads the same file alongside.
        Database again = Database::open(file("locked.raz"));
        EXPECT_EQ(again.scalar("SELECT count(*) FROM [Units]").toInt(), 3);
    }
    // The bytes are compared after the user's scope ends, showing that nothing was written.
    EXPECT_EQ(readFile(file("locked.raz")), before);
}

TEST_F(DbOpen, OpenOrCreateBuildsOnceAndCleansUpAFailedBuild) {
    auto schema = dbtest::familySchema();
    {
        // The file is missing, so it is built with the whole schema.
        Database d = Database::openOrCreate(file("side.dat"), schema);
        EXPECT_EQ(d.tableNames(), QStringList({"Buildings", "Property", "Units"}));
        d.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('kept')");
    }
    // Opening the existing file again keeps its row rather than rebuilding it.
    Database again = Database::openOrCreate(file("side.dat"), schema);
    EXPECT_EQ(again.scalar("SELECT [PropertyName] FROM [Property]").toString(), "kept");

    auto broken = schema;
    broken.push_back(broken[0]);  // the same table twice
    // Building a schema with the same table twice fails with TableExists.
    EXPECT_EQ(errorOf([&] { Database::openOrCreate(file("broken.dat"), broken); }), err::TableExists);
    EXPECT_FALSE(std::filesystem::exists(file("broken.dat")));
    // A failed build leaves neither the file nor its .ldb lock file behind.
    EXPECT_FALSE(std::filesystem::exists(file("broken.dat.ldb")));
}

}  // namespace
