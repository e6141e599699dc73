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

// The rows each start looks for are few or none, in tables that may hold hundreds of thousands:
// a partial index holds exactly those rows, so the start finds them without reading the table.
// The first start of a file builds them; a file without them (an older copy, another tool) gets
// them again. The rows the activation rewrites leave the index by that rewrite.
struct StartIndex {
    const char* name;
    const char* table;
    const char* field;
    const char* rows;  // the index's WHERE: the same text as the statements that use it
};

constexpr StartIndex kHudMarkIndexes[] = {
    {"Property_HUDMarks", "Property", "HUDMissingData", "[HUDMissingData] IS NOT ''"},
    {"Buildings_HUDMarks", "Buildings", "HUDMissingData", "[HUDMissingData] IS NOT ''"},
    {"Units_HUDMarks", "Units", "HUDMissingData", "[HUDMissingData] IS NOT ''"},
};

constexpr StartIndex kOldCodeIndexes[] = {
    {"Member_EthnicityTDNR", "Member", "Ethnicity", "[Ethnicity] = 'TDNR'"},
    {"Member_DisabledTDNR", "Member", "Disabled", "[Disabled] = 'TDNR'"},
    {"Race_RaceTDNR", "Race", "Race", "[Race] = 'TDNR'"},
};

template <std::size_t N>
void ensureIndexes(db::Database& db, const StartIndex (&indexes)[N]) {
    for (const StartIndex& index : indexes) {
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS [%1] ON [%2] ([%3]) WHERE %4")
                       .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.field),
                            QLatin1String(index.rows)));
    }
}

}  // namespace

void clearHudMarks(db::Database& db) {
    db::Transaction tx(db);
    ensureIndexes(db, kHudMarkIndexes);
    // Only rows that hold a mark are written; a Null mark counts as one, so afterwards every row
    // reads as empty text.
    for (const StartIndex& index : kHudMarkIndexes) {
        db.execute(QStringLiteral("UPDATE [%1] SET [HUDMissingData] = ? WHERE [HUDMissingData] IS NOT ?")
                       .arg(QLatin1String(index.table)),
                   {QString(), QString()});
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
    ensureIndexes(db, kOldCodeIndexes);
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
