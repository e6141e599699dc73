#pragma once
// The about window: the program's title and version, the maker's help desk, the paths of the open
// report file and of the program, and in the California edition the state agency's links. It
// opens in the panel gShowMode asks for ("About", "VIZOInfo", or "Updates", which closes it at once
// and runs the update check).
//
// A double-click on the version shows the administration console, for support staff on a
// customer's machine: six switches of the settings file, the error log, the whole-file HUD
// re-check and the FTP port. Hidden double-clicks on the path boxes and headings copy or open the
// folders. With [Misc] ShowExcelImport "True" it also offers the spreadsheet import of bedroom
// counts and floor areas.
//
// Split by concern: frmAbout.cpp (load, modes, panels, Close), frmAbout_layout.cpp (controls),
// frmAbout_console.cpp, frmAbout_links.cpp, frmAbout_import.cpp.

#include <QDialog>
#include <array>
#include <functional>
#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class frmAbout : public QDialog {
public:
    // What the window asks of the home page that opened it: to show the HUD auto-verify controls
    // as the settings file now says, and to redraw its grids after a HUD re-check.
    struct HomePage {
        std::function<void()> hudSwitchesChanged;
        std::function<void()> refreshGrids;
    };

    explicit frmAbout(QWidget* parent = nullptr);
    void setHomePage(HomePage homePage) { homePage_ = std::move(homePage); }

    // The window.
    void Form_Activate();
    void cmdOK_Click();
    void cmdVIZOForms_Click(int index);
    void cmdUpdates_Click(int index);

    // The administration console.
    void lblVersion_DblClick();
    void optErrLogs_Click(int index);
    void optIsMonitor_Click(int index);
    void optSetHUDVerify_Click(int index);
    void optTurnOffUpdate_Click(int index);
    void optVersion_Click(int index);
    void optIncAvgMessage_Click(int index);
    void cmdOpenAppErrLog_Click();
    void cmdCallgHUDLocateMissingALL_Data_Click();
    void cmdReset_FTPPort_Click();
    void txtAppPath_DblClick();
    void txtFileNameUsed_DblClick();

    // Support links, mail and system information.
    void StartSysInfo();
    void ExecuteMailTo(const QString& link);
    void cmdHelp_Click(int index);
    void cmdSysInfo_Click();
    void cmdMailTo_Click(int index);
    void lblVeltraneURL_Click();
    void lblLogMeIn_Click();
    void lblMailTo_Click();
    void lblVIZO_Home_Click();
    void lblVIZO_Compliance_Click();
    void lblVIZO_TIC_Click();
    void lblVIZO_THIF_Click();
    void lblVIZO_MailTo_Click(int index);
    void Label3_DblClick(int index);
    void Label4_DblClick();
    void lblPercent_Click();

    // The spreadsheet import.
    void cmdImportBedRommData_Click();

    bool hudMenuChanged() const { return mHUDMenuChanged; }

    // About panel.
    QGroupBox* Frame2 = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    std::array<QLabel*, 2> lblAddress{};
    std::array<QPushButton*, 2> cmdVIZOForms{};
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdImportBedRommData = nullptr;
    // Support panel.
    QGroupBox* Frame1 = nullptr;
    std::map<int, QLabel*> Label3;
    QLineEdit* txteMailTo = nullptr;
    QLabel* lblVeltraneURLNote = nullptr;
    QLabel* lblVeltraneURL = nullptr;
    QLabel* lblMailToNote = nullptr;
    QLabel* lblMailTo = nullptr;
    std::map<int, QPushButton*> cmdMailTo;
    QLabel* lblLogMeInNote = nullptr;
    QLabel* lblLogMeIn = nullptr;
    QProgressBar* pb = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* txtFileNameUsed = nullptr;
    QPlainTextEdit* txtAppPath = nullptr;
    // Agency panel.
    QGroupBox* fraVIZO = nullptr;
    QLabel* lblVIZO_Home = nullptr;
    QLabel* lblVIZO_Compliance = nullptr;
    QLabel* lblVIZO_TIC = nullptr;
    QLabel* lblVIZO_THIF = nullptr;
    std::map<int, QLabel*> lblVIZO_MailTo;
    // Administration console.
    QGroupBox* fraAdminConsole = nullptr;
    std::array<QRadioButton*, 2> optErrLogs{};
    std::array<QRadioButton*, 2> optIsMonitor{};
    std::array<QRadioButton*, 2> optSetHUDVerify{};
    std::array<QRadioButton*, 2> optTurnOffUpdate{};
    std::array<QRadioButton*, 2> optVersion{};
    std::array<QRadioButton*, 2> optIncAvgMessage{};
    QLineEdit* txtFTP_Port = nullptr;
    QPushButton* cmdReset_FTPPort = nullptr;
    QPushButton* cmdOpenAppErrLog = nullptr;
    QPushButton* cmdCallgHUDLocateMissingALL_Data = nullptr;
    std::array<QPushButton*, 2> cmdUpdates{};
    QPushButton* cmdCancelUpdate = nullptr;
    // Beside the panels.
    QPushButton* cmdOK = nullptr;
    std::array<QPushButton*, 2> cmdHelp{};

    // The window has no close box; a close from the window system is its Close.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildAboutPanel(QWidget* column);
    void buildSupportPanel(QWidget* column);
    void buildAgencyPanel(QWidget* column);
    void buildConsole(QWidget* column);
    void buildSwitch(QWidget* parent, int which, std::array<QRadioButton*, 2>& options, const char* name,
                     void (frmAbout::*handler)(int));
    void connectLinks();
    void placeOverlays();
    void fitPanels();
    void Form_Load();
    void setEditionTexts();
    void chooseSwitchesFromSettings();
    void runHUDRecheck();
    void copyToClipboard(const QString& text);

    QWidget* column_ = nullptr;
    HomePage homePage_;
    bool mLoading = false;
    bool mHUDMenuChanged = false;
    bool activated_ = false;
};
