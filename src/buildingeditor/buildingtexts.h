#pragma once
// The messages and help texts of the two building windows.

#include <QString>

namespace buildingtext {

inline const QString kCRLF = QStringLiteral("\r\n");

inline const QString kWindowCaption = QStringLiteral("Building Information");
inline const QString kMissingTitle = QStringLiteral("Missing Information");
inline const QString kMissingState =
    QStringLiteral("Please enter a STATE or select CANCEL to close the window without saving changes.");
inline const QString kDuplicateTitle = QStringLiteral("Duplicate Building");
QString duplicateBuilding(const QString& shownBIN);

inline const QString kHUDDataTitle = QStringLiteral("Missing HUD Requested Information");
inline const QString kHUDDataQuestion = QStringLiteral(
    "Information highlighted in BLUE is required by HUD. Do you wish to proceed without providing the information?");

inline const QString kTaxCreditTitle = QStringLiteral("Tax Credit Value");
inline const QString kTaxCreditHelp =
    QStringLiteral("Select the type of tax credit allocation set by project owner(s) for the building.");
inline const QString kSetAsideTitle = QStringLiteral("Average Income");

// A save that cannot be done because the file changed under the window.
inline const QString kBuildingGoneTitle = QStringLiteral("Building Not Found");
QString buildingGone(const QString& bin);
inline const QString kPropertyGoneTitle = QStringLiteral("Property Not Found");
inline const QString kPropertyGone = QStringLiteral(
    "The property of this building is no longer in the report file, so the building cannot be saved. Select "
    "CANCEL to close the window.");

// A unit count that is not a whole number.
inline const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");
QString notAWholeNumber(const QString& caption, const QString& typed);

// The set-aside election as the windows show it: 50 "20/50", 60 "40/60", 99 "Average Income";
// `otherwise` for any other value.
QString setAsideElection(int code, const QString& otherwise);

// The format help of each window.
QString binHelpHUD();
QString binHelpCA();

}  // namespace buildingtext
