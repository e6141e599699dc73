// Buildings and units of the file that the report file does not know are confirmed twice each,
// with the offer to go on without being asked from the third one on; Cancel stops the run before
// anything is written.

#include "common/globals.h"
#include "process_fixture.h"

namespace {

class ReconcileTest : public ProcessTest {
protected:
    ReconcileTest() {
        addReportBuilding("CA-01");
        addReportUnit("CA-01", "101");
        stageProject();
    }

    void confirmBuilding(const QString& bin) {
        ui->expectMsgBox(ui::vbOK, "for Bin# " + bin + " which is not in", "Verify Import New Building");
        ui->expectMsgBox(ui::vbOK, "Bin# " + bin + " as a NEW BUILDING?", "Verify Import New Building");
    }
    void confirmUnit(const QString& unit, const QString& bin) {
        ui->expectMsgBox(ui::vbOK, "for Unit# " + unit + " which is not in the Veltrane report file into Bin# " + bin,
                         "Verify Import New Unit");
        ui->expectMsgBox(ui::vbOK, "Unit# " + unit + " into Bin# " + bin + " as a NEW UNIT?", "Verify Import New Unit");
    }
};

// A BIN that differs only in letter case is known; one without the dash is not. Buildings are asked
// about in BIN order; from the third unknown one on the user may go on without being asked, and No
// asks for that building as before.
TEST_F(ReconcileTest, UnknownBuildingsAreConfirmedTwiceThenTheUserMayStopBeingAsked) {
    for (const char* bin : {"CA01", "CA-05", "ca-01", "CA-04", "CA-03", "CA-06"}) {
        stageBuilding(bin);
    }
    confirmBuilding("CA-03");
    confirmBuilding("CA-04");
    ui->expectMsgBox(ui::vbNo, "imported data for 2 new buildings", "Verify Continuing Building Import");
    confirmBuilding("CA-05");
    ui->expectMsgBox(ui::vbYes, "imported data for 3 new buildings", "Verify Continuing Building Import");
    ASSERT_TRUE(process());  // neither CA-06 nor CA01 is asked about
    EXPECT_EQ(ui->prompts().size(), 8u);
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Buildings]"), QStringList{"6"});
    EXPECT_TRUE(ui->prompts()[4].text.startsWith("======= UNKNOWN BUILDING =======\n\n"));
    EXPECT_EQ(ui->prompts()[0].style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(ui->prompts()[4].style, ui::vbYesNo | ui::vbQuestion);
}

// Units of a known building and of a new one alike; once the user chose to go on without being
// asked, no unit is asked about again in the run, and units filed under another project are not
// looked at.
TEST_F(ReconcileTest, UnknownUnitsAreConfirmedTwiceThenTheUserMayStopBeingAsked) {
    stageBuilding("CA-01");
    stageUnit("CA-01", "101");
    stageUnit("CA-01", "101-A");
    stageUnit("CA-01", "102");
    stageUnit("CA-01", "103");
    stageUnit("CA-01", "104");
    stageBuilding("CA-02");
    stageUnit("CA-02", "201");
    stage("unit", {{"ProjectID", "OTHER"}, {"BIN", "CA-01"}, {"UnitNumber", "999"}});
    confirmUnit("101-A", "CA-01");
    confirmUnit("102", "CA-01");
    ui->expectMsgBox(ui::vbYes, "imported data for 2 new units", "Verify Continuing Unit Import");
    confirmBuilding("CA-02");
    ASSERT_TRUE(process());
    EXPECT_EQ(ui->prompts().size(), 7u);
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Units]"), QStringList{"7"});
}

// Cancel at any of the four confirmations ends the run: told once, nothing written, and the next
// run asks about the same buildings again.
TEST_F(ReconcileTest, CancelStopsTheRunBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        int okBefore;  // confirmations answered OK before the Cancel
    };
    const Case cases[] = {
        {"first building question", 0},
        {"second building question", 1},
        {"first unit question", 2},
        {"second unit question", 3},
    };
    stageBuilding("CA-09");
    stageUnit("CA-09", "901");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList titles = {"Verify Import New Building", "Verify Import New Building",
                                    "Verify Import New Unit", "Verify Import New Unit"};
        for (int i = 0; i < c.okBefore; ++i) {
            ui->expectMsgBox(ui::vbOK, {}, titles[i]);
        }
        ui->expectMsgBox(ui::vbCancel, {}, titles[c.okBefore]);
        ui->expectMsgBox(ui::vbOK, "No data will be imported.", "Import Canceled");
        session.XMLProcessed = true;  // from an earlier run
        EXPECT_FALSE(process());
        EXPECT_FALSE(session.XMLProcessed);
        EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Property]"), QStringList{"0"});
        EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [Buildings]"), QStringList{"0"});
        EXPECT_EQ(reportRows("SELECT COUNT(*) FROM [Buildings]"), QStringList{"1"});
    }
}

// The simple import asks no confirmation; the re-import question still comes first.
TEST_F(ReconcileTest, TheSimpleImportReconcilesNothing) {
    gXMLImportYes = true;
    stageBuilding("CA-09");
    stageUnit("CA-09", "901");
    ASSERT_TRUE(process());
    EXPECT_TRUE(ui->prompts().empty());
    EXPECT_EQ(interimRows("SELECT BldgNumber FROM [Buildings]"), QStringList{"CA-09"});
}

}  // namespace
