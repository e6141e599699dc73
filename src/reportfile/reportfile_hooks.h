#pragma once
// What the set-up dialog needs of the main window, which this folder cannot link (the main
// window links this folder). The main window registers both when it is created; while nothing is
// registered the dialog shows its new instance itself, owned by the dialog's own owner.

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
};

void setMainWindowHooks(MainWindowHooks hooks);
const MainWindowHooks& mainWindowHooks();

}  // namespace setupreport
