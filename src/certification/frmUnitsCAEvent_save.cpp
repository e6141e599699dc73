// The entry checks before a save, in both editions, and the save itself: the window hands what
// its controls hold to the modules and shows what they answer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "certification/entrychecks.h"
#include "certification/eventsave.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudevent.h"
#include "certification/memberchecks.h"
#include "certification/ticmessages.h"
#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

namespace {

tic::CheckContext checkContext(bool caMode) {
    tic::CheckContext context;
    context.unit = unitentry::currentUnitKey();
    context.caMode = caMode;
    context.reportingYear = tic::reportingYearNumber(gReportingYear);
    // The bond and trust-fund designations are Hawaii's programs.
    context.hawaiiBondRHTF = gHawaiiBondRHTF && gState == QLatin1String("HI");
    context.hudWarningOn = gHUDWarningYes;
    return context;
}

}  // namespace

bool frmUnitsCAEvent::mVerifyEntries(const QString&) {
    return fsTrapped(QStringLiteral("frmUnitsCAEvent"), QStringLiteral("Function mVerifyEntries"),
                     [this] { return verifyEntries(false); });
}

bool frmUnitsCAEvent::mVerifyEntries_CA(const QString&) {
    return fsTrapped(QStringLiteral("frmUnitsCAEvent"), QStringLiteral("Function mVerifyEntries_CA"),
                     [this] { return verifyEntries(true); });
}

bool frmUnitsCAEvent::verifyEntries(bool caMode) {
    m_HUDDataMissing = false;
    tic::CheckContext context = checkContext(caMode);
    // The household of this certification, not a mark left by another one shown before.
    context.memberLacksHudData = tic::householdLacksHudData(dbReport, currentKey());
    tic::CheckOutcome outcome = tic::checkEntries(dbReport, certificationEntries(), context);
    showCheckedEntries(outcome.entries);
    m_HUDDataMissing = outcome.hudDataMissing;
    gBldgHighlighted = outcome.memberLacksHudData;
    if (outcome.message) {
        ui::msgBox(outcome.message->text, outcome.message->style, outcome.message->title);
    }
    if (outcome.tab >= 0) {
        tabDetails->setCurrentIndex(outcome.tab);
    }
    focusCheckedField(static_cast<int>(outcome.focus));
    if (outcome.enterHeadOfHousehold) {
        cmdMember_Click(0);
    }
    if (outcome.askHUDWarning) {
        // Only this showing's answer counts, not one left from an earlier warning.
        gAnnounceAnswer.clear();
        gAnnounceMode = QStringLiteral("HUDWarning");
        gShowAnnounce();
        afterChildWindow();
        tic::takeHUDWarningAnswer(outcome, gAnnounceAnswer);
        m_HUDDataMissing = outcome.hudDataMissing;
    }
    return outcome.accepted;
}

// The checks rewrite the dates as the window shows them and give a certification that needs no
// federal income restriction "99".
void frmUnitsCAEvent::showCheckedEntries(const tic::CertificationEntries& entries) {
    txtEventDate->setText(entries.eventDate);
    txtMoveInDate->setText(entries.moveInDate);
    txtLihtcCertDate->setText(entries.lihtcCertDate);
    cboFederalIncomeDesignation->setCurrentText(entries.federalIncomeDesignation);
}

void frmUnitsCAEvent::focusCheckedField(int focus) {
    QWidget* field = nullptr;
    switch (static_cast<tic::CheckFocus>(focus)) {
        case tic::CheckFocus::EventType:
            field = dboEventType;
            break;
        case tic::CheckFocus::EventDate:
            field = txtEventDate;
            break;
        case tic::CheckFocus::MoveInDate:
            field = txtMoveInDate;
            break;
        case tic::CheckFocus::LihtcCertDate:
            field = txtLihtcCertDate;
            break;
        case tic::CheckFocus::FederalIncomeDesignation:
            field = cboFederalIncomeDesignation;
            break;
        case tic::CheckFocus::None:
            break;
    }
    if (field != nullptr && field->isEnabled()) {
        field->setFocus();
    }
}

// What the save of the certification shown takes besides its entries.
tic::SaveContext frmUnitsCAEvent::saveContext() const {
    tic::SaveContext context;
    context.stored = currentKey();
    context.setAsideElection = gMinSetAsideElection;
    context.reportingYear = tic::reportingYearNumber(gReportingYear);
    context.hawaii = gState == QLatin1String("HI");
    context.upgraded = gEventUpgraded;
    context.hudDataMissing = m_HUDDataMissing;
    context.memberLacksHudData = gBldgHighlighted;  // as the entry checks just found it
    context.deleteOtherPrograms = bDeleteOtherPrograms;
    context.caMode = gCAMode;
    return context;
}

// Writes the certification open for entry; false (the window staying as it is) when it failed.
bool frmUnitsCAEvent::mEventSave() {
    FS_TRAP("frmUnitsCAEvent", "Sub mEventSave");
    try {
        const tic::SaveContext context = saveContext();
        gDataChanged = false;
        const tic::SaveResult result = tic::mEventSave(dbReport, certificationEntries(), context);
        gDataChanged = true;
        savedKey_ = result.saved;
        txtNumOccs->setText(result.numOccupants);
        if (result.leaving) {
            lblMissingHudMemberData->setVisible(false);
            gBldgHighlighted = false;
        }
        m_HUDDataMissing = false;
        bDeleteOtherPrograms = false;
        gCAMode ? mSetBackColorHUDBar_Data_CA() : mSetBackColorHUDBar_Data();
        // What was kept for a household carried forward is used up.
        gMoveInDate = gLihtcCertDate = gHHoldSizeAtCert = db::Value();
        vNumOccupants = db::Value();
        carry_.clear();
        return true;
    } catch (const AppError& e) {
        if (const std::optional<tic::Message> message = tic::saveErrorMessage(e.number, gDBFullPath, gCAMode)) {
            ui::msgBox(message->text, message->style, message->title);
        } else {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    return false;
}
