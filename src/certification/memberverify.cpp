/*
 * Checks a member's entries in a fixed order. Missing names, a missing relationship or a badly
 * sized SSN refuse the save with a message. An empty or NONE SSN entry is settled through a
 * Yes/No/Cancel prompt that may rewrite it. Then, on a HUD certification with requested data
 * missing, the user may be asked once whether to proceed, and the caller's settled flag carries
 * that answer across calls. Every path ends in refuse or accept, and accept sets the HUD-missing
 * mark from the same test that drives the question.
 */
#include "certification/memberverify.h"

#include <optional>

#include "certification/entrymessages.h"
#include "certification/typedvalues.h"
#include "platform/ui.h"

namespace unitentry {

namespace {

const QString kNone = QStringLiteral("NONE");
const QString kNoNumber = QStringLiteral("0000");
const QString kMissingTitle = QStringLiteral("Missing Information");

// A leaveOrSet of "set" makes the NO line read "Set"; any other value makes it read "Leave".
QString ssnPrompt(const QString& first, const QString& leaveOrSet, const QString& cancelMeaning) {
    return QStringList{first,
                       QString(),
                       QStringLiteral("If a number is not available then the value for submission can be set to "
                                      "'0000'."),
                       QString(),
                       QStringLiteral("If a number is available but you need time to locate it then ") + leaveOrSet +
                           QStringLiteral(" the value as 'NONE' until you have the number."),
                       QString(),
                       QStringLiteral("Would you like to set the Social Security number to '0000' now?"),
                       QString(),
                       QStringLiteral("YES\tSet the number to '0000'."),
                       QStringLiteral("NO\t") +
                           (leaveOrSet == QLatin1String("set") ? QStringLiteral("Set") : QStringLiteral("Leave")) +
                           QStringLiteral(" the number as 'NONE' for now."),
                       QStringLiteral("CANCEL\t") + cancelMeaning}
        .join(kCRLF);
}

int askAboutNumber(const QString& prompt) {
    // The second button, No, is the default, so pressing Enter keeps the number as NONE rather
    // than 0000.
    return ui::msgBox(prompt, ui::vbYesNoCancel | ui::vbExclamation | ui::vbDefaultButton2, kMissingTitle);
}

MemberVerdict refuse(const QString& text, MemberField focus) {
    // An empty text shows no box; it is passed after the user cancelled a prompt.
    if (!text.isEmpty()) {
        ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, kMissingTitle);
    }
    return MemberVerdict{false, focus, false};
}

std::optional<MemberVerdict> checkRequired(const MemberCheckContext& context, const MemberChecked& e) {
    if (e.lastName.isEmpty()) {
        return refuse(QStringLiteral("Please enter a 'LAST NAME'."), MemberField::LastName);
    }
    if (e.firstName.isEmpty()) {
        return refuse(QStringLiteral("Please enter a 'FIRST NAME'."), MemberField::FirstName);
    }
    // The relationship is not required in MemberNew mode or when the program-wide
    // head-of-household value is 1.
    if (context.mode != QLatin1String("MemberNew") && context.headOfHousehold != 1 && e.relationText.isEmpty()) {
        return refuse(QStringLiteral("Please enter a 'RELATIONSHIP' to the Head of Household."), MemberField::Relation);
    }
    // Only an all-digit entry of the wrong length is refused here; an entry with other characters
    // goes on to settleNumber.
    if (allDigits(e.memberID) && e.memberID.size() != 4) {
        return refuse(QStringLiteral("Please enter the LAST FOUR DIGITS of the 'SOCIAL SECURITY NUMBER'."),
                      MemberField::MemberID);
    }
    return std::nullopt;
}

enum class NumberOutcome { Refused, AcceptedAtOnce, Continue };

// Settles an empty or "NONE" SSN entry with the user.
NumberOutcome settleNumber(QString& memberID) {
    if (memberID.isEmpty()) {
        const int answer =
            askAboutNumber(ssnPrompt(QStringLiteral("Please enter the LAST FOUR DIGITS of the SOCIAL SECURITY number."),
                                     QStringLiteral("set"), QStringLiteral("Allow me to enter a number now.")));
        if (answer == ui::vbCancel) {
            return NumberOutcome::Refused;
        }
        // Yes stores "0000" and No stores "NONE"; either way verifyMember then accepts without
        // asking the HUD question.
        memberID = answer == ui::vbYes ? kNoNumber : kNone;
        return NumberOutcome::AcceptedAtOnce;
    }
    if (!allDigits(memberID)) {
        memberID = memberID.toUpper();
        // After upper-casing, any text containing N, O or E counts as NONE: "none" and "No" become
        // "NONE", while "XYZ" stays "XYZ" and passes on.
        if (memberID.contains(QLatin1Char('N')) || memberID.contains(QLatin1Char('O')) ||
            memberID.contains(QLatin1Char('E'))) {
            memberID = kNone;
        }
    }
    if (memberID == kNone) {
        const int answer =
            askAboutNumber(ssnPrompt(QStringLiteral("'NONE' is not a valid SOCIAL SECURITY number."),
                                     QStringLiteral("leave"), QStringLiteral("Allow me to change the number now.")));
        if (answer == ui::vbCancel) {
            return NumberOutcome::Refused;
        }
        // No leaves "NONE", which memberEntriesMissing then counts as missing HUD data.
        if (answer == ui::vbYes) {
            memberID = kNoNumber;
        }
    }
    return NumberOutcome::Continue;
}

bool memberEntriesMissing(const MemberChecked& e) {
    return e.memberID == kNone || e.dateOfBirth.isEmpty() || !e.fullTimeStudentChosen || e.disabledText.isEmpty() ||
           !e.anyRace || !e.anyEthnicity;
}

bool certificationEntriesMissing(const MemberChecked& e) {
    return e.moveInDate.isEmpty() || (e.selfCertification && (e.lihtcCertDate.isEmpty() || e.householdSize.isEmpty()));
}

MemberVerdict accept(const MemberCheckContext& context, const MemberChecked& e) {
    // The mark is set only when isHUDEvent is true, hawaiiBondRHTF is false, and some requested
    // entry is missing.
    return MemberVerdict{true, MemberField::None, context.hudHighlighting() && hudRequestedMissing(context, e)};
}

}  // namespace

bool hudRequestedMissing(const MemberCheckContext& context, const MemberChecked& entries) {
    // A carried-forward household's own entries are not tested, and the new certification's
    // entries are tested only in EventNew mode.
    const bool member = !context.carryMembers && memberEntriesMissing(entries);
    const bool certification = context.mode == QLatin1String("EventNew") && certificationEntriesMissing(entries);
    return member || certification;
}

MemberVerdict verifyMember(const MemberCheckContext& context, MemberChecked& entries, bool& settled) {
    if (!context.carryMembers) {
        // With hawaiiBondRHTF set, the question is marked settled before any check runs, so it is
        // never asked.
        if (context.hawaiiBondRHTF) {
            settled = true;
        }
        if (std::optional<MemberVerdict> refused = checkRequired(context, entries)) {
            return *refused;
        }
        switch (settleNumber(entries.memberID)) {
            case NumberOutcome::Refused:
                return refuse({}, MemberField::MemberID);
            case NumberOutcome::AcceptedAtOnce:
                return accept(context, entries);
            case NumberOutcome::Continue:
                break;
        }
    }
    // No question is asked when it was already answered, when nothing is missing, or when the
    // certification is not a HUD event.
    if (settled || !hudRequestedMissing(context, entries) || !context.isHUDEvent) {
        return accept(context, entries);
    }
    // In CA mode the short-circuit skips the message box, and the missing data is accepted as
    // settled.
    if (!context.caMode &&
        ui::msgBox(QStringLiteral("Information highlighted in BLUE is required by HUD. Do you wish to proceed without "
                                  "providing the information?"),
                   ui::vbYesNo | ui::vbExclamation, QStringLiteral("Missing HUD Requested Information")) != ui::vbYes) {
        // Any answer but Yes refuses with no focus and clears settled, so the next save asks
        // again.
        settled = false;
        return MemberVerdict{false, MemberField::None, false};
    }
    settled = true;
    return accept(context, entries);
}

}  // namespace unitentry
