#pragma once
// Old certification and member codes as the upgrades of every old layout turn them into the
// current ones.

#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace upgrade {

class NewRows;

// Null or the empty text: the old files used both for "nothing entered".
bool isBlank(const db::Value& value);

// The source of federal rent assistance for the old subsidy letters, compared exactly: "S8V" 5,
// "S8P" 6, "RHS" 7, "O" 8; none for "NA" and anything else.
std::optional<QString> rentAssistanceSource(const db::Value& subsidyType);

// Marks the HOME program from the old HOME status: "HL" low income (1), "HH" high income (2), any
// other text the program alone; nothing for a blank status.
void setHomeProgram(NewRows& row, const db::Value& homeStatus);

// The race code a member keeps: the old "NA" (not answered) is "TDR" (did not respond); every
// other code, case and blanks included, stays as it is.
db::Value currentRaceCode(const db::Value& race);

}  // namespace upgrade
