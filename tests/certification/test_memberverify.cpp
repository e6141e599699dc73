// The member check as one table: required entries, the SSN entry's answers, and the HUD-requested
// entries on and off the certification reported to HUD, in both editions.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "certification/memberverify.h"
#include "support/scripted_ui.h"

using namespace unitentry;

namespace {

// Entries that pass every check in the table's default context, an edited member not reported to
// HUD; each case departs from these by one or two entries.
MemberChecked complete() {
    MemberChecked e;
    e.lastName = "Ames";
    e.firstName = "Ann";
    e.relationText = "Spouse";
    e.memberID = "1234";
    e.dateOfBirth = "01-02-1990";
    e.fullTimeStudentChosen = true;
    e.disabledText = "2-Not Disabled";
    e.anyRace = true;
    e.anyEthnicity = true;
    e.moveInDate = "05-01-2024";
    return e;
}

// One scripted message box: the button given back when a box showing the text appears.
struct Answer {
    QString text;  // part of the message; its answer below
    int answer;
};

// A row of the table. change edits the fresh context and entries, settledBefore seeds the flag
// passed by reference, and the prompts must appear in order; the rest is what the check must
// return. The defaults after accepted let most rows stop early.
struct Case {
    const char* what;
    std::function<void(MemberCheckContext&, MemberChecked&)> change;
    // Whether the HUD question counts as answered earlier in the same showing of the form.
    bool settledBefore = false;
    std::vector<Answer> prompts;
    bool accepted;
    MemberField focus = MemberField::None;
    // The member ID expected after the check, which rewrites empty, NONE-like and lower-case
    // numbers.
    QString memberID = "1234";
    bool settledAfter = false;
    bool hudMissing = false;
};

// Matched as parts of the shown message and shared by several rows.
const QString kHUDQuestion = "Information highlighted in BLUE is required by HUD.";
const QString kEmptyPrompt = "Please enter the LAST FOUR DIGITS of the SOCIAL SECURITY number.";
const QString kNonePrompt = "'NONE' is not a valid SOCIAL SECURITY number.";

// Marks the context as the certification reported to HUD; usable as a whole change or inside
// another.
void hudEvent(MemberCheckContext& c, MemberChecked&) { c.isHUDEvent = true; }

TEST(MemberCheck, Rules) {
    const std::vector<Case> cases{
        {"complete member", [](auto&, auto&) {}, false, {}, true},
        {"complete on the HUD certification", hudEvent, false, {}, true},
        {"no last name, no first name: the last name first",
         [](auto&, MemberChecked& e) {
             // Both names blank give one prompt only, for the last name, with focus on it: the
             // check stops at its first failure.
             e.lastName.clear();
             e.firstName.clear();
         },
         false,
         {{"Please enter a 'LAST NAME'.", ui::vbOK}},
         false,
         MemberField::LastName},
        {"no first name",
         [](auto&, MemberChecked& e) { e.firstName.clear(); },
         false,
         {{"Please enter a 'FIRST NAME'.", ui::vbOK}},
         false,
         MemberField::FirstName},
        {"an edited member needs a relationship",
         [](auto&, MemberChecked& e) { e.relationText.clear(); },
         false,
         {{"Please enter a 'RELATIONSHIP' to the Head of Household.", ui::vbOK}},
         false,
         MemberField::Relation},
        {"a new member does not",
         [](MemberCheckContext& c, MemberChecked& e) {
             // MemberNew here and a nonzero head of household in the next row are two ways the
             // relationship stops being required.
             c.mode = "MemberNew";
             e.relationText.clear();
         },
         false,
         {},
         true},
        {"nor the head of household",
         [](MemberCheckContext& c, MemberChecked& e) {
             c.headOfHousehold = 1;
             e.relationText.clear();
         },
         false,
         {},
         true},
        {"three digits",
         [](auto&, MemberChecked& e) { e.memberID = "123"; },
         false,
         {{"Please enter the LAST FOUR DIGITS of the 'SOCIAL SECURITY NUMBER'.", ui::vbOK}},
         false,
         MemberField::MemberID,
         "123"},
        {"empty number, Yes: 0000 at once, no HUD question",
         [](MemberCheckContext& c, MemberChecked& e) {
             // The empty number answered Yes becomes 0000 and is accepted. The missing race still
             // marks the member, yet no HUD question is asked and the flag stays unsettled.
             hudEvent(c, e);
             e.memberID.clear();
             e.anyRace = false;
         },
         false,
         {{kEmptyPrompt, ui::vbYes}},
         true,
         MemberField::None,
         "0000",
         false,
         true},
        {"empty number, No: NONE at once",
         [](auto&, MemberChecked& e) { e.memberID.clear(); },
         false,
         {{kEmptyPrompt, ui::vbNo}},
         true,
         MemberField::None,
         "NONE"},
        {"empty number, Cancel",
         [](auto&, MemberChecked& e) { e.memberID.clear(); },
         false,
         {{kEmptyPrompt, ui::vbCancel}},
         false,
         MemberField::MemberID,
         ""},
        {"letters of NONE become NONE, Yes gives 0000",
         [](auto&, MemberChecked& e) { e.memberID = "no"; },
         false,
         {{kNonePrompt, ui::vbYes}},
         true,
         MemberField::None,
         "0000"},
        {"NONE kept counts as missing HUD data",
         [](MemberCheckContext& c, MemberChecked& e) {
             // Lower-case none still raises the NONE prompt. Keeping it counts as missing HUD
             // data, so the HUD question follows as the second box.
             hudEvent(c, e);
             e.memberID = "none";
         },
         false,
         {{kNonePrompt, ui::vbNo}, {kHUDQuestion, ui::vbYes}},
         true,
         MemberField::None,
         "NONE",
         true,
         true},
        {"other pasted letters stay in upper case",
         [](auto&, MemberChecked& e) { e.memberID = "ab12"; },
         false,
         {},
         true,
         MemberField::None,
         "AB12"},
        {"missing HUD data, RAZ edition, No",
         [](MemberCheckContext& c, MemberChecked& e) {
             // Answering No to the HUD question refuses the member without moving focus and leaves
             // the flag unsettled.
             hudEvent(c, e);
             e.dateOfBirth.clear();
         },
         false,
         {{kHUDQuestion, ui::vbNo}},
         false},
        {"missing HUD data, RAZ edition, Yes",
         [](MemberCheckContext& c, MemberChecked& e) {
             hudEvent(c, e);
             e.anyEthnicity = false;
         },
         false,
         {{kHUDQuestion, ui::vbYes}},
         true,
         MemberField::None,
         "1234",
         true,
         true},
        {"missing HUD data, California edition: no question",
         [](MemberCheckContext& c, MemberChecked& e) {
             // The California edition skips the question but still marks the member and settles
             // the flag.
             hudEvent(c, e);
             c.caMode = true;
             e.disabledText.clear();
         },
         false,
         {},
         true,
         MemberField::None,
         "1234",
         true,
         true},
        {"missing HUD data off the HUD certification: no question, no mark",
         [](auto&, MemberChecked& e) { e.fullTimeStudentChosen = false; },
         false,
         {},
         true},
        {"settled earlier in this showing: no question, still marked",
         [](MemberCheckContext& c, MemberChecked& e) {
             // Already settled: no question is asked, but the missing race is still marked.
             hudEvent(c, e);
             e.anyRace = false;
         },
         true,
         {},
         true,
         MemberField::None,
         "1234",
         true,
         true},
        {"Hawaii bond property: required checks only, never marked",
         [](MemberCheckContext& c, MemberChecked& e) {
             // Settled without asking, and not marked even with race missing.
             hudEvent(c, e);
             c.hawaiiBondRHTF = true;
             e.anyRace = false;
         },
         false,
         {},
         true,
         MemberField::None,
         "1234",
         true,
         false},
        {"Hawaii bond property still needs a name",
         [](MemberCheckContext& c, MemberChecked& e) {
             // Off the HUD certification, the Hawaii flag still settles the question while the
             // blank last name refuses the member.
             c.hawaiiBondRHTF = true;
             e.lastName.clear();
         },
         false,
         {{"Please enter a 'LAST NAME'.", ui::vbOK}},
         false,
         MemberField::LastName,
         "1234",
         true},
        {"carried household: only the certification's entries",
         [](MemberCheckContext& c, MemberChecked& e) {
             // A carried household on a new certification: the blank last name raises no prompt,
             // and the HUD question is still asked.
             hudEvent(c, e);
             c.mode = "EventNew";
             c.carryMembers = true;
             e.lastName.clear();
             e.moveInDate.clear();
         },
         false,
         {{kHUDQuestion, ui::vbYes}},
         true,
         MemberField::None,
         "1234",
         true,
         true},
        {"a self-certification without its household size",
         [](MemberCheckContext& c, MemberChecked& e) {
             // complete() sets no household size, so a self-certification with a certification
             // date lacks it; answering No to the question refuses the member.
             hudEvent(c, e);
             c.mode = "EventNew";
             c.headOfHousehold = 1;
             e.selfCertification = true;
             e.lihtcCertDate = "01-01-2024";
         },
         false,
         {{kHUDQuestion, ui::vbNo}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scripted UI per row, so one row's answers cannot serve another row's boxes.
        ScriptedUiScope ui;
        // Queued before verifyMember runs because the boxes are answered inside the call.
        for (const Answer& prompt : c.prompts) {
            ui->expectMsgBox(prompt.answer, prompt.text);
        }
        MemberCheckContext context;
        // Set before the change so that rows needing another mode overwrite it.
        context.mode = "MemberEdit";
        MemberChecked entries = complete();
        c.change(context, entries);
        // A local copy, because verifyMember takes the flag by reference and the table checks its
        // value afterward.
        bool settled = c.settledBefore;
        const MemberVerdict verdict = verifyMember(context, entries, settled);
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_EQ(verdict.focus, c.focus);
        EXPECT_EQ(entries.memberID, c.memberID);
        EXPECT_EQ(settled, c.settledAfter);
        EXPECT_EQ(verdict.hudMissing, c.hudMissing);
    }
}

// Answers No to the empty-number prompt. The first recorded prompt must offer Yes, No and Cancel
// with No as the default, and spell each choice on a tab-separated line.
TEST(MemberCheck, TheNumberPromptsOfferZerosWithNoAsTheDefault) {
    ScriptedUiScope ui;
    ui->expectMsgBox(ui::vbNo, "YES\tSet the number to '0000'.", "Missing Information");
    // The default context here, not the edit mode the table uses.
    MemberCheckContext context;
    MemberChecked entries = complete();
    entries.memberID.clear();
    bool settled = false;
    verifyMember(context, entries, settled);
    const ::Prompt& shown = ui->prompts().front();
    EXPECT_EQ(shown.buttons(), ui::vbYesNoCancel);
    EXPECT_EQ(shown.defaultButton(), ui::vbDefaultButton2);
    EXPECT_TRUE(shown.text.contains("NO\tSet the number as 'NONE' for now."));
    EXPECT_TRUE(shown.text.contains("CANCEL\tAllow me to enter a number now."));
}

}  // namespace
