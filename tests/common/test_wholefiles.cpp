// Whether a report file is whole: read through once, then taken as whole while nothing has
// written it; any write by another hand, or an unfinished one, has it read through again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "common/wholefiles.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "support/temp_program_folder.h"

namespace {

class WholeFiles : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.file("Oak Court.raz");
        db::Database db = db::Database::create(file);
        db.execute("CREATE TABLE [Notes] ([Text] TEXT)");
        db::Transaction t(db);
        for (int i = 0; i < 200; ++i) {
            db.execute("INSERT INTO [Notes] VALUES (?)", {QString(100, QLatin1Char('n'))});
        }
        t.commit();
    }

    bool isWhole() {
        db::Database db = db::Database::open(file, true);
        return wholefiles::isWhole(db, file);
    }

    // Overwrites the second page with noise, as a failing disk or another tool would.
    void spoil(bool keepModificationTime) {
        struct stat before {};
        ::stat(file.c_str(), &before);
        QFile raw(QString::fromStdString(file.string()));
        ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
        raw.seek(4096);
        raw.write(QByteArray(4096, '\x5a'));
        raw.close();
        if (keepModificationTime) {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            ::utimensat(AT_FDCWD, file.c_str(), times, 0);
        }
    }

    QString rememberedState() { return ini::read("Checks", "LastWhole", {}, folder.file("ReportFileChecks.ini")); }

    TempProgramFolder folder;
    std::filesystem::path file;
};

TEST_F(WholeFiles, AFileFoundWholeIsRememberedUntilSomethingWritesIt) {
    EXPECT_TRUE(isWhole());
    const QString state = rememberedState();
    EXPECT_FALSE(state.isEmpty());
    EXPECT_TRUE(isWhole());

    {
        db::Database db = db::Database::open(file);
        db.execute("DELETE FROM [Notes] WHERE rowid < 10");
    }
    EXPECT_TRUE(isWhole()) << "read through again, and still whole";
    EXPECT_NE(rememberedState(), state);

    spoil(false);
    EXPECT_FALSE(isWhole()) << "damage that changed the file is found";
    EXPECT_FALSE(isWhole());
}

// A tool that sets the modification time back after writing does not hide its write.
TEST_F(WholeFiles, AWriteThatKeepsTheModificationTimeIsFoundToo) {
    ASSERT_TRUE(isWhole());
    spoil(true);
    EXPECT_FALSE(isWhole());
}

TEST_F(WholeFiles, AFileWithAnUnfinishedWriteIsNotRemembered) {
    const auto journal = std::filesystem::path(file).concat("-journal");
    folder.writeFile("Oak Court.raz-journal", "unfinished");
    wholefiles::remember(file);
    EXPECT_TRUE(rememberedState().isEmpty());
    std::filesystem::remove(journal);
    wholefiles::remember(file);
    EXPECT_FALSE(rememberedState().isEmpty());
}

}  // namespace
