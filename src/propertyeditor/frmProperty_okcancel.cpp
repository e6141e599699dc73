// OK and Cancel of the property editor. OK checks the entries, asks what needs asking, then writes
// everything in one transaction; a check that fails or a save that fails keeps the window open
// with the user's entries.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/hudprojectlist.h"
#include "propertyeditor/propertynames.h"
#include "propertyeditor/propertysave.h"
#include "propertyeditor/propertytexts.h"
#include "propertyeditor/setaside.h"

namespace pf = propertyfields;

namespace {

void missing(const QString& text) {
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Information"));
}

}  // namespace

void frmProperty::cmdOkCancel_Click(int index) {
    FS_TRAP("frmProperty", "Sub cmdOkCancel_Click");
    try {
        if (index == 0) {
            okCommand();
        } else if (index == 1) {
            cancelCommand();
        } else {
            closeForm(false);
        }
    } catch (const AppError& e) {
        if (!handleOkError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmProperty::okCommand() {
    if (!requiredEntriesGiven() || !countsWithinTotal()) {
        return;
    }
    QLineEdit* projectID = txtProperty[pf::kProjectID];
    projectID->setText(projectID->text().trimmed());
    if (projectID->text().isEmpty()) {
        projectID->setText(QStringLiteral("N/A"));
    }
    const QString name = txtProperty[pf::kName]->text();
    if (!nameIsFree(name)) {
        return;
    }
    bool resetBuildings = false;
    if (!confirmMultipleBldgsReset(&resetBuildings) || !hawaiiProjectChecked()) {
        return;
    }
    // A project picked from the state list may have brought its own name.
    if (txtProperty[pf::kName]->text() != name && !nameIsFree(txtProperty[pf::kName]->text())) {
        return;
    }
    std::optional<QString> electionFrom;
    if (!electionConfirmed(&electionFrom)) {
        return;
    }
    PropertySave save;
    buildSave(save, resetBuildings, electionFrom);
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    afterSave(saveProperty(db, save));
}

// The name (trimmed once, here), the state and the election must be given.
bool frmProperty::requiredEntriesGiven() {
    QLineEdit* name = txtProperty[pf::kName];
    name->setText(name->text().trimmed());
    if (name->text().isEmpty()) {
        missing(QStringLiteral("A NAME for the property must be entered before the property can be saved."));
        selectTab(0);
        name->setFocus();
        return false;
    }
    if (cboVeltraneState->currentText().isEmpty()) {
        missing(QStringLiteral("A STATE for the property must be entered before the property can be saved."));
        selectTab(0);
        cboVeltraneState->setFocus();
        return false;
    }
    if (cboMinSetAside->currentText().isEmpty()) {
        missing(QStringLiteral(
            "The FEDERAL INCOME DESIGNATION for the property must be entered before the property can be saved."));
        selectTab(3);
        cboMinSetAside->setFocus();
        return false;
    }
    return true;
}

// A total lowered after the counts were entered is caught here.
bool frmProperty::countsWithinTotal() {
    for (int index = pf::kTaxCreditUnits; index <= pf::kQualifiedLastYear; ++index) {
        if (countExceedsTotal(index)) {
            ui::msgBox(propertytext::countExceedsTotal(index), ui::vbOKOnly | ui::vbCritical,
                       QStringLiteral("Invalid Entry"));
            selectTab(3);
            txtProperty[static_cast<std::size_t>(index)]->setFocus();
            return false;
        }
    }
    return true;
}

bool frmProperty::nameIsFree(const QString& name) {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    if (!propertyNameTaken(db, name, datProperty.propNumber())) {
        return true;
    }
    ui::msgBox(QStringLiteral("Property: ") + name +
                   QStringLiteral(" already exists. Please enter a different Property Name."),
               ui::vbOKOnly | ui::vbCritical, QStringLiteral("Duplicate Property"));
    selectTab(0);
    txtProperty[pf::kName]->setFocus();
    return false;
}

// A property that was a multiple-building project and no longer is: its buildings lose the
// designation with the save, once the user agrees.
bool frmProperty::confirmMultipleBldgsReset(bool* reset) {
    if (m_MultiBldgAtLoad == gMultiBldgProject || gMultiBldgProject) {
        return true;
    }
    const int answer = ui::msgBox(
        QStringLiteral("The IRS 8609 designation as a Multiple Building Project has been reset to FALSE. Select OK to "
                       "accept this change and clear the status of any buildings that have been designated as part of "
                       "a multiple building project."),
        ui::vbOKCancel | ui::vbExclamation, QStringLiteral("Verify Status Change"));
    if (answer != ui::vbOK) {
        selectTab(3);
        return false;
    }
    *reset = true;
    return true;
}

// A Hawaii property's project ID should be a designated HUD project of the state list. The user
// may pick one there (the pick reaches the project ID box when the list closes) or keep the ID.
bool frmProperty::hawaiiProjectChecked() {
    const QString projectID = txtProperty[pf::kProjectID]->text();
    if (gIsMonitor || cboVeltraneState->currentText() != QLatin1String("HI") ||
        isDesignatedHUDProject(projectID).value_or(true)) {
        return true;
    }
    const int answer = ui::msgBox(propertytext::designatedProjectQuestion(projectID), ui::vbYesNo | ui::vbExclamation,
                                  QStringLiteral("Designated HUD Project ID not Found"));
    if (answer != ui::vbYes) {
        gPropertySaved = true;
        return true;
    }
    gShowMode = QStringLiteral("RAZ_PIN");
    gPropPicked = false;
    gPropGetChosen = false;
    frmPropertyCAGet list(this);
    ui::showModal(list);
    const bool picked = gPropPicked;
    Form_Activate();
    if (picked || gPropGetChosen) {
        return true;
    }
    gPropertySaved = false;
    return false;
}

// An existing property whose election changes: a switch to income averaging is asked first; "No"
// puts the stored election back and changes nothing. `from` receives the stored election when the
// certifications are to follow the new one.
bool frmProperty::electionConfirmed(std::optional<QString>* from) {
    const QString chosen = cboMinSetAside->currentText();
    if (datProperty.isNew() || chosen == m_StoredMinSetAside) {
        return true;
    }
    if (chosen == setaside::kAverageIncome &&
        ui::msgBox(propertytext::averageIncomeQuestion(m_StoredMinSetAside), ui::vbYesNo | ui::vbExclamation,
                   QStringLiteral("Verify Set-Aside Change")) != ui::vbYes) {
        setElectionText(m_StoredMinSetAside);
        if (cboMinSetAside->currentText().isEmpty()) {
            // The property had no election to go back to.
            missing(QStringLiteral(
                "The FEDERAL INCOME DESIGNATION for the property must be entered before the property can be saved."));
            selectTab(3);
            cboMinSetAside->setFocus();
            return false;
        }
        return true;
    }
    *from = m_StoredMinSetAside;
    return true;
}

void frmProperty::buildSave(PropertySave& save, bool resetBuildings, const std::optional<QString>& electionFrom) {
    collectBoxes();
    collectBondBoxes();
    datProperty.set(QStringLiteral("PropSiteState"), cboVeltraneState->currentText());
    datProperty.set(QStringLiteral("MultipleBldgProject"), chkMultiBuilding->isChecked());
    datProperty.set(QStringLiteral("HI_BOND_RHTF"), chkHI_BOND_RHTF->isChecked());
    datProperty.set(QStringLiteral("RecordSource"), QStringLiteral("Original"));
    datProperty.set(QStringLiteral("RecordDate"), appclock::today());
    datProperty.set(QStringLiteral("HUDVerifyRan"), false);
    const QString election = setaside::savedElection(cboMinSetAside->currentText());
    datProperty.set(QStringLiteral("MinSetAsideElection"), election);
    if (election == setaside::kAverageIncome && datProperty.value(QStringLiteral("SetToIncAvg")).isNull()) {
        datProperty.set(QStringLiteral("SetToIncAvg"), appclock::today());
    }
    save.record = datProperty;
    save.resetMultipleBldgs = resetBuildings;
    save.buildingsDesignation = setaside::storedCode(election);
    if (electionFrom) {
        save.election = ElectionChange{*electionFrom, election};
    }
    save.machine = MachineRecord::current();
    save.savedAt = appclock::now();
}

void frmProperty::afterSave(int propNumber) {
    gMultiBldgProject = chkMultiBuilding->isChecked();
    gPropertyName = txtProperty[pf::kName]->text();
    gPropNumber = propNumber;
    gState = cboVeltraneState->currentText();
    gProjectID = txtProperty[pf::kProjectID]->text();
    gMinSetAsideElection = setaside::storedCode(setaside::savedElection(cboMinSetAside->currentText()));
    gDataChanged = true;
    if (chkHI_BOND_RHTF->isChecked()) {
        gHUDWarningYes = false;
        gDataChanged = false;
    }
    gWriteIni(QStringLiteral("Parameters"), QStringLiteral("State"), gState, settingsPath(kSettingsIni));
    closeForm(true);
}

void frmProperty::cancelCommand() {
    gDataChanged = false;
    gState = stateAtLoad_;
    gMultiBldgProject = m_MultiBldgAtLoad;
    closeForm(false);
}

bool frmProperty::handleOkError(const AppError& e) {
    if (e.number != err::DiskError && e.number != err::CurrentlyLocked) {
        return false;
    }
    ui::msgBox(propertytext::accessError(e.number, QStringLiteral("cmdOkCancel_Click")),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
    return true;
}
