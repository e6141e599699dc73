#pragma once
// What a stored certification's UnitEvents row shows in the controls of the certification form
// that are not bound to a field: the LIHTC status, the federal income restriction, the rent
// designation, the source of federal assistance, the 140 percent figure, the student status, the
// program types with their income statuses, and the further HUD programs.
//
// Qt Core only.

#include <QString>
#include <array>
#include <functional>

#include "certification/certificationentries.h"
#include "platform/db/value.h"

namespace tic {

// A program of Part VIII with an income status (HOME, Tax Exempt, AHDP).
struct StoredProgram {
    bool marked = false;  // its field is 1
    int option = kNone;   // the option of its stored status, kNone for none or a status it does not offer
    db::Value status;     // the status the window holds: the stored code, Null when none or unmarked
};

struct StoredSections {
    bool unitTypeKnown = false;     // "LI", "MKT" or "EMP": optUnitType follows; otherwise it is left alone
    int unitType = kNone;           // optUnitType: 0 Tax Credit, 1 Market Rate, 2 Employee
    QString fedRentRestriction;     // txtFedRentRestriction: the FederalIncomeDesignation as text
    QString rentDesignation;        // lblRentDesignation: the FederalRentDesignation as text
    int incomeRestriction = kNone;  // chkIncomeRestriction: 0 the 60 % box, 1 the 50 % box; kNone leaves both
    QString sourceDescription;      // txtSourceOfFedRentAssistDescription and its tool tip
    int student = kNone;            // optStudent: 0 Yes, 1 No
    int explanation = kNone;        // optStudentExplanation 0-4
    QString studentUseCode;         // lblStudentUseCode: "1"-"5", "" for any other code
    bool taxCredit = false;         // chkOtherProgram(0)
    StoredProgram home;
    StoredProgram taxExempt;
    StoredProgram ahdp;
    std::array<bool, 5> furtherPrograms{};  // chkOtherPrograms: CDBG, Other HUD, National HTF, USDA, State/Local
};

// Reads the row through `field` (a field's value by name). `election` is gMinSetAsideElection,
// which decides the restriction boxes of a row without a FederalIncomeDesignation.
using RowField = std::function<db::Value(const QString& field)>;
StoredSections storedSections(const RowField& field, short election);

// A stored number as the form shows it: "60" for 60, "62.5" for 62.5, "" for Null.
QString storedNumberText(const db::Value& value);

}  // namespace tic
