/*
 * Creates, wires and tears down the main window. The constructor builds controls and menus, has
 * connectHandlers connect each one to its handler, and registers the callbacks that set-up,
 * transfer and validation code use to reach this window. The destructor clears those callbacks
 * only while this window is the current instance. Two function-local statics hold that instance
 * for instance() and the program-end callback that closeEvent runs. eventFilter turns clicks and
 * double-clicks on labels and the property frame into handler calls, and showModalWindow runs the
 * activation step after each modal window.
 */
#include "mainwindow/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "filetransfer/homepagehooks.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"
#include "reportfile/reportfile_hooks.h"
#include "verification/frmValidation.h"

namespace {

// Made on first use; it returns a reference so the constructor, destructor and closeEvent can set
// it.
frmMain*& currentInstance() {
    static frmMain* window = nullptr;
    return window;
}

// Empty until setProgramEnd gives it a callback; while empty, closeEvent quits the application
// instead.
std::function<void()>& programEnd() {
    static std::function<void()> end;
    return end;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // Set first, so instance() returns this window from here on; a frmMain created later replaces
    // it.
    currentInstance() = this;
    // Controls and menus must exist before connectHandlers, which connects to their pointers.
    buildControls();
    buildMenus();
    connectHandlers();
    // The set-up and maintenance dialogs call back into the home page while they run.
    setupreport::setMainWindowHooks({[this](const QString& mode) { mFileOpen(mode); },
                                     [this] { showSetupDialog(false); }, [this] { return grdProperty->rows(); },
                                     [this](bool on) {
                                         // The fourth hook captions the menu with what choosing it
                                         // would do: on gives "Turn ... OFF".
                                         mnuFileHudWarning->setText(on ? QStringLiteral("Turn HUD TIC Warning OFF")
                                                                       : QStringLiteral("Turn HUD TIC Warning ON"));
                                     }});
    registerTransferHooks();
    frmValidation::setPlaceHandler(
        [this](const validation::Place& place, bool openEditor) { showValidationPlace(place, openEditor); });
}

frmMain::~frmMain() {
    // Only the current instance clears the shared hooks, so destroying an older window leaves a
    // newer window's hooks in place.
    if (currentInstance() == this) {
        currentInstance() = nullptr;
        setupreport::setMainWindowHooks({});
        transfer::setHomePageHooks({});
        frmValidation::setPlaceHandler({});
    }
    // The grids listen to the data controls, which are members: let go of them first.
    delete grdProperty;
    delete grdBuildings;
    delete grdUnits;
}

frmMain* frmMain::instance() { return currentInstance(); }

void frmMain::setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

int frmMain::showModalWindow(QDialog& dialog, bool owned) {
    // Passing the current flags together with Qt::Dialog keeps the reparented dialog a separate
    // window rather than a child widget.
    if (owned && dialog.parentWidget() != this) {
        dialog.setParent(this, dialog.windowFlags() | Qt::Dialog);
    }
    const int result = ui::showModal(dialog);
    // The home page has the focus again: what its activation does follows here, explicitly.
    if (isVisible()) {
        MDIForm_Activate();
    }
    return result;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // MDIForm_QueryUnload runs first, and the close is then always accepted: nothing here can
    // refuse it.
    MDIForm_QueryUnload();
    event->accept();
    // Cleared before the program-end callback runs, so code it reaches finds no main window
    // through instance().
    if (currentInstance() == this) {
        currentInstance() = nullptr;
    }
    if (programEnd()) {
        programEnd()();
    } else {
        QCoreApplication::quit();
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse releases and double-clicks are handled, and every event is still passed to
    // QMainWindow::eventFilter, whose answer is returned.
    const bool click = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!click && !doubleClick) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == Frame1 && doubleClick) {
        Frame1_DblClick();
    } else if (watched == Label3 && click) {
        Label3_Click();
    } else if (watched == lblLogMeIn) {
        // This label takes both kinds: a release runs the click handler and a double-click runs
        // the double-click handler.
        click ? lblLogMeIn_Click() : lblLogMeIn_DblClick();
    } else if ((watched == Label5[0] || watched == Label5[1]) && click) {
        // Label5[0] and Label5[1] share one handler, told apart by index.
        Label5_Click(watched == Label5[0] ? 0 : 1);
    } else if (watched == lblITSupport && click) {
        lblITSupport_Click();
    } else if (watched == lblGetDB && doubleClick) {
        lblGetDB_DblClick();
    } else if (watched == lblGetRazFile && doubleClick) {
        lblGetRazFile_DblClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::connectHandlers() {
    // Each menu action is paired with the member function it runs; the loop below connects them
    // all.
    const std::pair<QAction*, void (frmMain::*)()> commands[] = {
        {mnuOpenExistingDB, &frmMain::mnuOpenExistingDB_Click},
        {mnuOpenNewDB, &frmMain::mnuOpenNewDB_Click},
        {mnuImportXML, &frmMain::mnuImportXML_Click},
        {mnuFileTransferToVeltrane, &frmMain::mnuFileTransferToVeltrane_Click},
        {mnuFileTransferLog, &frmMain::mnuFileTransferLog_Click},
        {mnuFileTransferValidateProjectID, &frmMain::mnuFileTransferValidateProjectID_Click},
        {mnuFileOpenVIZO, &frmMain::mnuFileOpenVIZO_Click},
        {mnuFileGetCAProps, &frmMain::mnuFileGetCAProps_Click},
        {mnuFileHudWarning, &frmMain::mnuFileHudWarning_Click},
        {mnuFileHudVerify, &frmMain::mnuFileHudVerify_Click},
        {mnuFileExit, &frmMain::mnuFileExit_Click},
        {mnuValidate, &frmMain::mnuValidate_Click},
        {mnuPrintReports, &frmMain::mnuPrintReports_Click},
        {mnuHelpCAReadMe, &frmMain::mnuHelpCAReadMe_Click},
        {mnuHelpRAZReadMe, &frmMain::mnuHelpRAZReadMe_Click},
        {mnuHelp_SlowSoftware, &frmMain::mnuHelp_SlowSoftware_Click},
        {mnuHelpContents, &frmMain::mnuHelpContents_Click},
        {mnuHelpVideos, &frmMain::mnuHelpVideos_Click},
        {mnuHelpAbout, &frmMain::mnuHelpAbout_Click},
        {mnuHelpVIZO, &frmMain::mnuHelpVIZO_Click},
        {mnuHelpSendComment, &frmMain::mnuHelpSendComment_Click},
        {mnuFormAbout, &frmMain::mnuFormAbout_Click},
        {mnuHelpSpacer_4, &frmMain::mnuHelpSpacer_4_Click},
        {mnuHelpSpacer_5, &frmMain::mnuHelpSpacer_5_Click},
        {mnuFileName, &frmMain::mnuFileName_Click},
        {mnuReportFileNameCopy, &frmMain::mnuReportFileNameCopy_Click},
        {mnuAppPath, &frmMain::mnuAppPath_Click},
    };
    for (const auto& [action, handler] : commands) {
        // The init-capture copies the member pointer into the lambda, because a structured binding
        // cannot be captured in C++17.
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }

    // Each button's index is captured by value and passed to the shared handler; for example,
    // cmdProperty[2] calls cmdProperty_Click(2).
    for (int i = 0; i < 3; ++i) {
        connect(cmdProperty[i], &QPushButton::clicked, this, [this, i] { cmdProperty_Click(i); });
        connect(cmdBuilding[i], &QPushButton::clicked, this, [this, i] { cmdBuilding_Click(i); });
    }
    for (int i = 0; i < 4; ++i) {
        connect(cmdUnit[i], &QPushButton::clicked, this, [this, i] { cmdUnit_Click(i); });
    }
    for (int i = 1; i < 3; ++i) {
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] { cmdHelp_Click(i); });
    }
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdTechSupport, &QPushButton::clicked, this, [this] { cmdTechSupport_Click(); });
    connect(cmdVerifyHUD, &QPushButton::clicked, this, [this] { cmdVerifyHUD_Click(); });
    connect(cmdValidate, &QPushButton::clicked, this, [this] { cmdValidate_Click(); });
    connect(cmdGetCAFiles, &QPushButton::clicked, this, [this] { cmdGetCAFiles_Click(); });
    connect(cmdValidateProjectID, &QPushButton::clicked, this, [this] { cmdValidateProjectID_Click(); });
    connect(cmdValidateProjectIDHelp, &QPushButton::clicked, this, [this] { cmdValidateProjectIDHelp_Click(); });

    // The sort-option loops take their counts from the arrays, so resizing an array keeps every
    // button connected.
    for (int i = 0; i < int(optSortProperty.size()); ++i) {
        connect(optSortProperty[i], &QRadioButton::clicked, this, [this, i] { optSortProperty_Click(i); });
    }
    for (int i = 0; i < int(optSortBIN.size()); ++i) {
        connect(optSortBIN[i], &QRadioButton::clicked, this, [this, i] { optSortBIN_Click(i); });
    }
    for (int i = 0; i < int(optSortUnits.size()); ++i) {
        connect(optSortUnits[i], &QRadioButton::clicked, this, [this, i] { optSortUnits_Click(i); });
    }

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });

    // The grid handlers adapt the event signatures: key-down drops the modifiers, and row-column
    // changes drop the indices.
    grdProperty->records().setRowLoaded([this](RowLoadedContext& row) { grdProperty_RowLoaded(row); });
    grdProperty->onBeforeDelete = [this](bool& cancel, bool& prompt) { grdProperty_BeforeDelete(cancel, prompt); };
    grdProperty->onDblClick = [this] { grdProperty_DblClick(); };
    grdProperty->onKeyDown = [this](int& key, Qt::KeyboardModifiers) { grdProperty_KeyDown(key); };
    grdProperty->onRowColChange = [this](int, int) { grdProperty_RowColChange(); };

    grdBuildings->records().setRowLoaded([this](RowLoadedContext& row) { grdBuildings_RowLoaded(row); });
    grdBuildings->onBeforeDelete = [this](bool& cancel, bool& prompt) { grdBuildings_BeforeDelete(cancel, prompt); };
    grdBuildings->onClick = [this] { grdBuildings_Click(); };
    grdBuildings->onDblClick = [this] { grdBuildings_DblClick(); };
    grdBuildings->onKeyDown = [this](int& key, Qt::KeyboardModifiers) { grdBuildings_KeyDown(key); };
    grdBuildings->onRowColChange = [this](int, int) { grdBuildings_RowColChange(); };

    // The unit grid's row-loaded step comes from unitgrid and is bound to datUnits rather than to
    // a member handler.
    grdUnits->records().setRowLoaded(unitgrid::rowLoadedHandler(datUnits));
    grdUnits->onBeforeDelete = [this](bool& cancel, bool& prompt) { grdUnits_BeforeDelete(cancel, prompt); };
    grdUnits->onChange = [this] { grdUnits_Change(); };
    grdUnits->onDblClick = [this] { grdUnits_DblClick(); };
    grdUnits->onRowColChange = [this](int, int) { grdUnits_RowColChange(); };
    grdUnits->onKeyPress = [this](int& key) { grdUnits_KeyPress(key); };
}
