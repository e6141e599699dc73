/*
 * Derives, in the work database, each unit's qualification date, income and household size for its
 * certifications dated in one year. Units are read from Units, and each unit's certifications are
 * read by the full unit key, newest first. A move-in, transfer-in or initial certification
 * qualifies on its own figures. A recertification copies them from the same head of household's
 * qualifying certification, found either on its qualification date or as the latest one before it.
 * Each result is written straight back to its UnitEvents row by rowid, and progress goes to the
 * view once per unit.
 */
#include "reportfile/upgradehistory.h"

#include "common/maintenanceview.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"

namespace history {

namespace {

// The year whose certifications the history is derived for.
const QDate kHistoryFirstDay(2012, 1, 1);
// Exclusive upper bound. Queries use ">= first day" and "< this", so every moment of the last day
// of the year falls inside.
const QDate kHistoryDayAfter(2013, 1, 1);

// The unit's certifications, the head of household's qualifying ones and the row to update are
// all found by the whole unit key: units of two properties that share a BIN and unit number keep
// their histories apart.
const QString kSameUnit = QStringLiteral("[PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?");
const QString kQualifyingTypes = QStringLiteral("[EventType] IN ('MI', 'TI', 'IC')");
// coalesce makes a Null head in the table compare as an empty text. NOCASE matches heads
// regardless of letter case.
const QString kSameHead = QStringLiteral("coalesce([HeadHoushold], '') = ? COLLATE NOCASE");

// The three values of kSameUnit. with() puts them first, in the same order as that clause's
// placeholders, and then appends each query's own parameters.
struct Unit {
    db::Value propNumber;
    db::Value bldgNumber;
    db::Value unitId;

    db::Params with(std::initializer_list<db::Value> more) const {
        db::Params params = {propNumber, bldgNumber, unitId};
        params.insert(params.end(), more.begin(), more.end());
        return params;
    }
};

bool isRecertification(const QString& type) { return type == QLatin1String("R") || type == QLatin1String("SELF"); }

bool isQualifying(const QString& type) {
    return type == QLatin1String("MI") || type == QLatin1String("TI") || type == QLatin1String("IC");
}

// Writes all three qualification fields of one UnitEvents row, addressed by rowid.
void setQualification(db::Database& db, const db::Value& row, const db::Value& date, const db::Value& income,
                      const db::Value& size) {
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET [LihtcQualificationDate] = ?, "
                              "[HouseholdIncomeAtMostRecentQualificationDate] = ?, "
                              "[HouseholdSizeAtMostRecentQualificationDate] = ? WHERE rowid = ?"),
               {date, income, size, row});
}

// A recertification with a qualification date takes the income and size of the head's qualifying
// certification of that day.
void deriveFromSameDay(db::Database& db, const Unit& unit, const db::Recordset& certification) {
    db::Recordset found = db.openRecordset(
        QStringLiteral("SELECT [AnnualIncome], [NumOccupants] FROM [UnitEvents] WHERE ") + kSameUnit +
            QStringLiteral(" AND [EventDate] = ? AND ") + kQualifyingTypes + QStringLiteral(" AND ") + kSameHead,
        unit.with({certification[QStringLiteral("LihtcQualificationDate")].toDate(),
                   certification[QStringLiteral("HeadHoushold")].toString()}));
    // When the head has no qualifying certification on that day, the row is left as it is.
    if (!found.eof()) {
        setQualification(db, certification[QStringLiteral("RowNumber")],
                         certification[QStringLiteral("LihtcQualificationDate")], found[QStringLiteral("AnnualIncome")],
                         found[QStringLiteral("NumOccupants")]);
    }
}

// One without takes the head's latest qualifying certification before it that has an income, of
// whatever year, with its date.
void deriveFromEarlier(db::Database& db, const Unit& unit, const db::Recordset& certification) {
    db::Recordset earlier = db.openRecordset(
        QStringLiteral("SELECT [EventType], [EventDate], [AnnualIncome], [NumOccupants] FROM [UnitEvents] WHERE ") +
            kSameUnit + QStringLiteral(" AND [EventDate] < ? AND ") + kQualifyingTypes + QStringLiteral(" AND ") +
            kSameHead + QStringLiteral(" ORDER BY [EventDate] DESC"),
        unit.with(
            {certification[QStringLiteral("EventDate")], certification[QStringLiteral("HeadHoushold")].toString()}));
    // Rows come newest first, so the first one with a non-Null income is the latest. Older ones
    // are never reached after it.
    for (; !earlier.eof(); earlier.moveNext()) {
        if (isQualifying(earlier[QStringLiteral("EventType")].toString()) &&
            !earlier[QStringLiteral("AnnualIncome")].isNull()) {
            setQualification(db, certification[QStringLiteral("RowNumber")], earlier[QStringLiteral("EventDate")],
                             earlier[QStringLiteral("AnnualIncome")], earlier[QStringLiteral("NumOccupants")]);
            return;
        }
    }
}

// Example: an "MI" with no qualification date, event date D, income 30000 and 3 occupants gets
// date D, income 30000 and size 3. An "R" with qualification date Q instead takes income and size
// from the head's MI, TI or IC dated Q.
void deriveCertification(db::Database& db, const Unit& unit, const db::Recordset& certification) {
    if (isRecertification(certification[QStringLiteral("EventType")].toString())) {
        if (certification[QStringLiteral("LihtcQualificationDate")].isNull()) {
            deriveFromEarlier(db, unit, certification);
        } else {
            deriveFromSameDay(db, unit, certification);
        }
        return;
    }
    // A qualifying certification keeps a qualification date it already has. Otherwise its own
    // event date becomes that date.
    const db::Value qualified = certification[QStringLiteral("LihtcQualificationDate")];
    setQualification(db, certification[QStringLiteral("RowNumber")],
                     qualified.isNull() ? certification[QStringLiteral("EventDate")] : qualified,
                     certification[QStringLiteral("AnnualIncome")], certification[QStringLiteral("NumOccupants")]);
}

void deriveUnit(db::Database& db, const Unit& unit) {
    db::Recordset certifications = db.openRecordset(
        QStringLiteral("SELECT rowid AS [RowNumber], [EventType], [EventDate], [HeadHoushold], [AnnualIncome], "
                       "[NumOccupants], [LihtcQualificationDate] FROM [UnitEvents] WHERE ") +
            kSameUnit +
            QStringLiteral(" AND [EventType] IN ('MI', 'TI', 'IC', 'R', 'SELF') AND [EventDate] >= ? "
                           "AND [EventDate] < ? ORDER BY [EventDate] DESC"),
        unit.with({kHistoryFirstDay, kHistoryDayAfter}));
    // Each certification is handled on its own. A recertification reads only qualifying rows,
    // which this loop never changes in their income or size, so the newest-first order does not
    // change any result.
    for (; !certifications.eof(); certifications.moveNext()) {
        deriveCertification(db, unit, certifications);
    }
}

}  // namespace

}  // namespace history

void mDeriveHistory(db::Database& workDb, MaintenanceView& view) {
    FS_TRAP("frmAnnounce", "Sub mDeriveHistory");
    db::Recordset units =
        workDb.openRecordset(QStringLiteral("SELECT [PropNumber], [BldgNumber], [UnitID] FROM [Units]"));
    // The total comes from the recordset up front, so the view can show "done of total" after each
    // unit.
    const qint64 total = units.recordCount();
    qint64 done = 0;
    for (; !units.eof(); units.moveNext()) {
        history::deriveUnit(workDb, {units[QStringLiteral("PropNumber")], units[QStringLiteral("BldgNumber")],
                                     units[QStringLiteral("UnitID")]});
        view.advanceHistory(++done, total);
    }
}
