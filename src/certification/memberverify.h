#pragma once
// The household-member check before a member is stored: required entries refuse the save with a
// message; an SSN entry that is empty or "NONE" is settled with the user; HUD-requested entries
// that are missing on the certification reported to HUD are asked about (RAZ edition) or
// accepted (California edition), and the member is then stored marked as missing them.

#include <QString>

namespace unitentry {

// What the check reads from the member frame (and, for a new certification, its frame).
struct MemberChecked {
    QString lastName;
    QString firstName;
    QString relationText;
    QString memberID;  // the check may rewrite it: "0000", "NONE", upper case
    QString dateOfBirth;
    bool fullTimeStudentChosen = false;
    QString disabledText;
    bool anyRace = false;
    bool anyEthnicity = false;
    // A new certification's entries ("EventNew").
    QString moveInDate;
    bool selfCertification = false;
    QString lihtcCertDate;
    QString householdSize;
};

// The program-wide state the check depends on.
struct MemberCheckContext {
    QString mode;               // gUnitsCAAddMode
    short headOfHousehold = 0;  // gHeadOfHousehold
    bool carryMembers = false;  // gCarryMembers: the household comes from the previous certification
    bool hawaiiBondRHTF = false;
    bool isHUDEvent = false;
    bool caMode = false;

    // Light blue marks missing HUD-requested data.
    bool hudHighlighting() const { return isHUDEvent && !hawaiiBondRHTF; }
};

enum class MemberField { None, LastName, FirstName, Relation, MemberID };

struct MemberVerdict {
    bool accepted = false;
    MemberField focus = MemberField::None;  // where a refusal puts the focus
    // Accepted with HUD-requested data missing on the HUD certification: the member is stored
    // with the HUD-missing mark (gBldgHighlighted).
    bool hudMissing = false;
};

// Runs the check, showing its messages and questions. `settled` is the form's bMemberVerified:
// True once the user accepted missing HUD-requested data (or the property asks for none), after
// which the question is not asked again in this showing.
MemberVerdict verifyMember(const MemberCheckContext& context, MemberChecked& entries, bool& settled);

// Whether any HUD-requested entry is missing (the member's own unless the household is carried
// forward; a new certification's too).
bool hudRequestedMissing(const MemberCheckContext& context, const MemberChecked& entries);

}  // namespace unitentry
