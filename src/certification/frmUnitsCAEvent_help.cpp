// Help and notices: the date help, the guides and video pages, the occupancy, set-aside and Part VIII
// notices, the unit editing, and the frame in which the source of federal assistance is chosen.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/optiongroups_qt.h"
#include "certification/ticlist.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

namespace {

// The maker's page of video tutorials, at the anchors of its videos.
const QString kVideoPage = QStringLiteral("https://support.dovrekin.com/videos/ca.html");
const QString kBlank = QStringLiteral("\r\n\r\n");

}  // namespace

void frmUnitsCAEvent::cmdDateHelp_Click() {
    // The caption decides the direction; any caption other than the two expected ones makes the
    // click do nothing.
    const bool open = cmdDateHelp->text() == QLatin1String("Date Help");
    if (!open && cmdDateHelp->text() != QLatin1String("Close Help")) {
        return;
    }
    cmdDateHelp->setText(open ? QStringLiteral("Close Help") : QStringLiteral("Date Help"));
    if (open) {
        // Over the sections, below the certification head.
        txtDateHelp->setGeometry(tabDetails->geometry().adjusted(tabDetails->width() / 2, 0, 0, 0));
        txtDateHelp->raise();
    }
    txtDateHelp->setVisible(open);
    // state_ learns that help is open, so applyState can set the buttons for it.
    state_.setDateHelpOpen(open);
    applyState();
}

void frmUnitsCAEvent::cmdEditUnit_Click() {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdEditUnit_Click");
    try {
        // Tells the unit form to edit the unit, and who called it.
        gUnitsCAAddMode = QStringLiteral("UnitEdit");
        gUnitEditCaller = QStringLiteral("Unit");
        {
            frmUnitsCAAdd form(this);
            ui::showModal(form);
        }
        // The form writes the unit by its key; a renamed unit is gUnitID now.
        loadUnit();
        // Built after loadUnit from the event globals under the current unit key, which may have
        // changed if the unit was renamed.
        const unitentry::CertificationKey shown{unitentry::currentUnitKey(), gEventDate.toDate(), gEventType,
                                                gEventNumber};
        // The list is rebuilt for that key in the current order before the earlier certification
        // is reselected.
        datUnitEvents.setRecordSource(
            tic::certificationList(unitentry::currentUnitKey(), static_cast<tic::ListOrder>(listOrder_)));
        if (reselect(shown)) {
            mRowColChange_Event();
        }
        afterChildWindow();
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAEvent::cmdHelp_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdHelp_Click");
    // Indexes 0 and 2 open video anchors, 1 and 3 open guide documents; any other index does
    // nothing.
    switch (index) {
        case 0:
            ui::shellOpen(kVideoPage + QStringLiteral("#video12"));
            break;
        case 1:
            gOpenGuideDocument(QStringLiteral("Tic Form.pdf"));
            break;
        case 2:
            ui::shellOpen(kVideoPage + QStringLiteral("#video13"));
            break;
        case 3:
            gOpenGuideDocument(QStringLiteral("Members.pdf"));
            break;
        default:
            break;
    }
}

void frmUnitsCAEvent::cmdHelpBondRhtf_Click() { gOpenGuideDocument(QStringLiteral("HI BOND and RHTF User Info.pdf")); }

void frmUnitsCAEvent::cmdOccupancyHelp_Click() {
    ui::msgBox(QStringLiteral("The occupancy count can no longer be manually entered.") + kBlank +
                   QStringLiteral("It is now calculated based on the number of household members entered here and now "
                                  "on the TIC form.") +
                   kBlank +
                   QStringLiteral("It is important to keep in mind that HUD requires that Live-in Caretakers be added "
                                  "to the household though they are not included in the Occupancy count."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Occupancy Count"));
}

void frmUnitsCAEvent::cmdSetAsideHelp_Click(int index) {
    // Index 0 shows one of two notes depending on the income designation label, index 1 shows the
    // rent note, and other indexes show nothing.
    if (index == 0 && lblFedIncDesignationType->text() == QLatin1String("Average Income Election")) {
        ui::msgBox(QStringLiteral("When using 'Average Income' the traditional '20/50 or 40/60' set-asides which by "
                                  "default were applied to all certifications are not utilized.") +
                       kBlank +
                       QStringLiteral("Because 'Average Income' is being used for this property you'll need to set "
                                      "the Minimum Federal Income set-aside percentage election (20% to 80%) for this "
                                      "certification here.") +
                       kBlank,
                   ui::vbOKOnly | ui::vbInformation, QStringLiteral("Using Income Designation"));
    } else if (index == 0) {
        // %1 becomes gMinSetAsideElection.
        ui::msgBox(QStringLiteral("If there is an Income Restriction deeper than the currently elected Minimum Federal "
                                  "Income set-aside of  (%1%) then select the election percentage here.")
                       .arg(gMinSetAsideElection),
                   ui::vbOKOnly | ui::vbInformation, QStringLiteral("Deeper Income Restriction"));
    } else if (index == 1) {
        ui::msgBox(QStringLiteral("The 'Federal Rent Restriction' is required to be the same as the 'Federal Income "
                                  "Restriction'. A deeper Non-Federal Rent Restriction can be set here."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Deeper Rent Restriction"));
    }
}

void frmUnitsCAEvent::cmdShowTab2_Click() { tabDetails->setCurrentIndex(2); }

void frmUnitsCAEvent::cmdSourceOfFedRentAssist_Click(int index) {
    if (index == 0) {
        // Non-numeric text converts to 0, so anything outside 1 to 8 chooses no option. For
        // example, " 3 " trims to "3" and picks option 3, while "9" or "" picks none.
        const int code = txtSourceOfFedRentAssist->text().trimmed().toInt();
        optiongroup::choose(optSourceFedAssist, code >= 1 && code <= 8 ? code : optiongroup::kNone);
        fraSourceOfFedAssist->adjustSize();
        // Opens a third of the way across the tab widget and 24 pixels below its top.
        fraSourceOfFedAssist->move(tabDetails->geometry().topLeft() + QPoint(tabDetails->width() / 3, 24));
        fraSourceOfFedAssist->raise();
        fraSourceOfFedAssist->setVisible(true);
        state_.setSourceFrameOpen(true);
        applyState();
    } else if (index == 1) {
        fraSourceOfFedAssist->setVisible(false);
        state_.setSourceFrameOpen(false);
        applyState();
        // Closing hands focus to the next assistance box.
        txtOtherNonFedRentAssist->setFocus();
    }
}

// The user's choice in the source frame: its code and description, then the frame closes.
void frmUnitsCAEvent::optSourceFedAssist_Click(int index) {
    // Ignores indexes outside 1 to 8 and the signal for an option being unchecked, so only the
    // newly chosen option acts.
    if (index < 1 || index > 8 || !optSourceFedAssist[index]->isChecked()) {
        return;
    }
    const QString caption = optSourceFedAssist[index]->text();
    // The caption's first character becomes the code, and the whole caption becomes the
    // description and its tooltip.
    txtSourceOfFedRentAssist->setText(caption.left(1));
    txtSourceOfFedRentAssistDescription->setText(caption);
    txtSourceOfFedRentAssistDescription->setToolTip(caption);
    // Closes the frame through the same path as its close button.
    cmdSourceOfFedRentAssist_Click(1);
}
