/*
 * Copies one property's chosen interim certifications into the target tables. run sets the
 * reporting window and, in California, first renames self-certifications to "SELF". It then reads
 * every certification, member, program, race and ethnicity row of the property once into hashes
 * keyed by unit or by MatchKey text. Next it walks the buildings and their units, asks
 * eventselection which certifications to convert and how vacancy ends, and copies each chosen
 * certification with its members, their race and ethnicity rows, and its programs, by rowid
 * through cached INSERT…SELECT statements. A repeated key stops the rest of that certification's
 * copies; any other AppError propagates.
 */
#include "xmlimport/interimconversion.h"

#include <QStringList>

#include "common/globals.h"
#include "platform/db/database.h"
#include "xmlimport/matchkey.h"

namespace {

const QString kSelf = QStringLiteral("SELF");

// BIN and UnitID are case-folded and joined by U+001F, so "b1"/"2a" and "B1"/"2A" meet. The pair
// "AB","C" stays apart from "A","BC" unless a name itself holds that character.
QString unitOf(const QString& bin, const QString& unitID) {
    return bin.toCaseFolded() + QChar(0x1f) + unitID.toCaseFolded();
}

// How a certification's members and other programs name it: ProjectId, PropNumber, BldgState,
// EventDate, EventType, EventNumber, BIN and UnitNumber (BldgNumber and UnitID of the certification),
// read from the record set's columns `first` on in that order.
std::optional<QString> householdKey(const db::Statement& rs, int first) {
    // The columns must be selected in exactly this order. readCertifications passes
    // ProjectID…UnitID from column 1, and readHouseholds passes the same layout from XMLMember and
    // XMLOtherProgram, so the same certification yields the same key text from all three tables.
    return MatchKey()
        .text(rs.column(first))
        .number(rs.column(first + 1))
        .text(rs.column(first + 2))
        .date(rs.column(first + 3))
        .text(rs.column(first + 4))
        .number(rs.column(first + 5))
        .text(rs.column(first + 6))
        .text(rs.column(first + 7))
        .key();
}

// How a member's race and ethnicity rows name it: PropNumber, BIN, BldgState, UnitNumber,
// EventDate, EventType, EventNumber, MemberID and HUD_MemberNumber, from column `first` on.
std::optional<QString> memberKey(const db::Statement& rs, int first) {
    return MatchKey()
        .number(rs.column(first))
        .text(rs.column(first + 1))
        .text(rs.column(first + 2))
        .text(rs.column(first + 3))
        .date(rs.column(first + 4))
        .text(rs.column(first + 5))
        .number(rs.column(first + 6))
        .text(rs.column(first + 7))
        .number(rs.column(first + 8))
        .key();
}

// Shared by readHouseholds and readRowsByMember, so memberKey reads the same nine columns in the
// same order for a member and for its race and ethnicity rows.
const QString kMemberKeyColumns = QStringLiteral(
    "[PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], [EventType], [EventNumber], [MemberID], "
    "[HUD_MemberNumber]");

void readRowsByMember(db::Database& interim, const QString& table, QHash<QString, std::vector<std::int64_t>>& rows) {
    forEachRow(interim,
               QStringLiteral("SELECT rowid, %1 FROM [%2] WHERE [PropNumber] = ? ORDER BY rowid")
                   .arg(kMemberKeyColumns, table),
               {gPropNumber}, [&rows](const db::Statement& row) {
                   // Rows whose key comes back empty are dropped; one member's rows stay in rowid
                   // order.
                   if (const auto key = memberKey(row, 1)) {
                       rows[*key].push_back(row.column(0).toLongLong());
                   }
               });
}

}  // namespace

InterimConversion::InterimConversion(db::Database& interim) : interim_(interim), writes_(interim) {}

void InterimConversion::run() {
    if (gCAMode) {
        gReportPeriodFrom = QStringLiteral("1/1/") + gReportingYear;
        gReportPeriodTo = QStringLiteral("12/31/") + gReportingYear;
        // An invalid reporting year gives a window that holds no day, so no certification is
        // selected and no unit's isVacant is written.
        window_ = eventselection::reportingYear(gReportingYear);
        // Must come before readCertifications and readHouseholds: the household keys include
        // EventType, so the hashes must be built from the renamed rows to match each other.
        markSelfCertifications();
    } else {
        window_ = {gXMLReportingStartDate, gXMLReportingEndDate};
    }
    readCertifications();
    readHouseholds();
    // A unit whose BIN and UnitID match no certification returns at once in convertUnit.
    db::Recordset buildings = interim_.openRecordset(
        QStringLiteral("SELECT [BldgNumber] FROM [Buildings] WHERE [PropNumber] = ? ORDER BY [BldgNumber]"),
        {gPropNumber});
    for (; !buildings.eof(); buildings.moveNext()) {
        const QString bin = buildings.field(0).toString();
        db::Recordset units = interim_.openRecordset(
            QStringLiteral("SELECT rowid, [UnitID] FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? "
                           "ORDER BY rowid"),
            {gPropNumber, bin});
        for (; !units.eof(); units.moveNext()) {
            convertUnit(units.field(0).toLongLong(), bin, units.field(1).toString());
        }
    }
}

// ---- California: self-certifications carry "SELF" before they are converted ----------------------

void InterimConversion::markSelfCertifications() {
    db::Recordset rs = interim_.openRecordset(
        QStringLiteral("SELECT rowid, [ProjectID], [PropNumber], [BldgNumber], [BldgState], [UnitID], [EventDate], "
                       "[EventType], [EventNumber] FROM [XMLUnitEvents] WHERE [PropNumber] = ? "
                       "AND [IsSelfCertification] = 1 AND [EventType] <> ? ORDER BY rowid"),
        {gPropNumber, kSelf});
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<db::Value> key;
        // Columns 1 to 8 in SELECT order are ProjectID, PropNumber, BldgNumber, BldgState, UnitID,
        // EventDate, EventType and EventNumber, which is the order renameToSelf unpacks.
        for (int i = 1; i <= 8; ++i) {
            key.push_back(rs.field(i));
        }
        renameToSelf(rs.field(0), key);
    }
}

// The certification and every row of its household and programs take the type together; one whose
// new key the interim database holds already keeps its type.
void InterimConversion::renameToSelf(const db::Value& row, const std::vector<db::Value>& key) {
    const db::Value& projectID = key[0];
    const db::Value& propNumber = key[1];
    const db::Value& bin = key[2];
    const db::Value& state = key[3];
    const db::Value& unitID = key[4];
    const db::Value& date = key[5];
    const db::Value& type = key[6];
    const db::Value& number = key[7];
    const QString belowCertification = QStringLiteral(
        "UPDATE [%1] SET [EventType] = ? WHERE [PropNumber] = ? AND [BIN] = ? AND [BldgState] = ? AND "
        "[UnitNumber] = ? AND [EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?");
    // commit is reached only when all five updates succeed. A DuplicateKey error skips the commit
    // and is swallowed; any other error is rethrown.
    db::Transaction rename(interim_);
    try {
        interim_.execute(QStringLiteral("UPDATE [XMLUnitEvents] SET [EventType] = ? WHERE rowid = ?"), {kSelf, row});
        // Member and program rows are matched on ProjectId as well; race and ethnicity rows are
        // matched without it.
        for (const char* table : {"XMLMember", "XMLOtherProgram"}) {
            interim_.execute(belowCertification.arg(QLatin1String(table)) + QStringLiteral(" AND [ProjectId] = ?"),
                             {kSelf, propNumber, bin, state, unitID, date, type, number, projectID});
        }
        for (const char* table : {"XMLMember_Race", "XMLMember_Ethnicities"}) {
            interim_.execute(belowCertification.arg(QLatin1String(table)),
                             {kSelf, propNumber, bin, state, unitID, date, type, number});
        }
        rename.commit();
    } catch (const AppError& e) {
        if (e.number != err::DuplicateKey) {
            throw;
        }
    }
}

// ---- what is read once --------------------------------------------------------------------------

void InterimConversion::readCertifications() {
    forEachRow(interim_,
               QStringLiteral("SELECT rowid, [ProjectID], [PropNumber], [BldgState], [EventDate], [EventType], "
                              "[EventNumber], [BldgNumber], [UnitID], [HUDOtherPrograms] FROM [XMLUnitEvents] "
                              "WHERE [PropNumber] = ? ORDER BY rowid"),
               {gPropNumber}, [this](const db::Statement& row) {
                   Certification c;
                   c.candidate.row = row.column(0).toLongLong();
                   c.candidate.date = storedDay(row.column(4));
                   c.candidate.type = row.column(5).toString();
                   c.candidate.number = row.column(6).toLongLong();
                   c.householdKey = householdKey(row, 1);
                   const db::Value programs = row.column(9);
                   // Only a value that reads as 1 counts; any other value, or null, leaves the
                   // certification's program rows uncopied.
                   c.hasOtherPrograms = !programs.isNull() && programs.toDouble() == 1;
                   // Each unit's list is filled in rowid order, which is the row order that
                   // selection uses for ties.
                   byUnit_[unitOf(row.column(7).toString(), row.column(8).toString())].push_back(std::move(c));
               });
}

void InterimConversion::readHouseholds() {
    forEachRow(interim_,
               QStringLiteral("SELECT rowid, [ProjectId], [PropNumber], [BldgState], [EventDate], [EventType], "
                              "[EventNumber], [BIN], [UnitNumber], %1 FROM [XMLMember] WHERE [PropNumber] = ? "
                              "ORDER BY rowid")
                   .arg(kMemberKeyColumns),
               {gPropNumber}, [this](const db::Statement& row) {
                   if (const auto household = householdKey(row, 1)) {
                       // A member whose memberKey is empty is still listed and copied, but without
                       // race or ethnicity rows.
                       members_[*household].push_back({row.column(0).toLongLong(), memberKey(row, 9)});
                   }
               });
    forEachRow(interim_,
               QStringLiteral("SELECT rowid, [ProjectId], [PropNumber], [BldgState], [EventDate], [EventType], "
                              "[EventNumber], [BIN], [UnitNumber] FROM [XMLOtherProgram] WHERE [PropNumber] = ? "
                              "ORDER BY rowid"),
               {gPropNumber}, [this](const db::Statement& row) {
                   if (const auto household = householdKey(row, 1)) {
                       programs_[*household].push_back(row.column(0).toLongLong());
                   }
               });
    readRowsByMember(interim_, QStringLiteral("XMLMember_Race"), races_);
    readRowsByMember(interim_, QStringLiteral("XMLMember_Ethnicities"), ethnicities_);
}

// ---- the copies ---------------------------------------------------------------------------------

void InterimConversion::convertUnit(std::int64_t unitRow, const QString& bin, const QString& unitID) {
    const auto found = byUnit_.constFind(unitOf(bin, unitID));
    if (found == byUnit_.constEnd()) {
        return;
    }
    std::vector<eventselection::Candidate> history;
    for (const Certification& c : *found) {
        history.push_back(c.candidate);
    }
    // Selection works on a copy of the candidates; the chosen ones are matched back to the full
    // records by stored row.
    const std::vector<eventselection::Candidate> selected = eventselection::selectForUnit(history, window_, gCAMode);
    // isVacant is written before any copy and stays written even when later copies stop on a
    // repeated key.
    if (const std::optional<bool> vacant = eventselection::vacancyAfter(selected)) {
        writes_.run(QStringLiteral("UPDATE [Units] SET [isVacant] = ? WHERE rowid = ?"),
                    {*vacant, static_cast<long long>(unitRow)});
    }
    for (const eventselection::Candidate& chosen : selected) {
        for (const Certification& c : *found) {
            // rowid is unique in XMLUnitEvents, so each chosen candidate converts exactly one
            // record.
            if (c.candidate.row == chosen.row) {
                convertCertification(c);
            }
        }
    }
}

// A row the target refuses as a repeated key ends the certification's turn; what was copied
// before it stays.
void InterimConversion::convertCertification(const Certification& c) {
    // When the event row is refused, nothing else is copied. A certification with an empty
    // household key is copied alone, without members or programs.
    if (!copyRow(QStringLiteral("UnitEvents"), QStringLiteral("XMLUnitEvents"), c.candidate.row) || !c.householdKey) {
        return;
    }
    for (const MemberRow& m : members_.value(*c.householdKey)) {
        if (!convertMember(m)) {
            return;
        }
    }
    if (c.hasOtherPrograms) {
        // The result of copyRows is not checked here: a refused program row ends only the
        // remaining program rows.
        copyRows(QStringLiteral("OtherProgram"), QStringLiteral("XMLOtherProgram"), programs_.value(*c.householdKey));
    }
}

bool InterimConversion::convertMember(const MemberRow& m) {
    if (!copyRow(QStringLiteral("Member"), QStringLiteral("XMLMember"), m.row)) {
        return false;
    }
    if (!m.key) {
        return true;
    }
    // && short-circuits: a refused race row skips the member's ethnicity rows and, through the
    // false result, the rest of the certification.
    return copyRows(QStringLiteral("Race"), QStringLiteral("XMLMember_Race"), races_.value(*m.key)) &&
           copyRows(QStringLiteral("Ethnicities"), QStringLiteral("XMLMember_Ethnicities"), ethnicities_.value(*m.key));
}

bool InterimConversion::copyRows(const QString& target, const QString& source, const std::vector<std::int64_t>& rows) {
    for (std::int64_t row : rows) {
        if (!copyRow(target, source, row)) {
            return false;
        }
    }
    return true;
}

bool InterimConversion::copyRow(const QString& target, const QString& source, std::int64_t row) {
    try {
        writes_.run(copySql(target, source), {static_cast<long long>(row)});
        return true;
    } catch (const AppError& e) {
        if (e.number != err::DuplicateKey) {
            throw;
        }
        return false;
    }
}

// Every column of the interim table, into the column of the same name of its target.
const QString& InterimConversion::copySql(const QString& target, const QString& source) {
    auto found = copySql_.find(target);
    // Built once per target on first use, from the source table's field names at that time, and
    // cached in copySql_ for every later row.
    if (found == copySql_.end()) {
        QStringList columns;
        for (const QString& name : interim_.fieldNames(source)) {
            columns << QLatin1Char('[') + name + QLatin1Char(']');
        }
        const QString list = columns.join(QStringLiteral(", "));
        found = copySql_.insert(
            target,
            QStringLiteral("INSERT INTO [%1] (%2) SELECT %2 FROM [%3] WHERE rowid = ?").arg(target, list, source));
    }
    return *found;
}
