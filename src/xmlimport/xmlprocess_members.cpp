// A certification's household members into XMLMember with the report file's relationship,
// student and disability codes, the head of household's name on the member and the certification,
// and each stored member's races and ethnicities. A member the certification already holds under
// the same identity is skipped; a row the interim table refuses as a repeated key is dropped.
#include "common/globals.h"
#include "common/vendorcodes.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlprocessor.h"

namespace {

// The head of household as the certification names it: "Last, First".
QString headOfHouseholdName(const db::Recordset& member) {
    return member[QStringLiteral("LastName")].toString() + QStringLiteral(", ") +
           member[QStringLiteral("FirstName")].toString();
}

}  // namespace

void XMLProcessor::translateMembers(const Certification& c, QString* headName) {
    db::Recordset members = staging_.openRecordset(
        QStringLiteral("SELECT * FROM [member] WHERE [ProjectID] = ? AND [BIN] = ? AND [UnitNumber] = ? "
                       "AND [EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?"),
        {c.projectID, c.bin, c.unitNumber, c.eventDate, c.eventType, c.eventNumber});
    if (members.eof()) {
        return;
    }
    const std::vector<StagedCode> races = stagedCodes(c, QStringLiteral("member_race"), QStringLiteral("Race"));
    const std::vector<StagedCode> ethnicities =
        stagedCodes(c, QStringLiteral("member_ethnicities"), QStringLiteral("Ethnicity"));
    for (; !members.eof(); members.moveNext()) {
        if (isDuplicateMember(c, members)) {
            continue;
        }
        // The certification keeps the name even when the head's own row is refused below.
        const bool head = members[QStringLiteral("HeadOfHousehold")].toInt() == 1;
        if (head) {
            *headName = headOfHouseholdName(members);
        }
        if (!addMemberRow(c, members, head ? *headName : QString())) {
            continue;
        }
        const Member m{members[QStringLiteral("MemberID")], members[QStringLiteral("HUD_MemberNumber")]};
        translateMemberCodes(c, m, races, QStringLiteral("Race"));
        translateMemberCodes(c, m, ethnicities, QStringLiteral("Ethnicity"));
    }
}

// The same person stored for this certification before: every column of the lookup as the
// interim row holds it (the import's Project ID, the translated relationship), Nulls equal.
bool XMLProcessor::isDuplicateMember(const Certification& c, const db::Recordset& member) {
    return !interim_
                .scalar(
                    QStringLiteral("SELECT 1 FROM [XMLMember] WHERE [ProjectId] = ? AND [PropNumber] = ? "
                                   "AND [BIN] = ? AND [BldgState] = ? AND [UnitNumber] = ? AND [EventDate] = ? "
                                   "AND [EventType] = ? AND [EventNumber] = ? AND [MemberID] IS ? "
                                   "AND [FirstName] IS ? AND [MiddleInitial] IS ? AND [LastName] IS ? "
                                   "AND [Relationship] IS ?"),
                    {importProjectID_, gPropNumber, c.bin, request_.propState, c.unitNumber, c.eventDate, c.eventType,
                     c.eventNumber, member[QStringLiteral("MemberID")], member[QStringLiteral("FirstName")],
                     member[QStringLiteral("MiddleInitial")], member[QStringLiteral("LastName")],
                     vendorcodes::relationship(member[QStringLiteral("Relationship")])})
                .isNull();
}

bool XMLProcessor::addMemberRow(const Certification& c, const db::Recordset& member, const QString& headName) {
    auto row = writer_->row(QStringLiteral("XMLMember"));
    setMemberLevelKey(row, c);
    for (const char* column : {"MemberID", "HUD_MemberNumber", "HeadOfHousehold"}) {
        row.set(QString::fromLatin1(column), member[QString::fromLatin1(column)]);
    }
    row.set(QStringLiteral("Relationship"), vendorcodes::relationship(member[QStringLiteral("Relationship")]));
    for (const char* column :
         {"FirstName", "MiddleInitial", "LastName", "DateOfBirth", "Gender", "MaritalStatus", "Age", "AlienRegNbr"}) {
        row.set(QString::fromLatin1(column), member[QString::fromLatin1(column)]);
    }
    row.set(QStringLiteral("FullTimeStudent"), vendorcodes::fullTimeStudent(member[QStringLiteral("FullTimeStudent")]))
        .set(QStringLiteral("Disabled"), vendorcodes::disabled(member[QStringLiteral("Disabled")], gXMLVersion))
        .set(QStringLiteral("HeadHoushold"), headName.isEmpty() ? db::Value() : db::Value(headName));
    setImportProvenance(row);
    return writer_->insert(row);
}

// The race ("Race" of member_race) or ethnicity ("Ethnicity" of member_ethnicities) rows of the
// certification's members, read once for the whole household.
std::vector<XMLProcessor::StagedCode> XMLProcessor::stagedCodes(const Certification& c, const QString& stagingTable,
                                                                const QString& column) {
    db::Recordset rows = staging_.openRecordset(
        QStringLiteral("SELECT [MemberID], [HUD_MemberNumber], [%1] FROM [%2] WHERE [ProjectID] = ? AND [BIN] = ? "
                       "AND [UnitNumber] = ? AND [EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?")
            .arg(column, stagingTable),
        {c.projectID, c.bin, c.unitNumber, c.eventDate, c.eventType, c.eventNumber});
    std::vector<StagedCode> codes;
    for (; !rows.eof(); rows.moveNext()) {
        codes.push_back({rows.field(0), rows.field(1), rows.field(2)});
    }
    return codes;
}

// A stored member's codes, with the same key as the member's own row.
void XMLProcessor::translateMemberCodes(const Certification& c, const Member& m, const std::vector<StagedCode>& codes,
                                        const QString& column) {
    const bool race = column == QLatin1String("Race");
    const QString table = race ? QStringLiteral("XMLMember_Race") : QStringLiteral("XMLMember_Ethnicities");
    for (const StagedCode& staged : codes) {
        const bool ofMember = staged.memberID.toString().compare(m.memberID.toString(), Qt::CaseInsensitive) == 0 &&
                              staged.hudMemberNumber.toLongLong() == m.hudMemberNumber.toLongLong();
        if (!ofMember) {
            continue;
        }
        auto row = writer_->row(table);
        setMemberLevelKey(row, c);
        row.set(QStringLiteral("HUD_MemberNumber"), m.hudMemberNumber)
            .set(QStringLiteral("MemberID"), m.memberID)
            .set(column, race ? vendorcodes::race(staged.code, gXMLVersion) : vendorcodes::ethnicity(staged.code));
        setImportProvenance(row);
        writer_->insert(row);  // a code the member already has is dropped
    }
}
