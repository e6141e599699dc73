// The issues message and the commands that show it.
#include "common/globals.h"
#include "filetransfer/issuestexts.h"
#include "filetransfer/statelists.h"
#include "transfer_fixture.h"

namespace {

// One row per combination of the three findings, with the sentence expected for it.
struct SentenceCase {
    bool invalid, dupes, missing;
    const char* sentence;
};

// All eight combinations are covered, and no findings gives an empty sentence. The
// missing-certification clause gains "as well" only when it follows another finding.
const SentenceCase kSentences[] = {
    {true, true, true,
     "One or more properties has a CTCAC# that does not match any projects in the CTCAC database, has duplicate "
     "CTCAC#s and is missing Tenant Certifications for the current HUD year as well."},
    {true, true, false,
     "One or more properties has a CTCAC# that does not match any projects in the CTCAC database and has duplicate "
     "CTCAC#s."},
    {true, false, true,
     "One or more properties has a CTCAC# that does not match any projects in the CTCAC database and is missing "
     "Tenant Certifications for the current HUD year as well."},
    {true, false, false, "One or more properties has a CTCAC# that does not match any projects in the CTCAC database."},
    {false, true, true,
     "One or more properties has has duplicate CTCAC#s and is missing Tenant Certifications for the current HUD "
     "year as well."},
    {false, true, false, "One or more properties has duplicate CTCAC#s."},
    {false, false, true, "One or more properties is missing Tenant Certifications for the current HUD year."},
    {false, false, false, ""},
};

TEST(IssuesText, EachCombinationHasItsSentence) {
    for (const SentenceCase& c : kSentences) {
        // SCOPED_TRACE puts the expected sentence into any failure message.
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(issuestext::findingSentence(c.invalid, c.dupes, c.missing), QString::fromLatin1(c.sentence));
    }
}

// Even with no findings the message keeps the warning, the support number after two blanks and the
// Yes and No choices, all joined by CRLF.
TEST(IssuesText, TheMessageWarnsGivesTheNumberAndOffersTheReport) {
    EXPECT_EQ(issuestext::issuesMessage(false, false, false, QStringLiteral("(800) 555-0142")),
              "\r\n\r\nYou won't be able to submit the report file until you correct the issue(s) cited above.\r\n\r\n"
              "If you have questions regarding this please contact Veltrane support at  (800) 555-0142.\r\n\r\n"
              "Do you want to review the Issues report showing the problems?\r\n\r\n"
              "    Yes - Review the Issues report showing the problems.\r\n"
              "    No  - Do not review the issues at this time.\r\n");
}

class IssueCommands : public TransferTest {
public:
    // Each test starts in CA mode with a property list holding the single number CA-2016-123.
    IssueCommands() {
        gCAMode = true;
        caList({QStringLiteral("CA-2016-123")});
    }
};

// A property whose number is in the list brings the no-issues box. A second property with an
// unknown number brings the issues message, answered No, as a Yes/No prompt with the exclamation
// icon.
TEST_F(IssueCommands, ValidateSaysNoIssuesOrShowsTheIssuesMessage) {
    completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No Issues Found"), QStringLiteral("No Issues Found"));
    mValidateProjectIDs();

    completeProperty(QStringLiteral("Elm"), QStringLiteral("CA-2099-999"));
    ui->expectMsgBox(ui::vbNo,
                     QStringLiteral("One or more properties has a CTCAC# that does not match any projects in the "
                                    "CTCAC database.\r\n"),
                     QStringLiteral("Property Issues"));
    mValidateProjectIDs();
    EXPECT_EQ(ui->prompts().back().style, ui::vbYesNo | ui::vbExclamation);
}

// With CAProps.dat removed, every run of the validate command reports that the list was not found.
TEST_F(IssueCommands, AMissingListIsToldByTheCommandsEveryTime) {
    std::filesystem::remove(folder.file(QStringLiteral("CAProps.dat")));
    completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
    for (int i = 0; i < 2; ++i) {
        ui->expectMsgBox(ui::vbOK, QStringLiteral("was not found"), QStringLiteral("CTCAC Property List"));
        mValidateProjectIDs();
    }
    // The home page's own run at each activation tells it once.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("was not found"), QStringLiteral("CTCAC Property List"));
    // Two calls in one activation both return false, while only one box is scripted.
    EXPECT_FALSE(mProjectIDValidate());
    EXPECT_FALSE(mProjectIDValidate());
}

// Running the command again after everything is corrected finds nothing and says so.
TEST_F(IssueCommands, ShowIssuesRunsAgainAndSaysNoIssuesWhenAllIsCorrected) {
    completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No Issues"));
    mShowIssues();
}

// The help command opens the verification PDF from the Guide folder under the program folder.
// Exactly one document is opened.
TEST_F(IssueCommands, HelpOpensTheVerificationDocument) {
    std::filesystem::create_directories(folder.file(QStringLiteral("Guide")));
    folder.writeFile(QStringLiteral("Guide/CA ProjectID Verification _2019_.pdf"), QByteArray("%PDF"));
    mShowIssuesHelp();
    ASSERT_EQ(ui->shellOpened().size(), 1);
    EXPECT_TRUE(ui->shellOpened().front().endsWith(QStringLiteral("Guide/CA ProjectID Verification _2019_.pdf")));
}

}  // namespace
