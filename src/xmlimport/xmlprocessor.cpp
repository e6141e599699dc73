// The frame of a processing run: the interim reset, the checks before anything is written, the
// import options (re-import question and reconciliation), the stages on the interim database and
// the handling of the errors every stage may raise.
#include "xmlimport/xmlprocessor.h"

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/interimcolumns.h"
#include "xmlimport/interimschema.h"
#include "xmlimport/processmessages.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlloadprompts.h"
#include "xmlimport/xmlsession.h"
#include "xmlimport/xmlvalues.h"

namespace xmlprocessing {

db::Value canonicalDate(const db::Value& value) {
    if (value.isNull() || (value.type() == db::Value::Type::Text && xmlvalues::isCanonicalDate(value.toString()))) {
        return value;
    }
    return db::Value(value.toDate());
}

QString shownDate(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("M/d/yyyy")) : QString(); }

}  // namespace xmlprocessing

namespace {

const QString kProcessModule = QStringLiteral("frmSetupReport.frm");
const QString kProcessProcedure = QStringLiteral("Function m1_ProcessXML");
constexpr int kProcessMessage = ui::vbOKOnly | ui::vbExclamation;
// Errors of the database engine the run has its own message for.
constexpr int kInternalDatabaseError = 580;

}  // namespace

XMLProcessor::XMLProcessor(const XMLProcessRequest& request, XMLImportSession& session, XMLLoadPrompts& prompts,
                           const XMLProcessProgress& progress)
    : request_(request), session_(session), prompts_(prompts), progress_(progress) {}

XMLProcessor::~XMLProcessor() = default;

bool XMLProcessor::run() {
    FS_TRAP(kProcessModule, kProcessProcedure);
    ui::BusyCursor busy;
    letEventsRun();
    session_.XMLProcessed = false;
    session_.ImportFailed = false;
    gXMLReimport = false;
    bool result = false;
    try {
        result = process();
    } catch (const AppError& e) {
        if (!handleError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    writer_.reset();
    interim_.close();
    staging_.close();
    report_.close();
    return result;
}

bool XMLProcessor::process() {
    if (!resetInterim()) {
        return false;
    }
    inUse_ = request_.reportFile;
    report_ = db::Database::open(request_.reportFile);
    inUse_ = request_.staging;
    // The staging database is only read, under one read lock for the whole run.
    staging_ = db::Database::open(request_.staging, true);
    db::Transaction stagingRead(staging_);
    inUse_ = request_.reportFile;
    if (request_.processMode != QLatin1String("New") && !importOptionsAccepted()) {
        return false;
    }
    report_.close();  // from here on only the interim database is written, the staging one read
    inUse_ = request_.interim;
    interim_ = db::Database::open(request_.interim);
    return writeInterim();
}

// Into an existing report file: the file must name a project; a property that has buildings in the
// report file gets the re-import question and the reconciliation of its buildings and units.
bool XMLProcessor::importOptionsAccepted() {
    db::Transaction reportRead(report_);
    if (!projectInFile()) {
        return false;
    }
    readMinSetAside();
    if (!currentPropertyHasBuildings()) {
        return true;
    }
    if (!askReimport()) {
        return false;
    }
    return gXMLImportYes || reconcileBuildingsAndUnits();
}

// Outside a multiple-BIN series every run starts from an empty interim database; within one, the
// first run does, and the later ones add to what the earlier ones wrote. A copy that fails stops
// the run: the rows of an earlier import must never be completed with this one's.
bool XMLProcessor::resetInterim() {
    std::error_code ec;
    const bool seriesGoesOn = gMultiBINImport == QLatin1String("True") && !session_.MultiBINSwitchedOn &&
                              std::filesystem::is_regular_file(request_.interim, ec);
    if (seriesGoesOn) {
        return true;
    }
    // The interim property row of a new series carries the report file's number of the property
    // only when the data go into a property the report file holds.
    session_.ImportPropertyInFile = session_.setupMode == QLatin1String("XMLCurr") && gPropNumber != 0;
    session_.SeriesNewPropNumber = 0;
    try {
        xmlinterim::resetInterimFile(request_.interimTemplate, request_.interim);
    } catch (const AppError& e) {
        const QString reason = e.description.isEmpty() ? standardMessage(e.number) : e.description;
        ask(processmsg::interimNotResetText(paths::fromPath(request_.interim), reason), kProcessMessage,
            QStringLiteral("Access Error"));
        return false;
    }
    session_.MultiBINSwitchedOn = false;
    return true;
}

bool XMLProcessor::projectInFile() {
    db::Recordset project = staging_.openRecordset(QStringLiteral("SELECT * FROM [project]"));
    if (project.eof()) {
        ask(processmsg::noPropertyToProcessText(request_.xmlFileName), kProcessMessage,
            QStringLiteral("No Property to Process"));
        return false;
    }
    startDate_ = project[QStringLiteral("ReportingStartDate")].toDate();
    endDate_ = project[QStringLiteral("ReportingEndDate")].toDate();
    return true;
}

void XMLProcessor::readMinSetAside() {
    const db::Value election = report_.scalar(
        QStringLiteral("SELECT [MinSetAsideElection] FROM [Property] WHERE [PropNumber] = ?"), {gPropNumber});
    minSetAside_ = election.toString();  // no election is the empty text
}

// A property without buildings in the report file gets neither the re-import question nor the
// reconciliation.
bool XMLProcessor::currentPropertyHasBuildings() {
    return !report_
                .scalar(QStringLiteral("SELECT 1 FROM [Buildings] WHERE [ProjectID] = ? AND [PropNumber] = ?"),
                        {gProjectID, gPropNumber})
                .isNull();
}

// Only the latest import of the property for the reporting period counts: the question is asked
// when it was made under exactly this Project ID for the file's own period.
bool XMLProcessor::askReimport() {
    db::Recordset earlier =
        report_.openRecordset(QStringLiteral("SELECT * FROM [XMLVerify] WHERE [XMLProjectID] = ? AND [RAZPropName] = ? "
                                             "AND [XMLReportStartDate] = ? AND [XMLReportEndDate] = ? "
                                             "ORDER BY [XMLImportDate] DESC, [RecordDateTime] DESC"),
                              {gProjectID, session_.PropName, gXMLReportingStartDate, gXMLReportingEndDate});
    if (earlier.eof()) {
        return true;
    }
    if (earlier[QStringLiteral("XMLProjectID")].toString() != gProjectID ||
        earlier[QStringLiteral("XMLReportStartDate")].toDate() != startDate_ ||
        earlier[QStringLiteral("XMLReportEndDate")].toDate() != endDate_) {
        return true;
    }
    processmsg::ReimportFacts facts;
    facts.multiBIN = gMultiBINImport == QLatin1String("True");
    facts.propertyName = gPropertyName;
    facts.periodStart = xmlprocessing::shownDate(startDate_);
    facts.periodEnd = xmlprocessing::shownDate(endDate_);
    facts.reportFile = request_.targetFileName;
    facts.lastImport = xmlprocessing::shownDate(earlier[QStringLiteral("XMLImportDate")].toDate());
    facts.multiBINText = request_.multiBINText;
    if (ask(processmsg::reimportText(facts), ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2,
            QStringLiteral("Select Import Options")) != ui::vbYes) {
        return false;
    }
    gXMLReimport = true;
    return true;
}

// Each stage is one transaction, and the run as a whole is one: a run that stops leaves the
// interim database as it found it.
bool XMLProcessor::writeInterim() {
    writer_ = std::make_unique<xmlstaging::StagingWriter>(interim_, interimcolumns::writeTables());
    db::Transaction runJob(interim_);
    if (!writeProperty()) {
        return false;
    }
    {
        db::Transaction stage(interim_);
        writeBuildings();
        writeUnits();
        stage.commit();
    }
    {
        db::Transaction stage(interim_);
        translateCertifications();
        stage.commit();
    }
    {
        db::Transaction stage(interim_);
        writeImportRecord();
        stage.commit();
    }
    if (!deriveAndConvert()) {
        return false;
    }
    runJob.commit();
    recordSucceededRun();
    return true;
}

bool XMLProcessor::handleError(const AppError& e) {
    const QString file = paths::fromPath(inUse_);
    switch (e.number) {
        case err::OpenedExclusively:
        case err::FileInUse:
            session_.ImportFailed = true;
            ask(processmsg::fileInUseText(file, e.description.isEmpty() ? standardMessage(e.number) : e.description),
                kProcessMessage, QStringLiteral("File In Use"));
            return true;
        case kInternalDatabaseError:
        case err::InvalidBookmark:
            ask(processmsg::runAccessErrorText(e.number, file), kProcessMessage, QStringLiteral("Access Error"));
            return true;
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            session_.ImportFailed = true;
            ask(processmsg::corruptedText(file), kProcessMessage, QStringLiteral("Access Error"));
            return true;
        case err::DuplicateKey:
        case err::NoCurrentRecord:
            return true;  // a row the run could not place: the run ends without a message of its own
        default:
            return false;
    }
}

void XMLProcessor::setMemberLevelKey(xmlstaging::StagingWriter::Row& row, const Certification& c) const {
    row.set(QStringLiteral("ProjectId"), importProjectID_)
        .set(QStringLiteral("PropNumber"), gPropNumber)
        .set(QStringLiteral("BIN"), c.bin)
        .set(QStringLiteral("BldgState"), request_.propState)
        .set(QStringLiteral("UnitNumber"), c.unitNumber)
        .set(QStringLiteral("EventDate"), c.eventDate)
        .set(QStringLiteral("EventType"), c.eventType)
        .set(QStringLiteral("EventNumber"), c.eventNumber);
}

void XMLProcessor::setImportProvenance(xmlstaging::StagingWriter::Row& row) {
    const QDate today = appclock::today();
    row.set(QStringLiteral("RecordSource"), QStringLiteral("XMLImport"))
        .set(QStringLiteral("RecordDate"), today)
        .set(QStringLiteral("XMLVersion"), gXMLVersion)
        .set(QStringLiteral("XMLImportDate"), today);
}

int XMLProcessor::ask(const QString& text, int style, const QString& title) {
    return prompts_.msgBox(text, style, title);
}

void XMLProcessor::letEventsRun() const {
    if (progress_.letEventsRun) {
        progress_.letEventsRun();
    }
}
