// Part VII (student status) and Part VIII (program type): the option and check box handlers that
// keep each group in step with its answer, the "X" buttons that empty a group, and the income
// designation that the rent section echoes.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/optiongroups_qt.h"
#include "certification/otherprograms.h"
#include "certification/sectioncontrols_qt.h"
#include "certification/sectionrules.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

namespace {

// A checked auto-exclusive radio button ignores setChecked(false) because Qt will not leave its
// group with no checked button. Turning exclusivity off for the one call clears it, so the group
// ends with nothing chosen. An unchecked button is left alone.
void deselectOption(QRadioButton* option) {
    if (option->isChecked()) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

// Asked by chkOtherProgram_Click when 'e. Other Programs' is unchecked while programs are listed.
// Yes only marks them for deletion at the save; No puts the check back.
const QString kProgramsQuestion = QStringLiteral(
    "Unchecking 'e. Other Programs' will delete all of the 'Other Programs' that have been entered for this "
    "TIC.\r\n\r\n"
    "If you select 'YES' all of the Other Progams associated with this TIC will be deleted when you save the "
    "Certification.\r\n\r\n"
    "If you select 'NO' then all the Other Programs will not be deleted.\r\n\r\n"
    "Do you want to proceed with the deletion?");

}  // namespace

// ---- colours -------------------------------------------------------------------------------------------

void frmUnitsCAEvent::colourStudentGroup(const QColor& colour) {
    // Paints both answers of the all-students question and the Part VII frame around them.
    for (QWidget* control : std::initializer_list<QWidget*>{optStudent[1], optStudent[0], fraStudentStatus}) {
        entryfields::setBackColour(control, colour);
    }
}

// Index 0 of each array is never painted: the loops cover race boxes 1 to 16 and ethnicity boxes 1
// to 7.
void frmUnitsCAEvent::colourRaceAndEthnicityChecks(const QColor& colour) {
    for (int i = 1; i <= 16; ++i) {
        entryfields::setBackColour(chkRace[i], colour);
    }
    for (int i = 1; i <= 7; ++i) {
        entryfields::setBackColour(chkEthnicity[i], colour);
    }
}

// The fields of the certification head and of Parts V and VI that the HUD colouring marks.
void frmUnitsCAEvent::colourCertificationFields(const QColor& colour) {
    for (QWidget* field : std::initializer_list<QWidget*>{
             dboEventType, txtEventDate, txtMoveInDate, txtLihtcCertDate, txtHHoldSizeAtCert, txtTotalIncome,
             txtIncomeLimit, txtIncomeAtMoveIn, txtHHSizeAtMoveIn, txtRent, txtUtility, txtGrossRent, txtNonOptional,
             txtRentLimit, txtFedRentAssist, txtOtherNonFedRentAssist, cboFederalIncomeDesignation, cboFedIncomeSkew,
             cboFedRentSkew}) {
        entryfields::setBackColour(field, colour);
    }
}

// The explanation code label, its frame and every explanation option always take one colour
// together.
void frmUnitsCAEvent::colourExplanations(const QColor& colour) {
    entryfields::setBackColour(lblStudentUseCode, colour);
    entryfields::setBackColour(fraStudentExplanation, colour);
    for (QRadioButton* option : optStudentExplanation) {
        entryfields::setBackColour(option, colour);
    }
}

// The program number picks the option row through sectioncontrols::programOptions, as in
// chkOtherProgram_Click: 1 is HOME, 2 Tax Exempt, 3 AHDP.
void frmUnitsCAEvent::colourProgramOptions(int program, const QColor& colour) {
    for (QRadioButton* option : sectioncontrols::programOptions(*this, program)) {
        entryfields::setBackColour(option, colour);
    }
}

// ---- Part VII: student status -----------------------------------------------------------------------------

void frmUnitsCAEvent::optStudent_Click(int) {
    FS_TRAP("frmUnitsCAEvent", "Sub optStudent_Click");
    const QColor face = entryfields::buttonFaceColour();
    // The two answers are read after the click, so a click can leave one of them or, after
    // deselectOption, neither.
    const bool yes = optStudent[0]->isChecked();
    const bool no = optStudent[1]->isChecked();
    if (yes || no) {
        // The hidden household box holds the answer as a code: "1" for Yes, "2" for No, and "3"
        // (set below) when neither is chosen.
        txtAllStudentHousehold->setText(yes ? QStringLiteral("1") : QStringLiteral("2"));
        colourStudentGroup(face);
        // An explanation chosen without its code is taken as given; otherwise HUD asks for one.
        const bool choiceWithoutCode =
            optiongroup::chosen(optStudentExplanation) != optiongroup::kNone && lblStudentUseCode->text().isEmpty();
        // An explanation is asked for only on Yes, while the Part VII frame is enabled, outside
        // the Hawaii bond/RHTF case, and unless an option was picked without its code. Any other
        // case paints the explanations in the face colour and disables their frame.
        const bool ask = yes && !choiceWithoutCode && fraStudentStatus->isEnabled() && !gHawaiiBondRHTF;
        colourExplanations(ask ? entryfields::hudRequestedColour() : face);
        fraStudentExplanation->setEnabled(ask);
        // No makes the explanation meaningless, so its option and its code are both emptied.
        if (no) {
            optiongroup::choose(optStudentExplanation, optiongroup::kNone);
            lblStudentUseCode->clear();
        }
    } else {
        txtAllStudentHousehold->setText(QStringLiteral("3"));
    }
    // With 'a. Tax Credit' unchecked the explanations are never left blue, even if they were just
    // painted blue above.
    if (!chkOtherProgram[0]->isChecked()) {
        for (QRadioButton* option : optStudentExplanation) {
            entryfields::setBackColour(option, face);
        }
    }
    // Leaving the event type wins over every colour set above.
    if (leavingType()) {
        colourExplanations(face);
    }
    if (gEditingEvent) {
        recolourHudBars();
    }
}

void frmUnitsCAEvent::optStudentExplanation_Click(int index) {
    // Option i writes code i + 1. For example, index 2 checked gives "3", and the same button
    // unchecked empties the code. An index outside 0 to 4 leaves the code as it was.
    if (index >= 0 && index <= 4) {
        lblStudentUseCode->setText(optStudentExplanation[static_cast<std::size_t>(index)]->isChecked()
                                       ? QString::number(index + 1)
                                       : QString());
    }
    // Once an option has been clicked the explanation is no longer requested, so its blue goes
    // back to the face colour.
    colourExplanations(entryfields::buttonFaceColour());
    if (gEditingEvent) {
        recolourHudBars();
    }
}

// ---- Part VIII: program type --------------------------------------------------------------------------------

void frmUnitsCAEvent::optUnitType_Click(int index) {
    // Only the Tax Credit option (index 0) keeps 'a. Tax Credit' checked; Market Rate or Employee
    // unchecks it.
    chkOtherProgram[0]->setChecked(index == 0);
    // The member data is read again and the HUD bars repainted only while the window allows
    // editing.
    if (m_EditEnabled) {
        datMembers.reread();
        recolourHudBars();
    }
}

void frmUnitsCAEvent::optHOME_Click(int index) {
    // The option index becomes the stored HOME status through tic::incomeStatusCode. A choice ends
    // the blue request on the HOME row.
    vHOMEIncomeStatus = tic::incomeStatusCode(tic::StatusProgram::HOME, index);
    colourProgramOptions(1, entryfields::buttonFaceColour());
    if (gEditingEvent) {
        recolourHudBars();
    }
}

void frmUnitsCAEvent::optTaxExempt_Click(int index) {
    // Same as optHOME_Click for the Tax Exempt row, program 2.
    vTaxExemptIncomeStatus = tic::incomeStatusCode(tic::StatusProgram::TaxExempt, index);
    colourProgramOptions(2, entryfields::buttonFaceColour());
    if (gEditingEvent) {
        recolourHudBars();
    }
}

void frmUnitsCAEvent::optAHDP_Click(int index) {
    // Same as optHOME_Click for the AHDP row, program 3.
    vAHDPIncomeStatus = tic::incomeStatusCode(tic::StatusProgram::AHDP, index);
    colourProgramOptions(3, entryfields::buttonFaceColour());
    if (gEditingEvent) {
        recolourHudBars();
    }
}

void frmUnitsCAEvent::chkOtherProgram_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub chkOtherProgram_Click");
    // While m_SettingControls is set the handler does nothing, so loading values into the boxes
    // starts none of the work below.
    if (m_SettingControls) {
        return;
    }
    try {
        // The index is not range-checked; a caller must pass 0 to 4, the five program boxes.
        const bool checked = chkOtherProgram[static_cast<std::size_t>(index)]->isChecked();
        if (index == 0) {
            // The Tax Credit option copies the box. deselectOption is needed because a plain
            // setChecked(false) would not clear it.
            checked ? optUnitType[0]->setChecked(true) : deselectOption(optUnitType[0]);
            QString mode = checked ? QStringLiteral("On") : QStringLiteral("Off");
            // Each edition has its own colouring and member-row routines; both receive "On" or
            // "Off".
            gCAMode ? mSetBackColor_TC_CA(mode) : mSetBackColor_TC(mode);
            gCAMode ? mRowColChange_Member_CA() : mRowColChange_Member();
        } else if (index <= 3) {
            const std::vector<QRadioButton*> options = sectioncontrols::programOptions(*this, index);
            // Slot 0 is unused so the box index picks its status. For example, unchecking index 2
            // empties vTaxExemptIncomeStatus and clears the Tax Exempt options.
            db::Value* statuses[] = {nullptr, &vHOMEIncomeStatus, &vTaxExemptIncomeStatus, &vAHDPIncomeStatus};
            if (!checked) {
                sectioncontrols::chooseProgramOption(*this, index, optiongroup::kNone);
                *statuses[index] = db::Value();
            }
            for (QRadioButton* option : options) {
                option->setEnabled(checked);
            }
            // The row turns blue only when its box is checked and none of its options is chosen
            // yet.
            const bool chosen =
                std::any_of(options.begin(), options.end(), [](QRadioButton* o) { return o->isChecked(); });
            colourProgramOptions(
                index, checked && !chosen ? entryfields::hudRequestedColour() : entryfields::buttonFaceColour());
            // In Hawaii the HI Bond box follows 'c. Tax Exempt' both ways.
            if (index == 2 && gState == QLatin1String("HI")) {
                chkHI_BondRHTF[0]->setChecked(checked);  // Hawaii's bond program is the tax-exempt one
            }
        } else if (checked) {
            bDeleteOtherPrograms = false;
            showRhrfFlag(!datOtherPrograms.isEmpty() && tic::rhrfListed(dbReport, currentKey()));
            cmdAddOtherPrgm[0]->setEnabled(true);
            cmdAddOtherPrgm[1]->setEnabled(false);
            cmdAddOtherPrgm[2]->setEnabled(false);
            fraHideOthrPrgmGrid->setVisible(false);
        } else if (datOtherPrograms.isEmpty() || m_DeletingCert) {
            bDeleteOtherPrograms = !datOtherPrograms.isEmpty();
            for (QPushButton* button : cmdAddOtherPrgm) {
                button->setEnabled(false);
            }
            if (datOtherPrograms.isEmpty()) {
                fraHideOthrPrgmGrid->setVisible(true);
                fraHideOthrPrgmGrid->raise();
            }
        } else if (ui::msgBox(kProgramsQuestion, ui::vbYesNo | ui::vbExclamation, QStringLiteral("Verify Action")) ==
                   ui::vbYes) {
            bDeleteOtherPrograms = true;
            showRhrfFlag(false);  // the save takes RHRF away with the rest
            for (QPushButton* button : cmdAddOtherPrgm) {
                button->setEnabled(false);
            }
            fraHideOthrPrgmGrid->setVisible(true);
            fraHideOthrPrgmGrid->raise();
        } else {
            bDeleteOtherPrograms = false;
            chkOtherProgram[4]->setChecked(true);
            fraHideOthrPrgmGrid->setVisible(false);
            return;
        }
        // Program options stay face-coloured whenever Tax Credit is off or the event type is being
        // left.
        if (!chkOtherProgram[0]->isChecked() || leavingType()) {
            colourProgramOptions(sectioncontrols::kAllPrograms, entryfields::buttonFaceColour());
        }
        if (gEditingEvent) {
            recolourHudBars();
        }
    } catch (...) {
        fsTrap.error();
    }
}

// ---- the "X" buttons ---------------------------------------------------------------------------------------

void frmUnitsCAEvent::cmdClearOptionCntrls_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdClearOptionCntrls_Click");
    try {
        const QColor face = entryfields::buttonFaceColour();
        const QColor blue = entryfields::hudRequestedColour();
        if (index == 1) {
            // The student group is cleared through its No path: checking No and running
            // optStudent_Click(1) empties the explanation and its code. No is then deselected, so
            // neither answer stays chosen.
            deselectOption(optStudent[0]);
            optStudent[1]->setChecked(true);
            optStudent_Click(1);
            deselectOption(optStudent[1]);
            if (hudYearTest()) {
                colourStudentGroup(blue);
            }
            // "3" is written again because the No pass just stored "2".
            txtAllStudentHousehold->setText(QStringLiteral("3"));
            if (leavingType()) {
                colourStudentGroup(face);
            }
        } else if (index == 2) {
            // Clearing the explanations asks for one again in a HUD year, and enables the frame so
            // one can be picked.
            if (hudYearTest()) {
                colourExplanations(blue);
                fraStudentExplanation->setEnabled(true);
            }
            optiongroup::choose(optStudentExplanation, optiongroup::kNone);
            lblStudentUseCode->clear();
            if (leavingType()) {
                colourExplanations(entryfields::windowColour());
            }
        } else if (index == 3) {
            // Button 3 belongs to the Tax Credit row: it unchecks 'a.' and leaves no unit type
            // chosen.
            chkOtherProgram[0]->setChecked(false);
            optiongroup::choose(optUnitType, optiongroup::kNone);
        } else if (index >= 4 && index <= 6) {
            // Buttons 4 to 6 map to programs 1 to 3. For example, button 5 unchecks 'c. Tax
            // Exempt' and clears its options.
            chkOtherProgram[static_cast<std::size_t>(index - 3)]->setChecked(false);
            sectioncontrols::chooseProgramOption(*this, index - 3, optiongroup::kNone);
        }
        // Without Tax Credit nothing in Part VII is requested, so the student colours return to
        // the face colour.
        if (!chkOtherProgram[0]->isChecked()) {
            colourStudentGroup(face);
            colourExplanations(face);
            if (leavingType()) {
                for (QRadioButton* option : optStudentExplanation) {
                    entryfields::setBackColour(option, entryfields::windowColour());
                }
            }
        }
        if (gEditingEvent) {
            recolourHudBars();
        }
    } catch (...) {
        fsTrap.error();
    }
}

// ---- Part V: the income designation ------------------------------------------------------------------------

// While a tax-credit certification is open for entry an empty designation HUD asks for turns light
// blue: at once in the RAZ edition, on leaving the box in the California edition.
void frmUnitsCAEvent::cboFederalIncomeDesignation_Change() {
    // The member grid's painting is paused for the whole handler.
    sectioncontrols::PaintPause pause(grdMembers);
    // Colours change only when editGate() passes. The rent section's copy of the designation is
    // updated either way.
    if (editGate()) {
        const bool requested = hudYearTest() && cboFederalIncomeDesignation->currentText().isEmpty();
        if (!requested) {
            // A filled designation, or one outside a HUD year, is never requested and is painted
            // in the window colour.
            entryfields::setBackColour(cboFederalIncomeDesignation, entryfields::windowColour());
        } else if (!gCAMode) {
            entryfields::setBackColour(cboFederalIncomeDesignation, entryfields::hudRequestedColour());
        }
        mSetBackColorHUDBar_Controls();
    }
    // The rent section shows the designation as read-only text, so every change is copied there.
    lblRentDesignation->setText(cboFederalIncomeDesignation->currentText());
}

void frmUnitsCAEvent::cboFederalIncomeDesignation_LostFocus() {
    // This is the California half of the rule in cboFederalIncomeDesignation_Change: only here
    // does an empty designation turn blue in CA mode.
    sectioncontrols::PaintPause pause(grdMembers);
    if (editGate()) {
        const bool requested = hudYearTest() && cboFederalIncomeDesignation->currentText().isEmpty();
        if (!requested) {
            entryfields::setBackColour(cboFederalIncomeDesignation, entryfields::windowColour());
        } else if (gCAMode) {
            entryfields::setBackColour(cboFederalIncomeDesignation, entryfields::hudRequestedColour());
        }
        mSetBackColorHUDBar_Controls();
    }
    lblRentDesignation->setText(cboFederalIncomeDesignation->currentText());
}

// Picking a bond or RHTF entry writes its text as the other program's name.
void frmUnitsCAEvent::cboBOND_RHTF_Click() { txtOtherProgramName->setText(cboBOND_RHTF->currentText()); }
