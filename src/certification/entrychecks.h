#pragma once
// The checks a certification passes before the certification window saves it, in both editions:
// entries that cannot be saved are refused with a message; for the unit's HUD event the checks
// find out whether data HUD requests is missing, and may ask whether to save anyway.
//
// The checks read the file (the unit's certifications of the effective date's year) and write
// nothing. They tell the window what to show; the window shows it.
//
// Qt Core only.

#include <QString>
#include <optional>

#include "certification/certificationentries.h"
#include "certification/entrykeys.h"
#include "certification/ticmessages.h"

namespace tic {

// Where a refusal puts the focus.
enum class CheckFocus { None, EventType, EventDate, MoveInDate, LihtcCertDate, FederalIncomeDesignation };

struct CheckContext {
    unitentry::UnitKey unit;
    bool caMode = false;
    int reportingYear = 0;            // gReportingYear's year
    bool hawaiiBondRHTF = false;      // a Hawaii property designated BOND and/or RHRF only
    bool hudWarningOn = false;        // gHUDWarningYes
    bool memberLacksHudData = false;  // gBldgHighlighted
};

struct CheckOutcome {
    bool accepted = false;
    std::optional<Message> message;  // a refusal's message
    CheckFocus focus = CheckFocus::None;
    int tab = -1;                       // the page of the sections to bring to the front; -1 none
    bool enterHeadOfHousehold = false;  // the household is empty: open the member entry for its head
    bool askHUDWarning = false;         // the window asks whether to go on without the HUD data; No refuses
    bool hudDataMissing = false;        // m_HUDDataMissing after the checks
    bool memberLacksHudData = false;    // gBldgHighlighted after the checks
    // The entries as the checks leave them: dates rewritten as mm-dd-yyyy, and "99" as the
    // federal income restriction of a certification that needs none.
    CertificationEntries entries;
};

// mVerifyEntries (caMode false) and mVerifyEntries_CA (caMode true).
CheckOutcome checkEntries(db::Database& db, const CertificationEntries& entries, const CheckContext& context);

// The outcome once the window asked the HUD warning: `answer` is gAnnounceAnswer.
void takeHUDWarningAnswer(CheckOutcome& outcome, const QString& answer);

}  // namespace tic
