// The load's frame: staging reset, the log, reading and parsing the file, the walk over its
// projects, the income-averaging test, the summary, and the handling of the errors every stage
// may raise.
#include "xmlimport/xmlloader.h"

#include <QFileInfo>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmldocument.h"
#include "xmlimport/xmlerrorlog.h"
#include "xmlimport/xmlload.h"
#include "xmlimport/xmlloadmessages.h"
#include "xmlimport/xmlnodes.h"
#include "xmlimport/xmlprescan.h"

namespace {

const QString kLoadModule = QStringLiteral("XMLProcess");
const QString kLoadProcedure = QStringLiteral("Function XMLtoAccess");
constexpr int kOkExclamation = ui::vbOKOnly | ui::vbExclamation;
// Below this size a file that does not parse is taken for an empty export.
constexpr qint64 kSmallFile = 200;
// Run-time error numbers the handler answers that the database layer has no name for.
constexpr int kFileAlreadyOpen = 55;
constexpr int kInputPastEnd = 62;
constexpr int kObjectInvalid = 3420;

}  // namespace

// Only the three paths are filled; every other request field keeps its default.
XMLLoadRequest defaultLoadRequest(const std::filesystem::path& vendorFile) {
    XMLLoadRequest request;
    request.file = vendorFile;
    request.staging = xmlstaging::defaultStagingFile();
    request.errorLog = XMLErrorLog::defaultPath();
    return request;
}

XMLLoader::XMLLoader(XMLLoadRequest request, XMLLoadPrompts& prompts, XMLLoadProgress progress)
    : request_(std::move(request)), prompts_(prompts), progress_(std::move(progress)) {}

XMLLoader::~XMLLoader() = default;

// gXMLLoadRunning is cleared on every path because both catch blocks absorb the error. An AppError
// that handleError answers with its own message stays out of the trap.
XMLLoadOutcome XMLLoader::run() {
    FS_TRAP(kLoadModule, kLoadProcedure);
    outcome_ = XMLLoadOutcome{};
    gXMLLoadRunning = true;
    try {
        // If load throws, loaded stays false, since outcome_ was reset just above.
        outcome_.loaded = load();
    } catch (const AppError& e) {
        if (!handleError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    try {
        // job_ exists once resetStaging has run, so a load that stopped partway still reaches this
        // commit.
        if (job_) {
            job_->commit();  // a load that stopped keeps the rows it wrote
        }
    } catch (...) {
        // A failing commit turns an otherwise successful load into a failed outcome.
        outcome_.loaded = false;
        fsTrap.error();
    }
    // Teardown order follows the dependencies: members_ refers to *writer_, and writer_ writes
    // through staging_, so both go before the transaction and the database close.
    members_.reset();
    writer_.reset();
    job_.reset();
    staging_.close();
    gXMLLoadRunning = false;
    return outcome_;
}

// All per-load state is cleared first. The steps then run in order: staging is recreated, the log
// is opened, the file is read and parsed, and each Project element is loaded in document order. A
// false from any step returns with the transaction still open, for run to commit.
bool XMLLoader::load() {
    const QFileInfo file(paths::fromPath(request_.file));
    folder_ = file.path();
    fileName_ = file.fileName();
    boxText_ = request_.typedPropertyName;
    counters_ = MemberCounters{};
    eventsCounted_ = 0;
    gXMLCountyName.clear();

    resetStaging();
    // openingDatabase_ names the file being opened, so handleError reports the log database if
    // opening it fails and the staging database after that.
    openingDatabase_ = request_.errorLog;
    log_ = std::make_unique<XMLErrorLog>(request_.errorLog, folder_, fileName_);
    openingDatabase_ = request_.staging;
    if (!readVendorFile()) {
        return false;
    }
    letEventsRun();
    // The version and the ethnicities flag are read from the raw text because parse() releases it.
    gXMLVersion = xmlprescan::detectVersion(text_, false, QString());
    ethnicitiesList_ = xmlprescan::hasEthnicitiesList(text_);
    if (!parse()) {
        return refuseUnparsed();
    }
    // The member loader needs the version and flag found above; it is built once and shared by
    // every project.
    members_ = std::make_unique<MemberLoader>(*writer_, counters_, ethnicitiesList_, gXMLVersion);
    for (const pugi::xml_node project : xmlnodes::descendants(document_->document(), "Project")) {
        if (!loadProject(project)) {
            return false;
        }
    }
    incomeAveragingTest();
    fillSummary();
    job_->commit();
    // The duplicate count goes to the log as a single summary row, after the staging rows are
    // committed.
    if (counters_.duplicateCount > 0) {
        log_->add(QString::number(counters_.duplicateCount) + QStringLiteral(" - Duplicate Member Incidents"));
    }
    return true;
}

// The staging tables are made afresh, in a new file that is as small as it can be, before
// anything is written.
void XMLLoader::resetStaging() {
    openingDatabase_ = request_.staging;
    xmlstaging::recreateStagingFile(request_.staging);
    letEventsRun();
    staging_ = db::Database::open(request_.staging);
    // The whole load is one transaction: a cache that holds it spares writing pages out twice.
    // The staging rows are scratch data that every load makes afresh, so they are not flushed
    // to disk at the commit.
    staging_.execute(QStringLiteral("PRAGMA cache_size = -131072"));
    staging_.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    // The transaction begins before the writer exists, so every row the writer inserts falls
    // inside it.
    job_ = std::make_unique<db::Transaction>(staging_);
    writer_ = std::make_unique<xmlstaging::StagingWriter>(staging_);
}

bool XMLLoader::readVendorFile() {
    try {
        xmldocument::FileText text = xmldocument::readFile(request_.file);
        bytes_ = text.bytes;
        text_ = std::move(text.utf8);
    } catch (const AppError& e) {
        // Only a missing or unreadable vendor file gets its own message here; any other error is
        // rethrown to run's handler.
        if (e.number != err::FileNotFound && e.number != err::PathFileAccess) {
            throw;
        }
        ask(xmlmsg::fileUnreadableText(paths::fromPath(request_.file), standardMessage(e.number)), kOkExclamation,
            QStringLiteral("Access Error"));
        return false;
    }
    megabytes_ = xmlprescan::sizeInMegabytes(bytes_);
    letEventsRun();
    return true;
}

bool XMLLoader::parse() {
    document_ = std::make_unique<xmldocument::VendorDocument>();
    const bool parsed = document_->parse(text_, paths::fromPath(request_.file));
    text_ = QByteArray();  // the document holds its own copy
    return parsed;
}

bool XMLLoader::refuseUnparsed() {
    const QString title = QStringLiteral("Invalid XML File Format");
    // A 150-byte file that fails to parse gets only the small-file message and a log row with its
    // size. A larger one gets the format message, then the parser's position details, then its own
    // log row.
    if (bytes_ < kSmallFile) {
        ask(xmlmsg::smallFileText(fileName_), kOkExclamation, title);
        log_->add(QStringLiteral("Small file size of: ") + QString::number(bytes_));
        return false;
    }
    const xmldocument::ParseFailure& f = document_->failure();
    ask(xmlmsg::invalidFormatText(fileName_), kOkExclamation, title);
    ask(xmlmsg::parseErrorText(f.code, f.reason, f.line, f.linePos, f.filePos, f.sourceText, f.url), kOkExclamation,
        QString());
    log_->add(fileName_ + QStringLiteral(" is not in a valid format and cannot be imported."));
    return false;
}

void XMLLoader::incomeAveragingTest() {
    // This only ever sets the flag; when no event qualifies, gXMLIncomeAveraging keeps whatever
    // value it had.
    if (staging_.scalar(QStringLiteral("SELECT COUNT(*) FROM [event] WHERE [FederalIncomeAveragingDesignation] > 0"))
            .toLongLong() > 0) {
        gXMLIncomeAveraging = true;
    }
}

void XMLLoader::fillSummary() {
    outcome_.propertyName = propertyName_;
    outcome_.projectID = projectID_;
    outcome_.createDate = createDate_;
    outcome_.startDate = startDate_;
    outcome_.endDate = endDate_;
    auto count = [this](const char* table) -> std::optional<long> {
        const long n = static_cast<long>(
            staging_.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(table))).toLongLong());
        // A count of zero becomes an empty optional, so an empty table shows up in the outcome as
        // no value rather than 0.
        return n > 0 ? std::optional<long>(n) : std::nullopt;
    };
    outcome_.buildings = count("building");
    outcome_.units = count("unit");
    outcome_.events = count("event");
}

// The numbers the load answers with a message of its own; every other goes to the error trap.
bool XMLLoader::handleError(const AppError& e) {
    // True means the user has been told and run skips the trap; false sends the error on to
    // fsTrap.
    const QString database = paths::fromPath(openingDatabase_);
    switch (e.number) {
        case kObjectInvalid:
        case kInputPastEnd:
            ask(xmlmsg::importProblemText(), kOkExclamation, QStringLiteral("Access Error"));
            return true;
        case err::DbFileNotFound:
        case err::PathNotValid:
            ask(xmlmsg::stagingMissingText(database), kOkExclamation, QStringLiteral("Access Error"));
            return true;
        case kFileAlreadyOpen:
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            ask(xmlmsg::stagingFormatText(database), kOkExclamation, QStringLiteral("Access Error"));
            return true;
        case err::FileInUse:
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::OpenedExclusively:
            ask(xmlmsg::stagingInUseText(database, e.description), kOkExclamation, QStringLiteral("File In Use"));
            return true;
        case err::DiskFull:
        case err::DiskError:
            ask(xmlmsg::stagingUnwritableText(database, e.number), kOkExclamation, QStringLiteral("Access Error"));
            return true;
        default:
            return false;
    }
}

// Without a cancel callback, the load is never cancelled.
bool XMLLoader::cancelled() const { return progress_.cancelRequested && progress_.cancelRequested(); }

void XMLLoader::letEventsRun() const {
    // The progress callbacks are optional; when one is empty, this call and tick do nothing.
    if (progress_.letEventsRun) {
        progress_.letEventsRun();
    }
}

void XMLLoader::tick() const {
    if (progress_.tick) {
        progress_.tick();
    }
}

// Every message goes through prompts_, so the caller decides how it is shown and what it answers.
int XMLLoader::ask(const QString& text, int style, const QString& title) { return prompts_.msgBox(text, style, title); }

// The message shown and the text logged can differ. log_ must already exist, which holds from the
// point where load opens it.
void XMLLoader::report(const QString& text, const QString& title, const QString& logText) {
    ask(text, kOkExclamation, title);
    log_->add(logText);
}
