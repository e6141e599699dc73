// The fields HUD asks of a tax-credit household, switched on and off with "a. Tax Credit": on, the
// ones the certification lacks turn light blue; off, they are plain again and the questions go out
// of play.
//
// No error handling of its own: an error reaches the trap of the box's click handler.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/eventsave.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudbars.h"
#include "certification/optiongroups_qt.h"
#include "certification/sectioncontrols_qt.h"
#include "common/globals.h"

namespace {

using CF = hudrules::CertField;

// Light blue when missing, the window colour else.
void paintTaxCreditField(QWidget* field, bool missing) {
    entryfields::setBackColour(field, missing ? entryfields::hudRequestedColour() : entryfields::windowColour());
}

bool boxChecked(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

}  // namespace

void frmUnitsCAEvent::mSetBackColor_TC(QString& sMode) { paintTaxCreditFields(sMode, false); }

void frmUnitsCAEvent::mSetBackColor_TC_CA(QString& sMode) { paintTaxCreditFields(sMode, true); }

// Only the unit's HUD event; in the RAZ edition neither a Hawaii bond or trust-fund property nor a
// certification marked "HI Bond" (or "HI RHTF" without the tax credit's LIHTC status). A household
// leaving is switched off whatever is asked.
void frmUnitsCAEvent::paintTaxCreditFields(QString& sMode, bool caMode) {
    if ((!caMode && gHawaiiBondRHTF) || !gIsHUDEvent) {
        return;
    }
    const QString type = dboEventType->currentText();
    if (type == QLatin1String("Transfer Out") || type == QLatin1String("Move Out")) {
        sMode = QStringLiteral("Off");
    }
    const bool hawaiiOnly =
        (!optUnitType[0]->isChecked() && boxChecked(chkHI_BondRHTF[1])) || boxChecked(chkHI_BondRHTF[0]);
    if (!caMode && hawaiiOnly) {
        sMode = QStringLiteral("Off");
    }
    if (sMode == QLatin1String("On")) {
        if (const std::optional<tic::HudView> view = shownHudView()) {
            paintTaxCreditOn(*view);
        }
    } else if (sMode == QLatin1String("Off")) {
        paintTaxCreditOff();
    }
}

void frmUnitsCAEvent::paintTaxCreditOn(const tic::HudView& view) {
    const QColor blue = entryfields::hudRequestedColour();
    const QColor face = entryfields::buttonFaceColour();
    const bool year = view.reportingYear;
    const auto missing = [&view, year](CF field) { return year && tic::lacksHudField(view, field); };
    paintTaxCreditField(txtMoveInDate, missing(CF::LihtcQualificationDate));
    // The last income certification is asked of both self-certification types, by the type shown.
    if (tic::isSelfCertificationType(view.typeText)) {
        paintTaxCreditField(txtLihtcCertDate, missing(CF::EffectiveDateofMostRecentIncomeCertification));
        paintTaxCreditField(txtHHoldSizeAtCert, missing(CF::HouseholdSizeAtMostRecentIncomeCertification));
    } else {
        entryfields::setBackColour(txtLihtcCertDate, face);
        entryfields::setBackColour(txtHHoldSizeAtCert, face);
    }
    const std::pair<QWidget*, CF> fields[] = {
        {txtTotalIncome, CF::AnnualIncome},
        {txtIncomeLimit, CF::FederalMaxEligibleIncome},
        {txtRentLimit, CF::FederalMaxEligibleLIHTCRent},
        {txtIncomeAtMoveIn, CF::HouseholdIncomeAtMostRecentQualificationDate},
        {txtHHSizeAtMoveIn, CF::HouseholdSizeAtMostRecentQualificationDate},
        {cboFederalIncomeDesignation, CF::FederalIncomeDesignation},
        {txtRent, CF::TenantRent},
    };
    for (const auto& [field, rule] : fields) {
        paintTaxCreditField(field, missing(rule));
    }
    if (year && tic::studentStatusUnanswered(view)) {
        colourStudentGroup(blue);
    }
    if (optStudent[0]->isChecked()) {
        if (!tic::lacksHudField(view, CF::StudentUseCode)) {
            colourExplanations(face);
        } else if (year) {
            colourExplanations(blue);
        }
    } else {
        // No student household: no explanation, and no code left behind for the save.
        colourExplanations(face);
        optiongroup::choose(optStudentExplanation, optiongroup::kNone);
        lblStudentUseCode->clear();
    }
    const std::pair<int, CF> programs[] = {
        {1, CF::HUDHOMEIncomeStatus}, {2, CF::HUDTaxExemptIncomeStatus}, {3, CF::HUDAHDPIncomeStatus}};
    for (const auto& [program, status] : programs) {
        if (!chkOtherProgram[static_cast<std::size_t>(program)]->isChecked() || !tic::lacksHudField(view, status)) {
            colourProgramOptions(program, face);
        } else if (year) {
            colourProgramOptions(program, blue);
        }
    }
}

void frmUnitsCAEvent::paintTaxCreditOff() {
    const QColor window = entryfields::windowColour();
    const QColor face = entryfields::buttonFaceColour();
    entryfields::setBackColour(txtMoveInDate, window);
    const bool self = tic::isSelfCertificationType(dboEventType->currentText());
    entryfields::setBackColour(txtLihtcCertDate, self && !txtLihtcCertDate->text().isEmpty() ? window : face);
    entryfields::setBackColour(txtHHoldSizeAtCert, self && !txtHHoldSizeAtCert->text().isEmpty() ? window : face);
    for (QWidget* field : std::initializer_list<QWidget*>{txtTotalIncome, txtIncomeLimit, cboFederalIncomeDesignation,
                                                          txtRentLimit, txtIncomeAtMoveIn, txtRent}) {
        entryfields::setBackColour(field, window);
    }
    colourStudentGroup(face);
    colourExplanations(face);
    colourProgramOptions(sectioncontrols::kAllPrograms, face);
}
