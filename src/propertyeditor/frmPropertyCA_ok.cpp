// OK of the California property editor: the entry checks, the CTCAC# format, the reconciliation
// with the state agency's list, the duplicates in the report file, the election change; then
// everything is written in one transaction. A check that stops, or a save that fails, keeps the
// window open with the user's entries.
#include <QComboBox>
#include <QLineEdit>

#include "common/announce_hook.h"
#include "common/global_state.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/castatelist.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/ctcacformat.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/propertyduplicates.h"
#include "propertyeditor/propertysave.h"
#include "propertyeditor/propertytexts.h"
#include "propertyeditor/setaside.h"

namespace {

void tellCA(const QString& text, const QString& title) { ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, title); }

bool askCAYes(const QString& text, const QString& title) {
    return ui::msgBox(text, ui::vbYesNo | ui::vbExclamation, title) == ui::vbYes;
}

// The reporting period's first and last day, from "1/1/2024" and "12/31/2024".
QDate reportingPeriodDate(const QString& text) { return QDate::fromString(text, QStringLiteral("M/d/yyyy")); }

}  // namespace

void frmPropertyCA::cmdOkCancel_Click(int index) {
    FS_TRAP("frmPropertyCA", "Sub cmdOkCancel_Click");
    try {
        if (index == 0) {
            okCommand();
        } else if (index == 1 && cancelCommand()) {
            closingSteps(false);
        }
    } catch (const AppError& e) {
        if (!handleOkError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPropertyCA::okCommand() {
    if (!entriesGiven()) {
        return;
    }
    const bool missingAffiliate = affiliateMissing();
    if (!projectIDFormatAccepted()) {
        return;
    }
    if (missingAffiliate && !askCAYes(catext::affiliatesMissing(), QStringLiteral("Missing Information"))) {
        return;
    }
    reconcileWithStateList();
    if (duplicatesRefused()) {
        return;
    }
    std::optional<ElectionChange> change;
    if (!electionConfirmed(&change)) {
        return;
    }
    afterSave(writeProperty(change));
    closingSteps(true);
}

// The name (trimmed here, and free of the characters file names cannot hold), the CTCAC#, a valid
// state and the election must be given; the first one missing is told.
bool frmPropertyCA::entriesGiven() {
    if (txtPropName->text().isEmpty()) {
        tellCA(QStringLiteral("Please enter the PROPERTY NAME."), QStringLiteral("Missing Information"));
        txtPropName->setFocus();
        return false;
    }
    txtPropName->setText(txtPropName->text().trimmed());
    mCheckPropName(txtPropName->text());
    if (!mPropNameOK) {
        return false;
    }
    struct Entry {
        bool missing;
        const char* text;
        const char* title;
        QWidget* focus;
    };
    const Entry entries[] = {
        {txtProjectID->text().isEmpty(), "Please enter the CTCAC# for the Property.", "Missing Information",
         txtProjectID},
        {txtPropState->text().isEmpty(), "Please enter the PROPERTY STATE.", "Missing Information", txtPropState},
        {!gVerifyState(txtPropState->text()), "Please enter a valid PROPERTY STATE.", "Invalid Entry", txtPropState},
        {cboMinSetAside->currentText().isEmpty(), "Please enter the FEDERAL INCOME DESIGNATION.", "Missing Information",
         cboMinSetAside},
    };
    for (const Entry& entry : entries) {
        if (entry.missing) {
            tellCA(QString::fromLatin1(entry.text), QString::fromLatin1(entry.title));
            entry.focus->setFocus();
            return false;
        }
    }
    return true;
}

bool frmPropertyCA::affiliateMissing() const {
    return dboMngmntCompany->currentText().isEmpty() || dboOwner->currentText().isEmpty() ||
           dboGeneralPartner->currentText().isEmpty();
}

// A well-formed number is written in its standard form; a bad one is kept as typed, and marked,
// only when the user says so.
bool frmPropertyCA::projectIDFormatAccepted() {
    if (mFormatPIN_Silent()) {
        datProperty.set(QStringLiteral("PINFormatStatus"), QString());
        txtProjectID->setText(mCleanString(txtProjectID->text()));
        txtProjectID->setText(ctcac::standardForm(txtProjectID->text()));
        return true;
    }
    if (!askCAYes(ctcac::keepQuestion(txtProjectID->text()), QStringLiteral("Invalid CTCAC# Format"))) {
        return false;
    }
    datProperty.set(QStringLiteral("PINFormatStatus"), QStringLiteral("X"));
    return true;
}

// The number against the state agency's list. A listed number brings the list's project name;
// a number the list lacks may be replaced from the list window, and a number kept that the list
// lacks marks the property (InvalidProjectID, HasIssues). Without a readable list nothing can be
// verified: the user is told and the marks stay as they were.
void frmPropertyCA::reconcileWithStateList() {
    castatelist::Lookup listed = castatelist::lookUp(txtProjectID->text());
    if (listed.answer == castatelist::Answer::NotListed) {
        if (askCAYes(catext::notListedAtSave(txtProjectID->text()), QStringLiteral("Invalid Entry"))) {
            // The list opens to pick the number (its "&Update"), as the question offers, not to browse.
            gShowMode.clear();
            cmdResetPropjectID_Click();
            listed = castatelist::lookUp(txtProjectID->text());
        } else {
            txtProjectID->setFocus();
            gResetProjectID = true;
        }
    }
    switch (listed.answer) {
        case castatelist::Answer::Listed:
            takeListedProject(listed.projectName);
            break;
        case castatelist::Answer::NotListed:
            datProperty.set(QStringLiteral("InvalidProjectID"), true);
            datProperty.set(QStringLiteral("HasIssues"), true);
            break;
        case castatelist::Answer::Unavailable:
            tellCA(listed.problem, castatelist::kProblemTitle);
            break;
    }
}

// The state list window on demand; a project taken there reaches the boxes when the editor is
// active again.
void frmPropertyCA::cmdResetPropjectID_Click() {
    gResetProjectID = true;
    gSelectedProjectID.clear();
    gSelectedPropName.clear();
    const QString editMode = gAddEditMode;
    frmPropertyCAGet list(this);
    showModalFromForm(list);
    gAddEditMode = editMode;
}

void frmPropertyCA::takeListedProject(const QString& listedName) {
    if (!listedName.isEmpty() && listedName.toUpper() != txtPropName->text().toUpper()) {
        tellCA(catext::nameReplaced(txtPropName->text(), listedName), QStringLiteral("Invalid Entry"));
        txtPropName->setText(listedName);
    }
    datProperty.set(QStringLiteral("InvalidProjectID"), false);
}

// Another property with this CTCAC# or this name; the property itself never counts.
bool frmPropertyCA::duplicatesRefused() {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    const int own = datProperty.propNumber();
    if (const auto other = propertyduplicates::nameWithProjectID(db, txtProjectID->text(), own)) {
        tellCA(catext::duplicateProjectID(txtProjectID->text(), *other, !editing_), QStringLiteral("Duplicate Entry"));
        txtProjectID->setFocus();
        return true;
    }
    if (const auto other = propertyduplicates::projectIDWithName(db, txtPropName->text(), own)) {
        tellCA(catext::duplicateName(txtPropName->text(), *other), QStringLiteral("Invalid Entry"));
        txtPropName->setFocus();
        return true;
    }
    return false;
}

// An existing property whose election changes: a switch to income averaging is asked first, and
// "No" puts the previous election back, which changes nothing. `change` receives the change the
// certifications are to follow.
bool frmPropertyCA::electionConfirmed(std::optional<ElectionChange>* change) {
    const QString previous = mCurrentMinSetAside;
    const QString chosen = cboMinSetAside->currentText();
    if (!editing_ || chosen == previous) {
        return true;
    }
    if (chosen == setaside::kAverageIncome &&
        !askCAYes(propertytext::averageIncomeQuestion(previous), QStringLiteral("Verify Set-Aside Change"))) {
        setElectionText(previous);
        if (cboMinSetAside->currentText().isEmpty()) {
            // The property had no election to go back to.
            tellCA(QStringLiteral("Please enter the FEDERAL INCOME DESIGNATION."),
                   QStringLiteral("Missing Information"));
            cboMinSetAside->setFocus();
            return false;
        }
        return true;
    }
    *change = ElectionChange{previous, setaside::savedElection(chosen)};
    return true;
}

int frmPropertyCA::writeProperty(const std::optional<ElectionChange>& change) {
    for (const BoundBox& b : bound_) {
        datProperty.set(b.field, b.box->text());
    }
    for (affiliates::Kind kind : affiliates::kAllKinds) {
        const affiliates::KindInfo& k = affiliates::info(kind);
        datProperty.set(k.keyField, affiliates::currentNumber(kind));
        datProperty.set(k.nameCopyField, tab(kind).name);
    }
    const QDate today = appclock::today();
    datProperty.set(QStringLiteral("RecordSource"), QStringLiteral("Original"));
    datProperty.set(QStringLiteral("RecordDate"), today);
    datProperty.set(QStringLiteral("ReportPeriodFrom"), reportingPeriodDate(gReportPeriodFrom));
    datProperty.set(QStringLiteral("ReportPeriodTo"), reportingPeriodDate(gReportPeriodTo));
    datProperty.set(QStringLiteral("HUDVerifyRan"), false);
    const QString election = setaside::savedElection(cboMinSetAside->currentText());
    datProperty.set(QStringLiteral("MinSetAsideElection"), election);
    if (election == setaside::kAverageIncome && datProperty.value(QStringLiteral("SetToIncAvg")).isNull()) {
        datProperty.set(QStringLiteral("SetToIncAvg"), today);
    }
    PropertySave save;
    save.record = datProperty;
    save.buildingsDesignation = setaside::storedCode(election);
    save.election = change;
    save.machine = MachineRecord::current();
    save.savedAt = appclock::now();
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    return saveProperty(db, save);
}

void frmPropertyCA::afterSave(int propNumber) {
    gPropNumber = propNumber;
    gState = txtPropState->text();
    gProjectID = txtProjectID->text();
    gPropertyName = txtPropName->text().trimmed();
    gMinSetAsideElection = setaside::storedCode(setaside::savedElection(cboMinSetAside->currentText()));
    gDataChanged = true;
    gWriteIni(QStringLiteral("Parameters"), QStringLiteral("State"), txtPropState->text(), settingsPath(kSettingsIni));
    if (gAddNewProperty) {
        // The first property of a new report file: the home page reloads the file.
        gAddNewProperty = false;
        gPropertyCASaved = true;
    }
    if (gPropPicked) {
        // A property just taken from the state list is checked for missing HUD data at once.
        gHUDCheckRun = false;
        gAnnounceMode = QStringLiteral("HUDLocateMissing_ALL_Data");
        gHUDCheckRequested = false;
        gShowAnnounce();
        gHUDCheckRun = true;
        gPropPicked = false;
    }
}

bool frmPropertyCA::handleOkError(const AppError& e) {
    switch (e.number) {
        case err::DbFileNotFound:
        case err::DiskError:
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::CurrentlyLocked:
            ui::msgBox(catext::accessError(e.number, gDBFullPath), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Access Error"));
            return true;
        default:
            return false;
    }
}
