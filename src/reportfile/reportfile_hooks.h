#pragma once
// What the set-up and maintenance dialogs need of the main window, which this folder cannot link
// (the main window links this folder). The main window registers them when it is created; while
// nothing is registered the set-up dialog shows its new instance itself, owned by the dialog's own
// owner, the maintenance dialog counts no property and changes no menu.

#include <QString>
#include <functional>

class QWidget;

namespace setupreport {

struct MainWindowHooks {
    // The main window's mFileOpen(mode): shows the set-up dialog afresh in that mode and takes up
    // the report file it answers with.
    std::function<void(const QString& mode)> fileOpen;
    // Shows the set-up dialog again, a new instance in gSetupMode, modally with the main window
    // as owner (the main window's showSetupDialog(false)).
    std::function<void()> showSetupDialog;
    // The number of properties the home page's property grid lists.
    std::function<int()> propertyCount;
    // Shows the state of the HUD TIC warning in the File menu (the caption of mnuFileHudWarning).
    std::function<void(bool on)> showHudWarningSwitch;
};

void setMainWindowHooks(MainWindowHooks hooks);
const MainWindowHooks& mainWindowHooks();

}  // namespace setupreport
