// The certification window's rules without the window: the HUD event, the list's cells, the
// 140 percent test, and the states of the window's commands.
#include "certification/hudevent.h"
#include "certification/ticlist.h"
#include "certification/ticstate.h"
#include "certification/typerules.h"
#include "platform/paths.h"
#include "tic_fixture.h"

namespace {

// One scenario: certifications added in order as numbers 1, 2 and so on, each with an effective
// date and an active flag; the date judged; and whether that date is the HUD event.
struct HudEventCase {
    const char* name;
    std::vector<std::pair<QDate, bool>> certifications;  // effective date, active
    QDate judged;
    bool hudEvent;
};

}  // namespace

// Reporting year 2024.
TEST_F(TicTest, TheHUDEventIsTheLatestActiveCertificationOfAYearNotBeforeTheReportingYear) {
    // Worked cases: with 2024-02-01 and 2024-11-30 only the later date is the HUD event. Two on
    // 2024-11-30 both count. 2023 is before the reporting year. In 2025 only 03-01 counts. An
    // inactive 2024-08-01 leaves 2024-05-01 as the latest. 2026-12-15 has no rival in its year.
    // 2025-01-02 belongs to another year.
    const std::vector<HudEventCase> cases{
        {"latest of the year", {{QDate(2024, 2, 1), true}, {QDate(2024, 11, 30), true}}, QDate(2024, 11, 30), true},
        {"earlier of the year", {{QDate(2024, 2, 1), true}, {QDate(2024, 11, 30), true}}, QDate(2024, 2, 1), false},
        {"two on the latest date",
         {{QDate(2024, 11, 30), true}, {QDate(2024, 11, 30), true}},
         QDate(2024, 11, 30),
         true},
        {"a year before the reporting year", {{QDate(2023, 6, 1), true}}, QDate(2023, 6, 1), false},
        {"a later year, latest of it",
         {{QDate(2025, 3, 1), true}, {QDate(2025, 1, 10), true}},
         QDate(2025, 3, 1),
         true},
        {"a later year, not latest",
         {{QDate(2025, 3, 1), true}, {QDate(2025, 1, 10), true}},
         QDate(2025, 1, 10),
         false},
        {"a later inactive one does not count",
         {{QDate(2024, 5, 1), true}, {QDate(2024, 8, 1), false}},
         QDate(2024, 5, 1),
         true},
        {"a date just typed in a year without certifications", {{QDate(2024, 5, 1), true}}, QDate(2026, 12, 15), true},
        {"the next year's certification does not count",
         {{QDate(2024, 5, 1), true}, {QDate(2025, 1, 2), true}},
         QDate(2024, 5, 1),
         true},
    };
    for (const HudEventCase& c : cases) {
        // Each case starts from an empty table, so one case's certifications never compete with
        // the next case's.
        db().execute("DELETE FROM [UnitEvents]");
        int number = 1;
        for (const auto& [date, active] : c.certifications) {
            addCertification(kUnit, date, "R", number++, active);
        }
        // 2024 is passed as the reporting year.
        EXPECT_EQ(tic::isHUDEvent(db(), unitentry::currentUnitKey(), c.judged, 2024), c.hudEvent) << c.name;
    }
}

TEST(TicRules, ListCellsReadTheTypeTheDateAndTheHUDMark) {
    // The keys are lower case, yet "R" finds its text, so the lookup ignores case. An unknown code
    // reads "(GR) Unknown", and "Status Change" passes through unchanged.
    const tic::TypeDisplays displays{{"r", "Recertification"}, {"mi", "Move In"}};
    EXPECT_EQ(tic::certTypeText(displays, "R"), "Recertification");
    EXPECT_EQ(tic::certTypeText(displays, "GR"), "(GR) Unknown");
    EXPECT_EQ(tic::certTypeText(displays, "Status Change"), "Status Change");
    EXPECT_EQ(tic::certDateText(db::Value(QDate(2024, 1, 15))), "01-15-24");
    // Only the single letter X counts as a HUD mark.
    EXPECT_TRUE(tic::hudCellMarked("X"));
    EXPECT_FALSE(tic::hudCellMarked("XX"));
    EXPECT_FALSE(tic::hudCellMarked(""));
    // Numbers gain thousands separators and two decimals; empty text stays empty, and a non-number
    // is returned as typed.
    EXPECT_EQ(tic::shownAmount("1234.5"), "1,234.50");
    EXPECT_EQ(tic::shownAmount("0"), "0.00");
    EXPECT_EQ(tic::shownAmount(""), "");
    EXPECT_EQ(tic::shownAmount("abc"), "abc");
}

TEST(TicRules, TheFirstTypeEntryByDisplayTextNamesACode) {
    // Read from a file whose code list holds two entries of one code.
    QTemporaryDir dir;
    db::Database db = db::Database::create(paths::toPath(dir.path()) / "codes.dat");
    db.execute("CREATE TABLE [Lookups] ([Type] TEXT, [Code] TEXT, [Display] TEXT)");
    // Two EVENT rows share one code in different case; the RELATE row belongs to another list.
    db.execute("INSERT INTO [Lookups] VALUES ('EVENT', 'X1', 'Zeta'), ('EVENT', 'x1', 'Alpha'), ('RELATE', 'R', 'No')");
    const tic::TypeDisplays displays = tic::eventTypeDisplays(db);
    // Ordered by display text, Alpha comes before Zeta, so X1 reads the text of the x1 entry.
    EXPECT_EQ(tic::certTypeText(displays, "X1"), "Alpha");
    EXPECT_EQ(tic::certTypeText(displays, "R"), "(R) Unknown");
}

TEST(TicRules, TheRecertificationAnswersWhetherIncomeExceeds140PercentOfTheLimit) {
    struct Case {
        const char* limit;
        const char* income;
        const char* shown;
        int option;
        const char* code;
    };
    // The shown limit is 140 percent of the limit: 30000 × 1.4 = 42,000.00. An income equal to it
    // picks option 1 (code 2), while 42000.01 exceeds it and picks option 0 (code 1). Commas in
    // the limit are read. A missing limit or income gives option -1 and code 3. A limit of 0 with
    // an income of 1 exceeds.
    const Case cases[] = {
        {"30000", "42000", "42,000.00", 1, "2"},     {"30000", "42000.01", "42,000.00", 0, "1"},
        {"10,000.00", "14000", "14,000.00", 1, "2"}, {"", "42000", "", -1, "3"},
        {"30000", "", "42,000.00", -1, "3"},         {"0", "1", "0.00", 0, "1"},
    };
    for (const Case& c : cases) {
        const tic::Test140 test = tic::test140(c.limit, c.income);
        EXPECT_EQ(test.limitText, c.shown) << c.limit << " / " << c.income;
        EXPECT_EQ(test.option, c.option) << c.limit << " / " << c.income;
        EXPECT_EQ(test.code, c.code) << c.limit << " / " << c.income;
    }
    EXPECT_TRUE(tic::typeNotices("Move In").moveInNotRequired);
    EXPECT_TRUE(tic::typeNotices("Initial").moveInNotRequired);
    // Type names match exactly, so the lower-case "move in" raises no notice.
    EXPECT_FALSE(tic::typeNotices("move in").moveInNotRequired);
    EXPECT_TRUE(tic::typeNotices("SELF").selfCertification);
    EXPECT_TRUE(tic::typeNotices("THIF").selfCertification);
}

// What each button says and allows, state by state.
TEST(TicRules, TheCommandsFollowTheWindowsState) {
    tic::TicState state;
    state.opened(true);
    tic::WindowLook look = state.look();
    EXPECT_EQ(look.editCert[0].caption, "&New Cert");
    EXPECT_EQ(look.editCert[1].caption, "&Edit Cert");
    EXPECT_TRUE(look.editCert[2].enabled);
    EXPECT_TRUE(look.sortEnabled);
    EXPECT_EQ(look.modeLine, "Select 'Edit Cert' to Modify");
    // From the opened state, button 0 starts a new certification.
    EXPECT_EQ(state.command(0), tic::TicCommand::New);

    // Adding locks the rest of the window and makes the markers blink; buttons 0 and 1 become
    // cancel and save, and button 2 does nothing.
    state.addingStarted();
    look = state.look();
    EXPECT_EQ(look.editCert[0].caption, "Cancel &New");
    EXPECT_EQ(look.editCert[1].caption, "&Save Cert");
    EXPECT_FALSE(look.editCert[2].enabled) << "no delete while adding";
    EXPECT_FALSE(look.sortEnabled) << "no sorting while adding";
    EXPECT_FALSE(look.closeEnabled);
    EXPECT_FALSE(look.editUnitEnabled);
    EXPECT_FALSE(look.listEnabled);
    EXPECT_TRUE(look.markersBlink);
    EXPECT_EQ(look.modeLine, "    Certification Mode      - ADD - ");
    EXPECT_EQ(state.command(0), tic::TicCommand::CancelNew);
    EXPECT_EQ(state.command(1), tic::TicCommand::Save);
    EXPECT_EQ(state.command(2), tic::TicCommand::None);

    // After a save, the edit tooltip and the mode line name the TIC alone.
    state.saved();
    look = state.look();
    EXPECT_EQ(look.editCert[1].toolTip, "Click to EDIT the Cert");
    EXPECT_EQ(look.modeLine, "Select 'Edit Cert' to Modify the TIC");

    state.editingStarted();
    look = state.look();
    EXPECT_EQ(look.editCert[0].caption, "Cancel &Edit");
    EXPECT_FALSE(look.editCert[2].enabled) << "no delete while editing";
    EXPECT_FALSE(look.sortEnabled) << "no sorting while editing";
    EXPECT_EQ(state.command(0), tic::TicCommand::CancelEdit);

    // A help panel rests the commands; closing it gives back what the state allows, not more.
    state.setDateHelpOpen(true);
    // With the help panel open, even the cancel button is off.
    EXPECT_FALSE(state.look().editCert[0].enabled);
    state.setDateHelpOpen(false);
    // Closing the panel gives button 1 back but not delete, which editing forbids.
    EXPECT_FALSE(state.look().editCert[2].enabled);
    EXPECT_TRUE(state.look().editCert[1].enabled);

    state.editCancelled();
    EXPECT_EQ(state.look().editCert[1].toolTip, "Click to EDIT a Cert or a Member");

    state.addingStarted();
    // Cancelling the only new certification leaves nothing to edit or delete, and the marker moves
    // beside the type; an edit then cannot start.
    state.newCancelled(false);
    look = state.look();
    EXPECT_EQ(look.modeLine, "Select 'Add Cert' for a New TIC");
    EXPECT_FALSE(look.editCert[1].enabled);
    EXPECT_FALSE(look.editCert[2].enabled) << "nothing to delete";
    EXPECT_EQ(look.markerPlace, tic::MarkerPlace::BesideType);
    state.editingStarted();
    EXPECT_EQ(state.mode(), tic::TicMode::Idle) << "nothing to edit";
}
