// The record of an installation that lets it be undone.
#include "updaterprogram/installjournal.h"

#include <gtest/gtest.h>

#include "support/temp_program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(InstallJournal, RollBackGoesOnPastAFileItCannotRestoreAndNeverRunsTwice) {
    TempProgramFolder folder;
    const fs::path safe = folder.file(QStringLiteral("FileSafe"));
    fs::create_directory(safe);
    const fs::path a = folder.writeFile(QStringLiteral("a.bin"), "old a");
    const fs::path b = folder.writeFile(QStringLiteral("b.bin"), "old b");
    const fs::path c = folder.file(QStringLiteral("c.bin"));
    const fs::path source = folder.writeFile(QStringLiteral("new.bin"), "new");

    InstallJournal journal(safe);
    for (const fs::path& target : {a, b, c, a}) {  // a twice: its first backup is the one kept
        journal.backUp(target);
        journal.install(source, target);
    }
    EXPECT_EQ(folder.readFile(QStringLiteral("FileSafe/a.bin")), QByteArray("old a"));
    fs::remove(safe / "b.bin");  // a backup that has gone

    // rollBack returns the targets it could not restore. b's backup was deleted, so b keeps the
    // new content. a gets back its first backup. c had no earlier file, so it is deleted.
    const QStringList notRestored = journal.rollBack();
    EXPECT_EQ(notRestored, QStringList{QString::fromStdString(b.string())});
    EXPECT_EQ(folder.readFile(QStringLiteral("a.bin")), QByteArray("old a"));
    EXPECT_EQ(folder.readFile(QStringLiteral("b.bin")), QByteArray("new"));
    EXPECT_FALSE(fs::exists(c));
    // A second rollBack finds nothing left to undo and returns an empty list, and a keeps its
    // restored content instead of being rolled back again.
    EXPECT_TRUE(journal.rollBack().isEmpty());
    EXPECT_EQ(folder.readFile(QStringLiteral("a.bin")), QByteArray("old a"));
}

TEST(InstallJournal, AFolderThatIsNotThereYetIsMade) {
    TempProgramFolder folder;
    const fs::path source = folder.writeFile(QStringLiteral("Notice.pdf"), "new");
    // Guide does not exist before install. install must create it, and since no earlier Notice.pdf
    // existed, rollBack deletes the file and reports nothing.
    const fs::path target = folder.file(QStringLiteral("Guide/Notice.pdf"));
    InstallJournal journal(folder.file(QStringLiteral("FileSafe")));
    journal.backUp(target);
    journal.install(source, target);
    EXPECT_EQ(folder.readFile(QStringLiteral("Guide/Notice.pdf")), QByteArray("new"));
    EXPECT_TRUE(journal.rollBack().isEmpty());
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
