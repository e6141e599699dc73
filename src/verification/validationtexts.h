#pragma once
// The texts of the missing-information window: its labels and its messages.

#include <QString>
#include <optional>

namespace validationtext {

inline const QString kCaption = QStringLiteral("Validate Missing Information");
inline const QString kAccessErrorTitle = QStringLiteral("Access Error");
inline const QString kSearchCompleteTitle = QStringLiteral("Search Complete");
inline const QString kNoMoreProblems = QStringLiteral("No more problems found.");

QString alwaysOnTopCaption();
QString correctionHelp();  // how a problem is corrected
QString keepPlaceHelp();   // how the grid keeps the user's place
QString enlargeHelp();     // how to see more of the grid
QString headerCaption();   // the yellow banner above the grid

// The "Access Error" text for a report file `reportFile` that could not be read because of error
// `number`; nothing for the errors the window does not explain itself. `closesWindow` tells
// whether the window closes after the message (the file is locked or unavailable).
struct AccessMessage {
    QString text;
    bool closesWindow = false;
};
std::optional<AccessMessage> accessMessage(int number, const QString& reportFile);

}  // namespace validationtext
