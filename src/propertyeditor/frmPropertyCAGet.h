#pragma once
// The state property list window: the list of the edition (CAProps.dat, the state agency's
// projects, in the California edition; RAZProps.dat, the designated HUD projects, otherwise) in a
// grid that the user sorts by a header click and searches by number, name, address or city.
//
// The caller says what the window is for through gShowMode, gResetProjectID and gPropPicked,
// constructs it (its load runs in the constructor) and shows it through ui::showModal:
// - "ShowVIZO": browse the list; "Close" ends it and answers nothing;
// - California edition with gResetProjectID: pick the number that replaces the current property's
//   CTCAC# ("&Update": gSelectedProjectID, gSelectedPropName, gAddEditMode "Edit");
// - California edition otherwise: add a property from an entry. The choice opens the review of
//   the entry's buildings; its "&Load" writes the property with its affiliates and buildings in
//   one transaction, makes it the current property (gPropNumber, gProjectID, gPropertyName,
//   gState, gMinSetAsideElection) and answers gPropPicked with gAddEditMode "Edit": the caller
//   then opens the California property editor on it. Cancel may answer a manual entry instead
//   (gPropPicked and gPropPicked2, gAddEditMode "Add");
// - RAZ edition: pick a designated HUD project ID for the current property ("&Apply": the number
//   and name as above and gPropPicked); Cancel in "RAZ_PIN" may answer gPropGetChosen.
// With ShowGetPropsDB of [FTPConfig] "True" the window offers the administrator's commands on the
// list: add, change or delete an entry, and fetch the list anew from the server.
//
//   frmPropertyCAGet.cpp          load, edition and mode, the list's source, closing
//   frmPropertyCAGet_layout.cpp   the banner, the lookup panel and the list grid
//   frmPropertyCAGet_panels.cpp   the building review, the can't-find notice, the report frame
//   frmPropertyCAGet_search.cpp   the search, the search boxes, the timer
//   frmPropertyCAGet_sort.cpp     the header sort, the state filter, the grid's row events, help
//   frmPropertyCAGet_choice.cpp   the buttons by mode: the choice, Cancel, the can't-find notice
//   frmPropertyCAGet_review.cpp   the building review and the property made from the chosen entry
//   frmPropertyCAGet_admin.cpp    the administrator's commands and the list's upload

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>

#include "platform/datacontrol.h"
#include "propertyeditor/propertyfromlist.h"
#include "propertyeditor/statelistquery.h"

class DataGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
struct AppError;

class frmPropertyCAGet : public QDialog {
public:
    explicit frmPropertyCAGet(QWidget* parent = nullptr);
    ~frmPropertyCAGet() override;

    // A close asked of the window from outside its buttons ends it without an answer.
    void reject() override;

    // ---- operations ----------------------------------------------------------------------------
    // Creates the property from the chosen entry with the review's buildings. False when nothing
    // was created (the user has been told why).
    bool mAddNewProperty();
    // Sends the list to the maker's server.
    void mSendCAEOYPropsDB();
    QString mCleanString(const QString& text);

    // ---- handlers ------------------------------------------------------------------------------
    void cboState_Click();  // also its Change
    void chkAddBINs_Click();
    void cmdCantFindProp_Click(int index);
    void cmdFindAll_Click(int index);
    void cmdGetPropsDB_Click();
    void cmdHelp_Click(int index);
    void cmdOKCancel_Click(int index);
    void grdProperty_DblClick();
    void grdProperty_HeadClick(int colIndex);
    void grdProperty_RowColChange();
    void Timer1_Timer();
    void txtSearch_GotFocus(QLineEdit* box);
    void txtSearch_Change();
    void txtReportDate_Change(QLineEdit* box);
    void txtReportDate_LostFocus(QLineEdit* box);

    // ---- window state --------------------------------------------------------------------------
    bool bSearchActive = false;
    // The last search: its rows up to the sort ("order by"), and the column it searched.
    std::optional<statelistquery::Search> sSearchSQL;
    QString sSortDirection;  // "" until the first sort, then "ASC" or "DESC"
    bool bAddBINs = false;
    bool bFindOnOpen = false;

    DataControl datCAProps{QStringLiteral("datCAProps")};

    // ---- controls ------------------------------------------------------------------------------
    QFrame* Picture2 = nullptr;  // the banner
    QLabel* lblDisplay = nullptr;

    QGroupBox* fraMain = nullptr;  // "Locate a Property"
    std::array<QLabel*, 7> Label2{};
    std::array<QFrame*, 2> Line1{};
    std::array<QLabel*, 4> lblCurrProjectID{};
    std::array<QLabel*, 5> Label3{};
    QLineEdit* txtCTCACNumber = nullptr;
    QLineEdit* txtPropName = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtZip = nullptr;
    std::array<QPushButton*, 3> cmdFindAll{};  // Find, "Clear &Search", "Can't Find Property"
    QLabel* lblState = nullptr;
    QComboBox* cboState = nullptr;
    // [0] the choice, [1] Cancel, [3] [4] [5] the review's Load, Cancel, Print, [6] [7] [2] the
    // administrator's Add, Edit, Delete
    std::array<QPushButton*, 8> cmdOKCancel{};
    std::array<QPushButton*, 4> cmdHelp{};  // [0] [2] video help, [1] [3] the printable guide
    QWidget* fraAdmin = nullptr;            // the administrator's commands
    QPushButton* cmdGetPropsDB = nullptr;

    QWidget* fraGrid = nullptr;
    QLabel* lblColumnHeader = nullptr;
    QLabel* lblPropCount = nullptr;
    QWidget* sortMarkers = nullptr;  // the strip above the column headers
    std::array<QFrame*, 8> shpSortedBy{};
    DataGrid* grdProperty = nullptr;

    QGroupBox* fraBINs = nullptr;  // the building review
    QTableWidget* grdBuildings = nullptr;
    QCheckBox* chkAddBINs = nullptr;
    QPlainTextEdit* txtHelp = nullptr;
    QPlainTextEdit* txtGrdHelp = nullptr;

    QGroupBox* fraCantFindPropNotice = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    std::array<QPushButton*, 2> cmdCantFindProp{};

    QGroupBox* fraReportInfo = nullptr;  // never shown
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QLineEdit* txtPreparedBy = nullptr;

    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Mode { Browse, CAAdd, CAReset, RAZPin, RAZOther };

    // layout
    void buildControls();
    QFrame* buildBanner();
    QGroupBox* buildLookupPanel();
    QWidget* buildSearchBoxes();
    QWidget* buildLookupButtons();
    QWidget* buildAdminCommands();
    QWidget* buildGridFrame();
    QGroupBox* buildBINPanel();
    QGroupBox* buildCantFindNotice();
    QGroupBox* buildReportInfo();
    void connectHandlers();
    void placeSortMarkers();

    // load
    void Form_Load();
    static Mode modeFromCaller();
    void openList(const std::filesystem::path& file, const RecordSource& source);
    void releaseList();
    void applyEdition();
    void applyRAZTexts();
    void applyMode();
    void showCurrentProperty(bool shown);

    // the search
    void findEntries();
    void clearSearch();

    // the list
    void refreshList(const RecordSource& source);
    void afterListRefresh();
    void showCount();
    void markSortColumn(int column);
    QString nextSortDirection();
    bool listHasRows() const;
    QString chosenText(int column) const;

    // the choice
    void chooseEntry();
    bool averageIncomeAccepted();
    void answerChoice();
    void cancelByMode();
    void closeWindow(int result);

    // the building review
    void openReview();
    void leaveReview();
    void printBINGuide();
    void appendBINs(const QStringList& bins);
    void clearBINs();
    void keepNewBINRow();
    void removeChosenBINs();
    std::vector<propertyfromlist::BuildingRow> reviewedBuildings() const;
    void createFromReview();
    bool tellCreationError(const AppError& e);

    // administrator
    void showAdminForm(const QString& mode, bool adding);
    void deleteEntry();
    void reopenList();
    void mGetCAEOYPropsDB();

    Mode mode_ = Mode::CAAdd;
    std::filesystem::path listPath_;
    bool listOpen_ = false;
    bool closing_ = false;
};
