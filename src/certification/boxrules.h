#pragma once
// The rules between a member's race boxes and between its ethnicity boxes, kept while boxes
// change: at most six races; "(7) Did Not Respond" alone among the races; a Hispanic sub-group
// pulls in "Hispanic or Latino"; "Hispanic or Latino", "Not Hispanic or Latino" and "Did Not
// Respond" exclude one another.
//
// A box set to a new value runs its rule at once, and every box the rule changes runs its own
// rule in turn, as the form's check boxes do when code changes them. The form mirrors these
// states into its boxes.

#include <array>

namespace unitentry {

class RaceBoxRules {
public:
    static constexpr int kBoxes = 16;

    RaceBoxRules() { enabled_.fill(true); }

    // Box `box` (1-16) now holds `checked`; runs the rules when that is a change.
    void set(int box, bool checked);

    bool checked(int box) const { return checked_.at(box); }
    bool enabled(int box) const { return enabled_.at(box); }
    bool anyChecked() const;

    // Rules run and seventh races refused since the last call (each refusal is told once).
    int takeRuleRuns();
    int takeRefusals();

private:
    void ruleOf(int box);
    void enableUnchecked(bool enable);

    std::array<bool, kBoxes + 1> checked_{};
    std::array<bool, kBoxes + 1> enabled_{};
    int ruleRuns_ = 0;
    int refusals_ = 0;
};

class EthnicityBoxRules {
public:
    static constexpr int kBoxes = 7;

    // Box `box` (1-7) now holds `checked`; runs the rules when that is a change, except while
    // `loadingMember` (the stored combination is then shown as it was stored).
    void set(int box, bool checked, bool loadingMember = false);

    bool checked(int box) const { return checked_.at(box); }
    bool anyChecked() const;

    int takeRuleRuns();

private:
    void ruleOf(int box);
    void applyTable(int box);

    std::array<bool, kBoxes + 1> checked_{};
    bool loadingMember_ = false;
    int ruleRuns_ = 0;
};

}  // namespace unitentry
