#pragma once
// The texts that tell the user what the reconciliation found.

#include <QString>

namespace issuestext {

// The sentence for the kinds of issue found; "" when none of the three was found (the run may
// still have found a property without buildings or units).
QString findingSentence(bool invalidProjectID, bool dupeProps, bool missingHUDEvents);

// The whole "Property Issues" question: the sentence, the submission warning, the support number
// and the offer of the issues report.
QString issuesMessage(bool invalidProjectID, bool dupeProps, bool missingHUDEvents, const QString& supportPhone);

inline const QString kIssuesTitle = QStringLiteral("Property Issues");

}  // namespace issuestext
