// The selected household member's race and ethnicity in the boxes of the household page, in both
// editions (memberdetail.h decides; the window shows).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/memberdetail.h"
#include "certification/memberrows.h"
#include "certification/ticmessages.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

namespace {

// Boxes run from index 1 to N-1, and index 0 is left alone, matching chkRace[1..16] and
// chkEthnicity[1..7]. Ticks and enabled states always follow the group. Keep leaves every colour
// as it was. Blue paints the frame and the boxes in the HUD-requested colour, and any other colour
// paints them button face.
template <std::size_t N>
void showBoxGroup(const tic::BoxGroup<N>& group, std::array<QCheckBox*, N>& boxes,
                  std::initializer_list<QWidget*> frame) {
    for (std::size_t i = 1; i < N; ++i) {
        boxes[i]->setChecked(group.marked[i]);
        boxes[i]->setEnabled(group.enabled[i]);
    }
    if (group.colour == tic::GroupColour::Keep) {
        return;
    }
    const QColor colour =
        group.colour == tic::GroupColour::Blue ? entryfields::hudRequestedColour() : entryfields::buttonFaceColour();
    for (QWidget* control : frame) {
        entryfields::setBackColour(control, colour);
    }
    for (std::size_t i = 1; i < N; ++i) {
        entryfields::setBackColour(boxes[i], colour);
    }
}

// Unlike showBoxGroup, this touches no colour, so boxes keep whatever background the last member
// gave them.
template <std::size_t N>
void clearBoxGroup(std::array<QCheckBox*, N>& boxes) {
    for (std::size_t i = 1; i < N; ++i) {
        boxes[i]->setChecked(false);
        boxes[i]->setEnabled(false);
    }
}

}  // namespace

void frmUnitsCAEvent::mRowColChange_Member() { showMemberDetail(false); }

void frmUnitsCAEvent::mRowColChange_Member_CA() { showMemberDetail(true); }

// Both grid handlers share this method. caMode changes only the trap's name and how the race year
// test in the context is worked out.
void frmUnitsCAEvent::showMemberDetail(bool caMode) {
    FS_TRAP(QStringLiteral("frmUnitsCAEvent"),
            caMode ? QStringLiteral("Sub mRowColChange_Member_CA") : QStringLiteral("Sub mRowColChange_Member"));
    try {
        listHouseholdChecks();
        if (datMembers.isEmpty()) {
            // With no member row, every box from index 1 is unticked and disabled, and the colours
            // stay as they were.
            clearBoxGroup(chkRace);
            clearBoxGroup(chkEthnicity);
            return;
        }
        // gHeadOfHousehold is global and follows the member row that is current whenever this
        // runs.
        gHeadOfHousehold = static_cast<short>(datMembers.field(QStringLiteral("HeadOfHousehold")).toInt());
        const unitentry::MemberKey member{
            currentKey(), datMembers.field(QStringLiteral("MemberID")).toString(),
            static_cast<short>(datMembers.field(QStringLiteral("HUD_MemberNumber")).toInt())};
        const QString eventType =
            datUnitEvents.isEmpty() ? QString() : datUnitEvents.field(QStringLiteral("EventType")).toString();
        const db::Value taxCredit =
            datUnitEvents.isEmpty() ? db::Value() : datUnitEvents.field(QStringLiteral("HUDTaxCredit"));
        tic::MemberDetailContext context;
        context.leaving = leavingType();
        context.hudYear = hudYearTest();
        // In California mode, race counts as this year's only when the last four characters of
        // txtEventDate equal gReportingYear. In the other mode, race takes the same answer as
        // hudYear.
        context.raceHudYear = caMode ? txtEventDate->text().right(4) == gReportingYear : context.hudYear;
        // The gate is set by event type MO or TO, or by a stored HUDTaxCredit other than 1, or by
        // an unticked first other-program box. An empty event list gives a null tax credit, which
        // never sets the gate on its own.
        context.programGate = eventType == QLatin1String("MO") || eventType == QLatin1String("TO") ||
                              (!taxCredit.isNull() && taxCredit.toInt() != 1) || !chkOtherProgram[0]->isChecked();
        context.bldgHighlighted = gBldgHighlighted;
        const tic::MemberDetail detail = tic::memberDetail(unitentry::storedRaceCodes(dbReport, member),
                                                           unitentry::storedEthnicityCodes(dbReport, member), context);
        // The invalid-code label is hidden and its text reset on every row change, and nothing in
        // this method shows it again.
        txtInvalidRaceCode->setVisible(false);
        txtInvalidRaceCode->setText(QStringLiteral("Invalid Race Code(s) Provided in XML File"));
        showBoxGroup(detail.race, chkRace, {fraRace, txtRace});
        showBoxGroup(detail.ethnicity, chkEthnicity, {fraEthnicity, txtEthnicity});
        // Keep leaves the notice as listHouseholdChecks or an earlier call left it. Otherwise the
        // detail alone decides whether it shows.
        if (detail.notice != tic::NoticeShown::Keep) {
            lblMissingHudMemberData->setVisible(detail.notice == tic::NoticeShown::Show);
        }
    } catch (const AppError& e) {
        // A missing object or a deleted record ends the change quietly, and any other AppError is
        // reported through the trap.
        if (e.number == err::ObjectNotSet || e.number == err::RecordDeleted) {
            return;
        }
        reportUnavailable(e, fsTrap);
    } catch (...) {
        fsTrap.error();
    }
}
