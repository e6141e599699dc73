/*
 * Records load problems as rows of the [XMLError] table, written through a StagingWriter. Every
 * row carries the vendor file's folder and name given at construction, plus the message and
 * today's date.
 */
#include "xmlimport/xmlerrorlog.h"

#include "errortrap/modZizeVedi_logtables.h"
#include "platform/clock.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/stagingwriter.h"

namespace {
// Both the folder and the message are cut to this many characters; the file name is stored as
// given.
constexpr int kErrMsgWidth = 254;
}

// db_ is opened before writer_ is built on it, which holds because db_ is declared first.
XMLErrorLog::XMLErrorLog(const std::filesystem::path& logDatabase, const QString& folder, const QString& fileName)
    : db_(modZizeVedi::openLogDatabase(logDatabase, {xmlstaging::xmlErrorTable()})),
      writer_(std::make_unique<xmlstaging::StagingWriter>(db_, std::vector<db::TableDef>{xmlstaging::xmlErrorTable()})),
      folder_(folder.left(kErrMsgWidth)),
      fileName_(fileName) {}

XMLErrorLog::~XMLErrorLog() = default;

void XMLErrorLog::add(const QString& message) {
    auto row = writer_->row(QStringLiteral("XMLError"));
    row.set(QStringLiteral("XMLFilePath"), folder_)
        .set(QStringLiteral("XMLFileName"), fileName_)
        .set(QStringLiteral("ErrMsg"), message.left(kErrMsgWidth))
        .set(QStringLiteral("Date"), appclock::today());
    writer_->insert(row);
}

std::filesystem::path XMLErrorLog::defaultPath() { return modZizeVedi::systemLogPath(); }
