#pragma once
// What the certification window holds of the certification open for entry, as the entry checks
// and the save read it: the texts of its boxes as typed, and which options and boxes are chosen.
// The window fills it from its controls; tests fill it directly.
//
// Qt Core only.

#include <QString>
#include <array>

#include "platform/db/value.h"

namespace tic {

inline constexpr int kNone = -1;  // no option of a group chosen

struct CertificationEntries {
    // The certification head.
    QString typeText;  // the type combo's display text ("Move In", "Recertification", "SELF", ...)
    QString typeCode;  // its code ("MI", "R", "SELF", ...); "" when none is chosen
    QString eventDate;
    QString moveInDate;
    QString lihtcCertDate;
    QString hholdSizeAtCert;

    // Household.
    QString numOccupants;  // txtNumOccs
    int memberRows = 0;    // rows of the members grid

    // Part V: income eligibility.
    QString totalIncome;
    QString incomeLimit;
    QString incomeAtMoveIn;
    QString hhSizeAtMoveIn;
    QString federalIncomeDesignation;  // cboFederalIncomeDesignation's text
    bool federalIncomeDesignationVisible = true;
    QString fedIncomeSkew;
    int exceeds140 = kNone;  // opt140: 0 "Yes", 1 "No"

    // Part VI: rent.
    QString rent;
    QString utility;
    QString nonOptional;
    QString grossRent;
    QString rentLimit;
    QString fedRentSkew;
    QString fedRentAssist;
    QString otherNonFedRentAssist;
    QString rentTotalAssistance;
    QString sourceOfFedRentAssist;
    QString sourceDescription;  // txtSourceOfFedRentAssistDescription
    QString rentDesignation;    // lblRentDesignation's caption

    // Part VII: student status.
    int student = kNone;     // optStudent: 0 "Yes", 1 "No"
    QString studentUseCode;  // lblStudentUseCode's caption

    // Part VIII: programs.
    int unitType = kNone;                 // optUnitType: 0 "Tax Credit", 1 "Market Rate", 2 "Employee"
    std::array<bool, 5> otherProgram{};   // chkOtherProgram: a. Tax Credit ... e. Other Programs
    std::array<bool, 5> otherPrograms{};  // chkOtherPrograms: CDBG, Other HUD, National HTF, USDA, Other State/Local
    int home = kNone;                     // optHOME 0-3
    int taxExempt = kNone;                // optTaxExempt 0-3
    int ahdp = kNone;                     // optAHDP 0-2
    db::Value homeIncomeStatus;           // the codes the option groups hold
    db::Value taxExemptIncomeStatus;
    db::Value ahdpIncomeStatus;

    // Hawaii.
    bool hiBond = false;  // chkHI_BondRHTF(0)
    bool hiRHTF = false;  // chkHI_BondRHTF(1)
};

// Certification-type texts as the type combo shows them.
bool isLeavingType(const QString& typeText);  // "Move Out", "Transfer Out"

}  // namespace tic
