#pragma once
// Rules of the certification form's sections that need no window: the 140 percent answer as the
// income boxes give it, the income-status codes of the program options, and which set-aside
// controls the property's election shows.
//
// Qt Core only.

#include <QString>
#include <optional>

#include "certification/certificationentries.h"
#include "platform/db/value.h"

namespace tic {

// ---- the 140 percent rule ------------------------------------------------------------------------

// What the income boxes make of the 140 percent question: the limit times 1.4 for lbl140 ("" when
// the limit is empty or no number), and the answer when one can be given: option 0 "Yes" (code
// "1") when the income exceeds that figure as shown, 1 "No" ("2") when it does not, none ("3")
// when either box is empty. An income that is no number (a lone ",", pasted letters) next to a
// usable figure leaves the answer as it was (`changeAnswer` false); no text ever fails the rule.
struct Answer140 {
    QString lbl140;
    bool changeAnswer = true;
    int option = kNone;
    QString code;
};
Answer140 answer140(const QString& incomeLimit, const QString& totalIncome);

// ---- income statuses of HOME, Tax Exempt and AHDP --------------------------------------------------

enum class StatusProgram { HOME, TaxExempt, AHDP };
// The code an option stands for: 1 below 50 %, 2 below 60 %, 3 below 80 % of the area median
// gross income, 4 over-income; AHDP has no 60 % option (its options 0, 1, 2 are 1, 3, 4).
// Null for an index the program has no option for.
db::Value incomeStatusCode(StatusProgram program, int option);
// The option that stands for a stored code; kNone for a code the program does not offer.
int incomeStatusOption(StatusProgram program, const db::Value& code);

// ---- the set-aside election -------------------------------------------------------------------------

// What the property's minimum set-aside election shows of Part V. Fields left empty keep what the
// window shows already (no election: the design state on the first showing).
struct SetAsideLayout {
    std::optional<QString> designationCaption;  // lblFedIncDesignationType
    bool setAsideTypeShown = false;             // fraSetSetAsideType
    std::optional<bool> incomeAveragingShown;   // fraIncAvg with cboFederalIncomeDesignation
    std::optional<bool> restrictionBoxesShown;  // fra5060 with the 60 % and 50 % boxes
    bool deeperSkewCoverShown = false;          // fraHideDeeperSkew
    std::optional<bool> deeperControlsShown;    // the deeper income and rent restriction combos and help
};
// `election`: gMinSetAsideElection (50, 60, 99 income averaging; any other value none).
SetAsideLayout setAsideLayout(short election);

}  // namespace tic
