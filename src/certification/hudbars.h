#pragma once
// What the certification window colours as missing for HUD: which of the certification's fields
// HUD requests and lacks, and which of the three HUD bars above its tabs (household, income and
// rent, student and programs) stand for something missing.
//
// "Missing" is the HUD data verification's meaning (verification/hudrules.h), judged on the
// certification as the file holds it, or as the save would write what the window shows; so the
// window, its save and the verification agree on what a certification lacks. Two checks are the
// window's own, beside those rules: a student question left unanswered, and a source of federal
// rent assistance given without an amount.
//
// Qt Core only.

#include <QString>
#include <optional>
#include <vector>

#include "certification/certificationentries.h"
#include "certification/entrykeys.h"
#include "certification/eventsave.h"
#include "verification/hudrules.h"

namespace tic {

// The twelve certification types HUD asks about, as the type box shows them (display texts and
// codes alike, compared exactly): every type but the move-outs and transfers out.
bool isHudReportedType(const QString& typeText);

// A household leaving: "Move Out", "Transfer Out", "MO" or "TO".
bool isLeavingTypeText(const QString& typeText);

// The effective date lies in the reporting year: its text ends in the four digits of the year.
bool inReportingYear(const QString& eventDateText, const QString& reportingYear);

// A certification as HUD's rules judge it.
struct HudView {
    hudrules::Certification certification;
    std::vector<hudrules::Member> members;
    std::vector<int> memberNumbers;  // each member's HUD_MemberNumber, in the same order
    short election = 0;              // the property's set-aside election (99 income averaging)
    QString typeText;                // the type box's text
    bool reportingYear = false;      // its effective date lies in the reporting year
};

// The certification as the file holds it; nothing when there is no such certification. The type
// text, the year and the election are the caller's to set.
std::optional<HudView> storedHudView(db::Database& db, const unitentry::CertificationKey& key);

// The certification as the save would write the window's entries (its household and other
// programs as the file holds them; those the save is to drop gone already), with the entries' type
// text and the context's election; the year is the caller's to set.
std::optional<HudView> enteredHudView(db::Database& db, const CertificationEntries& entries,
                                      const SaveContext& context);

// A field HUD requests of this certification that it lacks.
bool lacksHudField(const HudView& view, hudrules::CertField field);
// "Are all occupants full-time students?" neither Yes nor No (no answer, or 3).
bool studentStatusUnanswered(const HudView& view);
// A source of federal rent assistance named while no amount is given.
bool sourceWithoutAssistance(const HudView& view);
// A household member lacks HUD-requested data; the numbers (HUD_MemberNumber) of those who do.
bool anyMemberLacksHudData(const HudView& view);
std::vector<int> membersLackingHudData(const HudView& view);

// The three bars and the "e. Other Programs" box: true where something is missing. Only the twelve
// types HUD asks about lack anything; the income, student and program data only when dated in the
// reporting year (a source named without an amount whatever the year). The callers' gates (the
// unit's HUD event, the tax credit, Hawaii) are theirs.
struct HudBars {
    bool household = false;        // shpHUDBar(0): a member lacks data
    bool incomeRent = false;       // shpHUDBar(1)
    bool studentPrograms = false;  // shpHUDBar(2)
    bool otherPrograms = false;    // chkOtherProgram(4): an other program lacks its income status
};
HudBars judgeHudBars(const HudView& view);

}  // namespace tic
