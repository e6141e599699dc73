#pragma once
// The error dialog: tells the user in one sentence which error happened and, on More, shows the
// fields of each error level, the call trace that led to it and a report on the computer. It
// closes only with OK, which answers 0; the trapped procedure then leaves.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

class frmZIZEVEDI : public QDialog {
public:
    explicit frmZIZEVEDI(QWidget* parent = nullptr);

    // Fills the dialog from the error record and the trail snapshot of the last trapped error.
    void fill();
    std::optional<int> answer() const { return answer_; }
    bool systemInfoBuilt() const { return systemInfoBuilt_; }

    // Where Print sends the text of the pane in front; the default prints it on the default
    // printer. Tests install their own to read what would be printed.
    using PrintHook = std::function<void(const QString& text)>;
    static void setPrintHook(PrintHook hook);

    // Controls, named as the dialog's design names them.
    QLabel* Picture2;
    QPlainTextEdit* lblErrCnt;
    QPushButton* nsCtrlContinue;
    QPushButton* fsPrint;
    QPushButton* cmdMore;
    QFrame* fraDetails;
    QComboBox* Combo1;
    std::array<QWidget*, 3> Picture1;
    QLabel* nsCtrlLabel7;
    QLineEdit* ErrType;
    QLabel* nsCtrlProjLab;
    QLineEdit* errProject;
    QLabel* nsCtrlLabel1;
    QLabel* ErrModule;
    QLabel* nsCtrlLabel2;
    QLabel* ErrProcedure;
    QLabel* nsCtrlLabel4;
    QLabel* ErrLine;
    QLabel* nsCtrlLabel5;
    QLabel* ErrNo;
    QLabel* nsCtrlLabel6;
    QComboBox* errText;
    QListWidget* nsCtrlCalls;
    QPlainTextEdit* nsCtrlArgs;
    QLabel* Label1;
    QLabel* lblErrorLogPath;
    QPushButton* cmdWWW;
    QPushButton* nsHelp;
    QWidget* Picture1WRITELOG;
    QPlainTextEdit* Text1;

    // Handlers.
    void cmdMore_Click();
    void cmdWWW_Click();
    void Combo1_Click();
    void errText_Click();
    void Form_Activate();
    void Form_KeyDown(int key);
    void fsPrint_Click();
    void nsCtrlContinue_Click();
    void nsHelp_Click();
    void BuildSystemInfo();
    void SetArgsText(const QString& text);
    // Escape: refused, as only OK closes the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildLayout();
    void buildDetailsPane();
    void buildTracePane();
    void buildSystemPane();
    void buildHiddenControls();
    void connectHandlers();
    void showLevel(int level);
    void fillMessage();
    void fillLevelList();
    void fillTracePane();
    void fillLogFileNote();
    QString detailsText() const;
    QString traceText() const;

    QStackedLayout* panes_ = nullptr;
    bool systemInfoBuilt_ = false;
    std::optional<int> answer_;
};

// Fills and shows the error dialog modally; returns its answer (0 for OK).
int gShowErrorDialog();

// Makes the trap show this dialog for every trapped error (the programs call it at start).
void gInstallErrorDialog();
