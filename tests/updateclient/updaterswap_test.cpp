// A new Updater that came in a package is put in place at the next start.
#include "updateclient/updaterswap.h"

#include <gtest/gtest.h>

#include "common/updatepackage.h"
#include "support/temp_program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(UpdaterSwap, UpdaterNewReplacesTheUpdaterKeepingItsRunBit) {
    TempProgramFolder folder;
    folder.writeFile(kUpdaterProgram, "old updater");
    const fs::path fresh = folder.writeFile(kUpdaterNewProgram, "new updater");
    fs::permissions(fresh, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    EXPECT_TRUE(gInstallNewUpdater());
    EXPECT_EQ(folder.readFile(kUpdaterProgram), QByteArray("new updater"));
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_NE(fs::status(folder.file(kUpdaterProgram)).permissions() & fs::perms::owner_exec, fs::perms::none);

    EXPECT_FALSE(gInstallNewUpdater()) << "nothing to do at the start after";
    EXPECT_EQ(folder.readFile(kUpdaterProgram), QByteArray("new updater"));
}

TEST(UpdaterSwap, AnUpdaterThatCannotBeReplacedKeepsUpdaterNewForTheNextStart) {
    TempProgramFolder folder;
    fs::create_directory(folder.file(kUpdaterProgram));  // in the way: no file can take its place
    folder.writeFile(kUpdaterNewProgram, "new updater");
    EXPECT_FALSE(gInstallNewUpdater());
    EXPECT_EQ(folder.readFile(kUpdaterNewProgram), QByteArray("new updater"));
}

}  // namespace
