// The program folder and the file operations, against real files in a temporary folder.
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/apperror.h"
#include "support/temp_program_folder.h"

namespace {

namespace fs = std::filesystem;

// Returns the number of the AppError the action throws, or 0 when it returns normally. Other
// exception types propagate and fail the test.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& e) {
        return e.number;
    }
    return 0;
}

// Counts only the folder's direct entries. The tests use it to show that no temporary or partial
// file is left beside the results.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// TempProgramFolder replaces the process-wide program folder with a fresh one. On destruction it
// restores the previous value and deletes the folder.
TEST(ProgramFolder, TempProgramFolderSetsAndRestoresIt) {
    const fs::path before = paths::programFolder();
    fs::path inside;
    {
        TempProgramFolder folder;
        inside = folder.path();
        EXPECT_EQ(paths::programFolder(), inside);
        EXPECT_TRUE(fs::is_directory(inside));
        EXPECT_EQ(folder.file("Logs/ErrorLog.dat"), inside / "Logs" / "ErrorLog.dat");
    }
    EXPECT_EQ(paths::programFolder(), before);
    EXPECT_FALSE(fs::exists(inside));
}

TEST(Paths, JoinAndConversionsKeepEveryCharacter) {
    const QString name = QStringLiteral("Caf\u00e9 \u540d\u524d #1.raz");
    // An empty base yields the name alone, with no leading separator.
    EXPECT_EQ(paths::join({}, name), paths::toPath(name));
    EXPECT_EQ(paths::join("/srv/data", name), fs::path("/srv/data") / paths::toPath(name));
    EXPECT_EQ(paths::fromPath(paths::toPath(name)), name);

    TempProgramFolder folder;
    folder.writeFile(name, "x");
    EXPECT_TRUE(fs::exists(folder.file(name)));
    // The folder holds only the file just written, so the iterator's first entry is that file. Its
    // name must survive the round trip through the real file system with the accented and CJK
    // characters intact.
    EXPECT_EQ(paths::fromPath(fs::directory_iterator(folder.path())->path().filename()), name);
}

TEST(RenameNoReplace, MovesAFileOrFolder) {
    TempProgramFolder folder;
    folder.writeFile("a.raz", "data");
    paths::renameNoReplace(folder.file("a.raz"), folder.file("b.raz"));
    EXPECT_FALSE(fs::exists(folder.file("a.raz")));
    EXPECT_EQ(folder.readFile("b.raz"), "data");

    folder.writeFile("Old/inner.txt", "in");
    paths::renameNoReplace(folder.file("Old"), folder.file("New"));
    EXPECT_EQ(folder.readFile("New/inner.txt"), "in");
}

// The codes come from the calls below: 58 when the target exists, 53 when the source is missing,
// and 75 when the target's folder is missing. None of these failures changes either file.
TEST(RenameNoReplace, NeverReplacesAndReportsTheVbErrors) {
    TempProgramFolder folder;
    folder.writeFile("a.raz", "new");
    folder.writeFile("b.raz", "precious");
    EXPECT_EQ(errorNumberOf([&] { paths::renameNoReplace(folder.file("a.raz"), folder.file("b.raz")); }), 58);
    EXPECT_EQ(folder.readFile("a.raz"), "new");
    EXPECT_EQ(folder.readFile("b.raz"), "precious");

    int line = 0;
    try {
        // __LINE__ + 1 is the line of the renameNoReplace call below, so the check compares
        // against the call site.
        line = __LINE__ + 1;
        paths::renameNoReplace(folder.file("a.raz"), folder.file("b.raz"));
    } catch (const AppError& e) {
        EXPECT_EQ(e.line, line) << "the error carries the caller's line";
    }

    EXPECT_EQ(errorNumberOf([&] { paths::renameNoReplace(folder.file("gone.raz"), folder.file("c.raz")); }), 53);
    EXPECT_FALSE(fs::exists(folder.file("c.raz")));

    EXPECT_EQ(errorNumberOf([&] { paths::renameNoReplace(folder.file("a.raz"), folder.file("No/c.raz")); }), 75);
    EXPECT_EQ(folder.readFile("a.raz"), "new");
}

TEST(RenameNoReplace, MovesAcrossFileSystems) {
    TempProgramFolder folder;
    const fs::path other = "/dev/shm";
    struct stat here {
    }, there{};
    // The test needs /dev/shm on a different device from the temporary folder, and writable.
    // Otherwise a plain rename would be used and the copy path would go untested, so the test is
    // skipped.
    if (::stat(folder.path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev || ::access(other.c_str(), W_OK) != 0) {
        GTEST_SKIP() << "no second writable file system";
    }
    const fs::path source = folder.writeFile("a.raz", QByteArray(200000, 'z'));
    // The process id keeps concurrent test runs from colliding in the shared /dev/shm.
    const fs::path target = other / ("dovrekin-move-" + std::to_string(::getpid()) + ".raz");
    const fs::path taken = folder.writeFile("taken.raz", "keep");
    paths::renameNoReplace(source, target);
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(fs::file_size(target), 200000u);

    // The move back across file systems must also refuse an existing target, leaving both files as
    // they were.
    EXPECT_EQ(errorNumberOf([&] { paths::renameNoReplace(target, taken); }), 58);
    EXPECT_EQ(folder.readFile("taken.raz"), "keep");
    EXPECT_TRUE(fs::exists(target));
    // Only taken.raz should remain, since a.raz was moved away.
    EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary left beside the target";
    fs::remove(target);
}

TEST(CopyFile, CopiesThroughATemporaryAndHonoursOverwrite) {
    TempProgramFolder folder;
    folder.writeFile("src.raz", "source");
    paths::copyFile(folder.file("src.raz"), folder.file("dst.raz"), false);
    EXPECT_EQ(folder.readFile("dst.raz"), "source");
    EXPECT_EQ(folder.readFile("src.raz"), "source");

    folder.writeFile("src.raz", "changed");
    EXPECT_EQ(errorNumberOf([&] { paths::copyFile(folder.file("src.raz"), folder.file("dst.raz"), false); }), 58);
    EXPECT_EQ(folder.readFile("dst.raz"), "source");

    paths::copyFile(folder.file("src.raz"), folder.file("dst.raz"), true);
    EXPECT_EQ(folder.readFile("dst.raz"), "changed");

    EXPECT_EQ(errorNumberOf([&] { paths::copyFile(folder.file("none.raz"), folder.file("x.raz"), true); }), 53);
    EXPECT_EQ(errorNumberOf([&] { paths::copyFile(folder.file("src.raz"), folder.file("No/x.raz"), true); }), 75);
    // Only src.raz and dst.raz should remain after the two failed copies.
    EXPECT_EQ(entriesIn(folder.path()), 2u) << "no temporary or partial copy left";
}

TEST(CopyFile, KeepsThePermissions) {
    TempProgramFolder folder;
    const fs::path source = folder.writeFile("src.sh", "#!/bin/sh\n");
    // 0750 includes a group bit and leaves out "others", so the check cannot pass by chance on a
    // default mode.
    fs::permissions(source, fs::perms(0750));
    paths::copyFile(source, folder.file("dst.sh"), false);
    EXPECT_EQ(fs::status(folder.file("dst.sh")).permissions(), fs::perms(0750));
}

// Writing through a link replaces the file it points to: the link stays a link, and real.ini keeps
// its 0604 mode.
TEST(WriteFileAtomic, ReplacesTheTargetOfALinkAndKeepsItsMode) {
    TempProgramFolder folder;
    const fs::path real = folder.writeFile("real.ini", "old");
    fs::permissions(real, fs::perms(0604));
    fs::create_symlink(real, folder.file("link.ini"));
    paths::writeFileAtomic(folder.file("link.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.file("link.ini")));
    EXPECT_EQ(folder.readFile("real.ini"), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0604));

    paths::writeFileAtomic(folder.file("fresh.ini"), "");
    EXPECT_TRUE(fs::exists(folder.file("fresh.ini")));
    // real.ini, link.ini and fresh.ini make three; anything more is a leftover temporary.
    EXPECT_EQ(entriesIn(folder.path()), 3u) << "no temporary left";
    EXPECT_EQ(errorNumberOf([&] { paths::writeFileAtomic(folder.file("No/x.ini"), "x"); }), 75);
}

TEST(FreeDiskSpace, MeasuresTheFolderOfAFileYetToBeWritten) {
    TempProgramFolder folder;
    EXPECT_GT(paths::freeDiskSpace(folder.path()), 0u);
    // The file and its folders do not exist yet, and the call must still report space instead of
    // failing.
    EXPECT_GT(paths::freeDiskSpace(folder.file("Not/Yet/There.raz")), 0u);
}

TEST(PrivateTempFolder, IsPrivateAndTheSameForTheWholeRun) {
    const fs::path temp = paths::privateTempFolder();
    EXPECT_EQ(paths::privateTempFolder(), temp);
    ASSERT_TRUE(fs::is_directory(temp));
    // Only the owner's read, write and execute bits may be set, which means 0700.
    EXPECT_EQ(fs::status(temp).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(temp.is_absolute());
}

}  // namespace
