// The home page's blinking markers: they blink where they stand and move nothing else on the page,
// so that a click lands where the user aimed it.
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "homepage_fixture.h"

namespace {

// Where each control stands in the window.
std::vector<QRect> placesOf(frmMain& w, const std::vector<QWidget*>& controls) {
    QCoreApplication::processEvents();
    std::vector<QRect> places;
    for (const QWidget* control : controls) {
        places.emplace_back(control->mapTo(&w, QPoint(0, 0)), control->size());
    }
    return places;
}

TEST_F(HomePageTest, TheVerifyHudFrameBlinksWithoutMovingThePage) {
    ReportRows(reportFile()).property("Birch Row", "40/60");
    settingsNameFile("Oak Court");
    setting("Parameters", "VerifyHUD", "False");  // auto-verify off: the button and its frame are shown
    setting("Parameters", "VerifyHUDMenu", "True");
    start();
    window().show();
    frmMain& w = window();
    ASSERT_TRUE(w.cmdVerifyHUD->isVisible());
    ASSERT_TRUE(w.Timer2->isActive());
    const std::vector<QWidget*> controls = {w.cmdVerifyHUD, w.lblHUDReportYear, w.txtHUDYear,
                                            w.fraBuildings, w.fraUnits,         w.cmdBuilding[0]};
    const std::vector<QRect> before = placesOf(w, controls);
    for (int tick = 0; tick < 3; ++tick) {
        const bool frameShown = w.Shape1->isVisible();
        w.Timer2_Timer();
        EXPECT_NE(w.Shape1->isVisible(), frameShown) << "tick " << tick;
        EXPECT_EQ(placesOf(w, controls), before) << "tick " << tick;
    }

    w.mnuFileHudVerify->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.lblHUDAutoVerify->isVisible());
    EXPECT_FALSE(w.cmdVerifyHUD->isVisible());
    EXPECT_EQ(placesOf(w, {w.lblHUDReportYear, w.fraBuildings}), (std::vector<QRect>{before[1], before[3]}));
    w.hide();
}

}  // namespace
