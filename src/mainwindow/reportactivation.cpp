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

// The statements a step needs, found by reading first: a file that needs nothing is not written
// to at all (no transaction, no journal). What is needed runs in one transaction.
class PendingWrites {
public:
    void add(const QString& sql, const db::Params& params = {}) { statements_.push_back({sql, params}); }
    void run(db::Database& db) const {
        if (statements_.empty()) {
            return;
        }
        db::Transaction tx(db);
        for (const auto& [sql, params] : statements_) {
            db.execute(sql, params);
        }
        tx.commit();
    }

private:
    std::vector<std::pair<QString, db::Params>> statements_;
};

bool exists(db::Database& db, const QString& select, const db::Params& params) {
    return db.scalar(QStringLiteral("SELECT EXISTS (%1)").arg(select), params).toLongLong() != 0;
}

template <std::size_t N>
void addMissingIndexes(db::Database& db, const StartIndex (&indexes)[N], PendingWrites& writes) {
    for (const StartIndex& index : indexes) {
        const QString name = QLatin1String(index.name);
        if (!exists(db, QStringLiteral("SELECT 1 FROM [sqlite_master] WHERE [type] = 'index' AND [name] = ?"),
                    {name})) {
            writes.add(
                QStringLiteral("CREATE INDEX IF NOT EXISTS [%1] ON [%2] ([%3]) WHERE %4")
                    .arg(name, QLatin1String(index.table), QLatin1String(index.field), QLatin1String(index.rows)));
        }
    }
}

}  // namespace

void clearHudMarks(db::Database& db) {
    PendingWrites writes;
    addMissingIndexes(db, kHudMarkIndexes, writes);
    // Only rows that hold a mark are written; a Null mark counts as one, so afterwards every row
    // reads as empty text.
    for (const StartIndex& index : kHudMarkIndexes) {
        const QString table = QLatin1String(index.table);
        if (exists(db, QStringLiteral("SELECT 1 FROM [%1] WHERE [HUDMissingData] IS NOT ?").arg(table), {QString()})) {
            writes.add(
                QStringLiteral("UPDATE [%1] SET [HUDMissingData] = ? WHERE [HUDMissingData] IS NOT ?").arg(table),
                {QString(), QString()});
        }
    }
    writes.run(db);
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
    PendingWrites writes;
    addMissingIndexes(db, kOldCodeIndexes, writes);
    const QString lookup = QStringLiteral("[Lookups] WHERE [Type] = ? AND [Code] = ?");
    for (const char* type : {"DISABLED", "ETH"}) {
        const db::Params oldRow{QString::fromLatin1(type), kOldCode};
        if (exists(db, QStringLiteral("SELECT 1 FROM ") + lookup, oldRow)) {
            writes.add(QStringLiteral("DELETE FROM ") + lookup, oldRow);
        }
    }
    for (const DidNotRespond& row : kDidNotRespondRows) {
        const QString type = QString::fromLatin1(row.type);
        if (!exists(db, QStringLiteral("SELECT 1 FROM ") + lookup, {type, kCode})) {
            writes.add(QStringLiteral("INSERT INTO [Lookups] ([Type], [Code], [Display]) VALUES (?, ?, ?)"),
                       {type, kCode, QString::fromLatin1(row.display)});
        }
    }
    for (const StartIndex& index : kOldCodeIndexes) {
        const QString table = QLatin1String(index.table);
        const QString field = QLatin1String(index.field);
        if (exists(db, QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(table, field), {kOldCode})) {
            writes.add(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(table, field), {kCode, kOldCode});
        }
    }
    writes.run(db);
}

bool verificationRuns(const HudInputs& in) {
    if (in.caMode || !in.hasProperties || in.currentBondRHTF) {
        return false;
    }
    return in.xmlImport || in.markerWritten;
}

}  // namespace activation
