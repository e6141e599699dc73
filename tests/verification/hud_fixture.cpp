/*
 * Builds HUD data in a fresh copy of the report template and reads back what verification wrote.
 * HudFile copies the template into the temporary folder as name.raz and opens it. Its row builders
 * fill each table with a full set of default values that a test overrides field by field, and link
 * each row to its parent by PropNumber, building, unit and certification key. certification
 * returns the CertKey that member and the certification and member mark readers take. HudTest sets
 * a fixed reporting year and period and the check globals before each test, and clears them after.
 */
#include "hud_fixture.h"

#include <QStringList>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "support/report_template.h"

namespace {

// Takes fields by value and returns the copy: a name found in overrides replaces that field's
// value, and any other name is added as a new field.
Fields merged(Fields fields, const Fields& overrides) {
    for (const auto& [name, value] : overrides) {
        fields[name] = value;
    }
    return fields;
}

}  // namespace

HudFile::HudFile(const TempProgramFolder& folder, const QString& name)
    : path_(folder.copyIn(templateReportFile(), name + QStringLiteral(".raz"))), db_(db::Database::open(path_)) {}

// Builds one parameterised INSERT with a bracketed column name and a ? for each field, binding the
// values in the same order. For example {A:1, B:"x"} gives INSERT INTO [T] ([A], [B]) VALUES (?,
// ?). Values never become part of the SQL text.
void HudFile::insert(const QString& table, Fields fields, const Fields& overrides) {
    fields = merged(std::move(fields), overrides);
    QStringList names, marks;
    db::Params values;
    for (const auto& [field, value] : fields) {
        names << QLatin1Char('[') + field + QLatin1Char(']');
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db_.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
                values);
}

int HudFile::property(const QString& name, const Fields& fields) {
    // ProjectID is "P-" plus the first three characters of the name, so "Oak Grove" gives "P-Oak".
    insert("Property",
           {{"PropName", name},
            {"ProjectID", "P-" + name.left(3)},
            {"PropMngmntName", "Manager"},
            {"PropOwnerName", "Owner"},
            {"PropGpName", "Partner"},
            {"PropSiteState", "CA"},
            {"MinSetAsideElection", "40/60"},
            {"PINFormatStatus", ""}},
           fields);
    // The new row's id is returned and used as prop in every later call for this property.
    return static_cast<int>(db_.lastInsertId());
}

void HudFile::building(int prop, const QString& bin, const Fields& fields) {
    insert("Buildings",
           {{"PropNumber", prop},
            {"BldgNumber", bin},
            {"BldgState", "CA"},
            {"BldgStreetAddress", "1 Main St"},
            {"BldgCity", "Sacramento"},
            {"BldgZip", "95814"}},
           fields);
}

void HudFile::unit(int prop, const QString& bin, const QString& unitID, const Fields& fields) {
    insert("Units",
           {{"PropNumber", prop},
            {"BldgNumber", bin},
            {"BldgState", "CA"},
            {"UnitID", unitID},
            {"NumOfBedrooms", 2},
            {"SquareFootage", 800}},
           fields);
}

CertKey HudFile::certification(int prop, const QString& bin, const QString& unitID, const QString& date,
                               const QString& type, const Fields& fields) {
    // An EventNumber override is read here too, so the returned key matches the row actually
    // inserted; without one it is 1.
    const int number = fields.count("EventNumber") ? fields.at("EventNumber").toInt() : 1;
    // ProjectID is copied from the parent Property row. If that row is missing, text returns "<no
    // row>" and that string is stored.
    insert("UnitEvents",
           {{"ProjectID", text("SELECT [ProjectID] FROM [Property] WHERE [PropNumber] = ?", {prop})},
            {"PropNumber", prop},
            {"BldgNumber", bin},
            {"BldgState", "CA"},
            {"UnitID", unitID},
            {"EventDate", date},
            {"EventType", type},
            {"EventNumber", number},
            {"UnitType", "LI"},
            {"HeadHoushold", "Ruiz"},
            {"EffectiveDateofMostRecentIncomeCertification", date},
            {"HouseholdSizeAtMostRecentIncomeCertification", 2},
            {"LihtcQualificationDate", "2020-05-01"},
            {"AnnualIncome", 31000.0},
            {"FederalMaxEligibleIncome", 42000.0},
            {"HouseholdIncomeAtMostRecentQualificationDate", 29000.0},
            {"HouseholdSizeAtMostRecentQualificationDate", 2},
            {"FederalIncomeDesignation", 60},
            {"TenantRent", 850.0},
            {"UtilityAllowance", 75.0},
            {"NonOptionalCharges", 0.0},
            {"GrossRent", 925.0},
            {"FederalMaxEligibleLIHTCRent", 1100.0},
            {"FederalRentAssistanceAmount", 0.0},
            {"OtherNonFederalRentAssistance", 0.0},
            {"TotalMonthlyRentAssistance", 0.0},
            {"AllStudentHousehold", 2},
            {"HUDTaxCredit", 1},
            {"HUDHOME", 2},
            {"HUDTaxExempt", 2},
            {"HUDAHDP", 2},
            {"HUDOtherPrograms", 2}},
           fields);
    return {prop, bin, unitID, date, type, number};
}

void HudFile::member(const CertKey& c, const QString& memberID, const Fields& fields, const db::Value& race,
                     const db::Value& ethnicity) {
    // These key values are shared by the Member, Race and Ethnicities rows. The Member table names
    // its columns ProjectId, BIN and UnitNumber rather than ProjectID, BldgNumber and UnitID.
    Fields key{{"ProjectId", text("SELECT [ProjectID] FROM [Property] WHERE [PropNumber] = ?", {c.prop})},
               {"PropNumber", c.prop},
               {"BIN", c.bin},
               {"BldgState", "CA"},
               {"UnitNumber", c.unit},
               {"EventDate", c.date},
               {"EventType", c.type},
               {"EventNumber", c.number},
               {"MemberID", memberID},
               {"HUD_MemberNumber", 1}};
    // Overrides for key fields are applied to the key first, so the Race and Ethnicities rows
    // carry the same key as the Member row.
    for (auto& [name, value] : key) {
        if (fields.count(name)) {
            value = fields.at(name);
        }
    }
    insert("Member",
           merged(key, {{"Relationship", "H"},
                        {"FirstName", "Ana"},
                        {"LastName", "Ruiz"},
                        {"DateOfBirth", "1980-03-01"},
                        {"FullTimeStudent", 2},
                        {"Disabled", "ND"}}),
           fields);
    // A null race or ethnicity adds no row to that table.
    if (!race.isNull()) {
        insert("Race", merged(key, {{"Race", race}}), {});
    }
    if (!ethnicity.isNull()) {
        insert("Ethnicities", merged(key, {{"Ethnicity", ethnicity}}), {});
    }
}

// Returns "<no row>" when no row matches and "<null>" for a null value, so a test can tell both
// apart from an empty string.
QString HudFile::text(const QString& sql, const db::Params& params) {
    db::Recordset rs = db_.openRecordset(sql, params);
    if (rs.eof()) {
        return QStringLiteral("<no row>");
    }
    const db::Value value = rs.field(0);
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

QString HudFile::propertyMark(int prop) {
    return text("SELECT [HUDMissingData] FROM [Property] WHERE [PropNumber] = ?", {prop});
}

bool HudFile::verifyRan(int prop) {
    return db_.scalar("SELECT [HUDVerifyRan] FROM [Property] WHERE [PropNumber] = ?", {prop}).toBool();
}

QString HudFile::buildingMark(int prop, const QString& bin) {
    return text("SELECT [HUDMissingData] FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?", {prop, bin});
}

QString HudFile::binStatus(int prop, const QString& bin) {
    return text("SELECT [BINFormatStatus] FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?", {prop, bin});
}

QString HudFile::unitMark(int prop, const QString& bin, const QString& unitID) {
    return text("SELECT [HUDMissingData] FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?",
                {prop, bin, unitID});
}

bool HudFile::vacant(int prop, const QString& bin, const QString& unitID) {
    return db_
        .scalar("SELECT [isVacant] FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?",
                {prop, bin, unitID})
        .toBool();
}

QString HudFile::certificationMark(const CertKey& c) {
    return text(
        "SELECT [HUDMissingData] FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ? AND "
        "[EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?",
        {c.prop, c.bin, c.unit, c.date, c.type, c.number});
}

QString HudFile::memberMark(const CertKey& c, const QString& memberID) {
    return text(
        "SELECT [HUDMissingData] FROM [Member] WHERE [PropNumber] = ? AND [BIN] = ? AND [UnitNumber] = ? AND "
        "[EventDate] = ? AND [EventType] = ? AND [EventNumber] = ? AND [MemberID] = ?",
        {c.prop, c.bin, c.unit, c.date, c.type, c.number, memberID});
}

// Sums, over the five tables, the rows whose HUDMissingData is neither empty nor X. A NULL value
// makes NOT IN yield NULL, so such rows are not counted.
long long HudFile::strayMarks() {
    long long stray = 0;
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Member"}) {
        stray += db_.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [HUDMissingData] NOT IN ('', 'X')")
                                .arg(QLatin1String(table)))
                     .toLongLong();
    }
    return stray;
}

void HudTest::SetUp() {
    // Clears the error trap's state before setting this test's globals.
    modZizeVedi::resetTrap();
    gReportingYear = QStringLiteral("2024");
    gReportPeriodFrom = QStringLiteral("1/1/2024");
    gReportPeriodTo = QStringLiteral("12/31/2024");
    gCAMode = false;
    gHUDCheckRequested = true;
    gPropNumber = 0;
    gMinSetAsideElection = 0;
}

void HudTest::TearDown() {
    // Also clears globals that SetUp does not set, so values left by one test never reach the
    // next.
    gDBFullPath.clear();
    gReportingYear.clear();
    gReportPeriodFrom.clear();
    gReportPeriodTo.clear();
    gCAMode = false;
    gHUDCheckRequested = false;
    gPropNumber = 0;
    gBldgNumber.clear();
    gUnitID.clear();
    gAnnounceMode.clear();
    gHUDCheckRun = false;
}
