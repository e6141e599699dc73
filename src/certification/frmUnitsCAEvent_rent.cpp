// Part VI (rent): the gross rent of its three parts, the rent limit, the federal and non-federal
// rent assistance with their total, and the source of federal assistance, with the colours of
// missing entries while a certification is open for entry.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/optiongroups_qt.h"
#include "certification/rentrules.h"
#include "certification/sectioncontrols_qt.h"
#include "common/entrytext.h"
#include "common/globals.h"
#include "platform/ui.h"

// ---- rent amounts ------------------------------------------------------------------------------------

void frmUnitsCAEvent::txtRentAmount_Change(QLineEdit* box) {
    // The member grid's painting is paused for the handler. The empty-amount colour and HUD bars
    // change only when editGate() passes.
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        // This shared handler passes true to colourEmptyAmount, as the federal assistance box
        // does; the non-federal and total boxes pass false.
        colourEmptyAmount(box, true);
        recolourHudBars();
    }
}

// The hidden federal rent restriction is never asked for.
void frmUnitsCAEvent::txtFedRentRestriction_Change() {
    if (!editGate()) {
        return;
    }
    // An empty box keeps whatever colour it had, because this handler only ever paints the window
    // colour.
    if (!txtFedRentRestriction->text().isEmpty() || leavingType()) {
        entryfields::setBackColour(txtFedRentRestriction, entryfields::windowColour());
    }
    recolourHudBars();
}

// Leaving a part of the rent sums the gross rent again; the part left shows as money.
void frmUnitsCAEvent::txtRentPart_LostFocus(QLineEdit* box) {
    // The three parts are also kept as numbers, and empty text gives zero through amountOrZero.
    dRent = entrytext::amountOrZero(txtRent->text());
    dUtility = entrytext::amountOrZero(txtUtility->text());
    dNonOptional = entrytext::amountOrZero(txtNonOptional->text());
    // The gross rent is formed from the three texts, as shown, by tic::grossRentText.
    txtGrossRent->setText(tic::grossRentText(txtRent->text(), txtUtility->text(), txtNonOptional->text()));
    // Only the box being left is reformatted; the other parts keep their text as typed.
    box->setText(entrytext::reformatAmount(box->text()));
}

void frmUnitsCAEvent::txtRentLimit_LostFocus() {
    txtRentLimit->setText(entrytext::reformatAmount(txtRentLimit->text()));
}

// ---- rent assistance ---------------------------------------------------------------------------------

void frmUnitsCAEvent::txtFedRentAssist_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        colourEmptyAmount(txtFedRentAssist, true);
        recolourHudBars();
    }
    // During form loading the handler stops after the colouring, so a loaded amount does not clear
    // or request a source.
    if (iFormLoading == 1) {
        return;
    }
    // Outside entry an empty source code also empties its description and tooltip, so no stale
    // description is shown.
    if (!editGate()) {
        if (txtSourceOfFedRentAssist->text().isEmpty()) {
            txtSourceOfFedRentAssistDescription->clear();
            txtSourceOfFedRentAssistDescription->setToolTip(QString());
        }
        return;
    }
    // An amount that tic::federalAssistanceGiven rejects removes the source entirely. Otherwise
    // the source button is enabled and an empty description is painted blue.
    if (!tic::federalAssistanceGiven(txtFedRentAssist->text())) {
        clearSourceOfAssistance();
    } else {
        cmdSourceOfFedRentAssist[0]->setEnabled(true);
        const QString description = txtSourceOfFedRentAssistDescription->text();
        entryfields::setBackColour(txtSourceOfFedRentAssistDescription, description.isEmpty()
                                                                            ? entryfields::hudRequestedColour()
                                                                            : entryfields::windowColour());
        txtSourceOfFedRentAssistDescription->setToolTip(description);
    }
    recolourHudBars();
}

// No federal assistance: no source either.
void frmUnitsCAEvent::clearSourceOfAssistance() {
    // The description's colour, the code, the description text, its tooltip and the source option
    // are all reset, and the source button is disabled.
    entryfields::setBackColour(txtSourceOfFedRentAssistDescription, entryfields::windowColour());
    txtSourceOfFedRentAssist->clear();
    txtSourceOfFedRentAssistDescription->clear();
    txtSourceOfFedRentAssistDescription->setToolTip(QString());
    optiongroup::choose(optSourceFedAssist, optiongroup::kNone);
    cmdSourceOfFedRentAssist[0]->setEnabled(false);
}

void frmUnitsCAEvent::txtOtherNonFedRentAssist_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        colourEmptyAmount(txtOtherNonFedRentAssist, false);
        recolourHudBars();
    }
}

void frmUnitsCAEvent::txtRentTotalAssistance_Change() {
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        colourEmptyAmount(txtRentTotalAssistance, false);
        recolourHudBars();
    }
}

void frmUnitsCAEvent::sumRentAssistance() {
    // The numbers are kept in dFedRentAssist and dNonFedRentAssist, and the total text comes from
    // tic::assistanceTotalText on the two texts.
    dFedRentAssist = entrytext::amountOrZero(txtFedRentAssist->text());
    dNonFedRentAssist = entrytext::amountOrZero(txtOtherNonFedRentAssist->text());
    txtRentTotalAssistance->setText(
        tic::assistanceTotalText(txtFedRentAssist->text(), txtOtherNonFedRentAssist->text()));
}

// A federal amount needs its source: when none is set the user is told and the sources open.
void frmUnitsCAEvent::txtFedRentAssist_LostFocus() {
    // The total is summed before the box is reformatted, so it is built from the text as typed.
    sumRentAssistance();
    txtFedRentAssist->setText(entrytext::reformatAmount(txtFedRentAssist->text()));
    // A federal amount with no source code raises a message and then opens the source selection
    // with cmdSourceOfFedRentAssist_Click(0).
    if (tic::federalAssistanceGiven(txtFedRentAssist->text()) && txtSourceOfFedRentAssist->text().isEmpty()) {
        ui::msgBox(QStringLiteral("A 'Source of Federal Assistance' must be set."), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Missisng Data"));
        cmdSourceOfFedRentAssist_Click(0);
    }
}

void frmUnitsCAEvent::txtOtherNonFedRentAssist_LostFocus() {
    sumRentAssistance();
    txtOtherNonFedRentAssist->setText(entrytext::reformatAmount(txtOtherNonFedRentAssist->text()));
}

// The description follows a code that arrives any way but a pick in the source frame.
void frmUnitsCAEvent::txtSourceOfFedRentAssist_Change() {
    const QString code = txtSourceOfFedRentAssist->text();
    // Only a non-empty lookup overwrites the description, so a code the lookup does not know keeps
    // the description already shown.
    const QString description = tic::sourceDescription(code);
    if (!description.isEmpty()) {
        txtSourceOfFedRentAssistDescription->setText(description);
        txtSourceOfFedRentAssistDescription->setToolTip(description);
    }
    if (!editGate()) {
        return;
    }
    const bool requested = txtSourceOfFedRentAssistDescription->text().isEmpty() &&
                           tic::federalAssistanceGiven(txtFedRentAssist->text()) && hudYearTest();
    // In CA mode a missing description is never painted blue here; the RAZ edition paints it at
    // once.
    if (!requested || leavingType()) {
        entryfields::setBackColour(txtSourceOfFedRentAssistDescription, entryfields::windowColour());
    } else if (!gCAMode) {
        entryfields::setBackColour(txtSourceOfFedRentAssistDescription, entryfields::hudRequestedColour());
    }
    // The set-source button needs a code, and the clear button needs a description.
    cmdSourceOfFedRentAssist[0]->setEnabled(!code.isEmpty());
    cmdClearSubsidyType->setEnabled(!txtSourceOfFedRentAssistDescription->text().isEmpty());
    recolourHudBars();
}

void frmUnitsCAEvent::optSourceFedAssist_DblClick(int) { cmdSourceOfFedRentAssist_Click(1); }

// "Clear Assist": no federal assistance, and no source of it, whatever the program boxes say.
void frmUnitsCAEvent::cmdClearSubsidyType_Click() {
    // The order matters: the federal box is emptied before sumRentAssistance runs, so the total
    // counts only the non-federal amount. The box then receives "0.00" and is reformatted.
    txtSourceOfFedRentAssistDescription->clear();
    txtSourceOfFedRentAssistDescription->setToolTip(QString());
    txtFedRentAssist->clear();
    txtSourceOfFedRentAssist->clear();
    cmdSourceOfFedRentAssist[0]->setEnabled(false);
    cmdClearSubsidyType->setEnabled(false);
    optiongroup::choose(optSourceFedAssist, optiongroup::kNone);
    sumRentAssistance();
    if (txtFedRentAssist->text().isEmpty()) {
        txtFedRentAssist->setText(QStringLiteral("0.00"));
    }
    txtFedRentAssist->setText(entrytext::reformatAmount(txtFedRentAssist->text()));
}
