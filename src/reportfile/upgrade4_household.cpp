// The 4.0.0 upgrade's households: each certification's members with their race rows, and its other
// programs. A member's race rows carry the member's own key as the new file writes it, so that
// they stay tied to it through every change of its identifier.
#include "reportfile/upgrade4_steps.h"
#include "reportfile/upgrademembers.h"

namespace upgrade4 {

namespace {

using upgrade::NewRows;
using upgrade::OldRow;

// Table names shared by the readers and writers below.
const QString kMember = QStringLiteral("Member");
const QString kRace = QStringLiteral("Race");
const QString kOtherProgram = QStringLiteral("OtherProgram");

// Opens every row of an old table; Households keeps these open and moves among them by bookmark.
db::Recordset openAll(db::Database& db, const QString& table) {
    return db.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
}

// "MT" (the blank code) for "MISSING" in any case and for an empty text; anything else, Null too,
// as it is. A file without the field gives "MT".
db::Value blankCoded(const OldRow& old, const QString& field) {
    if (!old.has(field)) {
        return QStringLiteral("MT");
    }
    const db::Value value = old[field];
    // toUpper makes "missing" and "Missing" match too, but text of spaces alone is neither empty
    // nor "MISSING" and stays as it is.
    if (!value.isNull() && (value.toString().toUpper() == QLatin1String("MISSING") || value.toString().isEmpty())) {
        return QStringLiteral("MT");
    }
    return value;
}

// Keeps the last four characters of the identifier text: "123456789" gives "6789", and "12" stays
// "12". Null passes through unchanged for memberIdToWrite to handle.
db::Value lastFour(const db::Value& memberId) {
    if (memberId.isNull()) {
        return memberId;
    }
    return memberId.toString().right(4);
}

}  // namespace

// The member key as the new file holds it, for the member's own row and its race rows.
struct Households::MemberKey {
    // Pairs of new-file field name and value, for example ProjectId with the old ProjectID.
    std::vector<std::pair<QString, db::Value>> fields;

    // Writes every pair, so a member row and each of its race rows carry identical key values.
    void setOn(NewRows& rows) const {
        for (const auto& [name, value] : fields) {
            rows.set(name, value);
        }
    }
};

// Opens the three old tables once and groups their bookmarks by key: members and programs by
// certification, races by member. The groupings rely on the recordset members being declared
// before the maps in the header, since members are initialised in declaration order.
Households::Households(upgrade::Run& run)
    : run_(run),
      members_(openAll(run.oldDb, kMember)),
      races_(openAll(run.oldDb, kRace)),
      programs_(openAll(run.oldDb, kOtherProgram)),
      membersByCertification_(upgrade::groupByKey(members_, upgrade::certificationKeyMemberLevel())),
      racesByMember_(upgrade::groupByKey(races_, upgrade::memberKeyMemberLevel())),
      programsByCertification_(upgrade::groupByKey(programs_, upgrade::certificationKeyMemberLevel())),
      newMembers_(run.newDb, kMember, run.tally),
      newRaces_(run.newDb, kRace, run.tally),
      newPrograms_(run.newDb, kOtherProgram, run.tally) {}

// Finds the certification's members by its key. Without any, it writes a placeholder member;
// otherwise each member is written and, if saved, its races. Other programs follow in either case.
void Households::convert(const db::Recordset& certifications) {
    const QString certification = upgrade::keyOf(certifications, upgrade::certificationKey());
    const auto found = membersByCertification_.find(certification);
    if (found == membersByCertification_.end()) {
        writePlaceholderMember(certifications);
    } else {
        const OldRow old(members_, kMember, run_.tally);
        for (const db::Recordset::Bookmark member : found->second) {
            members_.setBookmark(member);
            MemberKey key;
            if (writeMember(old, key)) {
                // The race lookup uses the member's old key, taken while members_ still stands on
                // its bookmark, because the written MemberID may differ after shortening.
                writeRaces(key, upgrade::keyOf(members_, upgrade::memberKeyMemberLevel()));
            }
            // One event pass per member keeps large households from freezing the dialog.
            run_.view.letEventsRun();
        }
    }
    writeOtherPrograms(certification);
}

// Builds the member key from the old row, with the identifier cut to its last four characters and
// then passed through memberIdToWrite. Returns whether the member was saved; on false its races
// are skipped.
bool Households::writeMember(const OldRow& old, MemberKey& key) {
    key.fields = {
        {QStringLiteral("ProjectId"), old[QStringLiteral("ProjectID")]},
        {QStringLiteral("PropNumber"), old[QStringLiteral("PropNumber")]},
        {QStringLiteral("BIN"), old[QStringLiteral("BIN")]},
        {QStringLiteral("BldgState"), old[QStringLiteral("BldgState")]},
        {QStringLiteral("UnitNumber"), old[QStringLiteral("UnitNumber")]},
        {QStringLiteral("EventDate"), old[QStringLiteral("EventDate")]},
        {QStringLiteral("EventType"), old[QStringLiteral("EventType")]},
        {QStringLiteral("EventNumber"), old[QStringLiteral("EventNumber")]},
        {QStringLiteral("MemberID"), upgrade::memberIdToWrite(lastFour(old[QStringLiteral("MemberID")]))},
        {QStringLiteral("HUD_MemberNumber"), old[QStringLiteral("HUD_MemberNumber")]},
    };
    newMembers_.addNew();
    key.setOn(newMembers_);
    for (const char* field : {"FirstName", "MiddleInitial", "LastName", "HeadOfHousehold", "Relationship",
                              "DateOfBirth", "FullTimeStudent"}) {
        newMembers_.set(QString::fromLatin1(field), old[QString::fromLatin1(field)]);
    }
    // Ethnicity and Disabled go through blankCoded, so "MISSING", empty text or an absent field
    // become "MT".
    newMembers_.set(QStringLiteral("Ethnicity"), blankCoded(old, QStringLiteral("Ethnicity")));
    newMembers_.set(QStringLiteral("Disabled"), blankCoded(old, QStringLiteral("Disabled")));
    for (const char* field : {"Gender", "Age", "MaritalStatus", "AlienRegNbr", "RecordSource", "RecordDate"}) {
        newMembers_.set(QString::fromLatin1(field), old[QString::fromLatin1(field)]);
    }
    newMembers_.set(QStringLiteral("UpgradedFrom"), run_.version);
    newMembers_.set(QStringLiteral("HUDMissingData"), QString());
    return newMembers_.save();
}

// Looks up the member's races by its old key; a member without race rows gets one empty
// placeholder row.
void Households::writeRaces(const MemberKey& key, const QString& oldKey) {
    const auto found = racesByMember_.find(oldKey);
    if (found == racesByMember_.end()) {
        writePlaceholderRace(key);
        return;
    }
    const OldRow old(races_, kRace, run_.tally);
    for (const db::Recordset::Bookmark race : found->second) {
        races_.setBookmark(race);
        newRaces_.addNew();
        newRaces_.copyByName(old);
        // The key is set after copyByName, so the new member key overwrites whatever key fields
        // were copied from the old race row.
        key.setOn(newRaces_);
        newRaces_.set(QStringLiteral("UpgradedFrom"), run_.version);
        // "MISSING" in any case becomes an empty race; every other value stays as copied.
        if (old[QStringLiteral("Race")].toString().toUpper() == QLatin1String("MISSING")) {
            newRaces_.set(QStringLiteral("Race"), QString());
        }
        newRaces_.save();
    }
}

// An empty race row that carries only the member key and the version stamp.
void Households::writePlaceholderRace(const MemberKey& key) {
    newRaces_.addNew();
    key.setOn(newRaces_);
    newRaces_.set(QStringLiteral("Race"), QString());
    newRaces_.set(QStringLiteral("UpgradedFrom"), run_.version);
    newRaces_.save();
}

// A certification without members gets one that says so, with an empty race row.
void Households::writePlaceholderMember(const db::Recordset& certification) {
    // The key comes from the certification row itself, renaming BldgNumber to BIN and UnitID to
    // UnitNumber, with MemberID "NONE" and member number 1.
    const OldRow old(certification, QStringLiteral("UnitEvents"), run_.tally);
    MemberKey key;
    key.fields = {
        {QStringLiteral("ProjectId"), old[QStringLiteral("ProjectID")]},
        {QStringLiteral("PropNumber"), old[QStringLiteral("PropNumber")]},
        {QStringLiteral("BIN"), old[QStringLiteral("BldgNumber")]},
        {QStringLiteral("BldgState"), old[QStringLiteral("BldgState")]},
        {QStringLiteral("UnitNumber"), old[QStringLiteral("UnitID")]},
        {QStringLiteral("EventDate"), old[QStringLiteral("EventDate")]},
        {QStringLiteral("EventType"), old[QStringLiteral("EventType")]},
        {QStringLiteral("EventNumber"), old[QStringLiteral("EventNumber")]},
        {QStringLiteral("MemberID"), QStringLiteral("NONE")},
        {QStringLiteral("HUD_MemberNumber"), 1},
    };
    newMembers_.addNew();
    key.setOn(newMembers_);
    newMembers_.set(QStringLiteral("HeadOfHousehold"), 1);
    newMembers_.set(QStringLiteral("HeadHoushold"), QStringLiteral("No Record"));
    newMembers_.set(QStringLiteral("FirstName"), QStringLiteral("Name"));
    newMembers_.set(QStringLiteral("LastName"), QStringLiteral("No"));
    newMembers_.set(QStringLiteral("Relationship"), QStringLiteral("H"));
    newMembers_.set(QStringLiteral("UpgradedFrom"), run_.version);
    // The empty race row follows only a saved placeholder member.
    if (newMembers_.save()) {
        writePlaceholderRace(key);
    }
}

// Other programs are copied by name with no key rewrite; a certification without any writes
// nothing.
void Households::writeOtherPrograms(const QString& certificationKey) {
    const auto found = programsByCertification_.find(certificationKey);
    if (found == programsByCertification_.end()) {
        return;
    }
    const OldRow old(programs_, kOtherProgram, run_.tally);
    for (const db::Recordset::Bookmark program : found->second) {
        programs_.setBookmark(program);
        newPrograms_.addNew();
        newPrograms_.copyByName(old);
        newPrograms_.set(QStringLiteral("UpgradedFrom"), run_.version);
        newPrograms_.save();
    }
}

}  // namespace upgrade4
