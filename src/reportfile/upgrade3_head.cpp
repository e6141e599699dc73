// The head of household that a 3.5 certification names on its own row, as the member it becomes.
#include "reportfile/upgrade3_rules.h"
#include "reportfile/upgrade3_steps.h"
#include "reportfile/upgradecodes.h"

namespace upgrade3 {

namespace {

// The member identifier of a head named only on its certification. There is one per certification,
// kept apart from other certifications' heads by the certification's key.
const QString kDefaultMemberId = QStringLiteral("0000");

// A value that upgrade::isBlank rejects becomes the caller's code, for example the rules'
// blankCode. Any other value passes through unchanged.
db::Value blankAs(const db::Value& value, const QString& blankCode) {
    return upgrade::isBlank(value) ? db::Value(blankCode) : value;
}

// Every member and race row written here is member number 1 and carries the certification's whole
// key, which is what ties it to that certification.
void setMemberOf(NewRows& rows, const EventKey& key, const QString& memberId) {
    key.setOn(rows);
    rows.set(QStringLiteral("MemberID"), memberId);
    rows.set(QStringLiteral("HUD_MemberNumber"), 1);
}

// Provenance comes from the certification row, and UpgradedFrom records the old file's version.
void setProvenance(NewRows& rows, const OldRow& old, const QString& version) {
    rows.set(QStringLiteral("RecordDate"), old[QStringLiteral("RecordDate")]);
    rows.set(QStringLiteral("RecordSource"), old[QStringLiteral("RecordSource")]);
    rows.set(QStringLiteral("UpgradedFrom"), version);
}

}  // namespace

EventKey EventKey::ofCertification(const OldRow& certification) {
    return ofCertification(certification, certification[QStringLiteral("ProjectID")],
                           certification[QStringLiteral("PropNumber")]);
}

EventKey EventKey::ofCertification(const OldRow& certification, const db::Value& projectId,
                                   const db::Value& propNumber) {
    // Renames old columns to the member-level names: ProjectID to ProjectId, BldgNumber to BIN,
    // and UnitID to UnitNumber. setOn writes them in this order.
    return {{
        {QStringLiteral("ProjectId"), projectId},
        {QStringLiteral("PropNumber"), propNumber},
        {QStringLiteral("BIN"), certification[QStringLiteral("BldgNumber")]},
        {QStringLiteral("BldgState"), certification[QStringLiteral("BldgState")]},
        {QStringLiteral("UnitNumber"), certification[QStringLiteral("UnitID")]},
        {QStringLiteral("EventDate"), certification[QStringLiteral("EventDate")]},
        {QStringLiteral("EventType"), certification[QStringLiteral("EventType")]},
        {QStringLiteral("EventNumber"), certification[QStringLiteral("EventNumber")]},
    }};
}

void EventKey::setOn(NewRows& rows) const {
    // The caller must have started a row with addNew first, as every caller here does.
    for (const auto& [name, value] : fields) {
        rows.set(name, value);
    }
}

void setNamesFromHead(NewRows& member, const db::Value& headName) {
    // Only Null gives the "No Name" placeholder. An empty name reaches splitHeadName, which gives
    // first name "NONE" and an empty last name.
    if (headName.isNull()) {
        member.set(QStringLiteral("FirstName"), QStringLiteral("No"));
        member.set(QStringLiteral("LastName"), QStringLiteral("Name"));
        return;
    }
    const NameParts parts = splitHeadName(headName.toString());
    member.set(QStringLiteral("LastName"), parts.last);
    member.set(QStringLiteral("FirstName"), parts.first);
}

void writeDefaultHead(NewRows& members, NewRows& races, const OldRow& certification, const EventKey& key,
                      const QString& version, const DefaultHeadRules& rules) {
    const db::Value headName = certification[QStringLiteral("HeadHoushold")];
    members.addNew();
    setMemberOf(members, key, kDefaultMemberId);
    members.set(QStringLiteral("HeadOfHousehold"), 1);
    members.set(QStringLiteral("HeadHoushold"), headName);
    members.set(QStringLiteral("Relationship"), QStringLiteral("H"));
    // Households writes its default heads with this false, so their MaritalStatus stays unset.
    if (rules.copiesMaritalStatus) {
        members.set(QStringLiteral("MaritalStatus"), certification[QStringLiteral("MaritalStatus")]);
    }
    members.set(QStringLiteral("Ethnicity"), blankAs(certification[QStringLiteral("Ethnicity")], rules.blankCode));
    members.set(QStringLiteral("Disabled"), blankAs(certification[QStringLiteral("Disabled")], rules.blankCode));
    setNamesFromHead(members, headName);
    setProvenance(members, certification, version);
    // No race row is written for a refused member, so every race row here belongs to a saved
    // member.
    if (!members.save()) {
        return;
    }
    const db::Value race = certification[QStringLiteral("Race")];
    races.addNew();
    setMemberOf(races, key, kDefaultMemberId);
    // A blank race is written as an empty string. Any other old code is mapped by currentRaceCode.
    races.set(QStringLiteral("Race"), upgrade::isBlank(race) ? db::Value(QString()) : upgrade::currentRaceCode(race));
    setProvenance(races, certification, version);
    // The save result is ignored, so a refused race row still leaves the member in the new file.
    races.save();
}

}  // namespace upgrade3
