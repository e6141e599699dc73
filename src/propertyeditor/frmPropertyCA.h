#pragma once
// The property editor of the California edition. The caller sets gAddEditMode ("Edit" for the
// property gPropNumber, anything else adds one), constructs the window (its load runs in the
// constructor) and shows it through ui::showModal. The editor keeps the mode it was opened in,
// whatever a window it opens does to gAddEditMode.
//
// It works on a copy of the property row. OK checks the entries and the CTCAC# (its form, the
// state agency's list CAProps.dat, the other properties), then writes the property, its
// buildings' designation, its certifications' designations after a change of election and the
// machine record in one transaction; a refused or failed OK keeps the window open with everything
// typed. Cancel drops the copy; for a property the state list window has just created it asks
// whether to delete that property. Afterwards gDataChanged tells whether a property was saved,
// gPropNumber, gProjectID, gPropertyName, gState and gMinSetAsideElection name it, and
// gPropertyCASaved asks the home page to reload the report file (the first property of a new
// file), gPropCAChanged to drop a deleted property, gPropertyCARefresh to skip its next CTCAC#
// reconciliation.
//
// A load that fails (the property is gone, the file cannot be read) has told the user; the
// window then closes as soon as it is shown.
//
//   frmPropertyCA.cpp                 load, activation, closing
//   frmPropertyCA_layout.cpp          the property frames and buttons
//   frmPropertyCA_affiliatelayout.cpp the affiliate tabs
//   frmPropertyCA_fields.cpp          the entry rules of the property's boxes, the help button
//   frmPropertyCA_pin.cpp             the CTCAC# check and its help, the name check
//   frmPropertyCA_ok.cpp              OK: checks, reconciliation with the state list, duplicates, save
//   frmPropertyCA_cancel.cpp          Cancel and the closing steps both buttons share
//   frmPropertyCA_affiliates.cpp      the affiliate lists, their marks and help
//   frmPropertyCA_affcommands.cpp     the affiliates' New, Edit and Delete
//   frmPropertyCA_setaside.cpp        the set-aside election and the administrator's release

#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/datacontrol.h"
#include "propertyeditor/affiliatekinds.h"
#include "propertyeditor/propertyrecord.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
struct AppError;
struct ElectionChange;

class frmPropertyCA : public QDialog {
public:
    explicit frmPropertyCA(QWidget* parent = nullptr);
    ~frmPropertyCA() override;

    // True when the load failed and the window closes without being used.
    bool unloaded() const { return unloaded_; }
    // The mode the editor was opened in.
    bool editing() const { return editing_; }

    // ---- operations ----------------------------------------------------------------------------
    bool mFormatPIN();
    bool mFormatPIN_Silent();
    QString mCleanString(const QString& text);
    void mCheckPropName(const QString& name);
    void mSetAffiliateOrg(const QString& sAffiliate);

    // ---- handlers ------------------------------------------------------------------------------
    void Form_Activate();
    void cmdOkCancel_Click(int index);
    void cmdResetPropjectID_Click();
    void cmdVerifyFormat_Click();
    void cmdProjectIDHelp_Click();
    void cmdHelp_Click(int index);
    void txtProjectID_Change();
    void txtPropName_Change();
    void txtPropState_Change();
    void txtPropState_LostFocus();
    void txtDate_Change(QLineEdit* box);
    void txtDate_LostFocus(QLineEdit* box);
    void affiliateList_Choose(affiliates::Kind kind);  // CloseUp and KeyUp of the three lists
    void affiliateList_Change(affiliates::Kind kind);  // also the Change of the city and state boxes
    void cmdAffiliateHelp_Click();
    void cmdMngmntOwner_Click(int index);
    void cmdConvertToIncAvg_Click();
    void lblXMLVersion_DblClick();

    // ---- form variables --------------------------------------------------------------------------
    bool mLoading = false;
    QString mCurrentMinSetAside;  // the election as the program last put it into cboMinSetAside
    bool mLettersFound = false;
    bool mPropNameOK = false;

    // The property being edited: a copy of its row, written by OK.
    PropertyRecord datProperty;
    // The affiliate lists, every row of each table by name.
    DataControl datMngmntComp{QStringLiteral("datMngmntComp")};
    DataControl datOwners{QStringLiteral("datOwners")};
    DataControl datGenPartners{QStringLiteral("datGenPartners")};

    // ---- controls ------------------------------------------------------------------------------
    QGroupBox* Frame8 = nullptr;  // "Property Information"
    QGroupBox* Frame6 = nullptr;  // "Information About This Status Report"
    QLineEdit* txtPropName = nullptr;
    QLineEdit* txtProjectID = nullptr;
    QLineEdit* txtPropAddress = nullptr;
    QLineEdit* txtPropCity = nullptr;
    QLineEdit* txtPropState = nullptr;
    QLineEdit* txtPropZip = nullptr;
    std::array<QLineEdit*, 58> txtProperty{};  // 7-15, 48, 56, 57 kept but not shown; 19 shown
    std::array<QLabel*, 80> lblPIN{};          // [79] "VIZO#:"
    QLabel* Label2 = nullptr;
    QPushButton* cmdResetPropjectID = nullptr;
    QPushButton* cmdVerifyFormat = nullptr;
    QPushButton* cmdProjectIDHelp = nullptr;
    QPlainTextEdit* txtCTCACHelp = nullptr;
    QComboBox* cboMinSetAside = nullptr;
    QPushButton* cmdConvertToIncAvg = nullptr;
    QPushButton* cmdSetAsideHelp = nullptr;
    QLabel* lblXMLVersion = nullptr;
    QLabel* Label11 = nullptr;  // the property's XMLVersion
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    std::array<QPushButton*, 2> cmdOKCancel{};  // [0] OK, [1] Cancel
    std::array<QPushButton*, 2> cmdHelp{};      // [1] "View/Print Help"; [0], the video help, is never shown

    std::array<QFrame*, 3> shpHUDBar{};  // above the management, owner and general-partner tabs
    QTabWidget* tabAffiliates = nullptr;
    QWidget* fraMngmntComp = nullptr;
    QWidget* fraOwner = nullptr;
    QWidget* Frame2 = nullptr;
    QComboBox* dboMngmntCompany = nullptr;
    QComboBox* dboOwner = nullptr;
    QComboBox* dboGeneralPartner = nullptr;
    QLineEdit* txtMngmntAddress = nullptr;
    QLineEdit* txtMngmntCity = nullptr;
    QLineEdit* txtMngmntState = nullptr;
    QLineEdit* txtMngmntZip = nullptr;
    QLineEdit* txtMngmntFullName = nullptr;
    QLineEdit* txtMngmntPhone = nullptr;
    QLineEdit* txtMngmntEmail = nullptr;
    QLineEdit* txtOwnerAddress = nullptr;
    QLineEdit* txtOwnerCity = nullptr;
    QLineEdit* txtOwnerState = nullptr;
    QLineEdit* txtOwnerZip = nullptr;
    QLineEdit* txtOwnerFullName = nullptr;
    QLineEdit* txtOwnerPhone = nullptr;
    QLineEdit* txtOwnerEmail = nullptr;
    QLineEdit* txtGenPartAddress = nullptr;
    QLineEdit* txtGenPartCity = nullptr;
    QLineEdit* txtGenPartState = nullptr;
    QLineEdit* txtGenPartZip = nullptr;
    QLineEdit* txtGenPartFullName = nullptr;
    QLineEdit* txtGenPartPhone = nullptr;
    QLineEdit* txtGenPartEmail = nullptr;
    std::array<QPushButton*, 9> cmdMngmntOwner{};  // New, Edit, Delete of each tab
    QPushButton* cmdAffiliateHelp = nullptr;
    QPlainTextEdit* txtAffiliateHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Esc: the Cancel button

private:
    // The controls of one affiliate tab.
    struct AffiliateTab {
        affiliates::Kind kind;
        int tabIndex;  // 0 management company, 1 owner, 2 general partner
        QString word;  // "Mngmnt", "Owner", "GenPart"
        QComboBox* list;
        std::array<QLineEdit*, 7> details;  // address, city, state, zip, contact, phone, e-mail
        DataControl* data;
        QString& name;  // gPropMngmntName, gPropOwnerName, gPropGpName
    };
    AffiliateTab tab(affiliates::Kind kind);
    static affiliates::Kind kindOfTab(int tabIndex);

    // A box bound to a field of the property row.
    struct BoundBox {
        QLineEdit* box;
        QString field;
    };

    // frmPropertyCA_layout.cpp
    void buildControls();
    QGroupBox* buildPropertyFrame();
    QGroupBox* buildReportFrame();
    QWidget* buildButtons();
    QLineEdit* boundBox(QWidget* parent, const QString& name, const QString& field, int maxLength);
    void buildHiddenBoxes(QWidget* parent);
    void connectHandlers();

    // frmPropertyCA_affiliatelayout.cpp
    QWidget* buildAffiliateArea();
    QWidget* buildAffiliatePage(affiliates::Kind kind);
    void connectAffiliateHandlers();

    // frmPropertyCA.cpp
    void Form_Load();
    bool loadRecord();
    void loadEditRecord();
    void checkStoredProjectID(bool* reconcile);
    void loadAffiliateLists();
    void showLinkedAffiliates();
    void applyElectionList();
    void showRecord();
    bool handleLoadError(const AppError& e);
    void showModalFromForm(QDialog& dialog);
    void colourBox(QWidget* box, const QColor& colour);

    // frmPropertyCA_ok.cpp
    void okCommand();
    bool entriesGiven();
    bool affiliateMissing() const;
    bool projectIDFormatAccepted();
    void reconcileWithStateList();
    void takeListedProject(const QString& listedName);
    bool duplicatesRefused();
    bool electionConfirmed(std::optional<ElectionChange>* change);
    void takeChosenAffiliates();
    int writeProperty(const std::optional<ElectionChange>& change);
    void afterSave(int propNumber);
    bool handleOkError(const AppError& e);

    // frmPropertyCA_cancel.cpp
    bool cancelCommand();
    void closingSteps(bool saved);
    void closeForm(bool saved);

    // frmPropertyCA_affiliates.cpp
    void fillAffiliateList(affiliates::Kind kind);
    void markAffiliate(affiliates::Kind kind);
    void setEditDelete(affiliates::Kind kind, bool edit, bool del);
    void chooseAffiliate(affiliates::Kind kind);

    // frmPropertyCA_affcommands.cpp
    void newEditAffiliate(affiliates::Kind kind, bool edit);
    void deleteAffiliate(affiliates::Kind kind);
    void showAffiliateDialog(affiliates::Kind kind);

    // frmPropertyCA_setaside.cpp
    void setElectionText(const QString& election);
    void fillElectionList(const QStringList& elections);

    std::vector<BoundBox> bound_;
    bool unloaded_ = false;
    bool editing_ = false;
    bool closing_ = false;
};
