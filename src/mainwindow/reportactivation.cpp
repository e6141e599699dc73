/*
 * Does the report-file writes of a home-page activation and decides its HUD steps. The maintenance
 * steps probe with rowsindex::exists first and queue only the needed statements in PendingWrites,
 * which are run together at the end. ensureYearMarker inserts its row directly, without a
 * PendingWrites transaction. hudMarksOutdated and verificationRuns decide from the year marker and
 * plain flags.
 */
#include "mainwindow/reportactivation.h"

#include "common/rowsindex.h"

namespace activation {

namespace {

// One "TDR" lookup row to add: its Type and the Display text shown for it.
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

using rowsindex::exists;
using rowsindex::RowsIndex;

// The statements a step needs, found by reading first: a file that needs nothing is not written
// to at all (no transaction, no journal). What is needed runs in one transaction.
class PendingWrites {
public:
    void add(const QString& sql, const db::Params& params = {}) { statements_.push_back({sql, params}); }
    // With nothing queued no transaction opens, so an unchanged file is not written; queued
    // statements run in order and commit after the last.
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

}  // namespace

void clearHudMarks(db::Database& db) {
    PendingWrites writes;
    // Only rows that hold a mark are written; a Null mark counts as one, so afterwards every row
    // reads as empty text.
    for (const RowsIndex& index : rowsindex::hudMarks()) {
        const QString& table = index.table;
        // The probe uses the same IS NOT test as the UPDATE, so a table gets an UPDATE only when
        // it has a row to change.
        if (exists(db, QStringLiteral("SELECT 1 FROM [%1] WHERE [HUDMissingData] IS NOT ?").arg(table), {QString()})) {
            writes.add(
                QStringLiteral("UPDATE [%1] SET [HUDMissingData] = ? WHERE [HUDMissingData] IS NOT ?").arg(table),
                {QString(), QString()});
        }
    }
    writes.run(db);
}

QString yearMarker(const QString& reportingYear) { return reportingYear + QStringLiteral("HudRan"); }

namespace {

bool hasYearMarker(db::Database& db, const QString& reportingYear) {
    return exists(db, QStringLiteral("SELECT 1 FROM [DB_FileInfo] WHERE [DB_Version] = ?"),
                  {yearMarker(reportingYear)});
}

}  // namespace

bool hudMarksOutdated(db::Database& db, bool caMode, bool xmlImport, const QString& reportingYear) {
    if (caMode) {
        return true;
    }
    // In the RAZ edition the marks are outdated only without an import and before the year's
    // marker exists; e.g. a plain open in a year already marked gives false.
    return !xmlImport && !hasYearMarker(db, reportingYear);
}

bool ensureYearMarker(db::Database& db, const QString& reportingYear) {
    if (hasYearMarker(db, reportingYear)) {
        return false;
    }
    // The row is written straight away, not queued, so a second call sees it and returns false.
    db.execute(QStringLiteral("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES (?, ?)"),
               {yearMarker(reportingYear), true});
    return true;
}

void maintainDidNotRespondCodes(db::Database& db) {
    PendingWrites writes;
    // The same fragment serves the probes and the DELETE, so the delete matches exactly the rows
    // found.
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
    for (const RowsIndex& index : rowsindex::oldDidNotRespondCodes()) {
        const QString& table = index.table;
        const QString& field = index.field;
        // Only table and field pairs still holding "TDNR" get an UPDATE.
        if (exists(db, QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(table, field), {kOldCode})) {
            writes.add(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(table, field), {kCode, kOldCode});
        }
    }
    writes.run(db);
}

bool verificationRuns(const HudInputs& in) {
    // E.g. a RAZ file with properties, not bond, opened normally in an already-marked year has
    // markerWritten false and no import, so the result is false.
    if (in.caMode || !in.hasProperties || in.currentBondRHTF) {
        return false;
    }
    return in.xmlImport || in.markerWritten;
}

}  // namespace activation
