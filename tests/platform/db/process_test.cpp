// A second running copy: the lock file beside an open database keeps other processes out with
// "file already in use", and a copy that dies leaves no lock behind.
//
// The other copy is this test program started again to run one disabled test, which does what
// the environment asks and prints the outcome.

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <iostream>
#include <string>

#include "dbtest.h"
#include "platform/db/lockfile.h"

using db::Database;
using dbtest::errorOf;

namespace {

const char* const kFileVar = "DOVREKIN_DB_OTHER_COPY_FILE";
const char* const kActionVar = "DOVREKIN_DB_OTHER_COPY_ACTION";

// Starts the other copy doing `action` ("open", "open-reading", "compact", "hold" or "hold-reading")
// on `path`.
void startOtherCopy(QProcess& p, const std::filesystem::path& path, const char* action) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kFileVar, QString::fromStdString(path.string()));
    env.insert(kActionVar, action);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=DbOtherCopy.DISABLED_Act"});
    ASSERT_TRUE(p.waitForStarted());
}

// Waits until the other copy has printed `text`.
bool waitForOutput(QProcess& p, const QByteArray& text) {
    QByteArray seen;
    while (!seen.contains(text)) {
        if (!p.waitForReadyRead(60000)) return false;
        seen += p.readAllStandardOutput();
    }
    return true;
}

// The error number the other copy reported for a one-shot action.
int otherCopyResult(const std::filesystem::path& path, const char* action) {
    QProcess p;
    startOtherCopy(p, path, action);
    EXPECT_TRUE(p.waitForFinished(60000));
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    int at = out.indexOf("RESULT ");
    EXPECT_GE(at, 0) << out.toStdString();
    return at < 0 ? -1 : out.mid(at + 7).section('\n', 0, 0).trimmed().toInt();
}

class DbSecondCopy : public dbtest::DbTest {
protected:
    std::filesystem::path path;
    void SetUp() override {
        path = file("shared.raz");
        dbtest::familyDatabase(path);
    }
};


TEST(DbOtherCopy, DISABLED_Act) {
    const std::filesystem::path path = qgetenv(kFileVar).toStdString();
    const QByteArray action = qgetenv(kActionVar);
    int number = 0;
    if (action.startsWith("hold")) {
        Database d = Database::open(path, action == "hold-reading");
        std::cout << "HOLDING" << std::endl;
        std::string line;
        std::getline(std::cin, line);  // until the test says go, or kills us
        return;
    }
    number = errorOf([&] {
        if (action == "compact")
            Database::compact(path);
        else
            Database::open(path, action == "open-reading").scalar("SELECT count(*) FROM [Units]");
    });
    std::cout << "RESULT " << number << std::endl;
}

TEST_F(DbSecondCopy, AnOpenFileIsInUseForAnotherCopy) {
    {
        Database d = Database::open(path);
        EXPECT_EQ(otherCopyResult(path, "open"), err::FileInUse);
        EXPECT_EQ(otherCopyResult(path, "compact"), err::OpenedExclusively);
    }
    EXPECT_EQ(otherCopyResult(path, "open"), 0);
    EXPECT_EQ(otherCopyResult(path, "compact"), 0);
}

TEST_F(DbSecondCopy, AFileHeldByAnotherCopyIsInUseHere) {
    QProcess holder;
    startOtherCopy(holder, path, "hold");
    ASSERT_TRUE(waitForOutput(holder, "HOLDING"));

    EXPECT_EQ(errorOf([&] { Database::open(path); }), err::FileInUse);
    try {
        Database::compact(path);
        ADD_FAILURE() << "compacted a file in use";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::OpenedExclusively);
        // Who holds it: user, machine and process, so that the user can find that copy.
        const QString expected =
            QStringLiteral("user '%1' on machine '%2' (process %3)")
                .arg(QString::fromLocal8Bit(getpwuid(geteuid())->pw_name), QSysInfo::machineHostName())
                .arg(holder.processId());
        EXPECT_TRUE(e.description.contains(expected)) << e.description.toStdString();
    }

    holder.write("go\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(60000));
    EXPECT_EQ(Database::open(path).scalar("SELECT count(*) FROM [Units]").toInt(), 3);
}

TEST_F(DbSecondCopy, ReadersShareTheFileAndKeepWritersOut) {
    QProcess reader;
    startOtherCopy(reader, path, "hold-reading");
    ASSERT_TRUE(waitForOutput(reader, "HOLDING"));

    {
        Database alongside = Database::open(path, true);
        EXPECT_EQ(alongside.scalar("SELECT count(*) FROM [Units]").toInt(), 3);
    }
    // The other reader still holds the file after this one let go.
    EXPECT_EQ(errorOf([&] { Database::open(path); }), err::FileInUse);
    EXPECT_EQ(errorOf([&] { Database::compact(path); }), err::OpenedExclusively);

    reader.write("go\n");
    reader.closeWriteChannel();
    ASSERT_TRUE(reader.waitForFinished(60000));
    Database writer = Database::open(path);
    EXPECT_FALSE(writer.isReadOnly());
    EXPECT_EQ(otherCopyResult(path, "open-reading"), err::FileInUse);
}

TEST_F(DbSecondCopy, ACopyThatDiedLeavesNoLock) {
    QProcess holder;
    startOtherCopy(holder, path, "hold");
    ASSERT_TRUE(waitForOutput(holder, "HOLDING"));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(60000));
    EXPECT_TRUE(std::filesystem::exists(db::LockFile::pathFor(path)));  // the file stays, its lock does not

    Database d = Database::open(path);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Units]").toInt(), 3);
}

}  // namespace
