/*
 * Reads one Member row for editing and writes Member rows, new or rewritten, together with the
 * member's race and ethnicity rows through memberrows. A row is assembled as a Fields list: the
 * certification key fields, then the member number for a new member, then the entry's own fields,
 * and is handed to insertRow or updateRows. New members are numbered one above the certification's
 * highest. A rewrite keeps the number, stores the possibly changed MemberID and, for the head of
 * household, also copies the name into UnitEvents.
 */
#include "certification/membersave.h"

#include "certification/rowfields.h"
#include "platform/apperror.h"
#include "platform/clock.h"

namespace unitentry {

namespace {

// The certification key fields of a member-level row; the building state and project ID are
// key fields here and hold "" when unknown.
Fields keyFields(const CertificationKey& c, const QString& memberID) {
    return {
        {QStringLiteral("ProjectId"), c.unit.projectId},
        {QStringLiteral("PropNumber"), c.unit.propNumber},
        {QStringLiteral("BIN"), c.unit.bin},
        {QStringLiteral("BldgState"), c.unit.bldgState.toString()},
        {QStringLiteral("UnitNumber"), c.unit.unitID},
        {QStringLiteral("EventDate"), db::Value(c.eventDate)},
        {QStringLiteral("EventType"), c.eventType},
        {QStringLiteral("EventNumber"), static_cast<int>(c.eventNumber)},
        {QStringLiteral("MemberID"), memberID},
    };
}

Fields entryFields(const MemberEntry& entry) {
    // HUDMissingData holds "X" when the entry is marked as missing HUD data and an empty QString
    // otherwise; RecordSource and RecordDate mark each write as an original entry made today.
    Fields fields{
        {QStringLiteral("HeadOfHousehold"), static_cast<int>(entry.headOfHousehold)},
        {QStringLiteral("LastName"), entry.lastName},
        {QStringLiteral("FirstName"), entry.firstName},
        {QStringLiteral("MiddleInitial"), entry.middleInitial},
        {QStringLiteral("DateOfBirth"), optionalValue(entry.dateOfBirth)},
        {QStringLiteral("Relationship"), entry.relationship},
        {QStringLiteral("Disabled"), entry.disabled},
        {QStringLiteral("HUDMissingData"), entry.hudMissingData ? QStringLiteral("X") : QString()},
        {QStringLiteral("FullTimeStudent"), optionalValue(entry.fullTimeStudent)},
        {QStringLiteral("RecordSource"), QStringLiteral("Original")},
        {QStringLiteral("RecordDate"), db::Value(appclock::today())},
    };
    // Only the head (headOfHousehold 1) carries the HeadHoushold column, named with the table's
    // own spelling.
    if (entry.isHead()) {
        fields.push_back({QStringLiteral("HeadHoushold"), entry.headName()});
    }
    return fields;
}

void writeCodeRows(db::Database& db, const MemberKey& member, const MemberEntry& entry) {
    writeRaceRows(db, member, entry.races);
    writeEthnicityRows(db, member, entry.ethnicities);
}

}  // namespace

std::optional<StoredMember> readMember(db::Database& db, const MemberKey& member) {
    db::Params params;
    const QString where = memberWhere(member, params);
    db::Recordset row = db.openRecordset(QStringLiteral("SELECT * FROM [Member] WHERE ") + where, params);
    if (row.eof()) {
        return std::nullopt;
    }
    // A Null DateOfBirth becomes an empty optional; FullTimeStudent is kept as the raw value, so
    // Null stays distinct from a stored number.
    const db::Value dob = row[QStringLiteral("DateOfBirth")];
    return StoredMember{row[QStringLiteral("LastName")].toString(),
                        row[QStringLiteral("FirstName")].toString(),
                        row[QStringLiteral("MiddleInitial")].toString(),
                        row[QStringLiteral("MemberID")].toString(),
                        dob.isNull() ? std::nullopt : std::optional<QDate>(dob.toDate()),
                        row[QStringLiteral("Relationship")].toString(),
                        row[QStringLiteral("Disabled")].toString(),
                        row[QStringLiteral("FullTimeStudent")]};
}

short nextMemberNumber(db::Database& db, const CertificationKey& certification) {
    db::Params params;
    const QString where = memberLevelCertificationWhere(certification, params);
    // Members numbered 1, 2 and 4 give 5: gaps in the numbering are not filled.
    return static_cast<short>(
        db.scalar(QStringLiteral("SELECT MAX([HUD_MemberNumber]) FROM [Member] WHERE ") + where, params).toLongLong() +
        1);
}

MemberKey addMember(db::Database& db, const CertificationKey& certification, const MemberEntry& entry) {
    const MemberKey key{certification, entry.memberID, nextMemberNumber(db, certification)};
    Fields fields = keyFields(certification, entry.memberID);
    fields.push_back({QStringLiteral("HUD_MemberNumber"), static_cast<int>(key.hudMemberNumber)});
    const Fields rest = entryFields(entry);
    fields.insert(fields.end(), rest.begin(), rest.end());
    // The Member row goes in before the code rows, which carry the same member key and need the
    // member to exist.
    insertRow(db, QStringLiteral("Member"), fields);
    writeCodeRows(db, key, entry);
    return key;
}

MemberKey rewriteMember(db::Database& db, const MemberKey& original, const MemberEntry& entry) {
    // keyFields takes the new MemberID, so the update also rewrites that key column while the
    // WHERE still finds the row by the original key.
    Fields fields = keyFields(original.certification, entry.memberID);
    const Fields rest = entryFields(entry);
    fields.insert(fields.end(), rest.begin(), rest.end());
    db::Params params;
    const QString where = memberWhere(original, params);
    if (updateRows(db, QStringLiteral("Member"), fields, where, params) == 0) {
        throw AppError(err::NoCurrentRecord);
    }
    // The answered key pairs the new MemberID with the original number, and the code rows below
    // are written under it.
    const MemberKey key{original.certification, entry.memberID, original.hudMemberNumber};
    if (entry.isHead()) {
        db::Params certification;
        // The certification row is matched by certificationWhere with its own parameter list,
        // separate from the member's; its update count is not checked.
        const QString found = certificationWhere(original.certification, certification);
        updateRows(db, QStringLiteral("UnitEvents"), {{QStringLiteral("HeadHoushold"), entry.headName()}}, found,
                   certification);
    }
    writeCodeRows(db, key, entry);
    return key;
}

}  // namespace unitentry
