// Rules of the certification form's sections and household that need no window: what the entry
// boxes let through, the 140 percent answer, the rent sums, the income statuses, the set-aside
// election, a stored certification's answers, the member rows and the member detail.
#include <gtest/gtest.h>

#include <QHash>

#include "certification/inputrules.h"
#include "certification/memberchecks.h"
#include "certification/memberdetail.h"
#include "certification/rentrules.h"
#include "certification/sectionrules.h"
#include "certification/sectionvalues.h"

using tic::InputRule;

// Each case pairs a rule, a text and whether fitsInputRule lets it through. The table shows the
// rules judge which characters appear and where, not whether the text reads as a value: "1/-/"
// fits Date, ",," fits Amount and "..." fits Percentage. Dots in a date, a minus or a blank in an
// Amount, a second point in Amount or SignedAmount, and a percent sign are refused. The empty text
// fits.
TEST(SectionInputs, EachBoxLetsThroughWhatItsKindOfValueHolds) {
    const struct {
        InputRule rule;
        const char* text;
        bool fits;
    } cases[] = {
        {InputRule::Date, "12/31/2024", true},   {InputRule::Date, "12-31-2024", true},
        {InputRule::Date, "1/-/", true},         {InputRule::Date, "12.31.2024", false},
        {InputRule::Date, "Dec 31", false},      {InputRule::Count, "12", true},
        {InputRule::Count, "1.", false},         {InputRule::Count, "-1", false},
        {InputRule::Amount, "1,250.00", true},   {InputRule::Amount, ",,", true},
        {InputRule::Amount, "1.2.", false},      {InputRule::Amount, "-5", false},
        {InputRule::Amount, "12a", false},       {InputRule::Amount, "1 200", false},
        {InputRule::SignedAmount, "-5-", true},  {InputRule::SignedAmount, "-1,2.5", true},
        {InputRule::SignedAmount, "1..", false}, {InputRule::Percentage, "...", true},
        {InputRule::Percentage, "62.5", true},   {InputRule::Percentage, "5%", false},
        {InputRule::Amount, "", true},
    };
    for (const auto& c : cases) {
        // The text follows the check so a failing case names its input; fromLatin1 is enough
        // because every case text is plain ASCII.
        EXPECT_EQ(tic::fitsInputRule(c.rule, QString::fromLatin1(c.text)), c.fits) << c.text;
    }
}

// acceptsInput judges the whole proposed text against the current one, so a paste gets the same
// answer as typing. The cases show two ways through. A text made only by deleting characters from
// the current one passes, even if it breaks the rule or the length: "ab" to "a" under Count,
// "10,000.00" to "10,000.0" under a limit of 8. Any other text must fit the rule and hold at most
// max characters: "abc" over "1,250.00" is shorter yet refused, and "62.5" is refused by a limit
// of 3.
TEST(SectionInputs, APasteBringsNothingTypingCouldNotAndDeletingAlwaysWorks) {
    const struct {
        InputRule rule;
        int max;
        const char* current;
        const char* proposed;
        bool accepted;
    } cases[] = {
        {InputRule::Amount, 10, "", "1234.50", true},             // typed or pasted alike
        {InputRule::Amount, 10, "", "12abc", false},              // pasted letters
        {InputRule::Amount, 10, "1,250.00", "abc", false},        // a paste over the whole text
        {InputRule::Amount, 10, "1,250.00", "1,250.00.", false},  // a second point
        {InputRule::Amount, 8, "1234567", "12345678", true},
        {InputRule::Amount, 8, "12345678", "123456789", false},  // longer than typing may make it
        {InputRule::Amount, 8, "10,000.00", "10,000.0", true},   // a stored value shown longer may shrink
        {InputRule::Amount, 8, "10,000.00", "10,000.005", false},
        {InputRule::Amount, 10, "-50.00", "50.00", true},  // what the rule refuses may still be deleted
        {InputRule::Amount, 10, "-50.00", "-50.001", false},
        {InputRule::Count, 2, "ab", "a", true},
        {InputRule::Count, 2, "12", "1x", false},  // same length: no deletion
        {InputRule::Percentage, 3, "62.", "62.5", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tic::acceptsInput(c.rule, c.max, QString::fromLatin1(c.current), QString::fromLatin1(c.proposed)),
                  c.accepted)
            << c.current << " -> " << c.proposed;
    }
}

// answer140 multiplies the limit by 1.4 for the label, e.g. 30000 gives "42,000.00". An income
// above that figure picks option 0 and code "1" (42000.01). An equal or lower one picks option 1
// and code "2" (14000 against 14,000.00). A blank income, or a limit that is blank or no number,
// picks kNone and "3", and such a limit leaves the label empty. An income with letters or only a
// comma leaves the answer unchanged, but the label is still worked out from the limit.
TEST(SectionRules, The140PercentAnswer) {
    const struct {
        const char* limit;
        const char* income;
        const char* lbl140;
        bool change;
        int option;
        const char* code;
    } cases[] = {
        {"10000", "14000.01", "14,000.00", true, 0, "1"},
        {"10000", "14000", "14,000.00", true, 1, "2"},
        {"30,000.00", "42,000.00", "42,000.00", true, 1, "2"},
        {"30000", "42000.01", "42,000.00", true, 0, "1"},
        {"50000", "70,000.01", "70,000.00", true, 0, "1"},
        {"", "42000", "", true, tic::kNone, "3"},
        {"30000", "", "42,000.00", true, tic::kNone, "3"},
        {"abc", "42000", "", true, tic::kNone, "3"},  // a limit that is no number: no figure
        {",", "42000", "", true, tic::kNone, "3"},
        {"30000", "abc", "42,000.00", false, tic::kNone, ""},  // letters in the income: the answer stays
        {"30000", ",", "42,000.00", false, tic::kNone, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " / " + c.income);
        const tic::Answer140 answer = tic::answer140(QString::fromLatin1(c.limit), QString::fromLatin1(c.income));
        EXPECT_EQ(answer.lbl140, QString::fromLatin1(c.lbl140));
        EXPECT_EQ(answer.changeAnswer, c.change);
        // Option and code are asserted only when the answer changes; the unchanged cases check
        // nothing about them.
        if (c.change) {
            EXPECT_EQ(answer.option, c.option);
            EXPECT_EQ(answer.code, QString::fromLatin1(c.code));
        }
    }
}

// grossRentText adds rent, utility and other charges, rounds to two places and groups thousands.
// "1234.5" plus "25" gives "1,259.50", and "99.999" rounds up to "100.00". A negative part
// subtracts: -50 plus 75 gives "25.00". Blank parts and parts that are no number add 0, so three
// blanks give "0.00".
TEST(SectionRules, RentSums) {
    const struct {
        const char* rent;
        const char* utility;
        const char* charges;
        const char* gross;
    } gross[] = {
        {"", "", "", "0.00"},          {"1234.5", "", "25", "1,259.50"},
        {"99.999", "", "", "100.00"},  {"-50", "75", "", "25.00"},
        {"1,200", "", "", "1,200.00"}, {",", "-", "10", "10.00"},  // parts that are no number count nothing
    };
    for (const auto& c : gross) {
        EXPECT_EQ(tic::grossRentText(c.rent, c.utility, c.charges), QString::fromLatin1(c.gross)) << c.rent;
    }
    // assistanceTotalText sums its two texts the same way: 250 plus 75.5 gives "325.50", and a
    // lone "." counts as 0.
    EXPECT_EQ(tic::assistanceTotalText("", ""), "0.00");
    EXPECT_EQ(tic::assistanceTotalText("250", "75.5"), "325.50");
    EXPECT_EQ(tic::assistanceTotalText("", "50.00"), "50.00");
    EXPECT_EQ(tic::assistanceTotalText(".", ""), "0.00");
    // Zero in any written form, blanks and non-numbers all count as no federal assistance; the
    // amounts above zero listed next count as given.
    for (const char* none : {"", "0", "0.00", "0.0", ",", "abc"}) {
        EXPECT_FALSE(tic::federalAssistanceGiven(none)) << none;
    }
    for (const char* some : {"0.5", "1,234.50", "100"}) {
        EXPECT_TRUE(tic::federalAssistanceGiven(some)) << some;
    }
    // A source code comes back as the code, a dash and its text; blank, 0, 9, a two-digit code or
    // a letter give "".
    EXPECT_EQ(tic::sourceDescription("5"), "5-HUD Housing Choice Voucher (HCV), tenant-based");
    EXPECT_EQ(tic::sourceDescription("8"), "8-Other Federal Rental Assistance");
    for (const char* other : {"", "0", "9", "55", "a"}) {
        EXPECT_EQ(tic::sourceDescription(other), "") << other;
    }
}

// incomeStatusCode turns a program's selected status option into its stored code, and
// incomeStatusOption turns it back; each pair is checked both ways. In the cases, HOME and
// TaxExempt store option n as code n+1, while AHDP skips code 2, so its options 0, 1 and 2 store
// 1, 3 and 4.
TEST(SectionRules, IncomeStatusesOfTheProgramOptions) {
    using tic::StatusProgram;
    const struct {
        StatusProgram program;
        int option;
        int code;
    } cases[] = {
        {StatusProgram::HOME, 0, 1},      {StatusProgram::HOME, 1, 2}, {StatusProgram::HOME, 3, 4},
        {StatusProgram::TaxExempt, 2, 3}, {StatusProgram::AHDP, 0, 1}, {StatusProgram::AHDP, 1, 3},
        {StatusProgram::AHDP, 2, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tic::incomeStatusCode(c.program, c.option).toInt(), c.code);
        EXPECT_EQ(tic::incomeStatusOption(c.program, c.code), c.option);
    }
    // An AHDP option past its last gives a null code. An unknown code, HOME's 5 or a null value
    // gives kNone.
    EXPECT_TRUE(tic::incomeStatusCode(StatusProgram::AHDP, 3).isNull());
    EXPECT_EQ(tic::incomeStatusOption(StatusProgram::AHDP, 2), tic::kNone) << "AHDP has no 60 percent";
    EXPECT_EQ(tic::incomeStatusOption(StatusProgram::HOME, 5), tic::kNone);
    EXPECT_EQ(tic::incomeStatusOption(StatusProgram::HOME, db::Value()), tic::kNone);
}

// setAsideLayout takes the property's election: 99 for averaging, 50 or 60 for the two fixed
// elections, 0 for none. The optional fields are set only where the election decides them. Each
// value_or falls back to the opposite of the expected answer, so an unset field fails the check.
// setAsideTypeShown and deeperSkewCoverShown are plain bools.
TEST(SectionRules, TheSetAsideElectionShowsItsControls) {
    const tic::SetAsideLayout averaging = tic::setAsideLayout(99);
    EXPECT_EQ(averaging.designationCaption.value_or(""), "Average Income Election");
    EXPECT_TRUE(averaging.setAsideTypeShown);
    EXPECT_TRUE(averaging.incomeAveragingShown.value_or(false));
    EXPECT_FALSE(averaging.restrictionBoxesShown.value_or(true));
    EXPECT_TRUE(averaging.deeperSkewCoverShown);
    EXPECT_FALSE(averaging.deeperControlsShown.value_or(true));
    for (short election : {50, 60}) {
        const tic::SetAsideLayout layout = tic::setAsideLayout(election);
        EXPECT_EQ(layout.designationCaption.value_or(""), election == 50 ? "20/50 Election" : "40/60 Election");
        EXPECT_FALSE(layout.setAsideTypeShown);
        EXPECT_FALSE(layout.incomeAveragingShown.value_or(true));
        EXPECT_TRUE(layout.restrictionBoxesShown.value_or(false));
        EXPECT_TRUE(layout.deeperControlsShown.value_or(false));
    }
    // With election 0 every optional field stays empty; one combined expression checks all four.
    const tic::SetAsideLayout none = tic::setAsideLayout(0);
    EXPECT_FALSE(none.designationCaption || none.incomeAveragingShown || none.restrictionBoxesShown ||
                 none.deeperControlsShown)
        << "no election leaves those controls as they are";
}

TEST(SectionValues, AStoredCertificationsAnswers) {
    // The row mixes texts, numbers and a null as the table would hand them back through db::Value.
    QHash<QString, db::Value> row{
        {"UnitType", "MKT"},
        {"FederalIncomeDesignation", db::Value()},
        {"FederalRentDesignation", 62.5},
        {"SourcesOfFederalRentAssistance", "3"},
        {"AllStudentHousehold", 1},
        {"StudentUseCode", "4"},
        {"HUDTaxCredit", 2},
        {"HUDHOME", 1},
        {"HUDHOMEIncomeStatus", 2},
        {"HUDTaxExempt", 2},
        {"HUDTaxExemptIncomeStatus", 1},
        {"HUDAHDP", 1},
        {"HUDAHDPIncomeStatus", 2},
        {"HUDCDBG", 1},
        {"HUDUSDA", 2},
    };
    // The lambda captures row by reference, so the edits below reach later storedSections calls
    // without a new callback.
    const auto field = [&row](const QString& name) { return row.value(name); };
    // The second argument is the property's election, used where the row stores no income
    // designation.
    tic::StoredSections s = tic::storedSections(field, 60);
    EXPECT_EQ(s.unitType, 1);
    EXPECT_EQ(s.fedRentRestriction, "");
    EXPECT_EQ(s.rentDesignation, "62.5");
    EXPECT_EQ(s.incomeRestriction, 0) << "no designation: the property's 40/60 election ticks the 60 % box";
    EXPECT_EQ(s.sourceDescription, "3-Public Housing Operating Subsidy");
    // AllStudentHousehold 1 selects student option 0. StudentUseCode "4" selects explanation 3,
    // the code less one, and the code text is kept.
    EXPECT_EQ(s.student, 0);
    EXPECT_EQ(s.explanation, 3);
    EXPECT_EQ(s.studentUseCode, "4");
    // A program field of 1 marks its box and 2 leaves it clear. A marked program's status picks
    // its option (HOME's 2 is option 1), while an unmarked program drops the stored status.
    EXPECT_FALSE(s.taxCredit);
    EXPECT_TRUE(s.home.marked);
    EXPECT_EQ(s.home.option, 1);
    EXPECT_EQ(s.home.status.toInt(), 2);
    EXPECT_FALSE(s.taxExempt.marked);
    EXPECT_TRUE(s.taxExempt.status.isNull()) << "an unmarked program holds no status";
    EXPECT_TRUE(s.ahdp.marked);
    EXPECT_EQ(s.ahdp.option, tic::kNone) << "AHDP has no status 2";
    EXPECT_TRUE(s.ahdp.status.isNull());
    EXPECT_TRUE(s.furtherPrograms[0]);
    EXPECT_FALSE(s.furtherPrograms[3]);

    // The second pass changes four fields at once and checks each result separately.
    row["FederalIncomeDesignation"] = 50;
    row["UnitType"] = "XYZ";
    row["AllStudentHousehold"] = 3;
    row["SourcesOfFederalRentAssistance"] = "9";
    s = tic::storedSections(field, 60);
    EXPECT_EQ(s.incomeRestriction, 1) << "the stored 50 wins over the election";
    // An unknown unit type clears unitTypeKnown, and a student value of 3 selects nothing.
    EXPECT_FALSE(s.unitTypeKnown);
    EXPECT_EQ(s.student, tic::kNone);
    EXPECT_EQ(s.sourceDescription, "");
    // Election 99 is used in this loop; the stored 50 still selects option 1, as at 60.
    for (const db::Value& code : {db::Value("0"), db::Value("6"), db::Value("x"), db::Value()}) {
        row["StudentUseCode"] = code;
        s = tic::storedSections(field, 99);
        EXPECT_EQ(s.explanation, tic::kNone);
        EXPECT_EQ(s.studentUseCode, "") << "a code outside 1-5 shows none: " << code.toString().toStdString();
        EXPECT_EQ(s.incomeRestriction, 1);
    }
    // With no stored designation, only an election of 50 or 60 falls back to a box; averaging (99)
    // and no election (0) leave the restriction at kNone.
    row["FederalIncomeDesignation"] = db::Value();
    EXPECT_EQ(tic::storedSections(field, 99).incomeRestriction, tic::kNone);
    EXPECT_EQ(tic::storedSections(field, 0).incomeRestriction, tic::kNone);
}

namespace {

// The keys are lower case while completeMember stores "H" and "ND", yet checkMember finds "Head"
// and "No". The lookup therefore does not depend on the code's case.
tic::MemberLookups lookups() {
    tic::MemberLookups l;
    l.relationships.insert("h", "Head");
    l.relationships.insert("s", "Spouse");
    l.relationships.insert("q", "");  // a Null display
    l.disabilities.insert("nd", "No");
    return l;
}

// Every item checkMember asks for is filled, so each case below breaks exactly one. A
// fullTimeStudent of 2 reads "No", and the birth date 2 January 1980 shows as "01-02-80", month
// first with a two-digit year.
tic::MemberRow completeMember() {
    tic::MemberRow m;
    m.lastName = "Ames";
    m.firstName = "Ann";
    m.relationship = "H";
    m.dateOfBirth = db::Value(QDate(1980, 1, 2));
    m.fullTimeStudent = 2;
    m.memberID = "1234";
    m.disabled = "ND";
    return m;
}

}  // namespace

// checkMember decodes a row through the lookups into display texts, then sets a mark for each
// missing item and an overall missing flag.
TEST(MemberChecks, RowsDecodedAndTheirMissingItemsMarked) {
    const tic::MemberMarks complete = tic::checkMember(completeMember(), lookups(), true);
    EXPECT_EQ(complete.relationshipText, "Head");
    EXPECT_EQ(complete.disabledText, "No");
    EXPECT_EQ(complete.studentText, "No");
    EXPECT_EQ(complete.dateOfBirthText, "01-02-80");
    EXPECT_FALSE(complete.missing);

    using Change = std::function<void(tic::MemberRow&)>;
    // item is a pointer to the MemberMarks flag the change must set. The stored-as-missing case
    // leaves it null, because only the overall flag is expected.
    const struct {
        const char* what;
        Change change;
        bool tic::MemberMarks::*item;
    } cases[] = {
        {"last name", [](tic::MemberRow& m) { m.lastName.clear(); }, &tic::MemberMarks::lastName},
        {"first name", [](tic::MemberRow& m) { m.firstName.clear(); }, &tic::MemberMarks::firstName},
        {"unknown relationship", [](tic::MemberRow& m) { m.relationship = "Z"; }, &tic::MemberMarks::relationship},
        {"relationship of no display", [](tic::MemberRow& m) { m.relationship = "Q"; },
         &tic::MemberMarks::relationship},
        {"birth date", [](tic::MemberRow& m) { m.dateOfBirth = db::Value(); }, &tic::MemberMarks::dateOfBirth},
        {"student code 3", [](tic::MemberRow& m) { m.fullTimeStudent = 3; }, &tic::MemberMarks::student},
        {"SSN NONE", [](tic::MemberRow& m) { m.memberID = "NONE"; }, &tic::MemberMarks::memberID},
        {"SSN empty", [](tic::MemberRow& m) { m.memberID.clear(); }, &tic::MemberMarks::memberID},
        {"disability", [](tic::MemberRow& m) { m.disabled = "D"; }, &tic::MemberMarks::disabled},
        {"stored as missing", [](tic::MemberRow& m) { m.hudMissingData = "X"; }, nullptr},
    };
    for (const auto& c : cases) {
        tic::MemberRow m = completeMember();
        c.change(m);
        const tic::MemberMarks marks = tic::checkMember(m, lookups(), true);
        EXPECT_TRUE(marks.missing) << c.what;
        if (c.item != nullptr) {
            EXPECT_TRUE(marks.*c.item) << c.what;
        }
        // With the third argument false the same broken row carries no missing flag.
        EXPECT_FALSE(tic::checkMember(m, lookups(), false).missing) << c.what << ": no checks, no marks";
    }
    // Unlike "NONE", an empty ID or "X", an ID of "0000" and a stored "XX" do not count as missing
    // data. A missing birth date still shows the text "X".
    tic::MemberRow m = completeMember();
    m.memberID = "0000";
    m.hudMissingData = "XX";
    EXPECT_FALSE(tic::checkMember(m, lookups(), true).missing) << "0000 and XX are no missing data";
    m.dateOfBirth = db::Value();
    EXPECT_EQ(tic::checkMember(m, lookups(), true).dateOfBirthText, "X");
}

// memberChecksApply needs the tax credit, the HUD event and no Hawaii program all at once. The
// type must then be one of Move In, MI, Recertification or SELF, matched with case: "move in" does
// not apply.
TEST(MemberChecks, TheHouseholdIsCheckedOnlyWhereHUDAsks) {
    const struct {
        bool taxCredit;
        const char* type;
        bool hudEvent;
        bool hawaii;
        bool applies;
    } cases[] = {
        {true, "Move In", true, false, true},         {true, "MI", true, false, true},
        {true, "Recertification", true, false, true}, {true, "SELF", true, false, true},
        {true, "Move Out", true, false, false},       {true, "Transfer Out", true, false, false},
        {true, "move in", true, false, false},        {false, "Move In", true, false, false},
        {true, "Move In", false, false, false},       {true, "Move In", true, true, false},
    };
    for (const auto& c : cases) {
        // The braces fill the argument's fields in the order tax credit, type text, HUD event,
        // Hawaii.
        EXPECT_EQ(tic::memberChecksApply({c.taxCredit, c.type, c.hudEvent, c.hawaii}), c.applies) << c.type;
    }
}

// marked and enabled are indexed by the form's boxes: "W" is race box 1, "AO" race box 10 and
// "MAC" ethnicity box 5. Grey means the group is complete or not asked for, Blue means data is
// missing, and Keep leaves the colour as it is. The notice shows only for missing race data in a
// HUD year of a highlighted building, and Hide is used for a leaving member.
TEST(MemberDetail, RaceAndEthnicityBoxesColouredAndTheNotice) {
    using tic::GroupColour;
    using tic::NoticeShown;
    tic::MemberDetailContext hudYear;
    // hudYear governs the ethnicity group and raceHudYear the race group; both are set here.
    hudYear.hudYear = hudYear.raceHudYear = true;
    hudYear.bldgHighlighted = true;
    tic::MemberDetailContext otherYear;

    tic::MemberDetail d = tic::memberDetail({"AO", "W"}, {"MAC"}, hudYear);
    EXPECT_TRUE(d.race.marked[1] && d.race.enabled[1] && d.race.marked[10] && d.race.enabled[10]);
    EXPECT_FALSE(d.race.marked[2] || d.race.enabled[2]);
    EXPECT_EQ(d.race.colour, GroupColour::Grey);
    EXPECT_TRUE(d.ethnicity.marked[5]);
    EXPECT_EQ(d.ethnicity.colour, GroupColour::Grey);
    EXPECT_EQ(d.notice, NoticeShown::Keep);

    // "MISSING" turns the race group blue while "W" after it is still marked and enabled. An empty
    // ethnicity list counts as missing.
    d = tic::memberDetail({"MISSING", "W"}, {}, hudYear);
    EXPECT_EQ(d.race.colour, GroupColour::Blue);
    EXPECT_TRUE(d.race.marked[1] && d.race.enabled[1]) << "W after MISSING is marked and enabled again";
    EXPECT_EQ(d.ethnicity.colour, GroupColour::Blue) << "no ethnicity rows in the HUD year";
    EXPECT_EQ(d.notice, NoticeShown::Show);

    // A race code that names no box counts as missing, yet without the building's mark the notice
    // is kept.
    hudYear.bldgHighlighted = false;
    d = tic::memberDetail({"ZZ"}, {"O"}, hudYear);
    EXPECT_EQ(d.race.colour, GroupColour::Blue) << "a code of no box counts as missing";
    EXPECT_EQ(d.notice, NoticeShown::Keep) << "the notice needs the building's mark";

    // Outside a HUD year missing data turns nothing blue.
    d = tic::memberDetail({"MISSING"}, {"MISSING"}, otherYear);
    EXPECT_EQ(d.race.colour, GroupColour::Grey);
    EXPECT_EQ(d.ethnicity.colour, GroupColour::Grey);

    // A leaving member hides the notice and greys the race group even with race data missing.
    tic::MemberDetailContext leaving = hudYear;
    leaving.leaving = true;
    d = tic::memberDetail({"MISSING"}, {"MISSING"}, leaving);
    EXPECT_EQ(d.notice, NoticeShown::Hide);
    EXPECT_EQ(d.race.colour, GroupColour::Grey);
    EXPECT_TRUE(d.ethnicity.marked[7]) << "a leaving member's missing ethnicity shows as Did Not Respond";
    EXPECT_EQ(d.ethnicity.colour, GroupColour::Keep);

    // programGate keeps the race marks but locks their boxes.
    tic::MemberDetailContext gate = hudYear;
    gate.programGate = true;
    d = tic::memberDetail({"W"}, {"H"}, gate);
    EXPECT_TRUE(d.race.marked[1]);
    EXPECT_FALSE(d.race.enabled[1]) << "outside the tax credit the races are greyed and locked";
    EXPECT_TRUE(d.ethnicity.enabled[1]) << "the ethnicities stay enabled";
    EXPECT_EQ(d.ethnicity.colour, GroupColour::Grey);

    // With only raceHudYear set, race turns blue and ethnicity stays grey; each flag acts on its
    // own group.
    tic::MemberDetailContext californiaHawaii;
    californiaHawaii.raceHudYear = true;  // the California edition's race test leaves out Hawaii
    d = tic::memberDetail({"MISSING"}, {"MISSING"}, californiaHawaii);
    EXPECT_EQ(d.race.colour, GroupColour::Blue);
    EXPECT_EQ(d.ethnicity.colour, GroupColour::Grey);
}
