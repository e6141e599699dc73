// The columns of the three kinds of 538 report row.
#include "reports/report538_rows.h"

namespace report538::detail {

namespace {

// A recordset with no current row gives a null value instead of a field read. A property recordset
// at eof therefore leaves its columns null.
db::Value fieldOf(const db::Recordset& rs, const char* name) {
    return rs.eof() || rs.bof() ? db::Value() : rs.field(QLatin1String(name));
}

// Each pair is (target column, source field), so the two names can differ.
void copy(Row& row, const db::Recordset& from, std::initializer_list<std::pair<const char*, const char*>> columns) {
    for (const auto& [column, field] : columns) {
        row.set(column, fieldOf(from, field));
    }
}

// The property and unit columns, the same in every kind of row.
void unitColumns(Row& row, const UnitSource& s) {
    // PropNumber comes from the certification, and the address columns come from the property row.
    copy(row, s.latest, {{"PropNumber", "PropNumber"}});
    copy(row, s.property,
         {{"PropName", "PropName"},
          {"PropSiteAdd1", "PropSiteAdd1"},
          {"PropSiteAdd2", "PropSiteAdd2"},
          {"PropSiteCity", "PropSiteCity"},
          {"PropSiteState", "PropSiteState"},
          {"PropSiteZip", "PropSiteZip"},
          {"PropCountyName", "PropCountyName"}});
    copy(row, s.latest, {{"BldgNumber", "BldgNumber"}, {"UnitID", "UnitID"}});
    // ReportYear is the four-digit year of the year end, such as "2023".
    row.set("ReportYear", QString::number(s.yearEnd.year()));
    copy(row, s.latest, {{"HeadHousehold", "HeadHoushold"}});
    // BRSize comes from the unit's NumOfBedrooms, not from the certification.
    copy(row, s.unit, {{"BRSize", "NumOfBedrooms"}});
}

// Fills the Curr_ columns from whichever certification is passed in. For a moved-out row that is
// an earlier recertification.
void currentFigures(Row& row, const db::Recordset& from) {
    copy(row, from,
         {{"Curr_NumOccs", "NumOccupants"},
          {"Curr_Income", "AnnualIncome"},
          {"Curr_Rent", "TenantRent"},
          {"Curr_Utility", "UtilityAllowance"},
          {"Curr_GrossRent", "GrossRent"}});
}

// Sets occupants and rent figures only. Callers that need the move-in date and income copy them
// separately.
void moveInRent(Row& row, const db::Recordset& from) {
    copy(row, from,
         {{"MI_NumOccs", "NumOccupants"},
          {"MI_Rent", "TenantRent"},
          {"MI_Utility", "UtilityAllowance"},
          {"MI_GrossRent", "GrossRent"}});
}

// The last race code the head of household gave, in the order the codes were entered, "MISSING" aside.
db::Value raceOf(db::Database& source, const db::Recordset& head) {
    // The ten key values are read from the head's Member row, in the same order as the `?` marks
    // below.
    db::Params key;
    for (const char* name : {"ProjectId", "PropNumber", "BIN", "BldgState", "UnitNumber", "EventDate", "EventType",
                             "EventNumber", "MemberID", "HUD_MemberNumber"}) {
        key.push_back(head.field(QLatin1String(name)));
    }
    // Ordering by rowid reads the codes in the order they were stored.
    db::Recordset races = source.openRecordset(
        QStringLiteral("SELECT [Race] FROM [Race] WHERE [ProjectId] = ? AND [PropNumber] = ? AND [BIN] = ? AND "
                       "[BldgState] = ? AND [UnitNumber] = ? AND [EventDate] = ? AND [EventType] = ? AND "
                       "[EventNumber] = ? AND [MemberID] = ? AND [HUD_MemberNumber] = ? ORDER BY rowid"),
        key);
    db::Value race;
    // Keeps the last code that is not "MISSING". W then MISSING gives W, and W then B gives B.
    // Only MISSING gives null, so Race stays unset.
    for (; !races.eof(); races.moveNext()) {
        if (races.field(QStringLiteral("Race")).toString() != QLatin1String("MISSING")) {
            race = races.field(QStringLiteral("Race"));
        }
    }
    return race;
}

// Ethnicity, gender, age and disability of the certification's head of household, and race.
void headOfHousehold(Row& row, const UnitSource& s) {
    // The Member row is matched to the certification through BIN = BldgNumber and UnitNumber =
    // UnitID. Ties between heads go to the lowest member number.
    const db::Recordset& c = s.latest;
    const db::Recordset head = s.source.openRecordset(
        QStringLiteral("SELECT * FROM [Member] WHERE [PropNumber] = ? AND [BIN] = ? AND [UnitNumber] = ? AND "
                       "[EventDate] = ? AND [EventType] = ? AND [EventNumber] = ? AND [HeadOfHousehold] = 1 "
                       "ORDER BY [HUD_MemberNumber]"),
        {c.field(QStringLiteral("PropNumber")), c.field(QStringLiteral("BldgNumber")),
         c.field(QStringLiteral("UnitID")), c.field(QStringLiteral("EventDate")), c.field(QStringLiteral("EventType")),
         c.field(QStringLiteral("EventNumber"))});
    // Without a head row none of the head columns are set, not even Elderly.
    if (head.eof()) {
        return;
    }
    const QString ethnicity = head.field(QStringLiteral("Ethnicity")).toString();
    // Only N and H are mapped, to "Non" and "Hisp". Any other value leaves Ethnicity unset.
    if (ethnicity == QLatin1String("N") || ethnicity == QLatin1String("H")) {
        row.set("Ethnicity", ethnicity == QLatin1String("N") ? QStringLiteral("Non") : QStringLiteral("Hisp"));
    }
    row.set("Gender", head.field(QStringLiteral("Gender")));
    const db::Value age = head.field(QStringLiteral("Age"));
    // Age 62 gives "Yes", while 61.9 or a null age gives "No".
    row.set("Elderly", !age.isNull() && age.toDouble() >= 62 ? QStringLiteral("Yes") : QStringLiteral("No"));
    // Only "D" sets Disabled to "Yes"; otherwise the column stays unset rather than "No".
    if (head.field(QStringLiteral("Disabled")).toString() == QLatin1String("D")) {
        row.set("Disabled", QStringLiteral("Yes"));
    }
    const db::Value race = raceOf(s.source, head);
    if (!race.isNull()) {
        row.set("Race", race);
    }
}

// The household's newest earlier certification in the unit, under the same head-of-household name,
// of one of `types`.
db::Recordset earlierCertification(const UnitSource& s, const QStringList& types) {
    // The first five parameters cover the unit key, the latest certification's date (matched
    // strictly before it) and the head's name. The event types follow them for the IN list.
    db::Params params{s.unit.field(QStringLiteral("PropNumber")), s.unit.field(QStringLiteral("BldgNumber")),
                      s.unit.field(QStringLiteral("UnitID")), s.latest.field(QStringLiteral("EventDate")),
                      s.latest.field(QStringLiteral("HeadHoushold")).toString()};
    QStringList marks;
    // One `?` per type, so {"MI", "TI", "IC"} gives `IN (?, ?, ?)`.
    for (const QString& type : types) {
        params.push_back(type);
        marks << QStringLiteral("?");
    }
    return s.source.openRecordset(
        QStringLiteral("SELECT * FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ? AND "
                       "[EventDate] < ? AND [HeadHoushold] = ? AND [IncAvgNotActive] = 0 AND [EventType] IN (%1) "
                       "ORDER BY [EventDate] DESC, [EventNumber] DESC")
            .arg(marks.join(QStringLiteral(", "))),
        params);
}

bool isOneOf(const QString& type, std::initializer_list<const char*> types) {
    return std::any_of(types.begin(), types.end(), [&](const char* t) { return type == QLatin1String(t); });
}

}  // namespace

// Both the move-in and the current columns come from the same certification, so MI_ and Curr_
// figures match.
void moveInRow(Row& row, const UnitSource& s) {
    unitColumns(row, s);
    moveInRent(row, s.latest);
    copy(row, s.latest, {{"MI_Date", "EventDate"}, {"MI_Income", "AnnualIncome"}});
    currentFigures(row, s.latest);
    headOfHousehold(row, s);
}

void recertifiedRow(Row& row, const UnitSource& s) {
    unitColumns(row, s);
    // For a recertification, MI_Income and MI_Date come from its qualification fields, not from an
    // earlier move-in.
    copy(row, s.latest,
         {{"MI_Income", "HouseholdIncomeAtMostRecentQualificationDate"}, {"MI_Date", "LihtcQualificationDate"}});
    currentFigures(row, s.latest);
    headOfHousehold(row, s);
    // The search looks only for move-in kinds. When none is found, the MI_ occupants and rent
    // columns stay unset.
    const db::Recordset moveIn = earlierCertification(s, {"MI", "TI", "IC"});
    if (!moveIn.eof()) {
        moveInRent(row, moveIn);
    }
}

void movedOutRow(Row& row, const UnitSource& s) {
    unitColumns(row, s);
    // A move-out certification supplies only its date. The rest comes from the household's earlier
    // certification.
    copy(row, s.latest, {{"MO_Date", "EventDate"}});
    headOfHousehold(row, s);
    // GR is not among the types searched here, so a gross-rent certification is never the earlier
    // one.
    const db::Recordset earlier = earlierCertification(s, {"MI", "TI", "IC", "R", "IR"});
    if (earlier.eof()) {
        return;
    }
    const QString type = earlier.field(QStringLiteral("EventType")).toString();
    // The single newest earlier certification decides the columns. A move-in fills the MI_
    // columns, and an R or IR fills only the Curr_ columns.
    if (isOneOf(type, {"MI", "TI", "IC"})) {
        moveInRent(row, earlier);
        copy(row, earlier, {{"MI_Date", "EventDate"}, {"MI_Income", "AnnualIncome"}});
    } else if (isOneOf(type, {"R", "IR"})) {
        currentFigures(row, earlier);
    }
}

}  // namespace report538::detail
