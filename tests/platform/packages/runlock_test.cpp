// The lock a running program holds so that the Updater can tell when it has ended.
#include "platform/runlock.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "support/temp_program_folder.h"

namespace {

TEST(RunLock, HeldWhileTheHolderLivesAndNotByProgramsItStarted) {
    TempProgramFolder folder;
    const auto lockFile = folder.file(QStringLiteral("Dovrekin.lock"));
    EXPECT_FALSE(runlock::isHeld(lockFile)) << "a missing file is not held";

    QProcess child;
    {
        runlock::Holder holder(lockFile);
        ASSERT_TRUE(holder.held());
        EXPECT_TRUE(runlock::isHeld(lockFile));
        runlock::Holder second(lockFile);
        EXPECT_FALSE(second.held()) << "a second running copy holds nothing";
        // The program starts the Updater and ends; the Updater must not keep the lock on.
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("5")});
        ASSERT_TRUE(child.waitForStarted());
    }
    EXPECT_FALSE(runlock::isHeld(lockFile));
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    runlock::Holder again(lockFile);
    EXPECT_TRUE(again.held());
    child.kill();
    child.waitForFinished();
}

}  // namespace
