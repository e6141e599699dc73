#pragma once
// The report-file maintenance dialog. Callers set gAnnounceMode (and the task's inputs), show it
// modally and read the task's answer globals when it closes. So far it carries the file-upgrade
// task ("Update_DB"): it runs the upgrade that matches gDBVersion and closes itself.

#include <QDialog>

class QLabel;
class QCloseEvent;
class QShowEvent;

class frmAnnounce : public QDialog {
public:
    explicit frmAnnounce(QWidget* parent = nullptr);

    // Runs the upgrade routine that matches gDBVersion, then closes the dialog.
    void mDoWhichDBUpgrade();

    // While a job runs (m_Busy) every way of closing the window is refused.
    void reject() override;
    void done(int result) override;

    QLabel* lblTask = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblStatusBar = nullptr;
    QLabel* lblEventCount = nullptr;

    bool m_Busy = false;    // a job runs: the window refuses to close
    int m_RecordTotal = 0;  // rows the running upgrade announces

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Activate();
    bool Form_QueryUnload() const { return m_Busy; }  // true: the close is refused
    void unloadDialog();

    bool taskStarted_ = false;  // the task runs once, not on every activation
};
