// The frame of the completion: the interim database read whole, the question asked before anything
// is written, the one transaction on the report file, the failures, and what follows a completed
// import (the program's election, the archive of the vendor file, the interim database of a
// multiple-BIN series made afresh).
#include "xmlimport/xmlcomplete.h"

#include <algorithm>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/completemessages.h"
#include "xmlimport/interimschema.h"
#include "xmlimport/xmlarchive.h"
#include "xmlimport/xmlcompletion.h"
#include "xmlimport/xmlsession.h"

namespace {

constexpr int kCompleteMessage = ui::vbOKOnly | ui::vbExclamation;

// The rows a completion leaves out instead of failing: the report file refuses them.
bool isLeftOut(int number) {
    return number == err::DuplicateKey || number == err::RelatedRecordRequired || number == err::FieldRequired ||
           number == err::ValidationRule;
}

// The one value a column of the interim database holds, Null aside: nothing when it holds none or several.
std::optional<QString> onlyValueOf(db::Database& interim, const QString& table, const QString& column) {
    db::Recordset rs = interim.openRecordset(
        QStringLiteral("SELECT DISTINCT [%2] FROM [%1] WHERE [%2] IS NOT NULL LIMIT 2").arg(table, column));
    if (rs.eof()) {
        return std::nullopt;
    }
    const QString value = rs.field(0).toString();
    rs.moveNext();
    return rs.eof() ? std::optional<QString>(value) : std::nullopt;
}

}  // namespace

void m6_CompleteImport(XMLImportSession& session) {
    FS_TRAP(QStringLiteral("frmSetupReport.frm"), QStringLiteral("Sub m6_CompleteImport"));
    const CompletionFiles files{xmlinterim::defaultInterimFile(), xmlinterim::defaultTemplateFile(),
                                xmlarchive::archiveFolder()};
    ImportCompletion(session, files).run(fsTrap);
}

// ---- rows on their way --------------------------------------------------------------------------

OutgoingRow::OutgoingRow(const SourceTable& source, int row)
    : source_(source), columns_(source.columns()), values_(source.row(row)) {}

void OutgoingRow::set(const QString& column, const db::Value& value) {
    int at = source_.column(column);
    if (at < 0) {
        at = static_cast<int>(columns_.indexOf(column));
    }
    if (at < 0) {
        columns_ << column;
        values_.push_back(value);
        return;
    }
    values_[static_cast<std::size_t>(at)] = value;
}

db::Value OutgoingRow::get(const QString& column) const {
    int at = source_.column(column);
    if (at < 0) {
        at = static_cast<int>(columns_.indexOf(column));
    }
    return at < 0 ? db::Value() : values_[static_cast<std::size_t>(at)];
}

// ---- the run ------------------------------------------------------------------------------------

ImportCompletion::ImportCompletion(XMLImportSession& session, const CompletionFiles& files)
    : session_(session), files_(files) {}

ImportCompletion::~ImportCompletion() = default;

void ImportCompletion::run(FsTrap& trap) {
    session_.ImportCompleted = false;
    session_.ImportDeclined = false;
    bool completed = false;
    try {
        completed = complete();
    } catch (const AppError& e) {
        told(trap, e);
    } catch (...) {
        told(trap, fsCaught());
    }
    if (completed) {
        session_.ImportCompleted = true;
        finish();
    }
    writes_.reset();
    report_.close();
    if (completed) {
        resetInterimOfSeries();
    }
}

bool ImportCompletion::complete() {
    readInterim();
    inUse_ = paths::toPath(session_.ReportFilePath);
    report_ = db::Database::open(inUse_);
    planProperties();
    if (!confirmed()) {
        session_.ImportDeclined = true;
        return false;
    }
    db::Transaction job(report_);
    writes_ = std::make_unique<RowStatements>(report_);
    for (PropertyPlan& plan : plans_) {
        writeProperty(plan);
        writeBuildings(plan);
        electionFromDesignations(plan);
        writeUnits(plan);
    }
    setAside_.importElection = importElection_;
    if (!plans_.empty()) {
        setAside_.buildingDesignation = plans_.back().buildingDesignation;
        setAside_.buildingElection = plans_.back().buildingElection;
    }
    setAside_.incomeAveraging = gXMLIncomeAveraging;
    writeImportRecords();
    writeCertifications();
    writeBelowCertification(*members_, QStringLiteral("Member"), false);
    writeBelowCertification(*races_, QStringLiteral("Race"), true);
    writeBelowCertification(*ethnicities_, QStringLiteral("Ethnicities"), true);
    writeBelowCertification(*programs_, QStringLiteral("OtherProgram"), false);
    job.commit();
    writes_.reset();
    return true;
}

// Every interim table the completion reads, under one read lock; the database is closed again
// before the report file is opened.
void ImportCompletion::readInterim() {
    inUse_ = files_.interim;
    db::Database interim = db::Database::open(files_.interim, true);
    db::Transaction read(interim);
    properties_ = std::make_unique<SourceTable>(SourceTable::read(interim, QStringLiteral("Property")));
    buildings_ = std::make_unique<SourceTable>(SourceTable::read(interim, QStringLiteral("Buildings")));
    units_ = std::make_unique<SourceTable>(SourceTable::read(interim, QStringLiteral("Units")));
    events_ = std::make_unique<SourceTable>(
        SourceTable::read(interim, QStringLiteral("UnitEvents"), QStringLiteral("XMLUnitEvents")));
    members_ = std::make_unique<SourceTable>(
        SourceTable::read(interim, QStringLiteral("Member"), QStringLiteral("XMLMember")));
    races_ = std::make_unique<SourceTable>(
        SourceTable::read(interim, QStringLiteral("Race"), QStringLiteral("XMLMember_Race")));
    ethnicities_ = std::make_unique<SourceTable>(
        SourceTable::read(interim, QStringLiteral("Ethnicities"), QStringLiteral("XMLMember_Ethnicities")));
    programs_ = std::make_unique<SourceTable>(
        SourceTable::read(interim, QStringLiteral("OtherProgram"), QStringLiteral("XMLOtherProgram")));
    importRecords_ = std::make_unique<SourceTable>(SourceTable::read(interim, QStringLiteral("XMLVerify")));
    convertedDesignation_ =
        onlyValueOf(interim, QStringLiteral("UnitEvents"), QStringLiteral("MostRestrictiveIncomeDesignation"));
    db::Recordset rhrf = interim.openRecordset(
        QStringLiteral("SELECT [PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber] "
                       "FROM [OtherProgram] WHERE [NameOfTheProgram] = ?"),
        {QStringLiteral("RHRF")});
    for (; !rhrf.eof(); rhrf.moveNext()) {
        if (const auto key = completionkeys::certification(rhrf.field(0), rhrf.field(1), rhrf.field(2), rhrf.field(3),
                                                           rhrf.field(4), rhrf.field(5))) {
            withRHRF_.insert(*key);
        }
    }
}

// "Verify XML Import", for each property that asks it, before anything is written.
bool ImportCompletion::confirmed() {
    for (const PropertyPlan& plan : plans_) {
        if (!plan.asks) {
            continue;
        }
        const completemsg::VerifyFacts facts{plan.buildingElection, plan.buildingDesignation,
                                             static_cast<long>(events_->rowCount())};
        if (ui::msgBox(completemsg::verifyXMLImportText(facts), ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2,
                       QStringLiteral("Verify XML Import")) != ui::vbYes) {
            return false;
        }
    }
    return true;
}

// What follows a completed import: the program takes the property's election (or the user is
// told that it has none), the vendor file is archived, and rows left out are told.
void ImportCompletion::finish() {
    const setaside::ProgramElection election = setaside::programElection(importElection_, electionCode_);
    if (election.missing) {
        ui::msgBox(completemsg::missingIncomeDesignationText(), kCompleteMessage,
                   QStringLiteral("Missing Income Designation"));
        gXMLImportDone = true;
    } else {
        gMinSetAsideElection = election.minSetAsideElection;
    }
    if (importProperty_ != 0) {
        gPropNumber = static_cast<int>(importProperty_);
    }
    archiveAndName();
    tellLeftOut();
}

// The vendor file goes to the archive under its archive name, and the property names it, only
// once the copy is in place; a copy that fails is told and leaves XMLFileName as it was. Without
// a vendor file there is nothing to keep.
void ImportCompletion::archiveAndName() {
    if (gXMLSourceFile.isEmpty()) {
        return;
    }
    const QString name = xmlarchive::archiveName(gPropertyName, gState, gXMLVersion);
    try {
        xmlarchive::PendingArchive copy(paths::toPath(gXMLSourceFile), files_.archiveFolder, name);
        copy.place();
        db::Transaction named(report_);
        report_.execute(QStringLiteral("UPDATE [Property] SET [XMLFileName] = ? WHERE [PropNumber] = ?"),
                        {name, static_cast<long long>(importProperty_)});
        named.commit();
    } catch (const AppError& e) {
        const QString reason = e.description.isEmpty() ? standardMessage(e.number) : e.description;
        ui::msgBox(completemsg::archiveFailedText(gXMLSourceFile, paths::fromPath(files_.archiveFolder), reason),
                   kCompleteMessage, QStringLiteral("XML File Not Archived"));
    }
}

// In a multiple-BIN series the next file starts from an empty interim database. Should it not be
// made afresh here, the next processing run makes it so itself.
void ImportCompletion::resetInterimOfSeries() {
    if (gMultiBINImport != QLatin1String("True")) {
        return;
    }
    try {
        xmlinterim::resetInterimFile(files_.interimTemplate, files_.interim);
    } catch (const AppError&) {
        session_.MultiBINSwitchedOn = true;
    }
}

// A failure names the database it came from; the report file is as it was.
void ImportCompletion::told(FsTrap& trap, const AppError& e) {
    const QString file = paths::fromPath(inUse_);
    switch (e.number) {
        case err::DatabaseDamaged:
        case err::UnrecognizedFormat:
        case err::InvalidBookmark:
        case err::DiskError:
        case err::DiskFull:
            ui::msgBox(completemsg::completionAccessErrorText(e.number, file), kCompleteMessage,
                       QStringLiteral("Access Error"));
            return;
        case err::FileInUse:
        case err::OpenedExclusively:
        case err::CurrentlyLocked:
            ui::msgBox(completemsg::completionFileInUseText(
                           file, e.description.isEmpty() ? standardMessage(e.number) : e.description),
                       kCompleteMessage, QStringLiteral("File In Use"));
            return;
        default:
            trap.error(e);
            return;
    }
}

void ImportCompletion::tellLeftOut() {
    if (leftOut_.empty()) {
        return;
    }
    long long total = 0;
    QStringList lines;
    for (const LeftOutRows& left : leftOut_) {
        total += left.rows;
        lines << completemsg::leftOutLine(left.table, left.errorNumber, left.rows);
    }
    ui::msgBox(completemsg::rowsLeftOutText(session_.ReportFilePath, total, lines), kCompleteMessage,
               QStringLiteral("Rows Not Imported"));
}

bool ImportCompletion::insertRow(const QString& table, const OutgoingRow& row) {
    const QString cacheKey = table + QLatin1Char('|') + QString::number(row.columns().size());
    auto sql = insertSql_.find(cacheKey);
    if (sql == insertSql_.end()) {
        QStringList names;
        for (const QString& c : row.columns()) {
            names << QLatin1Char('[') + c + QLatin1Char(']');
        }
        const QString marks = QStringLiteral("?, ").repeated(static_cast<int>(names.size())).chopped(2);
        sql = insertSql_.insert(
            cacheKey, QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(", "), marks));
    }
    try {
        writes_->run(*sql, row.values());
        return true;
    } catch (const AppError& e) {
        if (!isLeftOut(e.number)) {
            throw;
        }
        const auto same = std::find_if(leftOut_.begin(), leftOut_.end(), [&](const LeftOutRows& left) {
            return left.table == table && left.errorNumber == e.number;
        });
        if (same == leftOut_.end()) {
            leftOut_.push_back({table, e.number, 1});
        } else {
            ++same->rows;
        }
        return false;
    }
}

std::int64_t ImportCompletion::reportNumberOf(std::int64_t interimNumber) const {
    return numbers_.value(interimNumber, interimNumber);
}
