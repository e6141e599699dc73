#pragma once
// The error trap's shared tables: its numbered texts, the classification of error numbers into
// categories and their names, and the box the trap shows when it fails itself.

#include <QDateTime>
#include <QString>
#include <cstdint>

// The text of a message number, the empty text for a number the table does not hold. The
// updater's table differs in the labels 19, 30, 35 to 38 and 61 and has no 67 and 72.
QString gErrorMessage(int number);

// The category number of an error number (first matching clause of the classification).
int gClassifyError(std::int64_t errorNumber);

// The name of a category number, "Unknown Error Class" for one without a name.
QString gErrorCategory(int category);

// The trap's internal-error box: `where` names the trap's procedure ("fsERROR()", "fsSTART()").
void pfErr(int errorNumber, const QString& where);

namespace modZizeVedi {

// The trap's fixed date and time forms, whatever the regional settings: "12-31-2024", "23:59:07".
// A text that shows both takes them from one reading of the clock, so that it cannot pair one
// day's date with the next day's time.
QString dateText(const QDateTime& at);
QString timeText(const QDateTime& at);

// The trap's two-word title, 15 characters.
QString trapTitle();

}  // namespace modZizeVedi
