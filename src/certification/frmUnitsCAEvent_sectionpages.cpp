// The controls of the sections on tabs 1 and 2 (Part V income eligibility, Part VI rent, Part VII
// student status, Part VIII program type) and the Hawaii frames.
//
// Each option group sits in a parent of its own: option buttons of one parent exclude each other.
// A cover frame shares its grid cell with the controls it covers and is drawn above them.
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
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;

namespace {

// Width is chars zero-widths plus 14 pixels, and at most 40 more. For example, with a 7-pixel zero
// and 11 chars the minimum is 77 + 14 = 91 and the maximum is 131.
QLineEdit* sectionBox(QWidget* parent, const char* name, int chars, Qt::Alignment align = Qt::AlignRight) {
    auto* box = named(new QLineEdit(parent), QLatin1String(name));
    box->setAlignment(align);
    // The width comes from the box's own font, so it follows the font the box has when it is
    // built.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 14);
    box->setMaximumWidth(box->minimumWidth() + 40);
    return box;
}

// The combo is editable, so a percentage not in its list can be typed. Its width fits "0000" plus
// 36 pixels for the arrow and margins.
QComboBox* percentCombo(QWidget* parent, const char* name) {
    auto* combo = named(new QComboBox(parent), QLatin1String(name));
    combo->setEditable(true);
    combo->setMinimumContentsLength(3);
    combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 36);
    return combo;
}

// autoDefault is off, so Enter in a box does not press a small button. The width is capped at
// "XXX" plus 12 pixels.
QPushButton* smallButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("XXX")) + 12);
    return button;
}

// Captions never wrap; the two-line captions break at the "\n" written in their text.
QLabel* caption(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(false);
    return label;
}

// A frame laid over the controls of its cell, hidden until shown.
QGroupBox* coverFrame(QWidget* parent, const QString& name, const QString& notice) {
    // The filled background is what hides the controls in the shared cell when the frame is shown.
    // An empty notice leaves the frame blank.
    auto* cover = named(new QGroupBox(parent), name);
    cover->setAutoFillBackground(true);
    cover->setFlat(true);
    auto* column = new QVBoxLayout(cover);
    column->setContentsMargins(2, 2, 2, 2);
    if (!notice.isEmpty()) {
        auto* note = new QLabel(notice, cover);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    cover->setVisible(false);
    return cover;
}

// Option buttons in a parent of their own, side by side.
template <std::size_t N>
QWidget* optionRow(std::array<QRadioButton*, N>& group, QWidget* parent, const char* name,
                   const QStringList& captions) {
    // The row is the options' parent, so exclusivity stays within this row. Each option is named
    // from indexed(name, i).
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < N; ++i) {
        // captions.value gives an empty caption when fewer captions than N are passed.
        group[i] =
            named(new QRadioButton(captions.value(static_cast<int>(i)), row), indexed(name, static_cast<int>(i)));
        layout->addWidget(group[i]);
    }
    // The stretch keeps the options packed to the left.
    layout->addStretch();
    return row;
}

}  // namespace

void frmUnitsCAEvent::buildIncomeRentPage(QWidget* page) {
    // Part V holds two columns: eligibility on the left and rent on the right, with the notice row
    // below spanning both.
    fraPartV = named(new QGroupBox(page), QStringLiteral("fraPartV"));
    fraPartV->setFlat(true);
    auto* columns = new QGridLayout(fraPartV);
    columns->setContentsMargins(0, 0, 0, 0);
    fraEligibility = buildEligibilityFrame(fraPartV);
    // This frame takes the same cell as fraEligibility and is created after it. As the later
    // sibling it lies above it when made visible, showing only the not-required notice.
    fraHideIncomeEligable =
        named(new QGroupBox(QStringLiteral("Part V. Determination of Income Eligibility"), fraPartV),
              QStringLiteral("fraHideIncomeEligable"));
    auto* notice = new QVBoxLayout(fraHideIncomeEligable);
    lblNotRequired[0] = named(
        new QLabel(QStringLiteral("Income Eligibility not required for THIF Ceritification"), fraHideIncomeEligable),
        QStringLiteral("lblNotRequired[0]"));
    lblNotRequired[0]->setAlignment(Qt::AlignCenter);
    notice->addWidget(lblNotRequired[0]);
    fraHideIncomeEligable->setVisible(false);
    // The rent frame is built here, so lblRentDesignation exists before
    // cboFederalIncomeDesignation's handlers copy into it.
    fraRent = buildRentFrame(fraPartV);

    fraTC_HomeNotice = named(new QGroupBox(fraPartV), QStringLiteral("fraTC_HomeNotice"));
    auto* tcNotice = new QHBoxLayout(fraTC_HomeNotice);
    tcNotice->addWidget(
        new QLabel(QStringLiteral("Tax Credit and Home Status are now set in Part VIII. Programs"), fraTC_HomeNotice));
    // The Show button sits in the notice pointing to Part VIII, which is built on the second page.
    cmdShowTab2 = named(new QPushButton(QStringLiteral("Show"), fraTC_HomeNotice), QStringLiteral("cmdShowTab2"));
    cmdShowTab2->setAutoDefault(false);
    tcNotice->addWidget(cmdShowTab2);
    tcNotice->addStretch();

    columns->addWidget(fraEligibility, 0, 0);
    columns->addWidget(fraHideIncomeEligable, 0, 0);
    columns->addWidget(fraRent, 0, 1);
    // The notice spans both columns of row 1, under eligibility and rent.
    columns->addWidget(fraTC_HomeNotice, 1, 0, 1, 2);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);
    // page must already carry a layout; the call uses it without checking.
    page->layout()->addWidget(fraPartV);
}

QGroupBox* frmUnitsCAEvent::buildEligibilityFrame(QWidget* parent) {
    auto* frame = named(new QGroupBox(QStringLiteral(" Part V. Determination of In&come Eligibility"), parent),
                        QStringLiteral("fraEligibility"));
    auto* grid = new QGridLayout(frame);
    // The total income box is centred, while the other amount boxes keep the right alignment of
    // sectionBox.
    txtTotalIncome = sectionBox(frame, "txtTotalIncome", 11, Qt::AlignCenter);
    txtIncomeLimit = sectionBox(frame, "txtIncomeLimit", 11);
    grid->addWidget(caption(frame, QStringLiteral("Total Annual Household &Income\nFrom All Sources:")), 0, 0);
    grid->addWidget(txtTotalIncome, 0, 1);
    grid->addWidget(caption(frame, QStringLiteral("Current LIHTC Income Limit\nper Family Size (Fed 50 - 60%)  $:")), 1,
                    0);
    grid->addWidget(txtIncomeLimit, 1, 1);

    // The designation combo, its caption and "%" sit in their own flat frame, so the whole row can
    // be shown or hidden as one.
    fraIncAvg = named(new QGroupBox(frame), QStringLiteral("fraIncAvg"));
    fraIncAvg->setFlat(true);
    auto* averaging = new QHBoxLayout(fraIncAvg);
    averaging->setContentsMargins(0, 0, 0, 0);
    cboFederalIncomeDesignation = percentCombo(fraIncAvg, "cboFederalIncomeDesignation");
    averaging->addWidget(caption(fraIncAvg, QStringLiteral("Federal Income Designation:")));
    averaging->addWidget(cboFederalIncomeDesignation);
    averaging->addWidget(caption(fraIncAvg, QStringLiteral("%")));
    averaging->addStretch();
    // The set-aside label starts hidden in column 2 of row 2, next to the designation row, with
    // the help button after it.
    fraSetSetAsideType = named(new QGroupBox(frame), QStringLiteral("fraSetSetAsideType"));
    fraSetSetAsideType->setFlat(true);
    auto* setAside = new QHBoxLayout(fraSetSetAsideType);
    setAside->setContentsMargins(0, 0, 0, 0);
    lblFedIncDesignationType = named(new QLabel(QStringLiteral("Using Income Averaging"), fraSetSetAsideType),
                                     QStringLiteral("lblFedIncDesignationType"));
    setAside->addWidget(lblFedIncDesignationType);
    fraSetSetAsideType->setVisible(false);
    cmdSetAsideHelp[0] = smallButton(frame, QStringLiteral("cmdSetAsideHelp[0]"), QStringLiteral("?"));
    grid->addWidget(fraIncAvg, 2, 0, 1, 2);
    grid->addWidget(fraSetSetAsideType, 2, 2);
    grid->addWidget(cmdSetAsideHelp[0], 2, 3);

    // The 60% and 50% boxes are grouped in a hidden flat frame spanning all four columns of row 3.
    fra5060 = named(new QGroupBox(frame), QStringLiteral("fra5060"));
    fra5060->setFlat(true);
    auto* restriction = new QHBoxLayout(fra5060);
    restriction->setContentsMargins(0, 0, 0, 0);
    restriction->addWidget(caption(fra5060, QStringLiteral("H\\Hold Meets Federal Income Restriction at:")));
    const std::array<QString, 2> percents{QStringLiteral("60%"), QStringLiteral("50%")};
    for (int i = 0; i < 2; ++i) {
        chkIncomeRestriction[i] = named(new QCheckBox(percents[i], fra5060), indexed("chkIncomeRestriction", i));
        chkIncomeRestriction[i]->setEnabled(false);  // shown from the record, never typed
        restriction->addWidget(chkIncomeRestriction[i]);
    }
    restriction->addStretch();
    fra5060->setVisible(false);
    grid->addWidget(fra5060, 3, 0, 1, 4);

    lblDeeperRestriction = named(new QLabel(QStringLiteral("Deeper LIHTC Targeting Income Restriction:"), frame),
                                 QStringLiteral("lblDeeperRestriction"));
    cboFedIncomeSkew = percentCombo(frame, "cboFedIncomeSkew");
    lblFedIncomeSkewPercent = named(new QLabel(QStringLiteral("%"), frame), QStringLiteral("lblFedIncomeSkewPercent"));
    auto* deeper = new QHBoxLayout;
    deeper->addWidget(cboFedIncomeSkew);
    deeper->addWidget(lblFedIncomeSkewPercent);
    deeper->addStretch();
    grid->addWidget(lblDeeperRestriction, 4, 0);
    grid->addLayout(deeper, 4, 1);
    // The cover is created after the deeper-restriction controls and spans all of row 4, so when
    // shown it hides the label, combo and "%".
    fraHideDeeperSkew = coverFrame(frame, QStringLiteral("fraHideDeeperSkew"), {});
    grid->addWidget(fraHideDeeperSkew, 4, 0, 1, 4);

    // The calculated 140% value is a sunken label, not a box, and is given the income limit box's
    // width so the two line up.
    lbl140 = named(new QLabel(frame), QStringLiteral("lbl140"));
    lbl140->setFrameShape(QFrame::Panel);
    lbl140->setFrameShadow(QFrame::Sunken);
    lbl140->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl140->setMinimumWidth(txtIncomeLimit->minimumWidth());
    fraRecertOnlyYesNo =
        named(new QGroupBox(QStringLiteral("Recertification Only"), frame), QStringLiteral("fraRecertOnlyYesNo"));
    auto* answer = new QHBoxLayout(fraRecertOnlyYesNo);
    // Yes and No sit in a row of their own, so this pair is exclusive apart from every other
    // option on the page.
    answer->addWidget(optionRow(opt140, fraRecertOnlyYesNo, "opt140", {QStringLiteral("Yes"), QStringLiteral("No")}));
    fraRecertOnlyYesNo->setEnabled(false);  // only the program answers
    // txtExceeds140 is created hidden and never placed in the grid.
    txtExceeds140 = named(new QLineEdit(frame), QStringLiteral("txtExceeds140"));
    txtExceeds140->setVisible(false);
    grid->addWidget(caption(frame, QStringLiteral("(Calculated)\nCurrent Income Limit x 140%:")), 5, 0);
    grid->addWidget(lbl140, 5, 1);
    grid->addWidget(caption(frame, QStringLiteral("Household Income exceeds\n140% at recertification:")), 6, 0);
    grid->addWidget(fraRecertOnlyYesNo, 6, 1, 1, 3);
    // The first 140% cover spans rows 5 and 6, the calculated limit and the recertification
    // answer.
    fraHide140Rule[0] =
        coverFrame(frame, indexed("fraHide140Rule", 0), QStringLiteral("140% Calculation Not Required"));
    grid->addWidget(fraHide140Rule[0], 5, 0, 2, 4);

    txtIncomeAtMoveIn = sectionBox(frame, "txtIncomeAtMoveIn", 11);
    txtHHSizeAtMoveIn = sectionBox(frame, "txtHHSizeAtMoveIn", 3, Qt::AlignCenter);
    grid->addWidget(caption(frame, QStringLiteral("H\\H Income at Move-in (0 if none) $:")), 7, 0);
    grid->addWidget(txtIncomeAtMoveIn, 7, 1);
    grid->addWidget(caption(frame, QStringLiteral("Household Size at Move-in (0 if none):")), 8, 0);
    grid->addWidget(txtHHSizeAtMoveIn, 8, 1);
    // The second cover spans rows 7 and 8, the move-in income and household size.
    fraHide140Rule[1] = coverFrame(frame, indexed("fraHide140Rule", 1),
                                   QStringLiteral("Household Income and Size at Move-In are Not Required"));
    grid->addWidget(fraHide140Rule[1], 7, 0, 2, 4);
    // Column 2 takes the spare width and row 9 the spare height, keeping the rows packed at the
    // top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(9, 1);
    return frame;
}

QGroupBox* frmUnitsCAEvent::buildRentFrame(QWidget* parent) {
    // row counts grid rows as they are filled, so the layout below follows the order of the code.
    auto* frame = named(new QGroupBox(QStringLiteral(" VI. Rent"), parent), QStringLiteral("fraRent"));
    auto* grid = new QGridLayout(frame);
    txtRent = sectionBox(frame, "txtRent", 9);
    txtUtility = sectionBox(frame, "txtUtility", 9);
    txtNonOptional = sectionBox(frame, "txtNonOptional", 9);
    txtGrossRent = sectionBox(frame, "txtGrossRent", 9);
    txtRentLimit = sectionBox(frame, "txtRentLimit", 9);
    txtFedRentAssist = sectionBox(frame, "txtFedRentAssist", 9);
    txtOtherNonFedRentAssist = sectionBox(frame, "txtOtherNonFedRentAssist", 9);
    txtRentTotalAssistance = sectionBox(frame, "txtRentTotalAssistance", 9);
    // The four amounts fill rows 0 to 3; gross rent is the sum that txtRentPart_LostFocus writes.
    const std::array<std::pair<const char*, QLineEdit*>, 4> amounts{{
        {"Tenant Paid Monthly Rent $:", txtRent},
        {"Monthly Utility Allowance: (0 if none) $:", txtUtility},
        {"Other non-optional charges: (0 if none) $:", txtNonOptional},
        {"Gross Monthly Unit Rent: = $:", txtGrossRent},
    }};
    int row = 0;
    for (const auto& [text, box] : amounts) {
        grid->addWidget(caption(frame, QLatin1String(text)), row, 0);
        grid->addWidget(box, row++, 1);
    }

    auto* designation = new QHBoxLayout;
    // This sunken label echoes cboFederalIncomeDesignation and is never typed in; it fits "000"
    // plus 8 pixels.
    lblRentDesignation = named(new QLabel(frame), QStringLiteral("lblRentDesignation"));
    lblRentDesignation->setFrameShape(QFrame::Panel);
    lblRentDesignation->setFrameShadow(QFrame::Sunken);
    lblRentDesignation->setMinimumWidth(lblRentDesignation->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    designation->addWidget(lblRentDesignation);
    designation->addWidget(caption(frame, QStringLiteral("%")));
    lblFedRentSkew[0] =
        named(new QLabel(QStringLiteral("Deeper non-Fed Restriction:"), frame), QStringLiteral("lblFedRentSkew[0]"));
    cboFedRentSkew = percentCombo(frame, "cboFedRentSkew");
    lblFedRentSkew[1] = named(new QLabel(QStringLiteral("%"), frame), QStringLiteral("lblFedRentSkew[1]"));
    cmdSetAsideHelp[1] = smallButton(frame, QStringLiteral("cmdSetAsideHelp[1]"), QStringLiteral("?"));
    // The deeper non-federal restriction controls share the designation's row after its "%".
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblFedRentSkew[0], cboFedRentSkew, lblFedRentSkew[1], cmdSetAsideHelp[1]}) {
        designation->addWidget(control);
    }
    designation->addStretch();
    grid->addWidget(caption(frame, QStringLiteral("Federal Rent Restriction:")), row, 0);
    grid->addLayout(designation, row++, 1, 1, 2);
    grid->addWidget(caption(frame, QStringLiteral("Current LIHTC Rent Limit $:")), row, 0);
    grid->addWidget(txtRentLimit, row++, 1);
    grid->addWidget(caption(frame, QStringLiteral("Federal Rent Assist (0 if none) $:")), row, 0);
    grid->addWidget(txtFedRentAssist, row++, 1);

    // The source code lives in a hidden read-only box. Its description box, spanning three
    // columns, is what the user sees.
    txtSourceOfFedRentAssist = named(new QLineEdit(frame), QStringLiteral("txtSourceOfFedRentAssist"));
    txtSourceOfFedRentAssist->setReadOnly(true);
    txtSourceOfFedRentAssist->setVisible(false);
    txtSourceOfFedRentAssistDescription =
        named(new QLineEdit(frame), QStringLiteral("txtSourceOfFedRentAssistDescription"));
    txtSourceOfFedRentAssistDescription->setAlignment(Qt::AlignCenter);
    grid->addWidget(txtSourceOfFedRentAssistDescription, row++, 0, 1, 3);
    auto* sourceButtons = new QHBoxLayout;
    cmdSourceOfFedRentAssist[0] = named(new QPushButton(QStringLiteral("Set Source of Fed Assist"), frame),
                                        QStringLiteral("cmdSourceOfFedRentAssist[0]"));
    cmdSourceOfFedRentAssist[0]->setAutoDefault(false);
    cmdClearSubsidyType =
        named(new QPushButton(QStringLiteral("Clear Assist"), frame), QStringLiteral("cmdClearSubsidyType"));
    cmdClearSubsidyType->setAutoDefault(false);
    cmdClearSubsidyType->setToolTip(QStringLiteral("Clear SOURCE OF FED ASSISTANCE"));
    sourceButtons->addWidget(cmdSourceOfFedRentAssist[0]);
    sourceButtons->addWidget(cmdClearSubsidyType);
    sourceButtons->addStretch();
    // The set-source and clear buttons take their own full-width row beneath the description.
    grid->addLayout(sourceButtons, row++, 0, 1, 3);
    grid->addWidget(caption(frame, QStringLiteral("Non-Fed Rent Assist (0 if none) $:")), row, 0);
    grid->addWidget(txtOtherNonFedRentAssist, row++, 1);
    grid->addWidget(caption(frame, QStringLiteral("Total Rent Assist: = $:")), row, 0);
    grid->addWidget(txtRentTotalAssistance, row++, 1);
    grid->setColumnStretch(2, 1);
    // The stretch goes to the first unused row, whatever number row has reached.
    grid->setRowStretch(row, 1);
    return frame;
}

void frmUnitsCAEvent::buildStudentProgramsPage(QWidget* page) {
    auto* content = new QWidget(page);
    auto* columns = new QGridLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    // The student frame goes in column 0 and the program frame in column 1.
    fraStudentStatus = buildStudentFrame(content);
    // buildProgramFrame also makes the Hawaii frames through buildHawaiiFrames, so fraHI_Only[1]
    // exists by the time it is placed below.
    fraProgramType = buildProgramFrame(content);
    // This hiding frame takes the program frame's cell and is created after it, so it lies above
    // Part VIII when shown.
    fraHideProgramType =
        named(new QGroupBox(QStringLiteral(" Part VIII. Program Type"), content), QStringLiteral("fraHideProgramType"));
    auto* hidden = new QVBoxLayout(fraHideProgramType);
    lblNotRequired[1] =
        named(new QLabel(QStringLiteral("Program Type not required for THIF Ceritification"), fraHideProgramType),
              QStringLiteral("lblNotRequired[1]"));
    lblNotRequired[1]->setAlignment(Qt::AlignCenter);
    hidden->addWidget(lblNotRequired[1]);
    // shpCircle_2[4] must already exist; it is moved into the hiding frame and centred under the
    // notice.
    shpCircle_2[4]->setParent(fraHideProgramType);
    hidden->addWidget(shpCircle_2[4], 0, Qt::AlignHCenter);
    fraHideProgramType->setVisible(false);

    columns->addWidget(fraStudentStatus, 0, 0);
    columns->addWidget(fraProgramType, 0, 1);
    columns->addWidget(fraHideProgramType, 0, 1);
    // The Hawaii notes frame sits under Part VII, in the left column of row 1.
    columns->addWidget(fraHI_Only[1], 1, 0);
    columns->setColumnStretch(1, 1);
    page->layout()->addWidget(content);
}

QGroupBox* frmUnitsCAEvent::buildStudentFrame(QWidget* parent) {
    auto* frame =
        named(new QGroupBox(QStringLiteral(" Part VII. Student Status"), parent), QStringLiteral("fraStudentStatus"));
    auto* column = new QVBoxLayout(frame);
    auto* answer = new QHBoxLayout;
    answer->addWidget(caption(frame, QStringLiteral("Are All Occupants F/Time Students?")));
    // Yes and No share the Part VII frame as parent. The explanations have a parent of their own,
    // so picking an explanation leaves the answer alone.
    for (int i = 0; i < 2; ++i) {
        optStudent[i] = named(new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), frame),
                              indexed("optStudent", i));
        answer->addWidget(optStudent[i]);
    }
    // Clear button 1 is the student-answer case of cmdClearOptionCntrls_Click.
    cmdClearOptionCntrls[1] = smallButton(frame, indexed("cmdClearOptionCntrls", 1), QStringLiteral("X"));
    answer->addWidget(cmdClearOptionCntrls[1]);
    answer->addStretch();
    column->addLayout(answer);
    column->addWidget(caption(frame, QStringLiteral("If yes, Select explanation *")));

    fraStudentExplanation =
        named(new QGroupBox(QStringLiteral("* Student Explanation"), frame), QStringLiteral("fraStudentExplanation"));
    auto* explanations = new QGridLayout(fraStudentExplanation);
    const QStringList captions{QStringLiteral("1 = AFCD / TANF Assistance"), QStringLiteral("2 = Job Training Program"),
                               QStringLiteral("3 = Single Parent/Dep Child"),
                               QStringLiteral("4 =  Married/Joint Return"), QStringLiteral("5 = Former Foster Care")};
    // The five explanations are numbered as optStudentExplanation_Click writes them: index i gives
    // code i + 1, matching the leading number in each caption.
    for (int i = 0; i < 5; ++i) {
        optStudentExplanation[i] =
            named(new QRadioButton(captions[i], fraStudentExplanation), indexed("optStudentExplanation", i));
        explanations->addWidget(optStudentExplanation[i], i, 0);
    }
    // Clear button 2, for the explanations, sits inside the explanation frame, so it is disabled
    // along with it.
    cmdClearOptionCntrls[2] =
        smallButton(fraStudentExplanation, indexed("cmdClearOptionCntrls", 2), QStringLiteral("X"));
    explanations->addWidget(cmdClearOptionCntrls[2], 0, 1, Qt::AlignRight | Qt::AlignTop);
    column->addWidget(fraStudentExplanation);

    auto* code = new QHBoxLayout;
    code->addWidget(caption(frame, QStringLiteral("Student Explanation Code:")));
    lblStudentUseCode = named(new QLabel(frame), QStringLiteral("lblStudentUseCode"));
    lblStudentUseCode->setFrameShape(QFrame::Panel);
    lblStudentUseCode->setFrameShadow(QFrame::Sunken);
    lblStudentUseCode->setMinimumWidth(lblStudentUseCode->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8);
    lblStudentUseCode->setAlignment(Qt::AlignCenter);
    // The label fills its background, so the colours set by colourExplanations show on it.
    lblStudentUseCode->setAutoFillBackground(true);
    code->addWidget(lblStudentUseCode);
    code->addStretch();
    column->addLayout(code);
    // The hidden box keeps the answer's code, "1", "2" or "3", written by the student handlers.
    txtAllStudentHousehold = named(new QLineEdit(frame), QStringLiteral("txtAllStudentHousehold"));
    txtAllStudentHousehold->setVisible(false);
    column->addStretch();
    return frame;
}

QGroupBox* frmUnitsCAEvent::buildProgramFrame(QWidget* parent) {
    auto* frame =
        named(new QGroupBox(QStringLiteral(" Part VIII. Program Type"), parent), QStringLiteral("fraProgramType"));
    auto* grid = new QGridLayout(frame);
    // The Hawaii and other-program frames are made first, because this frame places
    // fraOtherPrograms and fraHI_Only[0] below.
    buildHawaiiFrames(frame);
    auto* instruction = new QLabel(
        QStringLiteral(
            "Mark the program(s) listed below (a. through e.) for which this household's unit will be counted "
            "toward the property's occupancy requirements.  For programs marked, indicate the household's "
            "income status as established by this certification/recertification. Check CDBG, USDA, Other "
            "HUD, National HTF and Other State/Local as appropriate."),
        frame);
    instruction->setWordWrap(true);
    grid->addWidget(instruction, 0, 0, 1, 3);

    const QStringList programs{QStringLiteral("a. Tax Credit"), QStringLiteral("b. HOME"),
                               QStringLiteral("c. Tax Exempt"), QStringLiteral("d. AHDP"),
                               QStringLiteral("e. Other Programs")};
    // The five program boxes take rows 1 to 5, and their indices are the ones
    // chkOtherProgram_Click dispatches on.
    for (int i = 0; i < 5; ++i) {
        chkOtherProgram[i] = named(new QCheckBox(programs[i], frame), indexed("chkOtherProgram", i));
        grid->addWidget(chkOtherProgram[i], i + 1, 0, Qt::AlignTop);
    }
    // The unit type options share the Tax Credit row and a parent of their own, so they exclude
    // only each other.
    fraRAZUnitType = named(new QGroupBox(frame), QStringLiteral("fraRAZUnitType"));
    fraRAZUnitType->setFlat(true);
    auto* unitType = new QHBoxLayout(fraRAZUnitType);
    unitType->setContentsMargins(0, 0, 0, 0);
    lblLowIncome_Status =
        named(new QLabel(QStringLiteral("a. LIHTC Status"), fraRAZUnitType), QStringLiteral("lblLowIncome_Status"));
    unitType->addWidget(lblLowIncome_Status);
    const QStringList unitTypes{QStringLiteral("Tax Credit"), QStringLiteral("Market Rate"),
                                QStringLiteral("Employee")};
    for (int i = 0; i < 3; ++i) {
        optUnitType[i] = named(new QRadioButton(unitTypes[i], fraRAZUnitType), indexed("optUnitType", i));
        unitType->addWidget(optUnitType[i]);
    }
    unitType->addWidget(new QLabel(QStringLiteral("See Part V above."), fraRAZUnitType));
    unitType->addStretch();
    grid->addWidget(fraRAZUnitType, 1, 1);
    // HOME and Tax Exempt have four options each and AHDP three. Each row is its own exclusive
    // group built by optionRow.
    grid->addWidget(optionRow(optHOME, frame, "optHOME",
                              {QStringLiteral(" &< 50% AMGI"), QStringLiteral(" &< 60% AMGI"),
                               QStringLiteral(" &< 80% AMGI"), QStringLiteral("OI**")}),
                    2, 1);
    grid->addWidget(optionRow(optTaxExempt, frame, "optTaxExempt",
                              {QStringLiteral("&< 50% AMGI"), QStringLiteral("&< 60% AMGI"),
                               QStringLiteral("&< 80% AMGI"), QStringLiteral("OI**")}),
                    3, 1);
    grid->addWidget(optionRow(optAHDP, frame, "optAHDP",
                              {QStringLiteral(" &< 50% AMGI"), QStringLiteral("&< 80% AMGI"), QStringLiteral("OI**")}),
                    4, 1);
    // Clear buttons 3 to 6 land in rows 1 to 4, beside Tax Credit, HOME, Tax Exempt and AHDP,
    // matching the cases of cmdClearOptionCntrls_Click.
    for (int i = 3; i <= 6; ++i) {
        cmdClearOptionCntrls[i] = smallButton(frame, indexed("cmdClearOptionCntrls", i), QStringLiteral("X"));
        grid->addWidget(cmdClearOptionCntrls[i], i - 2, 2);
    }

    auto* others = new QGridLayout;
    // The grid shows three rows of datOtherPrograms, the program name and its income status.
    grdOtherPrograms = named(new DataGrid(frame), QStringLiteral("grdOtherPrograms"));
    grdOtherPrograms->setDesignRows(3);
    grdOtherPrograms->bind(datOtherPrograms,
                           {GridColumn{QStringLiteral("NameOfTheProgram"), QStringLiteral("Program"), 170},
                            GridColumn{QStringLiteral("IncomeStatus"), QStringLiteral("%"), 40}});
    others->addWidget(grdOtherPrograms, 0, 0, 3, 1);
    // The cover takes the grid's three cells and is created after the grid, so showing it in
    // chkOtherProgram_Click hides the list.
    fraHideOthrPrgmGrid = coverFrame(frame, QStringLiteral("fraHideOthrPrgmGrid"), {});
    others->addWidget(fraHideOthrPrgmGrid, 0, 0, 3, 1);
    // Add, Edit and X stack beside the grid in rows 0 to 2. chkOtherProgram_Click enables only Add
    // when 'e.' is checked.
    const QStringList buttons{QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("X")};
    for (int i = 0; i < 3; ++i) {
        cmdAddOtherPrgm[i] = named(new QPushButton(buttons[i], frame), indexed("cmdAddOtherPrgm", i));
        cmdAddOtherPrgm[i]->setAutoDefault(false);
        others->addWidget(cmdAddOtherPrgm[i], i, 1);
    }
    // The hidden entry frame for one other program stands to the right of the buttons.
    others->addWidget(fraOtherPrograms, 0, 2, 3, 1);
    others->setColumnStretch(3, 1);
    grid->addLayout(others, 5, 1, 1, 2);

    auto* further = new QHBoxLayout;
    const QStringList furtherCaptions{QStringLiteral("CDBG"), QStringLiteral("Other HUD"),
                                      QStringLiteral("National HTF"), QStringLiteral("USDA"),
                                      QStringLiteral("Other State and/or Local")};
    // chkOtherPrograms, plural, are the five further program boxes, separate from the
    // chkOtherProgram boxes a. to e.
    for (int i = 0; i < 5; ++i) {
        chkOtherPrograms[i] = named(new QCheckBox(furtherCaptions[i], frame), indexed("chkOtherPrograms", i));
        further->addWidget(chkOtherPrograms[i]);
    }
    further->addStretch();
    grid->addLayout(further, 6, 0, 1, 3);
    // The HI Bond/RHTF row sits hidden under the further programs.
    grid->addWidget(fraHI_Only[0], 7, 0, 1, 3);
    auto* note =
        new QLabel(QStringLiteral("**  Upon recert, H/Hold was determined over-income (OI) according to eligibility "
                                  "requirements of the program(s)."),
                   frame);
    note->setWordWrap(true);
    grid->addWidget(note, 8, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(9, 1);
    return frame;
}

// The Hawaii frames and the entry of an other program stand on tab 2: its builder makes them, and
// the window's later call finds them made.
void frmUnitsCAEvent::buildHawaiiFrames(QWidget* window) {
    // A non-null fraHI_Only[0] means all three frames have been made. The check relies on that
    // member starting null.
    if (fraHI_Only[0] != nullptr) {
        return;
    }
    fraHI_Only[0] = named(new QGroupBox(window), QStringLiteral("fraHI_Only[0]"));
    fraHI_Only[0]->setFlat(true);
    auto* flags = new QHBoxLayout(fraHI_Only[0]);
    flags->setContentsMargins(0, 0, 0, 0);
    // chkOtherProgram_Click sets the HI Bond box (index 0) from 'c. Tax Exempt' when the state is
    // Hawaii.
    chkHI_BondRHTF[0] =
        named(new QCheckBox(QStringLiteral("HI Bond"), fraHI_Only[0]), QStringLiteral("chkHI_BondRHTF[0]"));
    chkHI_BondRHTF[1] =
        named(new QCheckBox(QStringLiteral("HI RHTF"), fraHI_Only[0]), QStringLiteral("chkHI_BondRHTF[1]"));
    flags->addWidget(chkHI_BondRHTF[0]);
    flags->addWidget(chkHI_BondRHTF[1]);
    flags->addStretch();
    fraHI_Only[0]->setVisible(false);

    // The notes tell which Part VIII box carries each Hawaii program.
    fraHI_Only[1] = named(new QGroupBox(QStringLiteral("Hawaii Bond\\RHRF  (Part VIII. Program Type)"), window),
                          QStringLiteral("fraHI_Only[1]"));
    auto* notes = new QVBoxLayout(fraHI_Only[1]);
    notes->addWidget(
        new QLabel(QStringLiteral("RHRF - Check 'e. Other Programs' and set Income Status %"), fraHI_Only[1]));
    notes->addWidget(new QLabel(QStringLiteral("BOND - Check 'c. Tax Exempt' and set Income Status %"), fraHI_Only[1]));
    cmdHelpBondRhtf = named(new QPushButton(QStringLiteral("?"), fraHI_Only[1]), QStringLiteral("cmdHelpBondRhtf"));
    cmdHelpBondRhtf->setAutoDefault(false);
    notes->addWidget(cmdHelpBondRhtf, 0, Qt::AlignLeft);
    fraHI_Only[1]->setVisible(false);

    fraOtherPrograms = named(new QGroupBox(window), QStringLiteral("fraOtherPrograms"));
    auto* entry = new QGridLayout(fraOtherPrograms);
    // The bond/RHTF list is hidden in the entry frame; picking from it fills txtOtherProgramName
    // through cboBOND_RHTF_Click.
    cboBOND_RHTF = named(new QComboBox(fraOtherPrograms), QStringLiteral("cboBOND_RHTF"));
    cboBOND_RHTF->setVisible(false);
    txtOtherProgramName = named(new QLineEdit(fraOtherPrograms), QStringLiteral("txtOtherProgramName"));
    txtOtherProgramStatus = named(new QLineEdit(fraOtherPrograms), QStringLiteral("txtOtherProgramStatus"));
    txtOtherProgramStatus->setAlignment(Qt::AlignCenter);
    // The status box fits four digits plus 12 pixels, followed by a "%" label.
    txtOtherProgramStatus->setMaximumWidth(
        txtOtherProgramStatus->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    entry->addWidget(new QLabel(QStringLiteral("Program Name"), fraOtherPrograms), 0, 0);
    entry->addWidget(txtOtherProgramName, 1, 0);
    entry->addWidget(cboBOND_RHTF, 2, 0);
    entry->addWidget(new QLabel(QStringLiteral("Income Status"), fraOtherPrograms), 0, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(txtOtherProgramStatus);
    status->addWidget(new QLabel(QStringLiteral("%"), fraOtherPrograms));
    entry->addLayout(status, 1, 1);
    fraOtherPrograms->setVisible(false);
}
