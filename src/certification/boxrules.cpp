/*
 * Keeps the race and ethnicity box rules as plain state that the form mirrors. Each set that
 * changes a box calls ruleOf, which may call set on other boxes, so rules cascade recursively. The
 * equality test at the top of set ends the recursion once a box already holds its value. Boxes are
 * numbered from 1 and element 0 of each array is unused, which is why the scans start at begin() +
 * 1. The counters grow until a take call reads and zeroes them.
 */
#include "certification/boxrules.h"

#include <algorithm>

namespace unitentry {

namespace {

constexpr int kMaximumRaces = 6;
constexpr int kRaceDidNotRespond = 16;
constexpr int kHispanic = 1;
constexpr int kNotHispanic = 2;
constexpr int kFirstSubGroup = 3;
constexpr int kLastSubGroup = 6;
constexpr int kEthnicityDidNotRespond = 7;

template <std::size_t N>
bool anyOf(const std::array<bool, N>& boxes) {
    // Skips the unused element 0.
    return std::any_of(boxes.begin() + 1, boxes.end(), [](bool b) { return b; });
}

template <class T>
int take(T& counter) {
    // Answers the count and resets it, so each run or refusal is reported once.
    const int value = counter;
    counter = 0;
    return value;
}

}  // namespace

// ---- races ---------------------------------------------------------------------------------------

void RaceBoxRules::set(int box, bool checked) {
    // An unchanged value runs no rule, which stops the cascade.
    if (checked_.at(box) == checked) {
        return;
    }
    checked_.at(box) = checked;
    ruleOf(box);
}

bool RaceBoxRules::anyChecked() const { return anyOf(checked_); }

int RaceBoxRules::takeRuleRuns() { return take(ruleRuns_); }

int RaceBoxRules::takeRefusals() { return take(refusals_); }

void RaceBoxRules::enableUnchecked(bool enable) {
    for (int box = 1; box <= kBoxes; ++box) {
        if (!checked_.at(box)) {
            enabled_.at(box) = enable;
        }
    }
}

void RaceBoxRules::ruleOf(int box) {
    ++ruleRuns_;
    if (checked_.at(box)) {
        // The count includes the box just checked: a seventh box gives 7 > 6, so it is unchecked
        // again by set, counted as a refusal, and every unchecked box is disabled.
        const auto count = std::count(checked_.begin() + 1, checked_.end(), true);
        if (count <= kMaximumRaces) {
            enableUnchecked(true);
        } else {
            set(box, false);
            enableUnchecked(false);
            ++refusals_;
        }
    } else {
        enableUnchecked(true);
    }
    // "Did not respond" (16) clears boxes 1-15; checking any of 1-15 clears 16. A refused box is
    // unchecked by now, so it triggers neither branch.
    if (box == kRaceDidNotRespond && checked_.at(box)) {
        for (int other = 1; other < kRaceDidNotRespond; ++other) {
            set(other, false);
        }
    } else if (box < kRaceDidNotRespond && checked_.at(box)) {
        set(kRaceDidNotRespond, false);
    }
}

// ---- ethnicities ---------------------------------------------------------------------------------

void EthnicityBoxRules::set(int box, bool checked, bool loadingMember) {
    if (checked_.at(box) == checked) {
        return;
    }
    loadingMember_ = loadingMember;
    checked_.at(box) = checked;
    ruleOf(box);
}

bool EthnicityBoxRules::anyChecked() const { return anyOf(checked_); }

int EthnicityBoxRules::takeRuleRuns() { return take(ruleRuns_); }

void EthnicityBoxRules::ruleOf(int box) {
    ++ruleRuns_;
    // While loading, the run is counted but no rule applies, so no nested set happens and the
    // stored combination stays as loaded.
    if (loadingMember_) {
        return;
    }
    applyTable(box);
    // Any change to boxes 1-6 clears box 7 if it is checked.
    if (box < kEthnicityDidNotRespond && checked_.at(kEthnicityDidNotRespond)) {
        set(kEthnicityDidNotRespond, false);
    }
}

void EthnicityBoxRules::applyTable(int box) {
    const bool nowChecked = checked_.at(box);
    if (box == kHispanic) {
        if (nowChecked) {
            set(kNotHispanic, false);
        }
    } else if (box == kNotHispanic) {
        if (nowChecked) {
            set(kHispanic, false);
            for (int sub = kFirstSubGroup; sub <= kLastSubGroup; ++sub) {
                set(sub, false);
            }
        }
    } else if (box <= kLastSubGroup) {
        // Checking a sub-group (3-6) checks box 1; unchecking the last checked sub-group unchecks
        // box 1.
        if (nowChecked) {
            set(kHispanic, true);
        } else if (std::none_of(checked_.begin() + kFirstSubGroup, checked_.begin() + kLastSubGroup + 1,
                                [](bool b) { return b; })) {
            set(kHispanic, false);
        }
    } else if (nowChecked) {
        for (int other = 1; other < kEthnicityDidNotRespond; ++other) {
            set(other, false);
        }
        set(kEthnicityDidNotRespond, true);
    }
}

}  // namespace unitentry
