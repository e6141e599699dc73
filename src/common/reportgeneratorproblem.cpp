#include "common/reportgeneratorproblem.h"

#include "platform/ui.h"

void gTellReportGeneratorProblem() {
    ui::msgBox(QStringLiteral("There is a problem with the report generator. Try closing and then re-starting the "
                              "Veltrane software(Error -196344)\r\n\r\nIf the problem persists, please contact "
                              "Veltrane support at the numbers found in the Help\\About menu at the top of the Home "
                              "Page."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
}
