// The 3.5.1-3.5.3 upgrade's households. An import into a 3.5 file left its households in the
// staging tables XMLMember and XMLMember_Race, while the report itself kept only the head of
// household on the certification row: so each staged head becomes a member, with every race the
// staging holds for it, and a certification without staged members gets the head its own row
// names. Members, their race rows and other programs all carry the key of the certification they
// belong to.
#include "reportfile/upgrade3_rules.h"
#include "reportfile/upgrade3_steps.h"
#include "reportfile/upgradecodes.h"

namespace upgrade3 {

namespace {

const QString kStagedMembers = QStringLiteral("XMLMember");
const QString kStagedRaces = QStringLiteral("XMLMember_Race");
const QString kStagedPrograms = QStringLiteral("XMLOtherProgram");

// The whole staging table, or a record set that is not open when the old file has none.
db::Recordset openStaging(db::Database& oldDb, const QString& table) {
    return oldDb.tableExists(table) ? oldDb.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table))
                                    : db::Recordset();
}

std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> groupStaging(db::Recordset& rows,
                                                                               const upgrade::Key& key) {
    return rows.isOpen() ? upgrade::groupByKey(rows, key)
                         : std::unordered_map<QString, std::vector<db::Recordset::Bookmark>>();
}

// A field the old staging table may lack: Null without it.
db::Value fieldOf(const OldRow& row, const QString& field) { return row.has(field) ? row[field] : db::Value(); }

// A staged member is a head of household when its relationship says so or says nothing; a table
// without relationships has only heads.
bool isStagedHead(const OldRow& staged) {
    if (!staged.has(QStringLiteral("Relationship"))) {
        return true;
    }
    const db::Value relationship = staged[QStringLiteral("Relationship")];
    return relationship.isNull() || relationship.toString() == QLatin1String("H");
}

// Its HeadOfHousehold is 1, or the table does not say.
bool marksHead(const OldRow& staged) {
    return !staged.has(QStringLiteral("HeadOfHousehold")) || staged[QStringLiteral("HeadOfHousehold")].toInt() == 1;
}

db::Value codeOrMissing(const db::Value& value) {
    return upgrade::isBlank(value) ? db::Value(QStringLiteral("MT")) : value;
}

// 3.5.1 files kept the disability in SpecialStatus before they had Disabled.
db::Value disabilityOf(const OldRow& staged, const QString& version) {
    if (staged.has(QStringLiteral("Disabled"))) {
        return codeOrMissing(staged[QStringLiteral("Disabled")]);
    }
    if (version == QLatin1String("3.5.1") && staged.has(QStringLiteral("SpecialStatus"))) {
        return codeOrMissing(staged[QStringLiteral("SpecialStatus")]);
    }
    return QStringLiteral("MT");
}

QString joinedName(const OldRow& staged) {
    return fieldOf(staged, QStringLiteral("FirstName")).toString() + QLatin1Char(' ') +
           fieldOf(staged, QStringLiteral("LastName")).toString();
}

// The staged names win over those split from the head's whole name; a head without a whole name of
// its own is named by its first and last names.
void applyStagedNames(NewRows& member, const OldRow& staged, bool head) {
    for (const char* field : {"FirstName", "MiddleInitial", "LastName"}) {
        const db::Value name = fieldOf(staged, QString::fromLatin1(field));
        if (!upgrade::isBlank(name)) {
            member.set(QString::fromLatin1(field), name);
        }
    }
    if (head && upgrade::isBlank(fieldOf(staged, QStringLiteral("HeadHoushold")))) {
        member.set(QStringLiteral("HeadHoushold"), joinedName(staged));
    }
}

}  // namespace

Households::Households(upgrade::Run& run)
    : run_(run),
      members_(openStaging(run.oldDb, kStagedMembers)),
      races_(openStaging(run.oldDb, kStagedRaces)),
      programs_(openStaging(run.oldDb, kStagedPrograms)),
      membersByCertification_(groupStaging(members_, upgrade::certificationKeyMemberLevel())),
      racesByMember_(groupStaging(races_, upgrade::memberKeyMemberLevel())),
      programsByCertification_(groupStaging(programs_, upgrade::certificationKeyMemberLevel())),
      newMembers_(run.newDb, QStringLiteral("Member"), run.tally),
      newRaces_(run.newDb, QStringLiteral("Race"), run.tally),
      newPrograms_(run.newDb, QStringLiteral("OtherProgram"), run.tally) {}

void Households::convert(const db::Recordset& certifications, const EventKey& key) {
    const OldRow certification(certifications, QStringLiteral("UnitEvents"), run_.tally);
    const QString certificationKey = upgrade::keyOf(certifications, upgrade::certificationKey());
    const auto staged = membersByCertification_.find(certificationKey);
    if (staged == membersByCertification_.end()) {
        writeDefaultHead(newMembers_, newRaces_, certification, key, run_.version, {QString(), false});
    } else {
        convertStagedMembers(staged->second, certification, key);
    }
    writeOtherPrograms(certificationKey, key);
}

// Members other than heads of household were never part of a 3.5 report and stay behind, with
// their races. The race a head gives when the staging holds none for it carries on to the heads
// after it in the same certification.
void Households::convertStagedMembers(const std::vector<db::Recordset::Bookmark>& staged, const OldRow& certification,
                                      const EventKey& key) {
    const OldRow member(members_, kStagedMembers, run_.tally);
    QString memberRace;
    for (const db::Recordset::Bookmark row : staged) {
        members_.setBookmark(row);
        if (!isStagedHead(member)) {
            continue;
        }
        if (const std::optional<QString> memberId = writeStagedHead(member, certification, key, memberRace)) {
            writeStagedRaces(member, *memberId, key, memberRace);
        }
        run_.view.letEventsRun();
    }
}

std::optional<QString> Households::writeStagedHead(const OldRow& staged, const OldRow& certification,
                                                   const EventKey& key, QString& memberRace) {
    const QString memberId = memberIdOf(fieldOf(staged, QStringLiteral("MemberID")));
    newMembers_.addNew();
    key.setOn(newMembers_);
    newMembers_.set(QStringLiteral("MemberID"), memberId);
    newMembers_.set(QStringLiteral("HUD_MemberNumber"), 1);
    newMembers_.set(QStringLiteral("Relationship"), QStringLiteral("H"));
    for (const char* field : {"HeadOfHousehold", "AlienRegNbr", "Gender", "Age", "MaritalStatus"}) {
        if (staged.has(QString::fromLatin1(field))) {
            newMembers_.set(QString::fromLatin1(field), staged[QString::fromLatin1(field)]);
        }
    }
    newMembers_.set(QStringLiteral("Ethnicity"), codeOrMissing(fieldOf(staged, QStringLiteral("Ethnicity"))));
    newMembers_.set(QStringLiteral("Disabled"), disabilityOf(staged, run_.version));
    if (run_.version == QLatin1String("3.5.1")) {
        fillNamesOf351(staged, certification, marksHead(staged), memberRace);
    } else {
        fillNamesOf352(staged, certification, marksHead(staged), memberRace);
    }
    for (const char* field : {"RecordDate", "RecordSource"}) {
        newMembers_.set(QString::fromLatin1(field), fieldOf(staged, QString::fromLatin1(field)));
    }
    newMembers_.set(QStringLiteral("UpgradedFrom"), run_.version);
    return newMembers_.save() ? std::optional<QString>(memberId) : std::nullopt;
}

// 3.5.1 staging kept no race: the certification's is the head's.
void Households::fillNamesOf351(const OldRow& staged, const OldRow& certification, bool head, QString& memberRace) {
    const db::Value race = fieldOf(certification, QStringLiteral("Race"));
    if (!race.isNull()) {
        memberRace = race.toString();
    }
    if (head) {
        setNamesFromHead(newMembers_, fieldOf(certification, QStringLiteral("HeadHoushold")));
    }
    applyStagedNames(newMembers_, staged, head);
}

// 3.5.2 and 3.5.3 staging kept the head's whole name and race; the certification's name stands in
// for a missing one.
void Households::fillNamesOf352(const OldRow& staged, const OldRow& certification, bool head, QString& memberRace) {
    db::Value headName;
    if (staged.has(QStringLiteral("HeadHoushold"))) {
        headName = staged[QStringLiteral("HeadHoushold")];
        if (headName.isNull()) {
            headName = fieldOf(certification, QStringLiteral("HeadHoushold"));
        }
        newMembers_.set(QStringLiteral("HeadHoushold"), headName);
    }
    const db::Value race = fieldOf(staged, QStringLiteral("Race"));
    if (!race.isNull()) {
        memberRace = race.toString();
    }
    if (head) {
        setNamesFromHead(newMembers_, headName);
    }
    applyStagedNames(newMembers_, staged, head);
}

// Every race the staging holds for the member; without any, the race the certification's heads
// gave, so that each member has one race row.
void Households::writeStagedRaces(const OldRow& staged, const QString& memberId, const EventKey& key,
                                  const QString& memberRace) {
    auto writeRace = [&](const db::Value& race) {
        key.setOn(newRaces_);
        newRaces_.set(QStringLiteral("MemberID"), memberId);
        newRaces_.set(QStringLiteral("HUD_MemberNumber"), 1);
        newRaces_.set(QStringLiteral("Race"), race.isNull() ? db::Value(QString()) : upgrade::currentRaceCode(race));
        newRaces_.set(QStringLiteral("UpgradedFrom"), run_.version);
        newRaces_.save();
    };
    const auto found = racesByMember_.find(upgrade::keyOf(members_, upgrade::memberKeyMemberLevel()));
    if (found == racesByMember_.end()) {
        newRaces_.addNew();
        for (const char* field : {"RecordDate", "RecordSource"}) {
            newRaces_.set(QString::fromLatin1(field), fieldOf(staged, QString::fromLatin1(field)));
        }
        writeRace(memberRace);
        return;
    }
    const OldRow race(races_, kStagedRaces, run_.tally);
    for (const db::Recordset::Bookmark row : found->second) {
        races_.setBookmark(row);
        newRaces_.addNew();
        newRaces_.copyByName(race);
        writeRace(fieldOf(race, QStringLiteral("Race")));
    }
}

void Households::writeOtherPrograms(const QString& certificationKey, const EventKey& key) {
    const auto found = programsByCertification_.find(certificationKey);
    if (found == programsByCertification_.end()) {
        return;
    }
    const OldRow program(programs_, kStagedPrograms, run_.tally);
    for (const db::Recordset::Bookmark row : found->second) {
        programs_.setBookmark(row);
        newPrograms_.addNew();
        newPrograms_.copyByName(program);
        key.setOn(newPrograms_);
        newPrograms_.set(QStringLiteral("UpgradedFrom"), run_.version);
        newPrograms_.save();
    }
}

}  // namespace upgrade3
