#pragma once
// The report-file maintenance dialog. Callers set gAnnounceMode (and the task's inputs), show it
// modally and read the task's answer globals when it closes. It performs one task per showing:
// "Update_DB" upgrades the report file the version detection found old, "HUDLocateMissing_ALL_Data"
// marks the missing HUD data of the whole open file (both close the dialog when they end),
// "XMLImport" asks where tenant XML data shall go, and "HUDWarning" asks whether a certification
// may be saved without the HUD data it lacks.

#include <QDialog>
#include <array>

#include "common/maintenanceview.h"

class QCheckBox;
class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;

class frmAnnounce : public QDialog, public MaintenanceView {
public:
    explicit frmAnnounce(QWidget* parent = nullptr);

    // Runs the upgrade routine that matches gDBVersion, then closes the dialog.
    void mDoWhichDBUpgrade();
    // The answer buttons: 0 Yes, 1 No (HUD warning); 2 the loaded file, 3 a new file, 4 Cancel
    // (XML import).
    void cmdYesNo_Click(int index);

    // While a job runs (m_Busy) every way of closing the window is refused; Esc is the XML-import
    // question's Cancel.
    void reject() override;
    void done(int result) override;

    // MaintenanceView: the job tasks show their progress in the dialog's labels.
    void setTask(const QString& caption) override;
    void showProgressBar() override;
    void advance(qint64 done, qint64 total) override;
    void advanceHistory(qint64 done, qint64 total) override;
    void addMark() override;
    void fileSkipped(const QString& file, int reason) override;
    void letEventsRun() override;

    QWidget* pageJob = nullptr;  // the job labels, which a question's frame covers
    QLabel* lblTask = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblStatusBar = nullptr;
    QLabel* lblEventCount = nullptr;
    QFrame* fraXMLImport = nullptr;
    QFrame* Picture2 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* fraHUDWarning = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QPushButton*, 5> cmdYesNo{};
    QCheckBox* chkTurnOffNotice = nullptr;

    bool m_Busy = false;       // a job runs: the window refuses to close
    qint64 m_RecordTotal = 0;  // rows the running upgrade announces

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QWidget* buildJobPage();
    QFrame* buildXMLImportFrame();
    QFrame* buildHUDWarningFrame();
    void Form_Load();
    void Form_Activate();
    void runTask();
    void showQuestion(QFrame* frame, const QString& title, int widthTwips, int heightTwips);
    void fitSize(int widthTwips, int heightTwips);
    bool Form_QueryUnload() const { return m_Busy; }  // true: the close is refused
    void unloadDialog();
    void answerNewFile();
    void switchStep();
    void growBar(QChar mark);

    bool taskStarted_ = false;  // the task runs once per showing, not on every activation
    qint64 lastEventsRun_ = 0;  // when pending window events last ran, in clock milliseconds
};
