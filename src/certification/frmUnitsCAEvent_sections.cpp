// The sections' procedures that the window calls: the base set-up for the property and edition,
// the edit and view states, the sections a certification type needs, the self-certification
// layout, the stored answers shown in the unbound controls, and Hawaii's RHRF flag.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/markershape_qt.h"
#include "certification/optiongroups_qt.h"
#include "certification/otherprograms.h"
#include "certification/sectioncontrols_qt.h"
#include "certification/sectionrules.h"
#include "certification/sectionvalues.h"
#include "certification/ticlist.h"
#include "certification/ticmessages.h"
#include "certification/typerules.h"
#include "common/entrytext.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

namespace {

// Whole percentages from 20 to 80 in steps of `step`.
void fillDesignationList(QComboBox* combo, int step) {
    // The blocker keeps handlers connected to the combo from firing while it is cleared and
    // refilled. With step 10 the list is 20, 30 … 80 (seven items); with step 5 it is 20, 25 … 80
    // (thirteen items).
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (int percent = 20; percent <= 80; percent += step) {
        combo->addItem(QString::number(percent));
    }
    // With no current index and no edit text, the box starts blank until a stored value is chosen.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

// The LIHTC certification date and household size: asked for (self-certification) or put away,
// their values kept but drawn in their background's colour.
void showLihtcCertDates(frmUnitsCAEvent& w, bool asked) {
    // Disabling the frame blocks entry without clearing the boxes, so switching back shows the
    // same values.
    w.fraLIHTCCertDates->setEnabled(asked);
    for (QLabel* label : w.lblLIHTCCertDates) {
        entryfields::setForeColour(label, asked ? entryfields::buttonTextColour() : entryfields::darkShadowColour());
    }
    for (QLineEdit* box : {w.txtLihtcCertDate, w.txtHHoldSizeAtCert}) {
        // When asked, an empty box gets the requested colour so the missing answer stands out, and
        // a filled box gets the normal window colour.
        if (asked) {
            entryfields::setForeColour(box, entryfields::buttonTextColour());
            entryfields::setBackColour(
                box, box->text().isEmpty() ? entryfields::hudRequestedColour() : entryfields::windowColour());
        } else {
            // Setting foreground and background to the same face colour makes the text unreadable
            // while it stays in the box and in any save.
            entryfields::setBackColour(box, entryfields::buttonFaceColour());
            entryfields::setForeColour(box, entryfields::buttonFaceColour());
        }
    }
    // Parts V and VIII give way to their notices.
    w.fraEligibility->setVisible(!asked);
    w.fraHideIncomeEligable->setVisible(asked);
    w.fraProgramType->setVisible(!asked);
    w.fraHideProgramType->setVisible(asked);
}

}  // namespace

// ---- base set-up -----------------------------------------------------------------------------------

void frmUnitsCAEvent::mSetControls_Base() {
    FS_TRAP("frmUnitsCAEvent", "Sub mSetControls_Base");
    try {
        lblProperty->setText(gPropertyName);
        lblPIN->setText(gProjectID);
        lblBuilding->setText(gBldgNumber);
        // A null address shows as empty text rather than as a converted null.
        lblBldgAddress->setText(gBldgStreetAddress.isNull() ? QString() : gBldgStreetAddress.toString());
        // Every cover starts hidden. fraHide140Rule[1], fraHideOthrPrgmGrid and fraHideDeeperSkew
        // are shown again by mSetControls_EventType, loadOtherPrograms and applySetAsideLayout
        // when their case applies.
        for (QWidget* cover : std::initializer_list<QWidget*>{fraHide140Rule[0], fraHide140Rule[1], fraHideOthrPrgmGrid,
                                                              fraHideDeeperSkew, fraHideMemberGrid}) {
            cover->setVisible(false);
        }
        tabDetails->setCurrentIndex(0);
        fraLIHTCCertDates->setTitle(gCAMode ? QStringLiteral("THIF Only") : QStringLiteral("Self Certification Only"));
        fraRAZUnitType->setVisible(!gCAMode);
        // The Hawaii-only frame appears only outside CA mode and only when the state is exactly
        // "HI".
        fraHI_Only[0]->setVisible(!gCAMode && gState == QLatin1String("HI"));
        loadEventTypeList();
        // Each of the three lookup lists takes its Type code as a bound parameter. All of them
        // read dbReport and sort by Display.
        for (auto [list, type] :
             {std::pair{&datRelationship, "RELATE"}, std::pair{&datEthnicity, "ETHCA"}, std::pair{&datRace, "RACE"}}) {
            list->setDatabase(dbReport);
            list->setRecordSource(QStringLiteral("SELECT * FROM [Lookups] WHERE [Type] = ? ORDER BY [Display]"),
                                  db::Params{QString::fromLatin1(type)});
            list->refresh();
        }
        datDisabled.setDatabase(dbReport);
        // The disabled list is limited to the SPECIAL lookups whose codes are D or MT.
        datDisabled.setRecordSource(
            QStringLiteral("SELECT * FROM [Lookups] WHERE [Type] = 'SPECIAL' AND [Code] IN "
                           "('D', 'MT') ORDER BY [Display]"));
        datDisabled.refresh();
        applySetAsideLayout();
        fillDesignationList(cboFederalIncomeDesignation, 10);
        fillDesignationList(cboFedIncomeSkew, 5);
        fillDesignationList(cboFedRentSkew, 5);
        // With no certifications for the unit, nothing later fills the fields, so they are emptied
        // and greyed here.
        if (datUnitEvents.isEmpty()) {
            clearEmptyUnitFields();
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAEvent::applySetAsideLayout() {
    // Any optional member of the layout that is unset leaves its control as it was.
    // setAsideTypeShown and deeperSkewCoverShown are always applied.
    const tic::SetAsideLayout layout = tic::setAsideLayout(gMinSetAsideElection);
    fraIncAvg->setFlat(true);
    if (layout.designationCaption) {
        lblFedIncDesignationType->setText(*layout.designationCaption);
    }
    fraSetSetAsideType->setVisible(layout.setAsideTypeShown);
    if (layout.incomeAveragingShown) {
        fraIncAvg->setVisible(*layout.incomeAveragingShown);
    }
    if (layout.restrictionBoxesShown) {
        fra5060->setVisible(*layout.restrictionBoxesShown);
    }
    fraHideDeeperSkew->setVisible(layout.deeperSkewCoverShown);
    // isVisibleTo(this) tests visibility relative to the window, so it holds even before the
    // window is shown. raise() puts the cover above the controls it must hide.
    if (fraHideDeeperSkew->isVisibleTo(this)) {
        fraHideDeeperSkew->raise();
    }
    if (layout.incomeAveragingShown) {
        // The help beside the choice it explains: the designation, or the deeper restriction.
        auto* grid = static_cast<QGridLayout*>(fraEligibility->layout());
        // The button is removed before being added again so that it sits in only one cell. With
        // income averaging shown it goes to row 2, column 3, and otherwise to row 4, column 3.
        grid->removeWidget(cmdSetAsideHelp[0]);
        grid->addWidget(cmdSetAsideHelp[0], *layout.incomeAveragingShown ? 2 : 4, 3);
    }
    if (layout.deeperControlsShown) {
        for (QWidget* deeper : std::initializer_list<QWidget*>{
                 lblDeeperRestriction, cboFedIncomeSkew, lblFedIncomeSkewPercent, cboFedRentSkew, lblFedRentSkew[0],
                 lblFedRentSkew[1], cmdSetAsideHelp[1]}) {
            deeper->setVisible(*layout.deeperControlsShown);
        }
    }
}

// A unit without certifications shows every field of a certification empty and neutral.
void frmUnitsCAEvent::clearEmptyUnitFields() {
    const QColor face = entryfields::buttonFaceColour();
    // Only the second and third Edit Cert buttons are disabled, because there is no certification
    // for them to act on.
    cmdEditCert[1]->setEnabled(false);
    cmdEditCert[2]->setEnabled(false);
    shpHUDBar[1]->setFillColor(face);
    shpHUDBar[2]->setFillColor(face);
    txtInvalidRaceCode->setVisible(false);
    for (QWidget* control : std::initializer_list<QWidget*>{fraRace, txtRace, fraEthnicity, txtEthnicity}) {
        entryfields::setBackColour(control, face);
    }
    colourRaceAndEthnicityChecks(face);
    colourCertificationFields(face);
    // Index -1 leaves the event type blank instead of showing the first type in the list.
    dboEventType->setCurrentIndex(-1);
    for (QLineEdit* box :
         {txtEventDate, txtMoveInDate, txtLihtcCertDate, txtHHoldSizeAtCert, txtTotalIncome, txtIncomeLimit,
          txtRentLimit, txtIncomeAtMoveIn, txtHHSizeAtMoveIn, txtRent, txtUtility, txtGrossRent, txtNonOptional,
          txtFedRentAssist, txtOtherNonFedRentAssist, txtRentTotalAssistance}) {
        box->clear();
    }
    // kNone unchecks every option in the group, so no stale answer shows.
    optiongroup::choose(opt140, optiongroup::kNone);
    entryfields::setBackColour(fraStudentStatus, face);
    optiongroup::choose(optStudent, optiongroup::kNone);
    for (QRadioButton* option : optStudent) {
        entryfields::setBackColour(option, face);
    }
    colourExplanations(face);
    optiongroup::choose(optStudentExplanation, optiongroup::kNone);
    for (QCheckBox* program : chkOtherProgram) {
        program->setChecked(false);
    }
    colourProgramOptions(sectioncontrols::kAllPrograms, face);
}

// ---- edit and view states ---------------------------------------------------------------------------

void frmUnitsCAEvent::mSetControls_Event(const QString& sMode) {
    FS_TRAP("frmUnitsCAEvent", "Sub mSetControls_Event");
    // Only "Edit" and "Save" change anything. "Save" puts the view state in place, and any other
    // mode returns at once.
    const bool edit = sMode == QLatin1String("Edit");
    if (!edit && sMode != QLatin1String("Save")) {
        return;
    }
    try {
        const bool members = !datMembers.isEmpty();
        const bool programs = !datOtherPrograms.isEmpty();
        cmdMember[0]->setEnabled(edit);
        // Adding a member needs only edit mode. The other two member buttons also need at least
        // one member.
        cmdMember[1]->setEnabled(edit && members);
        cmdMember[2]->setEnabled(edit && members);
        fraHouseholdComp->setToolTip(edit ? QString()
                                          : QStringLiteral("Select 'Edit Cert' to work with household members"));
        // The student explanations can be entered only in edit mode and only while the first
        // student option is checked.
        fraStudentExplanation->setEnabled(edit && optStudent[0]->isChecked());
        // Adding a program needs box 4 ("e. Other Programs") ticked. The next button also needs a
        // current grid row, meaning a bookmark of 0 or more.
        cmdAddOtherPrgm[0]->setEnabled(edit && chkOtherProgram[4]->isChecked());
        cmdAddOtherPrgm[1]->setEnabled(edit && programs && grdOtherPrograms->bookmark() >= 0);
        cmdAddOtherPrgm[2]->setEnabled(edit && programs);
        m_EditEnabled = edit;
        fraEvent->setEnabled(edit);
        // The certification grid is locked while editing, so the selected certification cannot
        // change under an open edit.
        grdUnitEvents->setEnabled(!edit);
        for (QGroupBox* frame : {fraEligibility, fraRent, fraProgramType, fraStudentStatus}) {
            frame->setEnabled(edit);
        }
        for (QComboBox* combo : {cboFederalIncomeDesignation, cboFedIncomeSkew, cboFedRentSkew}) {
            combo->setEnabled(edit);
        }
        for (QComboBox* combo : {cboFedIncomeSkew, cboFedRentSkew}) {
            // These two combos take typed text, so in view mode their text is made read-only as
            // well as their list being disabled.
            combo->lineEdit()->setReadOnly(!edit);
        }
        for (QLineEdit* box : {txtTotalIncome, txtIncomeLimit, txtRentLimit, txtIncomeAtMoveIn, txtHHSizeAtMoveIn,
                               txtRent, txtUtility, txtNonOptional, txtFedRentAssist, txtOtherNonFedRentAssist}) {
            box->setReadOnly(!edit);
        }
        cmdSourceOfFedRentAssist[0]->setEnabled(edit);
        cmdClearSubsidyType->setEnabled(edit);
        // Buttons 1 to 6 follow edit mode; button 0 is left as it is.
        for (int i = 1; i <= 6; ++i) {
            cmdClearOptionCntrls[i]->setEnabled(edit);
        }
        // After a save, the layout follows the selected row's type code: "SELF" switches the
        // self-certification layout on, and any other code switches it off.
        if (!edit) {
            mSelfCert(grdUnitEvents->columnValue(tic::colTypeCode).toString() == QLatin1String("SELF")
                          ? QStringLiteral("ON")
                          : QStringLiteral("OFF"));
        }
    } catch (const AppError& e) {
        // An ObjectNotSet error is dropped silently, and every other AppError is reported.
        if (e.number != err::ObjectNotSet) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// ---- sections by certification type ------------------------------------------------------------------

void frmUnitsCAEvent::mSetControls_EventType() {
    FS_TRAP("frmUnitsCAEvent", "Sub mSetControls_EventType");
    try {
        const QString type = dboEventType->currentText();
        const tic::TypeNotices notices = tic::typeNotices(type);
        showLihtcCertDates(*this, notices.selfCertification);
        // Cover 0 is always hidden here. Cover 1 hides the 140% rule when the type needs no
        // move-in data, and it is raised so it sits above those controls.
        fraHide140Rule[0]->setVisible(false);
        fraHide140Rule[1]->setVisible(notices.moveInNotRequired);
        if (notices.moveInNotRequired) {
            fraHide140Rule[1]->raise();
        }
        if (type == QLatin1String("Recertification")) {
            answer140(false);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAEvent::mSelfCert(const QString& sMode) {
    FS_TRAP("frmUnitsCAEvent", "Sub mSelfCert");
    try {
        if (sMode == QLatin1String("ON") || sMode == QLatin1String("OFF")) {
            // Painting is paused during the switch so the tab redraws once, and the catch turns
            // painting back on so the tab never stays frozen.
            tabDetails->setUpdatesEnabled(false);
            showLihtcCertDates(*this, sMode == QLatin1String("ON"));
            tabDetails->setUpdatesEnabled(true);
        }
    } catch (...) {
        tabDetails->setUpdatesEnabled(true);
        fsTrap.error();
    }
    // Pending events are processed whatever the mode, even after an error.
    ui::doEvents();
}

// ---- the stored answers --------------------------------------------------------------------------------

void frmUnitsCAEvent::mSetControlsIncStuOthrPrgm() {
    FS_TRAP("frmUnitsCAEvent", "Sub mSetControlsIncStuOthrPrgm");
    // Without a certification there is no row to read, so the controls are left untouched.
    if (datUnitEvents.isEmpty()) {
        return;
    }
    // The program boxes set here must not run their click logic, and later clicks must.
    sectioncontrols::FlagHold setting(m_SettingControls);
    try {
        loadStoredSections();
        loadOtherPrograms();
    } catch (const AppError& e) {
        reportUnavailable(e, fsTrap);
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAEvent::loadStoredSections() {
    const tic::StoredSections s =
        tic::storedSections([this](const QString& name) { return datUnitEvents.field(name); }, gMinSetAsideElection);
    // If the unit type is not known, the existing choice stays.
    if (s.unitTypeKnown) {
        optiongroup::choose(optUnitType, s.unitType);
    }
    txtFedRentRestriction->setText(s.fedRentRestriction);
    lblRentDesignation->setText(s.rentDesignation);
    // kNone leaves both boxes as they were. Otherwise 0 ticks only the first box, 1 ticks only the
    // second, and any other value clears both.
    if (s.incomeRestriction != tic::kNone) {
        chkIncomeRestriction[0]->setChecked(s.incomeRestriction == 0);
        chkIncomeRestriction[1]->setChecked(s.incomeRestriction == 1);
    }
    txtSourceOfFedRentAssistDescription->setText(s.sourceDescription);
    // The tooltip repeats the description so that text too long for the box can still be read.
    txtSourceOfFedRentAssistDescription->setToolTip(s.sourceDescription);
    answer140(true);

    optiongroup::choose(optStudent, s.student);
    // The hidden student code is derived from the answer: option 0 gives "1", option 1 gives "2",
    // and any other value, including none, gives "3".
    txtAllStudentHousehold->setText(s.student == 0   ? QStringLiteral("1")
                                    : s.student == 1 ? QStringLiteral("2")
                                                     : QStringLiteral("3"));
    optiongroup::choose(optStudentExplanation, s.explanation);
    // A code outside 1 to 5 shows none, so that the save never keeps another certification's code.
    lblStudentUseCode->setText(s.studentUseCode);

    chkOtherProgram[0]->setChecked(s.taxCredit);
    // Boxes 1 to 3 hold HOME, tax-exempt and AHDP, in that order. statuses is indexed in the same
    // order, so the i-th status belongs to the i-th program.
    const std::array<std::pair<const tic::StoredProgram*, int>, 3> programs{
        {{&s.home, 1}, {&s.taxExempt, 2}, {&s.ahdp, 3}}};
    const std::array<db::Value*, 3> statuses{&vHOMEIncomeStatus, &vTaxExemptIncomeStatus, &vAHDPIncomeStatus};
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const auto [stored, box] = programs[i];
        chkOtherProgram[box]->setChecked(stored->marked);
        // An unmarked program's options are disabled and keep their current choice. A stored
        // option is applied only to a marked program.
        for (QRadioButton* option : sectioncontrols::programOptions(*this, box)) {
            option->setEnabled(stored->marked);
        }
        if (stored->marked) {
            sectioncontrols::chooseProgramOption(*this, box, stored->option);
        }
        *statuses[i] = stored->status;
    }
    // The loop runs once per stored entry, so chkOtherPrograms must have at least
    // furtherPrograms.size() boxes.
    for (std::size_t i = 0; i < s.furtherPrograms.size(); ++i) {
        chkOtherPrograms[i]->setChecked(s.furtherPrograms[i]);
    }
}

// The certification's other programs, by name; "e. Other Programs" tells whether it has any.
void frmUnitsCAEvent::loadOtherPrograms() {
    // The list is keyed by the current certification, so it has to be reloaded each time the
    // selected row changes.
    datOtherPrograms.setRecordSource(tic::otherProgramList(currentKey()));
    datOtherPrograms.refresh();
    const bool listed = !datOtherPrograms.isEmpty();
    if (listed) {
        // Moving to the first record and selecting the grid row at its bookmark highlights that
        // first program.
        datOtherPrograms.moveFirst();
        grdOtherPrograms->clearSelectedRows();
        grdOtherPrograms->addSelectedRow(grdOtherPrograms->bookmark());
        grdOtherPrograms->setRedraw(true);
    }
    chkOtherProgram[4]->setChecked(listed);
    // With an empty list, the cover hides the grid.
    fraHideOthrPrgmGrid->setVisible(!listed);
    // At kMaxOtherPrograms rows or more, adding is disabled. Below that, the button keeps the
    // state mSetControls_Event gave it.
    if (datOtherPrograms.rowCount() >= tic::kMaxOtherPrograms) {
        cmdAddOtherPrgm[0]->setEnabled(false);
    }
}

// ---- Hawaii ---------------------------------------------------------------------------------------------

void frmUnitsCAEvent::mSetRHTF() {
    FS_TRAP("frmUnitsCAEvent", "Sub mSetRHTF");
    try {
        // The flagging runs against dbReport for the unit key that unitentry currently holds.
        tic::markRHRFCertifications(dbReport, unitentry::currentUnitKey());
    } catch (const AppError& e) {
        // With no current record there is nothing to flag, so the method returns without a
        // message.
        if (e.number == err::NoCurrentRecord) {
            return;
        }
        // Either of these two lock codes shows a message built from the database path and a tail
        // chosen by the code. It then returns instead of going to the trap.
        if (e.number == err::CouldNotLock || e.number == 3260) {
            const tic::Message message = tic::accessMessage(gDBFullPath, tic::lockedTail(e.number));
            ui::msgBox(message.text, message.style, message.title);
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}

// ---- tests the sections share -----------------------------------------------------------------------------

bool frmUnitsCAEvent::editGate() const { return gEditingEvent && chkOtherProgram[0]->isChecked(); }

bool frmUnitsCAEvent::hudYearTest() const {
    // The test fails whenever gHawaiiBondRHTF is set. Otherwise it compares the last four
    // characters of the event date text with gReportingYear, so it passes only for a date typed
    // with its four-digit year at the end.
    return !gHawaiiBondRHTF && txtEventDate->text().right(4) == gReportingYear;
}

bool frmUnitsCAEvent::leavingType() const { return tic::isLeavingType(dboEventType->currentText()); }

void frmUnitsCAEvent::recolourHudBars() {
    // CA mode uses the CA colouring routine, and every other mode uses the standard one.
    gCAMode ? mSetBackColorHUDBar_Controls_CA() : mSetBackColorHUDBar_Controls();
}
