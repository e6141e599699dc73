// The member rows of a HUD report build: one Members row per household member of a copied
// certification, its codes turned into words, with its race and ethnicity.
#include <QHash>

#include "reports/fieldreader.h"
#include "reports/hudcodes.h"
#include "reports/hudreport_passes.h"
#include "reports/reporttexts.h"

namespace hudreport::detail {

namespace {

using Row = reportdb::RowWriter::Row;
using Codes = QHash<std::int64_t, QStringList>;

// Written for a missing birth date and compared against name parts in tenantName.
const QString kX = QStringLiteral("X");

// A member-level condition tying the code table under "r" to its member "m" by the whole member key.
const QString kMemberJoin = QStringLiteral(
    "r.[ProjectId] = m.[ProjectId] AND r.[PropNumber] = m.[PropNumber] AND r.[BIN] = m.[BIN] AND "
    "r.[BldgState] = m.[BldgState] AND r.[UnitNumber] = m.[UnitNumber] AND r.[EventDate] = m.[EventDate] AND "
    "r.[EventType] = m.[EventType] AND r.[EventNumber] = m.[EventNumber] AND r.[MemberID] = m.[MemberID] AND "
    "r.[HUD_MemberNumber] = m.[HUD_MemberNumber]");

// The codes of `table` for every member of the selected certifications, by the member's row id,
// in the order of the codes.
Codes readCodes(const Pass& pass, const Selection& selection, const QString& table, const QString& column) {
    // Members are tied to their certification and filtered by the same selection as MemberRows, so
    // codes exist only for members that write can reach. Ordering by code makes the lowest code
    // come first.
    db::Recordset rows = pass.source.openRecordset(
        QStringLiteral("SELECT m.rowid AS [MemberRow], r.[%1] AS [Code] FROM [%2] r JOIN [Member] m ON ")
                .arg(column, table) +
            kMemberJoin + QStringLiteral(" JOIN [UnitEvents] e ON ") + certificationJoin(QStringLiteral("m")) +
            QStringLiteral(" WHERE ") + selection.where + QStringLiteral(" ORDER BY r.[%1]").arg(column),
        selection.params);
    Codes codes;
    const reportdb::FieldReader row(rows);
    for (; !rows.eof(); rows.moveNext()) {
        codes[row["MemberRow"].toLongLong()] << row["Code"].toString();
    }
    return codes;
}

// The words of the member's first code; `several` when its first two codes are both known;
// without any code the missing mark.
QString codesText(const QStringList* codes, bool vacant, QString (*word)(const QString&), const QString& several) {
    if (codes == nullptr || codes->isEmpty()) {
        return missingMark(vacant);
    }
    const QString first = word(codes->at(0));
    const bool secondKnown = codes->size() > 1 && !word(codes->at(1)).isEmpty();
    // For example, two codes that both have words give `several`. A first code with words and an
    // unknown second give the first code's words. A first code without words gives empty text,
    // whatever the second is.
    return !first.isEmpty() && secondKnown ? several : first;
}

// A value counts as missing when its text is empty.
bool missing(const db::Value& value) { return value.toString().isEmpty(); }

db::Value studentText(const db::Value& student, bool vacant) {
    if (missing(student)) {
        return missingMark(vacant);
    }
    // Code 3 is treated like a missing answer. Any code besides 1 to 3 gives an empty value.
    switch (student.toInt()) {
        case 1:
            return QStringLiteral("Yes");
        case 2:
            return QStringLiteral("No");
        case 3:
            return missingMark(vacant);
        default:
            return {};
    }
}

// "Last, First", with "XXXX" for a part the report file lacks (or holds as "X") in an occupied unit.
QString tenantName(const db::Value& first, const db::Value& last, bool vacant) {
    const QString f = missing(first) ? missingMark(vacant) : first.toString();
    const QString l = missing(last) ? missingMark(vacant) : last.toString();
    // A part stored as "X" is shown the same way. For example, first "Ann" and last "X" in an
    // occupied unit give "XXXX, Ann".
    const QString shownFirst = f == kX ? QStringLiteral("XXXX") : f;
    const QString shownLast = l == kX ? QStringLiteral("XXXX") : l;
    return shownLast + QStringLiteral(", ") + shownFirst;
}

db::Value disabilityText(const db::Value& code, bool vacant) {
    if (missing(code)) {
        // An absent code is "X" even in a vacant unit. A code without words gets the missing mark.
        return kX;
    }
    const QString word = hudcodes::disabled(code.toString());
    return word.isEmpty() ? missingMark(vacant) : word;
}

}  // namespace

// Holds one member recordset, read once at construction and then revisited by bookmark. It also
// holds race and ethnicity codes keyed by member rowid, and the writer for the Members table.
struct MemberRows::Data {
    db::Recordset members;
    // Declared after members, so the reader is built on an already constructed recordset.
    reportdb::FieldReader member{members};
    QHash<std::int64_t, std::vector<db::Recordset::Bookmark>> byCertification;
    Codes races;
    Codes ethnicities;
    std::unique_ptr<reportdb::RowWriter> writer;
};

MemberRows::MemberRows(const Pass& pass) : data_(std::make_unique<Data>()) {
    const Selection selection = certificationSelection(pass);
    data_->members = pass.source.openRecordset(
        QStringLiteral("SELECT e.rowid AS [CertRow], m.rowid AS [MemberRow], m.* FROM [Member] m "
                       "JOIN [UnitEvents] e ON ") +
            certificationJoin(QStringLiteral("m")) + QStringLiteral(" WHERE ") + selection.where +
            QStringLiteral(" ORDER BY m.[HUD_MemberNumber]"),
        selection.params);
    // A single pass records each member's bookmark under its certification's rowid, in
    // HUD_MemberNumber order. write can then revisit them without further queries.
    for (db::Recordset& m = data_->members; !m.eof(); m.moveNext()) {
        data_->byCertification[data_->member["CertRow"].toLongLong()].push_back(m.bookmark());
    }
    data_->races = readCodes(pass, selection, QStringLiteral("Race"), QStringLiteral("Race"));
    data_->ethnicities = readCodes(pass, selection, QStringLiteral("Ethnicities"), QStringLiteral("Ethnicity"));
    data_->writer = std::make_unique<reportdb::RowWriter>(
        pass.target, reportdb::table(database(pass.request.build), QStringLiteral("Members")));
}

MemberRows::~MemberRows() = default;

void MemberRows::write(std::int64_t certRow, bool vacant) {
    const auto marks = data_->byCertification.constFind(certRow);
    if (marks == data_->byCertification.constEnd()) {
        return;
    }
    db::Recordset& members = data_->members;
    const reportdb::FieldReader& m = data_->member;
    for (const db::Recordset::Bookmark mark : *marks) {
        // Moving the shared recordset is what makes m read this member.
        members.setBookmark(mark);
        Row row = data_->writer->row();
        row.set("ProjectID", m["ProjectId"]);
        for (const char* name :
             {"PropNumber", "BIN", "BldgState", "UnitNumber", "EventDate", "EventType", "EventNumber"}) {
            row.set(name, m[name]);
        }
        const db::Value memberID = m["MemberID"];
        // An empty MemberID is written as "NONE".
        row.set("MemberID", memberID.toString().isEmpty() ? db::Value(QStringLiteral("NONE")) : memberID);
        row.set("HUD_MemberNumber", m["HUD_MemberNumber"]);
        row.set("HUDMissingData", m["HUDMissingData"]);
        const db::Value birth = m["DateOfBirth"];
        // A missing birth date gives "X" in an occupied unit and leaves the column unset in a
        // vacant one.
        if (!birth.isNull()) {
            row.set("DateOfBirth", reporttext::shortDate(reporttext::dateValue(birth)));
        } else if (!vacant) {
            row.set("DateOfBirth", kX);
        }
        row.set("FullTimeStudent", studentText(m["FullTimeStudent"], vacant));
        row.set("TenantName", tenantName(m["FirstName"], m["LastName"], vacant));
        const db::Value relationship = m["Relationship"];
        row.set("Relationship",
                missing(relationship) ? missingMark(vacant) : hudcodes::relationship(relationship.toString()));
        row.set("Disabled", disabilityText(m["Disabled"], vacant));
        const std::int64_t memberRow = m["MemberRow"].toLongLong();
        const auto races = data_->races.constFind(memberRow);
        row.set("Race", codesText(races == data_->races.constEnd() ? nullptr : &*races, vacant, hudcodes::race,
                                  QStringLiteral("Multi-Racial")));
        const auto ethnicities = data_->ethnicities.constFind(memberRow);
        row.set("Ethnicity", codesText(ethnicities == data_->ethnicities.constEnd() ? nullptr : &*ethnicities, vacant,
                                       hudcodes::ethnicity, QStringLiteral("Multi-Ethnic")));
        // A refused member throws, which ends the whole build rather than skipping the row.
        if (!data_->writer->add(row)) {
            throw AppError(err::DuplicateKey, QStringLiteral("The member %1 of unit %2 could not be added")
                                                  .arg(memberID.toString(), m["UnitNumber"].toString()));
        }
    }
}

}  // namespace hudreport::detail
