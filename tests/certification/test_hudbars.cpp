// What the certification window colours as missing for HUD: the bars' verdict on a certification
// as HUD's rules judge it, and the same verdict on the window's entries before a save and on the
// row the save wrote.
#include "certification/eventsave.h"
#include "certification/hudbars.h"
#include "tic_fixture.h"

namespace {

using CF = hudrules::CertField;
using MF = hudrules::MemberField;

// A recertification of the reporting year lacking nothing.
tic::HudView completeView() {
    // Every bar is off for this view; each case below changes one thing and names the bar that
    // turns on.
    tic::HudView view;
    view.typeText = "Recertification";
    view.reportingYear = true;
    view.election = 60;
    hudrules::Certification& c = view.certification;
    c[CF::EventType] = "R";
    for (CF field : {CF::LihtcQualificationDate, CF::AnnualIncome, CF::FederalMaxEligibleIncome,
                     CF::HouseholdIncomeAtMostRecentQualificationDate, CF::HouseholdSizeAtMostRecentQualificationDate,
                     CF::TenantRent, CF::UtilityAllowance, CF::NonOptionalCharges, CF::GrossRent,
                     CF::FederalMaxEligibleLIHTCRent, CF::FederalIncomeDesignation}) {
        // Any non-null value counts as entered; 1 is used for all of these.
        c[field] = 1;
    }
    for (CF field :
         {CF::FederalRentAssistanceAmount, CF::OtherNonFederalRentAssistance, CF::TotalMonthlyRentAssistance}) {
        // Zero assistance with no source is consistent and lights nothing.
        c[field] = 0;
    }
    // 2 passes; the cases show 3 as unanswered and 1 as a student household that also needs its
    // explanation.
    c[CF::AllStudentHousehold] = 2;
    for (CF field : {CF::HUDHOME, CF::HUDTaxExempt, CF::HUDAHDP}) {
        // 2 passes; for HOME, 1 needs its income status and 3 is never answered.
        c[field] = 2;
    }
    // 0 here; with 1 the first other program's income status is needed as well.
    c[CF::HUDOtherPrograms] = 0;
    c[CF::HUDTaxCredit] = 1;
    hudrules::Member head;
    // Every member field is filled with "x", so the household bar has nothing to find.
    for (int i = 0; i < hudrules::kMemberFieldCount; ++i) {
        head.values[static_cast<std::size_t>(i)] = "x";
    }
    // The head's first race and ethnicity, both needed by the household bar.
    head.firstRace = db::Value("W");
    head.firstEthnicity = db::Value("N");
    view.members.push_back(head);
    return view;
}

// One character per bar in the order household, income and rent, student and programs, other
// programs; "B" means shown, so a missing rent alone gives "-B--".
QString barsText(const tic::HudBars& bars) {
    return QString(bars.household ? 'B' : '-') + (bars.incomeRent ? 'B' : '-') + (bars.studentPrograms ? 'B' : '-') +
           (bars.otherPrograms ? 'B' : '-');
}

}  // namespace

// Both display names and codes count, but only in their exact case: "move in" and "r" are refused.
TEST(HudBars, TheTypesAndTheYearHUDAsksAbout) {
    for (const char* type : {"Move In", "Transfer In", "Interim", "Recertification", "THIF", "Initial", "MI", "TI",
                             "IR", "R", "SELF", "IC"}) {
        EXPECT_TRUE(tic::isHudReportedType(type)) << type;
    }
    for (const char* type : {"Move Out", "Transfer Out", "MO", "TO", "", "move in", "r"}) {
        EXPECT_FALSE(tic::isHudReportedType(type)) << type;
    }
    // A four-digit-year date inside the year counts, and so does the bare year; a two-digit year,
    // an empty date, an empty year or another year does not.
    const struct {
        const char* date;
        const char* year;
        bool in;
    } years[] = {{"06-30-2024", "2024", true},
                 {"06-30-24", "2024", false},
                 {"", "2024", false},
                 {"2024", "2024", true},
                 {"", "", false},
                 {"06-30-2025", "2024", false}};
    for (const auto& y : years) {
        EXPECT_EQ(tic::inReportingYear(y.date, y.year), y.in) << y.date << " in " << y.year;
    }
}

// Each bar: household, income and rent, student and programs, "e. Other Programs".
TEST(HudBars, EachBarStandsForTheDataOfItsTab) {
    using Change = std::function<void(tic::HudView&)>;
    // Makes a change that sets one certification field to value.
    const auto set = [](CF field, db::Value value) {
        return Change([field, value](tic::HudView& v) { v.certification[field] = value; });
    };
    const struct {
        const char* name;
        Change change;
        const char* bars;
    } cases[] = {
        {"nothing lacking", [](tic::HudView&) {}, "----"},
        {"no rent", set(CF::TenantRent, {}), "-B--"},
        {"a zero rent is a rent", set(CF::TenantRent, 0), "----"},
        {"no qualification date: the head's own colour tells", set(CF::LihtcQualificationDate, {}), "----"},
        {"an amount of assistance without its source", set(CF::FederalRentAssistanceAmount, 125), "-B--"},
        {"a source without an amount, whatever the year",
         [](tic::HudView& v) {
             v.certification[CF::SourcesOfFederalRentAssistance] = "5";
             v.reportingYear = false;
         },
         "-B--"},
        {"a source of 0.00 is none", set(CF::SourcesOfFederalRentAssistance, "0.00"), "----"},
        {"the designation under income averaging",
         [](tic::HudView& v) {
             v.election = 99;
             v.certification[CF::FederalIncomeDesignation] = db::Value();
         },
         "-B--"},
        {"no designation under 40/60", set(CF::FederalIncomeDesignation, {}), "----"},
        {"a self-certification needs only its last income certification",
         [](tic::HudView& v) {
             v.typeText = "SELF";
             v.certification[CF::EventType] = "SELF";
             v.certification[CF::AnnualIncome] = db::Value();
         },
         "-B--"},
        {"the student question unanswered", set(CF::AllStudentHousehold, 3), "--B-"},
        {"a student household without its explanation", set(CF::AllStudentHousehold, 1), "--B-"},
        {"HOME without its income status", set(CF::HUDHOME, 1), "--B-"},
        {"HOME never answered", set(CF::HUDHOME, 3), "--B-"},
        {"an other program without its income status",
         [](tic::HudView& v) {
             v.certification[CF::HUDOtherPrograms] = 1;
             v.certification.firstOtherProgramIncomeStatus = db::Value();
         },
         "--BB"},
        {"a member without a date of birth", [](tic::HudView& v) { v.members[0][MF::DateOfBirth] = db::Value(); },
         "B---"},
        {"a member without an ethnicity", [](tic::HudView& v) { v.members[0].firstEthnicity.reset(); }, "B---"},
        {"another year: only the household and a lone source",
         [](tic::HudView& v) {
             v.reportingYear = false;
             v.certification[CF::TenantRent] = db::Value();
             v.certification[CF::AllStudentHousehold] = 3;
             v.members[0][MF::LastName] = "";
         },
         "B---"},
        {"a household leaving is asked nothing",
         [](tic::HudView& v) {
             v.typeText = "Move Out";
             v.certification[CF::TenantRent] = db::Value();
             v.members[0][MF::LastName] = "";
         },
         "----"},
        {"nor is a type HUD does not know",
         [](tic::HudView& v) {
             v.typeText = "recertification";
             v.certification[CF::TenantRent] = db::Value();
         },
         "----"},
    };
    for (const auto& c : cases) {
        // A fresh view each time, so changes do not pile up from case to case.
        tic::HudView view = completeView();
        c.change(view);
        EXPECT_EQ(barsText(tic::judgeHudBars(view)), c.bars) << c.name;
    }
}

// Judges the entries before the save and the row read back after it, and expects the same verdict.
class HudBarsSaved : public TicTest {
public:
    void SetUp() override {
        TicTest::SetUp();
        // One stored R certification with a head whose fields are filled, so the household bar
        // stays off.
        stored = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
        const auto ann = addMember(stored, "1111", 1, true, "Ames", "Ann");
        db().execute("UPDATE [Member] SET [DateOfBirth] = '1980-01-02', [FullTimeStudent] = 2, [Disabled] = 'ND'");
        addCode("Race", ann, "W");
        addCode("Ethnicities", ann, "N");
        // The save context points at the stored row, with election 60 and reporting year 2024.
        context.stored = stored;
        context.setAsideElection = 60;
        context.reportingYear = 2024;
    }

    // Entries as typed in the window: amounts with thousands separators and two decimals, dates as
    // MM-dd-yyyy.
    static tic::CertificationEntries completeEntries() {
        tic::CertificationEntries e;
        e.typeText = "Recertification";
        e.typeCode = "R";
        e.eventDate = "06-01-2024";
        e.moveInDate = "01-01-2020";
        e.numOccupants = "1";
        e.totalIncome = "30,000.00";
        e.incomeLimit = "40,000.00";
        e.incomeAtMoveIn = "25,000.00";
        e.hhSizeAtMoveIn = "1";
        e.federalIncomeDesignation = "60";
        e.rent = "700.00";
        e.utility = "50.00";
        e.nonOptional = "0.00";
        e.grossRent = "750.00";
        e.rentLimit = "900.00";
        e.fedRentAssist = "0.00";
        e.otherNonFedRentAssist = "0.00";
        e.rentTotalAssistance = "0.00";
        // The student answer is numbered differently from the stored field: here 1 passes, 0 is a
        // student household without its explanation, and kNone is unanswered.
        e.student = 1;
        e.unitType = 0;
        // Other program box 0 is checked and needs no status; box 1 is HOME.
        e.otherProgram[0] = true;
        return e;
    }

    // The bars of the entries before the save, and of the row after it.
    std::pair<QString, QString> judgeBeforeAndAfterSave(const tic::CertificationEntries& e) {
        // Builds the view from the entries without writing anything.
        std::optional<tic::HudView> before = tic::enteredHudView(db(), e, context);
        EXPECT_TRUE(before);
        // Both views are judged as in the reporting year, so the year cannot explain a difference.
        before->reportingYear = true;
        const tic::SaveResult saved = tic::mEventSave(db(), e, context);
        std::optional<tic::HudView> after = tic::storedHudView(db(), saved.saved);
        EXPECT_TRUE(after);
        // Type text and election are set from the entries and the context, so both views are
        // judged on the same type and election.
        after->typeText = e.typeText;
        after->election = context.setAsideElection;
        after->reportingYear = true;
        // The next call in the same test works from the row this save wrote.
        context.stored = saved.saved;
        return {barsText(tic::judgeHudBars(*before)), barsText(tic::judgeHudBars(*after))};
    }

    unitentry::CertificationKey stored;
    tic::SaveContext context;
};

TEST_F(HudBarsSaved, TheEntriesAndTheRowTheySaveLackTheSame) {
    using Change = std::function<void(tic::CertificationEntries&)>;
    const struct {
        const char* name;
        Change change;
        const char* bars;
    } cases[] = {
        {"nothing lacking", [](tic::CertificationEntries&) {}, "----"},
        {"rent left empty", [](tic::CertificationEntries& e) { e.rent.clear(); }, "-B--"},
        {"a rent that is no number", [](tic::CertificationEntries& e) { e.rent = ","; }, "-B--"},
        {"assistance without its source", [](tic::CertificationEntries& e) { e.fedRentAssist = "125.00"; }, "-B--"},
        {"assistance of 0.0", [](tic::CertificationEntries& e) { e.fedRentAssist = "0.0"; }, "----"},
        {"a source without assistance", [](tic::CertificationEntries& e) { e.sourceOfFedRentAssist = "5"; }, "-B--"},
        {"a move-in's qualification figures are its own now",
         [](tic::CertificationEntries& e) {
             e.typeText = "Move In";
             e.typeCode = "MI";
             e.incomeAtMoveIn.clear();
             e.hhSizeAtMoveIn.clear();
         },
         "----"},
        {"a self-certification without its last income certification",
         [](tic::CertificationEntries& e) {
             e.typeText = "SELF";
             e.typeCode = "SELF";
             e.totalIncome.clear();
         },
         "-B--"},
        {"the student question unanswered", [](tic::CertificationEntries& e) { e.student = tic::kNone; }, "--B-"},
        {"a student household without its explanation", [](tic::CertificationEntries& e) { e.student = 0; }, "--B-"},
        {"HOME without its income status", [](tic::CertificationEntries& e) { e.otherProgram[1] = true; }, "--B-"},
        {"HOME with its income status",
         [](tic::CertificationEntries& e) {
             e.otherProgram[1] = true;
             e.homeIncomeStatus = 2;
         },
         "----"},
    };
    for (const auto& c : cases) {
        tic::CertificationEntries e = completeEntries();
        c.change(e);
        const auto [before, after] = judgeBeforeAndAfterSave(e);
        EXPECT_EQ(before, c.bars) << c.name;
        // The stored row must lack exactly what the entries lacked.
        EXPECT_EQ(after, before) << c.name;
    }
}

// A stored CDBG program for the certification, with HUDOtherPrograms set to 1.
TEST_F(HudBarsSaved, OtherProgramsTheSaveDropsAreGoneAlready) {
    db().execute(
        "INSERT INTO [OtherProgram] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], "
        "[EventType], [EventNumber], [NameOfTheProgram]) VALUES ('TX-P1', ?, ?, 'TX', ?, ?, 'R', 1, 'CDBG')",
        {prop, kBin, kUnit, db::Value(stored.eventDate)});
    db().execute("UPDATE [UnitEvents] SET [HUDOtherPrograms] = 1");
    tic::CertificationEntries e = completeEntries();
    // Checking box 4 with no income status lights both programs bars before the save.
    e.otherProgram[4] = true;
    EXPECT_EQ(judgeBeforeAndAfterSave(e).first, "--BB") << "its income status missing";
    // With deleteOtherPrograms set and the box unchecked, the save drops the program, and the
    // verdict before the save already leaves it out.
    context.deleteOtherPrograms = true;
    e.otherProgram[4] = false;
    const auto [before, after] = judgeBeforeAndAfterSave(e);
    EXPECT_EQ(before, "----");
    EXPECT_EQ(after, before);
}
