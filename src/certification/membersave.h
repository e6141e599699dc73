#pragma once
// A household member of the current certification: reading it for an edit, and storing it with
// its race and ethnicity rows.

#include <QDate>
#include <QString>
#include <optional>

#include "certification/memberrows.h"

namespace unitentry {

// What the member frame gives a Member row, as stored.
struct MemberEntry {
    QString memberID;
    short headOfHousehold = 0;  // 1 for the head of household
    QString lastName;
    QString firstName;
    QString middleInitial;
    std::optional<QDate> dateOfBirth;
    QString relationship;                // a "RELATE" code; "" when none was chosen
    QString disabled;                    // a "DISABLED" code; "" when none was chosen
    std::optional<int> fullTimeStudent;  // 1 yes, 2 no
    bool hudMissingData = false;         // stored with HUD-requested information missing
    RaceBoxes races{};
    EthnicityBoxes ethnicities{};

    bool isHead() const { return headOfHousehold == 1; }
    // The certification's name for its household: "Last, First".
    QString headName() const { return lastName + QStringLiteral(", ") + firstName; }
};

// A Member row as the member frame shows it; Null texts read as "".
struct StoredMember {
    QString lastName;
    QString firstName;
    QString middleInitial;
    QString memberID;
    std::optional<QDate> dateOfBirth;
    QString relationship;
    QString disabled;
    db::Value fullTimeStudent;
};

// The member, or nothing when its row is not (or no longer) in the file.
std::optional<StoredMember> readMember(db::Database& db, const MemberKey& member);

// The number a new member of the certification gets: one above its highest, 1 for the first.
short nextMemberNumber(db::Database& db, const CertificationKey& certification);

// Adds the member as the certification's next member with its race and ethnicity rows, and
// answers its key. Runs inside the caller's transaction.
MemberKey addMember(db::Database& db, const CertificationKey& certification, const MemberEntry& entry);

// Rewrites the member `original` (its number stays) with its race and ethnicity rows, and answers
// its key as now stored; a changed SSN entry takes the member's rows along. The head of household's
// name goes into both the Member row and the certification. Runs inside the caller's transaction;
// a member that is no longer there raises 3021 (no current record).
MemberKey rewriteMember(db::Database& db, const MemberKey& original, const MemberEntry& entry);

}  // namespace unitentry
