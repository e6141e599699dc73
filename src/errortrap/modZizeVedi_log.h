#pragma once
// The error trap's outputs besides the dialog: trace lines to the log file and the circular log,
// the error log block, the AppError rows of SystemLog.dat and ErrorLog.dat, the Errors switch of
// Quarnelis.ini and the error mail. Every one skips silently what it cannot write.

#include <QString>
#include <filesystem>

// Writes a trace line (ending in CR LF) to every trace sink that is on.
void gWriteTraceLine(const QString& line);

// Appends the text and a line end to the error log file, when Write To Disk is on.
void gAppendLogLine(const QString& text);

// The log block of the current error record, lines ending in CR LF.
QString gBuildErrorLogBlock();

// Appends the block to the error log file, adds the AppError rows and sets Errors to "True".
void gWriteErrorLog();

// Adds one AppError row to each log database and sets Errors to "True", without the block.
void gWriteErrorRows();

// Opens a mail to the configured address with the error's log block as its text.
void gSendErrorMail();

namespace modZizeVedi {

// Prepares the circular log at start: the record size at offset 4 and the signature after it.
// Returns whether the file could be opened.
bool startCircularLog();

// Appends text to a log file, creating it when missing. Returns false when it cannot be written.
bool appendToFile(const std::filesystem::path& file, const QString& text);

}  // namespace modZizeVedi

namespace modZizeVedi {

// The mailto: link that gSendErrorMail opens for the current error.
QString errorMailUrl();

}  // namespace modZizeVedi
