// Whether the whole-file verification is due, and its start through the maintenance dialog.
#include <QStringList>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "hud_fixture.h"
#include "platform/paths.h"
#include "verification/hudverification.h"

namespace {

// Each test works on one report file `f` in the fixture's folder. The announce handler stands in
// for the maintenance dialog, so a call to gHUDValidationWarnUser that shows the dialog also runs
// the verification and leaves its trace in `shown` and `checkRunWhileShown`.
class WarnUser : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The maintenance dialog as the program shows it: its task runs the verification.
        setAnnounceHandler([this] {
            shown << gAnnounceMode;
            // This is read before the verification runs, so it holds gHUDCheckRun as it was while
            // the dialog was up.
            checkRunWhileShown = gHUDCheckRun;
            RecordingView view;
            mHUDLocateMissing_ALL_Data(view);
        });
        gDBFullPath = paths::fromPath(f.path());
    }
    void TearDown() override {
        // The handler captures `this`, so clearing it keeps a later announcement from calling into
        // a destroyed fixture.
        setAnnounceHandler({});
        HudTest::TearDown();
    }

    HudFile f{folder};
    QStringList shown;
    // Starts true, so a dialog that never shows fails the check that expects false.
    bool checkRunWhileShown = true;
};

TEST_F(WarnUser, NothingIsDueWithoutAReportFile) {
    f.property("Oak");
    // Two cases are tried: an empty path, and a path in the folder other than f's file. Neither
    // counts as a report file here.
    for (const QString& path : {QString(), paths::fromPath(folder.path() / "NOTSET.raz")}) {
        gDBFullPath = path;
        EXPECT_FALSE(gHUDValidationWarnUser());
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(WarnUser, NothingIsDueWhenEveryPropertyIsVerified) {
    f.property("Oak", {{"HUDVerifyRan", true}});
    gHUDCheckRun = false;
    EXPECT_FALSE(gHUDValidationWarnUser());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(gHUDCheckRun) << "left as it was";
}

TEST_F(WarnUser, AFileWithAHawaiiBondPropertyIsNeverVerifiedHere) {
    f.property("Oak");
    // Kona is verified and Oak is not, yet nothing is due: one property with HI_BOND_RHTF set is
    // enough to rule out the whole file.
    f.property("Kona", {{"HI_BOND_RHTF", true}, {"HUDVerifyRan", true}});
    EXPECT_FALSE(gHUDValidationWarnUser());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(WarnUser, RunsTheVerificationOfEveryPropertyOnceThroughTheDialog) {
    const int oak = f.property("Oak");
    const int elm = f.property("Elm");
    gHUDCheckRequested = true;

    EXPECT_TRUE(gHUDValidationWarnUser());
    EXPECT_EQ(shown, QStringList{"HUDLocateMissing_ALL_Data"});
    EXPECT_FALSE(checkRunWhileShown);
    EXPECT_TRUE(gHUDCheckRun);
    EXPECT_TRUE(f.verifyRan(oak));
    EXPECT_TRUE(f.verifyRan(elm));

    // Both properties are now marked verified, so the second call finds nothing due and the dialog
    // is not shown again.
    EXPECT_FALSE(gHUDValidationWarnUser()) << "all verified now";
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(WarnUser, OnlyTheCurrentPropertyWhenNoWholeFileCheckIsRequested) {
    const int oak = f.property("Oak");
    const int elm = f.property("Elm");
    gHUDCheckRequested = false;
    // Only Elm, the current property, is verified, so Oak stays due and the next call shows the
    // dialog a second time.
    gPropNumber = elm;

    EXPECT_TRUE(gHUDValidationWarnUser());
    EXPECT_FALSE(f.verifyRan(oak));
    EXPECT_TRUE(f.verifyRan(elm));
    EXPECT_TRUE(gHUDValidationWarnUser()) << "the other property is still due";
    EXPECT_EQ(shown.size(), 2);
}

// The California edition verifies nothing here; the grids are refreshed all the same.
TEST_F(WarnUser, CaliforniaShowsNoDialogButAsksForTheGridsAgain) {
    const int oak = f.property("Oak");
    gCAMode = true;
    EXPECT_TRUE(gHUDValidationWarnUser());
    EXPECT_TRUE(gHUDCheckRun);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(f.verifyRan(oak));
}

}  // namespace
