/*
 * Sets up and runs the import completion step for one property. The constructor clears the error
 * trap and the import globals, copies the interim template under two names along with the report
 * template, and adds Oak Manor to the report file. It then writes a minimal vendor XML and fills
 * the globals and session as for a processed current-year import of that property. The row helpers
 * insert into the interim or report file, filling each column the caller leaves out from defaults
 * that share one project ID, property number, BIN and unit, so the rows link up. complete runs
 * m6_CompleteImport on the session, and the destructor clears the same state again.
 */
#include "complete_fixture.h"

#include <QFile>
#include <algorithm>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "process_fixture.h"
#include "support/interim_template.h"
#include "support/report_template.h"
#include "xmlimport/xmlcomplete.h"

namespace {

// Used by the report property and by every interim and report default, so imported rows match the
// property already in the report file.
const QString kProjectID = QStringLiteral("CA-2020-001");

// These are globals the completion reads or sets. They are reset before and after each test so no
// test sees another's values. gMultiBINImport goes back to the text False rather than to empty.
void resetCompletionState() {
    gSetupMode.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
    gXMLVersion.clear();
    gXMLSourceFile.clear();
    gXMLCountyName.clear();
    gXMLIncomeAveraging = false;
    gXMLImportDone = false;
    gMinSetAsideElection = 0;
    gMultiBINImport = QStringLiteral("False");
    gCAMode = false;
    gReportingYear.clear();
    gReportPeriodFrom.clear();
    gReportPeriodTo.clear();
    gXMLReportingStartDate = QDate();
    gXMLReportingEndDate = QDate();
}

// Appends each default whose column the caller did not give, placing it after the caller's
// columns; a column the caller gave keeps its value. For example, values {UnitID 102} with
// defaults {UnitID 101, NumOfBedrooms 2} give {UnitID 102, NumOfBedrooms 2}.
Columns completeDefaults(Columns values, const Columns& defaults) {
    for (const auto& [column, value] : defaults) {
        if (std::none_of(values.begin(), values.end(), [&](const auto& v) { return v.first == column; })) {
            values.emplace_back(column, value);
        }
    }
    return values;
}

// Opens the file anew for each insert. Column names are bracketed and every value is bound to a
// placeholder, while the table name is spliced into the text.
void insertInto(const std::filesystem::path& file, const QString& table, const Columns& values) {
    QStringList names;
    QStringList marks;
    std::vector<db::Value> params;
    for (const auto& [column, value] : values) {
        names << QLatin1Char('[') + column + QLatin1Char(']');
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db::Database db = db::Database::open(file);
    db.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
               params);
}

}  // namespace

CompleteTest::CompleteTest() {
    modZizeVedi::resetTrap();
    resetCompletionState();
    reportsDir_ = paths::toPath(reports_.path());
    // The same interim template backs both XMLInterim.dat and XMLTempImport.dat.
    folder.copyIn(interimTemplateFile(), QStringLiteral("XMLInterim.dat"));
    folder.copyIn(interimTemplateFile(), QStringLiteral("XMLTempImport.dat"));
    std::filesystem::copy_file(templateReportFile(), reportFile());
    {
        db::Database db = db::Database::open(reportFile());
        // The property starts marked as verified, with the 40/60 election and the project ID that
        // the interim rows will carry.
        db.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], "
                                  "[MinSetAsideElection], [HUDVerifyRan]) VALUES (?, ?, ?, ?, ?)"),
                   {"Oak Manor", kProjectID, "CA", "40/60", true});
        // This number becomes the default PropNumber of every interim and report row.
        propNumber = static_cast<int>(db.lastInsertId());
    }
    vendorFile = reportsDir_ / "oak.xml";
    QFile vendor(paths::fromPath(vendorFile));
    vendor.open(QIODevice::WriteOnly);
    vendor.write("<Projects><Project/></Projects>\n");
    vendor.close();

    gPropNumber = propNumber;
    gPropertyName = QStringLiteral("Oak Manor");
    gState = QStringLiteral("CA");
    gXMLVersion = QStringLiteral("5.0");
    gXMLSourceFile = paths::fromPath(vendorFile);
    gXMLCountyName = QStringLiteral("Alameda");
    // The session marks the import as current-year XML, points at the report file, and records
    // that the property is in the file and the XML is already processed.
    session.setupMode = QStringLiteral("XMLCurr");
    session.ReportFilePath = paths::fromPath(reportFile());
    session.ImportPropertyInFile = true;
    session.XMLProcessed = true;
}

CompleteTest::~CompleteTest() {
    modZizeVedi::resetTrap();
    resetCompletionState();
}

void CompleteTest::interimRow(const QString& table, Columns values) { insertInto(interimFile(), table, values); }

void CompleteTest::interimProperty(Columns values) {
    interimRow(QStringLiteral("Property"), completeDefaults(std::move(values), {{"PropNumber", propNumber},
                                                                                {"PropName", "Oak Manor"},
                                                                                {"ProjectID", kProjectID},
                                                                                {"PropSiteState", "CA"},
                                                                                {"RecordSource", "XMLImport"},
                                                                                {"XMLImportUsed", true},
                                                                                {"NewImportProp", true},
                                                                                {"XMLVendor", "Acme"},
                                                                                {"XMLVersion", "5.0"},
                                                                                {"MinSetAsideElection", "40/60"}}));
}

void CompleteTest::interimBuilding(const QString& bin, Columns values) {
    interimRow(QStringLiteral("Buildings"), completeDefaults(std::move(values), {{"PropNumber", propNumber},
                                                                                 {"ProjectID", kProjectID},
                                                                                 {"BldgNumber", bin},
                                                                                 {"BldgState", "CA"},
                                                                                 {"BldgStreetAddress", "1 Import Way"},
                                                                                 {"BldgCity", "Oakland"},
                                                                                 {"FederalIncomeDesignation", 60},
                                                                                 {"RecordSource", "XMLImport"}}));
}

void CompleteTest::interimUnit(const QString& bin, const QString& unit, Columns values) {
    interimRow(QStringLiteral("Units"), completeDefaults(std::move(values), {{"PropNumber", propNumber},
                                                                             {"ProjectID", kProjectID},
                                                                             {"BldgNumber", bin},
                                                                             {"BldgState", "CA"},
                                                                             {"UnitID", unit},
                                                                             {"NumOfBedrooms", 2},
                                                                             {"RecordSource", "XMLImport"}}));
}

// `table` lets the same defaults fill another certification table. The defaults name building
// CA-01, unit 101 and a 2023-05-01 MI event.
void CompleteTest::interimCertification(Columns values, const QString& table) {
    interimRow(table, completeDefaults(std::move(values), {{"ProjectID", kProjectID},
                                                           {"PropNumber", propNumber},
                                                           {"BldgNumber", "CA-01"},
                                                           {"BldgState", "CA"},
                                                           {"UnitID", "101"},
                                                           {"EventDate", "2023-05-01"},
                                                           {"EventType", "MI"},
                                                           {"EventNumber", 1},
                                                           {"HeadHoushold", "Smith, Ann"},
                                                           {"AnnualIncome", 30000.0},
                                                           {"MostRestrictiveIncomeDesignation", 60.0},
                                                           {"RecordSource", "XMLImport"}}));
}

// Three layers of precedence apply: the caller's values, then `more`, then the shared household
// keys. These household rows name their columns ProjectId, BIN and UnitNumber, not ProjectID,
// BldgNumber and UnitID as the certification row does.
Columns CompleteTest::householdRow(Columns values, const Columns& more) const {
    return completeDefaults(completeDefaults(std::move(values), more), {{"ProjectId", kProjectID},
                                                                        {"PropNumber", propNumber},
                                                                        {"BIN", "CA-01"},
                                                                        {"BldgState", "CA"},
                                                                        {"UnitNumber", "101"},
                                                                        {"EventDate", "2023-05-01"},
                                                                        {"EventType", "MI"},
                                                                        {"EventNumber", 1}});
}

void CompleteTest::interimMember(Columns values, const QString& table) {
    interimRow(
        table,
        householdRow(std::move(values),
                     {{"MemberID", "NONE"}, {"HUD_MemberNumber", 1}, {"FirstName", "Ann"}, {"LastName", "Smith"}}));
}

void CompleteTest::interimCode(const QString& table, const QString& code, Columns values) {
    // Tables whose name contains Race take the code in a Race column; any other table takes it in
    // Ethnicity.
    const QString column =
        table.contains(QStringLiteral("Race")) ? QStringLiteral("Race") : QStringLiteral("Ethnicity");
    values.emplace_back(column, code);
    interimRow(table, householdRow(std::move(values), {{"MemberID", "NONE"}, {"HUD_MemberNumber", 1}}));
}

void CompleteTest::interimProgram(const QString& name, Columns values, const QString& table) {
    // The program name is appended to the caller's columns, and no program-specific defaults are
    // added beyond the household keys.
    values.emplace_back(QStringLiteral("NameOfTheProgram"), name);
    interimRow(table, householdRow(std::move(values), {}));
}

// Builds one linked household: the property, building CA-01, unit 101, the certification and one
// member, all joined through the same default keys.
void CompleteTest::oneCertification(Columns certification) {
    interimProperty();
    interimBuilding(QStringLiteral("CA-01"));
    interimUnit(QStringLiteral("CA-01"), QStringLiteral("101"));
    interimCertification(std::move(certification));
    interimMember();
}

void CompleteTest::reportRow(const QString& table, Columns values) { insertInto(reportFile(), table, values); }

void CompleteTest::reportExecute(const QString& sql, const std::vector<db::Value>& params) {
    db::Database db = db::Database::open(reportFile());
    db.execute(sql, params);
}

// Gives the report file its own building and unit under the same BIN and unit as the interim
// defaults. Its street address differs from the interim one.
void CompleteTest::reportBuildingAndUnit(Columns building, Columns unit) {
    reportRow(QStringLiteral("Buildings"), completeDefaults(std::move(building), {{"PropNumber", propNumber},
                                                                                  {"ProjectID", kProjectID},
                                                                                  {"BldgNumber", "CA-01"},
                                                                                  {"BldgState", "CA"},
                                                                                  {"BldgStreetAddress", "9 Own Street"},
                                                                                  {"FederalIncomeDesignation", 60}}));
    reportRow(QStringLiteral("Units"), completeDefaults(std::move(unit), {{"PropNumber", propNumber},
                                                                          {"ProjectID", kProjectID},
                                                                          {"BldgNumber", "CA-01"},
                                                                          {"BldgState", "CA"},
                                                                          {"UnitID", "101"}}));
}

// Runs the completion with the session the constructor filled.
void CompleteTest::complete() { m6_CompleteImport(session); }

QStringList CompleteTest::interimRows(const QString& sql) { return rowsOf(interimFile(), sql); }

QStringList CompleteTest::reportRows(const QString& sql) { return rowsOf(reportFile(), sql); }

QStringList CompleteTest::promptTitles() { return ui->messageTitles(); }
