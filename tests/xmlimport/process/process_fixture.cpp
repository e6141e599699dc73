/*
 * Fixture for runs of m1_ProcessXML in which the constructor copies the interim template into the
 * program folder, creates an empty staging database and copies a report template into its own
 * folder, adding the property "Oak Manor". It then sets the globals, the session and the request
 * to match that property. The stage helpers write rows through StagingWriter, taking key columns
 * from defaults so a test names only the values it cares about. addReportBuilding, addReportUnit
 * and addImportRecord write to the report file directly, and rowsOf reads any database back as
 * text.
 */
#include "process_fixture.h"

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/interim_template.h"
#include "support/report_template.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/stagingwriter.h"

namespace {

// Default project ID for staged rows, the report property, the globals and the session, so that
// all of them agree unless a test names another.
const QString kFileProjectID = QStringLiteral("CA-2020-001");

// gMultiBINImport is a text flag, so it goes back to "False" rather than to empty.
void resetImportState() {
    gSetupMode.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
    gFileName.clear();
    gXMLVendor.clear();
    gXMLVersion.clear();
    gMultiBINImport = QStringLiteral("False");
    gXMLImportYes = false;
    gXMLReimport = false;
    gXMLReportingStartDate = QDate();
    gXMLReportingEndDate = QDate();
}

QString cellText(const db::Value& v) { return v.isNull() ? QStringLiteral("~") : v.toString(); }

// `values` with the defaults of the columns it does not name.
Columns withDefaults(Columns values, const Columns& defaults) {
    // A default is added only when no entry names its column, and the comparison is exact. For
    // example, {{"BIN","CA-07"}} with certificationKey() keeps BIN as CA-07 and appends UnitNumber
    // 101, EventDate, EventType and EventNumber after it.
    for (const auto& [column, value] : defaults) {
        const bool named = std::any_of(values.begin(), values.end(), [&](const auto& v) { return v.first == column; });
        if (!named) {
            values.emplace_back(column, value);
        }
    }
    return values;
}

// Events and members share these five key values, so a member staged with the defaults belongs to
// the event staged with the defaults.
Columns certificationKey() {
    return {
        {"BIN", "CA-01"}, {"UnitNumber", "101"}, {"EventDate", "2023-05-01"}, {"EventType", "MI"}, {"EventNumber", 1}};
}

}  // namespace

int ScriptedPrompts::msgBox(const QString& text, int style, const QString& title) {
    return ui::msgBox(text, style, title);
}

// The processing is expected to ask only through message boxes, so a typed prompt fails the test
// and gets an empty answer.
QString ScriptedPrompts::inputBox(const QString& /*prompt*/, const QString& title) {
    ADD_FAILURE() << "the processing asked for a text: " << title.toStdString();
    return {};
}

// As with inputBox, a date prompt fails the test; the nullopt it returns is treated the same as a
// Cancel.
std::optional<QDate> ScriptedPrompts::reportDate(const QString&, const QString& frameCaption, const QString&) {
    ADD_FAILURE() << "the processing asked for a date: " << frameCaption.toStdString();
    return std::nullopt;
}

// Each call opens its own connection; columns come in the query's field order and a Null becomes
// "~".
QStringList rowsOf(const std::filesystem::path& file, const QString& sql) {
    db::Database db = db::Database::open(file);
    db::Recordset rs = db.openRecordset(sql);
    const QStringList names = rs.fieldNames();
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString& name : names) {
            values << cellText(rs[name]);
        }
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

// The trap and the globals are reset before any file is made, so nothing a previous test left can
// affect the set-up.
ProcessTest::ProcessTest() {
    modZizeVedi::resetTrap();
    resetImportState();
    reportsDir_ = paths::toPath(reports_.path());
    folder.copyIn(interimTemplateFile(), QStringLiteral("XMLInterim.dat"));
    xmlstaging::recreateStagingFile(stagingFile());
    std::filesystem::copy_file(templateReportFile(), reportFile());
    {
        db::Database db = db::Database::open(reportFile());
        db.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], "
                                  "[MinSetAsideElection]) VALUES (?, ?, ?, ?)"),
                   {"Oak Manor", kFileProjectID, "CA", "40/60"});
        // The property's generated key becomes propNumber, which addReportBuilding, addReportUnit
        // and the globals reuse.
        propNumber = static_cast<int>(db.lastInsertId());
    }
    gPropNumber = propNumber;
    gProjectID = kFileProjectID;
    gPropertyName = QStringLiteral("Oak Manor");
    gXMLVersion = QStringLiteral("5.0");
    gXMLReportingStartDate = QDate(2023, 1, 1);
    gXMLReportingEndDate = QDate(2023, 12, 31);

    session.setupMode = QStringLiteral("XMLCurr");
    session.PropName = QStringLiteral("Oak Manor");
    session.ProjectID = kFileProjectID;
    session.ReportFilePath = paths::fromPath(reportFile());

    // Starts from the defaults and then names "Oak", so the report name matches reportFile(),
    // which is Oak.raz in reportsDir_.
    request = defaultProcessRequest();
    request.processMode = QStringLiteral("Curr");
    request.targetFileName = QStringLiteral("Oak");
    request.xmlFileName = QStringLiteral("oak.xml");
    request.propState = QStringLiteral("CA");
    request.reportFolder = paths::fromPath(reportsDir_);
    request.reportName = QStringLiteral("Oak");
    request.reportFile = reportFile();
}

ProcessTest::~ProcessTest() {
    modZizeVedi::resetTrap();
    resetImportState();
}

// Each call opens a new connection and writes one row; a false result from insert fails the test.
void ProcessTest::stage(const QString& table, Columns values) {
    db::Database db = db::Database::open(stagingFile());
    xmlstaging::StagingWriter writer(db);
    auto row = writer.row(table);
    for (const auto& [column, value] : withDefaults(std::move(values), {{"ProjectID", kFileProjectID}})) {
        row.set(column, value);
    }
    EXPECT_TRUE(writer.insert(row)) << "a staged row repeats another: " << table.toStdString();
}

// The defaults give the 2023 reporting period and XML version 5.0 that the constructor also put
// into the globals.
void ProcessTest::stageProject(Columns values) {
    stage(QStringLiteral("project"), withDefaults(std::move(values), {{"PropertyName", "Oak Manor"},
                                                                      {"VendorName", "Acme"},
                                                                      {"CreateDate", "2024-01-05"},
                                                                      {"ReportingStartDate", "2023-01-01"},
                                                                      {"ReportingEndDate", "2023-12-31"},
                                                                      {"XMLVersion", "5.0"}}));
}

// The BIN parameter is appended after the given values.
void ProcessTest::stageBuilding(const QString& bin, Columns values) {
    values.emplace_back(QStringLiteral("BIN"), bin);
    stage(QStringLiteral("building"), std::move(values));
}

void ProcessTest::stageUnit(const QString& bin, const QString& unit, Columns values) {
    values.emplace_back(QStringLiteral("BIN"), bin);
    values.emplace_back(QStringLiteral("UnitNumber"), unit);
    stage(QStringLiteral("unit"), std::move(values));
}

void ProcessTest::stageEvent(Columns values) {
    stage(QStringLiteral("event"), withDefaults(std::move(values), certificationKey()));
}

// The certification key is filled in first and the member defaults second, so a member with no
// named values belongs to the default certification.
void ProcessTest::stageMember(Columns values) {
    stage(QStringLiteral("member"),
          withDefaults(withDefaults(std::move(values), certificationKey()),
                       {{"MemberID", "NONE"}, {"HUD_MemberNumber", 1}, {"HeadOfHousehold", 0}}));
}

// The rows are staged parent first: project, building, unit, then the certification.
void ProcessTest::stageOneCertification(Columns event) {
    stageProject();
    stageBuilding(QStringLiteral("CA-01"));
    stageUnit(QStringLiteral("CA-01"), QStringLiteral("101"));
    stageEvent(std::move(event));
}

void ProcessTest::addReportBuilding(const QString& bin) {
    db::Database db = db::Database::open(reportFile());
    db.execute(QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [ProjectID], [BldgNumber], [BldgState]) "
                              "VALUES (?, ?, ?, ?)"),
               {propNumber, kFileProjectID, bin, "CA"});
}

void ProcessTest::addReportUnit(const QString& bin, const QString& unit) {
    db::Database db = db::Database::open(reportFile());
    db.execute(QStringLiteral("INSERT INTO [Units] ([PropNumber], [ProjectID], [BldgNumber], [BldgState], [UnitID]) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {propNumber, kFileProjectID, bin, "CA", unit});
}

// The defaults describe an earlier import of the same property and period, dated 2024-01-10. For
// example, {{"XMLImportDate","2023-11-02"}} gives six bracketed column names and six "?" marks,
// with every value bound as a parameter rather than placed in the SQL.
void ProcessTest::addImportRecord(Columns values) {
    values = withDefaults(std::move(values), {{"XMLProjectID", kFileProjectID},
                                              {"RAZPropName", "Oak Manor"},
                                              {"XMLReportStartDate", "2023-01-01"},
                                              {"XMLReportEndDate", "2023-12-31"},
                                              {"XMLImportDate", "2024-01-10"},
                                              {"XMLFileName", "earlier.xml"}});
    QStringList names;
    QStringList marks;
    db::Params params;
    for (const auto& [column, value] : values) {
        names << QLatin1Char('[') + column + QLatin1Char(']');
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db::Database db = db::Database::open(reportFile());
    db.execute(QStringLiteral("INSERT INTO [XMLVerify] (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")),
               params);
}

// The session and the request keep whatever a run changes in them, so later calls within the same
// test continue from that state.
bool ProcessTest::process() { return m1_ProcessXML(request, session, prompts); }

QStringList ProcessTest::interimRows(const QString& sql) { return rowsOf(interimFile(), sql); }

QStringList ProcessTest::reportRows(const QString& sql) { return rowsOf(reportFile(), sql); }

// Gives the titles of every prompt the scripted UI recorded during the test, in the order they
// were shown.
QStringList ProcessTest::promptTitles() {
    QStringList titles;
    for (const Prompt& p : ui.get().prompts()) {
        titles << p.title;
    }
    return titles;
}
