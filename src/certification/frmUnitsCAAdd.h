#pragma once
// The unit, certification and household-member entry form. One modal window in the mode its
// caller leaves in gUnitsCAAddMode:
//   "UnitNew", "UnitEdit"     a unit of the current building (gUnitID before an edit);
//   "EventNew"                a new certification of the current unit and, for a new household
//                             (gNewCertification), its head of household at a second OK;
//   "MemberNew", "MemberEdit" a household member of the current certification (gEventDate,
//                             gEventType, gEventNumber; for an edit gMemberID, gHUDMemberNumber).
// The caller sets the mode and the keys, shows the form modally and reads the answers when it has
// closed: gUnitsCAAddOK (True: cancelled), gDataChanged, gCarryForward2 (True: no certification
// was made), and the keys the saves set (gUnitID, gEventDate, gEventType, gEventNumber, gMemberID,
// gHUDMemberNumber, the member's names). The answers read "cancelled" from the moment the form is
// made, so a showing that fails to load leaves no answer of an earlier one.
//
// Each OK stores its rows in one transaction: a failure leaves the file as it was, tells the user
// and keeps the form open with the entries as typed. The form reads and writes the report file by
// the keys above; the caller reads its own rows again afterwards.
//
// Files: frmUnitsCAAdd.cpp (load, OK/Cancel, help), _layout (controls), _unit, _event, _member
// (the frames' procedures and saves), _memberfields (the member frame's field and box handlers).

#include <QDialog>
#include <array>

#include "certification/boxrules.h"
#include "certification/certificationsave.h"
#include "certification/membersave.h"
#include "certification/memberverify.h"
#include "certification/unitsave.h"
#include "platform/datacontrol.h"
#include "platform/db/database.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct AppError;
class FsTrap;

class frmUnitsCAAdd : public QDialog {
public:
    explicit frmUnitsCAAdd(QWidget* parent = nullptr);
    ~frmUnitsCAAdd() override;

    // ---- the saves and the member frame's procedures ---------------------------------------------
    void mSaveEvent();
    bool mSaveMember(const QString& sMode);
    void mSaveUnit(const QString& sAddEdit);
    void mSetupMember();
    bool mVerifyMember();

    // ---- handlers -----------------------------------------------------------------------------------
    void cmdOKCancel_Click(int index);
    void cmdHelp_Click(int index);
    void cmdDateHelp_Click(int index);
    void cmdHelpEthnicity_Click(int index);
    void dboEventType_CloseUp();
    void txtEventDate_Change();
    void txtEventDate_LostFocus();
    void txtMoveInDate_Change();
    void txtMoveInDate_LostFocus();
    void txtLihtcCertDate_Change();
    void txtLihtcCertDate_LostFocus();
    void txtHHoldSizeAtCert_Change();
    void txtUnitField_Change(QLineEdit* box);
    void txtName_Change(QLineEdit* box);
    void txtMidName_Change();
    void txtMemberID_LostFocus();
    void txtDOB_Change();
    void txtDOB_LostFocus();
    void dboRelation_Change();
    void dboDisabled_Change(bool valueHandler);
    void optFTStudent_Click();
    void cmdClear_Click();
    void cmdLiveInCaretaker_Click();
    void cmdUnbornChild_Click();
    void cmdHelp_SocSecNumber_Click();
    void cmdHHRelationChange_Click();
    void chkRace_Click(int index);
    void chkEthnicity_Click(int index);

    // Esc: the Cancel button.
    void reject() override;

    // ---- the form's code lists ----------------------------------------------------------------------
    DataControl datEventType{QStringLiteral("datEventType")};
    DataControl datRelation{QStringLiteral("datRelation")};
    DataControl datDisabled{QStringLiteral("datDisabled")};

    // ---- controls -------------------------------------------------------------------------------------
    QGroupBox* fraUnit = nullptr;
    QLabel* lblProjectID = nullptr;
    QLabel* lblPIN = nullptr;
    QLabel* lblProperty = nullptr;
    QLabel* lblBuilding = nullptr;
    QLabel* lblBldgAddress = nullptr;
    QLineEdit* txtUnitID = nullptr;
    QLineEdit* txtNumBedrooms = nullptr;
    QLineEdit* txtSqFt = nullptr;
    QCheckBox* chkVacantUnit = nullptr;  // never shown: carries the stored vacancy through an edit

    QGroupBox* fraEvent = nullptr;
    QComboBox* dboEventType = nullptr;
    QLineEdit* txtEventDate = nullptr;
    QLineEdit* txtMoveInDate = nullptr;
    QGroupBox* fraLIHTCCertDates = nullptr;
    std::array<QLabel*, 2> lblTHIF{};
    QLineEdit* txtLihtcCertDate = nullptr;
    QLineEdit* txtHHoldSizeAtCert = nullptr;
    QPlainTextEdit* txtDateHelp = nullptr;

    QGroupBox* fraMember = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMidName = nullptr;
    QLineEdit* txtMemberID = nullptr;
    QPushButton* cmdHelp_SocSecNumber = nullptr;
    QLabel* lblRelationship = nullptr;
    QComboBox* dboRelation = nullptr;
    QLineEdit* txtHeadOfHousehold = nullptr;
    QPlainTextEdit* txtHH_Warning = nullptr;
    QPushButton* cmdHHRelationChange = nullptr;
    QLineEdit* txtDOB = nullptr;
    QGroupBox* fraFTStudent = nullptr;
    std::array<QRadioButton*, 2> optFTStudent{};  // [0] "Yes", [1] "No"
    QPushButton* cmdClear = nullptr;
    QGroupBox* fraRace = nullptr;
    std::array<QCheckBox*, 17> chkRace{};  // 1-16; [0] unused
    QGroupBox* fraEthnicity = nullptr;
    std::array<QCheckBox*, 8> chkEthnicity{};  // 1-7; [0] unused
    QGroupBox* fraEthnicityHelp = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 2> cmdHelpEthnicity{};  // [0] "?", [1] "Close"
    QLabel* lblDisabled = nullptr;
    QComboBox* dboDisabled = nullptr;
    QPushButton* cmdLiveInCaretaker = nullptr;
    QPushButton* cmdUnbornChild = nullptr;

    std::array<QPushButton*, 2> cmdOKCancel{};  // [0] OK (Enter), [1] "&Cancel" (Esc)
    std::array<QPushButton*, 2> cmdHelp{};      // [1] "View/Print Help"; [0] unused
    std::array<QPushButton*, 2> cmdDateHelp{};  // [1] "Date Help"; [0] unused

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ---- load (frmUnitsCAAdd.cpp) -----------------------------------------------------------------
    void Form_Load();
    void loadCodeLists();
    void loadUnitLabels();
    void showModeFrames();
    void showEventFrames();
    void showMemberFrames();
    void applyHeadOfHouseholdFix();
    void unloadAfterLoadError();
    void okClicked();
    void revealMemberStep();
    void unload(int result);

    // ---- layout (frmUnitsCAAdd_layout.cpp) --------------------------------------------------------
    void buildControls();
    QGroupBox* buildUnitFrame();
    QGroupBox* buildEventFrame();
    QGroupBox* buildMemberFrame();
    QWidget* buildMemberNames();
    QWidget* buildMemberDetails();
    QGroupBox* buildRaceFrame();
    QGroupBox* buildEthnicityFrame();
    QGroupBox* buildEthnicityHelp();
    void connectUnitFrame();
    void connectEventFrame();
    void connectMemberFrame();
    void showFrame(QGroupBox* frame, bool shown);

    // ---- unit (frmUnitsCAAdd_unit.cpp) ------------------------------------------------------------
    void fillStoredUnit();
    unitentry::UnitEntry unitEntry() const;

    // ---- certification (frmUnitsCAAdd_event.cpp) --------------------------------------------------
    bool certificationEntriesValid();
    bool checkDateBox(QLineEdit* box, const QString& missingText, const QString& invalidText,
                      const QString& tooEarlyText);
    bool certificationIsDuplicate();
    bool lihtcEntriesValid();
    unitentry::CertificationEntry certificationEntry() const;
    void storeCertification(const unitentry::CertificationEntry& entry);
    void setSelfCertificationFields(bool self);
    void carryCertificationValues();
    QString chosenEventType() const;

    // ---- member (frmUnitsCAAdd_member.cpp) --------------------------------------------------------
    void setupEditedMember();
    void setupNewMember(bool headOfHousehold);
    void colourUnfilledMember();
    void loadRaceAndEthnicity(const unitentry::MemberKey& member);
    void colourRaceGroup();
    void colourEthnicityGroup(bool always);
    unitentry::MemberCheckContext memberCheckContext() const;
    unitentry::MemberChecked memberChecked() const;
    bool memberReadyToSave();
    unitentry::MemberEntry memberEntry() const;
    unitentry::MemberKey storeMember(const unitentry::CertificationKey& certification, const QString& sMode);
    void takeStoredMember(const unitentry::MemberKey& stored);
    void focusMemberField(unitentry::MemberField field);
    bool hudHighlighting() const;

    // ---- member fields (frmUnitsCAAdd_memberfields.cpp) -------------------------------------------
    void noteMemberChange();
    void setRaceBox(int index, bool checked);
    void setEthnicityBox(int index, bool checked);
    void showRaceBoxes();
    void showEthnicityBoxes();
    void colourStudentGroup(const QColor& colour);
    void colourCodeCombo(QComboBox* combo, QLabel* label, const QString& caption);
    void fillInMember(const QString& last, const QString& first, const QString& relation, bool ethnicityToo);

    // A save's database error: its own message, or the error trap; the save then counts as failed.
    void reportSaveError(const AppError& e, const QString& procedure, FsTrap& trap);

    // ---- form-level state ---------------------------------------------------------------------------
    bool bFormLoading = false;
    bool bMemberVerified = false;
    bool bSaveFailed = false;
    bool bMemberStepNext = false;
    bool bMemberSetup = false;
    bool bAddUnbornChild = false;
    bool bAddLiveInAide = false;
    bool bNoRaceChecked = false;
    bool bNoEthnicityChecked = false;
    QString sMemberID;
    bool loadFailed_ = false;
    bool unloaded_ = false;
    bool syncingBoxes_ = false;  // the form mirrors the box rules into the boxes
    db::Database db_;
    unitentry::RaceBoxRules races_;
    unitentry::EthnicityBoxRules ethnicities_;
};
