#pragma once
// The texts of the state property list window: its search examples, the notices and help of its
// panels, its questions, and the messages about the list file itself.

#include <QString>
#include <filesystem>

namespace statelisttext {

// The search example lines of the lookup panel (1 to 4, in the order the panel shows 1, 4, 2, 3).
QString searchExample(int line, bool caMode);

// The can't-find notice, the building grid's help and the BIN formatting help.
QString cantFindNotice();
QString buildingGridHelp();
QString binFormattingHelp();

// The notice before a project under income averaging is loaded (title "Average Income Notice"),
// and its offer of the tutorial.
QString averageIncomeNotice(const QString& number, const QString& name);
QString averageIncomeTutorialOffer();
inline const QString kAverageIncomeTitle = QStringLiteral("Average Income Notice");
inline const QString kAverageIncomeTutorial = QStringLiteral("Average Income Tutorial (2020).pdf");

// Cancel's questions (title "Verify Action"): a property by hand, or the project ID later.
QString manualEntryQuestion();
QString resetLaterQuestion(const QString& supportPhone);

// The list file cannot be used; every message names the file.
inline const QString kListProblemTitle = QStringLiteral("State Property List");
QString missingList(const std::filesystem::path& file);
QString unusableList(const std::filesystem::path& file, const QString& problem);

// The chosen entry is no longer in the list (title "Invalid Selection").
QString entryGone(const QString& number);

// The creation could not open or write the report file (title "Access Error").
QString reportFileUnavailable(const QString& reportFile, int errorNumber);
QString reportFileLocked(const QString& reportFile, int errorNumber);

}  // namespace statelisttext
