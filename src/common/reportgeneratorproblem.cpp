/*
 * Builds the message about a failed printed report, naming the given error tag, and shows it with
 * the default tag in an OK-only exclamation box.
 */
#include "common/reportgeneratorproblem.h"

#include "platform/ui.h"

QString reportGeneratorProblemText(const QString& errorTag) {
    return QStringLiteral("There is a problem with the report generator. Try closing and then re-starting the "
                          "Veltrane software(Error ") +
           errorTag +
           QStringLiteral(")\r\n\r\nIf the problem persists, please contact Veltrane support at the numbers found in "
                          "the Help\\About menu at the top of the Home Page.");
}

void gTellReportGeneratorProblem() {
    ui::msgBox(reportGeneratorProblemText(), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
}
