#pragma once
// The main window: the home page with the property, building and unit grids of the open report
// file, the start-up sequence that finds and opens that file, and the menus that reach every other
// window. One class, split by concern over several files:
//   frmMain_presentation.cpp  controls, menus, captions and styles (what the window shows)
//   frmMain_startup.cpp       the load sequence and its report-file stage
//   frmMain_fileopen.cpp      mFileOpen and the Open / New / Import XML commands
//   frmMain_database.cpp      mSetDatabase: activating the open report file
//   frmMain_controls.cpp      mSetControls and the no-report-file state
//   frmMain_checks.cpp        the HUD verification button, validation and support links
//   frmMain_menus.cpp         the other menu commands
//   frmMain_activation.cpp    activation, closing and the three timers
//   frmMain_rowchange.cpp     the property and building row changes
//   frmMain_property.cpp / frmMain_building.cpp / frmMain_unit.cpp   the record commands
//   frmMain_gridevents.cpp    the grids' events and sort options
//   frmMain_help.cpp          the Close, help and technical-support buttons
//   frmMain_transfer.cpp      the reconciliation's issue controls and the suggestion box
//
// Modal windows are shown through showModalWindow(), which runs the window's activation step when
// the modal window has closed, as the home page regaining the focus would.

#include <QMainWindow>
#include <array>
#include <functional>

#include "platform/recordtablemodel.h"
#include "verification/validationrows.h"

class DataGrid;
class FsTrap;
struct AppError;
class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

class frmMain : public QMainWindow {
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The program's main window while one exists (other windows reach the home page through it).
    static frmMain* instance();

    // What ends the program when the window closes; QCoreApplication::quit unless replaced.
    static void setProgramEnd(std::function<void()> end);
    // The name under which the running copy listens for later copies (gInstanceName unless set).
    static void setInstanceName(const QString& name);

    // ---- start-up ---------------------------------------------------------------------------------
    enum class LoadResult { Continue, EndProgram };
    // The load sequence; EndProgram when another running copy took over.
    LoadResult MDIForm_Load();
    // Load, show and first activation: what the program does to start its home page.
    LoadResult start();

    // ---- report file --------------------------------------------------------------------------------
    void mFileOpen(const QString& sMode);
    // Activates the open report file on the home page. False when it failed: the home page is then
    // in its no-report-file state.
    bool mSetDatabase();
    void mSetControls();
    void mRowChangeProp();
    void mRowChangeBldg();

    // ---- record commands ------------------------------------------------------------------------------
    void cmdProperty_Click(int index);
    void cmdBuilding_Click(int index);
    void cmdUnit_Click(int index);

    // ---- activation, closing, timers ----------------------------------------------------------------
    void MDIForm_Activate();
    void MDIForm_QueryUnload();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // ---- menus, checks, links -----------------------------------------------------------------------
    void mnuOpenExistingDB_Click();
    void mnuOpenNewDB_Click();
    void mnuImportXML_Click();
    void mnuFileTransferToVeltrane_Click();
    void mnuFileTransferLog_Click();
    void mnuFileTransferValidateProjectID_Click();
    void mnuFileOpenVIZO_Click();
    void mnuFileGetCAProps_Click();
    void mnuFileHudWarning_Click();
    void mnuFileHudVerify_Click();
    void mnuFileExit_Click();
    void mnuValidate_Click();
    void mnuPrintReports_Click();
    void mnuHelpCAReadMe_Click();
    void mnuHelpRAZReadMe_Click();
    void mnuHelp_SlowSoftware_Click();
    void mnuHelpContents_Click();
    void mnuHelpVideos_Click();
    void mnuHelpAbout_Click();
    void mnuHelpVIZO_Click();
    void mnuFormAbout_Click();
    void mnuHelpSpacer_4_Click();
    void mnuHelpSpacer_5_Click();
    void mnuFileName_Click();
    void mnuReportFileNameCopy_Click();
    void mnuAppPath_Click();

    void cmdVerifyHUD_Click();
    void Frame1_DblClick();
    void cmdValidate_Click();
    void cmdGetCAFiles_Click();
    void Label3_Click();
    void lblLogMeIn_Click();
    void lblLogMeIn_DblClick();
    void Label5_Click(int index);
    void lblITSupport_Click();
    void lblGetDB_DblClick();
    void lblGetRazFile_DblClick();
    void cmdClose_Click();
    void cmdHelp_Click(int index);
    void cmdTechSupport_Click();
    void cmdValidateProjectID_Click();
    void cmdValidateProjectIDHelp_Click();
    void mnuHelpSendComment_Click();

    // ---- grid events and sort options ---------------------------------------------------------------
    void grdProperty_BeforeDelete(bool& cancel, bool& dispPromptMsg);
    void grdProperty_DblClick();
    void grdProperty_KeyDown(int& keyCode);
    void grdProperty_RowColChange();
    void grdProperty_RowLoaded(RowLoadedContext& row);
    void grdBuildings_BeforeDelete(bool& cancel, bool& dispPromptMsg);
    void grdBuildings_Click();
    void grdBuildings_DblClick();
    void grdBuildings_KeyDown(int& keyCode);
    void grdBuildings_RowColChange();
    void grdBuildings_RowLoaded(RowLoadedContext& row);
    void grdUnits_BeforeDelete(bool& cancel, bool& dispPromptMsg);
    void grdUnits_Change();
    void grdUnits_DblClick();
    void grdUnits_RowColChange();
    void grdUnits_KeyPress(int& keyAscii);
    void optSortProperty_Click(int index);
    void optSortBIN_Click(int index);
    void optSortUnits_Click(int index);

    // ---- the home page's data controls and grids ------------------------------------------------------
    DataControl datProperty{QStringLiteral("datProperty")};
    DataControl datBuildings{QStringLiteral("datBuildings")};
    DataControl datUnits{QStringLiteral("datUnits")};
    DataControl datVerify{QStringLiteral("datVerify")};
    DataGrid* grdProperty = nullptr;
    DataGrid* grdBuildings = nullptr;
    DataGrid* grdUnits = nullptr;

    // ---- controls -----------------------------------------------------------------------------------
    QLabel* lblDisplay = nullptr;
    QWidget* picDeadline = nullptr;
    std::array<QLabel*, 2> lblDeadline{};
    QGroupBox* Frame1 = nullptr;  // "Property"
    QGroupBox* fraBuildings = nullptr;
    QGroupBox* fraUnits = nullptr;
    std::array<QPushButton*, 3> cmdProperty{};
    std::array<QPushButton*, 3> cmdBuilding{};
    std::array<QPushButton*, 4> cmdUnit{};
    std::array<QRadioButton*, 4> optSortProperty{};
    std::array<QRadioButton*, 3> optSortBIN{};
    std::array<QRadioButton*, 4> optSortUnits{};
    QLabel* lblgrdPropCaption = nullptr;
    QLabel* lblgrdBldgCaption = nullptr;
    QLabel* lblgrdUnitCaption = nullptr;
    QLabel* lblMissingHudPropData = nullptr;
    QLabel* lblMissingHudBldgData = nullptr;
    QLabel* lblMissingHudCertData = nullptr;
    QFrame* shpFileMenu = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* cmdVerifyHUD = nullptr;
    QLabel* lblHUDAutoVerify = nullptr;
    QLabel* lblHUDReportYear = nullptr;
    QLineEdit* txtHUDYear = nullptr;
    QLabel* lblHasIssues = nullptr;
    QPushButton* cmdValidateProjectID = nullptr;
    QPushButton* cmdValidateProjectIDHelp = nullptr;
    QPushButton* cmdValidate = nullptr;
    QPushButton* cmdGetCAFiles = nullptr;
    QPushButton* cmdClose = nullptr;
    std::array<QPushButton*, 3> cmdHelp{};  // 1 and 2; 0 unused
    QLabel* lblHelpBlueHighlights = nullptr;
    QPushButton* cmdTechSupport = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblLogMeIn = nullptr;
    std::array<QLabel*, 2> Label5{};
    QLabel* lblITSupport = nullptr;
    QLabel* lblGetDB = nullptr;
    QLabel* lblGetRazFile = nullptr;
    QLabel* lblMinorVersion = nullptr;
    QLabel* picStatus = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;

    // ---- menus --------------------------------------------------------------------------------------
    QMenu* mnuFile = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOpenExistingDB = nullptr;
    QAction* mnuOpenNewDB = nullptr;
    QAction* mnuImportXML = nullptr;
    QAction* mnuFileTransferToVeltrane = nullptr;
    QAction* mnuFileTransferLog = nullptr;
    QAction* mnuFileTransferValidateProjectID = nullptr;
    QAction* mnuFileOpenVIZO = nullptr;
    QAction* mnuFileGetCAProps = nullptr;
    QAction* mnuFileHudWarning = nullptr;
    QAction* mnuFileHudVerify = nullptr;
    QAction* mnuFileIncomeAveragingOnOff = nullptr;
    QAction* mnuFileNameUsed = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuValidate = nullptr;
    QAction* mnuPrintReports = nullptr;
    QAction* mnuHelpCAReadMe = nullptr;
    QAction* mnuHelpRAZReadMe = nullptr;
    QAction* mnuHelp_SlowSoftware = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpVideos = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuHelpVIZO = nullptr;
    QAction* mnuHelpSendComment = nullptr;
    QAction* mnuFormAbout = nullptr;
    QAction* mnuHelpSpacer_4 = nullptr;
    QAction* mnuHelpSpacer_5 = nullptr;
    QAction* mnuFileName = nullptr;
    QAction* mnuReportFileNameCopy = nullptr;
    QAction* mnuAppPath = nullptr;

    // ---- window state shared by the procedures ---------------------------------------------------------
    bool bStartingUp = false;   // from the load until a report file is opened or the first activation
    bool bPropGridNav = false;  // the user moved through the property grid with the arrow keys
    bool bBldgGridNav = false;  // ... through the building grid with the arrow keys or a click
    int vPropGridRow = 0;       // each grid's current row among its visible rows, kept across a refill
    int vBldgGridRow = 0;
    int vUnitGridRow = 0;

    // Shows a window modally (owned by the main window unless `owned` is false) and runs the
    // activation step once it has closed. Returns the dialog's result.
    int showModalWindow(QDialog& dialog, bool owned = true);
    // The set-up dialog in gSetupMode; `locate` first captions its browse button "Browse for a
    // &Report File..." and hides its "Add a New Property" button.
    void showSetupDialog(bool locate);
    // Lets go of the report file: the data controls close and the grids empty.
    void releaseReportFile();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // presentation
    void buildControls();
    void buildPropertyFrame();
    void buildBuildingFrame();
    void buildUnitFrame();
    void buildBottomBand();
    void buildMenus();
    void connectHandlers();
    void applyEditionPresentation();
    void applyHudAutoVerifyPresentation();
    // The about box's way back to this window: its HUD switch and its HUD re-check.
    void showAboutBox(bool modal);
    void applyGridCaptionsAndStyles();
    void applyWindowCaption();
    void applyFileNameMenus(bool keepFileNameMenu);
    void applyWindowGeometry();
    void applyHighlightStyles();
    QString versionText() const;

    // start-up
    enum class LoadStep { Closing, Leave };
    LoadStep openReportFileAtStart(bool& startupError);
    void showNoReportFileNotice();
    void readStartupSettings();
    void bindEmptyChildGrids();
    void loadClosingSteps(bool startupError);
    void reportFileReset(bool emptyPath);
    bool handleLoadError(const AppError& e, bool& startupError);

    // file open
    bool openReportFileFromSettings();
    void fileOpenWindowSteps();
    void bindDataControls(const QString& path);

    // activation of a report file
    void bindPropertyGrid(db::Database& db);
    void setPropertyStatusLabels();
    void decideHudVerification(db::Database& db);
    void showHudVerification();  // the whole-file verification, then the property rows read again
    void showAnnounce(const QString& mode);
    bool reportMSetDatabaseError(const AppError& e, FsTrap& trap);
    void setNoticeColour(unsigned rgb);
    unsigned noticeColour() const;

    // no report file
    void enterNoReportFileState();
    // Transfer, Validate and Reports: nothing to send, validate or report without a report file.
    void disableReportFileMenus();

    // row changes
    void fillBuildingGrid(int propNumber);
    void fillUnitGrid(bool lookUpPrevious);
    void applyBondRHTFControls();
    void checkDesignatedHUDProject();
    void takeCurrentProperty();
    void takeCurrentBuilding();
    void saveGridRows();
    void setRedraw(bool on);
    static void selectCurrentRow(DataGrid* grid);
    void refreshGrids();  // reads the unit, building and property grids again, in that order
    void showRowChangeError(const AppError& e, FsTrap& trap);

    // record commands
    void propertyAddRAZ();
    void propertyAddCA();
    void propertyEdit();
    void showPropertyCA();
    void propertyDelete(bool ask);
    void removeAbandonedProperty();
    void afterPropertyDeletion();
    void propertyClosingSteps();
    bool buildingDelete();
    void buildingClosingSteps();
    void unitAddEdit(bool add);
    bool unitDelete();
    void unitTICs();
    void unitClosingSteps(bool afterDelete);
    void showUnitCommandError(const AppError& e, FsTrap& trap);

    // the transfer folder's work on the home page (frmMain_transfer.cpp)
    void registerTransferHooks();
    void showIssueControls(bool hasIssues);
    void sortPropertiesByIssues();
    void returnToCurrentProperty();
    void rereadPropertyMarks();

    // checks
    void runHudVerification(bool sayDone);
    // The missing-information window's way to the home page: the row's property, building and unit
    // become current, and with `openEditor` the editor in which its item is completed opens.
    void showValidationPlace(const validation::Place& place, bool openEditor);
    void openValidationEditor(const validation::Place& place);
    void askRemoteSupport(bool longForm);

    int maxPropNumberBeforeAdd_ = 0;
};
