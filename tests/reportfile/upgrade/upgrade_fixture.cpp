/*
 * Runs the report-file upgrade routines against files in a temporary reports folder, then reads
 * the results back for the tests' checks. The constructor resets the error trap, gAnnounceMode and
 * gDBRefused, then copies the template into the program folder as Quarnelis.dat. The destructor
 * removes the replace operation and announce handler a test may have installed. Each upgrade
 * method turns the folder, file name and version into QStrings and hands them, with the recording
 * view, to that version's routine. The read helpers open their own connection on each call, so
 * they see whatever the upgrade left in the file.
 */
#include "upgrade_fixture.h"

#include <QFile>

#include "common/announce_hook.h"
#include "common/dbversion.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"
#include "reportfile/upgrade3.h"
#include "reportfile/upgrade3_0.h"
#include "reportfile/upgrade4.h"
#include "reportfile/upgrade4_1.h"
#include "reportfile/upgradefiles.h"
#include "support/report_template.h"

namespace {

// The routines take non-const QString references, and temporaries cannot bind to those, so the
// arguments are first turned into named locals.
void upgrade(const std::filesystem::path& folder, const char* name, const char* version,
             void (*routine)(QString&, QString&, QString&, MaintenanceView&), MaintenanceView& view) {
    QString path = paths::fromPath(folder);
    QString fileName = QString::fromLatin1(name);
    QString from = QString::fromLatin1(version);
    routine(path, fileName, from, view);
}

}  // namespace

// Globals a previous test may have left behind are cleared before anything runs. Checks such as
// expectTakenUpWithoutUpgrade's EXPECT_FALSE(gDBRefused) therefore start from false.
UpgradeTest::UpgradeTest() {
    modZizeVedi::resetTrap();
    gAnnounceMode.clear();
    gDBRefused = false;
    folder.copyIn(templateReportFile(), QStringLiteral("Quarnelis.dat"));
}

// Empty callbacks replace whatever a test installed. expectTakenUpWithoutUpgrade installs a
// handler that captures a local by reference, and that handler would otherwise outlive the local.
UpgradeTest::~UpgradeTest() {
    upgradefiles::setReplaceOperation({});
    setAnnounceHandler({});
    modZizeVedi::resetTrap();
}

// The backup archive sits under the program folder, not under the reports folder that the upgrades
// work on.
std::filesystem::path UpgradeTest::backupArchive() const { return folder.file("DB_BACK/BUP_Archive.arc"); }

void UpgradeTest::upgrade400(const char* name) { upgrade(reports(), name, "4.0.0", mUpdateDB_4, view); }

void UpgradeTest::upgrade411(const char* name) { upgrade(reports(), name, "4.1.1", mUpdateDB_4_1, view); }

// The version text is passed through unchanged, so one routine serves each 3.5 version listed in
// the header.
void UpgradeTest::upgrade35(const char* name, const char* version) {
    upgrade(reports(), name, version, mUpdateDB_3, view);
}

// Unlike the other upgrade helpers, this one returns whatever mUpdateDB_3_0 returns, so a test can
// check it.
bool UpgradeTest::upgrade350(const char* name) {
    QString path = paths::fromPath(reports());
    QString fileName = QString::fromLatin1(name);
    QString from = QStringLiteral("3.5.0");
    return mUpdateDB_3_0(path, fileName, from, view);
}

// baseName is placed inside the quotes of the notice text. For example, "Oak" gives "The 'Oak'
// report file needs to be updated ...".
void UpgradeTest::expectNotice(const char* baseName) {
    ui->expectMsgBox(ui::vbOK,
                     QStringLiteral("The '%1' report file needs to be updated to accomodate changes to the database.")
                         .arg(QLatin1String(baseName)),
                     "Routine File Maintenance");
}

// Only the last message shown is searched, so this must run after the upgrade's final message.
// Each phrase only has to appear somewhere in that text, and a failure prints the missing phrase
// and the whole message.
void UpgradeTest::expectSixKindsToldLeftOut() {
    const QString told = ui->messageTexts().last();
    for (const char* kind : {"1 Buildings row: a row with the same key was already copied",
                             "1 Buildings row: the row it belongs to is not in the file",
                             "1 Units row: the row it belongs to is not in the file",
                             "1 UnitEvents row: a row with the same key was already copied",
                             "1 UnitEvents row: the row it belongs to is not in the file",
                             "1 Member row: a row with the same key was already copied"}) {
        EXPECT_TRUE(told.contains(QLatin1String(kind))) << kind << "\n" << told.toStdString();
    }
}

// Sets the path and name globals that gDB_GetVersion reads, then runs it with a handler that
// records any announce. The check passes only if nothing was announced and the file was not
// refused.
void UpgradeTest::expectTakenUpWithoutUpgrade(const char* name) {
    bool dialogShown = false;
    setAnnounceHandler([&] { dialogShown = true; });
    gUpgradeDBPath = paths::fromPath(reports());
    gUpgradeFileName = QString::fromLatin1(name);
    gDB_GetVersion();
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(gDBRefused);
}

// Gives an empty QByteArray when the file cannot be opened, instead of failing.
QByteArray UpgradeTest::bytes(const std::filesystem::path& path) {
    QFile file(paths::fromPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

db::Value UpgradeTest::value(const std::filesystem::path& report, const QString& sql, const db::Params& params) {
    db::Database db = db::Database::open(report, true);
    return db.scalar(sql, params);
}

// For example, count(r, "Units", "[PropNumber] = ?", {3}) runs SELECT COUNT(*) FROM [Units] WHERE
// [PropNumber] = ?. The table name is bracketed, the where text is pasted in as given, and an
// empty where drops the clause.
qint64 UpgradeTest::count(const std::filesystem::path& report, const QString& table, const QString& where,
                          const db::Params& params) {
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table) +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return value(report, sql, params).toLongLong();
}

// Each row becomes its fields joined by '|' in the recordset's field order. Null is written as
// <null> so it differs from an empty string; for example, a row 1, Null, "A" gives "1|<null>|A".
QStringList UpgradeTest::rows(const std::filesystem::path& report, const QString& sql, const db::Params& params) {
    db::Database db = db::Database::open(report, true);
    db::Recordset rs = db.openRecordset(sql, params);
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString& field : rs.fieldNames()) {
            values << (rs[field].isNull() ? QStringLiteral("<null>") : rs[field].toString());
        }
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

// Names are collected in the order forEachEntry gives them, and the callback returns true for
// every entry.
QStringList UpgradeTest::archiveEntries() const {
    QStringList names;
    zipfiles::forEachEntry(bytes(backupArchive()), [&](const zipfiles::Entry& entry) {
        names << entry.name;
        return true;
    });
    return names;
}
