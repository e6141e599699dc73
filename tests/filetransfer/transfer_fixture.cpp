/*
 * Builds the transfer tests' world. Each TransferTest starts from cleared transfer globals and
 * trap state. It copies the template report into the temporary folder as Reports/Oak Court.raz and
 * points gDBFullPath and the ini's Parameters at that copy. Until a test calls useServer, the FTP
 * settings aim at a port where nothing listens. The row builders each open the report for one
 * statement and bind their values, so completeProperty can chain property, building, unit and
 * certification into one reportable property. State-list helpers write CA or RAZ list files from
 * CTCAC numbers, and the destructor clears the globals and the trap again.
 */
#include "transfer_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "support/local_ftp_server.h"
#include "support/report_template.h"
#include "support/state_list_file.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

// Runs in both the constructor and the destructor, so every test begins and ends with these
// globals at their empty, false or zero values.
void resetTransferState() {
    gDBFullPath.clear();
    gCAMode = false;
    gIsMonitor = false;
    gState.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gReportingYear.clear();
    gFTPServerName.clear();
    gFTPPort = 0;
    gFTPMode = 0;
    gTransferFileName.clear();
    gTransferLocalFile.clear();
    gTransferFolder.clear();
    gTransferExt.clear();
    gTransferOK = false;
    gTransferLogMode.clear();
    gShowMode.clear();
    gAddEditMode.clear();
    gPropPicked = false;
    gSelectedProjectID.clear();
    gSelectedPropName.clear();
    gValidationRun = false;
}

TransferTest::TransferTest() {
    // The trap and the globals are reset before gDBFullPath and gReportingYear are written below;
    // resetTransferState would otherwise wipe those two values.
    modZizeVedi::resetTrap();
    resetTransferState();
    // The Reports folder has to exist before copyIn can place the template copy at Reports/Oak
    // Court.raz.
    fs::create_directories(folder.file(QStringLiteral("Reports")));
    report = folder.copyIn(templateReportFile(), QStringLiteral("Reports/Oak Court.raz"));
    gDBFullPath = paths::fromPath(report);
    gReportingYear = QStringLiteral("2024");
    // DBPath is the report's folder and FileName is its name without the .raz extension, so both
    // describe the same file as gDBFullPath.
    setting(QStringLiteral("Parameters"), QStringLiteral("DBPath"), paths::fromPath(report.parent_path()));
    setting(QStringLiteral("Parameters"), QStringLiteral("FileName"), QStringLiteral("Oak Court"));
    // Every test starts aimed at a closed port; only a test that calls useServer reaches a live
    // server.
    useDeadServer();
}

// Clears the same globals and trap as the constructor, and also passes a default-constructed value
// to appclock::setNow after each test.
TransferTest::~TransferTest() {
    resetTransferState();
    appclock::setNow({});
    modZizeVedi::resetTrap();
}

// Every field the missing-information list asks for is filled, with an owner, general partner and
// management company of their own, so that a file of such rows is sent without that question.
int TransferTest::property(const QString& name, const QString& projectID, const QString& state) {
    // Opens its own connection to the report. The affiliate lambda inserts one row of the same
    // eight literal values into whichever table and column list it is given, then returns that
    // row's id from the same connection.
    db::Database db = db::Database::open(report);
    const auto affiliate = [&db](const QString& table, const QString& fields) {
        db.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES ('A', '1 Oak St', 'Fresno', 'CA', '93701', "
                                  "'559-555-0100', '559-555-0101', 'a@example.com')")
                       .arg(table, fields));
        return db.lastInsertId();
    };
    // The owner, partner and company ids are bound as the last three parameters, filling
    // PropOwnerNumber, PropGpNumber and PropMngmntNumber in that order.
    const auto owner = affiliate(QStringLiteral("Owners"),
                                 QStringLiteral("[PropLegalOwner], [PropOwnerAdd1], [PropOwnerCity], [PropOwnerState], "
                                                "[PropOwnerZip], [PropOwnerPh1], [PropOwnerFax], [PropOwnerEMail]"));
    const auto partner = affiliate(QStringLiteral("GeneralPartners"),
                                   QStringLiteral("[PropGeneralPartner], [PropGPAdd1], [PropGPCity], [PropGPState], "
                                                  "[PropGPZip], [PropGPPh1], [PropGPFax], [PropGPEMail]"));
    const auto company = affiliate(
        QStringLiteral("MngmntCompany"),
        QStringLiteral("[PropMngmntName], [PropMngmntAdd1], [PropMngmntCity], [PropMngmntState], [PropMngmntZip], "
                       "[PropMngmntPh1], [PropMngmntFax], [PropMngmntEMail]"));
    // Only the name, the project ID and the state vary. A null QString for name or state binds SQL
    // NULL, so a test can leave the field missing. An empty but non-null QString is stored as an
    // empty string.
    db.execute(
        QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], [PropSiteAdd1], "
                       "[PropSiteCity], [PropTaxIDNumber], [PropSiteZip], [PropDisplayedName], [PropSiteContact], "
                       "[PropSitePh1], [PropComplianceContact], [PropCompliancePhone], [PropComplianceEmail], "
                       "[ReportPrepedBy], [PrepedByPhone], [PropOwnerNumber], [PropGpNumber], [PropMngmntNumber], "
                       "[PropTotalBldgs], [PropTotalUnits], [TotalTaxCreditUnits], [TotalUnitsQualTaxCredit], "
                       "[TotalUnitsQualTaxCreditLastYr], [MinSetAsideElection]) VALUES (?, ?, ?, '1 Main St', "
                       "'Fresno', '12-3456789', '93701', 'Fresno', 'Site', '559-555-0102', 'Compliance', "
                       "'559-555-0103', 'c@example.com', 'Preparer', '559-555-0104', ?, ?, ?, 1, 1, 1, 1, 1, '40/60')"),
        {name.isNull() ? db::Value() : db::Value(name), projectID, state.isNull() ? db::Value() : db::Value(state),
         owner, partner, company});
    // Read right after the Property insert on the same connection, so it is the new PropNumber and
    // not one of the affiliate ids.
    return static_cast<int>(db.lastInsertId());
}

// When badFormat is true, BINFormatStatus gets 'X'; otherwise it is NULL. Every other column is a
// fixed literal.
void TransferTest::building(int prop, const QString& bin, bool badFormat) {
    execute(
        QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState], [BINFormatStatus], "
                       "[PlacedInService], [BldgCity], [BldgZip], [TotalUnits], [TotalTaxCredit], "
                       "[TotalUnitsQualTaxCredit], [TotalUnitsQualTaxCreditLastYr], [TotalVacantTaxCreditUnits], "
                       "[TotalOccupiedTaxCreditUnits]) VALUES (?, ?, 'CA', ?, '2001-05-01', 'Fresno', '93701', 1, 1, "
                       "1, 1, 0, 1)"),
        {prop, bin, badFormat ? db::Value(QStringLiteral("X")) : db::Value()});
}

void TransferTest::unit(int prop, const QString& bin, const QString& unitID) {
    execute(QStringLiteral("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID], [NumOfBedrooms], "
                           "[SquareFootage]) VALUES (?, ?, ?, 2, 800)"),
            {prop, bin, unitID});
}

void TransferTest::certification(int prop, const QString& bin, const QString& unitID, const QString& date,
                                 bool inactive) {
    // EventNumber is one more than the number of UnitEvents rows the property already has across
    // all its units. The first certification gets 1, and a second one on any unit of the same
    // property gets 2.
    const long long number =
        value(QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE [PropNumber] = ?"), {prop}).toLongLong() + 1;
    // Always an 'R' event for an 'LI' unit with fixed household figures; inactive goes into
    // IncAvgNotActive.
    execute(QStringLiteral("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
                           "[EventNumber], [IncAvgNotActive], [UnitType], [HeadHoushold], [NumOccupants], "
                           "[TenantRent], [UtilityAllowance], [AnnualIncome]) VALUES (?, ?, ?, ?, 'R', ?, ?, 'LI', "
                           "'Ruiz', 2, 850, 75, 31000)"),
            {prop, bin, unitID, date, number, inactive});
}

int TransferTest::completeProperty(const QString& name, const QString& projectID, const QString& state) {
    const int prop = property(name, projectID, state);
    // Pads the PropNumber to five digits, so property 7 gives "CA-10-00007" and each property gets
    // a BIN of its own.
    const QString bin = QStringLiteral("CA-10-%1").arg(prop, 5, 10, QLatin1Char('0'));
    building(prop, bin);
    unit(prop, bin, QStringLiteral("101"));
    // The date falls in 2024, the reporting year the constructor sets.
    certification(prop, bin, QStringLiteral("101"), QStringLiteral("2024-03-01"));
    return prop;
}

// Opens a connection for this one statement only, so no builder keeps a connection across calls.
void TransferTest::execute(const QString& sql, const db::Params& params) {
    db::Database::open(report).execute(sql, params);
}

db::Value TransferTest::value(const QString& sql, const db::Params& params) {
    return db::Database::open(report).scalar(sql, params);
}

// Returns an empty array when the report cannot be opened, so a missing file compares as empty
// bytes instead of failing here.
QByteArray TransferTest::reportBytes() const {
    QFile file(paths::fromPath(report));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each number becomes one entry: CTCACNumber holds the number and ProjectName holds "Project "
// followed by it, so "1234" gives "Project 1234". The kind only decides the CA flag passed to
// writeStateListFile.
void writeStateList(const fs::path& file, statelist::Kind kind, const QStringList& numbers) {
    std::vector<StateListEntry> entries;
    for (const QString& number : numbers) {
        entries.push_back(
            {{QStringLiteral("CTCACNumber"), number}, {QStringLiteral("ProjectName"), "Project " + number}});
    }
    writeStateListFile(file, kind == statelist::Kind::CA, entries);
}

// Writes the list into a QTemporaryDir and reads it back without touching the test folder. The
// directory is removed when dir leaves scope, which happens after the read.
QByteArray stateListBytes(statelist::Kind kind, const QStringList& numbers) {
    QTemporaryDir dir;
    const fs::path file = paths::toPath(dir.path()) / "list.dat";
    writeStateList(file, kind, numbers);
    QFile read(paths::fromPath(file));
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// The CA list goes to CAProps.dat in the program folder and the RAZ list to RAZProps.dat, each
// replacing what writeStateList finds there.
void TransferTest::caList(const QStringList& numbers) {
    writeStateList(folder.file(QStringLiteral("CAProps.dat")), statelist::Kind::CA, numbers);
}

void TransferTest::razList(const QStringList& numbers) {
    writeStateList(folder.file(QStringLiteral("RAZProps.dat")), statelist::Kind::RAZ, numbers);
}

// All settings go to Quarnelis.ini in the temporary program folder. readSetting returns an empty
// QString for a key that is not there.
void TransferTest::setting(const QString& section, const QString& key, const QString& value) {
    ini::write(section, key, value, folder.file(QStringLiteral("Quarnelis.ini")));
}

QString TransferTest::readSetting(const QString& section, const QString& key) {
    return ini::read(section, key, QString(), folder.file(QStringLiteral("Quarnelis.ini")));
}

// Writes the address, the port, Mode "1" and the server's account, using the same password for
// Password and ListPassword. readFTPSettings is called only after every write, so it sees all of
// them.
void TransferTest::useServer(const LocalFtpServer& server) {
    setting(QStringLiteral("FTPConfig"), QStringLiteral("ServerName"), QStringLiteral("127.0.0.1"));
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Port"), QString::number(server.port()));
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Mode"), QStringLiteral("1"));
    setting(QStringLiteral("FTPConfig"), QStringLiteral("UserName"), server.user());
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Password"), server.password());
    setting(QStringLiteral("FTPConfig"), QStringLiteral("ListPassword"), server.password());
    readFTPSettings();
}

// Writes only the server name and the port. A user name or password left by an earlier useServer
// in the same test stays in the ini.
void TransferTest::useDeadServer() {
    setting(QStringLiteral("FTPConfig"), QStringLiteral("ServerName"), QStringLiteral("127.0.0.1"));
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Port"), QString::number(LocalFtpServer::closedPort()));
    readFTPSettings();
}
