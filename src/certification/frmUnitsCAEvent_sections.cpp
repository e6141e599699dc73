// The certification's sections on tabs 1 and 2 (income eligibility, rent, student status,
// programs) and the Hawaii frames, with the procedures the window calls on them.
//
// The builders create every section control the window names (frmUnitsCAEvent.h) in a plain
// arrangement; the procedures below are where the sections' rules go.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "certification/frmUnitsCAEvent.h"
#include "certification/markershape_qt.h"
#include "common/globals.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;

namespace {

QLineEdit* box(QWidget* parent, const QString& name) {
    auto* b = named(new QLineEdit(parent), name);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("000,000.00")) + 12);
    return b;
}

QComboBox* percentCombo(QWidget* parent, const QString& name) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    return combo;
}

template <std::size_t N>
void options(std::array<QRadioButton*, N>& group, QWidget* parent, const char* name, const QStringList& captions,
             QBoxLayout* layout) {
    for (std::size_t i = 0; i < N; ++i) {
        group[i] =
            named(new QRadioButton(captions.value(static_cast<int>(i)), parent), indexed(name, static_cast<int>(i)));
        layout->addWidget(group[i]);
    }
}

void addRow(QGridLayout* grid, int row, const QString& caption, QWidget* field) {
    grid->addWidget(new QLabel(caption, field->parentWidget()), row, 0);
    grid->addWidget(field, row, 1);
}

}  // namespace

void frmUnitsCAEvent::buildIncomeRentPage(QWidget* page) {
    fraPartV = named(new QGroupBox(page), QStringLiteral("fraPartV"));
    auto* columns = new QHBoxLayout(fraPartV);

    fraEligibility = named(new QGroupBox(QStringLiteral("Part V. Determination of Income Eligibility"), fraPartV),
                           QStringLiteral("fraEligibility"));
    auto* income = new QGridLayout(fraEligibility);
    txtTotalIncome = box(fraEligibility, QStringLiteral("txtTotalIncome"));
    txtIncomeLimit = box(fraEligibility, QStringLiteral("txtIncomeLimit"));
    txtIncomeAtMoveIn = box(fraEligibility, QStringLiteral("txtIncomeAtMoveIn"));
    txtHHSizeAtMoveIn = box(fraEligibility, QStringLiteral("txtHHSizeAtMoveIn"));
    cboFederalIncomeDesignation = percentCombo(fraEligibility, QStringLiteral("cboFederalIncomeDesignation"));
    cboFedIncomeSkew = percentCombo(fraEligibility, QStringLiteral("cboFedIncomeSkew"));
    lblFedIncDesignationType = named(new QLabel(QStringLiteral("Using Income Averaging"), fraEligibility),
                                     QStringLiteral("lblFedIncDesignationType"));
    lbl140 = named(new QLabel(fraEligibility), QStringLiteral("lbl140"));
    auto* answer = new QHBoxLayout;
    options(opt140, fraEligibility, "opt140", {QStringLiteral("Yes"), QStringLiteral("No")}, answer);
    txtExceeds140 = named(new QLineEdit(fraEligibility), QStringLiteral("txtExceeds140"));
    txtExceeds140->setVisible(false);
    addRow(income, 0, QStringLiteral("Total Annual Household Income:"), txtTotalIncome);
    addRow(income, 1, QStringLiteral("Current Income Limit:"), txtIncomeLimit);
    addRow(income, 2, QStringLiteral("Household Income at Move-In:"), txtIncomeAtMoveIn);
    addRow(income, 3, QStringLiteral("Household Size at Move-In:"), txtHHSizeAtMoveIn);
    addRow(income, 4, QStringLiteral("Federal Income Restriction:"), cboFederalIncomeDesignation);
    addRow(income, 5, QStringLiteral("Deeper Restriction:"), cboFedIncomeSkew);
    income->addWidget(lblFedIncDesignationType, 6, 0, 1, 2);
    addRow(income, 7, QStringLiteral("140% of Limit:"), lbl140);
    income->addLayout(answer, 8, 1);
    for (int i = 0; i < 2; ++i) {
        fraHide140Rule[i] = named(new QGroupBox(i == 0 ? fraPartV : fraEligibility), indexed("fraHide140Rule", i));
        auto* note = new QVBoxLayout(fraHide140Rule[i]);
        note->addWidget(new QLabel(i == 0 ? QStringLiteral("140% Calculation Not Required")
                                          : QStringLiteral("Household Income and Size at Move-In are Not Required"),
                                   fraHide140Rule[i]));
        fraHide140Rule[i]->setVisible(false);
        cmdSetAsideHelp[i] = named(new QPushButton(QStringLiteral("?"), fraEligibility), indexed("cmdSetAsideHelp", i));
    }
    income->addWidget(cmdSetAsideHelp[0], 4, 2);
    income->addWidget(cmdSetAsideHelp[1], 5, 2);
    fraHideIncomeEligable =
        named(new QGroupBox(QStringLiteral("Part V. Determination of Income Eligibility"), fraPartV),
              QStringLiteral("fraHideIncomeEligable"));
    fraHideIncomeEligable->setVisible(false);

    fraRent = named(new QGroupBox(QStringLiteral("Part VI. Rent"), fraPartV), QStringLiteral("fraRent"));
    auto* rent = new QGridLayout(fraRent);
    txtRent = box(fraRent, QStringLiteral("txtRent"));
    txtUtility = box(fraRent, QStringLiteral("txtUtility"));
    txtNonOptional = box(fraRent, QStringLiteral("txtNonOptional"));
    txtGrossRent = box(fraRent, QStringLiteral("txtGrossRent"));
    txtRentLimit = box(fraRent, QStringLiteral("txtRentLimit"));
    cboFedRentSkew = percentCombo(fraRent, QStringLiteral("cboFedRentSkew"));
    txtFedRentAssist = box(fraRent, QStringLiteral("txtFedRentAssist"));
    txtOtherNonFedRentAssist = box(fraRent, QStringLiteral("txtOtherNonFedRentAssist"));
    txtRentTotalAssistance = box(fraRent, QStringLiteral("txtRentTotalAssistance"));
    txtSourceOfFedRentAssist = box(fraRent, QStringLiteral("txtSourceOfFedRentAssist"));
    txtSourceOfFedRentAssist->setVisible(false);
    txtSourceOfFedRentAssistDescription = box(fraRent, QStringLiteral("txtSourceOfFedRentAssistDescription"));
    lblRentDesignation = named(new QLabel(fraRent), QStringLiteral("lblRentDesignation"));
    cmdSourceOfFedRentAssist[0] = named(new QPushButton(QStringLiteral("Set Source of Fed Assist"), fraRent),
                                        QStringLiteral("cmdSourceOfFedRentAssist[0]"));
    addRow(rent, 0, QStringLiteral("Tenant Paid Rent:"), txtRent);
    addRow(rent, 1, QStringLiteral("Utility Allowance:"), txtUtility);
    addRow(rent, 2, QStringLiteral("Other Non-Optional Charges:"), txtNonOptional);
    addRow(rent, 3, QStringLiteral("Gross Rent:"), txtGrossRent);
    addRow(rent, 4, QStringLiteral("Current LIHTC Rent Limit:"), txtRentLimit);
    addRow(rent, 5, QStringLiteral("Deeper non-Fed Restriction:"), cboFedRentSkew);
    addRow(rent, 6, QStringLiteral("Federal Rent Assistance:"), txtFedRentAssist);
    addRow(rent, 7, QStringLiteral("Source:"), txtSourceOfFedRentAssistDescription);
    rent->addWidget(cmdSourceOfFedRentAssist[0], 8, 1);
    addRow(rent, 9, QStringLiteral("Non-Federal Rent Assistance:"), txtOtherNonFedRentAssist);
    addRow(rent, 10, QStringLiteral("Total Rent Assistance:"), txtRentTotalAssistance);
    addRow(rent, 11, QStringLiteral("Rent Designation:"), lblRentDesignation);

    fraTC_HomeNotice = named(new QGroupBox(fraPartV), QStringLiteral("fraTC_HomeNotice"));
    auto* notice = new QVBoxLayout(fraTC_HomeNotice);
    notice->addWidget(
        new QLabel(QStringLiteral("Tax Credit and Home Status are now set in Part VIII. Programs"), fraTC_HomeNotice));
    cmdShowTab2 = named(new QPushButton(QStringLiteral("Show"), fraTC_HomeNotice), QStringLiteral("cmdShowTab2"));
    notice->addWidget(cmdShowTab2);

    columns->addWidget(fraEligibility);
    columns->addWidget(fraRent);
    columns->addWidget(fraTC_HomeNotice);
    page->layout()->addWidget(fraPartV);
}

void frmUnitsCAEvent::buildStudentProgramsPage(QWidget* page) {
    auto* content = new QWidget(page);
    auto* columns = new QHBoxLayout(content);

    fraStudentStatus =
        named(new QGroupBox(QStringLiteral("Part VII. Student Status"), content), QStringLiteral("fraStudentStatus"));
    auto* student = new QVBoxLayout(fraStudentStatus);
    auto* yesNo = new QHBoxLayout;
    options(optStudent, fraStudentStatus, "optStudent", {QStringLiteral("Yes"), QStringLiteral("No")}, yesNo);
    student->addLayout(yesNo);
    fraStudentExplanation = named(new QGroupBox(QStringLiteral("* Student Explanation"), fraStudentStatus),
                                  QStringLiteral("fraStudentExplanation"));
    auto* explanation = new QVBoxLayout(fraStudentExplanation);
    options(optStudentExplanation, fraStudentExplanation, "optStudentExplanation",
            {QStringLiteral("1 TANF assistance"), QStringLiteral("2 Job training program"),
             QStringLiteral("3 Single parent/dependent child"), QStringLiteral("4 Married/joint return"),
             QStringLiteral("5 Former foster care")},
            explanation);
    student->addWidget(fraStudentExplanation);
    lblStudentUseCode = named(new QLabel(fraStudentStatus), QStringLiteral("lblStudentUseCode"));
    student->addWidget(lblStudentUseCode);
    txtAllStudentHousehold = named(new QLineEdit(fraStudentStatus), QStringLiteral("txtAllStudentHousehold"));
    txtAllStudentHousehold->setVisible(false);

    fraProgramType =
        named(new QGroupBox(QStringLiteral(" Part VIII. Program Type"), content), QStringLiteral("fraProgramType"));
    auto* programs = new QGridLayout(fraProgramType);
    const QStringList programCaptions{QStringLiteral("a. Tax Credit"), QStringLiteral("b. HOME"),
                                      QStringLiteral("c. Tax Exempt"), QStringLiteral("d. AHDP"),
                                      QStringLiteral("e. Other Programs")};
    for (int i = 0; i < 5; ++i) {
        chkOtherProgram[i] = named(new QCheckBox(programCaptions[i], fraProgramType), indexed("chkOtherProgram", i));
        programs->addWidget(chkOtherProgram[i], i, 0);
    }
    lblLowIncome_Status =
        named(new QLabel(QStringLiteral("a. LIHTC Status"), fraProgramType), QStringLiteral("lblLowIncome_Status"));
    auto* unitType = new QHBoxLayout;
    options(optUnitType, fraProgramType, "optUnitType",
            {QStringLiteral("Tax Credit"), QStringLiteral("Market Rate"), QStringLiteral("Employee")}, unitType);
    programs->addWidget(lblLowIncome_Status, 0, 1);
    programs->addLayout(unitType, 0, 2);
    const QStringList status{QStringLiteral("50%"), QStringLiteral("60%"), QStringLiteral("80%"), QStringLiteral("OI")};
    auto* home = new QHBoxLayout;
    options(optHOME, fraProgramType, "optHOME", status, home);
    programs->addLayout(home, 1, 2);
    auto* exempt = new QHBoxLayout;
    options(optTaxExempt, fraProgramType, "optTaxExempt", status, exempt);
    programs->addLayout(exempt, 2, 2);
    auto* ahdp = new QHBoxLayout;
    options(optAHDP, fraProgramType, "optAHDP", {QStringLiteral("50%"), QStringLiteral("80%"), QStringLiteral("OI")},
            ahdp);
    programs->addLayout(ahdp, 3, 2);
    const QStringList newPrograms{QStringLiteral("CDBG"), QStringLiteral("Other HUD"), QStringLiteral("National HTF"),
                                  QStringLiteral("USDA"), QStringLiteral("Other State and/or Local")};
    auto* more = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        chkOtherPrograms[i] = named(new QCheckBox(newPrograms[i], fraProgramType), indexed("chkOtherPrograms", i));
        more->addWidget(chkOtherPrograms[i]);
    }
    programs->addLayout(more, 7, 0, 1, 3);
    grdOtherPrograms = named(new DataGrid(fraProgramType), QStringLiteral("grdOtherPrograms"));
    grdOtherPrograms->setDesignRows(3);
    grdOtherPrograms->bind(datOtherPrograms,
                           {GridColumn{QStringLiteral("NameOfTheProgram"), QStringLiteral("Program"), 140},
                            GridColumn{QStringLiteral("IncomeStatus"), QStringLiteral("%"), 40}});
    programs->addWidget(grdOtherPrograms, 4, 1, 1, 2);
    auto* programButtons = new QHBoxLayout;
    const QStringList buttons{QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("X")};
    for (int i = 0; i < 3; ++i) {
        cmdAddOtherPrgm[i] = named(new QPushButton(buttons[i], fraProgramType), indexed("cmdAddOtherPrgm", i));
        programButtons->addWidget(cmdAddOtherPrgm[i]);
    }
    programs->addLayout(programButtons, 6, 0, 1, 3);
    fraHideOthrPrgmGrid = named(new QGroupBox(fraProgramType), QStringLiteral("fraHideOthrPrgmGrid"));
    fraHideOthrPrgmGrid->setVisible(false);
    fraHideProgramType =
        named(new QGroupBox(QStringLiteral(" Part VIII. Program Type"), content), QStringLiteral("fraHideProgramType"));
    auto* hidden = new QVBoxLayout(fraHideProgramType);
    hidden->addWidget(
        new QLabel(QStringLiteral("Program Type not required for THIF Ceritification"), fraHideProgramType));
    hidden->addWidget(shpCircle_2[4]);
    fraHideProgramType->setVisible(false);

    columns->addWidget(fraStudentStatus);
    columns->addWidget(fraProgramType, 1);
    columns->addWidget(fraHideProgramType, 1);
    page->layout()->addWidget(content);
}

void frmUnitsCAEvent::buildHawaiiFrames(QWidget* window) {
    fraHI_Only[0] = named(new QGroupBox(window), QStringLiteral("fraHI_Only[0]"));
    auto* flags = new QHBoxLayout(fraHI_Only[0]);
    chkHI_BondRHTF[0] =
        named(new QCheckBox(QStringLiteral("HI Bond"), fraHI_Only[0]), QStringLiteral("chkHI_BondRHTF[0]"));
    chkHI_BondRHTF[1] =
        named(new QCheckBox(QStringLiteral("HI RHTF"), fraHI_Only[0]), QStringLiteral("chkHI_BondRHTF[1]"));
    flags->addWidget(chkHI_BondRHTF[0]);
    flags->addWidget(chkHI_BondRHTF[1]);
    fraHI_Only[0]->setVisible(false);

    fraHI_Only[1] = named(new QGroupBox(QStringLiteral("Hawaii Bond\\RHRF  (Part VIII. Program Type)"), window),
                          QStringLiteral("fraHI_Only[1]"));
    auto* notes = new QVBoxLayout(fraHI_Only[1]);
    notes->addWidget(
        new QLabel(QStringLiteral("RHRF - Check 'e. Other Programs' and set Income Status %"), fraHI_Only[1]));
    notes->addWidget(new QLabel(QStringLiteral("BOND - Check 'c. Tax Exempt' and set Income Status %"), fraHI_Only[1]));
    cmdHelpBondRhtf = named(new QPushButton(QStringLiteral("?"), fraHI_Only[1]), QStringLiteral("cmdHelpBondRhtf"));
    notes->addWidget(cmdHelpBondRhtf);
    fraHI_Only[1]->setVisible(false);

    fraOtherPrograms = named(new QGroupBox(window), QStringLiteral("fraOtherPrograms"));
    auto* entry = new QHBoxLayout(fraOtherPrograms);
    cboBOND_RHTF = named(new QComboBox(fraOtherPrograms), QStringLiteral("cboBOND_RHTF"));
    cboBOND_RHTF->setVisible(false);
    txtOtherProgramName = named(new QLineEdit(fraOtherPrograms), QStringLiteral("txtOtherProgramName"));
    txtOtherProgramStatus = named(new QLineEdit(fraOtherPrograms), QStringLiteral("txtOtherProgramStatus"));
    txtOtherProgramStatus->setMaxLength(3);
    entry->addWidget(cboBOND_RHTF);
    entry->addWidget(txtOtherProgramName);
    entry->addWidget(txtOtherProgramStatus);
    fraOtherPrograms->setVisible(false);
}

// ---- procedures of the sections ----------------------------------------------------------------

void frmUnitsCAEvent::mSetControls_Base() {
    lblProperty->setText(gPropertyName);
    lblPIN->setText(gProjectID);
    lblBuilding->setText(gBldgNumber);
    lblBldgAddress->setText(gBldgStreetAddress.toString());
    fraLIHTCCertDates->setTitle(gCAMode ? QStringLiteral("THIF Only") : QStringLiteral("Self Certification Only"));
    loadEventTypeList();
}

void frmUnitsCAEvent::mSetControls_Event(const QString& sMode) {
    const bool edit = sMode == QLatin1String("Edit");
    if (!edit && sMode != QLatin1String("Save")) {
        return;
    }
    m_EditEnabled = edit;
    fraEvent->setEnabled(edit);
    for (QGroupBox* frame : {fraEligibility, fraRent, fraProgramType, fraStudentStatus}) {
        frame->setEnabled(edit);
    }
    for (QPushButton* member : cmdMember) {
        member->setEnabled(edit);
    }
}

void frmUnitsCAEvent::mSetControls_EventType() {}

void frmUnitsCAEvent::mSetControlsIncStuOthrPrgm() {}

void frmUnitsCAEvent::mSelfCert(const QString&) {}

void frmUnitsCAEvent::mSetRHTF() {}
