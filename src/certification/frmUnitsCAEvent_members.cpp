// The household page (tab 0): the members grid, the member commands, the member's race and
// ethnicity boxes, the occupant count and the notes on the household.
//
// The builder creates every household control the window names (frmUnitsCAEvent.h) in a plain
// arrangement; the procedures below are where the members' rules go.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "certification/frmUnitsCAEvent.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;

void frmUnitsCAEvent::buildHouseholdPage(QWidget* page) {
    fraHouseholdComp = named(new QGroupBox(page), QStringLiteral("fraHouseholdComp"));
    auto* grid = new QGridLayout(fraHouseholdComp);
    grdMembers = named(new DataGrid(fraHouseholdComp), QStringLiteral("grdMembers"));
    grdMembers->setDesignRows(4);
    grdMembers->bind(datMembers, {GridColumn{QStringLiteral("HUD_MemberNumber"), QStringLiteral("#"), 30},
                                  GridColumn{QStringLiteral("LastName"), QStringLiteral("Last Name"), 120},
                                  GridColumn{QStringLiteral("FirstName"), QStringLiteral("First Name"), 120},
                                  GridColumn{QStringLiteral("MiddleInitial"), QStringLiteral("Mid"), 40},
                                  GridColumn{QStringLiteral("Relationship"), QStringLiteral("Relate"), 60},
                                  GridColumn{QStringLiteral("MemberID"), QStringLiteral("SSN (4)"), 60}});
    grid->addWidget(grdMembers, 0, 0, 4, 1);

    const QStringList captions{QStringLiteral("Add a New Member"), QStringLiteral("Edit Member"),
                               QStringLiteral("Delete Member")};
    auto* commands = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmdMember[i] = named(new QPushButton(captions[i], fraHouseholdComp), indexed("cmdMember", i));
        cmdMember[i]->setAutoDefault(false);
        commands->addWidget(cmdMember[i]);
        connect(cmdMember[i], &QPushButton::clicked, this, [this, i] { cmdMember_Click(i); });
    }
    commands->addStretch();
    grid->addLayout(commands, 0, 1, 4, 1);

    fraRace = named(new QGroupBox(QStringLiteral("Race"), fraHouseholdComp), QStringLiteral("fraRace"));
    auto* race = new QGridLayout(fraRace);
    txtRace = named(new QLineEdit(fraRace), QStringLiteral("txtRace"));
    txtRace->setVisible(false);
    for (int i = 1; i <= 16; ++i) {
        chkRace[i] = named(new QCheckBox(QString::number(i), fraRace), indexed("chkRace", i));
        race->addWidget(chkRace[i], (i - 1) / 8, (i - 1) % 8);
    }
    fraEthnicity = named(new QGroupBox(QStringLiteral("Ethnicity"), fraHouseholdComp), QStringLiteral("fraEthnicity"));
    auto* ethnicity = new QHBoxLayout(fraEthnicity);
    txtEthnicity = named(new QLineEdit(fraEthnicity), QStringLiteral("txtEthnicity"));
    txtEthnicity->setVisible(false);
    for (int i = 1; i <= 7; ++i) {
        chkEthnicity[i] = named(new QCheckBox(QString::number(i), fraEthnicity), indexed("chkEthnicity", i));
        ethnicity->addWidget(chkEthnicity[i]);
    }
    txtInvalidRaceCode =
        named(new QLabel(QStringLiteral("Invalid Race Code Provided in XML Import File"), fraHouseholdComp),
              QStringLiteral("txtInvalidRaceCode"));
    txtInvalidRaceCode->setVisible(false);
    grid->addWidget(fraRace, 4, 0, 1, 2);
    grid->addWidget(fraEthnicity, 5, 0, 1, 2);
    grid->addWidget(txtInvalidRaceCode, 6, 0, 1, 2);

    auto* occupants = new QHBoxLayout;
    txtNumOccs = named(new QLineEdit(fraHouseholdComp), QStringLiteral("txtNumOccs"));
    txtNumOccs->setReadOnly(true);
    txtNumOccs->setMaximumWidth(txtNumOccs->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    cmdOccupancyHelp =
        named(new QPushButton(QStringLiteral("?"), fraHouseholdComp), QStringLiteral("cmdOccupancyHelp"));
    cmdOccupancyHelp->setAutoDefault(false);
    connect(cmdOccupancyHelp, &QPushButton::clicked, this, [this] { cmdOccupancyHelp_Click(); });
    occupants->addWidget(new QLabel(QStringLiteral("Num Occupants:"), fraHouseholdComp));
    occupants->addWidget(txtNumOccs);
    occupants->addWidget(cmdOccupancyHelp);
    occupants->addStretch();
    lblMissingHudMemberData =
        named(new QLabel(QStringLiteral("MISSING  HUD  HOUSEHOLD  MEMBER  INFORMATION"), fraHouseholdComp),
              QStringLiteral("lblMissingHudMemberData"));
    lblMissingHudMemberData->setVisible(false);
    occupants->addWidget(lblMissingHudMemberData);
    grid->addLayout(occupants, 7, 0, 1, 2);

    picMemberNotice = named(new QWidget(fraHouseholdComp), QStringLiteral("picMemberNotice"));
    auto* notes = new QVBoxLayout(picMemberNotice);
    lblOccupantNotice[0] =
        named(new QLabel(QStringLiteral(" For 2014 TICs and beyond you must include all household members for the Tax "
                                        "Credit Occupancy count to be correct. "),
                         picMemberNotice),
              QStringLiteral("lblOccupantNotice[0]"));
    lblOccupantNotice[1] = named(
        new QLabel(QStringLiteral("HUD requires that Live-in Caretakers be added to the household though they are "
                                  "not included in the Occupancy count."),
                   picMemberNotice),
        QStringLiteral("lblOccupantNotice[1]"));
    for (QLabel* note : lblOccupantNotice) {
        note->setWordWrap(true);
        notes->addWidget(note);
    }
    grid->addWidget(picMemberNotice, 8, 0, 1, 2);

    fraHideMemberGrid = named(new QGroupBox(fraHouseholdComp), QStringLiteral("fraHideMemberGrid"));
    fraHideMemberGrid->setVisible(false);
    cmdHelp[3] = named(new QPushButton(QStringLiteral("Member Help"), fraHouseholdComp), QStringLiteral("cmdHelp[3]"));
    cmdHelp[3]->setAutoDefault(false);
    cmdHelp[3]->setToolTip(QStringLiteral("View/Print Member Help"));
    commands->addWidget(cmdHelp[3]);
    page->layout()->addWidget(fraHouseholdComp);
    grdMembers->onDblClick = [this] { grdMembers_DblClick(); };
}

// ---- procedures of the household ---------------------------------------------------------------

void frmUnitsCAEvent::mRowColChange_Member() {}

void frmUnitsCAEvent::mRowColChange_Member_CA() {}

void frmUnitsCAEvent::mMembersRowLoaded() {}

void frmUnitsCAEvent::mMembersRowLoaded_CA() {}

void frmUnitsCAEvent::cmdMember_Click(int) {}

void frmUnitsCAEvent::grdMembers_DblClick() {
    if (state_.command(1) == tic::TicCommand::Edit) {
        cmdEditCert_Click(1);
    }
}
