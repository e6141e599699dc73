#pragma once
// The report window ("View/Print Reports") in the mode gPrintReportMode: "CA" offers the HUD
// tenant-demographics reports alone, any other mode the compliance reports of the selected
// property above them. View builds the report databases that the chosen reports read and shows
// each report in a preview window, in a fixed order; the window stays open for further runs.
//   frmPrintReport_layout.cpp    the controls
//   frmPrintReport_commands.cpp  View, Print, Close and the test document
//   frmPrintReport_run.cpp       running the reports and building their databases

#include <QDialog>
#include <array>
#include <functional>

class FsTrap;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What the window needs of the home page's property grid.
struct HomePropertyList {
    int rows = 0;              // the properties listed
    QString currentProjectID;  // the project ID (CTCAC#) of the current one
};

class frmPrintReport : public QDialog {
public:
    explicit frmPrintReport(QWidget* parent = nullptr, HomePropertyList properties = {});

    // ---- load and controls' handlers --------------------------------------------------------------
    void Form_Load();
    void cmdOkCancel_Click(int index);
    void chkHUDReport_Click(int index);
    void cmdHelp_Click(int index);
    void cmdCAHelp_Click();

    // ---- running the reports --------------------------------------------------------------------------
    enum Destination : short { ToWindow = 0, ToPrinter = 1 };
    void mView_Report(short sDestination);
    // Builds HUDReportAll.dat (mHUDReportAll true) or HUDReport.dat for the HUD year and property
    // choice of the window. False when the build failed; the user has been told.
    bool mHUDReport();
    // Builds 538Report.dat for the 538 year and the current property. False when it failed.
    bool m538Report();
    void mCompact_HUD(const QString& sWhichOne);
    void mCompact_586();

    bool mHUDReportAll = false;  // the database mHUDReport builds: all certifications, or those missing data

    // ---- controls -------------------------------------------------------------------------------------
    QGroupBox* fraRAZReport = nullptr;
    std::array<QCheckBox*, 4> chkOption{};  // General Information, Building Information, Unit Certifications, 538
    std::array<QLabel*, 2> Label1{};        // [0] "HUD Year", [1] "538 Year"
    QComboBox* cbo538Year = nullptr;
    QGroupBox* fraHUDReport = nullptr;
    std::array<QCheckBox*, 3> chkHUDReport{};  // ALL Certifications, ONLY Certs Missing HUD Data, Vacant Units
    QLabel* lblHUDOnly = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblCAInfo = nullptr;
    QFrame* fraControls = nullptr;
    std::array<QRadioButton*, 2> optAllOrProperty{};  // [0] All Properties, [1] the selected property
    QComboBox* cboHUDYear = nullptr;
    std::array<QPushButton*, 4> cmdOKCancel{};  // [0] Print, [1] View (Enter), [2] Close (Esc), [3] XML Test
    std::array<QPushButton*, 2> cmdHelp{};      // [0] Video Help, [1] View/Print Help
    QPushButton* cmdCAHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildRAZFrame();
    QGroupBox* buildHUDFrame();
    void connectHandlers();
    void fillYearLists();
    void applySinglePropertyRule();
    void setPropertyChoice(bool selected, bool all, bool enabled);
    bool anyReportChosen() const;
    bool scopeConfirmed();
    void mWriteTestXml();
    // The failure a build tells in its own message, after which the window closes.
    struct OwnFailure {
        int number;
        QString title;
        QString text;
    };
    // Runs a build; its own failure is told and closes the window, any other goes to the trap.
    // False when it failed.
    bool runBuild(FsTrap& trap, const OwnFailure& own, const std::function<void()>& build);
    // Closes the window after a build's failure; the reports not yet run are left.
    void unloadAfterFailure();

    HomePropertyList properties_;
    bool running_ = false;
    bool unloaded_ = false;
};
