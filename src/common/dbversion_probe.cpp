/*
 * Tells a report file's layout generation from two sources: which HUD qualification fields
 * UnitEvents carries, and the version row of DB_FileInfo. gProbeDBVersion first guesses from the
 * RD field. A non-empty version row replaces that guess, and a telling HUD-field count overrides
 * both. It then promotes 3.5.2 to 3.5.3 and any file with the current-generation field to the
 * current version. Only table lists, field lists and a SELECT are read.
 */
#include <QRegularExpression>
#include <array>

#include "common/dbversion.h"
#include "common/reportschema.h"
#include "platform/db/database.h"

namespace {

const std::array<QString, 5> kHudQualificationFields = {
    QStringLiteral("HUDLihtcQualificationDate"), QStringLiteral("HUDLihtcDateOfLihtcCert"),
    QStringLiteral("HUDLihtcHHSizeAtCert"),      QStringLiteral("HUDLihtcIncomeAtQualDate"),
    QStringLiteral("HUDLihtcHHSizeAtQualDate"),
};

int hudFieldCount(const QStringList& fields) {
    int count = 0;
    for (const QString& name : kHudQualificationFields) {
        count += fields.contains(name, Qt::CaseSensitive) ? 1 : 0;
    }
    return count;
}

// The verdict of the HUD-field count: 1, 3 and 5 name a generation, other counts say nothing.
QString countVerdict(int count) {
    // Example: three of the five fields give 3.5.2. Two or four fields give an empty verdict, and
    // the version row or the RD guess decides instead.
    switch (count) {
        case 1:
            return QStringLiteral("3.5.1");
        case 3:
            return QStringLiteral("3.5.2");
        case 5:
            return QStringLiteral("4.0.0");
        default:
            return {};
    }
}

// The version row is the row that is not a yearly marker, wherever the markers stand; a Null or
// empty version, or no such row, gives an empty text.
QString versionRowValue(db::Database& db) {
    // The SELECT has no ORDER BY, so when several rows are not markers, the first one the read
    // returns wins.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM [DB_FileInfo]"));
    while (!rs.eof()) {
        const QString version = rs[QStringLiteral("DB_Version")].toString();
        if (!gIsHudRanMarker(version)) {
            return version.trimmed();
        }
        rs.moveNext();
    }
    return {};
}

bool hasInfoTable(const db::Database& db) {
    return db.tableNames().contains(QStringLiteral("DB_FileInfo"), Qt::CaseSensitive);
}

}  // namespace

bool gIsHudRanMarker(const QString& dbVersion) {
    // Four digits followed by HudRan, ignoring case and surrounding spaces: "2024hudran " matches,
    // "24HudRan" does not.
    static const QRegularExpression marker(QStringLiteral("^\\d{4}HudRan$"), QRegularExpression::CaseInsensitiveOption);
    return marker.match(dbVersion.trimmed()).hasMatch();
}

QString gProbeDBVersion(db::Database& db) {
    if (!db.tableNames().contains(QStringLiteral("UnitEvents"), Qt::CaseSensitive)) {
        // Uses the same number as a file without the report tables, so the caller treats both as
        // not a report file.
        throw AppError(err::ItemNotInCollection, {}, QStringLiteral("DAO.TableDefs"));
    }
    const QStringList fields = db.fieldNames(QStringLiteral("UnitEvents"));
    const bool current = fields.contains(kCurrentGenerationField, Qt::CaseSensitive);
    const QString verdict = countVerdict(hudFieldCount(fields));

    // Without other evidence, the RD field separates 3.5.0 from 2.0.0.
    QString version =
        fields.contains(QStringLiteral("RD"), Qt::CaseSensitive) ? QStringLiteral("3.5.0") : QStringLiteral("2.0.0");
    if (hasInfoTable(db)) {
        const QString row = versionRowValue(db);
        if (row.isEmpty() && verdict.isEmpty() && !current) {
            return {};  // only the version row could tell, and it says nothing
        }
        if (!row.isEmpty()) {
            version = row;
        }
    }
    if (!verdict.isEmpty()) {
        version = verdict;
    }
    // Example: three HUD fields plus MaxEligibleIncome give 3.5.3. A row of "3.5.2" with no count
    // verdict is promoted the same way.
    if (version == QLatin1String("3.5.2") && fields.contains(QStringLiteral("MaxEligibleIncome"), Qt::CaseSensitive)) {
        version = QStringLiteral("3.5.3");
    }
    // Checked last, so the current-generation field outranks both the version row and the count.
    if (current) {
        version = QString::fromLatin1(kReportFileVersion);
    }
    return version;
}
