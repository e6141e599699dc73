/*
 * Drives both request lists from two tables each. The entry fields decide which panel texts an add
 * checks and which column each one fills. The grid columns decide what rows reads and what update
 * writes, position by position. Both grids begin with the same four hidden requester columns, so
 * each list's own columns start at position 4. Table and column names pass through db::quoteName,
 * and every value is a bound parameter.
 */
#include "support/requestlists.h"

namespace requestlists {

namespace {

// Panel indices 0 to 4 belong to the historical panel and 5 to 11 to the property panel, so the
// property panel's texts list needs at least twelve entries.
const std::vector<EntryField> kHistoricalFields = {
    {0, "CTCAC#", "CTCAC# must be entered."},
    {1, "Project_Name", "Property Name must be entered."},
    {2, "Project_Address", "Address must be entered (STREET NAME ONLY)."},
    {3, "Project_City", "City must be entered."},
    {4, "Project_Zip", "Zip must be entered."},
};

const std::vector<EntryField> kCAPropsFields = {
    {5, "CTCAC#", "CTCAC# must be entered."},
    {6, "Project_Name", "Property Name must be entered."},
    {7, "Project_Address", "Address must be entered."},
    {8, "Project_City", "City must be entered."},
    {9, "Project_Zip", "Zip must be entered."},
    {10, "County", "County must be entered."},
    {11, "FederalSetAside", "Set Aside must be entered."},
};

// Hidden requester columns, at positions 0 to 3 of every grid.
const std::vector<GridColumn> kRequester = {
    {"Mngmnt/Org", "Mngmnt/Org", false},
    {"User_Name", "User_Name", false},
    {"User_Phone", "User_Phone", false},
    {"User_Email", "User_Email", false},
};

// Prepends the requester columns. The property list's CTCAC# therefore lands at position 4 and its
// set-aside at 12, matching kCTCACColumn and kSetAsideColumn.
std::vector<GridColumn> withRequester(std::vector<GridColumn> own) {
    std::vector<GridColumn> all = kRequester;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

const std::vector<GridColumn> kCAPropsColumns = withRequester({
    {"CTCAC#", "CTCAC #", true},
    {"Project_Name", "Property Name", true},
    {"Project_Address", "Address (Street Only)", true},
    {"Project_City", "City", true},
    {"Project_Zip", "Zip", false},
    {"Project_Zip", "Zip", true},
    {"County", "County", true},
    {"NumBuildings", "#BINs", false},
    {"FederalSetAside", "SetAside", true},
});

const std::vector<GridColumn> kHistoricalColumns = withRequester({
    {"CTCAC#", "CTCAC#", true},
    {"Project_Name", "Property Name", true},
    {"Project_Address", "Address (Street Only)", true},
    {"Project_City", "City", true},
    {"Project_Zip", "Zip", true},
    {"NumberOfBldgs", "# BlINs", false},
});

QString table(List list) { return db::quoteName(tableName(list)); }

}  // namespace

QString tableName(List list) {
    return list == List::Historical ? QStringLiteral("Historical") : QStringLiteral("CAPropsDB");
}

const std::vector<EntryField>& entryFields(List list) {
    return list == List::Historical ? kHistoricalFields : kCAPropsFields;
}

const EntryField* firstEmpty(List list, const QStringList& texts) {
    for (const EntryField& field : entryFields(list)) {
        // QStringList::value returns an empty string past the end, so a text missing from a short
        // list counts as empty.
        if (texts.value(field.index).isEmpty()) {
            return &field;
        }
    }
    return nullptr;
}

// Exact match, with backslashes: "20/50" or "20\50 " fails.
bool isSetAside(const QString& text) { return text == QLatin1String("20\\50") || text == QLatin1String("40\\60"); }

const std::vector<GridColumn>& gridColumns(List list) {
    return list == List::Historical ? kHistoricalColumns : kCAPropsColumns;
}

std::vector<Row> rows(db::Database& master, List list) {
    // Rows come in row-id order. Each row's cells follow the grid columns, hidden ones included,
    // so cells[i] holds grid position i.
    db::Recordset found = master.openRecordset(QStringLiteral("SELECT rowid AS [RowID], * FROM ") + table(list) +
                                               QStringLiteral(" ORDER BY rowid"));
    std::vector<Row> all;
    for (; !found.eof(); found.moveNext()) {
        Row row;
        row.id = found.field(QStringLiteral("RowID")).toLongLong();
        for (const GridColumn& column : gridColumns(list)) {
            row.cells.push_back(found.field(column.column).toString());
        }
        all.push_back(std::move(row));
    }
    return all;
}

int count(db::Database& master, List list) {
    return master.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table(list)).toInt();
}

// Exact comparison against the stored CTCAC#, so the caller must pass the number in the form the
// list stores.
bool contains(db::Database& master, List list, const QString& ctcac) {
    return master
               .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table(list) + QStringLiteral(" WHERE [CTCAC#] = ?"),
                       {ctcac})
               .toInt() > 0;
}

// Builds one quoted column name and one placeholder per entry field. The historical list, for
// example, gives five of each, with the values taken by panel index.
void add(db::Database& master, List list, const QStringList& texts) {
    QStringList names;
    QStringList marks;
    db::Params values;
    for (const EntryField& field : entryFields(list)) {
        names << db::quoteName(field.column);
        marks << QStringLiteral("?");
        values.push_back(texts.value(field.index));
    }
    master.execute(QStringLiteral("INSERT INTO ") + table(list) + QStringLiteral(" (") + names.join(", ") +
                       QStringLiteral(") VALUES (") + marks.join(", ") + QStringLiteral(")"),
                   values);
}

void remove(db::Database& master, List list, std::int64_t id) {
    master.execute(QStringLiteral("DELETE FROM ") + table(list) + QStringLiteral(" WHERE rowid = ?"),
                   {static_cast<long long>(id)});
}

void update(db::Database& master, List list, const Row& row) {
    const std::vector<GridColumn>& columns = gridColumns(list);
    QStringList sets;
    db::Params values;
    // Bounded by both sizes, so a short cells vector saves only the positions it holds; hidden
    // columns are never written.
    for (std::size_t i = 0; i < columns.size() && i < row.cells.size(); ++i) {
        if (columns[i].visible) {
            sets << db::quoteName(columns[i].column) + QStringLiteral(" = ?");
            values.push_back(row.cells[i]);
        }
    }
    // The row id goes last, after the SET values, so it fills the WHERE placeholder.
    values.push_back(static_cast<long long>(row.id));
    master.execute(QStringLiteral("UPDATE ") + table(list) + QStringLiteral(" SET ") + sets.join(", ") +
                       QStringLiteral(" WHERE rowid = ?"),
                   values);
}

// With no WHERE clause, every request in the list is deleted.
void clear(db::Database& master, List list) { master.execute(QStringLiteral("DELETE FROM ") + table(list)); }

QString rowCountText(int rows) { return QStringLiteral("(") + QString::number(rows) + QStringLiteral(") Rows"); }

}  // namespace requestlists
