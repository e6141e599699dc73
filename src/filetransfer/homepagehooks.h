#pragma once
// What the reconciliation and the Transfer command need of the home page, which this folder cannot
// link (the main window links this folder). The main window registers them when it is created;
// while none are registered (no main window, or a test of this folder alone) nothing happens there.

#include <functional>
#include <utility>

class QWidget;

namespace transfer {

struct HomePageHooks {
    // The main window, owner of the windows the procedures show.
    std::function<QWidget*()> owner;
    // The banner line: "Validating Project ID -  One Moment Please..." while a reconciliation runs
    // (true), the collection schedule otherwise.
    std::function<void(bool validating)> showValidating;
    // The issue controls: "Show Issues", its "Help" and the blinking notice after a run that found
    // issues (true), all hidden after a clean run.
    std::function<void(bool hasIssues)> showIssueControls;
    // After a run that wrote its marks into the report file: the property grid reads its rows
    // again, the current property staying current.
    std::function<void()> marksWritten;
    // After a clean run: the property grid finds the current property gPropNumber again.
    std::function<void()> returnToCurrentProperty;
    // The property grid sorted with the properties that have issues first, each group by name.
    std::function<void()> sortByIssues;
    // After the current property was edited: the property grid read again and the home page
    // refilled for its current row.
    std::function<void()> propertyEdited;
    // After the whole-file HUD verification: the unit, building and property grids read again, so
    // they show the marks it wrote.
    std::function<void()> refreshGrids;
    // The Help menu's About command.
    std::function<void()> helpAbout;
};

void setHomePageHooks(HomePageHooks hooks);
const HomePageHooks& homePageHooks();

// Runs the hook when one is registered.
template <class Hook, class... Args>
void callHook(const Hook& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

}  // namespace transfer
