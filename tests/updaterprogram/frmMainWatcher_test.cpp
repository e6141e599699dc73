// The Updater's window: what it shows, that the user cannot close it, and that it installs only
// once the main program has ended.
#include "updaterprogram/frmMainWatcher.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "common/settings.h"
#include "common/updatepackage.h"
#include "platform/runlock.h"
#include "support/layout_checks.h"
#include "updater_fixture.h"

namespace {

namespace fs = std::filesystem;

// Ticks are driven by the test; the timer itself would fire only after an hour.
WatcherTiming testTiming(int waitTicks = 30) { return {3600 * 1000, waitTicks, InstallPauses{0, 0, 0}}; }

// Collects the text of each row of List1 in display order, so a test can compare the whole
// progress log against one QStringList; an empty list widget gives an empty list.
QStringList listLines(const frmMainWatcher& window) {
    QStringList lines;
    for (int row = 0; row < window.List1->count(); ++row) {
        lines << window.List1->item(row)->text();
    }
    return lines;
}

// Adds the path of the run lock file in the temporary program folder; holding it through
// runlock::Holder makes the main program count as still running.
class WatcherTest : public UpdaterTest {
protected:
    fs::path lockFile() const { return folder.file(kRunningLockFile); }
};

TEST_F(WatcherTest, ShowsItsCaptionAndFirstLineAndCannotBeClosedByTheUser) {
    settingsFile("True");
    frmMainWatcher window(testTiming());
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Veltrane Software Updater (v 1.0.3)"));
    EXPECT_EQ(listLines(window), QStringList{"Updating files. One moment please . . ."});
    EXPECT_EQ(window.size(), QSize(358, 490));
    for (const char* name : {"Frame1", "Picture1", "Label1", "Label3", "Label2", "List1", "Timer1"}) {
        EXPECT_NE(window.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(window.Label1->text(), QStringLiteral("One"));
    EXPECT_EQ(window.Label3->text(), QStringLiteral("Moment"));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("Please . . ."));
    expectNothingCutOff(window);
    // close() returns false and the window stays visible, so the window turns down a close request
    // while it waits and installs.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WatcherTest, InstallsOnlyOnceTheMainProgramHasEnded) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("a.bin"), "old a");
    stagePackage({{"a.bin", "new a"}});
    frmMainWatcher window(testTiming());
    window.show();
    {
        // While this holder keeps the lock, each tick may only wait: three ticks leave a.bin with
        // its old content and the list with just its first line.
        runlock::Holder mainProgram(lockFile());
        ASSERT_TRUE(mainProgram.held());
        for (int tick = 1; tick <= 3; ++tick) {
            window.Timer1_Timer();
        }
        EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
        EXPECT_EQ(listLines(window).size(), 1);
        EXPECT_TRUE(window.isVisible());
    }
    // The holder has gone out of scope, so the lock is free and this single tick does the whole
    // job: it installs a.bin, logs it, adds a blank line and the completion line, hides the window
    // and starts Dovrekin.
    window.Timer1_Timer();
    EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("new a"));
    EXPECT_EQ(listLines(window), (QStringList{"Updating files. One moment please . . .", "   a.bin . . .", " ",
                                              ". . . Update complete."}));
    EXPECT_FALSE(window.isVisible()) << "the Updater ends";
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
    window.Timer1_Timer();  // a tick after the end does nothing more
    EXPECT_EQ(listLines(window).size(), 4);
}

TEST_F(WatcherTest, AMainProgramThatDoesNotEndInTimeLeavesEverythingAsItWas) {
    settingsFile("True");
    folder.writeFile(QStringLiteral("a.bin"), "old a");
    stagePackage({{"a.bin", "new a"}});
    runlock::Holder mainProgram(lockFile());
    // testTiming(3) allows three waiting ticks, and the lock stays held for the whole test.
    frmMainWatcher window(testTiming(3));
    window.show();
    window.Timer1_Timer();
    window.Timer1_Timer();
    // After two ticks no message box has appeared yet; the failure message is expected only on the
    // third tick, when the allowed wait runs out.
    EXPECT_TRUE(ui->prompts().empty());
    ui->expectMsgBox(ui::vbOK, QStringLiteral("did not close"), QStringLiteral("Veltrane Update Failed"));
    window.Timer1_Timer();

    // A wait that times out installs nothing. The description and the unpacked files stay for a
    // later try, no history row is written, Failed is set to True, the main program is still
    // started and the window closes.
    EXPECT_EQ(read(QStringLiteral("a.bin")), QByteArray("old a"));
    EXPECT_TRUE(exists(kUpdateTempIni));
    EXPECT_EQ(filesIn(kDownLoadedFilesFolder), QStringList{"a.bin"});
    EXPECT_TRUE(updatesRows().empty());
    EXPECT_EQ(setting(kSettingsIni, "Failed"), QStringLiteral("True"));
    EXPECT_EQ(startedProgram(), QStringLiteral("Dovrekin"));
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
