// The three HUD bars above the certification's tabs (household; income and rent; student and
// programs) and the "e. Other Programs" box: light blue where the certification lacks what HUD
// requests, the button face otherwise. Judged from the controls while the user types, and from the
// file when a certification is shown, saved or its other programs change; both judge alike
// (hudbars.h), so the bars do not change when a certification is saved as it stands.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudbars.h"
#include "certification/markershape_qt.h"
#include "certification/sectioncontrols_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"

namespace {

enum Bar { kHouseholdBar = 0, kIncomeRentBar = 1, kStudentProgramsBar = 2 };

QColor barColour(bool missing) { return missing ? entryfields::hudRequestedColour() : entryfields::buttonFaceColour(); }

template <std::size_t N>
bool anyBoxChecked(const std::array<QCheckBox*, N>& boxes) {
    for (std::size_t i = 1; i < N; ++i) {
        if (boxes[i]->isChecked()) {
            return true;
        }
    }
    return false;
}

template <std::size_t N>
void paintBoxGroup(std::array<QCheckBox*, N>& boxes, std::initializer_list<QWidget*> frame, const QColor& colour) {
    for (QWidget* control : frame) {
        entryfields::setBackColour(control, colour);
    }
    for (std::size_t i = 1; i < N; ++i) {
        entryfields::setBackColour(boxes[i], colour);
    }
}

}  // namespace

// ---- from the controls ----------------------------------------------------------------------------------

void frmUnitsCAEvent::mSetBackColorHUDBar_Controls() { judgeHudBarsFromControls(false); }

void frmUnitsCAEvent::mSetBackColorHUDBar_Controls_CA() { judgeHudBarsFromControls(true); }

// Only a tax-credit certification that is the unit's HUD event; in the RAZ edition not of a Hawaii
// bond or trust-fund property. The members grid is not painted meanwhile.
void frmUnitsCAEvent::judgeHudBarsFromControls(bool caMode) {
    FS_TRAP(QStringLiteral("frmUnitsCAEvent"), caMode ? QStringLiteral("Sub mSetBackColorHUDBar_Controls_CA")
                                                      : QStringLiteral("Sub mSetBackColorHUDBar_Controls"));
    try {
        if (datUnitEvents.isEmpty() || (!caMode && gHawaiiBondRHTF) || !gIsHUDEvent) {
            return;
        }
        if (!chkOtherProgram[0]->isChecked()) {
            for (MarkerShape* bar : shpHUDBar) {
                bar->setFillColor(entryfields::buttonFaceColour());
            }
            return;
        }
        const sectioncontrols::PaintPause pause(grdMembers);
        const std::optional<tic::HudView> view = enteredHudView();
        if (!view) {
            return;
        }
        const tic::HudBars bars = tic::judgeHudBars(*view);
        shpHUDBar[kIncomeRentBar]->setFillColor(barColour(bars.incomeRent));
        shpHUDBar[kStudentProgramsBar]->setFillColor(barColour(bars.studentPrograms));
        if (tic::isHudReportedType(view->typeText)) {
            entryfields::setBackColour(chkOtherProgram[4], barColour(bars.otherPrograms));
        }
        paintHousehold(*view);
    } catch (const AppError& e) {
        reportHighlightError(e, fsTrap, caMode);
    } catch (...) {
        fsTrap.error();
    }
}

// The household bar; for a household lacking data, the race and ethnicity of the member shown
// light blue where no box is checked, and the notice while the household is marked.
void frmUnitsCAEvent::paintHousehold(const tic::HudView& view) {
    shpHUDBar[kHouseholdBar]->setFillColor(entryfields::buttonFaceColour());
    if (tic::isLeavingTypeText(view.typeText)) {
        paintLeavingHousehold();
        return;
    }
    if (datMembers.isEmpty()) {
        return;
    }
    // The members' marks as the type and programs now chosen ask for them.
    listHouseholdChecks();
    if (!tic::judgeHudBars(view).household) {
        grdMembers->addSelectedRow(grdMembers->bookmark());
        return;
    }
    shpHUDBar[kHouseholdBar]->setFillColor(entryfields::hudRequestedColour());
    const bool raceGiven = anyBoxChecked(chkRace);
    const bool ethnicityGiven = anyBoxChecked(chkEthnicity);
    if ((!raceGiven || !ethnicityGiven) && gBldgHighlighted) {
        lblMissingHudMemberData->setVisible(true);
    }
    paintBoxGroup(chkRace, {fraRace, txtRace}, barColour(!raceGiven));
    paintBoxGroup(chkEthnicity, {fraEthnicity, txtEthnicity}, barColour(!ethnicityGiven));
}

// A household leaving owes HUD nothing: no notice, no race or ethnicity asked for, no member marked.
void frmUnitsCAEvent::paintLeavingHousehold() {
    lblMissingHudMemberData->setVisible(false);
    const QColor face = entryfields::buttonFaceColour();
    paintBoxGroup(chkRace, {fraRace, txtRace}, face);
    paintBoxGroup(chkEthnicity, {fraEthnicity, txtEthnicity}, face);
    listHouseholdChecks();
    if (!datMembers.isEmpty()) {
        grdMembers->addSelectedRow(grdMembers->bookmark());
    }
}

// ---- from the file --------------------------------------------------------------------------------------

void frmUnitsCAEvent::mSetBackColorHUDBar_Data() { judgeHudBarsFromFile(false); }

void frmUnitsCAEvent::mSetBackColorHUDBar_Data_CA() { judgeHudBarsFromFile(true); }

void frmUnitsCAEvent::showHudBarsFromFile() { gCAMode ? mSetBackColorHUDBar_Data_CA() : mSetBackColorHUDBar_Data(); }

// Only the unit's HUD event, in the RAZ edition not of a Hawaii bond or trust-fund property. A
// certification of no tax-credit unit (the RAZ edition counting one without a LIHTC status among
// them) has its income and student bars plain, "a. Tax Credit" being unmarked.
void frmUnitsCAEvent::judgeHudBarsFromFile(bool caMode) {
    FS_TRAP(QStringLiteral("frmUnitsCAEvent"), caMode ? QStringLiteral("Sub mSetBackColorHUDBar_Data_CA")
                                                      : QStringLiteral("Sub mSetBackColorHUDBar_Data"));
    try {
        if (datUnitEvents.isEmpty() || (!caMode && gHawaiiBondRHTF) || !gIsHUDEvent) {
            return;
        }
        const db::Value unitType = datUnitEvents.field(QStringLiteral("UnitType"));
        const bool taxCredit = chkOtherProgram[0]->isChecked();
        const bool otherUnit = unitType.isNull() ? !caMode : unitType.toString() != QLatin1String("LI") && !taxCredit;
        if (otherUnit) {
            shpHUDBar[kIncomeRentBar]->setFillColor(entryfields::buttonFaceColour());
            shpHUDBar[kStudentProgramsBar]->setFillColor(entryfields::buttonFaceColour());
            return;
        }
        const std::optional<tic::HudView> view = storedHudView();
        if (!view) {
            return;
        }
        const tic::HudBars bars = tic::judgeHudBars(*view);
        const bool reported = tic::isHudReportedType(view->typeText);
        shpHUDBar[kIncomeRentBar]->setFillColor(barColour(taxCredit && bars.incomeRent));
        shpHUDBar[kStudentProgramsBar]->setFillColor(barColour(bars.studentPrograms));
        if (reported) {
            if (datUnitEvents.field(QStringLiteral("EventType")).toString() == QLatin1String("SELF")) {
                mSetControls_EventType();
            }
            entryfields::setBackColour(chkOtherProgram[4], barColour(bars.otherPrograms));
        }
        shpHUDBar[kHouseholdBar]->setFillColor(barColour(bars.household));
    } catch (const AppError& e) {
        reportHighlightError(e, fsTrap, caMode);
    } catch (...) {
        fsTrap.error();
    }
}
