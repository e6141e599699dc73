/*
 * Builds a HUD report database from the report file. empty clears the five data tables of the
 * chosen database. fill checks the HUD year, then in one transaction writes the StateID row and
 * runs the property, building, unit and certification passes over that calendar year.
 */
#include "reports/hudreport.h"

#include "reports/hudreport_passes.h"

namespace hudreport {

namespace {

using detail::Pass;

int hudYearOf(const QString& text) {
    bool number = false;
    const int year = text.toInt(&number);
    // The year must be exactly four characters, parse as a number and be at least 1000. For
    // example, "0999" has four digits but gives 999 and is refused.
    if (text.size() != 4 || !number || year < 1000) {
        throw AppError(err::TypeMismatch, QStringLiteral("HUD Year \"%1\" is not a year").arg(text));
    }
    return year;
}

// The single StateID row carries the edition.
void setStateID(db::Database& target, bool caMode) {
    // A row is inserted only when the table is empty, so the UPDATE always has a row to set.
    if (target.scalar(QStringLiteral("SELECT COUNT(*) FROM [StateID]")).toLongLong() == 0) {
        target.execute(QStringLiteral("INSERT INTO [StateID] DEFAULT VALUES"));
    }
    // Only the lowest-rowid row is set; any further rows keep their isCA.
    target.execute(QStringLiteral("UPDATE [StateID] SET [isCA] = ? WHERE rowid = (SELECT MIN(rowid) FROM [StateID])"),
                   {caMode});
}

}  // namespace

reportdb::Which database(Build build) {
    return build == Build::AllCertifications ? reportdb::Which::HUDAll : reportdb::Which::HUDMissing;
}

void empty(Build build) {
    db::Database target = reportdb::open(database(build));
    db::Transaction job(target);
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Members"}) {
        target.execute(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(table)));
    }
    job.commit();
}

void fill(const Request& request) {
    const int year = hudYearOf(request.hudYear);
    db::Database source = db::Database::open(request.reportFile, true);
    db::Database target = reportdb::open(database(request.build));
    // The HUD year runs from January 1 to December 31 inclusive. Every pass selects its rows by
    // these two dates.
    const Pass pass{source, target, request, QDate(year, 1, 1), QDate(year, 12, 31)};
    db::Transaction job(target);
    setStateID(target, request.caMode);
    detail::copyProperties(pass);
    detail::copyBuildings(pass);
    detail::copyUnits(pass);
    detail::copyCertifications(pass);
    job.commit();
}

}  // namespace hudreport
