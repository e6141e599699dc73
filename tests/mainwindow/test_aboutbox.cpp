// The about box opened from the home page: its HUD switch reaches the home page's HUD controls,
// and its Close re-checks the HUD data and redraws the grids.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "support/frmAbout.h"

namespace {

class AboutBox : public HomePageTest {
protected:
    // Help > About, where `option` of the HUD verify switch is clicked and the box closed.
    void chooseHUDMenu(int option) {
        ui->expectModal(ScriptedUi::shown([option](QDialog& dialog) {
            auto& about = static_cast<frmAbout&>(dialog);
            about.lblVersion_DblClick();
            about.optSetHUDVerify[option]->click();
            about.cmdOK->click();
        }));
        window().mnuHelpAbout->trigger();
    }
};

TEST_F(AboutBox, TheHUDSwitchShowsOrHidesTheHomePagesCommand) {
    setting("Parameters", "VerifyHUD", "False");
    setting("Parameters", "VerifyHUDMenu", "False");
    reportFile();
    settingsNameFile("Oak Court");
    start();
    EXPECT_FALSE(window().cmdVerifyHUD->isHidden());
    announced.clear();

    chooseHUDMenu(0);
    EXPECT_TRUE(window().mnuFileHudVerify->isVisible());
    EXPECT_EQ(window().mnuFileHudVerify->text(), "Turn HUD Auto Verify OFF");
    EXPECT_FALSE(window().lblHUDAutoVerify->isHidden());
    EXPECT_TRUE(window().cmdVerifyHUD->isHidden()) << "auto-verify is on: the manual command goes";
    EXPECT_EQ(gVerifyHUD, "ON");
    EXPECT_EQ(announced, QStringList{"HUDLocateMissing_ALL_Data"}) << "Close re-checks the HUD data";
    EXPECT_TRUE(gHUDCheckRun);

    chooseHUDMenu(1);
    EXPECT_FALSE(window().mnuFileHudVerify->isVisible());
    EXPECT_TRUE(window().lblHUDAutoVerify->isHidden());
    EXPECT_TRUE(window().cmdVerifyHUD->isHidden());
    EXPECT_EQ(readSetting("Parameters", "VerifyHUD"), "True");
    EXPECT_EQ(announced.size(), 2);
}

}  // namespace
