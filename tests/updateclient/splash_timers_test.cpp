// The start-up window's timers, the hand-over to the main window, the progress display, the
// remote-support link and the user's Close.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "common/globals.h"
#include "mainwindow/frmMain.h"
#include "platform/paths.h"
#include "splash_fixture.h"

namespace {

// The main window opens on the second tick, once, with the report file the settings name; the
// start-up window is gone by then.
TEST_F(SplashTest, TheMainWindowFollowsOnTheSecondTick) {
    reportFile("Oak Court");
    nameReportFile("Oak Court");
    frmSplash& window = load();
    window.cmdCloseNotice[2]->click();
    ASSERT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), drivenTiming().tick);

    window.Timer1_Timer();
    EXPECT_EQ(frmMain::instance(), nullptr) << "the first tick does nothing";
    EXPECT_TRUE(window.isVisible());

    window.Timer1_Timer();
    ASSERT_NE(frmMain::instance(), nullptr);
    frmMain* main = frmMain::instance();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->datProperty.databaseName().endsWith("Oak Court.raz"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer1->isActive());
    runDeferredDeletes();
    EXPECT_EQ(splash(), nullptr) << "the start-up window is released";
    EXPECT_EQ(frmMain::instance(), main) << "shown once";
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(ui->prompts().empty());
}

// Started again after a tick (a notice closed after the timer had ticked once): the counter is not
// reset, so the next tick hands over.
TEST_F(SplashTest, TheTickCounterIsNeverReset) {
    setting("Parameters", "FileName", "NOTSET");
    frmSplash& window = load();
    window.Timer1_Timer();
    EXPECT_EQ(window.tickCount(), 1);
    ui->expectMsgBox(ui::vbCancel, "first time");
    window.cmdCloseNotice[2]->click();
    window.Timer1_Timer();
    EXPECT_NE(frmMain::instance(), nullptr);
}

TEST_F(SplashTest, TheStatusLineBlinks) {
    frmSplash& window = load();
    window.cmdCloseNotice[2]->click();
    ASSERT_TRUE(window.lblNotice->isVisible());
    window.Timer2_Timer();
    EXPECT_FALSE(window.lblNotice->isVisible());
    window.Timer2_Timer();
    EXPECT_TRUE(window.lblNotice->isVisible());
}

// The user's Close (during the start or while a notice waits) ends the program after the shut-down
// line; an unload by the program itself (the hand-over) does not.
TEST_F(SplashTest, TheUsersCloseEndsTheProgram) {
    for (bool noticeOpen : {true, false}) {
        SCOPED_TRACE(noticeOpen ? "a notice open" : "waiting for the hand-over");
        programEnds = 0;
        frmSplash& window = load();
        if (!noticeOpen) {
            window.cmdCloseNotice[2]->click();
        }
        window.Form_QueryUnload(1);
        EXPECT_EQ(programEnds, 0) << "not closed by the user";

        window.Form_QueryUnload(0);
        EXPECT_EQ(programEnds, 1);
        EXPECT_TRUE(window.ending());
        EXPECT_EQ(window.lblNotice->text(), "Shutting Down . . .   One Moment Please . . .");
        EXPECT_TRUE(window.fraRAZNotice->isHidden()) << "the line is not covered";
        EXPECT_FALSE(window.Timer1->isActive());
        EXPECT_FALSE(window.Timer2->isActive());
        EXPECT_FALSE(window.isVisible());
        window.Timer1_Timer();
        window.Timer1_Timer();
        EXPECT_EQ(frmMain::instance(), nullptr) << "nothing runs after the end";
        delete &window;
    }
}

TEST_F(SplashTest, ClosingFromCodeIsNoShutDown) {
    frmSplash& window = load();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(programEnds, 0);
    EXPECT_NE(window.lblNotice->text(), "Shutting Down . . .   One Moment Please . . .");
}

// The bar and the percentage follow the transfer; a percent above the total leaves both as they were.
TEST_F(SplashTest, ProgressShowsThePercentDone) {
    frmSplash& window = load();
    window.mUpdateProgress(40, 100);
    EXPECT_EQ(window.pb->value(), 40);
    EXPECT_EQ(window.pb->maximum(), 100);
    EXPECT_EQ(window.lblPercent->text(), "40 %");
    window.mUpdateProgress(140, 100);
    EXPECT_EQ(window.pb->value(), 40);
    EXPECT_EQ(window.lblPercent->text(), "40 %");
}

TEST_F(SplashTest, TheSupportLinkAsksThenStartsTheSessionAndEndsTheProgram) {
    setting("Support", "RemoteSupportPage", "https://support.example.org/session");
    frmSplash& window = load();
    ui->expectMsgBox(ui::vbNo, "This will allow Veltrane support to access your computer", "Verify Access");
    window.Label9_Click();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(ui->shellOpened().isEmpty());
    EXPECT_EQ(visibleNotices(), QStringList{"fraRAZNotice"});

    ui->expectMsgBox(ui::vbYes, "Selecting Yes will automatically shut down the Veltrane software.", "Verify Access");
    window.Label8_Click();
    EXPECT_EQ(ui->shellOpened(), QStringList{"https://support.example.org/session"});
    EXPECT_EQ(programEnds, 1);
    const Prompt& question = ui->prompts().back();
    EXPECT_EQ(question.buttons(), ui::vbYesNo);
    EXPECT_EQ(question.icon(), ui::vbQuestion);
    EXPECT_EQ(question.text.count("\r\n\r\n"), 4);
}

}  // namespace
