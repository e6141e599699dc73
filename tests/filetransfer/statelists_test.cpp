// The start-up downloads of the state property lists and of the historical database, against a
// real FTP server on 127.0.0.1.
#include "filetransfer/statelists.h"

#include <QFile>

#include "filetransfer/statelistdownload.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "support/local_ftp_server.h"
#include "support/zip_builder.h"
#include "transfer_fixture.h"

namespace {

namespace fs = std::filesystem;
using statelist::Kind;

// The California list arrives as a zip archive, the RAZ list as a bare .dat file, both from the
// same server folder.
const QString kCARemote = QStringLiteral("Updates/!_PropsUpdate/CAProps.zip");
const QString kRAZRemote = QStringLiteral("Updates/!_PropsUpdate/RAZProps.dat");

class StateLists : public TransferTest {
protected:
    // Reads the list file of the given kind and returns its CTCACNumber values in sorted order, so
    // tests can compare whole lists.
    QStringList listed(Kind kind) {
        QStringList numbers;
        db::Database list = db::Database::open(statelist::listFile(kind), true);
        db::Recordset rs = list.openRecordset(
            QStringLiteral("SELECT [CTCACNumber] FROM [%1] ORDER BY 1").arg(statelist::listTableName(kind)));
        for (; !rs.eof(); rs.moveNext()) {
            numbers << rs.field(0).toString();
        }
        return numbers;
    }
    QByteArray programFile(const QString& name) { return folder.readFile(name); }
    // Nothing but the program's own files: no candidate left behind.
    QStringList leftovers() {
        QStringList names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            const QString name = paths::fromPath(entry.path().filename());
            if (name.contains(QStringLiteral(".received-")) || name.endsWith(QStringLiteral(".ldb"))) {
                names << name;
            }
        }
        return names;
    }

    LocalFtpServer server;
};

// A valid California archive has one entry, CAProps.dat, holding a CA-format list.
QByteArray caArchive(const QStringList& numbers) {
    return buildZip({{QStringLiteral("CAProps.dat"), stateListBytes(Kind::CA, numbers)}});
}

// A good archive replaces the list, shows no prompt, and is kept byte for byte as CAProps.zip.
TEST_F(StateLists, CaliforniaArchiveReplacesListAndIsKept) {
    useServer(server);
    caList({QStringLiteral("CA-2001-001")});
    const QByteArray archive = caArchive({QStringLiteral("CA-2016-123"), QStringLiteral("CA-2017-001")});
    server.writeFile(kCARemote, archive);
    mDownloadCAProps();
    EXPECT_TRUE(ui->prompts().empty());
    EXPECT_EQ(listed(Kind::CA), (QStringList{"CA-2016-123", "CA-2017-001"}));
    EXPECT_EQ(programFile(QStringLiteral("CAProps.zip")), archive);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// What the server offers and is refused: the list in use and the kept archive stay as they were.
struct RefusedArchive {
    const char* name;
    QByteArray (*archive)();
    const char* reason;
};

const RefusedArchive kRefusedArchives[] = {
    {"NotAZip", [] { return QByteArray("this is no archive"); }, "cannot be unpacked"},
    {"NoList",
     [] {
         return buildZip({{QStringLiteral("Other.dat"), QByteArray("x")}});
     },
     "holds no CAProps.dat"},
    {"ListNotADatabase",
     [] {
         return buildZip({{QStringLiteral("CAProps.dat"), QByteArray("plain text")}});
     },
     ""},
    {"ListOfTheOtherEdition",
     [] {
         // A well-formed list of the RAZ kind under the California name is refused for lacking the
         // California table.
         return buildZip({{QStringLiteral("CAProps.dat"), stateListBytes(Kind::RAZ, {})}});
     },
     "no table CAProps"},
    {"UnsafeName",
     [] {
         // The entry name climbs out of the target folder and is refused like an archive that
         // cannot be unpacked.
         return buildZip({{QStringLiteral("../CAProps.dat"), stateListBytes(Kind::CA, {})}});
     },
     "cannot be unpacked"},
};

class RefusedCaliforniaArchive : public StateLists, public ::testing::WithParamInterface<RefusedArchive> {};

TEST_P(RefusedCaliforniaArchive, KeepsTheListAndTheArchive) {
    useServer(server);
    const QByteArray kept = caArchive({QStringLiteral("CA-2001-001")});
    folder.writeFile(QStringLiteral("CAProps.zip"), kept);
    // The list in use holds a second row the kept archive lacks, so one row afterwards shows the
    // list was rebuilt from the kept archive.
    caList({QStringLiteral("CA-2001-001"), QStringLiteral("CA-2001-002")});  // with a row added here
    server.writeFile(kCARemote, GetParam().archive());
    ui->expectMsgBox(ui::vbOK, QString::fromLatin1(GetParam().reason), QStringLiteral("Download Error"));
    mDownloadCAProps();
    EXPECT_EQ(programFile(QStringLiteral("CAProps.zip")), kept);
    // As after any attempt, the kept archive is unpacked again.
    EXPECT_EQ(listed(Kind::CA), QStringList{"CA-2001-001"});
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// The lambda turns each case's name into the test-name suffix, e.g.
// Cases/RefusedCaliforniaArchive.KeepsTheListAndTheArchive/NotAZip.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedCaliforniaArchive, ::testing::ValuesIn(kRefusedArchives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateLists, CaliforniaArchiveUnpacksOnlyTheList) {
    useServer(server);
    // Besides the list the archive holds a settings file that would change CA_MODE and a file with
    // executable permissions (0100755); neither may be written.
    server.writeFile(kCARemote,
                     buildZip({{QStringLiteral("CAProps.dat"), stateListBytes(Kind::CA, {"CA-2016-123"})},
                               {QStringLiteral("Quarnelis.ini"), QByteArray("[Parameters]\r\nCA_MODE=X\r\n")},
                               {QStringLiteral("Dovrekin"), QByteArray("#!/bin/sh\n"), 0100755}}));
    setting(QStringLiteral("Parameters"), QStringLiteral("CA_MODE"), QStringLiteral("True"));
    mDownloadCAProps();
    EXPECT_EQ(listed(Kind::CA), QStringList{"CA-2016-123"});
    EXPECT_EQ(readSetting(QStringLiteral("Parameters"), QStringLiteral("CA_MODE")), "True");
    EXPECT_FALSE(fs::exists(folder.file(QStringLiteral("Dovrekin"))));
}

// The server has no archive, so two boxes follow: the download error, then one carrying the FTP
// failure with reply 550.
TEST_F(StateLists, CaliforniaDownloadFailureIsToldAndTheKeptArchiveRestoresTheList) {
    useServer(server);  // the server holds no archive
    folder.writeFile(QStringLiteral("CAProps.zip"), caArchive({QStringLiteral("CA-2001-001")}));
    caList({QStringLiteral("CA-2001-001"), QStringLiteral("CA-2009-009")});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("could not be downloaded"), QStringLiteral("Download Error"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Line# 112: DOWNLOAD Failed [No such file or directory.  (550)"));
    mDownloadCAProps();
    // The kept archive restores the list, dropping the extra row added locally.
    EXPECT_EQ(listed(Kind::CA), QStringList{"CA-2001-001"});
    // No message shown may contain the server's password.
    for (const QString& text : ui->messageTexts()) {
        EXPECT_FALSE(text.contains(server.password())) << text.toStdString();
    }
}

// No connection (a dead server, a refused login) is not told; the kept archive, when there is
// one, restores the list, else the list stays as it was.
TEST_F(StateLists, CaliforniaWithoutConnectionSaysNothing) {
    for (const bool refusedLogin : {false, true}) {
        SCOPED_TRACE(refusedLogin);
        if (refusedLogin) {
            useServer(server);
            // The list download uses its own ListPassword setting, separate from the upload's
            // Password.
            setting(QStringLiteral("FTPConfig"), QStringLiteral("ListPassword"), QStringLiteral("wrong"));
        } else {
            useDeadServer();
        }
        // First half of each pass: without a kept archive the list stays as it was; the archive
        // written next then restores it.
        fs::remove(folder.file(QStringLiteral("CAProps.zip")));
        caList({QStringLiteral("CA-2001-001")});
        mDownloadCAProps();
        EXPECT_EQ(listed(Kind::CA), QStringList{"CA-2001-001"});
        folder.writeFile(QStringLiteral("CAProps.zip"), caArchive({QStringLiteral("CA-2020-020")}));
        mDownloadCAProps();
        EXPECT_EQ(listed(Kind::CA), QStringList{"CA-2020-020"});
    }
    // Across both passes and all four downloads, not a single prompt is shown.
    EXPECT_TRUE(ui->prompts().empty());
}

// A valid RAZ list replaces the one in use; a CA-format list offered as RAZ is refused with a box
// and the earlier RAZ list stays.
TEST_F(StateLists, RAZListReplacedOnlyWhenItChecksOut) {
    useServer(server);
    razList({QStringLiteral("HI-0001-001")});
    server.writeFile(kRAZRemote, stateListBytes(Kind::RAZ, {QStringLiteral("HI-1999-123")}));
    mDownloadRAZProps();
    EXPECT_TRUE(ui->prompts().empty());
    EXPECT_EQ(listed(Kind::RAZ), QStringList{"HI-1999-123"});

    server.writeFile(kRAZRemote, stateListBytes(Kind::CA, {QStringLiteral("CA-2016-123")}));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("HUD property list received from the Veltrane server cannot be used"),
                     QStringLiteral("Download Error"));
    mDownloadRAZProps();
    EXPECT_EQ(listed(Kind::RAZ), QStringList{"HI-1999-123"});
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// The error text depends on whether a local list exists yet, and a dead server adds no prompt, so
// the count stays at the two boxes shown.
TEST_F(StateLists, RAZDownloadFailureIsToldOnceAndNoConnectionNotAtAll) {
    useServer(server);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("There is no list on this computer yet"),
                     QStringLiteral("Download Error"));
    mDownloadRAZProps();
    razList({QStringLiteral("HI-0001-001")});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("HUD property list could not be downloaded"),
                     QStringLiteral("Download Error"));
    mDownloadRAZProps();
    EXPECT_TRUE(ui->messageTexts().last().contains("The list already on this computer is used"));
    useDeadServer();
    mDownloadRAZProps();
    EXPECT_EQ(ui->prompts().size(), 2u);
    EXPECT_EQ(listed(Kind::RAZ), QStringList{"HI-0001-001"});
}

// The historical file is saved under !!_HistoricalDB and then deleted on the server; a second call
// finds nothing and reports that the file stays on the server, leaving the local copy untouched.
TEST_F(StateLists, HistoricalDatabaseIsFetchedThenRemovedFromTheServer) {
    useServer(server);
    const QString remote = QStringLiteral("!_TechSupport/!_SendHistorical/HistoricaDB.dat");
    server.writeFile(remote, QByteArray("history"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Historical database download complete."));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("TRUE"));
    mDownloadRequestedCAProps();
    EXPECT_EQ(programFile(QStringLiteral("!!_HistoricalDB/HistoricaDB.dat")), QByteArray("history"));
    EXPECT_FALSE(server.exists(remote));

    ui->expectMsgBox(ui::vbOK, QStringLiteral("stays on the server"), QStringLiteral("Download Error"));
    mDownloadRequestedCAProps();
    EXPECT_EQ(programFile(QStringLiteral("!!_HistoricalDB/HistoricaDB.dat")), QByteArray("history"));
}

}  // namespace
