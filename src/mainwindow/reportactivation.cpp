#include "mainwindow/reportactivation.h"

namespace activation {

namespace {

struct DidNotRespond {
    const char* type;
    const char* display;
};

// In the order they are added; the CA column stays as the table's default.
constexpr DidNotRespond kDidNotRespondRows[] = {
    {"ETH", "3-Did not respond"},
    {"RACE", "8-Did not respond"},
    {"DISABLED", "3-Did not respond"},
    {"SPECIAL", "Did not respond"},
};

const QString kOldCode = QStringLiteral("TDNR");
const QString kCode = QStringLiteral("TDR");

}  // namespace

void clearHudMarks(db::Database& db) {
    db::Transaction tx(db);
    for (const char* table : {"Property", "Buildings", "Units"}) {
        db.execute(QStringLiteral("UPDATE [%1] SET [HUDMissingData] = ?").arg(QLatin1String(table)), {QString()});
    }
    tx.commit();
}

QString yearMarker(const QString& reportingYear) { return reportingYear + QStringLiteral("HudRan"); }

bool ensureYearMarker(db::Database& db, const QString& reportingYear) {
    const QString marker = yearMarker(reportingYear);
    const db::Value found =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM [DB_FileInfo] WHERE [DB_Version] = ?"), {marker});
    if (found.toLongLong() > 0) {
        return false;
    }
    db.execute(QStringLiteral("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES (?, ?)"), {marker, true});
    return true;
}

void maintainDidNotRespondCodes(db::Database& db) {
    db::Transaction tx(db);
    for (const char* type : {"DISABLED", "ETH"}) {
        db.execute(QStringLiteral("DELETE FROM [Lookups] WHERE [Type] = ? AND [Code] = ?"),
                   {QString::fromLatin1(type), kOldCode});
    }
    for (const DidNotRespond& row : kDidNotRespondRows) {
        const QString type = QString::fromLatin1(row.type);
        const db::Value count =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Lookups] WHERE [Type] = ? AND [Code] = ?"), {type, kCode});
        if (count.toLongLong() == 0) {
            db.execute(QStringLiteral("INSERT INTO [Lookups] ([Type], [Code], [Display]) VALUES (?, ?, ?)"),
                       {type, kCode, QString::fromLatin1(row.display)});
        }
    }
    db.execute(QStringLiteral("UPDATE [Member] SET [Ethnicity] = ? WHERE [Ethnicity] = ?"), {kCode, kOldCode});
    db.execute(QStringLiteral("UPDATE [Member] SET [Disabled] = ? WHERE [Disabled] = ?"), {kCode, kOldCode});
    db.execute(QStringLiteral("UPDATE [Race] SET [Race] = ? WHERE [Race] = ?"), {kCode, kOldCode});
    tx.commit();
}

bool verificationRuns(const HudInputs& in) {
    if (in.caMode || !in.hasProperties || in.currentBondRHTF) {
        return false;
    }
    return in.xmlImport || in.markerWritten;
}

}  // namespace activation
