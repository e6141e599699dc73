// The household page (tab 0): the members grid with its rows dressed for display and the members
// lacking HUD-requested data marked, the member's race and ethnicity boxes, the member commands,
// the occupant count and the notes on the household.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudbars.h"
#include "certification/markershape_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;

namespace {

// Columns of grdMembers, by index.
enum MemberColumn : int {
    // Each value must equal that column's position in memberColumns, since formatMemberRow writes
    // cells by these indexes.
    mcSortOrder = 0,
    mcHUD = 1,
    mcNumber = 2,
    mcLastName = 3,
    mcFirstName = 4,
    mcMiddle = 5,
    mcRelate = 6,
    mcBirth = 7,
    mcRace = 8,
    mcStudent = 9,
    mcMemberID = 10,
    mcEthnicity = 11,
    mcDisabled = 12,
    mcRelateCode = 13,
    mcStudentCode = 14,
    mcEthnicityCode = 15,
    mcDisabledCode = 16,
    mcHUDMissing = 17,
};

// There is one entry per MemberColumn, in the same order. FullTimeStudent feeds column 9, whose
// text formatMemberRow replaces with words, and also column 14, which keeps the code.
// DateOfBirth's text is replaced the same way. Relate, Disabled and HUD have no field, and
// formatMemberRow writes their text.
std::vector<GridColumn> memberColumns() {
    return {
        GridColumn{QString(), QStringLiteral("HH/Mbr"), 40, false},
        GridColumn{QString(), QStringLiteral("HUD"), 34},
        GridColumn{QStringLiteral("HUD_MemberNumber"), QStringLiteral("#"), 26},
        GridColumn{QStringLiteral("LastName"), QStringLiteral("Last Name"), 120},
        GridColumn{QStringLiteral("FirstName"), QStringLiteral("First Name"), 110},
        GridColumn{QStringLiteral("MiddleInitial"), QStringLiteral("Mid"), 32},
        GridColumn{QString(), QStringLiteral("Relate"), 140},  // "Other Family Member" whole
        GridColumn{QStringLiteral("DateOfBirth"), QStringLiteral("DOB"), 66},
        GridColumn{QString(), QStringLiteral("Race"), 60, false},
        GridColumn{QStringLiteral("FullTimeStudent"), QStringLiteral("F/TStudent"), 70},
        GridColumn{QStringLiteral("MemberID"), QStringLiteral("SSN (4)"), 56},
        GridColumn{QString(), QStringLiteral("Ethnicity"), 60, false},
        GridColumn{QString(), QStringLiteral("Disabled"), 120},  // "3-Did not respond" whole
        GridColumn{QStringLiteral("Relationship"), QStringLiteral("RelateCode"), 40, false},
        GridColumn{QStringLiteral("FullTimeStudent"), QStringLiteral("FTStuCode"), 40, false},
        GridColumn{QStringLiteral("Ethnicity"), QStringLiteral("EthnicityCode"), 40, false},
        GridColumn{QStringLiteral("Disabled"), QStringLiteral("DisabledCode"), 40, false},
        GridColumn{QStringLiteral("HUDMissingData"), QStringLiteral("HUDMissingData"), 40, false},
    };
}

// The grid registers this style name with the HUD-requested colour in buildHouseholdPage, and
// markMissing applies it by name.
const QString kMemberBlueStyle = QStringLiteral("Blue");

// A cell of a missing item: light blue, and "X" where `mark`.
void markMissing(RowLoadedContext& row, int column, bool missing, bool mark = true) {
    // A cell that is not missing is left untouched. Nothing here clears a style, so the blue on a
    // row comes only from its current formatting.
    if (missing) {
        row.setStyle(column, kMemberBlueStyle);
        if (mark) {
            row.setText(column, QStringLiteral("X"));
        }
    }
}

// The boxes show the member's codes; the user does not tick them here.
QCheckBox* shownBox(QWidget* parent, const QString& caption, const QString& name) {
    // The box ignores the mouse and never takes focus, so only code, through showBoxGroup, changes
    // what it shows.
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

void frmUnitsCAEvent::buildHouseholdPage(QWidget* page) {
    fraHouseholdComp = named(new QGroupBox(QStringLiteral("Part II. Household Composition"), page),
                             QStringLiteral("fraHouseholdComp"));
    auto* grid = new QGridLayout(fraHouseholdComp);
    grdMembers = named(new DataGrid(fraHouseholdComp), QStringLiteral("grdMembers"));
    // Four design rows set the grid's starting height in the layout.
    grdMembers->setDesignRows(4);
    grdMembers->bind(datMembers, memberColumns());
    grdMembers->setStyleSet(kMemberBlueStyle, entryfields::hudRequestedColour());
    grdMembers->setStyleSet(QStringLiteral("HighLight"), palette().color(QPalette::Highlight));
    grid->addWidget(grdMembers, 0, 0, 4, 1);
    // This frame shares the grid's cell and fills its own background, so showing it covers the
    // members grid. It starts hidden.
    fraHideMemberGrid = named(new QGroupBox(fraHouseholdComp), QStringLiteral("fraHideMemberGrid"));
    fraHideMemberGrid->setAutoFillBackground(true);
    fraHideMemberGrid->setVisible(false);
    grid->addWidget(fraHideMemberGrid, 0, 0, 4, 1);

    const QStringList captions{QStringLiteral("Add a New Member"), QStringLiteral("Edit Member"),
                               QStringLiteral("Delete Member")};
    const QStringList tips{QStringLiteral("Click to ADD a NEW Member"),
                           QStringLiteral("Click to EDIT the selected Member"),
                           QStringLiteral("Click to DELETE the selected Member")};
    auto* commands = new QVBoxLayout;
    // Each button passes its index (0 add, 1 edit, 2 delete) to cmdMember_Click.
    for (int i = 0; i < 3; ++i) {
        cmdMember[i] = named(new QPushButton(captions[i], fraHouseholdComp), indexed("cmdMember", i));
        cmdMember[i]->setAutoDefault(false);
        cmdMember[i]->setToolTip(tips[i]);
        commands->addWidget(cmdMember[i]);
        connect(cmdMember[i], &QPushButton::clicked, this, [this, i] { cmdMember_Click(i); });
    }
    commands->addStretch();
    grid->addLayout(commands, 0, 1, 4, 1);

    fraRace = named(new QGroupBox(fraHouseholdComp), QStringLiteral("fraRace"));
    auto* race = new QGridLayout(fraRace);
    txtRace = named(new QLineEdit(QStringLiteral(" Race"), fraRace), QStringLiteral("txtRace"));
    txtRace->setReadOnly(true);
    txtRace->setFocusPolicy(Qt::NoFocus);
    txtRace->setFrame(false);
    race->addWidget(txtRace, 0, 0, 1, 4);
    const QStringList races{QStringLiteral("White"),
                            QStringLiteral("Black/African Amer"),
                            QStringLiteral("Amer Ind/Alaskan"),
                            QStringLiteral("Asian Indian"),
                            QStringLiteral("Chinese"),
                            QStringLiteral("Filipino"),
                            QStringLiteral("Japanese"),
                            QStringLiteral("Korean"),
                            QStringLiteral("Vietnamese"),
                            QStringLiteral("Asian Other"),
                            QStringLiteral("Native Hawaiian"),
                            QStringLiteral("Guamanian or Chamarro"),
                            QStringLiteral("Samoan"),
                            QStringLiteral("Pacific  Islander Other"),
                            QStringLiteral("Other"),
                            QStringLiteral("Did Not Respond")};
    // Race boxes use indexes 1 to 16, and chkRace[0] is never created, which is why the box
    // helpers start at 1. Four go to a row: i=6 gives row 1+5/4=2, column 5%4=1.
    for (int i = 1; i <= 16; ++i) {
        chkRace[i] = shownBox(fraRace, races[i - 1], indexed("chkRace", i));
        race->addWidget(chkRace[i], 1 + (i - 1) / 4, (i - 1) % 4);
    }
    txtInvalidRaceCode = named(new QLabel(QStringLiteral("Invalid Race Code Provided in XML Import File"), fraRace),
                               QStringLiteral("txtInvalidRaceCode"));
    txtInvalidRaceCode->setVisible(false);
    race->addWidget(txtInvalidRaceCode, 5, 0, 1, 4);

    fraEthnicity = named(new QGroupBox(fraHouseholdComp), QStringLiteral("fraEthnicity"));
    auto* ethnicity = new QGridLayout(fraEthnicity);
    txtEthnicity = named(new QLineEdit(QStringLiteral(" Ethnicity"), fraEthnicity), QStringLiteral("txtEthnicity"));
    txtEthnicity->setReadOnly(true);
    txtEthnicity->setFocusPolicy(Qt::NoFocus);
    txtEthnicity->setFrame(false);
    ethnicity->addWidget(txtEthnicity, 0, 0, 1, 2);
    const QStringList ethnicities{QStringLiteral("Hisp/Latino"),         QStringLiteral("Not Hisp/Latino"),
                                  QStringLiteral("Puerto Rican"),        QStringLiteral("Cuban"),
                                  QStringLiteral("Mex, Mex Amer, Chic"), QStringLiteral("Other Hisp/ Lat/Spanish Orig"),
                                  QStringLiteral("Did Not Respond")};
    // Ethnicity boxes fill two to a row from index 1. For example i=7 lands at row 1+6/2=4, column
    // 0.
    for (int i = 1; i <= 7; ++i) {
        chkEthnicity[i] = shownBox(fraEthnicity, ethnicities[i - 1], indexed("chkEthnicity", i));
        ethnicity->addWidget(chkEthnicity[i], 1 + (i - 1) / 2, (i - 1) % 2);
    }
    grid->addWidget(fraRace, 4, 0);
    grid->addWidget(fraEthnicity, 4, 1);

    auto* occupants = new QHBoxLayout;
    txtNumOccs = named(new QLineEdit(fraHouseholdComp), QStringLiteral("txtNumOccs"));
    txtNumOccs->setReadOnly(true);
    txtNumOccs->setAlignment(Qt::AlignCenter);
    // The box is kept to the width of four zeros plus 12 pixels.
    txtNumOccs->setMaximumWidth(txtNumOccs->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    cmdOccupancyHelp =
        named(new QPushButton(QStringLiteral("?"), fraHouseholdComp), QStringLiteral("cmdOccupancyHelp"));
    cmdOccupancyHelp->setAutoDefault(false);
    connect(cmdOccupancyHelp, &QPushButton::clicked, this, [this] { cmdOccupancyHelp_Click(); });
    occupants->addWidget(new QLabel(QStringLiteral("Num Occupants:"), fraHouseholdComp));
    occupants->addWidget(txtNumOccs);
    occupants->addWidget(cmdOccupancyHelp);
    lblMissingHudMemberData =
        named(new QLabel(QStringLiteral("MISSING  HUD  HOUSEHOLD  MEMBER  INFORMATION"), fraHouseholdComp),
              QStringLiteral("lblMissingHudMemberData"));
    lblMissingHudMemberData->setAutoFillBackground(true);
    entryfields::setBackColour(lblMissingHudMemberData, entryfields::hudRequestedColour());
    // The notice starts hidden. listHouseholdChecks, markMemberOfTheYear or showMemberDetail shows
    // it later.
    lblMissingHudMemberData->setVisible(false);
    occupants->addWidget(lblMissingHudMemberData);
    occupants->addStretch();
    grid->addLayout(occupants, 5, 0, 1, 2);

    picMemberNotice = named(new QWidget(fraHouseholdComp), QStringLiteral("picMemberNotice"));
    auto* notes = new QVBoxLayout(picMemberNotice);
    notes->setContentsMargins(0, 0, 0, 0);
    lblOccupantNotice[0] =
        named(new QLabel(QStringLiteral(" For 2014 TICs and beyond you must include all household "
                                        "members for the Tax Credit Occupancy count to be correct. "),
                         picMemberNotice),
              QStringLiteral("lblOccupantNotice[0]"));
    lblOccupantNotice[1] = named(
        new QLabel(QStringLiteral("HUD requires that Live-in Caretakers be added to the household though they are "
                                  "not included in the Occupancy count."),
                   picMemberNotice),
        QStringLiteral("lblOccupantNotice[1]"));
    // lblOccupantNotice holds the two notes, and each wraps inside picMemberNotice.
    for (QLabel* note : lblOccupantNotice) {
        note->setWordWrap(true);
        notes->addWidget(note);
    }
    grid->addWidget(picMemberNotice, 6, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    // Member Help joins the command column after the stretch, so it sits below the empty space, at
    // the column's foot.
    cmdHelp[3] = named(new QPushButton(QStringLiteral("Member Help"), fraHouseholdComp), QStringLiteral("cmdHelp[3]"));
    cmdHelp[3]->setAutoDefault(false);
    cmdHelp[3]->setToolTip(QStringLiteral("View/Print Member Help"));
    commands->addWidget(cmdHelp[3]);
    // The page must already have a layout, and the whole Part II frame goes into it.
    page->layout()->addWidget(fraHouseholdComp);
}

// Must run after buildHouseholdPage, which creates grdMembers, and after grdOtherPrograms exists.
void frmUnitsCAEvent::connectHouseholdHandlers() {
    // Every row the grid loads passes through formatMemberRow, including rows redrawn by
    // reformat().
    grdMembers->records().setRowLoaded([this](RowLoadedContext& row) { formatMemberRow(row); });
    grdMembers->onRowColChange = [this](int, int) { grdMembers_RowColChange(); };
    grdMembers->onDblClick = [this] { grdMembers_DblClick(); };
    // Neither grid asks its own question before a row goes.
    grdMembers->onBeforeDelete = [](bool&, bool& dispPromptMsg) { dispPromptMsg = false; };
    grdOtherPrograms->onBeforeDelete = [](bool&, bool& dispPromptMsg) { dispPromptMsg = false; };
}

// ---- the rows of the members grid ------------------------------------------------------------------------

// A member row in words, its missing HUD-requested items marked when the household is checked.
void frmUnitsCAEvent::formatMemberRow(RowLoadedContext& row) {
    // The verdicts use memberLookups_ and memberChecksApply_ as listHouseholdChecks last left
    // them. That method calls reformat() after changing them, so the rows catch up.
    const tic::MemberMarks marks =
        tic::checkMember(tic::memberRowOf([&row](const QString& field) { return row.value(field); }), memberLookups_,
                         memberChecksApply_);
    row.setText(mcRelate, marks.relationshipText);
    row.setText(mcDisabled, marks.disabledText);
    row.setText(mcStudent, marks.studentText);
    row.setText(mcBirth, marks.dateOfBirthText);
    markMissing(row, mcLastName, marks.lastName);
    markMissing(row, mcFirstName, marks.firstName);
    markMissing(row, mcRelate, marks.relationship);
    markMissing(row, mcBirth, marks.dateOfBirth);
    markMissing(row, mcStudent, marks.student);
    // The SSN cell turns blue but keeps its digits, since marking would overwrite them with "X".
    markMissing(row, mcMemberID, marks.memberID, false);
    markMissing(row, mcDisabled, marks.disabled);
    // The HUD cell is emptied on every load, so its "X" shows only when the test below marks it
    // again.
    row.setText(mcHUD, QString());
    // The member's verdict is the HUD data verification's, race and ethnicity included.
    markMissing(row, mcHUD,
                memberChecksApply_ && membersLacking_.contains(row.value(QStringLiteral("HUD_MemberNumber")).toInt()));
}

// Whether the household shown is checked for HUD-requested data, and the window's marks when a
// member lacks some: they are raised here and taken down only when another certification shows.
void frmUnitsCAEvent::listHouseholdChecks() {
    // The lookups are read again from dbReport on each call, so the row verdicts use the current
    // file.
    memberLookups_ = tic::readMemberLookups(dbReport);
    const bool storedTaxCredit =
        !datUnitEvents.isEmpty() && datUnitEvents.field(QStringLiteral("HUDTaxCredit")).toInt() == 1;
    // The gate takes the stored tax-credit flag or the first other-program tick, the event type's
    // text, gIsHUDEvent and gHawaiiBondRHTF.
    memberChecksApply_ = tic::memberChecksApply(tic::HouseholdCheck{
        storedTaxCredit || chkOtherProgram[0]->isChecked(), dboEventType->currentText(), gIsHUDEvent, gHawaiiBondRHTF});
    const std::optional<tic::HudView> household = tic::storedHudView(dbReport, currentKey());
    membersLacking_.clear();
    // With no stored HUD view, the list is empty and no member counts as lacking.
    for (const int number : household ? tic::membersLackingHudData(*household) : std::vector<int>{}) {
        membersLacking_.insert(number);
    }
    const bool missing = memberChecksApply_ && !membersLacking_.isEmpty();
    // The mark tells of this household: never of one shown before.
    gBldgHighlighted = missing;
    // This only raises the bar colour and the notice. When nothing is missing, it leaves both as
    // they were.
    if (missing) {
        shpHUDBar[0]->setFillColor(entryfields::hudRequestedColour());
        lblMissingHudMemberData->setVisible(true);
    }
    // reformat() reruns formatMemberRow on the loaded rows, which picks up the new membersLacking_
    // and gate.
    grdMembers->records().reformat();
}

// ---- the members list's marks by the year alone -----------------------------------------------------------

void frmUnitsCAEvent::mMembersRowLoaded() { markMemberOfTheYear(false); }

void frmUnitsCAEvent::mMembersRowLoaded_CA() { markMemberOfTheYear(true); }

// The current member judged by the reporting year of the certification, whatever the unit's HUD
// event: a member lacking HUD-requested data raises the window's marks (the notice not in California).
void frmUnitsCAEvent::markMemberOfTheYear(bool caMode) {
    // The gate is checked with the HUD event forced true and the Hawaii flag false, so the unit's
    // own HUD flags play no part here.
    FS_TRAP(QStringLiteral("frmUnitsCAEvent"),
            caMode ? QStringLiteral("Sub mMembersRowLoaded_CA") : QStringLiteral("Sub mMembersRowLoaded"));
    try {
        const bool thisYear = txtEventDate->text().right(4) == gReportingYear;
        const bool storedTaxCredit =
            !datUnitEvents.isEmpty() && datUnitEvents.field(QStringLiteral("HUDTaxCredit")).toInt() == 1;
        const bool gate = tic::memberChecksApply(tic::HouseholdCheck{storedTaxCredit || chkOtherProgram[0]->isChecked(),
                                                                     dboEventType->currentText(), true, false});
        // Nothing happens without a current member, when the gate fails, or when the event date's
        // last four characters differ from gReportingYear.
        if (datMembers.currentRow() < 0 || !gate || !thisYear) {
            return;
        }
        const std::optional<tic::HudView> household = tic::storedHudView(dbReport, currentKey());
        // The stored view is read again on each call, and membersLacking_ is not used.
        const std::vector<int> lacking = household ? tic::membersLackingHudData(*household) : std::vector<int>{};
        const int number = datMembers.field(QStringLiteral("HUD_MemberNumber")).toInt();
        // A match only raises gBldgHighlighted and the bar, and nothing here lowers them for a
        // member with full data.
        if (std::find(lacking.begin(), lacking.end(), number) != lacking.end()) {
            gBldgHighlighted = true;
            shpHUDBar[0]->setFillColor(entryfields::hudRequestedColour());
            // In California mode the notice label is left as it was.
            if (!caMode) {
                lblMissingHudMemberData->setVisible(true);
            }
        }
    } catch (...) {
        fsTrap.error();
    }
}
