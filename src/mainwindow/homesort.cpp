/*
 * Builds the SQL record sources behind the home page's property, building and unit grids for each
 * sort option, with the captions listed in option-index order. The marked-first options share
 * marksFirst, whose EXISTS subquery brings its own placeholders, so callers pass the owner keys
 * again for it. Unit sources go through unitgrid::unitQuery; the others are written out here in
 * full.
 */
#include "mainwindow/homesort.h"

#include "mainwindow/unitgrid.h"

namespace homesort {

QStringList propertySortCaptions()
{
    return {"Missing HUD Data", "Name", "Format", "Issues"};
}

QStringList buildingSortCaptions()
{
    return {"Missing HUD Data", "BIN", "Format"};
}

QStringList unitSortCaptions()
{
    return {"Missing HUD Data", "Unit ID", "Vacant", "Status"};
}

namespace {

// Orders the rows marked 'X' in `mark` first ("XX" before "X" before unmarked), but only when
// some row of the set `markedRows` (a SELECT) carries an 'X'; otherwise the term is the same for
// every row and the next term alone orders.
QString marksFirst(const QString& markedRows, const QString& mark)
{
    return QStringLiteral("(CASE WHEN EXISTS (%1) THEN %2 END) COLLATE NOCASE DESC").arg(markedRows, mark);
}

}  // namespace

std::optional<RecordSource> propertyRecordSource(int option)
{
    const QString select = QStringLiteral("SELECT p.* FROM [Property] AS p ORDER BY ");
    // PropNumber orders properties that share a name.
    const QString byName = QStringLiteral("p.[PropName] ASC, p.[PropNumber] ASC");
    switch (option) {
    case PropMissingHUD:
        return RecordSource{select + marksFirst("SELECT 1 FROM [Property] WHERE [HUDMissingData] = 'X'",
                                                "p.[HUDMissingData]") + ", " + byName, {}};
    case PropFormat:
        return RecordSource{select + marksFirst("SELECT 1 FROM [Property] WHERE [PINFormatStatus] = 'X'",
                                                "p.[PINFormatStatus]") + ", " + byName, {}};
    case PropIssues:
        return std::nullopt;
    default:
        return RecordSource{select + byName, {}};
    }
}

RecordSource buildingRecordSource(int option, int propNumber)
{
    const QString select = QStringLiteral("SELECT b.* FROM [Buildings] AS b WHERE b.[PropNumber] = ? ORDER BY ");
    const QString byBIN = QStringLiteral("b.[BldgNumber] ASC");
    // The WHERE placeholder comes before the ORDER BY subquery's, so propNumber is bound twice:
    // first for the WHERE, then for the EXISTS.
    const auto marked = [&](const QString& field) {
        return RecordSource{
            select + marksFirst(QStringLiteral("SELECT 1 FROM [Buildings] WHERE [PropNumber] = ? AND [%1] = 'X'").arg(field),
                                "b.[" + field + "]") + ", " + byBIN,
            {propNumber, propNumber}};
    };
    switch (option) {
    case BldgMissingHUD:
        return marked("HUDMissingData");
    case BldgFormat:
        return marked("BINFormatStatus");
    default:
        // There is only the WHERE placeholder, so one value.
        return RecordSource{select + byBIN, {propNumber}};
    }
}

RecordSource unitRecordSource(int option, int propNumber, const QString& bldgNumber)
{
    const QString where = QStringLiteral("u.[PropNumber] = ? AND u.[BldgNumber] = ?");
    const QString byID = QStringLiteral("u.[UnitID] ASC");
    switch (option) {
    case UnitMissingHUD:
        // The key pair is given twice: once for `where`, once for the subquery's PropNumber and
        // BldgNumber placeholders.
        return unitgrid::unitQuery(
            where, {propNumber, bldgNumber, propNumber, bldgNumber},
            marksFirst("SELECT 1 FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [HUDMissingData] = 'X'",
                       "u.[HUDMissingData]") + ", " + byID);
    case UnitVacant:
        return unitgrid::unitQuery(where, {propNumber, bldgNumber}, "u.[isVacant] ASC, " + byID);
    case UnitStatus:
        return unitgrid::unitQuery(where, {propNumber, bldgNumber}, "u.[UnitType] DESC, " + byID);
    default:
        return unitgrid::unitQuery(where, {propNumber, bldgNumber}, byID);
    }
}

RecordSource noBuildings()
{
    // A constant false WHERE returns no row while the result still carries every Buildings column.
    return {QStringLiteral("SELECT * FROM [Buildings] WHERE 0"), {}};
}

RecordSource noUnits()
{
    // This is the same unit query with a condition no row meets, and no values, since it has no
    // placeholders.
    return unitgrid::unitQuery(QStringLiteral("0"), {}, QStringLiteral("u.[UnitID] ASC"));
}

}  // namespace homesort
