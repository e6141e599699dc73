// Part V (income eligibility with the 140 percent rule) and the certification's three dates: the
// colours of missing entries while a certification is open for entry, the money and date forms
// the boxes take when left, and the 140 percent answer.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/optiongroups_qt.h"
#include "certification/sectioncontrols_qt.h"
#include "certification/sectionrules.h"
#include "certification/ticlist.h"
#include "common/entrytext.h"
#include "common/global_dates.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"

namespace {

// A date box left holding a date shows it as mm-dd-yyyy; false when it holds none (left as typed).
bool reshowDate(QLineEdit* box) {
    if (box->text().isEmpty() || !parseTypedDate(box->text())) {
        return false;
    }
    box->setText(entrytext::reformatDate(box->text()));
    return true;
}

}  // namespace

// ---- shared colouring -------------------------------------------------------------------------------

// A filled box is plain; an empty one is light blue when HUD asks for it this year (in the
// California edition only where `blueInCA`), and plain again for a household that leaves.
void frmUnitsCAEvent::colourEmptyAmount(QLineEdit* box, bool blueInCA) {
    if (!box->text().isEmpty()) {
        entryfields::setBackColour(box, entryfields::windowColour());
        return;
    }
    if (hudYearTest() && (!gCAMode || blueInCA)) {
        entryfields::setBackColour(box, entryfields::hudRequestedColour());
    }
    if (leavingType()) {
        entryfields::setBackColour(box, entryfields::windowColour());
    }
}

// The 140 percent answer from the limit and the income as they stand; a text that is no number
// never fails it. With `reformatLimit`, a limit that was compared is shown as money.
void frmUnitsCAEvent::answer140(bool reformatLimit) {
    const tic::Answer140 answer = tic::answer140(txtIncomeLimit->text(), txtTotalIncome->text());
    lbl140->setText(answer.lbl140);
    if (answer.changeAnswer) {
        optiongroup::choose(opt140, answer.option);
        txtExceeds140->setText(answer.code);
    }
    if (reformatLimit && !answer.lbl140.isEmpty() && !txtTotalIncome->text().isEmpty()) {
        txtIncomeLimit->setText(entrytext::reformatAmount(txtIncomeLimit->text()));
    }
}

// ---- income ---------------------------------------------------------------------------------------------

void frmUnitsCAEvent::txtTotalIncome_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (!editGate()) {
        return;
    }
    const bool blue = txtTotalIncome->text().isEmpty() && hudYearTest();
    entryfields::setBackColour(txtTotalIncome, blue ? entryfields::hudRequestedColour() : entryfields::windowColour());
    mSetBackColorHUDBar_Controls();
}

void frmUnitsCAEvent::txtIncomeLimit_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        colourEmptyAmount(txtIncomeLimit, true);
        recolourHudBars();
    }
}

void frmUnitsCAEvent::txtIncomeAtMoveIn_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        colourEmptyAmount(txtIncomeAtMoveIn, true);
        recolourHudBars();
    }
}

void frmUnitsCAEvent::txtHHSizeAtMoveIn_Change() {
    if (editGate()) {
        colourEmptyAmount(txtHHSizeAtMoveIn, true);
        recolourHudBars();
    }
}

// Asked only of a self-certification.
void frmUnitsCAEvent::txtHHoldSizeAtCert_Change() {
    if (!editGate()) {
        return;
    }
    const bool self = grdUnitEvents->columnValue(tic::colTypeCode).toString() == QLatin1String("SELF");
    const bool empty = txtHHoldSizeAtCert->text().isEmpty();
    QColor colour = entryfields::buttonFaceColour();
    if (self && empty && hudYearTest()) {
        colour = entryfields::hudRequestedColour();
    } else if (self && !empty) {
        colour = entryfields::windowColour();
    }
    entryfields::setBackColour(txtHHoldSizeAtCert, colour);
}

void frmUnitsCAEvent::txtIncomeLimit_LostFocus() {
    FS_TRAP("frmUnitsCAEvent", "Sub txtIncomeLimit_LostFocus");
    answer140(false);
    txtIncomeLimit->setText(entrytext::reformatAmount(txtIncomeLimit->text()));
}

// Letters or a lone comma in either box never fail the rule: the income box keeps the guards of
// the limit box.
void frmUnitsCAEvent::txtTotalIncome_LostFocus() {
    FS_TRAP("frmUnitsCAEvent", "Sub txtTotalIncome_LostFocus");
    answer140(false);
    txtTotalIncome->setText(entrytext::reformatAmount(txtTotalIncome->text()));
}

void frmUnitsCAEvent::txtIncomeAtMoveIn_LostFocus() {
    txtIncomeAtMoveIn->setText(entrytext::reformatAmount(txtIncomeAtMoveIn->text()));
}

// ---- dates ------------------------------------------------------------------------------------------------

void frmUnitsCAEvent::txtEventDate_Change() {
    if (gEditingEvent) {
        entryfields::setBackColour(
            txtEventDate, txtEventDate->text().isEmpty() ? entryfields::requiredColour() : entryfields::windowColour());
    }
}

void frmUnitsCAEvent::txtMoveInDate_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (!editGate()) {
        return;
    }
    if (!txtMoveInDate->text().isEmpty()) {
        entryfields::setBackColour(txtMoveInDate, entryfields::windowColour());
    } else if (!gCAMode && hudYearTest()) {
        entryfields::setBackColour(txtMoveInDate, entryfields::hudRequestedColour());
    }
}

// Asked only of a THIF certification.
void frmUnitsCAEvent::txtLihtcCertDate_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (!editGate()) {
        return;
    }
    const bool thif = dboEventType->currentText() == QLatin1String("THIF");
    const bool empty = txtLihtcCertDate->text().isEmpty();
    if (thif && empty) {
        if (!gCAMode && hudYearTest()) {
            entryfields::setBackColour(txtLihtcCertDate, entryfields::hudRequestedColour());
        }
    } else {
        entryfields::setBackColour(txtLihtcCertDate,
                                   thif ? entryfields::windowColour() : entryfields::buttonFaceColour());
    }
    recolourHudBars();
}

// A new effective date decides again whether the certification is the unit's HUD event.
void frmUnitsCAEvent::txtEventDate_LostFocus() {
    if (!reshowDate(txtEventDate)) {
        return;
    }
    mIsHUDEvent();
    if (gIsHUDEvent && chkOtherProgram[0]->isChecked()) {
        gCAMode ? mSetBackColor_CA() : mSetBackColor();
        mSetBackColorHUDBar_Data();
        mSetBackColorHUDBar_Controls();
    }
}

void frmUnitsCAEvent::txtMoveInDate_LostFocus() { reshowDate(txtMoveInDate); }

void frmUnitsCAEvent::txtLihtcCertDate_LostFocus() { reshowDate(txtLihtcCertDate); }
