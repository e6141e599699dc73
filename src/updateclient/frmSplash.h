#pragma once
// The start-up window, the program's only way in. Its load settles the edition and the settings,
// backs up the report-file location and brings the named report file up to date in place, puts a
// new Updater in place, records the machine, asks about automatic updates and runs the update
// check. Then it shows the start-up notice of the edition, which waits for the user, or hands over
// to the main window on the second tick of its one-second timer. Closing it ends the program.
//   frmSplash.cpp          the controls and their layout
//   frmSplash_notices.cpp  the four notice frames, their texts and commands
//   frmSplash_load.cpp     the load sequence and the notice choice
//   frmSplash_timers.cpp   the timers, the hand-over, progress, the support link and closing
//   frmSplash_updates.cpp  the update check
//
// The window deletes itself at the hand-over: create it with new.

#include <QWidget>
#include <array>
#include <functional>

#include "common/machineinfo.h"
#include "platform/ftp/ftpclient.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// How long things take; tests drive the ticks themselves and need not wait.
struct SplashTiming {
    int tick = 1000;          // both timers' interval, milliseconds
    int shutdownWait = 3000;  // the pause after "Shutting Down . . ." before the program ends
};

class frmSplash : public QWidget {
public:
    explicit frmSplash(SplashTiming timing = {}, QWidget* parent = nullptr);
    ~frmSplash() override;

    // The start-up window while one exists.
    static frmSplash* instance();
    // What ends the program (the Close box, the support session, an update handed to the Updater);
    // QCoreApplication::quit unless replaced.
    static void setProgramEnd(std::function<void()> end);

    // ---- load sequence and update check -------------------------------------------------------------
    void Form_Load();
    void mGetUpdates();
    // The About box's update command: the update check alone (no load sequence, no notice) on a new
    // start-up window, which then hands over to the main window as at start-up.
    static void mCheckForUpdatesAgain();

    // ---- notices ------------------------------------------------------------------------------------
    void chkDoNotShowAgain_Click(int index);
    void cmdCloseNotice_Click(int index);
    void cmdWVCloseNotice_Click(int index);
    void Command1_Click();

    // ---- timers, progress, support link, closing ---------------------------------------------------
    void Timer1_Timer();
    void Timer2_Timer();
    // unloadMode 0: the user closed the window (its Close box or window menu).
    void Form_QueryUnload(int unloadMode);
    void ftpControl_OnTransfer();
    void mUpdateProgress(int percent, int totalPercent);
    void Label8_Click();
    void Label9_Click();

    int tickCount() const { return tickCount_; }
    // The program is ending: nothing further runs.
    bool ending() const { return ending_; }

    // ---- form-level values --------------------------------------------------------------------------
    QString mNoticeToShow;  // "CA Notice_1", "RAZ Notice_1", "WV Notice_1", "MD Notice_1"
    QString mUserName;
    QString mComputerName;

    // ---- controls -----------------------------------------------------------------------------------
    QLabel* lblWelcome = nullptr;
    QLabel* lblTitleVIZO = nullptr;
    QLabel* lblTitleRAZ = nullptr;
    QLabel* lblVIZO = nullptr;
    QLabel* imgVIZO = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblNotice = nullptr;
    QWidget* picPB = nullptr;
    QProgressBar* pb = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblMinorVersion = nullptr;
    QTimer* Timer1 = nullptr;  // hand-over to the main window
    QTimer* Timer2 = nullptr;  // blinking of the status line
    ftp::FtpClient ftpControl;

    QGroupBox* fraCANotice = nullptr;
    std::array<QLabel*, 3> Label1{};  // 1 and 2
    QPlainTextEdit* Text4 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QCheckBox*, 2> chkDoNotShowAgain{};
    std::array<QPushButton*, 4> cmdCloseNotice{};  // 0, 2 and 3

    QGroupBox* fraRAZNotice = nullptr;
    QLabel* Label4 = nullptr;
    QWidget* picRAZNotices = nullptr;
    QPlainTextEdit* txtRAZNotices = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;

    QGroupBox* fraWVNotice = nullptr;
    QLabel* Label5 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 3> cmdWVCloseNotice{};
    QGroupBox* fraMDNotice = nullptr;
    QLabel* Label6 = nullptr;
    QPlainTextEdit* Text3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // controls
    void buildControls();
    QWidget* buildStartPanel();
    void buildCANotice();
    void buildRAZNotice();
    void buildWVNotice();
    void buildMDNotice();
    void connectHandlers();

    // load
    void settleSettings();
    bool presentAndConfigure();
    void presentEdition();
    void setCaptions();
    void placeWindow();
    void readMachine();
    void askAutoUpdate();
    void chooseNoticeOrHandOver();
    void showNotice(QGroupBox* frame);

    // timers and closing
    void handOver();
    static void showMainWindow();
    void askSupportSession();
    void endProgram();

    friend class SplashUpdateCheck;

    SplashTiming timing_;
    MachineInformation machine_;
    short tickCount_ = 0;
    bool ending_ = false;
    bool handingOver_ = false;
    bool transferring_ = false;  // an FTP transfer of ftpControl runs (the close must not disconnect it)
};
