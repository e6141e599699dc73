#pragma once
// The unit form's messages about failures: database errors of a save or a load, told in one box
// that names the error and the procedure, followed by the support advice.

#include <QString>
#include <optional>

namespace unitentry {

inline const QString kCRLF = QStringLiteral("\r\n");

// `text`, two line breaks and the advice to call support.
QString withSupportAdvice(const QString& text);

// A message box: title, text and style (buttons and icon).
struct EntryMessage {
    QString title;
    QString text;
    int style = 0;
};

// The message for a database error of a save procedure ("mSaveUnit", "mSaveEvent",
// "mSaveMember"); nothing for an error the save leaves to the error trap.
std::optional<EntryMessage> saveErrorMessage(int number, const QString& procedure);

// The load's message for a report file it cannot reach (3043, 3046); nothing for other errors.
std::optional<EntryMessage> loadErrorMessage(int number, const QString& reportFile);

// The member load's message for a member that was deleted meanwhile.
EntryMessage deletedMemberMessage();

// The certification save's message for a unit whose certification numbers are used up.
EntryMessage overflowMessage(const QString& supportPhone);

}  // namespace unitentry
