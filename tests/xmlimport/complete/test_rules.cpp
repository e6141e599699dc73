// The rules of the derivation, the selection, the set-aside election and the archive name, as
// tables of values.

#include <gtest/gtest.h>

#include <QDate>

#include "support/qt_print.h"
#include "xmlimport/californiabin.h"
#include "xmlimport/eventselection.h"
#include "xmlimport/hudderivation.h"
#include "xmlimport/setasiderules.h"
#include "xmlimport/xmlarchive.h"

namespace {

using hudderive::Certification;
using hudderive::Period;

// The reporting period shared by the derivation tests; both ends count as inside, since a
// recertification dated 1 January or 31 December 2023 gets the 140 percent answer below while one
// dated 1 January 2024 does not.
const Period k2023{QDate(2023, 1, 1), QDate(2023, 12, 31)};

// A null value, standing for a field the file left empty; shown() prints it as "~".
db::Value none() { return {}; }

// ---- the 140 percent rule -----------------------------------------------------------------------

TEST(HUDDerivationRules, The140PercentRule) {
    // One row of the 140 percent table: the answer is 1 when the rounded income is above 140
    // percent of the rounded limit, 2 when it is not, and 3 when income or limit is missing, zero
    // or negative.
    struct Case {
        db::Value income;
        db::Value limit;
        int expected;
    };
    // Worked row: {142.0, 101.50}: the limit rounds half to even to 102, 102 * 1.4 = 142.8 rounds
    // to 143, and 142 is not above 143, so 2; with income 143.50 the income rounds to 144, which
    // is above 143, so 1.
    const Case cases[] = {
        {140.0, 100.0, 2},                       // equal to the limit of 140: not above
        {141.0, 100.0, 1},  {140.50, 100.0, 2},  // rounds to 140 (half to even)
        {141.50, 100.0, 1},                      // rounds to 142
        {140.49, 100.0, 2}, {140.51, 100.0, 1},
        {141.0, 100.50, 1},                       // the limit rounds to 100 before it is multiplied: 140
        {142.0, 101.50, 2},                       // 102 * 1.4 = 142.8 -> 143
        {143.0, 101.50, 2}, {143.50, 101.50, 1},  // 144 > 143
        {0.0, 100.0, 3},                          // no income
        {-5.0, 100.0, 3},   {none(), 100.0, 3},
        {150.0, 0.0, 3},  // no limit
        {150.0, none(), 3}, {150.0, -1.0, 3},
        {"141", "100", 1},  // numbers kept as text count as their value
    };
    for (const Case& c : cases) {
        // Each case is labelled with its income and limit, so a failure names the row of the table
        // that broke.
        SCOPED_TRACE(c.income.toString().toStdString() + " / " + c.limit.toString().toStdString());
        EXPECT_EQ(hudderive::exceeds140Percent(c.income, c.limit), c.expected);
    }
}

TEST(HUDDerivationRules, HalvesRoundToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},
                                               {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(hudderive::roundHalfEven(value), expected) << value;
    }
}

// Only recertifications inside the period get the answer; the rest keep theirs.
TEST(HUDDerivationRules, The140PercentAnswerOnlyForRecertificationsOfThePeriod) {
    // Five recertification-like rows whose income of 500 is far above 140 percent of the limit of
    // 100, so each row the rule reaches must end up as 1.
    std::vector<Certification> unit(5);
    // Only the first and last rows are type "R" exactly and dated inside 2023; the 2024 "R", the
    // move-in and the lower-case "r" are outside the rule.
    const std::pair<const char*, QDate> kinds[] = {{"R", QDate(2023, 1, 1)},
                                                   {"R", QDate(2024, 1, 1)},
                                                   {"MI", QDate(2023, 5, 1)},
                                                   {"r", QDate(2023, 5, 1)},
                                                   {"R", QDate(2023, 12, 31)}};
    for (std::size_t i = 0; i < unit.size(); ++i) {
        unit[i].type = kinds[i].first;
        unit[i].date = kinds[i].second;
        unit[i].annualIncome = 500.0;
        unit[i].maxIncome = 100.0;
        // 9 is a marker value: a row still holding 9 afterwards was left untouched by the rule.
        unit[i].derived.exceeds140 = 9;
    }
    // The rule writes its answers into the vector in place, so the loop below reads the same
    // objects.
    hudderive::apply140PercentRule(unit, k2023);
    const int expected[] = {1, 9, 9, 9, 1};
    for (std::size_t i = 0; i < unit.size(); ++i) {
        EXPECT_EQ(unit[i].derived.exceeds140.toInt(), expected[i]) << i;
    }
}

// ---- qualification and most recent certification on one unit's history ------------------------

Certification cert(std::int64_t row, const char* type, QDate date, const char* head, db::Value income,
                   db::Value occupants) {
    Certification c;
    c.row = row;
    c.type = type;
    c.date = date;
    // A null head pointer becomes a null value, meaning the certification names no head of
    // household and cannot be linked to another.
    c.head = head == nullptr ? db::Value() : db::Value(head);
    c.annualIncome = income;
    c.occupants = occupants;
    return c;
}

TEST(HUDDerivationRules, QualificationOfOneUnitsHistory) {
    // Rows are not in date order (row 4 is dated before row 3), so the lookups below find earlier
    // certifications by date and head, not by position; heads match whatever their letter case.
    std::vector<Certification> unit = {
        cert(1, "TI", QDate(2019, 3, 1), "Smith, Ann", 0.0, 2),     // income 0 counts
        cert(2, "MI", QDate(2020, 6, 1), "SMITH, ANN", none(), 3),  // no income: passed over
        cert(3, "R", QDate(2023, 6, 1), "smith, ann", 900.0, 4),    // finds the transfer-in
        cert(4, "MI", QDate(2023, 2, 1), "Jones, Bo", 700.0, 1),    // takes its own date
        cert(5, "R", QDate(2023, 8, 1), "Jones, Bo", 800.0, 2),     // date present: looked up
        cert(6, "R", QDate(2023, 9, 1), "Brown, Cy", 100.0, 1),     // no household before
        cert(7, "R", QDate(2023, 10, 1), nullptr, 100.0, 1),        // no head: not linked
        cert(8, "SELF", QDate(2023, 11, 1), "Smith, Ann", none(), none()),
        cert(9, "R", QDate(2023, 4, 1), "Gray, Di", 100.0, 1),  // a date no move-in has
        cert(10, "MI", QDate(2022, 1, 1), nullptr, 50.0, 1),
    };
    // Indexes are zero-based: unit[3] is row 4, the move-in whose qualification date came with the
    // file and must survive the derivation.
    unit[3].derived.qualificationDate = db::Value(QDate(2021, 1, 1));  // came with the file: kept
    // Row 5 points at the date of row 4's move-in, so its income of 700 and size of 1 are copied
    // from that certification.
    unit[4].derived.qualificationDate = db::Value(QDate(2023, 2, 1));
    // Row 9 points at a date no certification of the unit has, so its preset date and income of 5
    // stay as they were and its size stays unset.
    unit[8].derived.qualificationDate = db::Value(QDate(2022, 2, 2));
    unit[8].derived.incomeAtQualification = 5.0;
    // Row 3 passes over row 2's move-in because that one has no income, and lands on row 1's
    // transfer-in, whose income of 0 is accepted.
    hudderive::deriveQualification(unit, k2023);

    struct Expected {
        const char* date;
        const char* income;
        const char* size;
    };
    // An empty string stands for a value the derivation left unset.
    const Expected expected[] = {
        {"", "", ""},  // before the period: not derived
        {"", "", ""},
        {"2019-03-01", "0", "2"},    // the older transfer-in with income 0, letter case aside
        {"2021-01-01", "700", "1"},  // own income and size, its own date kept
        {"2023-02-01", "700", "1"},
        {"", "", ""},
        {"", "", ""},
        {"2019-03-01", "0", "2"},  // SELF after R: walks back like a recertification
        {"2022-02-02", "5", ""},   // nothing on that date: unchanged
        {"", "", ""},
    };
    for (std::size_t i = 0; i < unit.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(unit[i].derived.qualificationDate.toString(), expected[i].date);
        EXPECT_EQ(unit[i].derived.incomeAtQualification.toString(), expected[i].income);
        EXPECT_EQ(unit[i].derived.sizeAtQualification.toString(), expected[i].size);
    }
}

TEST(HUDDerivationRules, MostRecentIncomeCertificationOfOneUnitsHistory) {
    // Only rows 2 to 6 are dated in 2023 and of a type this derivation fills; row 1 is before the
    // period and rows 7 and 8 are of types it never fills.
    std::vector<Certification> unit = {
        cert(1, "MI", QDate(2022, 3, 1), "Smith, Ann", 100.0, 2),
        cert(2, "R", QDate(2023, 3, 1), "Smith, Ann", 100.0, 3),
        cert(3, "SELF", QDate(2023, 9, 1), "SMITH, ANN", none(), 9),  // takes the R before it
        cert(4, "R", QDate(2023, 10, 1), "Smith, Ann", 100.0, 4),     // marked as a self-certification
        cert(5, "SELF", QDate(2023, 11, 1), "Other, Al", none(), 1),  // no household before: unchanged
        cert(6, "A", QDate(2023, 12, 1), "Smith, Ann", none(), 5),    // its own
        cert(7, "IR", QDate(2023, 12, 2), "Smith, Ann", none(), 6),   // never derived
        cert(8, "MO", QDate(2023, 12, 3), "Smith, Ann", none(), 7),
    };
    // unit[3] is row 4, the recertification of 1 October, marked as a self-certification, so it
    // does not take its own date but walks back to the last income certification, past the SELF of
    // September.
    unit[3].selfCertification = 1;
    hudderive::deriveMostRecentCertification(unit, k2023);
    // A SELF is no income certification: the marked R of 1 October takes the R of 1 March.
    const std::pair<const char*, const char*> expected[] = {{"", ""},
                                                            {"2023-03-01", "3"},
                                                            {"2023-03-01", "3"},
                                                            {"2023-03-01", "3"},
                                                            {"", ""},
                                                            {"2023-12-01", "5"},
                                                            {"", ""},
                                                            {"", ""}};
    for (std::size_t i = 0; i < unit.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(unit[i].derived.mostRecentDate.toString(), expected[i].first);
        EXPECT_EQ(unit[i].derived.sizeAtMostRecent.toString(), expected[i].second);
    }
}

// Of the version strings tried, only those beginning "2.0" stop the derivation after the 140
// percent rule; an empty version does not.
TEST(HUDDerivationRules, OnlyVersion20FilesStopAfterThe140PercentRule) {
    EXPECT_TRUE(hudderive::onlyThe140PercentRule("2.0"));
    EXPECT_TRUE(hudderive::onlyThe140PercentRule("2.0.1"));
    EXPECT_FALSE(hudderive::onlyThe140PercentRule("3.0"));
    EXPECT_FALSE(hudderive::onlyThe140PercentRule("7.0"));
    EXPECT_FALSE(hudderive::onlyThe140PercentRule(""));
}

// ---- selection per edition ----------------------------------------------------------------------

using eventselection::Candidate;

// Turns a braced list of candidates into a vector, so each test can write one unit's history
// inline.
std::vector<Candidate> history(std::initializer_list<Candidate> rows) { return rows; }

// Renders a selection as "TYPE@date" items joined by spaces, so membership and order are checked
// in one string comparison; an empty selection gives an empty string.
QString typesOf(const std::vector<Candidate>& rows) {
    QStringList types;
    for (const Candidate& c : rows) {
        types << c.type + QLatin1Char('@') + c.date.toString(Qt::ISODate);
    }
    return types.join(QLatin1Char(' '));
}

// With false as the edition flag every accepted type dated inside the window is kept, sorted by
// date, and two on the same date keep the order they were stored in; "IR", lower-case "r", an
// empty type and "THIF" are dropped.
TEST(EventSelection, RazEditionTakesEveryAcceptedTypeOfTheWindowOldestFirst) {
    const eventselection::Window window{QDate(2023, 1, 1), QDate(2023, 12, 31)};
    const auto unit = history({
        {1, QDate(2023, 9, 1), "MO", 1},
        {2, QDate(2023, 2, 1), "MI", 1},
        {3, QDate(2023, 1, 1), "R", 1},     // the first day is inside
        {4, QDate(2023, 12, 31), "TI", 1},  // so is the last
        {5, QDate(2022, 12, 31), "R", 1},   // a day outside
        {6, QDate(2024, 1, 1), "R", 1},
        {7, QDate(2023, 5, 1), "IR", 1},  // not a type taken
        {8, QDate(2023, 5, 2), "r", 1},   // not in this letter case
        {9, QDate(2023, 5, 3), "", 1},
        {10, QDate(2023, 5, 4), "THIF", 1},
        {11, QDate(2023, 6, 1), "SELF", 1},
        {12, QDate(2023, 6, 1), "IC", 2},  // same date: stored order
        {13, QDate(2023, 7, 1), "TO", 1},
    });
    const auto selected = eventselection::selectForUnit(unit, window, false);
    EXPECT_EQ(typesOf(selected),
              "R@2023-01-01 MI@2023-02-01 SELF@2023-06-01 IC@2023-06-01 TO@2023-07-01 "
              "MO@2023-09-01 TI@2023-12-31");
    // The last selected certification is the transfer-in of 31 December, so the unit counts as
    // occupied after the selection.
    EXPECT_EQ(eventselection::vacancyAfter(selected), std::optional<bool>(false));  // occupied after the TI
}

// Vacancy is read from the latest selected certification by date, not by input order: a move-out
// in February followed by a move-in in September leaves the unit occupied.
TEST(EventSelection, VacancyFollowsTheLastConvertedCertification) {
    const eventselection::Window window{QDate(2023, 1, 1), QDate(2023, 12, 31)};
    const auto moveInThenOut = eventselection::selectForUnit(
        history({{1, QDate(2023, 2, 1), "MI", 1}, {2, QDate(2023, 9, 1), "MO", 1}}), window, false);
    EXPECT_EQ(eventselection::vacancyAfter(moveInThenOut), std::optional<bool>(true));
    const auto outThenIn = eventselection::selectForUnit(
        history({{1, QDate(2023, 9, 1), "MI", 1}, {2, QDate(2023, 2, 1), "MO", 1}}), window, false);
    EXPECT_EQ(eventselection::vacancyAfter(outThenIn), std::optional<bool>(false));
    const auto nothing = eventselection::selectForUnit(history({{1, QDate(2022, 9, 1), "MO", 1}}), window, false);
    EXPECT_EQ(eventselection::vacancyAfter(nothing), std::nullopt);  // the unit keeps its own
}

TEST(EventSelection, CaliforniaTakesTheMostRecentAcceptedOfTheReportingYear) {
    // The window is the calendar year of the text given; "23" yields a window that does not
    // contain a day of 2023.
    const eventselection::Window year = eventselection::reportingYear("2023");
    EXPECT_EQ(year.from, QDate(2023, 1, 1));
    EXPECT_EQ(year.to, QDate(2023, 12, 31));
    EXPECT_FALSE(eventselection::reportingYear("23").contains(QDate(2023, 5, 1)));

    struct Case {
        const char* name;
        std::vector<Candidate> unit;
        const char* expected;
    };
    // With the flag true at most one certification is kept: the latest accepted one of the year,
    // the lower EventNumber winning a tie on date, and nothing when every row falls outside the
    // year.
    const Case cases[] = {
        {"an R before a later IR", {{1, QDate(2023, 3, 1), "R", 1}, {2, QDate(2023, 6, 1), "IR", 1}}, "R@2023-03-01"},
        {"two on the latest date: the lower EventNumber",
         {{1, QDate(2023, 8, 1), "R", 3}, {2, QDate(2023, 8, 1), "TI", 2}, {3, QDate(2023, 2, 1), "MI", 1}},
         "TI@2023-08-01"},
        {"the year before never, whatever the file's period",
         {{1, QDate(2022, 12, 31), "R", 1}, {2, QDate(2024, 1, 1), "R", 1}},
         ""},
        {"the last day of the year",
         {{1, QDate(2023, 12, 31), "MO", 1}, {2, QDate(2023, 1, 1), "MI", 1}},
         "MO@2023-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typesOf(eventselection::selectForUnit(c.unit, year, true)), c.expected);
    }
}

// ---- the set-aside election ---------------------------------------------------------------------

struct DesignationCase {
    // One case of the election table: the election imported, the designations before, and the
    // designations expected after applySetAside.
    const char* name;
    setaside::ImportElection election;
    setaside::Designations before;
    setaside::Designations after;
};

// Prints the six designations in a fixed order joined by "|", null as "~", so cases compare by
// value and nulls compare equal.
QString shown(const setaside::Designations& d) {
    const auto v = [](const db::Value& x) { return x.isNull() ? QStringLiteral("~") : x.toString(); };
    return QStringList{v(d.federalIncome),       v(d.federalRent),     v(d.mostRestrictiveIncome),
                       v(d.mostRestrictiveRent), v(d.incomeAveraging), v(d.originalSetAside)}
        .join(QLatin1Char('|'));
}

TEST(SetAsideRules, TheSetAsideDecisionTable) {
    const setaside::ImportElection fortySixty{"40/60", "60", "40/60", false};
    const setaside::ImportElection noBuildingElection{"", "", "", false};
    // The two averaging elections are the only ones whose last field is true; they differ in
    // whether the election text is "NONE".
    const setaside::ImportElection averaging{"Average Income", "", "", true};
    const setaside::ImportElection averagingWithoutProperty{"NONE", "", "", true};
    const setaside::ImportElection twoDesignations{"20/50", "", "", false};
    // Traced: for the averaging case the averaging designation of 40 becomes both federal values,
    // the most restrictive ones are cleared, and the original set-aside becomes "Average Income".
    const DesignationCase cases[] = {
        {"no income averaging, buildings of 60: 40/60",
         fortySixty,
         {60, 60, 50, 50, none(), "NONE"},
         {60, 60, 50, 50, none(), "40/60"}},
        {"40/60, a most restrictive 60 is cleared, the federal one stays",
         fortySixty,
         {60, 60, 60, 60, none(), none()},
         {60, 60, none(), none(), none(), "40/60"}},
        {"40/60, a federal designation of 0 keeps the most restrictive ones",
         fortySixty,
         {0, 0, 60, 60, none(), none()},
         {0, 0, 60, 60, none(), "40/60"}},
        {"40/60, a missing most restrictive one is cleared again",
         fortySixty,
         {50, 50, none(), 40, none(), none()},
         {50, 60, none(), 40, none(), "40/60"}},
        {"no building election: most restrictive equal to the federal one cleared",
         noBuildingElection,
         {60, 60, 60, 60, none(), "20/50"},
         {60, 60, none(), none(), none(), "20/50"}},
        {
            "no building election: a lower most restrictive one stays",
            noBuildingElection,
            {60, 60, 50, 50, none(), none()},
            {60, 60, 50, 50, none(), none()},
        },
        {"two designations in the buildings: the original set-aside stays",
         twoDesignations,
         {60, 60, 70, none(), none(), "20/50"},
         {60, 60, none(), none(), none(), "20/50"}},
        {"income averaging: the averaging designation is the federal one",
         averaging,
         {60, 60, 40, 40, 40, "NONE"},
         {40, 40, none(), none(), 40, "Average Income"}},
        {"income averaging without a designation: none",
         averaging,
         {60, 60, 40, 40, none(), "20/50"},
         {none(), none(), 40, 40, none(), "Average Income"}},
        {"income averaging without a property row: the original set-aside stays",
         averagingWithoutProperty,
         {60, 60, none(), none(), 30, "NONE"},
         {30, 30, none(), none(), 30, "NONE"}},
    };
    for (const DesignationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy of the starting designations, since applySetAside
        // changes them in place.
        setaside::Designations d = c.before;
        setaside::applySetAside(d, c.election);
        EXPECT_EQ(shown(d), shown(c.after));
    }
}

// Each case starts from federal values of 70 and original set-aside "old"; the federal income
// takes the most restrictive designation, the most restrictive rent is cleared and the original
// set-aside takes the election, an empty election leaving it null.
TEST(SetAsideRules, TheValuesACertificationIsImportedWith) {
    const struct {
        db::Value mostRestrictive;
        const char* election;
        const char* expected;
    } cases[] = {
        {50.0, "40/60", "50|50|50|~|~|40/60"},
        {none(), "NONE", "~|0|~|~|~|NONE"},  // no most restrictive designation: rent 0
        {60.5, "", "60.5|60|60.5|~|~|~"},    // an empty election leaves none
    };
    for (const auto& c : cases) {
        setaside::Designations d{70, 70, c.mostRestrictive, none(), none(), "old"};
        setaside::applyImportValues(d, c.election);
        EXPECT_EQ(shown(d), c.expected);
    }
}

// The election text wins over the earlier code ("40/60" with code "99" gives 60); the code is used
// only when the text gives nothing, and missing is set only when neither yields an election.
TEST(SetAsideRules, TheElectionTheProgramTakesOver) {
    const struct {
        const char* importElection;
        const char* earlierCode;
        short expected;
        bool missing;
    } cases[] = {
        {"20/50", "", 50, false}, {"40/60", "99", 60, false},  {"Average Income", "", 99, false},
        {"", "60", 60, false},  // from the designations
        {"NONE", "", 0, true},  // no property row, no code: the warning
        {"", "", 0, true},        {"Market", "50", 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importElection);
        const setaside::ProgramElection e = setaside::programElection(c.importElection, c.earlierCode);
        EXPECT_EQ(e.minSetAsideElection, c.expected);
        EXPECT_EQ(e.missing, c.missing);
    }
    // Codes and elections map both ways for known values; an unknown text like "Inc Avg" gives no
    // code, and code "99" names the averaging election but no building election.
    EXPECT_EQ(setaside::codeOfElection("40/60"), std::optional<QString>("60"));
    EXPECT_EQ(setaside::codeOfElection("Inc Avg"), std::nullopt);
    EXPECT_EQ(setaside::electionOfCode("99"), std::optional<QString>("Average Income"));
    EXPECT_EQ(setaside::buildingElectionOf("99"), std::nullopt);
}

// ---- the archive name and the dialog's BIN check --------------------------------------------------

TEST(ArchiveName, AnArchiveNameIsAPlainFileNameInTheFolder) {
    // Path separators, reserved characters and control characters become "_", leading dots and
    // spaces are stripped ("../../etc/passwd" loses its leading "..", then each "/" becomes "_"),
    // and an empty name leaves only the suffix.
    const struct {
        const char* property;
        const char* expected;
    } cases[] = {
        {"Oak Court", "Oak Court [OH] (XML) [4.0].xml"},
        {"../../etc/passwd", "_.._etc_passwd [OH] (XML) [4.0].xml"},
        {"..\\Oak:Court*?", "_Oak_Court__ [OH] (XML) [4.0].xml"},
        {".hidden", "hidden [OH] (XML) [4.0].xml"},
        {"  . Oak", "Oak [OH] (XML) [4.0].xml"},
        {"Tab\tand\nline", "Tab_and_line [OH] (XML) [4.0].xml"},
        {"", "[OH] (XML) [4.0].xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(xmlarchive::archiveName(c.property, "OH", "4.0"), c.expected);
    }
    // A name of 300 characters outside ASCII is over 200 bytes in UTF-8; it is cut to fit within
    // 200 bytes while the whole state and version suffix is kept.
    const QString longName = xmlarchive::archiveName(QString(300, QChar(0x00E9)), "OH", "4.0");
    EXPECT_LE(longName.toUtf8().size(), 200);
    EXPECT_TRUE(longName.endsWith(" [OH] (XML) [4.0].xml"));
    // Even when the state part alone is too long, the name stays within 200 bytes and still ends
    // in ".xml".
    const QString absurd = xmlarchive::archiveName("Oak", QString(400, 'S'), "4.0");
    EXPECT_LE(absurd.toUtf8().size(), 200);
    EXPECT_TRUE(absurd.endsWith(".xml"));
}

TEST(CaliforniaBIN, TheDialogsOwnBINCheck) {
    const struct {
        const char* bin;
        bool passes;
        const char* formatted;
    } cases[] = {
        {"ca-12-34567", true, "CA-12-34567"}, {"CA 12 34567", true, "CA-12-34567"},
        {"CA-12-3456B", false, ""},           {"HI-12-34567", false, ""},  // the shared check takes HI
        {"CA-12-345678", false, ""},          {"CA-12-3456", false, ""},
        {"CA.12/34567", true, "CA-12-34567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bin);
        // The preset text proves the call always writes its output: a failing BIN leaves it empty,
        // not unchanged.
        QString formatted = "left over";
        // Any separator or none between the three parts is accepted and the letters are
        // upper-cased, but a letter among the last digits, the wrong count of digits, or a prefix
        // other than CA fails.
        EXPECT_EQ(mFormatBIN_Silent(c.bin, formatted), c.passes);
        EXPECT_EQ(formatted, c.formatted);
    }
    // Cleaning keeps only letters and digits in their original case; hasLetters looks past the
    // first two characters, so the "b" in the digits counts and the "ab" prefix does not.
    const CleanedBIN cleaned = mCleanBinString("ca-12 345b7");
    EXPECT_EQ(cleaned.text, "ca12345b7");
    EXPECT_TRUE(cleaned.hasLetters);
    EXPECT_FALSE(mCleanBinString("ab-12-34567").hasLetters);  // the prefix is not examined
}

}  // namespace
