/*
 * Turns a member's race and ethnicity codes into box groups: which boxes are marked and enabled,
 * each group's colour, and whether the missing-data notice shows. Races are done first, then
 * ethnicities, and both write the same notice. Outside a leaving household the notice is only ever
 * set to Show, so a gap in either group shows it.
 */
#include "certification/memberdetail.h"

#include "common/membercodes.h"

namespace tic {

namespace {

template <std::size_t N>
void disableAll(BoxGroup<N>& group) {
    group.enabled.fill(false);
}

template <std::size_t N>
void markBox(BoxGroup<N>& group, int box) {
    // Marks and enables the box at index `box`. The callers pass only box numbers above 0.
    group.marked[static_cast<std::size_t>(box)] = true;
    group.enabled[static_cast<std::size_t>(box)] = true;
}

// A member whose data is missing on the HUD certification: blue, no box to change, the notice.
template <std::size_t N>
void missing(BoxGroup<N>& group, NoticeShown& notice, bool bldgHighlighted) {
    // The notice is shown only when the building is highlighted; otherwise it is left as it was.
    if (bldgHighlighted) {
        notice = NoticeShown::Show;
    }
    group.colour = GroupColour::Blue;
    disableAll(group);
}

void showRaces(MemberDetail& d, const QStringList& races, const MemberDetailContext& c) {
    d.race.colour = GroupColour::Grey;
    // A leaving household with codes only has its known codes marked; unknown codes and the gate
    // are skipped. With no codes it falls through to the usual checks, after hiding the notice.
    if (c.leaving) {
        d.notice = NoticeShown::Hide;
        if (!races.isEmpty()) {
            for (const QString& code : races) {
                if (const int box = membercodes::raceBoxOf(code); box > 0) {
                    markBox(d.race, box);
                }
            }
            return;
        }
    }
    // Order matters: an unknown code disables every box, but a known code after it enables its own
    // box again through markBox.
    for (const QString& code : races) {
        if (const int box = membercodes::raceBoxOf(code); box > 0) {
            markBox(d.race, box);
        } else if (c.raceHudYear) {
            missing(d.race, d.notice, c.bldgHighlighted);
        }
    }
    if (races.isEmpty() && c.raceHudYear) {
        missing(d.race, d.notice, c.bldgHighlighted);
    }
    // The gate overrides blue: grey, and every box disabled, while the marks stay.
    if (c.programGate) {
        d.race.colour = GroupColour::Grey;
        disableAll(d.race);
    }
}

int ethnicityBox(const QString& code, bool leaving) {
    // For a leaving household, the missing code reads as "did not respond" rather than as no box.
    if (leaving && code.compare(membercodes::kMissingCode, Qt::CaseInsensitive) == 0) {
        return membercodes::kEthnicityDidNotRespond;
    }
    return membercodes::ethnicityBoxOf(code);
}

void showEthnicities(MemberDetail& d, const QStringList& ethnicities, const MemberDetailContext& c) {
    if (c.leaving) {
        d.notice = NoticeShown::Hide;
        if (!ethnicities.isEmpty()) {
            for (const QString& code : ethnicities) {
                if (const int box = ethnicityBox(code, true); box > 0) {
                    markBox(d.ethnicity, box);
                }
            }
            return;
        }
    }
    // With no codes, the colour stays as it was unless the group is marked missing below.
    if (!ethnicities.isEmpty()) {
        d.ethnicity.colour = GroupColour::Grey;
    }
    for (const QString& code : ethnicities) {
        if (const int box = ethnicityBox(code, false); box > 0) {
            markBox(d.ethnicity, box);
        } else if (c.hudYear) {
            missing(d.ethnicity, d.notice, c.bldgHighlighted);
        }
    }
    if (ethnicities.isEmpty() && c.hudYear) {
        missing(d.ethnicity, d.notice, c.bldgHighlighted);
    }
    // Under the gate, only the colour is reset; the ethnicity boxes keep their enabled state.
    if (c.programGate) {
        d.ethnicity.colour = GroupColour::Grey;
    }
}

}  // namespace

MemberDetail memberDetail(const QStringList& races, const QStringList& ethnicities, const MemberDetailContext& c) {
    MemberDetail detail;
    showRaces(detail, races, c);
    showEthnicities(detail, ethnicities, c);
    return detail;
}

}  // namespace tic
