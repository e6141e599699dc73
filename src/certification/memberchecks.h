#pragma once
// The household members list of the certification window: what each member row shows (its
// relationship, disability and student status in words, its date of birth in short) and which of
// its HUD-requested items are missing, and whether a household lacks any of them.
//
// The code lists are read once per showing of a household, not once per row.
//
// Qt Core only.

#include <QHash>
#include <QString>
#include <functional>

#include "certification/entrykeys.h"

namespace tic {

// Display texts of the relationship ("RELATE") and disability ("DISABLED") codes: of several rows
// of one code, the first by display text; a Null display is "". Codes compare without letter case,
// as the file's queries compare them.
struct MemberLookups {
    QHash<QString, QString> relationships;
    QHash<QString, QString> disabilities;
};
MemberLookups readMemberLookups(db::Database& db);

// A Member row as the checks read it.
struct MemberRow {
    QString lastName;
    QString firstName;
    QString relationship;  // code
    db::Value dateOfBirth;
    db::Value fullTimeStudent;  // 1 yes, 2 no
    QString memberID;
    QString disabled;  // code
    QString hudMissingData;
};

// Which items of a row are marked missing, and how its cells read.
struct MemberMarks {
    QString relationshipText;
    QString studentText;  // "Yes", "No" or ""
    QString disabledText;
    QString dateOfBirthText;  // mm-dd-yy; "X" when marked missing
    bool lastName = false;
    bool firstName = false;
    bool relationship = false;
    bool dateOfBirth = false;
    bool student = false;
    bool memberID = false;  // empty or "NONE"
    bool disabled = false;
    bool missing = false;  // any check found its item missing (also a row stored as missing HUD data)
};

// The row decoded and, when `checksApply`, checked item by item.
MemberMarks checkMember(const MemberRow& row, const MemberLookups& lookups, bool checksApply);

// Whether the members of a certification are checked at all: the household counts for the tax
// credit (the stored HUDTaxCredit is 1, or "a. Tax Credit" is marked), the type is one whose
// household HUD asks about, the certification is the unit's HUD event, and the property is no
// Hawaii bond or trust-fund property.
struct HouseholdCheck {
    bool taxCredit = false;
    QString typeText;  // the type box's text, compared exactly
    bool isHUDEvent = false;
    bool hawaiiBondRHTF = false;
};
bool memberChecksApply(const HouseholdCheck& check);

// Reads a Member row of a record (field by name).
MemberRow memberRowOf(const std::function<db::Value(const QString&)>& field);

// Whether any member of the certification lacks HUD-requested data, as the HUD data verification
// judges members (their race and ethnicity rows included; the gates of memberChecksApply left to
// the caller).
bool householdLacksHudData(db::Database& db, const unitentry::CertificationKey& certification);

}  // namespace tic
