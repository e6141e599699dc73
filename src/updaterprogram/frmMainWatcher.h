#pragma once
// The Updater's one window: the maker's logo, "One Moment Please . . ." and the list of files
// being installed. It waits for the main program to end (the lock it holds while it runs), then
// installs the update, starts the program again and ends the Updater. The user cannot close it.

#include <QWidget>
#include <optional>

#include "platform/ui.h"
#include "updaterprogram/updateinstall.h"

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

// How long things take; tests shorten them.
struct WatcherTiming {
    int tick = 1000;     // Timer1's interval
    int waitTicks = 30;  // ticks to wait for the main program to end before giving up
    InstallPauses pauses;
};

class frmMainWatcher : public QWidget {
public:
    explicit frmMainWatcher(WatcherTiming timing = {}, QWidget* parent = nullptr);

    void Form_Load();
    void Timer1_Timer();
    void mExtractCopyFiles();

    int tickCount() const { return tickCount_; }

    QFrame* Frame1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;  // "One"
    QLabel* Label3 = nullptr;  // "Moment"
    QLabel* Label2 = nullptr;  // "Please . . ."
    QListWidget* List1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void mainProgramDidNotEnd();
    void endProgram();

    WatcherTiming timing_;
    int tickCount_ = 0;
    bool working_ = false;
    bool ending_ = false;
    std::optional<ui::BusyCursor> busy_;
};
