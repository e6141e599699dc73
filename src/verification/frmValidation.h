#pragma once
// The "Validate Missing Information" window: lists every required item of the open report file
// that is missing, property by property, and steps the user from one problem to the next while the
// editors stay usable beside it. Modeless; every activation lists the file afresh, so a correction
// saved in an editor shows at once. The list keeps the place the user last clicked.
//
// One class over two files: frmValidation.cpp (controls, size, always-on-top, closing) and
// frmValidation_run.cpp (the run, the user's place, Locate Problems, the way to the home page).

#include <QDialog>
#include <functional>

#include "verification/validationrows.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class ValidationGrid;

class frmValidation : public QDialog {
public:
    explicit frmValidation(QWidget* parent = nullptr);
    ~frmValidation() override;

    // The program's one validation window, opened (or, when open, brought to the front) and listed
    // afresh as it becomes active; gValidationRun and gValidationOpen are set for it.
    static frmValidation* showWindow();

    // Lists the report file afresh: clears gValidationRun when anything is missing (or the file
    // could not be read), never sets it.
    void ValidateReport();

    void Form_Activate();
    void chkAlwaysOnTop_Click();
    void cmdClose_Click();
    void cmdLocate_Click();
    void Timer1_Timer();
    void grdValidation_DblClick();

    // What the home page does for a row's place: select its property, building and unit, and with
    // `openEditor` open the editor in which the item is completed. The main window registers it;
    // without it the window only lists.
    using PlaceHandler = std::function<void(const validation::Place& place, bool openEditor)>;
    static void setPlaceHandler(PlaceHandler handler);

    QCheckBox* chkAlwaysOnTop = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdLocate = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblHeader = nullptr;
    ValidationGrid* grdValidation = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    // While a handler of the window runs, activations are its own doing (a message box closing, the
    // window shown again) and run nothing; nor does the one that follows when a message box took
    // the focus from the window and gives it back.
    class HandlerScope {
    public:
        explicit HandlerScope(frmValidation& window);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        frmValidation& window_;
        bool wasActive_;
    };

    void buildControls();
    void Form_Load();
    void applyAlwaysOnTop();
    void showRows(std::vector<validation::Row> rows);
    void restorePosition();
    void showPlace(int row, bool openEditor);
    bool showAccessError(int number);

    int savedBookmark_ = -1;  // the current row when the timer last looked; -1 before
    int savedOffset_ = 0;     // ... and its place among the visible rows
    int busy_ = 0;
    bool skipActivation_ = false;
};
