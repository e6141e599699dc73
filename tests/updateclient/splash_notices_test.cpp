// The start-up notices: which one a start shows by edition, State and flags, their "Do not show
// this notice again" boxes, and the buttons that close them or open their documents.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "common/globals.h"
#include "splash_fixture.h"
#include "support/layout_checks.h"

namespace {

TEST_F(SplashTest, EachStartShowsTheNoticeOfItsEditionAndState) {
    struct Case {
        const char* name;
        bool california;
        QString state;
        QString caFlag;
        QString razFlag;
        QString notice;  // the frame shown; "" none
    };
    const Case cases[] = {
        {"RAZ", false, "TX", "Display", "Display", "fraRAZNotice"},
        {"RAZ, an empty flag", false, "TX", "", "", "fraRAZNotice"},
        {"RAZ, flag in other letters", false, "TX", "Display", "nodisplay", "fraRAZNotice"},
        {"RAZ switched off", false, "TX", "Display", "NoDisplay", ""},
        {"RAZ, the California flag plays no part", false, "TX", "NoDisplay", "Display", "fraRAZNotice"},
        {"West Virginia, whatever the flags", false, "WV", "NoDisplay", "NoDisplay", "fraWVNotice"},
        {"Maryland, whatever the flags", false, "MD", "NoDisplay", "NoDisplay", "fraMDNotice"},
        {"State in small letters", false, "wv", "Display", "Display", "fraRAZNotice"},
        {"California", true, "TX", "Display", "NoDisplay", "fraCANotice"},
        {"California switched off", true, "TX", "NoDisplay", "Display", ""},
        {"California, State plays no part", true, "WV", "Display", "Display", "fraCANotice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setting("ReportingYear", "ReportPeriod", "2025");
        setting("Messaging", "NoticeFlagReset", "2019ProjectIDReset");
        setting("Parameters", "CA_MODE", c.california ? "True" : "False");
        setting("Parameters", "State", c.state);
        setting("Messaging", "CASplashNotice", c.caFlag);
        setting("Messaging", "RAZSplashNotice", c.razFlag);
        frmSplash& window = load();
        EXPECT_EQ(visibleNotices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        EXPECT_EQ(window.Timer1->isActive(), c.notice.isEmpty());
        EXPECT_EQ(window.cursor().shape(), c.notice.isEmpty() ? Qt::WaitCursor : Qt::ArrowCursor);
        if (!c.notice.isEmpty()) {
            expectNothingCutOff(window);
        }
        delete &window;
    }
}

// Each click writes at once: the general notice's box switches the California notice off with it
// but clears only its own flag; the California box only its own.
TEST_F(SplashTest, TheDoNotShowAgainBoxesWriteTheirFlagsAtEveryClick) {
    frmSplash& window = load();
    struct Click {
        int box;
        QString ca;  // the flags after the click
        QString raz;
    };
    const Click clicks[] = {
        {0, "NoDisplay", "NoDisplay"},  // the general box ticked: both notices off
        {0, "NoDisplay", "Display"},    // cleared: only the general notice back on
        {1, "NoDisplay", "Display"},    // the California box ticked
        {1, "Display", "Display"},      // cleared
        {1, "NoDisplay", "Display"},    // ticked again: the last click decides
    };
    for (const Click& c : clicks) {
        window.chkDoNotShowAgain[c.box]->click();
        EXPECT_EQ(readSetting("Messaging", "CASplashNotice"), c.ca);
        EXPECT_EQ(readSetting("Messaging", "RAZSplashNotice"), c.raz);
    }
    EXPECT_EQ(visibleNotices(), QStringList{"fraRAZNotice"}) << "the notice on screen stays";
    EXPECT_FALSE(window.Timer1->isActive());
}

// The close buttons hide their notice and start the hand-over timer; the document buttons open
// their document from the Guide folder and leave the notice open.
TEST_F(SplashTest, TheNoticeButtonsCloseOrOpenTheirDocuments) {
    program.writeFile("Guide/RAZ ver 7.6App Update Notice.pdf", "%PDF");
    program.writeFile("Guide/2018 VOVU NOTICE TO OWNERS.pdf", "%PDF");
    struct Case {
        QString state;
        bool california;
        const char* button;
        QString document;  // opened, or "" when the button closes the notice
    };
    const Case cases[] = {
        {"TX", false, "cmdCloseNotice[3]", "RAZ ver 7.6App Update Notice.pdf"},
        {"TX", false, "cmdCloseNotice[2]", ""},
        {"TX", true, "cmdCloseNotice[0]", ""},
        {"WV", false, "cmdWVCloseNotice[0]", "2018 VOVU NOTICE TO OWNERS.pdf"},
        {"WV", false, "cmdWVCloseNotice[1]", ""},
        {"MD", false, "cmdWVCloseNotice[2]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        setting("Parameters", "State", c.state);
        setting("Parameters", "CA_MODE", c.california ? "True" : "False");
        frmSplash& window = load();
        ASSERT_EQ(visibleNotices().size(), 1);
        const qsizetype opened = ui->shellOpened().size();
        window.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        if (c.document.isEmpty()) {
            EXPECT_TRUE(visibleNotices().isEmpty());
            EXPECT_TRUE(window.Timer1->isActive());
            EXPECT_EQ(ui->shellOpened().size(), opened);
        } else {
            EXPECT_EQ(visibleNotices().size(), 1);
            EXPECT_FALSE(window.Timer1->isActive());
            ASSERT_EQ(ui->shellOpened().size(), opened + 1);
            EXPECT_TRUE(ui->shellOpened().back().endsWith("Guide/" + c.document));
        }
        delete &window;
    }
}

TEST_F(SplashTest, TheScreenShotWindowOutlivesTheNotice) {
    setting("Parameters", "CA_MODE", "True");
    frmSplash& window = load();
    window.Command1->click();
    QWidget* shot = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmTechSupportScreenShot") {
            shot = top;
        }
    }
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->parentWidget(), nullptr);
    EXPECT_EQ(visibleNotices(), QStringList{"fraCANotice"});
    delete shot;
}

}  // namespace
