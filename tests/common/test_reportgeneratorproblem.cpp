// The message of a printed report that could not be made: the same advice whatever failed, naming
// the error the caller names.
#include <gtest/gtest.h>

#include "common/reportgeneratorproblem.h"
#include "support/scripted_ui.h"

namespace {

const QString kAdvice = QStringLiteral(
    ")\r\n\r\nIf the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu "
    "at the top of the Home Page.");
const QString kProblem = QStringLiteral(
    "There is a problem with the report generator. Try closing and then re-starting the Veltrane "
    "software(Error ");

TEST(ReportGeneratorProblem, TheTextNamesTheError) {
    EXPECT_EQ(reportGeneratorProblemText(), kProblem + "-196344" + kAdvice);
    EXPECT_EQ(reportGeneratorProblemText(QStringLiteral("3001, mHUDReport")), kProblem + "3001, mHUDReport" + kAdvice);
}

TEST(ReportGeneratorProblem, ItIsToldAsAnAccessError) {
    ScriptedUiScope ui;
    ui->expectMsgBox(ui::vbOK, kProblem + "-196344" + kAdvice, QStringLiteral("Access Error"));
    gTellReportGeneratorProblem();
    EXPECT_EQ(ui->prompts().back().icon(), ui::vbExclamation);
}

}  // namespace
