#include "reportfile_generator.h"

#include "common/reportschema.h"
#include "platform/db/database.h"

namespace {

void addUnitRows(db::Database& db, int prop, const QString& bin, int unit, int year)
{
    const QString id = GeneratedReportFile::unitID(unit);
    db.execute("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID], [NumOfBedrooms], [SquareFootage], "
               "[isVacant], [UnitType], [HUDMissingData]) VALUES (?, ?, ?, ?, ?, ?, 'LI', ?)",
               {prop, bin, id, unit % 4, unit % 7 == 0 ? db::Value() : db::Value(600 + unit), unit % 9 == 0,
                unit % 5 == 0 ? "X" : ""});
    for (int y : {year - 1, year}) {
        db.execute("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
                   "[EventNumber], [UnitType], [OriginalSetAside], [FederalIncomeDesignation]) "
                   "VALUES (?, ?, ?, ?, 'AR', 1, ?, 'Average Income', ?)",
                   {prop, bin, id, QStringLiteral("%1-%2-15").arg(y).arg(1 + unit % 12, 2, 10, QLatin1Char('0')),
                    unit % 6 == 0 ? "MKT" : "LI", unit % 8 == 0 ? db::Value() : db::Value(60)});
    }
}

}  // namespace

QString GeneratedReportFile::bin(int property, int building)
{
    return QStringLiteral("B%1-%2").arg(property, 4, 10, QLatin1Char('0')).arg(building, 2, 10, QLatin1Char('0'));
}

QString GeneratedReportFile::unitID(int unit)
{
    return QStringLiteral("%1").arg(unit, 3, 10, QLatin1Char('0'));
}

GeneratedReportFile::GeneratedReportFile(const ReportFileSize& size, const QString& reportingYear) : size_(size)
{
    path_ = std::filesystem::path(dir_.path().toStdString()) / "Generated.raz";
    createReportFile(path_, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
    db::Database db = db::Database::open(path_);
    db::Transaction transaction(db);
    const int year = reportingYear.toInt();
    for (int p = 1; p <= size.properties; ++p) {
        db.execute("INSERT INTO [Property] ([PropNumber], [PropName], [PropSiteState], [HUDMissingData], "
                   "[MinSetAsideElection]) VALUES (?, ?, 'CA', ?, '40/60')",
                   {p, QStringLiteral("Property %1").arg(p), p % 10 == 0 ? "X" : ""});
        for (int b = 1; b <= size.buildingsPerProperty; ++b) {
            db.execute("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgStreetAddress], [BldgCity], "
                       "[BldgZip], [HUDMissingData]) VALUES (?, ?, ?, 'Sacramento', '95814', ?)",
                       {p, bin(p, b), QStringLiteral("%1 Main St").arg(b), b % 4 == 0 ? "X" : ""});
            for (int u = 1; u <= size.unitsPerBuilding; ++u)
                addUnitRows(db, p, bin(p, b), u, year);
        }
    }
    transaction.commit();
}
