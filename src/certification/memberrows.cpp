/*
 * Reads and rewrites a household member's rows in the Race and Ethnicities tables, one row per
 * code, each keyed by the full member key. Every statement builds its WHERE through memberWhere
 * first and then appends its own placeholders, so the parameter list must be filled in that same
 * order. writeRows brings the stored rows into line with an array of box states, using the
 * box-to-code table from membercodes. ethnicityBoxesOf goes the other way, from stored codes to
 * boxes.
 */
#include "certification/memberrows.h"

#include "common/membercodes.h"
#include "platform/clock.h"

namespace unitentry {

namespace {

using membercodes::BoxCode;

// One of the two code tables and its code field.
struct CodeTable {
    // Both names are pasted into the SQL inside brackets rather than bound as parameters, so they
    // must stay fixed table and column names.
    QString table;
    QString field;
};

const CodeTable kRace{QStringLiteral("Race"), QStringLiteral("Race")};
const CodeTable kEthnicity{QStringLiteral("Ethnicities"), QStringLiteral("Ethnicity")};

// Answers the codes exactly as stored, duplicates and unknown spellings included, with the
// database sorting them on the code column.
QStringList storedCodes(db::Database& db, const CodeTable& codes, const MemberKey& member) {
    db::Params params;
    const QString where = memberWhere(member, params);
    db::Recordset rows = db.openRecordset(
        QStringLiteral("SELECT [%1] FROM [%2] WHERE %3 ORDER BY [%1]").arg(codes.field, codes.table, where), params);
    QStringList out;
    for (; !rows.eof(); rows.moveNext()) {
        out << rows.field(0).toString();
    }
    return out;
}

// `[field] IN (?, ...)` for every spelling of a box's code; the code field compares without case.
QString spellingsIn(const CodeTable& codes, const BoxCode& box, db::Params& params) {
    // A box whose code has two aliases yields IN (?, ?, ?), and its three values are pushed after
    // the member's own parameters.
    const QStringList spellings = QStringList{box.code} + box.aliases;
    for (const QString& spelling : spellings) {
        params.push_back(spelling);
    }
    return QStringLiteral(" AND [%1] IN (%2)")
        .arg(codes.field, QStringList(spellings.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

void deleteRows(db::Database& db, const CodeTable& codes, const MemberKey& member, const BoxCode& box) {
    db::Params params;
    const QString where = memberWhere(member, params);
    db.execute(QStringLiteral("DELETE FROM [%1] WHERE ").arg(codes.table) + where + spellingsIn(codes, box, params),
               params);
}

bool hasRow(db::Database& db, const CodeTable& codes, const MemberKey& member, const BoxCode& box) {
    db::Params params;
    const QString where = memberWhere(member, params);
    // True when at least one row exists under any spelling, so a row stored under an alias counts
    // and no second row is added beside it.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE ").arg(codes.table) + where +
                         spellingsIn(codes, box, params),
                     params)
               .toLongLong() > 0;
}

void addRow(db::Database& db, const CodeTable& codes, const MemberKey& member, const QString& code) {
    const CertificationKey& c = member.certification;
    // Values are bound in the same order as the thirteen listed columns; writeRows passes the
    // box's primary spelling as the code.
    db.execute(
        QStringLiteral("INSERT INTO [%1] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], "
                       "[EventDate], [EventType], [EventNumber], [MemberID], [HUD_MemberNumber], [%2], "
                       "[RecordSource], [RecordDate]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(codes.table, codes.field),
        {c.unit.projectId, c.unit.propNumber, c.unit.bin, c.unit.bldgState.toString(), c.unit.unitID,
         db::Value(c.eventDate), c.eventType, static_cast<int>(c.eventNumber), member.memberID,
         static_cast<int>(member.hudMemberNumber), code, QStringLiteral("Original"), db::Value(appclock::today())});
}

template <std::size_t N>
void writeRows(db::Database& db, const CodeTable& codes, const MemberKey& member, const std::vector<BoxCode>& boxCodes,
               const std::array<bool, N>& boxes) {
    // The placeholder has no box (index 0, no aliases) and is dropped on every write, whatever the
    // boxes say.
    deleteRows(db, codes, member, BoxCode{0, membercodes::kMissingCode, {}});
    for (const BoxCode& box : boxCodes) {
        // at() throws std::out_of_range if the table gives a box index of N or more. Only listed
        // boxes are visited, so rows whose codes belong to no box are never touched.
        if (!boxes.at(box.box)) {
            deleteRows(db, codes, member, box);
        } else if (!hasRow(db, codes, member, box)) {
            addRow(db, codes, member, box.code);
        }
    }
}

}  // namespace

QStringList storedRaceCodes(db::Database& db, const MemberKey& member) { return storedCodes(db, kRace, member); }

QStringList storedEthnicityCodes(db::Database& db, const MemberKey& member) {
    return storedCodes(db, kEthnicity, member);
}

EthnicityBoxes ethnicityBoxesOf(const QStringList& codes) {
    EthnicityBoxes boxes{};
    for (const QString& code : codes) {
        // Codes of no box give 0 or less and are skipped, so they check nothing.
        if (const int box = membercodes::ethnicityBoxOf(code); box > 0) {
            boxes.at(box) = true;
        }
    }
    return boxes;
}

void writeRaceRows(db::Database& db, const MemberKey& member, const RaceBoxes& boxes) {
    writeRows(db, kRace, member, membercodes::raceBoxCodes(), boxes);
}

void writeEthnicityRows(db::Database& db, const MemberKey& member, const EthnicityBoxes& boxes) {
    writeRows(db, kEthnicity, member, membercodes::ethnicityBoxCodes(), boxes);
}

}  // namespace unitentry
