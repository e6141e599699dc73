// The texts under which the verification's shared procedures enter the call trail and report an
// error they have no message of their own for.
#include <functional>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "hud_fixture.h"
#include "platform/paths.h"
#include "verification/hudverification.h"

namespace {

class TrapTexts : public HudTest {};

TEST_F(TrapTexts, AnUnforeseenErrorIsReportedUnderTheProceduresOwnTexts) {
    struct Case {
        const char* entry;  // the call-trail entry: module and procedure
        const char* module;
        const char* procedure;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Global.bas : Sub gHUDValidationWarnUser : ", "Global.bas", "Sub gHUDValidationWarnUser",
         [] { gHUDValidationWarnUser(); }},
        {"Global.bas : Public Sub gHUDLocateMissing_EVENT_Data : ", "Global.bas",
         "Public Sub gHUDLocateMissing_EVENT_Data", [] { gHUDLocateMissing_EVENT_Data(); }},
    };
    HudFile f(folder);
    const int prop = f.property("Oak");
    f.building(prop, kBin1);
    f.unit(prop, kBin1, "101");
    f.certification(prop, kBin1, "101", "2024-06-01");
    // A column both procedures read or write is missing: an error neither has a message for.
    f.execute("ALTER TABLE [Property] RENAME COLUMN [HUDVerifyRan] TO [VerifiedOnce]");
    gDBFullPath = paths::fromPath(f.path());
    gPropNumber = prop;
    gBldgNumber = kBin1;
    gUnitID = "101";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        ui->expectMsgBox(ui::vbOK, "An unexpected", "Program Error Intercepted");
        c.run();
        const modZizeVedi::State& trap = modZizeVedi::state();
        ASSERT_EQ(trap.fsTrailSnapshot.size(), 2);
        EXPECT_TRUE(trap.fsTrailSnapshot[1].contains(c.entry)) << trap.fsTrailSnapshot[1].toStdString();
        EXPECT_EQ(trap.fsErr[0].module, QString(c.module));
        EXPECT_EQ(trap.fsErr[0].procedure, QString(c.procedure));
        EXPECT_EQ(trap.fsLevel, 0) << "the entry left the trail";
    }
}

}  // namespace
