#pragma once
// The selected household member's race and ethnicity as the certification window shows them: a
// check box per code, marked and enabled for each code the member has, the group coloured light
// blue when the member's race or ethnicity is missing (or of no box) on the certification reported
// to HUD, greyed when the household leaves or does not count for the tax credit, and the household
// notice shown or hidden.
//
// A code belongs to the box the member form gives it (membercodes), so both windows show a member
// alike.
//
// Qt Core only.

#include <QStringList>
#include <array>

namespace tic {

enum class GroupColour { Keep, Grey, Blue };
enum class NoticeShown { Keep, Show, Hide };

template <std::size_t N>
struct BoxGroup {
    std::array<bool, N> marked{};   // index 0 unused
    std::array<bool, N> enabled{};  // index 0 unused
    GroupColour colour = GroupColour::Keep;
};

struct MemberDetail {
    BoxGroup<17> race;                       // chkRace(1..16)
    BoxGroup<8> ethnicity;                   // chkEthnicity(1..7)
    NoticeShown notice = NoticeShown::Keep;  // lblMissingHudMemberData
};

struct MemberDetailContext {
    bool leaving = false;          // the type box reads "Move Out" or "Transfer Out"
    bool hudYear = false;          // effective date in the HUD reporting year, no Hawaii bond or trust-fund property
    bool raceHudYear = false;      // the same test for the race group (the California edition leaves out Hawaii)
    bool programGate = false;      // a move-out or transfer-out, or a household outside the tax credit
    bool bldgHighlighted = false;  // gBldgHighlighted: the notice may show
};

// The member's stored race and ethnicity codes in ascending order of code.
MemberDetail memberDetail(const QStringList& races, const QStringList& ethnicities, const MemberDetailContext& c);

}  // namespace tic
