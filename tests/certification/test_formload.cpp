// The form's load: each mode shows its frames whole, and the code rows the form needs are added
// to a file that lacks them, once.
#include <QPushButton>

#include "certification/frmUnitsCAAdd.h"
#include "common/globals.h"
#include "entry_fixture.h"
#include "support/layout_checks.h"

namespace {

// Needs nothing beyond EntryTest.
class FormLoad : public EntryTest {};

TEST_F(FormLoad, EveryModeShowsItsCaptionsWhole) {
    const unitentry::CertificationKey cert = addCertification(kUnit, QDate(2024, 5, 1), "MI", 1);
    // A certification and its head, so the edit modes have a row to load.
    useMember(addMember(cert, "1234", 1, true, "Ames", "Ann"), true);
    gNewCertification = true;
    // Each of the five modes is shown once and cancelled.
    for (const QString mode : {"UnitNew", "UnitEdit", "EventNew", "MemberNew", "MemberEdit"}) {
        SCOPED_TRACE(mode.toStdString());
        showForm(mode, [](frmUnitsCAAdd& form) {
            // Checks that no caption on the shown form is cut off.
            expectNothingCutOff(form);
            form.cmdOKCancel[1]->click();
        });
    }
}

TEST_F(FormLoad, TheCodeRowsTheFormNeedsAreAddedOncePerFile) {
    // Remove the MT code row and flag Move Out as California, so the load has something to
    // restore.
    db().execute("DELETE FROM [Lookups] WHERE [Type] = 'DISABLED' AND [Code] = 'MT'");
    db().execute("UPDATE [Lookups] SET [CA] = ? WHERE [Display] = 'Move Out'", {true});
    // Shown twice: the second load must not add another row.
    for (int showing = 0; showing < 2; ++showing) {
        showForm("UnitNew", [](frmUnitsCAAdd& form) { form.cmdOKCancel[1]->click(); });
    }
    // Exactly one MT row, with a null Display, after both loads.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Lookups] WHERE [Type] = 'DISABLED' AND [Code] = 'MT' AND [Display] IS NULL"),
              1);
    // The load clears the California flag on Move Out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Lookups] WHERE [Display] = 'Move Out' AND [CA] <> 0"), 0);
}

}  // namespace
