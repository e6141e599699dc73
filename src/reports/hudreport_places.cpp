// The property, building and unit passes of a HUD report build.
#include "reports/fieldreader.h"
#include "reports/hudcodes.h"
#include "reports/hudreport_passes.h"

namespace hudreport::detail {

namespace {

// True only for the missing-data build. The "X" filter in select and the building order in
// copyBuildings both depend on it.
bool missingBuild(const Pass& pass) { return pass.request.build == Build::MissingData; }

// The report file's rows of `table` for the property choice, and in the missing-data build only
// those marked "X" (`marked`), ordered by `order` when one is given.
db::Recordset select(const Pass& pass, const QString& table, bool marked, const QString& order) {
    // Conditions and their parameters are added in step, so each `?` in the joined clause lines up
    // with its value. For example, one property in the missing-data build gives `[PropNumber] = ?
    // AND [HUDMissingData] = ?` with the values (propNumber, "X").
    QStringList conditions;
    db::Params params;
    // When every property is chosen, no property condition is added, so rows of all properties are
    // read.
    if (!pass.request.allProperties) {
        conditions << QStringLiteral("[PropNumber] = ?");
        params.push_back(pass.request.propNumber);
    }
    // The mark filter applies only when the caller passes `marked` (buildings and units) and the
    // build is the missing-data one. Properties are never filtered by it.
    if (marked && missingBuild(pass)) {
        conditions << QStringLiteral("[HUDMissingData] = ?");
        params.push_back(QStringLiteral("X"));
    }
    // The table name goes into the SQL text, while values are passed as parameters.
    QString sql = QStringLiteral("SELECT * FROM [%1]").arg(table);
    // With no condition the query has no WHERE clause. Every property in a build other than the
    // missing-data one reads the whole table.
    if (!conditions.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    if (!order.isEmpty()) {
        sql += QStringLiteral(" ORDER BY ") + order;
    }
    return pass.source.openRecordset(sql, params);
}

// Copies every source row through `fill`; a row that the database refuses is left out and the
// pass goes on with the next.
template <class Fill>
void copyRows(const Pass& pass, db::Recordset rows, const QString& table, Fill fill) {
    // The target definition is looked up by the same table name in the layout of the build's
    // database. A name that layout lacks throws ItemNotInCollection.
    reportdb::RowWriter writer(pass.target, reportdb::table(database(pass.request.build), table));
    // The reader is made once over `rows`. The loop then advances `rows`, and `fill` reads each
    // source row through the reader.
    const reportdb::FieldReader source(rows);
    for (; !rows.eof(); rows.moveNext()) {
        // A new row is taken from the writer for each source row, and `writer.add` is called once
        // per row.
        reportdb::RowWriter::Row row = writer.row();
        fill(row, source);
        writer.add(row);
    }
}

// Each name is used both as the source column and as the target column.
void copyFields(reportdb::RowWriter::Row& row, const reportdb::FieldReader& source,
                std::initializer_list<const char*> names) {
    for (const char* name : names) {
        row.set(name, source[name]);
    }
}

// An address part that is missing or empty shows the mark "X".
db::Value markedWhenEmpty(const db::Value& value) {
    // Checks the text form, so "" becomes "X" while "12 Oak St" is kept as it is.
    return value.toString().isEmpty() ? db::Value(QStringLiteral("X")) : value;
}

// Only null is marked, so a bedroom count of 0 stays 0. By contrast, markedWhenEmpty would also
// mark an empty string.
db::Value markedWhenNull(const db::Value& value) { return value.isNull() ? db::Value(QStringLiteral("X")) : value; }

// A null code, or a code that hudcodes::taxCredit turns into an empty name, gives a null value
// rather than an empty string.
db::Value taxCreditName(const db::Value& code) {
    const QString name = code.isNull() ? QString() : hudcodes::taxCredit(code.toInt());
    return name.isEmpty() ? db::Value() : db::Value(name);
}

}  // namespace

void copyProperties(const Pass& pass) {
    // The HUD year comes from `first`. For example, a first day in 2023 gives ReportPeriodFrom
    // "01/01/2023" and ReportPeriodTo "12/31/2023".
    const QString year = QString::number(pass.first.year());
    copyRows(pass, select(pass, QStringLiteral("Property"), false, {}), QStringLiteral("Property"),
             [&](reportdb::RowWriter::Row& row, const reportdb::FieldReader& p) {
                 copyFields(row, p, {"ProjectID", "PropNumber", "PropSiteState", "PropName"});
                 const db::Value address = p["PropSiteAdd1"];
                 // The address is cut to its first 99 characters, the width of PropSiteAdd1 in the
                 // HUD Property layout. A null address stays null instead of becoming an empty
                 // string.
                 row.set("PropSiteAdd1", address.isNull() ? address : address.toString().left(99));
                 copyFields(row, p, {"PropSiteCity", "PropSiteZip", "MinSetAsideElection"});
                 row.set("ReportPeriodFrom", QStringLiteral("01/01/") + year);
                 row.set("ReportPeriodTo", QStringLiteral("12/31/") + year);
             });
}

void copyBuildings(const Pass& pass) {
    // Buildings are sorted by BIN in the missing-data build or when one property is chosen. Only a
    // build of every property outside the missing-data build keeps the source order.
    const bool ordered = missingBuild(pass) || !pass.request.allProperties;
    copyRows(pass,
             select(pass, QStringLiteral("Buildings"), true, ordered ? QStringLiteral("[BldgNumber]") : QString()),
             QStringLiteral("Buildings"), [](reportdb::RowWriter::Row& row, const reportdb::FieldReader& b) {
                 copyFields(row, b, {"ProjectID", "PropNumber", "BldgNumber", "BldgState", "HUDMissingData"});
                 // Only an exact "X" is carried over; any other status leaves the column unset.
                 if (b["BINFormatStatus"].toString() == QLatin1String("X")) {
                     row.set("BINFormatStatus", QStringLiteral("X"));
                 }
                 // Each address part that is null or empty gets the mark "X".
                 for (const char* part : {"BldgStreetAddress", "BldgCity", "BldgZip"}) {
                     row.set(part, markedWhenEmpty(b[part]));
                 }
                 row.set("TaxCreditValue", taxCreditName(b["TaxCreditValue"]));
             });
}

void copyUnits(const Pass& pass) {
    // Units are ordered by UnitID and, in the missing-data build, limited to rows marked "X".
    copyRows(pass, select(pass, QStringLiteral("Units"), true, QStringLiteral("[UnitID]")), QStringLiteral("Units"),
             [](reportdb::RowWriter::Row& row, const reportdb::FieldReader& u) {
                 copyFields(row, u, {"ProjectID", "PropNumber", "BldgNumber", "BldgState", "UnitID", "HUDMissingData"});
                 row.set("NumOfBedrooms", markedWhenNull(u["NumOfBedrooms"]));
                 // The source column SquareFootage is written to SqFootage, marked "X" when null.
                 row.set("SqFootage", markedWhenNull(u["SquareFootage"]));
                 // A true isVacant becomes "X" and a false one an empty string, which fits the
                 // one-character column.
                 row.set("isVacant", u["isVacant"].toBool() ? QStringLiteral("X") : QString());
             });
}

}  // namespace hudreport::detail
