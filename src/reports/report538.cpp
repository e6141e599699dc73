/*
 * Builds the 538 report table. fill first checks the year, then opens the report file and the 538
 * database, and works inside one transaction. It walks the property's buildings and each
 * building's units. For each unit it finds the latest active certification up to 31 December,
 * picks a row kind from its event type, and lets that kind fill the row. It stops with an error
 * when the table refuses a row. empty clears the table, and fill deletes no rows itself.
 */
#include "reports/report538.h"

#include "reports/report538_rows.h"
#include "reports/reportdatabases.h"

namespace report538 {

namespace {

using detail::Row;
using detail::UnitSource;

// Accepts exactly four characters that parse as a number of at least 1000. "2023" gives 31
// December 2023, while "023", "0999" and "20x3" throw TypeMismatch.
QDate yearEndOf(const QString& text) {
    bool number = false;
    const int year = text.toInt(&number);
    if (text.size() != 4 || !number || year < 1000) {
        throw AppError(err::TypeMismatch, QStringLiteral("538 year \"%1\" is not a year").arg(text));
    }
    return QDate(year, 12, 31);
}

// The unit's latest active certification up to the year end; of two on one day the one entered last.
db::Recordset latestCertification(db::Database& source, const db::Recordset& unit, const QDate& yearEnd) {
    // Takes only certifications with IncAvgNotActive = 0, dated up to and including the year end.
    // Sorting by date, then EventNumber, both descending, puts the latest one on the first row.
    return source.openRecordset(
        QStringLiteral("SELECT * FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ? AND "
                       "[EventDate] <= ? AND [IncAvgNotActive] = 0 ORDER BY [EventDate] DESC, [EventNumber] DESC"),
        {unit.field(QStringLiteral("PropNumber")), unit.field(QStringLiteral("BldgNumber")),
         unit.field(QStringLiteral("UnitID")), yearEnd});
}

using RowKind = void (*)(Row&, const UnitSource&);

// Move-in kinds are MI, TI and IC. Recertification kinds are R, IR and GR. Move-out kinds are MO
// and TO.
RowKind rowKindFor(const QString& type) {
    if (type == QLatin1String("MI") || type == QLatin1String("TI") || type == QLatin1String("IC")) {
        return detail::moveInRow;
    }
    if (type == QLatin1String("R") || type == QLatin1String("IR") || type == QLatin1String("GR")) {
        return detail::recertifiedRow;
    }
    if (type == QLatin1String("MO") || type == QLatin1String("TO")) {
        return detail::movedOutRow;
    }
    // Any other event type gives null, and fill then writes no row for the unit.
    return nullptr;
}

}  // namespace

void empty() {
    // Opening creates the database and any missing tables or columns before the delete.
    db::Database target = reportdb::open(reportdb::Which::Report538);
    target.execute(QStringLiteral("DELETE FROM [538Report]"));
}

void fill(const Request& request) {
    const QDate yearEnd = yearEndOf(request.year);
    db::Database source = db::Database::open(request.reportFile, true);
    db::Database target = reportdb::open(reportdb::Which::Report538);
    // Nothing is committed until every unit has been handled. An exception thrown before
    // `job.commit()` skips the commit.
    db::Transaction job(target);
    reportdb::RowWriter writer(target, reportdb::table(reportdb::Which::Report538, QStringLiteral("538Report")));
    const db::Recordset property =
        source.openRecordset(QStringLiteral("SELECT * FROM [Property] WHERE [PropNumber] = ?"), {request.propNumber});
    db::Recordset buildings =
        source.openRecordset(QStringLiteral("SELECT * FROM [Buildings] WHERE [PropNumber] = ?"), {request.propNumber});
    for (; !buildings.eof(); buildings.moveNext()) {
        db::Recordset units =
            source.openRecordset(QStringLiteral("SELECT * FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ?"),
                                 {request.propNumber, buildings.field(QStringLiteral("BldgNumber"))});
        for (; !units.eof(); units.moveNext()) {
            // The recordset stays on its first row, which is the latest certification. Every
            // column of the unit's row is read from there.
            const db::Recordset latest = latestCertification(source, units, yearEnd);
            const RowKind kind =
                latest.eof() ? nullptr : rowKindFor(latest.field(QStringLiteral("EventType")).toString());
            if (kind == nullptr) {
                continue;
            }
            Row row = writer.row();
            kind(row, UnitSource{source, property, units, latest, yearEnd});
            // 538Report is keyed by property, building and unit, so a second row for the same unit
            // is refused. That is reported as DuplicateKey, naming the unit and building.
            if (!writer.add(row)) {
                throw AppError(err::DuplicateKey, QStringLiteral("Unit %1 of building %2")
                                                      .arg(units.field(QStringLiteral("UnitID")).toString(),
                                                           units.field(QStringLiteral("BldgNumber")).toString()));
            }
        }
    }
    job.commit();
}

}  // namespace report538
