#pragma once
// How an import brings its certifications in line with the property's set-aside election: the
// designations a certification is written with, the changes of the set-aside election and income
// averaging, and the election code the program takes over afterwards. Rules on values only; the
// completion applies them to each certification as it writes it.
//
// Designations compare as numbers (the two-digit percentages 20 to 80 and the codes 50, 60 and 99
// order as they do as texts); a comparison with a missing value never holds.

#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace setaside {

// "20/50" -> "50", "40/60" -> "60", "Average Income" -> "99"; nothing for any other election.
std::optional<QString> codeOfElection(const QString& election);
// "50" -> "20/50", "60" -> "40/60", "99" -> "Average Income"; nothing for any other code.
std::optional<QString> electionOfCode(const QString& code);
// The buildings' shared designation as an election: "20/50" for "50", "40/60" for "60".
std::optional<QString> buildingElectionOf(const QString& designation);
bool isElection(const QString& election);

// What the import knows of the property's election when it writes the certifications.
struct ImportElection {
    QString importElection;        // "20/50", "40/60", "Average Income", another text, "" or "NONE"
    QString buildingDesignation;   // the one designation the property's buildings share, or ""
    QString buildingElection;      // "20/50", "40/60" or ""
    bool incomeAveraging = false;  // the XML file holds income-averaging designations
};

// The designations of one imported certification.
struct Designations {
    db::Value federalIncome;          // FederalIncomeDesignation
    db::Value federalRent;            // FederalRentDesignation
    db::Value mostRestrictiveIncome;  // MostRestrictiveIncomeDesignation
    db::Value mostRestrictiveRent;    // MostRestrictiveRentDesignation
    db::Value incomeAveraging;        // FederalIncomeAveragingDesignation
    db::Value originalSetAside;       // OriginalSetAside
};

// The values a certification is imported with: its federal income designation is its most
// restrictive one, its federal rent designation that as a whole number (0 without one), and its
// original set-aside the import election (none when that is empty).
void applyImportValues(Designations& d, const QString& importElection);

// The set-aside election's changes to an imported certification: without income averaging its
// original set-aside is the buildings' election; with it, the federal income and rent designations
// are its income-averaging designation and (under "Average Income") its original set-aside
// "Average Income". Then most restrictive designations that do not lie below the federal ones (or
// the buildings' designation) are cleared.
void applySetAside(Designations& d, const ImportElection& e);

// The election code the program takes over at the end of an import: the import election's, else
// the one the earlier steps found. `missing` when there is none: the user is told and the
// property editor opens.
struct ProgramElection {
    short minSetAsideElection = 0;
    bool missing = false;
};
ProgramElection programElection(const QString& importElection, const QString& earlierCode);

}  // namespace setaside
