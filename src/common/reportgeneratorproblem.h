#pragma once

#include <QString>

// The text that tells that a printed report could not be made, with the advice to restart the
// program and then to call support; `errorTag` is what the text names as the error.
QString reportGeneratorProblemText(const QString& errorTag = QStringLiteral("-196344"));

// Tells it (title "Access Error").
void gTellReportGeneratorProblem();
