#pragma once
// The certification window's messages: the report file missing at the opening, and the database
// errors of its procedures, each told in one box that names the file and the error, followed by
// the advice to call support.
//
// Qt Core only.

#include <QString>
#include <optional>

#include "certification/entrymessages.h"

namespace tic {

using Message = unitentry::EntryMessage;

// The opening finds no report file at `path`.
Message missingReportFileMessage(const QString& path);

// The opening's message for a database error; nothing for errors it leaves to the error trap.
std::optional<Message> loadErrorMessage(int number, const QString& path, bool caMode);

// The certification commands' message for a database error; nothing for errors left to the trap.
// `closeWindow` tells whether the window must close after it.
std::optional<Message> commandErrorMessage(int number, const QString& path, bool caMode, bool& closeWindow);

// The close step's message; nothing for errors left to the trap.
std::optional<Message> closeErrorMessage(int number, const QString& path);

// The save's message for a database error; nothing for errors left to the trap.
std::optional<Message> saveErrorMessage(int number, const QString& path, bool caMode);

// The delete's message for a database error; nothing for errors left to the trap.
std::optional<Message> deleteErrorMessage(int number);

// A copied member, race row or program that would duplicate a row of the new certification.
Message carryDuplicateMessage(const QString& path, bool caMode);

// "Unresolved Error Condition": a problem the program cannot mend, with the edition's support address.
Message unresolvedMessage(bool caMode, const QString& firstParagraph);

// "Access Error": "'" + path + tail, then the advice.
Message accessMessage(const QString& path, const QString& tail);

// Tails of the "Access Error" texts; %1 is the error number.
QString unavailableTail(int number);
QString lockedTail(int number);
QString invalidPathTail(int number);

}  // namespace tic
