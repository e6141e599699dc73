/*
 * Checks every property of the report file against the state list and against the other
 * properties, then records what it found. reconcileProjectIDs drives the run: it opens the state
 * list first and stops with a reason when that fails. Then readProperties loads each property with
 * its counts, markListed looks each CTCAC# up on the list and duplicateGroups finds shared
 * numbers. writeReconcileDatabase rebuilds the four tables of the reconciliation database,
 * writePropertyMarks updates the report file's own flags and judge folds the per-property facts
 * into one Findings. The ReconcileProperty vector is the only state the passes share, and
 * duplicateGroups hands out pointers into it, so it must not grow or be reordered while those
 * groups are in use.
 */
#include "filetransfer/reconcile.h"

#include <QSet>
#include <system_error>

#include "common/settings.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "filetransfer/statelistfiles.h"
#include "platform/apperror.h"
#include "platform/db/database.h"
#include "platform/paths.h"

namespace reconcile {

namespace {

namespace fs = std::filesystem;
using db::FieldType;

// Text columns are 255 wide; the count columns use the Long type with no width.
db::FieldDef textField(const char* name) { return {QLatin1String(name), FieldType::Text, 255, false, {}}; }
db::FieldDef countField(const char* name) { return {QLatin1String(name), FieldType::Long, 0, false, {}}; }

// Every issue table starts with the same four identifying columns, so appendIssueRow can fill them
// the same way for each table; the table's own columns follow in the order given.
db::TableDef issueTable(const char* name, std::vector<db::FieldDef> extra) {
    db::TableDef table;
    table.name = QLatin1String(name);
    table.fields = {textField("ProjectID"), textField("PropName"), textField("PropSiteAdd1"),
                    textField("PropSiteCity")};
    table.fields.insert(table.fields.end(), extra.begin(), extra.end());
    return table;
}

// One property as the passes see it.
struct ReconcileProperty {
    int propNumber = 0;
    QString projectID;
    QString name;
    QString address;
    QString city;
    // Row counts in Buildings and Units for this property; judge treats a zero in either as an
    // issue.
    long long buildings = 0;
    long long units = 0;
    // Active certifications (IncAvgNotActive = 0) whose EventDate starts with the HUD year.
    long long hudYearEvents = 0;
    QString priorYear;  // "NONE" without one
    long long priorYearEvents = 0;
    // Stays true until markListed finds no match for the CTCAC# on the state list.
    bool listed = true;
};

long long countOf(db::Database& db, const QString& sql, const db::Params& params) {
    return db.scalar(sql, params).toLongLong();
}

// The year of the latest certification dated before the HUD year (active or not), when that year
// holds an active certification.
void findPriorYear(db::Database& report, ReconcileProperty& p, const QString& year) {
    // Years are compared as four-character strings, which order like numbers because the GLOB
    // keeps only four-digit years. For HUD year "2023" with events in 2021 and 2022 the query
    // gives "2022". If 2022 holds no active certification the result becomes "NONE", even when
    // 2021 holds some.
    p.priorYear = report
                      .scalar(QStringLiteral("SELECT MAX(substr([EventDate], 1, 4)) FROM [UnitEvents] WHERE "
                                             "[PropNumber] = ? AND substr([EventDate], 1, 4) < ? AND "
                                             "substr([EventDate], 1, 4) GLOB '[0-9][0-9][0-9][0-9]'"),
                              {p.propNumber, year})
                      .toString();
    if (!p.priorYear.isEmpty()) {
        p.priorYearEvents = countOf(report,
                                    QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE [PropNumber] = ? AND "
                                                   "substr([EventDate], 1, 4) = ? AND [IncAvgNotActive] = 0"),
                                    {p.propNumber, p.priorYear});
    }
    // An empty result means no earlier dated event. Both that case and an earlier year without
    // active events end as "NONE" with a count of zero.
    if (p.priorYear.isEmpty() || p.priorYearEvents == 0) {
        p.priorYear = QStringLiteral("NONE");
        p.priorYearEvents = 0;
    }
}

// Properties come in name order, which fixes the row order of MetaData, MissingHUDEvents and
// InvalidProjectID and the order of the duplicate groups. Each property costs four or five further
// queries.
std::vector<ReconcileProperty> readProperties(db::Database& report, const QString& year) {
    std::vector<ReconcileProperty> properties;
    db::Recordset rs = report.openRecordset(
        QStringLiteral("SELECT [PropNumber], [ProjectID], [PropName], [PropSiteAdd1], [PropSiteCity] FROM [Property] "
                       "ORDER BY [PropName] ASC"));
    for (; !rs.eof(); rs.moveNext()) {
        ReconcileProperty p;
        p.propNumber = rs.field(QStringLiteral("PropNumber")).toInt();
        p.projectID = rs.field(QStringLiteral("ProjectID")).toString();
        p.name = rs.field(QStringLiteral("PropName")).toString();
        p.address = rs.field(QStringLiteral("PropSiteAdd1")).toString();
        p.city = rs.field(QStringLiteral("PropSiteCity")).toString();
        const db::Params key = {p.propNumber};
        p.buildings = countOf(report, QStringLiteral("SELECT COUNT(*) FROM [Buildings] WHERE [PropNumber] = ?"), key);
        p.units = countOf(report, QStringLiteral("SELECT COUNT(*) FROM [Units] WHERE [PropNumber] = ?"), key);
        p.hudYearEvents = countOf(report,
                                  QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE [PropNumber] = ? AND "
                                                 "substr([EventDate], 1, 4) = ? AND [IncAvgNotActive] = 0"),
                                  {p.propNumber, year});
        findPriorYear(report, p, year);
        properties.push_back(p);
    }
    return properties;
}

// The state list, opened once for the run; nothing when it cannot be read, with why.
std::optional<db::Database> openStateList(QString& problem) {
    const fs::path file = statelist::listFile(statelist::Kind::CA);
    const QString named = QStringLiteral("The CTCAC property list '") + paths::fromPath(file) + QStringLiteral("' ");
    const QString after = QStringLiteral(
        "\r\n\r\nThe CTCAC#s of the report file cannot be verified until the list has been downloaded again; "
        "the program downloads it at every start.");
    std::error_code ec;
    // A file whose check fails counts as not found, because the error code turns the failure into
    // false.
    if (!fs::is_regular_file(file, ec)) {
        problem = named + QStringLiteral("was not found.") + after;
        return std::nullopt;
    }
    try {
        db::Database list = db::Database::open(file, true);
        // A list without the CTCACNumber column is reported through the same "cannot be read" text
        // as a failed open.
        if (!list.fieldExists(QStringLiteral("CAProps"), QStringLiteral("CTCACNumber"))) {
            throw AppError(err::ItemNotInCollection, QStringLiteral("CAProps.CTCACNumber not found"));
        }
        return list;
    } catch (const AppError& e) {
        problem = named + QStringLiteral("cannot be read (") + e.description + QStringLiteral(").") + after;
        return std::nullopt;
    }
}

void markListed(db::Database& list, std::vector<ReconcileProperty>& properties) {
    for (ReconcileProperty& p : properties) {
        // The match ignores case, so "ab123" on the report file matches "AB123" on the list. A
        // property with no match is later written to InvalidProjectID.
        p.listed =
            countOf(list, QStringLiteral("SELECT COUNT(*) FROM [CAProps] WHERE [CTCACNumber] = ? COLLATE NOCASE"),
                    {p.projectID}) > 0;
    }
}

// The properties that share each CTCAC# held more than once (an empty number counts as one
// value), each group once, in the order of its first member.
std::vector<std::vector<const ReconcileProperty*>> duplicateGroups(const std::vector<ReconcileProperty>& properties) {
    std::vector<std::vector<const ReconcileProperty*>> groups;
    QSet<QString> seen;
    for (const ReconcileProperty& p : properties) {
        // Keys are case-folded, so "ab12" and "AB12" fall into one group. For the numbers "ab12",
        // "AB12" and "cd3" the result is one group of two, led by whichever of the pair comes
        // first in name order.
        const QString key = p.projectID.toCaseFolded();
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        std::vector<const ReconcileProperty*> group;
        for (const ReconcileProperty& other : properties) {
            if (other.projectID.toCaseFolded() == key) {
                group.push_back(&other);
            }
        }
        // A key held by a single property is marked seen but forms no group. The inner scan makes
        // the pass quadratic in the number of properties.
        if (group.size() > 1) {
            groups.push_back(group);
        }
    }
    return groups;
}

void appendMetaData(db::Database& out, const ReconcileProperty& p, const QString& year) {
    // The settings file is read again for every row, and the file name column always gets ".raz"
    // appended.
    const QString settings = settingsPath(kSettingsIni);
    out.execute(
        QStringLiteral("INSERT INTO [MetaData] ([ProjectID], [PropName], [PropSiteAdd1], [PropSiteCity], "
                       "[NumBINs], [NumUnits], [HUDCurrYearData], [PreHUDYearData], [NumEventsPreHUDYear], "
                       "[NumEventsHUDYear], [ReportDBFilePath], [ReportDBFileName]) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.projectID, p.name, p.address, p.city, p.buildings, p.units, year, p.priorYear, p.priorYearEvents,
         p.hudYearEvents, gReadIni(QStringLiteral("Parameters"), QStringLiteral("DBPath"), settings),
         gReadIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), settings) + QStringLiteral(".raz")});
}

// Table and field names are spliced into the SQL text, so callers pass only fixed names; the
// values go as parameters.
void appendIssueRow(db::Database& out, const QString& table, const ReconcileProperty& p, const QString& name,
                    const db::Value& first, const db::Value& second, const QString& firstField,
                    const QString& secondField) {
    out.execute(QStringLiteral("INSERT INTO [%1] ([ProjectID], [PropName], [PropSiteAdd1], [PropSiteCity], [%2], "
                               "[%3]) VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(table, firstField, secondField),
                {p.projectID, name, p.address, p.city, first, second});
}

void writeReconcileDatabase(const std::vector<ReconcileProperty>& properties, const QString& year) {
    const fs::path file = reconcileFile();
    std::error_code ec;
    fs::remove(paths::join(paths::programFolder(), QStringLiteral("CompactedPropsReconcile.dat")), ec);
    if (fs::exists(file, ec)) {
        try {
            db::Database::compact(file);
        } catch (const AppError& e) {
            // Held by another running copy: the findings are still written; compaction waits.
            if (e.number != err::OpenedExclusively) {
                // Any other compaction failure ends the run before a table is touched.
                throw;
            }
        }
    }
    // The four table definitions go with the open, and the writes below use exactly those tables.
    db::Database out = modZizeVedi::openLogDatabase(file, reconcileTables());
    db::Transaction job(out);
    // Emptying happens inside the transaction opened above, before any row is added, so each run
    // leaves only its own rows.
    for (const char* table : {"MetaData", "DupeProps", "InvalidProjectID", "MissingHUDEvents"}) {
        out.execute(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(table)));
    }
    for (const ReconcileProperty& p : properties) {
        appendMetaData(out, p, year);
        // A property with no active HUD-year certification gets a MissingHUDEvents row holding the
        // year and an event count of 0.
        if (p.hudYearEvents == 0) {
            appendIssueRow(out, QStringLiteral("MissingHUDEvents"), p, p.name, year, 0, QStringLiteral("HUDCurrYear"),
                           QStringLiteral("HUDEvents"));
        }
    }
    for (const auto& group : duplicateGroups(properties)) {
        // Every member of a group carries the group size in its name. For example, three
        // properties that share a number each appear as "Name (3 Copies)".
        const QString copies = QStringLiteral(" (%1 Copies)").arg(group.size());
        for (const ReconcileProperty* member : group) {
            appendIssueRow(out, QStringLiteral("DupeProps"), *member, member->name + copies, member->buildings,
                           member->units, QStringLiteral("NumBINs"), QStringLiteral("NumUnits"));
        }
    }
    for (const ReconcileProperty& p : properties) {
        if (!p.listed) {
            appendIssueRow(out, QStringLiteral("InvalidProjectID"), p, p.name, p.buildings, p.units,
                           QStringLiteral("NumBINs"), QStringLiteral("NumUnits"));
        }
    }
    job.commit();
}

void writePropertyMarks(db::Database& report, const std::vector<ReconcileProperty>& properties) {
    // A report file opened read-only keeps its flags, but the reconciliation database has already
    // been written.
    if (report.isReadOnly()) {
        return;
    }
    db::Transaction job(report);
    for (const ReconcileProperty& p : properties) {
        // MissingHUDEvents and HasIssues are overwritten from this run, and HasIssues follows only
        // the listing. InvalidProjectID is set to -1 for an unlisted CTCAC# and otherwise keeps
        // its value, so it is never turned off here.
        report.execute(QStringLiteral("UPDATE [Property] SET [MissingHUDEvents] = ?, [HasIssues] = ?, "
                                      "[InvalidProjectID] = CASE WHEN ? THEN -1 ELSE [InvalidProjectID] END "
                                      "WHERE [PropNumber] = ?"),
                       {p.hudYearEvents == 0, !p.listed, !p.listed, p.propNumber});
    }
    job.commit();
}

Findings judge(const std::vector<ReconcileProperty>& properties, bool duplicates) {
    Findings f;
    f.dupeProps = duplicates;
    for (const ReconcileProperty& p : properties) {
        f.missingHUDEvents = f.missingHUDEvents || p.hudYearEvents == 0;
        f.invalidProjectID = f.invalidProjectID || !p.listed;
        // clean also needs every property to have at least one building and one unit, though no
        // flag names that case. With no properties at all the result is clean with every flag off.
        f.clean = f.clean && p.buildings > 0 && p.units > 0;
    }
    f.clean = f.clean && !f.dupeProps && !f.missingHUDEvents && !f.invalidProjectID;
    return f;
}

}  // namespace

fs::path reconcileFile() { return paths::join(paths::programFolder(), kReconcileFile); }

std::vector<db::TableDef> reconcileTables() {
    db::TableDef meta = issueTable(
        "MetaData", {countField("NumBINs"), countField("NumUnits"), textField("HUDCurrYearData"),
                     textField("PreHUDYearData"), countField("NumEventsPreHUDYear"), countField("NumEventsHUDYear"),
                     textField("ReportDBFilePath"), textField("ReportDBFileName")});
    db::TableDef missing = issueTable("MissingHUDEvents", {textField("HUDCurrYear"), countField("HUDEvents")});
    db::TableDef dupes = issueTable("DupeProps", {countField("NumBINs"), countField("NumUnits")});
    db::TableDef invalid = issueTable("InvalidProjectID", {countField("NumBINs"), countField("NumUnits")});
    return {meta, missing, dupes, invalid};
}

Outcome reconcileProjectIDs(const fs::path& reportFile, const QString& reportingYear) {
    QString problem;
    std::optional<db::Database> list = openStateList(problem);
    if (!list) {
        return {std::nullopt, problem};
    }
    // The report file is opened only once the list is known to be usable, so a missing list leaves
    // the report file untouched.
    db::Database report = db::Database::open(reportFile);
    std::vector<ReconcileProperty> properties = readProperties(report, reportingYear);
    markListed(*list, properties);
    // writeReconcileDatabase finds the groups again from the same vector, so both results agree.
    const bool duplicates = !duplicateGroups(properties).empty();
    // The reconciliation database is written before the property flags, so if writing it throws,
    // the report file's flags stay as they were.
    writeReconcileDatabase(properties, reportingYear);
    writePropertyMarks(report, properties);
    return {judge(properties, duplicates), {}};
}

}  // namespace reconcile
