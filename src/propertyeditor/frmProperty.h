#pragma once
// The property editor of the RAZ edition. The caller sets gAddEditMode ("Add" for a new property,
// "Edit" for the property gPropNumber), constructs the window (its load step runs in the
// constructor) and shows it through ui::showModal. The editor works on a copy of the property row;
// OK checks the entries and writes the property, its buildings' and certifications' designations,
// its affiliate links and the machine record in one transaction, then closes; Cancel drops the
// copy. It answers in gPropNumber, gPropertyName, gState, gProjectID, gMinSetAsideElection,
// gMultiBldgProject and gDataChanged (true after a save).
//
// A load that fails (the property is gone, the file cannot be read) has told the user; the
// window then closes as soon as it is shown.
//
// One class, split by concern:
//   frmProperty.cpp                 load, activation, closing
//   frmProperty_layout.cpp          the controls of the property, counts and set-aside tabs
//   frmProperty_affiliatelayout.cpp the affiliate frames and their lists
//   frmProperty_fields.cpp          the text boxes' rules (colours, counts, percentage, trimming)
//   frmProperty_state.cpp           state and county
//   frmProperty_setaside.cpp        the set-aside election, its help and override, the multiple-building flag
//   frmProperty_hawaii.cpp          the Hawaii bond and housing-trust-fund boxes
//   frmProperty_tabs.cpp            tab changes and the project-ID help
//   frmProperty_okcancel.cpp        OK and Cancel
//   frmProperty_affiliates.cpp      the affiliate commands: get, use, add, edit, delete, clear

#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/datacontrol.h"
#include "propertyeditor/affiliatekinds.h"
#include "propertyeditor/propertyfields.h"
#include "propertyeditor/propertyrecord.h"
#include "propertyeditor/statecounty.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
struct AppError;
struct PropertySave;

class frmProperty : public QDialog {
public:
    void reject() override;  // Esc: the Cancel button
    explicit frmProperty(QWidget* parent = nullptr);
    ~frmProperty() override;

    // The tab the next editor opens on (the TICs command asks for the set-aside tab, index 3).
    static void setStartTab(int index);

    // True when the load step failed and the window closes without being used.
    bool unloaded() const { return unloaded_; }

    // ---- operations ----------------------------------------------------------------------------
    bool DeleteRelatedEntities(const QString& eEntity, const QString& eEntityName);
    void PopulateControls(const QString& Entity);
    void mSetupVeltraneStates();
    void SetupGrids(const QString& mode);

    // ---- handlers ------------------------------------------------------------------------------
    void Form_Activate();
    void cmdOkCancel_Click(int index);
    void txtProperty_Change(int index);
    void txtProperty_LostFocus(int index);
    void cboVeltraneState_Change();
    void cboVeltraneState_Click();
    void dboCounty_Change();
    void dboCounty_CloseUp();
    void cmdConvertToIncAvg_Click();
    void cmdSetAsideHelp_Click();
    void lblXMLVersion_DblClick();
    void chkMultiBuilding_Click();
    void chkHI_BOND_RHTF_Click();
    void cmdBond_RHRF_Help_Click();
    void txtBondRhtf_LostFocus(int index);
    void tabProperty_Click();
    void cmdPINHelp_Click();
    void cmdGetEntity_Click(int index);
    void cmdClearEntity_Click(int index);

    // ---- form variables --------------------------------------------------------------------------
    bool m_Loading = false;
    QString m_StoredMinSetAside;  // the election the program last put into cboMinSetAside
    bool m_MultiBldgAtLoad = false;
    int mEntityNumber = 0;  // the affiliate chosen for deletion

    // The property being edited: a copy of its row, written by OK.
    PropertyRecord datProperty;
    // The affiliate lists, every row of each table by name.
    DataControl datOwners{QStringLiteral("datOwners")};
    DataControl datGenPartners{QStringLiteral("datGenPartners")};
    DataControl datMngmntComp{QStringLiteral("datMngmntComp")};
    // The counties of the chosen state, as dboCounty lists them.
    std::vector<statecounty::County> datCounty;

    // ---- controls ------------------------------------------------------------------------------
    QTabWidget* tabProperty = nullptr;
    QWidget* picPropName = nullptr;
    std::array<QLineEdit*, propertyfields::kBoxCount> txtProperty{};
    std::array<QLabel*, 80> Label1{};  // [79] "Project ID#:"; [49], [53], [40], [52] the general partner's
    std::array<QPushButton*, 2> cmdOkCancel{};

    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QPushButton* cmdPINHelp = nullptr;
    QComboBox* cboVeltraneState = nullptr;
    QComboBox* dboCounty = nullptr;
    QLabel* Label11 = nullptr;  // XMLVersion on the first tab

    QGroupBox* fraOwner = nullptr;
    QGroupBox* fraGenPartner = nullptr;
    QGroupBox* fraMngmntComp = nullptr;
    QWidget* picOwners = nullptr;
    QWidget* picGenPartner = nullptr;
    QWidget* picMngmntComp = nullptr;
    QTableWidget* grdOwners = nullptr;
    QTableWidget* grdGenPartners = nullptr;
    QTableWidget* grdMngmntComp = nullptr;
    std::array<QPushButton*, 18> cmdGetEntity{};
    std::array<QPushButton*, 3> cmdClearEntity{};

    QGroupBox* Frame3 = nullptr;
    QCheckBox* chkMultiBuilding = nullptr;
    QLabel* lblXMLVersion = nullptr;
    QLabel* Label12 = nullptr;  // XMLVersion on the counts tab
    QGroupBox* fraSetAsideNotice = nullptr;
    QComboBox* cboMinSetAside = nullptr;
    QPushButton* cmdSetAsideHelp = nullptr;
    QPushButton* cmdConvertToIncAvg = nullptr;
    QGroupBox* fraHIOnly = nullptr;
    QCheckBox* chkHI_BOND_RHTF = nullptr;
    std::array<QLineEdit*, propertyfields::kBondBoxCount> txtBondRhtf{};
    QPushButton* cmdBond_RHRF_Help = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one affiliate kind.
    struct AffiliateControls {
        QGroupBox* frame;
        QWidget* panel;
        QTableWidget* grid;
        DataControl* data;
        QStackedWidget* pages;
        int firstCommand;  // index of its Get button in cmdGetEntity
    };
    AffiliateControls affiliate(affiliates::Kind kind) const;

    // frmProperty_layout.cpp
    void buildControls();
    QWidget* buildNamePanel();
    QWidget* buildPropertyTab();
    void buildPropertyFrame();
    void buildReportFrames();
    QWidget* buildCountsTab();
    void buildCountsFrame();
    void buildSetAsideFrame();
    void buildHawaiiFrame();
    QLineEdit* entryBox(QWidget* parent, int index);
    void connectHandlers();
    void setTabOrders();
    void watchFocus(QLineEdit* box);

    // frmProperty_affiliatelayout.cpp
    QWidget* buildOwnerTab();
    QWidget* buildManagementTab();
    QGroupBox* buildAffiliateFrame(affiliates::Kind kind, QWidget* parent);
    QWidget* buildAffiliatePanel(affiliates::Kind kind, QWidget* parent);
    void connectAffiliateHandlers();

    // frmProperty.cpp
    void Form_Load();
    bool loadRecord();
    void loadEditRecord();
    void loadAffiliateLists();
    void showLinkedAffiliates();
    void applyElectionList();
    void showRecord();
    bool handleLoadError(const AppError& e);
    void showModalFromForm(QDialog& dialog);
    void closeForm(bool saved);

    // frmProperty_fields.cpp
    int boxIndex(const QObject* box) const;
    void colourBox(int index);
    void updatePercent();
    bool countExceedsTotal(int index) const;
    void collectBoxes();

    // frmProperty_state.cpp
    void fillCountyList(const QString& state);
    void setStateText(const QString& state);
    void setCountyText(const QString& county);

    // frmProperty_setaside.cpp
    void setElectionText(const QString& election);
    void fillElectionList(const QStringList& elections);

    // frmProperty_hawaii.cpp
    void collectBondBoxes();

    // frmProperty_tabs.cpp
    void selectTab(int index);

    // frmProperty_okcancel.cpp
    void okCommand();
    void cancelCommand();
    bool requiredEntriesGiven();
    bool countsWithinTotal();
    bool nameIsFree(const QString& name);
    bool confirmMultipleBldgsReset(bool* reset);
    bool hawaiiProjectChecked();
    bool electionConfirmed(std::optional<QString>* from);
    void buildSave(PropertySave& save, bool resetBuildings, const std::optional<QString>& electionFrom);
    void afterSave(int propNumber);
    bool handleOkError(const AppError& e);

    // frmProperty_affiliates.cpp
    void fillGrid(affiliates::Kind kind);
    void positionGrid(affiliates::Kind kind, int key);
    void showGeneralPartnerContacts(bool show);
    void getEntity(affiliates::Kind kind);
    void useEntity(affiliates::Kind kind);
    void addEditEntity(affiliates::Kind kind, bool edit);
    void cancelEntity();
    void deleteEntity(affiliates::Kind kind);
    void showAffiliateDialog(affiliates::Kind kind);
    void grid_RowColChange(affiliates::Kind kind, int row);

    bool unloaded_ = false;
    bool closing_ = false;      // the close sequence ran
    bool inLostFocus_ = false;  // a LostFocus check shows its message
    QString stateAtLoad_;       // gState when the editor opened, given back by Cancel
    QStackedWidget* ownerPages_ = nullptr;
    QStackedWidget* managementPages_ = nullptr;
};
