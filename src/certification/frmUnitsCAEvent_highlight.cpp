// The colouring of missing HUD-requested data on the certification form, for the unit's HUD event
// only (gIsHUDEvent): yellow for a missing type or effective date, light blue for what HUD
// requests and the certification lacks (hudbars.h decides), the window colour for a field that is
// filled or not requested, the button face for what is not in play.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudbars.h"
#include "certification/sectioncontrols_qt.h"
#include "certification/ticmessages.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

namespace {

using CF = hudrules::CertField;

void paintAll(std::initializer_list<QWidget*> controls, const QColor& colour) {
    for (QWidget* control : controls) {
        entryfields::setBackColour(control, colour);
    }
}

template <std::size_t N>
void paintOptions(const std::array<QRadioButton*, N>& options, const QColor& colour) {
    for (QRadioButton* option : options) {
        entryfields::setBackColour(option, colour);
    }
}

// Light blue for a field HUD requests this year and the certification lacks; the window colour else.
void paintRequested(QWidget* field, bool missing) {
    entryfields::setBackColour(field, missing ? entryfields::hudRequestedColour() : entryfields::windowColour());
}

}  // namespace

// ---- the certification as HUD's rules judge it -------------------------------------------------------------

bool frmUnitsCAEvent::effectiveDateInReportingYear() const {
    return tic::inReportingYear(txtEventDate->text(), gReportingYear);
}

std::optional<tic::HudView> frmUnitsCAEvent::enteredHudView() {
    std::optional<tic::HudView> view = tic::enteredHudView(dbReport, certificationEntries(), saveContext());
    if (view) {
        view->reportingYear = effectiveDateInReportingYear();
    }
    return view;
}

std::optional<tic::HudView> frmUnitsCAEvent::storedHudView() {
    std::optional<tic::HudView> view = tic::storedHudView(dbReport, currentKey());
    if (view) {
        view->election = gMinSetAsideElection;
        view->typeText = dboEventType->currentText();
        view->reportingYear = effectiveDateInReportingYear();
    }
    return view;
}

std::optional<tic::HudView> frmUnitsCAEvent::shownHudView() {
    return gEditingEvent ? enteredHudView() : storedHudView();
}

// "Access Error" for the database errors of the colouring; a vanished window is no error; the rest
// goes to the trap.
void frmUnitsCAEvent::reportHighlightError(const AppError& e, FsTrap& trap, bool caMode) {
    constexpr int kObjectUnloaded = 364;
    if (e.number == kObjectUnloaded || (caMode && e.number == err::ObjectNotSet)) {
        return;
    }
    if (e.number == err::DiskError || e.number == err::TableNotFound || (caMode && e.number == err::NoCurrentRecord)) {
        const QString tail = e.number == err::NoCurrentRecord ? tic::unavailableTail(e.number).replace(
                                                                    QStringLiteral("3021)"), QStringLiteral("3021-4)"))
                                                              : tic::unavailableTail(e.number);
        const tic::Message message = tic::accessMessage(gDBFullPath, tail);
        ui::msgBox(message.text, message.style, message.title);
        return;
    }
    trap.error(e);
}

// ---- the certification's own fields ------------------------------------------------------------------------

void frmUnitsCAEvent::mSetBackColor() { paintCertificationFields(false); }

void frmUnitsCAEvent::mSetBackColor_CA() { paintCertificationFields(true); }

// The California edition paints a Hawaii bond or trust-fund property's certification as any other.
void frmUnitsCAEvent::paintCertificationFields(bool caMode) {
    FS_TRAP(QStringLiteral("frmUnitsCAEvent"),
            caMode ? QStringLiteral("Sub mSetBackColor_CA") : QStringLiteral("Sub mSetBackColor"));
    try {
        if (grdUnitEvents->rows() == 0) {
            paintFieldsWithoutCertification();
            return;
        }
        if (datUnitEvents.isEmpty() || !gIsHUDEvent || (!caMode && gHawaiiBondRHTF)) {
            return;
        }
        // While open for entry the type chosen counts; shown from the file, the type stored (one the
        // type box does not offer still being a type).
        const bool typeMissing = gEditingEvent ? dboEventType->currentText().isEmpty()
                                               : datUnitEvents.field(QStringLiteral("EventType")).toString().isEmpty();
        entryfields::setBackColour(dboEventType,
                                   typeMissing ? entryfields::requiredColour() : entryfields::windowColour());
        entryfields::setBackColour(
            txtEventDate, txtEventDate->text().isEmpty() ? entryfields::requiredColour() : entryfields::windowColour());
        const std::optional<tic::HudView> view = shownHudView();
        const bool gate = tic::isHudReportedType(dboEventType->currentText()) && chkOtherProgram[0]->isChecked();
        if (!gate || !view) {
            paintFieldsOutsideTaxCredit();
            return;
        }
        paintRequestedFields(*view);
        paintStudentAndPrograms(*view);
    } catch (const AppError& e) {
        reportHighlightError(e, fsTrap, caMode);
    } catch (...) {
        fsTrap.error();
    }
}

// A unit without certifications: nothing is asked for.
void frmUnitsCAEvent::paintFieldsWithoutCertification() {
    const QColor window = entryfields::windowColour();
    const QColor face = entryfields::buttonFaceColour();
    paintAll({txtMoveInDate, cboFederalIncomeDesignation, txtTotalIncome, txtIncomeLimit, txtIncomeAtMoveIn,
              cboFedIncomeSkew, txtRent, txtRentLimit, cboFedRentSkew},
             window);
    paintAll({txtLihtcCertDate, txtHHoldSizeAtCert, lblStudentUseCode}, face);
    paintOptions(optStudentExplanation, face);
    colourProgramOptions(sectioncontrols::kAllPrograms, face);
}

// A certification HUD asks nothing of: its fields plain, its questions out of play.
void frmUnitsCAEvent::paintFieldsOutsideTaxCredit() {
    const QColor face = entryfields::buttonFaceColour();
    paintAll({txtMoveInDate, cboFederalIncomeDesignation, txtTotalIncome, txtIncomeLimit, txtIncomeAtMoveIn,
              txtHHSizeAtMoveIn, cboFedIncomeSkew, txtRent, txtUtility, txtNonOptional, txtGrossRent, txtRentLimit,
              txtFedRentAssist, txtOtherNonFedRentAssist, txtRentTotalAssistance, cboFedRentSkew},
             entryfields::windowColour());
    paintAll({txtLihtcCertDate, txtHHoldSizeAtCert, txtSourceOfFedRentAssistDescription}, face);
    colourStudentGroup(face);
    colourExplanations(face);
    colourProgramOptions(sectioncontrols::kAllPrograms, face);
}

// Each field light blue when HUD requests it this year and the certification lacks it; the dates
// and size of the last income certification of a self-certification whatever the year.
void frmUnitsCAEvent::paintRequestedFields(const tic::HudView& view) {
    const bool year = view.reportingYear;
    const std::pair<QWidget*, CF> fields[] = {
        {txtMoveInDate, CF::LihtcQualificationDate},
        {cboFederalIncomeDesignation, CF::FederalIncomeDesignation},
        {txtTotalIncome, CF::AnnualIncome},
        {txtIncomeLimit, CF::FederalMaxEligibleIncome},
        {txtIncomeAtMoveIn, CF::HouseholdIncomeAtMostRecentQualificationDate},
        {txtHHSizeAtMoveIn, CF::HouseholdSizeAtMostRecentQualificationDate},
        {txtRent, CF::TenantRent},
        {txtUtility, CF::UtilityAllowance},
        {txtNonOptional, CF::NonOptionalCharges},
        {txtGrossRent, CF::GrossRent},
        {txtRentLimit, CF::FederalMaxEligibleLIHTCRent},
        {txtFedRentAssist, CF::FederalRentAssistanceAmount},
        {txtOtherNonFedRentAssist, CF::OtherNonFederalRentAssistance},
        {txtRentTotalAssistance, CF::TotalMonthlyRentAssistance},
    };
    for (const auto& [field, rule] : fields) {
        paintRequested(field, year && tic::lacksHudField(view, rule));
    }
    // The source follows the amount: none asked for while no amount is typed.
    if (!txtFedRentAssist->text().isEmpty()) {
        paintRequested(txtSourceOfFedRentAssistDescription,
                       year && tic::lacksHudField(view, CF::SourcesOfFederalRentAssistance));
    }
    if (tic::isSelfCertificationType(view.typeText)) {
        paintRequested(txtLihtcCertDate, tic::lacksHudField(view, CF::EffectiveDateofMostRecentIncomeCertification));
        paintRequested(txtHHoldSizeAtCert, tic::lacksHudField(view, CF::HouseholdSizeAtMostRecentIncomeCertification));
    } else {
        paintAll({txtLihtcCertDate, txtHHoldSizeAtCert}, entryfields::buttonFaceColour());
    }
}

// The student question light blue while unanswered, its explanation while a student household
// gives none this year, each program's income status while a marked program has none this year.
void frmUnitsCAEvent::paintStudentAndPrograms(const tic::HudView& view) {
    const QColor blue = entryfields::hudRequestedColour();
    const QColor face = entryfields::buttonFaceColour();
    const bool year = view.reportingYear;
    const bool unanswered = tic::studentStatusUnanswered(view);
    colourStudentGroup(unanswered ? blue : face);
    if (unanswered) {
        colourExplanations(face);
    } else if (view.certification[CF::AllStudentHousehold].toDouble() == 1) {
        colourExplanations(year && tic::lacksHudField(view, CF::StudentUseCode) ? blue : face);
    }
    const std::pair<int, CF> programs[] = {
        {1, CF::HUDHOMEIncomeStatus}, {2, CF::HUDTaxExemptIncomeStatus}, {3, CF::HUDAHDPIncomeStatus}};
    for (const auto& [program, status] : programs) {
        colourProgramOptions(program, year && tic::lacksHudField(view, status) ? blue : face);
    }
}
