/*
 * Test support for the XML loader, in which the fixture's constructor and destructor both reset
 * the error trap and the import's program-wide globals so no test sees state left by another.
 * QueuedPrompts passes message boxes on to ui::msgBox and answers input boxes and date prompts
 * from queues the test fills, recording each title it is asked. load fills the request's file,
 * staging and error-log paths and runs XMLLoader. staged and loadErrors then read the staging and
 * log databases back as plain text rows.
 */
#include "loader_fixture.h"

#include <QFile>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlerrorlog.h"

namespace {

// Every global the load reads or sets goes back to its empty or false start value.
void resetImportState() {
    gXMLVersion.clear();
    gXMLIncomeAveraging = false;
    gXMLCountyName.clear();
    gXMLReportingStartDate = QDate();
    gXMLReportingEndDate = QDate();
    gXMLLoadRunning = false;
    gXMLReload = false;
}

// A Null is shown as "~" so it stays distinct from an empty string once values are joined, e.g.
// "Oak|~".
QString cell(const db::Value& v) { return v.isNull() ? QStringLiteral("~") : v.toString(); }

}  // namespace

int QueuedPrompts::msgBox(const QString& text, int style, const QString& title) {
    return ui::msgBox(text, style, title);
}

// The title is recorded before the queue is checked, so typedPrompts also lists a prompt the test
// did not script; that prompt fails the test and gets an empty answer.
QString QueuedPrompts::inputBox(const QString& /*prompt*/, const QString& title) {
    typedPrompts << title;
    if (inputs.empty()) {
        ADD_FAILURE() << "an input box that the test did not expect: " << title.toStdString();
        return {};
    }
    QString answer = inputs.front();
    inputs.pop_front();
    return answer;
}

// A queued std::nullopt stands for Cancel; an empty queue fails the test and also answers nullopt.
std::optional<QDate> QueuedPrompts::reportDate(const QString& /*caption*/, const QString& frameCaption,
                                               const QString& /*labelCaption*/) {
    typedPrompts << frameCaption;
    if (dates.empty()) {
        ADD_FAILURE() << "a date prompt that the test did not expect: " << frameCaption.toStdString();
        return std::nullopt;
    }
    std::optional<QDate> answer = dates.front();
    dates.pop_front();
    return answer;
}

LoaderTest::LoaderTest() {
    modZizeVedi::resetTrap();
    resetImportState();
}

// The leftover-answer checks run before the reset, so a script that queued more answers than the
// load used fails the test.
LoaderTest::~LoaderTest() {
    EXPECT_TRUE(prompts.inputs.empty()) << "input box answers left unused";
    EXPECT_TRUE(prompts.dates.empty()) << "date prompt answers left unused";
    modZizeVedi::resetTrap();
    resetImportState();
}

std::filesystem::path LoaderTest::vendorFile(const QByteArray& text, const QString& name) {
    const std::filesystem::path file = paths::join(paths::toPath(vendorFolder.path()), name);
    QFile out(paths::fromPath(file));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    return file;
}

// Only the file and the two database paths are overwritten, so any mode or names the test set on
// `request` beforehand are kept.
XMLLoadOutcome LoaderTest::load(const std::filesystem::path& file, const XMLLoadProgress& progress) {
    request.file = file;
    request.staging = stagingPath();
    request.errorLog = XMLErrorLog::defaultPath();
    return XMLLoader(request, prompts, progress).run();
}

QStringList LoaderTest::staged(const QString& sql) {
    db::Database db = db::Database::open(stagingPath());
    db::Recordset rs = db.openRecordset(sql);
    QStringList out;
    const QStringList names = rs.fieldNames();
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString& name : names) {
            values << cell(rs[name]);
        }
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

// With no log file, for instance because nothing was logged, the result is empty; ORDER BY rowid
// gives the rows in the order written.
QStringList LoaderTest::loadErrors() {
    std::error_code ec;
    if (!std::filesystem::exists(XMLErrorLog::defaultPath(), ec)) {
        return {};
    }
    db::Database db = db::Database::open(XMLErrorLog::defaultPath());
    QStringList out;
    for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT [ErrMsg] FROM [XMLError] ORDER BY rowid"));
         !rs.eof(); rs.moveNext()) {
        out << rs[QStringLiteral("ErrMsg")].toString();
    }
    return out;
}

// The given attributes go between PropertyName and VendorName, so a test can replace the default
// ProjectId or add other attributes.
QByteArray projectFile(const QByteArray& buildings, const QByteArray& projectAttributes) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<Project PropertyName=\"Oak Court\" " +
           projectAttributes +
           " VendorName=\"Acme\" CreateDate=\"2024-01-05\" ReportingStartDate=\"2023-01-01\" "
           "ReportingEndDate=\"2023-12-31\">\n<Buildings>\n" +
           buildings + "\n</Buildings>\n</Project>\n";
}
