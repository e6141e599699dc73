// System facts read from this machine: only their shape can be checked.
#include "platform/sysinfo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "support/qt_print.h"

TEST(SysInfo, ReadsTheFactsOfThisMachine) {
    EXPECT_FALSE(sysinfo::userName().isEmpty());
    EXPECT_FALSE(sysinfo::computerName().isEmpty());
    EXPECT_FALSE(sysinfo::osName().isEmpty());
    EXPECT_FALSE(sysinfo::osVersion().isEmpty());
    EXPECT_FALSE(sysinfo::cpuDescription().isEmpty());
    EXPECT_GE(sysinfo::cpuCount(), 1);
    EXPECT_GT(sysinfo::totalPhysicalMemory(), sysinfo::freePhysicalMemory());
    EXPECT_GT(sysinfo::freePhysicalMemory(), 0u);
    EXPECT_GE(sysinfo::memoryLoadPercent(), 0);
    EXPECT_LE(sysinfo::memoryLoadPercent(), 100);
    EXPECT_EQ(sysinfo::decimalSeparator(), QLatin1Char('.'));  // the tests run with the US locale
}

TEST(SysInfo, ListsThisProcessAndTheRootFileSystem) {
    QFile comm(QStringLiteral("/proc/self/comm"));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString self = QString::fromUtf8(comm.readAll()).trimmed();
    EXPECT_TRUE(sysinfo::runningProcesses().contains(self));

    const QStringList mounts = sysinfo::mountedFileSystems();
    const bool hasRoot =
        std::any_of(mounts.begin(), mounts.end(), [](const QString& m) { return m.startsWith("/ ("); });
    EXPECT_TRUE(hasRoot) << mounts.join(" | ").toStdString();
    for (const QString& m : mounts) {
        EXPECT_TRUE(m.contains(" free of ") || m.endsWith(": Network")) << m.toStdString();
    }
}

// A network share is named without asking its server anything (an unreachable server would hang
// the report); kernel file systems are left out; a local one carries its free space.
TEST(SysInfo, NetworkSharesAreListedWithoutAskingTheirServer) {
    const QStringList described = sysinfo::describeMounts({
        QStringLiteral("server:/export /mnt/no\\040such/share nfs4 rw 0 0"),
        QStringLiteral("//host/data /mnt/nowhere cifs rw 0 0"),
        QStringLiteral("proc /proc proc rw 0 0"),
        QStringLiteral("/dev/root / ext4 rw 0 0"),
        QStringLiteral("server:/export /mnt/no\\040such/share nfs4 rw 0 0"),
    });
    ASSERT_EQ(described.size(), 3) << described.join(" | ").toStdString();
    EXPECT_EQ(described[0], QStringLiteral("/mnt/no such/share (nfs4): Network"));
    EXPECT_EQ(described[1], QStringLiteral("/mnt/nowhere (cifs): Network"));
    EXPECT_TRUE(described[2].startsWith(QStringLiteral("/ (ext4): "))) << described[2].toStdString();
    EXPECT_TRUE(described[2].contains(QStringLiteral(" free of ")));
}
