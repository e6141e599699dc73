#pragma once
// The report-file set-up dialog: creates a new report file from the template, chooses and checks
// an existing one (bringing it up to date on the way), and frames an XML import into a new or an
// existing report file, in the mode gSetupMode names ("New", "Curr", "XMLNew", "XMLCurr").
// It answers in gSetupCancelled (true: OK took up a report file), gSetupCompleted, gNewFileCreated,
// gNewReportFile, gLoadCTCACProperty, gDBFullPath and gState, and in the settings file.
//
// The caller constructs it (the load step runs in the constructor, so a caller may still hide
// cmdNewProperty or recaption cmdBrowse afterwards) and shows it through ui::showModal. A current
// report file that the load step cannot read is told, and the dialog opens without it so that
// another can be chosen.
//
// One class, split by concern:
//   frmSetupReport.cpp              load step, property list, text boxes, help, closing
//   frmSetupReport_layout.cpp       the controls and the layout of each mode
//   frmSetupReport_multibin.cpp     the Multi BIN switch and its help frame
//   frmSetupReport_okcancel.cpp     OK and Cancel
//   frmSetupReport_newfile.cpp      the name check and the new file's name and location
//   frmSetupReport_browse.cpp       choosing and checking an existing report file
//   frmSetupReport_newproperty.cpp  naming a new property for an XML import
//   frmSetupReport_xml.cpp          choosing and pre-scanning the XML file
//   frmSetupReport_xmlload.cpp      loading the XML file into the staging database
//   frmSetupReport_process.cpp      processing it: the target property and file, the run

#include <QDialog>
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "reportfile/setupsettings.h"
#include "xmlimport/xmlsession.h"

struct AppError;
struct XMLLoadOutcome;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QTableWidget;

namespace db {
class Database;
}
namespace reportproperties {
struct PropertyRow;
}

class frmSetupReport : public QDialog {
public:
    // The module name its procedures give the error trap.
    static inline const QString kModule = QStringLiteral("frmSetupReport.frm");

    explicit frmSetupReport(QWidget* parent = nullptr);
    ~frmSetupReport() override;

    // Shows a new set-up dialog for gSetupMode modally over `owner` and returns when it has
    // closed (at once when its load step had it replaced).
    static void showSetupReport(QWidget* owner);

    // True once the closing steps ran (already during the load step when a new dialog replaced it):
    // the dialog closes without being used.
    bool unloaded() const { return unloaded_; }

    // ---- operations ----------------------------------------------------------------------------
    void mCheckFileName(const QString& name);
    void cmdOkCancel_Click(int index);
    void cmdSaveNewFile_Click();
    void cmdBrowse_Click();
    void cmdNewProperty_Click();
    void cmdBrowseXML_Click();
    void cmdLoadXML_Click();
    void cmdProccessXML_Click();
    void cmdHelp_Click(int index);
    void cmdMultiBINHelp_Click(int index);
    void chkMultiBINImport_Click(int index);
    void grdProperties_RowColChange();

    // ---- dialog state --------------------------------------------------------------------------
    bool Loading = false;
    QString ReportFolder;      // folder of the report file the dialog works with
    QString ReportName;        // its name without extension; "NOTSET" when the settings name none
    QString ChosenFolder;      // folder of the file last chosen in a file dialog
    QString ChosenFilePath;    // full path of the file chosen or to be created
    bool LocationSet = false;  // a name and location for the new file were chosen
    bool FileNameOK = false;   // verdict of the last name check
    QString LastBrowseFolder;  // where the last report-file browse ended
    // What the XML steps share: ReportFilePath, LoadedFolder, NewPropertyAdded, NewPropertyProjectID,
    // NewPropertyName, MultiBINSwitchedOn, XMLProcessed, ImportCompleted.
    XMLImportSession xml;

    // ---- controls ------------------------------------------------------------------------------
    std::array<QPushButton*, 2> cmdOkCancel{};  // [0] OK, [1] Cancel
    std::array<QPushButton*, 2> cmdHelp{};      // [1] only
    QLabel* lblMultiBINMode = nullptr;
    std::array<QCheckBox*, 2> chkMultiBINImport{};  // [0] "Use Multi BIN Mode", [1] "Turn Multi BIN OFF"
    std::array<QPushButton*, 2> cmdMultiBINHelp{};  // [0] "Multiple BIN Files Help", [1] "Close Help"

    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 1> Label1{};
    std::array<QLabel*, 1> Label2{};
    QLabel* lblPropState = nullptr;
    QLineEdit* txtPropState = nullptr;
    QLabel* lblPropertyName = nullptr;
    QLineEdit* txtPropertyName = nullptr;

    QGroupBox* fraNewDatabase = nullptr;
    QLineEdit* txtNewDatabase = nullptr;
    QLineEdit* txtNewFilePath = nullptr;
    QPushButton* cmdSaveNewFile = nullptr;
    QLabel* lblEventCount = nullptr;

    QGroupBox* fraCurrDatabase = nullptr;
    QLabel* lblOpenCurrent = nullptr;
    QLabel* lblFileToWorkWith = nullptr;
    QLineEdit* txtCurrentDatabase = nullptr;
    QPushButton* cmdBrowse = nullptr;        // "Browse for a &Report File..."
    QPushButton* cmdNewProperty = nullptr;   // "&Add a New Property"
    QLabel* lblPropertiesCaption = nullptr;  // the property list's caption
    QTableWidget* grdProperties = nullptr;

    QGroupBox* fraImportXML = nullptr;
    QLineEdit* txtXMLFileName = nullptr;
    QPushButton* cmdBrowseXML = nullptr;
    QPushButton* cmdLoadXML = nullptr;
    QPushButton* cmdProccessXML = nullptr;
    QLabel* lblPropName = nullptr;
    QLabel* lblXMLID = nullptr;
    QLabel* lblProjectID = nullptr;
    QLabel* lblCreateDate = nullptr;
    QLabel* lblStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    QLabel* lblNumBldgs = nullptr;
    QLabel* lblNumUnits = nullptr;
    QLabel* lblNumEventsHeading = nullptr;
    QLabel* lblNumEvents = nullptr;
    QLabel* lblProcessingXML = nullptr;
    QLabel* lblFileVersionHeading = nullptr;
    QLabel* lblFileVersion = nullptr;
    QLabel* lblFileSizeHeading = nullptr;
    QLabel* lblFileSize = nullptr;
    QFrame* fraWorking = nullptr;

    QLabel* lblXMLVersionWarning = nullptr;
    QLabel* lblStatusBar = nullptr;

    QGroupBox* fraMultiBINHelp = nullptr;
    QPlainTextEdit* Text1 = nullptr;

    // The property list's columns.
    enum PropertyColumn { colPropName = 0, colProjectID, colPropNumber, colIsNewProperty, colXMLVersion };

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Esc: the Cancel button
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // frmSetupReport_layout.cpp
    void buildControls();
    QWidget* buildRightColumn();
    void buildStatusFrame();
    void buildNewFileFrame();
    void buildCurrentFileFrame();
    void buildImportFrame();
    void buildMultiBINHelpFrame();
    void connectHandlers();
    void applyModeLayout(const QString& mode);
    void fitModeSize(int heightTwips);
    void keepMultiBINPlace(bool keep);
    void layoutNew();
    void layoutCurr();
    void layoutXMLNew();
    void layoutXMLCurr();

    // frmSetupReport.cpp
    void Form_Load();
    void readSettings();
    void loadPropertyListOrTell();
    void loadPropertyList();
    void txt_Change(QLineEdit* box);
    void txtPropState_LostFocus();
    void unloadDialog();  // the closing steps: the dialog closes and events run
    // This instance closes and a new one, loaded afresh for gSetupMode, takes its place: through
    // the main window's mFileOpen, or shown over the main window.
    void replaceByNewDialog(bool throughFileOpen);
    QString reportExtension() const;
    QString reportFilePathOf(const QString& folder, const QString& name) const;

    // Property list (frmSetupReport.cpp)
    void clearPropertyList();
    void addPropertyRow(const reportproperties::PropertyRow& row, const QString& isNewProperty = {});
    void selectPropertyRow(int row);

    // frmSetupReport_okcancel.cpp
    bool checkState();
    void okNew();
    void okCurr();
    void okXML();
    void cancelCurr();
    void cancelNew();
    void cancelXML();
    bool confirmCancelBeforeProcessing();
    void undoImportIntoExistingFiles();
    void cleanUpStaging();
    bool handleOkCancelError(const AppError& e);

    // frmSetupReport_newfile.cpp
    bool answerCurrentFileChosen(const QString& name);
    bool xmlNewFileAccepted(const QString& folder, const QString& name);
    bool locationRefused(const QString& folder, const QString& name, bool justChosen);
    bool mayReplaceExisting(const QString& folder, const QString& name);

    // frmSetupReport_browse.cpp
    struct Examined;
    bool examineChosenFile(Examined& file);
    bool takeUpName(Examined& file);
    void takeChosenFile(const Examined& file);
    bool handleBrowseError(const AppError& e, const Examined& file);

    // frmSetupReport_newproperty.cpp
    bool reportFileSet() const;
    bool newPropertyWithoutReportFile();
    bool refusedAsDuplicate(const QString& name, const QString& projectId, bool* again);

    // frmSetupReport_xml.cpp
    QString propertyCell(int row, int column) const;  // "" for no row or cell
    void fillSessionFromList();
    void takePropertySnapshot();
    QString chooseXMLFile();
    void markEarlierLoad(const QString& name);
    bool prescanXMLFile(const QString& path, const QString& name);
    void endPrescan();
    void askToLoad(const QString& name);

    // frmSetupReport_process.cpp
    bool processStateSettled();
    bool askStateWhenEmpty();
    void processIntoLoadedFile(QString* targetFilePath);
    bool settleTargetProperty(int row, const std::filesystem::path& file);
    bool intoSelectedProperty(db::Database& report, int row);
    bool intoFilesProperty(db::Database& report);
    bool intoMatchingProperty(db::Database& report, int row);
    QString namedTargetProperty() const;
    void showProcessedIntoLoadedFile(const QString& target, const QString& namedTarget);
    std::vector<reportproperties::PropertyRow> namedPropertiesNotIn(
        const std::vector<reportproperties::PropertyRow>& inFile) const;
    int propertyRowNamed(const QString& name, Qt::CaseSensitivity cs) const;
    void processIntoNewFile(QString* targetFilePath);
    bool newFileMayBeMade(const std::filesystem::path& file, const QString& target);
    bool runProcessing(const QString& mode, const QString& target);

    // frmSetupReport_xmlload.cpp
    bool confirmReimport(const QString& name);
    void prepareLoadSummary();
    XMLLoadOutcome runXMLLoad();
    void showLoadSummary(const XMLLoadOutcome& outcome);
    void restoreBeforeLoad();
    void growToContents();

    bool unloaded_ = false;  // the closing steps ran
    int listTopRow_ = -1;    // the property list's top row once it is shown; -1: as it is
    // Per report file a processing run of this dialog went into: the PropNumbers it held before
    // the first such run.
    std::map<QString, std::vector<qint64>> propertiesBeforeImport_;
    // The report-file settings as the load step left them, put back when an import is abandoned.
    setupsettings::Snapshot settingsAtLoad_;
    QStackedWidget* pages_ = nullptr;  // the frames, or the Multi BIN help over them
};
