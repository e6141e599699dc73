// The member commands of the household page (add, edit, delete) and the members grid's events.
// Every member change reaches the report file at once; the certification's own Save or Cancel
// neither writes nor undoes it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/householdedits.h"
#include "certification/markershape_qt.h"
#include "certification/sectioncontrols_qt.h"
#include "certification/ticmessages.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

namespace {

// Two line-break pairs separate the paragraphs of the message texts below.
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");

// memberAdd shows this message when the form returns with gUnitsCAAddOK false while gEventUpgraded
// is set.
const QString kOccupancyCountText =
    QStringLiteral(
        "By adding a new household member here and now you are updating a TIC that was created prior to "
        "the 2014 data collection cycle.") +
    kTwoBreaks +
    QStringLiteral(
        "Consequently, the occupancy count will now be calculated based on the number of household members "
        "that are included in the current TIC.") +
    kTwoBreaks +
    QStringLiteral(
        "Please make sure that you add all household members, incuding unborn children and Live-in "
        "Caretakers, so the occupancy count is correct.");

const QString kHeadOfHouseholdText =
    QStringLiteral("The 'Head of Household' record cannot be deleted.") + kTwoBreaks +
    QStringLiteral("However, you can edit the record to change information about the Head of Household.") + kTwoBreaks +
    QStringLiteral("Would you like to edit the Head of Household record?");

// The caller sets the g* values before this call. showModal returns only after the member form
// closes.
void showMemberForm(frmUnitsCAEvent& window) {
    frmUnitsCAAdd form(&window);
    ui::showModal(form);
}

}  // namespace

// Index 0 adds a member, 1 edits one and 2 deletes one. The occupants are recounted afterwards
// unless memberDelete returns false. A NoCurrentRecord error ends the click without any message.
void frmUnitsCAEvent::cmdMember_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub cmdMember_Click");
    try {
        bool recount = true;
        if (index == 0) {
            memberAdd();
        } else if (index == 1) {
            memberEdit();
        } else if (index == 2) {
            recount = memberDelete();
        }
        if (recount) {
            countOccupants();
        }
    } catch (const AppError& e) {
        if (e.number == err::NoCurrentRecord) {
            return;
        }
        reportUnavailable(e, fsTrap);
    } catch (...) {
        fsTrap.error();
    }
}

// ---- add ------------------------------------------------------------------------------------------------

void frmUnitsCAEvent::memberAdd() {
    gUnitsCAAddMode = QStringLiteral("MemberNew");
    gEventDate = datUnitEvents.field(QStringLiteral("EventDate"));
    gEventType = datUnitEvents.field(QStringLiteral("EventType")).toString();
    gEventNumber = static_cast<short>(datUnitEvents.field(QStringLiteral("EventNumber")).toInt());
    const bool first = datMembers.isEmpty();
    gNewCertification = first;
    // The first member of a certification becomes head of household with HUD member number 1.
    // Otherwise the number comes from the current members row: with that row's number at 3,
    // gHUDMemberNumber is 3.
    gHeadOfHousehold = first ? 1 : 0;
    gHUDMemberNumber = first ? 1 : static_cast<short>(datMembers.field(QStringLiteral("HUD_MemberNumber")).toInt());
    showMemberForm(*this);
    afterChildWindow();
    // The certification is read again so the members grid shows the member just added.
    mRowColChange_Event();
    if (!gUnitsCAAddOK && gEventUpgraded) {
        // The first member entered here: from now on the household counts its own occupants.
        ui::msgBox(kOccupancyCountText, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Verify Occupancy Count"));
        // The flag is cleared both in memory and in the report file, and the list row is reread.
        // The occupancy message therefore appears only once per certification.
        gEventUpgraded = false;
        tic::clearUpgradedFrom(dbReport, currentKey());
        datUnitEvents.reread();
        gDataChanged = true;
    }
    {
        sectioncontrols::PaintPause pause(grdMembers);
        // If the member found by gMemberID exists, its row becomes the only selected row;
        // otherwise the selection is left as it was.
        if (datMembers.findFirst(QStringLiteral("MemberID"), gMemberID) >= 0) {
            grdMembers->clearSelectedRows();
            grdMembers->addSelectedRow(grdMembers->bookmark());
        }
    }
    showMemberCommands();
}

// ---- edit -----------------------------------------------------------------------------------------------

void frmUnitsCAEvent::memberEdit() {
    gUnitsCAAddMode = QStringLiteral("MemberEdit");
    gNewCertification = false;
    gEventDate = datUnitEvents.field(QStringLiteral("EventDate"));
    gEventType = datUnitEvents.field(QStringLiteral("EventType")).toString();
    gEventNumber = static_cast<short>(datUnitEvents.field(QStringLiteral("EventNumber")).toInt());
    gMemberFirstName = datMembers.field(QStringLiteral("FirstName")).toString();
    gMemberLastName = datMembers.field(QStringLiteral("LastName")).toString();
    gMemberMiddleInitial = datMembers.field(QStringLiteral("MiddleInitial")).toString();
    gMemberID = datMembers.field(QStringLiteral("MemberID")).toString();
    gHeadOfHousehold = static_cast<short>(datMembers.field(QStringLiteral("HeadOfHousehold")).toInt());
    gHUDMemberNumber = static_cast<short>(datMembers.field(QStringLiteral("HUD_MemberNumber")).toInt());
    {
        sectioncontrols::PaintPause pause(grdMembers);
        showMemberForm(*this);
        afterChildWindow();
    }
    // The last four characters of the mm-dd-yyyy text are the year, compared as text with
    // gReportingYear.
    const bool thisYear = txtEventDate->text().right(4) == gReportingYear;
    // When chkOtherProgram[0] is checked, bar 0 turns HUD-coloured only when the building is
    // highlighted and the year matches. Otherwise, a matching year alone is enough.
    if (chkOtherProgram[0]->isChecked()) {
        if (gBldgHighlighted) {
            lblMissingHudMemberData->setVisible(true);
        }
        shpHUDBar[0]->setFillColor(thisYear && gBldgHighlighted ? entryfields::hudRequestedColour()
                                                                : entryfields::buttonFaceColour());
    } else if (thisYear) {
        shpHUDBar[0]->setFillColor(entryfields::hudRequestedColour());
    }
    mRowColChange_Event();
    {
        sectioncontrols::PaintPause pause(grdMembers);
        grdMembers->addSelectedRow(grdMembers->bookmark());
    }
    showMemberCommands();
}

// ---- delete ---------------------------------------------------------------------------------------------

// The head of household stays (its record may be edited instead); any other member goes with its
// race and ethnicity rows, after a question.
bool frmUnitsCAEvent::memberDelete() {
    if (datMembers.isEmpty()) {
        return true;
    }
    // For the head of household, answering Yes opens the edit path, and that nested click does its
    // own recount. Returning false stops cmdMember_Click from counting a second time.
    if (datMembers.field(QStringLiteral("Relationship")).toString() == QLatin1String("H")) {
        if (ui::msgBox(kHeadOfHouseholdText, ui::vbYesNo | ui::vbExclamation, QStringLiteral("Invalid Action")) ==
            ui::vbYes) {
            cmdMember_Click(1);
        }
        return false;
    }
    const QString text = QStringLiteral("Do you want to DELETE the Household Member '") +
                         datMembers.field(QStringLiteral("LastName")).toString() + QStringLiteral(", ") +
                         datMembers.field(QStringLiteral("FirstName")).toString() + QStringLiteral(",'?");
    // Answering No deletes nothing but still returns true, so the occupants are recounted.
    if (ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Action")) != ui::vbYes) {
        return true;
    }
    // The member is identified by the certification's key, its MemberID and its HUD member number.
    const unitentry::MemberKey member{currentKey(), datMembers.field(QStringLiteral("MemberID")).toString(),
                                      static_cast<short>(datMembers.field(QStringLiteral("HUD_MemberNumber")).toInt())};
    // gDataChanged is set only when deleteMember reports success.
    if (tic::deleteMember(dbReport, member)) {
        gDataChanged = true;
    }
    {
        // The certification list does not repaint while the shown certification is reread, and its
        // current row is selected again.
        sectioncontrols::PaintPause pause(grdUnitEvents);
        mRowColChange_Event();
        grdUnitEvents->addSelectedRow(grdUnitEvents->bookmark());
    }
    showMemberCommands();
    return true;
}

// Edit and Delete need a member to work on.
void frmUnitsCAEvent::showMemberCommands() {
    const bool members = grdMembers->rows() > 0;
    cmdMember[0]->setEnabled(true);
    cmdMember[1]->setEnabled(members);
    cmdMember[2]->setEnabled(members);
}

// ---- grid events ----------------------------------------------------------------------------------------

void frmUnitsCAEvent::grdMembers_RowColChange() {
    FS_TRAP("frmUnitsCAEvent", "Sub grdMembers_RowColChange");
    sectioncontrols::PaintPause pause(grdMembers);
    // gCAMode decides which of the two row-change routines fills the member fields.
    gCAMode ? mRowColChange_Member_CA() : mRowColChange_Member();
}

// A double-click opens the certification for entry first, then the member.
void frmUnitsCAEvent::grdMembers_DblClick() {
    // The check compares the button's exact caption, ampersand included. When the button shows any
    // other caption, the certification is not opened again before the member.
    if (cmdEditCert[1]->text() == QLatin1String("&Edit Cert")) {
        cmdEditCert_Click(1);
    }
    if (cmdMember[1]->isEnabled()) {
        cmdMember_Click(1);
    }
}
