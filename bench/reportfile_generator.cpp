/*
 * Fills an empty report database with synthetic rows by running INSERT … SELECT statements whose
 * rows come from recursive counter CTEs, so SQLite itself builds every combination of property,
 * building, unit, year and member. generating() puts the counters in front of each statement and
 * fills in shared key expressions, so buildings, units, certifications, members and races agree on
 * BIN, unit ID and event date. generateReportRows inserts properties, buildings, units,
 * certifications and then members inside one transaction. copyOfMaster makes a fresh template
 * file, derives a layout key from its schema, and either copies a cached master over it or
 * generates rows and publishes them as the master.
 */
#include "reportfile_generator.h"

#include <QCryptographicHash>
#include <QProcessEnvironment>

#include "common/reportschema.h"
#include "platform/db/database.h"

namespace {

// Rows 1..n of a counter, as a common table expression named `name`.
QString counter(const char* name, int n) {
    // The recursive CTE yields n = 1..N; counter("b", 10) gives b(n) rows 1 to 10. The anchor
    // SELECT 1 always produces one row, so a count of 0 or less still yields the single row 1.
    return QStringLiteral("%1(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM %1 WHERE n < %2)")
        .arg(QLatin1String(name))
        .arg(n);
}

// An INSERT over the counters p (properties), b (buildings), u (units), y (the two years) and m
// (members), with the tokens {bin}, {unit}, {date}, {key}, {buildings}, {units}, {unitsPerBuilding}
// and {firstMemberYear} filled in. (SQLite's printf formats would clash with QString::arg.)
QString generating(QString sql, const ReportFileSize& size, int year = 0) {
    // Property 7, building 3 gives 'B0007-03', the same text GeneratedReportFile::bin builds in
    // C++.
    const QString bin = QStringLiteral("printf('B%04d-%02d', p.n, b.n)");
    // Unit 5 gives '005', matching GeneratedReportFile::unitID; the same unit IDs repeat in every
    // building.
    const QString unit = QStringLiteral("printf('%03d', u.n)");
    // With year 2024, y.n = 1 gives 2023 and y.n = 2 gives 2024, so the two certifications are
    // last year's and this year's. The month is 1 + u.n % 12: unit 5 falls in June ('2024-06-15')
    // and unit 12 in January. The callers that pass no year never use {date}.
    const QString date =
        QStringLiteral("printf('%04d-%02d-15', ") + QString::number(year - 2) + QStringLiteral(" + y.n, 1 + u.n % 12)");
    // These are the key columns of Member and Race: event type 'AR' and event number 1 match the
    // certification row of the same property, BIN, unit and date. Member ID 'M' || m.n and HUD
    // number m.n number the members from 1.
    const QString key = QStringLiteral("p.n, ") + bin + QStringLiteral(", ") + unit + QStringLiteral(", ") + date +
                        QStringLiteral(", 'AR', 1, 'M' || m.n, m.n");
    // {units} is the property's unit total, for example 10 buildings × 10 units = 100.
    // {firstMemberYear} of 2 keeps only y.n = 2, which is this year's certification.
    sql.replace(QStringLiteral("{key}"), key)
        .replace(QStringLiteral("{bin}"), bin)
        .replace(QStringLiteral("{unit}"), unit)
        .replace(QStringLiteral("{date}"), date)
        .replace(QStringLiteral("{buildings}"), QString::number(size.buildingsPerProperty))
        .replace(QStringLiteral("{units}"), QString::number(size.buildingsPerProperty * size.unitsPerBuilding))
        .replace(QStringLiteral("{unitsPerBuilding}"), QString::number(size.unitsPerBuilding))
        .replace(QStringLiteral("{firstMemberYear}"), QString::number(size.membersThisYearOnly ? 2 : 1));
    // Every statement gets all five counters, whether it reads them or not. The member counter is
    // kept at least 1, because insertMembers is only called when members are asked for.
    const QString counters = QStringLiteral("WITH RECURSIVE ") + counter("p", size.properties) + ", " +
                             counter("b", size.buildingsPerProperty) + ", " + counter("u", size.unitsPerBuilding) +
                             ", " + counter("y", 2) + ", " + counter("m", std::max(size.membersPerCertification, 1)) +
                             " ";
    return counters + sql;
}

// One row per property. Every 25th property gets a PIN format mark and every 10th a missing-data
// mark. Owner, partner and management names repeat modulo 50, 40 and 30, so many properties share
// them.
void insertProperties(db::Database& db, const ReportFileSize& size) {
    db.execute(generating(
        QStringLiteral(
            "INSERT INTO [Property] ([PropNumber], [ProjectID], [PropName], [PINFormatStatus], [PropSiteAdd1], "
            "[PropSiteCity], [PropSiteState], [PropSiteZip], [PropSitePh1], [PropSiteContact], [PropMailAdd1], "
            "[PropMailCity], [PropMailState], [PropMailZip], [PropComplianceContact], [PropCompliancePhone], "
            "[PropComplianceEmail], [PropTaxIDNumber], [PropCountyCode], [PropCountyName], [PropOwnerName], "
            "[PropGpName], "
            "[PropMngmntName], [PropTotalBldgs], [PropTotalUnits], [MinSetAsideElection], [OriginalSetAside], "
            "[HUDMissingData], [RecordSource], [RecordDate]) "
            "SELECT p.n, printf('CA-%04d-%03d', 2000 + p.n % 20, p.n % 1000), 'Property ' || p.n, "
            "CASE WHEN p.n % 25 = 0 THEN 'X' ELSE '' END, p.n || ' Market Street', 'Sacramento', 'CA', '95814', "
            "'916-555-0100', 'Site Manager ' || p.n, 'PO Box ' || p.n, 'Sacramento', 'CA', '95814', "
            "'Compliance Officer', '916-555-0101', 'compliance' || p.n || '@example.com', '94-1234567', 6067, "
            "'Sacramento', 'Owner Partners ' || (p.n % 50), 'General Partner ' || (p.n % 40), "
            "'Management Company ' || (p.n % 30), {buildings}, {units}, "
            "CASE p.n % 3 WHEN 0 THEN '50' WHEN 1 THEN '60' ELSE '99' END, '40/60', "
            "CASE WHEN p.n % 10 = 0 THEN 'X' ELSE '' END, 'Manual', '2024-01-15' FROM p"),
        size));
}

// The cross join of p and b gives properties × buildingsPerProperty rows, for example 200 × 10 =
// 2,000. Every 4th building in each property carries the missing-data mark.
void insertBuildings(db::Database& db, const ReportFileSize& size) {
    db.execute(generating(
        QStringLiteral(
            "INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState], [BldgStreetAddress], [BldgCity], "
            "[BldgZip], [BldgCounty], [PlacedInService], [TotalUnits], [BINFormatStatus], [HUDMissingData], "
            "[RecordSource], [RecordDate]) "
            "SELECT p.n, {bin}, 'CA', b.n || ' Main St', 'Sacramento', '95814', 'Sacramento', '2010-06-01', "
            "{unitsPerBuilding}, '', "
            "CASE WHEN b.n % 4 = 0 THEN 'X' ELSE '' END, 'Manual', '2024-01-15' FROM p, b"),
        size));
}

// p × b × u gives one row per unit. Bedrooms run 0 to 3, every 7th unit has no square footage,
// every 9th is vacant (-1) and every 5th is marked as missing data.
void insertUnits(db::Database& db, const ReportFileSize& size) {
    db.execute(generating(
        QStringLiteral("INSERT INTO [Units] ([PropNumber], [BldgNumber], [BldgState], [UnitID], [NumOfBedrooms], "
                       "[SquareFootage], [isVacant], [UnitType], [HUDMissingData], [RecordSource], [RecordDate]) "
                       "SELECT p.n, {bin}, 'CA', {unit}, u.n % 4, CASE WHEN u.n % 7 = 0 THEN NULL ELSE 600 + u.n END, "
                       "CASE WHEN u.n % 9 = 0 THEN -1 ELSE 0 END, 'LI', CASE WHEN u.n % 5 = 0 THEN 'X' ELSE '' END, "
                       "'Manual', '2024-01-15' FROM p, b, u"),
        size));
}

// Last year's and this year's certification of every unit.
void insertCertifications(db::Database& db, const ReportFileSize& size, int year) {
    // Adding y doubles the unit count, so 20,000 units give 40,000 certifications. Every 6th unit
    // is a market unit and every 8th has no federal income designation.
    db.execute(generating(
        QStringLiteral(
            "INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [BldgState], [UnitID], [EventDate], [EventType], "
            "[EventNumber], [HeadHoushold], [UnitType], [NumOccupants], [AnnualIncome], [TenantRent], "
            "[UtilityAllowance], [GrossRent], [OriginalSetAside], [FederalIncomeDesignation], [RecordSource], "
            "[RecordDate]) "
            "SELECT p.n, {bin}, 'CA', {unit}, {date}, 'AR', 1, 'Head ' || u.n, "
            "CASE WHEN u.n % 6 = 0 THEN 'MKT' ELSE 'LI' END, 2, 31000 + u.n, 850, 75, 925, 'Average Income', "
            "CASE WHEN u.n % 8 = 0 THEN NULL ELSE 60 END, 'Manual', '2024-01-15' FROM p, b, u, y"),
        size, year));
}

// `membersPerCertification` members of every certification, each with one race code.
void insertMembers(db::Database& db, const ReportFileSize& size, int year) {
    // Member 1 of each certification is the head of household (-1, 'H') and the rest are 'A'. For
    // 20×10×10 with 2 members, both years give 20 × 10 × 10 × 2 × 2 = 8,000 rows. Members for this
    // year only give half that.
    db.execute(generating(
        QStringLiteral(
            "INSERT INTO [Member] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber], "
            "[MemberID], [HUD_MemberNumber], [HeadOfHousehold], [Relationship], [FirstName], [LastName], "
            "[DateOfBirth], [FullTimeStudent], [Disabled], [Ethnicity], [Gender], [Age], [RecordSource], [RecordDate]) "
            "SELECT {key}, CASE WHEN m.n = 1 THEN -1 ELSE 0 END, CASE WHEN m.n = 1 THEN 'H' ELSE 'A' END, "
            "'First' || m.n, 'Family' || u.n, '1980-03-0' || m.n, 0, '2', '1', 'F', 40, 'Manual', '2024-01-15' "
            "FROM p, b, u, y, m WHERE y.n >= {firstMemberYear}"),
        size, year));
    // There is one race row per member row, using the same join, filter and key, so every member
    // has exactly one race.
    db.execute(generating(
        QStringLiteral(
            "INSERT INTO [Race] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber], "
            "[MemberID], [HUD_MemberNumber], [Race], [RecordSource], [RecordDate]) "
            "SELECT {key}, '1', 'Manual', '2024-01-15' FROM p, b, u, y, m WHERE y.n >= {firstMemberYear}"),
        size, year));
}

}  // namespace

// For example, {50, 10, 10, 3, true} gives "50x10x10+m3y". The year-only flag is left out without
// members, since it then generates the same rows.
QString ReportFileSize::name() const {
    QString text = QStringLiteral("%1x%2x%3").arg(properties).arg(buildingsPerProperty).arg(unitsPerBuilding);
    if (membersPerCertification > 0) text += QStringLiteral("+m%1").arg(membersPerCertification);
    if (membersPerCertification > 0 && membersThisYearOnly) text += QStringLiteral("y");
    return text;
}

// Rows are committed only after every insert has run. QString::toInt gives 0 for text that is not
// a number.
void generateReportRows(const std::filesystem::path& file, const ReportFileSize& size, const QString& reportingYear) {
    db::Database db = db::Database::open(file);
    db::Transaction transaction(db);
    const int year = reportingYear.toInt();
    insertProperties(db, size);
    insertBuildings(db, size);
    insertUnits(db, size);
    insertCertifications(db, size, year);
    if (size.membersPerCertification > 0) insertMembers(db, size, year);
    transaction.commit();
}

// The field widths are minimums, so property 12345 gives "B12345-01", just as SQLite's printf
// does.
QString GeneratedReportFile::bin(int property, int building) {
    return QStringLiteral("B%1-%2").arg(property, 4, 10, QLatin1Char('0')).arg(building, 2, 10, QLatin1Char('0'));
}

// Unit 7 gives "007".
QString GeneratedReportFile::unitID(int unit) { return QStringLiteral("%1").arg(unit, 3, 10, QLatin1Char('0')); }

// An unset or empty variable falls back to bench-files under the current working directory.
std::filesystem::path GeneratedReportFile::cacheFolder() {
    const QString configured = QProcessEnvironment::systemEnvironment().value(QStringLiteral("DOVREKIN_BENCH_CACHE"));
    return configured.isEmpty() ? std::filesystem::current_path() / "bench-files"
                                : std::filesystem::path(configured.toStdString());
}

// dir_ is declared before path_, so the temporary folder exists when the path inside it is built.
// The template with its county table must exist before the rows are added.
GeneratedReportFile::GeneratedReportFile(const ReportFileSize& size, const QString& reportingYear) : size_(size) {
    path_ = std::filesystem::path(dir_.path().toStdString()) / "Generated.raz";
    createReportFile(path_, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
    generateReportRows(path_, size, reportingYear);
}

// This constructor only names the file; copyOfMaster creates it.
GeneratedReportFile::GeneratedReportFile(CopyTag, const ReportFileSize& size) : size_(size) {
    path_ = std::filesystem::path(dir_.path().toStdString()) / "Generated.raz";
}

namespace {

// What identifies the report-file layout a master was generated in: a changed schema (tables,
// indexes, triggers, the text-order mark) makes masters of its own.
QString layoutKey(const std::filesystem::path& file) {
    db::Database db = db::Database::open(file, true);
    const QString schema = db.scalar(
                                 "SELECT group_concat([type] || [name] || ifnull([sql], ''), '|') FROM "
                                 "(SELECT * FROM [sqlite_master] ORDER BY [type], [name])")
                               .toString() +
                           db.scalar("PRAGMA application_id").toString() + db.scalar("PRAGMA user_version").toString();
    // The key is the first 10 hex digits of the SHA-1 of that text.
    return QString::fromLatin1(QCryptographicHash::hash(schema.toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
}

}  // namespace

// The fresh template is created first because the layout key is read from it. The key therefore
// reflects the current template, and a changed schema looks for a master of its own, for example
// "master-<key>-2024-200x10x10.raz".
GeneratedReportFile GeneratedReportFile::copyOfMaster(const ReportFileSize& size, const QString& reportingYear) {
    GeneratedReportFile copy(CopyTag{}, size);
    createReportFile(copy.path_, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
    const auto master = cacheFolder() / ("master-" + layoutKey(copy.path_).toStdString() + "-" +
                                         reportingYear.toStdString() + "-" + size.name().toStdString() + ".raz");
    // The rows are generated into the copy, which is then returned as it is. The master is first
    // written as a .part file and renamed, so the final name only ever appears on a complete file.
    if (!std::filesystem::exists(master)) {
        generateReportRows(copy.path_, size, reportingYear);
        std::filesystem::create_directories(master.parent_path());
        const auto partial = std::filesystem::path(master).concat(".part");
        std::filesystem::copy_file(copy.path_, partial, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(partial, master);
        return copy;
    }
    // Otherwise the empty template is replaced by the cached master.
    std::filesystem::copy_file(master, copy.path_, std::filesystem::copy_options::overwrite_existing);
    return copy;
}
