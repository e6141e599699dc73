#pragma once
// The certification (TIC) window of one unit: the unit's active certifications in a list, the
// selected one shown in the certification head and the sections below it, and the commands that
// create, edit, save, cancel and delete certifications. Modal; the home page's TICs command shows
// it for gPropNumber / gBldgNumber / gUnitID and reads gDataChanged (always True after Close).
//
// The rules, the data access and the states live in window-free modules (ticstate.h, ticlist.h,
// hudevent.h, ticopen.h, ticclose.h, memberrenumber.h, occupants.h, certificationdelete.h,
// carryforward.h, entrychecks.h, eventsave.h); the window shows their results and forwards events.
//
// Files, by concern:
//   frmUnitsCAEvent.cpp            load, activation, close guard
//   frmUnitsCAEvent_layout.cpp     header, unit frame, list, commands, certification head, tab pages
//   frmUnitsCAEvent_list.cpp       list rows, row change, order options, the HUD event
//   frmUnitsCAEvent_show.cpp       showing the selected certification, the data binding, the entries
//   frmUnitsCAEvent_commands.cpp   New / Edit / Save / Cancel / Delete
//   frmUnitsCAEvent_carry.cpp      carrying a household forward
//   frmUnitsCAEvent_close.cpp      Close
//   frmUnitsCAEvent_type.cpp       certification type selection
//   frmUnitsCAEvent_help.cpp       help, notices, unit editing, the source-of-assistance frame
//   frmUnitsCAEvent_markers.cpp    the blinking markers
//   frmUnitsCAEvent_sections.cpp   the sections' procedures: base set-up, edit and view states,
//                                  sections by type, self-certification, stored answers, RHRF flag
//   frmUnitsCAEvent_sectionpages.cpp  the controls of tabs 1 and 2 and the Hawaii frames
//   frmUnitsCAEvent_inputs.cpp     what the entry boxes take, and the sections' wiring
//   frmUnitsCAEvent_income.cpp     Part V (income, the 140 percent rule) and the three dates
//   frmUnitsCAEvent_rent.cpp       Part VI (rent, rent assistance and its source)
//   frmUnitsCAEvent_programs.cpp   Parts VII and VIII (student status, program types, clear buttons)
//   frmUnitsCAEvent_otherprograms.cpp  the other programs of Part VIII
//   frmUnitsCAEvent_members.cpp    the household page of tab 0 and the members grid's rows
//   frmUnitsCAEvent_memberdetail.cpp  the selected member's race and ethnicity
//   frmUnitsCAEvent_membercmds.cpp the member commands and the members grid's events
//   frmUnitsCAEvent_highlight.cpp  the missing-HUD-data colouring of the certification's fields
//   frmUnitsCAEvent_taxcredit.cpp  the fields of a tax-credit household, on and off with "a. Tax Credit"
//   frmUnitsCAEvent_hudbars.cpp    the HUD bars above the tabs, from the controls and from the file
//
// ---- How the sections and the household members plug in --------------------------------------
// Every control of the sections is a member below, created by the page builders of
// frmUnitsCAEvent_sections.cpp (buildIncomeRentPage, buildStudentProgramsPage, buildHawaiiFrames)
// and frmUnitsCAEvent_members.cpp (buildHouseholdPage). The window's own code reads and writes
// them by these names, so a builder must create each one (it may lay them out as it likes, and
// may add controls of its own). The pages come with the page's marker (shpCircle_2) already
// placed in a strip at their top, and the HUD bars (shpHUDBar) stand in a row above the tabs, one
// over each; shpCircle_2[4] is the builder's to place on fraHideProgramType.
//
// The window calls these procedures of the sections, at the points their names say:
//   mSetControls_Base()            at the load and when a delete leaves the unit without certifications
//   mSetControls_Event("Edit"/"Save")  when a certification is opened for entry / shown locked
//   mSetControls_EventType()       after New and after Cancel Edit (sections by type)
//   mSetControlsIncStuOthrPrgm()   after the bound fields show a stored certification (idle only):
//                                  loads the unbound controls (options, check boxes, codes) and the
//                                  other programs from datUnitEvents' current row
//   mSelfCert("ON"/"OFF")          the self-certification layout
//   mSetRHTF()                     at the load of a Hawaii property
//   mRowColChange_Member[_CA]()    after the members list was read again
//   cmdMember_Click(index)         the member commands (the entry checks call index 0); after the
//                                  member form it calls mRowColChange_Event() and afterChildWindow()
// The data binding (bindCertification) fills every control bound to a UnitEvents field from the
// current row; the entries (certificationEntries) read every control the checks and the save
// need. Both are the window's, in frmUnitsCAEvent_show.cpp; a section with a new bound control adds
// its line there. Section handlers act only while gEditingEvent is True; iFormLoading is 1 while
// the load runs. Setting a control from code raises its handler as a user's change would.

#include <QDialog>
#include <QSet>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "certification/carryforward.h"
#include "certification/certificationentries.h"
#include "certification/entrykeys.h"
#include "certification/eventsave.h"
#include "certification/memberchecks.h"
#include "certification/ticstate.h"
#include "platform/datacontrol.h"
#include "platform/db/database.h"

class DataGrid;
class MarkerShape;
class QCheckBox;
class QColor;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QTabWidget;
class QTimer;
class QWidget;
class RowLoadedContext;
struct AppError;
class FsTrap;
namespace tic {
struct HudView;
}

class frmUnitsCAEvent : public QDialog {
public:
    explicit frmUnitsCAEvent(QWidget* parent = nullptr);
    ~frmUnitsCAEvent() override;

    // True when the load gave up (missing report file, database error): the caller shows nothing.
    bool loadFailed() const { return loadFailed_; }

    // The certification the next window opens at instead of the latest one, when its list holds it
    // (the validation window's row of a certification). It holds for that one window only; nullopt
    // takes it back.
    static void setStartCertification(const std::optional<unitentry::CertificationKey>& key);

    // ---- public procedures ----------------------------------------------------------------------
    void mCalcRentAssist();
    void mCarryForward(const QString& sMode);
    void mCarryForward_CA(const QString& sMode);
    void mEventDelete();
    void mIsHUDEvent();
    void mMembersRowLoaded();
    void mMembersRowLoaded_CA();
    void mRowColChange_Event();
    void mRowColChange_Member();
    void mRowColChange_Member_CA();
    bool mEventSave();
    void mSelfCert(const QString& sMode);
    void mSetBackColor();
    void mSetBackColor_CA();
    void mSetBackColorHUDBar_Controls();
    void mSetBackColorHUDBar_Controls_CA();
    void mSetRHTF();
    void mSetControls_Event(const QString& sMode);
    void mSetControls_EventType();
    void mSetControlsIncStuOthrPrgm();
    void mSetControls_Base();
    void mSetBackColorHUDBar_Data();
    void mSetBackColorHUDBar_Data_CA();
    // sMode "On" or "Off"; a household leaving (and in the RAZ edition a Hawaii bond or RHTF one)
    // turns it to "Off".
    void mSetBackColor_TC(QString& sMode);
    void mSetBackColor_TC_CA(QString& sMode);
    bool mVerifyEntries(const QString& sType);
    bool mVerifyEntries_CA(const QString& sType);
    void mSetUnitType();

    // ---- handlers -------------------------------------------------------------------------------
    void Form_Activate();
    void cmdClose_Click();
    void cmdEditCert_Click(int index);
    void grdUnitEvents_RowColChange();
    void grdUnitEvents_DblClick();
    void optSortBy_Click(int index);
    void dboEventType_CloseUp();
    void dboEventType_KeyUp();
    void dboEventType_Change();
    void cmdDateHelp_Click();
    void cmdEditUnit_Click();
    void cmdHelp_Click(int index);
    void cmdHelpBondRhtf_Click();
    void cmdOccupancyHelp_Click();
    void cmdSetAsideHelp_Click(int index);
    void cmdShowTab2_Click();
    void cmdSourceOfFedRentAssist_Click(int index);
    void Timer1_Timer();
    void cmdMember_Click(int index);
    void grdMembers_DblClick();
    void optSourceFedAssist_Click(int index);

    // ---- handlers of the sections and the household (frmUnitsCAEvent_*.cpp of each section) -----
    void txtEventDate_Change();
    void txtEventDate_LostFocus();
    void txtMoveInDate_Change();
    void txtMoveInDate_LostFocus();
    void txtLihtcCertDate_Change();
    void txtLihtcCertDate_LostFocus();
    void txtTotalIncome_Change();
    void txtTotalIncome_LostFocus();
    void txtIncomeLimit_Change();
    void txtIncomeLimit_LostFocus();
    void txtIncomeAtMoveIn_Change();
    void txtIncomeAtMoveIn_LostFocus();
    void txtHHSizeAtMoveIn_Change();
    void txtHHoldSizeAtCert_Change();
    void txtRentAmount_Change(QLineEdit* box);   // txtRent, txtUtility, txtNonOptional, txtGrossRent, txtRentLimit
    void txtRentPart_LostFocus(QLineEdit* box);  // txtRent, txtUtility, txtNonOptional
    void txtRentLimit_LostFocus();
    void txtFedRentRestriction_Change();
    void txtFedRentAssist_Change();
    void txtFedRentAssist_LostFocus();
    void txtOtherNonFedRentAssist_Change();
    void txtOtherNonFedRentAssist_LostFocus();
    void txtRentTotalAssistance_Change();
    void txtSourceOfFedRentAssist_Change();
    void optSourceFedAssist_DblClick(int index);
    void cmdClearSubsidyType_Click();
    void optStudent_Click(int index);
    void optStudentExplanation_Click(int index);
    void optUnitType_Click(int index);
    void optHOME_Click(int index);
    void optTaxExempt_Click(int index);
    void optAHDP_Click(int index);
    void chkOtherProgram_Click(int index);
    void cmdClearOptionCntrls_Click(int index);
    void cboFederalIncomeDesignation_Change();
    void cboFederalIncomeDesignation_LostFocus();
    void cboBOND_RHTF_Click();
    void cmdAddOtherPrgm_Click(int index);
    void grdMembers_RowColChange();

    // ---- state the commands and the tests read --------------------------------------------------
    const tic::TicState& state() const { return state_; }
    // The window's command states again from its own state (after every command and child window).
    void applyState();

    // ---- data controls ----------------------------------------------------------------------------
    DataControl datUnits{QStringLiteral("datUnits")};
    DataControl datUnitEvents{QStringLiteral("datUnitEvents")};
    DataControl datMembers{QStringLiteral("datMembers")};
    DataControl datOtherPrograms{QStringLiteral("datOtherPrograms")};
    DataControl datEventType{QStringLiteral("datEventType")};
    DataControl datRelationship{QStringLiteral("datRelationship")};
    DataControl datEthnicity{QStringLiteral("datEthnicity")};
    DataControl datRace{QStringLiteral("datRace")};
    DataControl datDisabled{QStringLiteral("datDisabled")};

    // ---- the window's own controls ----------------------------------------------------------------
    QLabel* lblTIC = nullptr;
    QGroupBox* fraPartI = nullptr;
    QLabel* lblProperty = nullptr;
    QLabel* lblProjectID = nullptr;
    QLabel* lblPIN = nullptr;
    QLabel* lblBuilding = nullptr;
    QLabel* lblBldgAddress = nullptr;
    QLineEdit* txtHUDYear = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Unit Information"
    QLineEdit* txtUnitID = nullptr;
    QLineEdit* txtNumBedrooms = nullptr;
    QLineEdit* txtSqFt = nullptr;
    QPushButton* cmdEditUnit = nullptr;

    QLabel* lblgrdUnitEvents = nullptr;  // " Certification Forms on File"
    DataGrid* grdUnitEvents = nullptr;
    std::array<QRadioButton*, 3> optSortBy{};  // "Earliest Date", "Latest Date", "Sort by Missing HUD Data"
    std::array<QPushButton*, 3> cmdEditCert{};

    QGroupBox* fraEvent = nullptr;
    QComboBox* dboEventType = nullptr;
    QLineEdit* txtEventDate = nullptr;
    QLineEdit* txtMoveInDate = nullptr;
    QGroupBox* fraLIHTCCertDates = nullptr;
    std::array<QLabel*, 2> lblLIHTCCertDates{};  // Label2(40), Label2(41)
    QLineEdit* txtLihtcCertDate = nullptr;
    QLineEdit* txtHHoldSizeAtCert = nullptr;
    QLabel* lblBondRhftOnly = nullptr;
    QLabel* lblfraHideEvents = nullptr;  // the mode line
    MarkerShape* shpCircle = nullptr;    // the leading marker
    QPushButton* cmdDateHelp = nullptr;
    QPlainTextEdit* txtDateHelp = nullptr;

    QTabWidget* tabDetails = nullptr;
    std::array<QWidget*, 3> tabPage{};          // the pages the builders fill
    std::array<MarkerShape*, 5> shpCircle_2{};  // [0] [1] [2] [4]; [3] does not exist
    std::array<MarkerShape*, 3> shpHUDBar{};

    std::array<QPushButton*, 4> cmdHelp{};
    QPushButton* cmdClose = nullptr;
    QTimer* Timer1 = nullptr;

    QGroupBox* fraSourceOfFedAssist = nullptr;
    std::array<QRadioButton*, 9> optSourceFedAssist{};  // 1-8; [0] unused
    std::array<QPushButton*, 2>
        cmdSourceOfFedRentAssist{};  // [0] "Set Source of Fed Assist" (rent section), [1] "Close"

    QGroupBox* Frame2 = nullptr;  // never shown
    QCheckBox* chkVacantUnit = nullptr;
    QLineEdit* txtFedRentRestriction = nullptr;

    // ---- tab 0: household (frmUnitsCAEvent_members.cpp) ------------------------------------------
    QGroupBox* fraHouseholdComp = nullptr;
    DataGrid* grdMembers = nullptr;
    std::array<QPushButton*, 3> cmdMember{};  // "Add a New Member", "Edit Member", "Delete Member"
    QGroupBox* fraRace = nullptr;
    QLineEdit* txtRace = nullptr;
    std::array<QCheckBox*, 17> chkRace{};  // 1-16
    QGroupBox* fraEthnicity = nullptr;
    QLineEdit* txtEthnicity = nullptr;
    std::array<QCheckBox*, 8> chkEthnicity{};  // 1-7
    QLabel* txtInvalidRaceCode = nullptr;
    QLineEdit* txtNumOccs = nullptr;
    QPushButton* cmdOccupancyHelp = nullptr;
    QLabel* lblMissingHudMemberData = nullptr;
    QWidget* picMemberNotice = nullptr;
    std::array<QLabel*, 2> lblOccupantNotice{};
    QGroupBox* fraHideMemberGrid = nullptr;

    // ---- tab 1: income eligibility and rent (frmUnitsCAEvent_sections.cpp) ------------------------
    QGroupBox* fraPartV = nullptr;
    QGroupBox* fraEligibility = nullptr;
    QGroupBox* fraHideIncomeEligable = nullptr;
    QLineEdit* txtTotalIncome = nullptr;
    QLineEdit* txtIncomeLimit = nullptr;
    QLineEdit* txtIncomeAtMoveIn = nullptr;
    QLineEdit* txtHHSizeAtMoveIn = nullptr;
    QComboBox* cboFederalIncomeDesignation = nullptr;
    QComboBox* cboFedIncomeSkew = nullptr;
    QLabel* lblFedIncDesignationType = nullptr;
    QLabel* lbl140 = nullptr;
    std::array<QRadioButton*, 2> opt140{};  // "Yes", "No"
    QLineEdit* txtExceeds140 = nullptr;     // hidden: "1", "2", "3"
    std::array<QGroupBox*, 2> fraHide140Rule{};
    std::array<QPushButton*, 2> cmdSetAsideHelp{};
    QGroupBox* fraRent = nullptr;
    QLineEdit* txtRent = nullptr;
    QLineEdit* txtUtility = nullptr;
    QLineEdit* txtNonOptional = nullptr;
    QLineEdit* txtGrossRent = nullptr;
    QLineEdit* txtRentLimit = nullptr;
    QComboBox* cboFedRentSkew = nullptr;
    QLineEdit* txtFedRentAssist = nullptr;
    QLineEdit* txtOtherNonFedRentAssist = nullptr;
    QLineEdit* txtRentTotalAssistance = nullptr;
    QLineEdit* txtSourceOfFedRentAssist = nullptr;
    QLineEdit* txtSourceOfFedRentAssistDescription = nullptr;
    QLabel* lblRentDesignation = nullptr;
    QGroupBox* fraTC_HomeNotice = nullptr;
    QPushButton* cmdShowTab2 = nullptr;
    QPushButton* cmdClearSubsidyType = nullptr;  // "Clear Assist"
    QGroupBox* fraIncAvg = nullptr;              // holds cboFederalIncomeDesignation
    QGroupBox* fraSetSetAsideType = nullptr;     // holds lblFedIncDesignationType
    QGroupBox* fra5060 = nullptr;
    std::array<QCheckBox*, 2> chkIncomeRestriction{};  // "60%", "50%"
    QGroupBox* fraHideDeeperSkew = nullptr;
    QLabel* lblDeeperRestriction = nullptr;
    QLabel* lblFedIncomeSkewPercent = nullptr;  // the "%" beside cboFedIncomeSkew
    std::array<QLabel*, 2> lblFedRentSkew{};    // "Deeper non-Fed Restriction:", "%"
    QGroupBox* fraRecertOnlyYesNo = nullptr;    // opt140: only the program answers
    std::array<QLabel*, 2> lblNotRequired{};    // the notices of fraHideIncomeEligable, fraHideProgramType

    // ---- tab 2: student status and programs (frmUnitsCAEvent_sections.cpp) ------------------------
    QGroupBox* fraStudentStatus = nullptr;
    std::array<QRadioButton*, 2> optStudent{};  // "Yes", "No"
    QGroupBox* fraStudentExplanation = nullptr;
    std::array<QRadioButton*, 5> optStudentExplanation{};
    QLabel* lblStudentUseCode = nullptr;
    QLineEdit* txtAllStudentHousehold = nullptr;  // hidden: "1", "2", "3"
    QGroupBox* fraProgramType = nullptr;
    QGroupBox* fraHideProgramType = nullptr;
    std::array<QCheckBox*, 5> chkOtherProgram{};  // "a. Tax Credit" ... "e. Other Programs"
    std::array<QRadioButton*, 3> optUnitType{};   // "Tax Credit", "Market Rate", "Employee"
    QLabel* lblLowIncome_Status = nullptr;
    std::array<QRadioButton*, 4> optHOME{};
    std::array<QRadioButton*, 4> optTaxExempt{};
    std::array<QRadioButton*, 3> optAHDP{};
    std::array<QCheckBox*, 5>
        chkOtherPrograms{};  // "CDBG", "Other HUD", "National HTF", "USDA", "Other State and/or Local"
    DataGrid* grdOtherPrograms = nullptr;
    std::array<QPushButton*, 3> cmdAddOtherPrgm{};
    QGroupBox* fraHideOthrPrgmGrid = nullptr;
    QGroupBox* fraRAZUnitType = nullptr;                 // "a. LIHTC Status": optUnitType
    std::array<QPushButton*, 7> cmdClearOptionCntrls{};  // 1-6 the "X" of the option groups; [0] unused

    // ---- Hawaii (frmUnitsCAEvent_sections.cpp) ----------------------------------------------------
    std::array<QGroupBox*, 2> fraHI_Only{};
    std::array<QCheckBox*, 2> chkHI_BondRHTF{};  // "HI Bond", "HI RHTF"
    QPushButton* cmdHelpBondRhtf = nullptr;
    QGroupBox* fraOtherPrograms = nullptr;
    QComboBox* cboBOND_RHTF = nullptr;
    QLineEdit* txtOtherProgramName = nullptr;
    QLineEdit* txtOtherProgramStatus = nullptr;

    // ---- form-level state the sections share ------------------------------------------------------
    db::Database dbReport;
    int iFormLoading = 0;
    bool bDeleteOtherPrograms = false;  // the next save deletes the certification's other programs
    bool bCancellingNew = false;        // Cancel New is removing the certification just added
    bool m_DeletingCert = false;        // Delete is removing the selected certification
    bool m_HUDDataMissing = false;      // the entry checks found HUD-requested data missing
    bool m_SettingControls = false;     // the sections are being loaded from the stored row
    bool m_EditEnabled = false;         // the sections are open for entry
    db::Value vHOMEIncomeStatus;        // income statuses as the option groups hold them
    db::Value vTaxExemptIncomeStatus;
    db::Value vAHDPIncomeStatus;
    db::Value vNumOccupants;
    double dRent = 0;  // the parts of the gross rent and the rent assistance as last summed
    double dUtility = 0;
    double dNonOptional = 0;
    double dFedRentAssist = 0;
    double dNonFedRentAssist = 0;
    QString m_OtherProgramMode;  // "Add" or "Edit" while an other program is entered

    // Esc does not close the window; only Close does.
    void reject() override;

    // After every child window: the activation, and the command states from the window's state.
    void afterChildWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- load (frmUnitsCAEvent.cpp) ---------------------------------------------------------------
    void Form_Load();
    void loadUnit();
    void loadCertifications();
    void selectFirstCertification(const std::optional<unitentry::CertificationKey>& start);
    void showNoCertification();
    void applyEditionLayout();
    void applyHawaiiLayouts();
    void failLoad();
    void reformatShownCertification();

    // ---- layout (frmUnitsCAEvent_layout.cpp) ------------------------------------------------------
    void buildControls();
    QWidget* buildHeader();
    QWidget* buildList();
    QGroupBox* buildEventFrame();
    QWidget* buildDetails();
    QGroupBox* buildSourceFrame();
    QWidget* buildCommandRow();
    void buildHiddenFrame();
    void connectControls();

    // ---- pages built by the sections and the household (their own files) --------------------------
    void buildHouseholdPage(QWidget* page);
    void buildIncomeRentPage(QWidget* page);
    void buildStudentProgramsPage(QWidget* page);
    void buildHawaiiFrames(QWidget* window);

    // ---- sections and household (frmUnitsCAEvent_sections*.cpp, _inputs, _income, _rent,
    //      _programs, _otherprograms, _members*.cpp) --------------------------------------------------
    QGroupBox* buildEligibilityFrame(QWidget* parent);
    QGroupBox* buildRentFrame(QWidget* parent);
    QGroupBox* buildStudentFrame(QWidget* parent);
    QGroupBox* buildProgramFrame(QWidget* parent);
    void connectSectionHandlers();
    void connectSectionInputs();
    void connectHouseholdHandlers();
    void applySetAsideLayout();
    void clearEmptyUnitFields();
    void loadStoredSections();
    void loadOtherPrograms();
    bool editGate() const;     // a certification open for entry with "a. Tax Credit" marked
    bool hudYearTest() const;  // effective date in the HUD reporting year, no Hawaii bond or RHTF property
    bool leavingType() const;  // the type box reads "Move Out" or "Transfer Out"
    void recolourHudBars();
    void colourEmptyAmount(QLineEdit* box, bool blueInCA);
    void answer140(bool fromIncomeLimit);
    void clearSourceOfAssistance();
    void sumRentAssistance();
    void colourProgramOptions(int program, const QColor& colour);  // 1 HOME, 2 Tax Exempt, 3 AHDP, 0 all
    void colourStudentGroup(const QColor& colour);
    void colourExplanations(const QColor& colour);
    void colourRaceAndEthnicityChecks(const QColor& colour);
    void colourCertificationFields(const QColor& colour);
    void endOtherProgramEntry();
    void saveOtherProgram();
    void deleteOtherProgram();
    void showRhrfFlag(bool rhrfListed);
    void formatMemberRow(RowLoadedContext& row);
    void listHouseholdChecks();
    void markMemberOfTheYear(bool caMode);
    void showMemberDetail(bool caMode);
    void memberAdd();
    void memberEdit();
    bool memberDelete();  // false: the command ends without a recount
    void showMemberCommands();

    // ---- list (frmUnitsCAEvent_list.cpp) ----------------------------------------------------------
    void bindList();
    void loadEventTypeList();
    void formatListRows();
    void hideHudColouring();
    bool reselect(const unitentry::CertificationKey& key);
    int listRowOf(const unitentry::CertificationKey& key) const;
    void selectListRow(int row);

    // ---- showing (frmUnitsCAEvent_show.cpp) --------------------------------------------------------
    void bindCertification();
    void formatBoundFields();
    void showLIHTCStatus();
    void showRentAssistanceTotal();
    void renumberAndListMembers();
    void selectMemberByName();
    tic::CertificationEntries certificationEntries() const;
    unitentry::CertificationKey currentKey() const;
    void countOccupants();

    // ---- commands (frmUnitsCAEvent_commands.cpp) ----------------------------------------------------
    void commandNew();
    bool askCarryForward(bool& carry);
    void commandCancelNew();
    void commandEdit();
    void commandSave();
    bool lihtcStatusMissing();
    void commandCancelEdit();
    void commandDelete();
    void showEmptyState();
    unitentry::CertificationKey rowKey() const;
    void finishEntry();
    void reformatAmounts();
    void reportCommandError(const AppError& e, FsTrap& trap);
    // A report file that cannot be read is told; any other error goes to the trap.
    void reportUnavailable(const AppError& e, FsTrap& trap);

    // ---- missing HUD data (frmUnitsCAEvent_highlight.cpp, _taxcredit.cpp, _hudbars.cpp) -------------
    std::optional<tic::HudView> enteredHudView();  // as the save would write the window's entries
    std::optional<tic::HudView> storedHudView();   // as the file holds the certification
    std::optional<tic::HudView> shownHudView();    // the entries while open for entry, else the file
    bool effectiveDateInReportingYear() const;
    void paintCertificationFields(bool caMode);
    void paintFieldsWithoutCertification();
    void paintFieldsOutsideTaxCredit();
    void paintRequestedFields(const tic::HudView& view);
    void paintStudentAndPrograms(const tic::HudView& view);
    void paintTaxCreditFields(QString& sMode, bool caMode);
    void paintTaxCreditOn(const tic::HudView& view);
    void paintTaxCreditOff();
    void judgeHudBarsFromControls(bool caMode);
    void judgeHudBarsFromFile(bool caMode);
    void paintHousehold(const tic::HudView& view);
    void paintLeavingHousehold();
    void showHudBarsFromFile();
    void reportHighlightError(const AppError& e, FsTrap& trap, bool caMode);

    // ---- checks and save (frmUnitsCAEvent_save.cpp) -------------------------------------------------
    tic::SaveContext saveContext() const;
    bool verifyEntries(bool caMode);
    void showCheckedEntries(const tic::CertificationEntries& entries);
    void focusCheckedField(int focus);

    // ---- carry forward (frmUnitsCAEvent_carry.cpp) ---------------------------------------------------
    void carryForward(const QString& sMode, bool caMode);

    // ---- markers (frmUnitsCAEvent_markers.cpp) -----------------------------------------------------
    void startBlinking();
    void stopBlinking();
    void placeLeadingMarker(tic::MarkerPlace place);

    // ---- type selection (frmUnitsCAEvent_type.cpp) ---------------------------------------------------
    void typeSelfCertSwitch();
    void typeMoveInNotice();
    void typeSetAsideHelp();
    void type140Test();
    void typeHighlight();

    // ---- close (frmUnitsCAEvent_close.cpp) -----------------------------------------------------------
    void unload(int result);

    tic::TicState state_;
    tic::CarryForward carry_;
    QString sEditEventType;
    unitentry::CertificationKey savedKey_;  // the certification mEventSave last wrote
    int listOrder_ = 1;  // the order the list was read in: 0 earliest, 1 latest, 2 missing HUD data first
    bool loadFailed_ = false;
    bool unloading_ = false;
    bool activationPending_ = false;
    tic::MemberLookups memberLookups_;  // the household list's code texts, read when it is shown
    bool memberChecksApply_ = false;    // the household list marks missing HUD data
    QSet<int> membersLacking_;          // HUD_MemberNumber of the members lacking HUD-requested data
};
