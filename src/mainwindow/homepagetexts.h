#pragma once
// Texts the home page shows from several of its procedures.

#include <QString>

namespace hometext {

inline const QString kCRLF = QStringLiteral("\r\n");

// The advice that ends the report-file error messages.
inline const QString kSupportAdvice = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");

// The property notice while no report file is loaded (the first timer blinks it).
inline const QString kNoReportFile = QStringLiteral(
    "NO  REPORT  FILE  LOADED. Select the FILE menu above to either OPEN an existing file or create a NEW report "
    "file.");

// The property notice while the report file holds no property.
inline const QString kAddProperty = QStringLiteral("Select the 'Add' button to add a NEW PROPERTY");

// The property notice while properties are listed (RAZ edition).
inline const QString kMissingHudInformation = QStringLiteral("X in HUD Column  =  MISSING  HUD  INFORMATION");

// The file-name menu's words; with nothing behind them no report file is named.
inline const QString kFileNameMenu = QStringLiteral("RAZ Report File Name:");
inline const QString kFileNameMenuEmpty = QStringLiteral("RAZ Report File Name:  ");

// Background colours of the property notice: light blue and light red.
inline constexpr unsigned kNoticeBlue = 0xFFC0FFFF;
inline constexpr unsigned kNoticeRed = 0xFFFFC0C0;

// "text" + two line breaks + the support advice.
inline QString withAdvice(const QString& text) { return text + kCRLF + kCRLF + kSupportAdvice; }

}  // namespace hometext
