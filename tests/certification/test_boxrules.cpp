// The rules between the race boxes and between the ethnicity boxes, as the user's clicks (and the
// form's own settings) run them.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "certification/boxrules.h"
#include "support/qt_print.h"

using namespace unitentry;

namespace {

// The checked boxes as "1 4 16".
template <class Rules>
QString checkedBoxes(const Rules& rules) {
    // Boxes are numbered from 1 to the rules' kBoxes, and only checked ones are listed.
    QStringList out;
    for (int box = 1; box <= Rules::kBoxes; ++box) {
        if (rules.checked(box)) {
            out << QString::number(box);
        }
    }
    return out.join(QLatin1Char(' '));
}

// One click: a box number from 1 and the state it is set to.
struct Step {
    int box;
    bool checked;
};

// refusals is the number of checks the rules refused, as takeRefusals reports after the steps.
struct RaceCase {
    const char* what;
    std::vector<Step> steps;
    QString expected;
    int refusals;
};

// At most six races may be checked, and a seventh check is refused and counted. Box 16 (Did Not
// Respond) clears every race, and any race clears box 16.
TEST(RaceBoxes, KeepSixRacesAtMostAndDidNotRespondAlone) {
    const std::vector<RaceCase> cases{
        {"six races are accepted",
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}},
         "1 2 3 4 5 6",
         0},
        {"a seventh is refused once",
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true}},
         "1 2 3 4 5 6",
         1},
        {"Did Not Respond as a seventh is refused",
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {16, true}},
         "1 2 3 4 5 6",
         1},
        {"Did Not Respond clears the races", {{1, true}, {11, true}, {15, true}, {16, true}}, "16", 0},
        {"a race clears Did Not Respond", {{16, true}, {2, true}}, "2", 0},
        {"stored TDR then W keeps White", {{16, true}, {1, true}}, "1", 0},
        {"unchecking leaves the others", {{1, true}, {2, true}, {1, false}}, "2", 0},
    };
    for (const RaceCase& c : cases) {
        // Each case gets fresh rules, so no checks or refusals carry over.
        RaceBoxRules rules;
        for (const Step& step : c.steps) {
            rules.set(step.box, step.checked);
        }
        EXPECT_EQ(checkedBoxes(rules), c.expected) << c.what;
        EXPECT_EQ(rules.takeRefusals(), c.refusals) << c.what;
    }
}

// After a seventh check is refused, every unchecked box from 7 to 16 is disabled while the checked
// ones stay enabled. Unchecking any one box enables them all again, and the rule runs are counted.
TEST(RaceBoxes, AfterARefusalTheUncheckedBoxesWaitUntilOneIsUnchecked) {
    RaceBoxRules rules;
    for (int box = 1; box <= 7; ++box) {
        rules.set(box, true);
    }
    for (int box = 7; box <= 16; ++box) {
        EXPECT_FALSE(rules.enabled(box)) << box;
    }
    EXPECT_TRUE(rules.enabled(1));
    rules.set(3, false);
    for (int box = 1; box <= 16; ++box) {
        EXPECT_TRUE(rules.enabled(box)) << box;
    }
    EXPECT_GT(rules.takeRuleRuns(), 0);
}

struct EthnicityCase {
    const char* what;
    std::vector<Step> steps;
    QString expected;
};

// Checking sub-group 3, 4 or 5 also checks Hispanic (1), and unchecking the last sub-group
// unchecks it. Box 2 clears every other box, box 7 clears every other box, and checking any other
// box clears 2 or 7. An empty result is written as "-".
TEST(EthnicityBoxes, SubGroupsPullInHispanicAndTheThreeAnswersExcludeEachOther) {
    const std::vector<EthnicityCase> cases{
        {"a sub-group checks Hispanic", {{4, true}}, "1 4"},
        {"the last sub-group unchecked takes Hispanic with it", {{1, true}, {3, true}, {3, false}}, "-"},
        {"another sub-group keeps Hispanic", {{3, true}, {5, true}, {3, false}}, "1 5"},
        {"unchecking Hispanic leaves the sub-groups", {{4, true}, {1, false}}, "4"},
        {"Not Hispanic clears every other", {{3, true}, {6, true}, {2, true}}, "2"},
        {"Hispanic clears Not Hispanic", {{2, true}, {1, true}}, "1"},
        {"Did Not Respond clears every other", {{3, true}, {7, true}}, "7"},
        {"any other clears Did Not Respond", {{7, true}, {2, true}}, "2"},
    };
    for (const EthnicityCase& c : cases) {
        EthnicityBoxRules rules;
        for (const Step& step : c.steps) {
            rules.set(step.box, step.checked);
        }
        const QString checked = checkedBoxes(rules);
        EXPECT_EQ(checked.isEmpty() ? QStringLiteral("-") : checked, c.expected) << c.what;
    }
}

// The third argument sets a box as stored: 7 and 1 are both kept, though the click rules would
// clear one of them. Each change still counts as one rule run.
TEST(EthnicityBoxes, AStoredCombinationIsShownAsStored) {
    EthnicityBoxRules rules;
    rules.set(7, true, true);
    rules.set(1, true, true);
    EXPECT_EQ(checkedBoxes(rules), "1 7");
    EXPECT_EQ(rules.takeRuleRuns(), 2) << "each change still counts as one";
}

}  // namespace
