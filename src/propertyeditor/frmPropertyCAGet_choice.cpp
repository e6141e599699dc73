// The state property list window's buttons by mode: the choice of an entry and the answers it
// writes, Cancel with its questions, and the two buttons of the can't-find notice.
#include <QGroupBox>
#include <QPushButton>

#include "common/globals.h"
#include "common/guidedocument.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/statelisttexts.h"
#include "support/frmTechSupport.h"

// Each button's index is fixed by the lambda in connectHandlers: 0 chooses, 1 cancels, 2 deletes,
// 6 and 7 open the administrator's form for Add or Edit, and any index outside 0 to 7 does
// nothing. An exception thrown by any handler is caught here and passed to fsTrap.error(), so it
// never leaves the button's slot.
void frmPropertyCAGet::cmdOKCancel_Click(int index) {
    FS_TRAP("frmPropertyCAGet", "Sub cmdOKCancel_Click");
    try {
        switch (index) {
            case 0:
                chooseEntry();
                break;
            case 1:
                cancelByMode();
                break;
            case 2:
                deleteEntry();
                break;
            case 3:
                createFromReview();
                break;
            case 4:
                leaveReview();
                break;
            case 5:
                printBINGuide();
                break;
            case 6:
                showAdminForm(QStringLiteral("Add"), true);
                break;
            case 7:
                showAdminForm(QStringLiteral("Edit"), false);
                break;
            default:
                break;
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The first button: "Close" ends a browse; otherwise the chosen entry is answered, or (adding a
// California property) its buildings are reviewed first.
void frmPropertyCAGet::chooseEntry() {
    if (mode_ == Mode::Browse) {
        closeWindow(QDialog::Rejected);
        return;
    }
    // With no row to answer, the user is warned and the search behind the first find button is run
    // again, and the window stays open.
    if (!listHasRows()) {
        ui::msgBox(QStringLiteral("A property must be selected."), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Invalid Selection"));
        cmdFindAll_Click(0);
        return;
    }
    // In the California edition, an entry whose set-aside is "Average Income" needs the user's
    // consent first; declining returns with no global written and the window still open.
    if (gCAMode && datCAProps.field(QStringLiteral("FederalSetAside")).toString() == QLatin1String("Average Income") &&
        !averageIncomeAccepted()) {
        return;
    }
    // A California property is always made from its entry through the review, with or without
    // its buildings: answering the entry instead would leave the caller editing another property.
    if (mode_ == Mode::CAAdd) {
        openReview();
        return;
    }
    answerChoice();
}

// Returns true only when the user answers Yes to the notice; the tutorial offer that follows
// changes only whether the guide document opens, never the result.
bool frmPropertyCAGet::averageIncomeAccepted() {
    const QString number = datCAProps.field(QStringLiteral("CTCACNumber")).toString();
    const QString name = datCAProps.field(QStringLiteral("ProjectName")).toString();
    if (ui::msgBox(statelisttext::averageIncomeNotice(number, name), ui::vbYesNo | ui::vbExclamation,
                   statelisttext::kAverageIncomeTitle) != ui::vbYes) {
        return false;
    }
    if (ui::msgBox(statelisttext::averageIncomeTutorialOffer(), ui::vbYesNo | ui::vbExclamation,
                   statelisttext::kAverageIncomeTitle) == ui::vbYes) {
        gOpenGuideDocument(statelisttext::kAverageIncomeTutorial);
    }
    return true;
}

void frmPropertyCAGet::answerChoice() {
    // The answers are taken from the chosen row's number and name columns; CAReset writes them too
    // but leaves gPropPicked as it was.
    gSelectedProjectID = chosenText(statelistquery::kNumberColumn);
    gSelectedPropName = chosenText(statelistquery::kNameColumn);
    gAddEditMode = QStringLiteral("Edit");
    if (mode_ != Mode::CAReset) {
        gPropPicked = true;
    }
    closeWindow(QDialog::Accepted);
}

void frmPropertyCAGet::cancelByMode() {
    const QString title = QStringLiteral("Verify Action");
    // Each mode sets its own flags before the window closes as Rejected; Browse and CAReset close
    // without writing anything.
    switch (mode_) {
        case Mode::CAAdd:
            // Yes means the property will be typed in by hand: the caller gets Add mode with both
            // picked flags set, while No clears gPropPicked only.
            if (ui::msgBox(statelisttext::manualEntryQuestion(), ui::vbYesNo | ui::vbQuestion, title) == ui::vbYes) {
                gAddEditMode = QStringLiteral("Add");
                gPropPicked = true;
                gPropPicked2 = true;
            } else {
                gPropPicked = false;
            }
            break;
        case Mode::RAZPin:
            // Answering Yes to resetting later returns at once and keeps the window open; only No
            // marks the choice as made and closes.
            if (ui::msgBox(
                    statelisttext::resetLaterQuestion(readSetting(QStringLiteral("Support"), QStringLiteral("Phone"))),
                    ui::vbYesNo | ui::vbQuestion, title) == ui::vbYes) {
                return;
            }
            gPropGetChosen = true;
            gPropPicked = false;
            break;
        case Mode::RAZOther:
            gPropPicked = false;
            break;
        case Mode::Browse:
        case Mode::CAReset:
            break;
    }
    closeWindow(QDialog::Rejected);
}

void frmPropertyCAGet::cmdCantFindProp_Click(int index) {
    // Index 0 opens the support ticket form modally and then closes the list window; index 1
    // dismisses the notice and re-enables the grid and the lookup panel.
    if (index == 0) {
        {
            frmTechSupport ticket(this);
            ui::showModal(ticket);
        }
        closeWindow(QDialog::Rejected);
    } else if (index == 1) {
        fraCantFindPropNotice->hide();
        fraGrid->setEnabled(true);
        fraMain->setEnabled(true);
    }
}
