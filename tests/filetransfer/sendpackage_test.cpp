// The send package: its name, its content, the system-information file and machine row, the
// uncompressed fall-back, the archive of what was sent, and the clean-up.
#include "filetransfer/sendpackage.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/globals.h"
#include "common/settings.h"
#include "filetransfer/frmFTP.h"
#include "filetransfer/statelists.h"
#include "filetransfer/transferlog.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"
#include "support/fixed_clock.h"
#include "support/local_ftp_server.h"
#include "transfer_fixture.h"

namespace {

namespace fs = std::filesystem;

// The one preparation time used for every package name and system-information file below.
const QDateTime kPrepared(QDate(2025, 8, 26), QTime(15, 4, 5));

TEST(PackageName, NamesTheFirstPropertyTheStateAndTheTime) {
    struct Case {
        const char* first;
        bool one;
        bool xml;
        QDateTime at;
        const char* name;
    };
    // A false "one" adds "and others", and xml adds "[XML]". 15:04:05 becomes "03-04-05 PM" and
    // 00:30 becomes "12-30-00 AM". "  Oak " loses its leading spaces but keeps the trailing one,
    // which gives "Oak  {".
    const Case cases[] = {
        {"Alder Court", false, true, kPrepared, "Alder Court {[CA] and others Sent- 08-26-25, 03-04-05 PM}[XML]"},
        {"Alder Court", true, false, kPrepared, "Alder Court {[CA] Sent- 08-26-25, 03-04-05 PM}"},
        {"  Oak ", true, false, QDateTime(QDate(2026, 1, 2), QTime(0, 30, 0)),
         "Oak  {[CA] Sent- 01-02-26, 12-30-00 AM}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sendpackage::packageName(QString::fromLatin1(c.first), QStringLiteral("CA"), c.one, c.at, c.xml),
                  QString::fromLatin1(c.name));
    }
}

TEST(PackageName, RefusesNamesAFileNameCannotCarry) {
    // Commas, parentheses and spaces pass; a slash, colon, brace, tab or newline is refused.
    EXPECT_FALSE(sendpackage::nameRefusal(QStringLiteral("Oak Court (Phase 2), Fresno")).has_value());
    for (const char* name : {"Oak/Elm", "Oak: Phase 2", "Oak {2}", "Oak\tCourt", "Oak\nCourt"}) {
        EXPECT_TRUE(sendpackage::nameRefusal(QString::fromLatin1(name)).has_value()) << name;
    }
}

TEST(PackageName, TheInstallationIdentifierIsStableAndTellsNothing) {
    const QString id = sendpackage::installationIdentifier();
    EXPECT_EQ(id, sendpackage::installationIdentifier());
    // The identifier is 36 characters, has no dashes and holds exactly four 'x', and two calls
    // give the same value.
    EXPECT_EQ(id.size(), 36);
    EXPECT_FALSE(id.contains(QLatin1Char('-')));
    EXPECT_EQ(id.count(QLatin1Char('x')), 4);
}

QStringList zipListing(const QByteArray& archive) {
    QStringList names;
    // Gathers entry names in archive order. Returning true from the callback keeps the walk going.
    zipfiles::forEachEntry(archive, [&](const zipfiles::Entry& entry) {
        names << entry.name;
        return true;
    });
    return names;
}

// Returns the data of the last entry with that name, or an empty array when there is none.
QByteArray zipEntry(const QByteArray& archive, const QString& name) {
    QByteArray data;
    zipfiles::forEachEntry(archive, [&](const zipfiles::Entry& entry) {
        if (entry.name == name) {
            data = entry.data;
        }
        return true;
    });
    return data;
}

class SendPackage : public TransferTest {
public:
    SendPackage() {
        // Kept in an optional so a test can replace the fixed time with a later one.
        clock.emplace(kPrepared);
        useServer(server);
        gState = QStringLiteral("TX");
        gScreenFullWidth = QStringLiteral("1600");
        // Birch is made before Alder, yet the package name below starts with Alder Court.
        completeProperty(QStringLiteral("Birch Row"), QStringLiteral("TX-2"), QStringLiteral("TX"));
        completeProperty(QStringLiteral("Alder Court"), QStringLiteral("TX-1"), QStringLiteral("TX"));
        // A waiting XML file is what gives the package its "[XML]" suffix and its vendor one.xml
        // entry.
        folder.writeFile(QStringLiteral("Uploaded/XMLFiles/vendor one.xml"), QByteArray("<Project/>"));
    }
    // The send window: Send (answering its messages), then Done.
    void sendInTheWindow(bool expectSuccess, const QString& fileBox) {
        // The messages are queued inside the dialog, just before Upload is clicked, so they match
        // the messages the upload raises. A successful send also brings one more modal, which the
        // script rejects.
        ui->expectModal(ScriptedUi::shown([=, this](QDialog& d) {
            EXPECT_EQ(d.findChild<QPlainTextEdit*>("txtFileToSend")->toPlainText(), fileBox);
            if (expectSuccess) {
                ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Transfer Successful"));
                ui->expectModal(ScriptedUi::rejecting());
            } else {
                ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("File Submission Not Complete"));
            }
            d.findChild<QPushButton*>("cmdUpload")->click();
            d.findChild<QPushButton*>("cmdDone")->click();
        }));
    }
    // Every path under Uploaded, relative to it and sorted, so folders and their files can be
    // compared as one list.
    QStringList uploadedFolder() {
        QStringList names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.file("Uploaded"))) {
            names << paths::fromPath(fs::relative(entry.path(), folder.file("Uploaded")));
        }
        names.sort();
        return names;
    }

    std::optional<FixedClock> clock;
    LocalFtpServer server;
    const QString name = QStringLiteral("Alder Court {[TX] and others Sent- 08-26-25, 03-04-05 PM}[XML]");
    // The installation identifier and the preparation date set the name of the system-information
    // file.
    const QString sysFile = QStringLiteral("Sys-[") + sendpackage::installationIdentifier() + "]{08-26-25}.dat";
};

TEST_F(SendPackage, TheZipHoldsTheCopyTheSystemInformationAndTheXMLFiles) {
    const QByteArray reportBefore = reportBytes();
    sendInTheWindow(true, QStringLiteral("Oak Court.raz"));
    mTransferToVeltrane();
    const QByteArray sent = server.readFile(name + ".zip");
    ASSERT_FALSE(sent.isEmpty());
    // The archive holds the report copy renamed after the package, the system-information file and
    // the XML file, in that order. The copy matches the report byte for byte.
    EXPECT_EQ(zipListing(sent), (QStringList{name + ".raz", sysFile, "vendor one.xml"}));
    EXPECT_TRUE(zipEntry(sent, name + ".raz") == reportBefore);
    // The system-information file is the log with this machine's row.
    ASSERT_TRUE(fs::exists(folder.file(sysFile)));
    db::Database sys = db::Database::open(folder.file(sysFile), true);
    EXPECT_EQ(sys.scalar(QStringLiteral("SELECT COUNT(*) FROM [SysParameters]")).toInt(), 1);
    EXPECT_EQ(gTransferFolder, name);
    EXPECT_EQ(gTransferExt, ".zip");
    // What was sent is archived; the working files and the XML files are gone.
    EXPECT_EQ(uploadedFolder(), (QStringList{"UploadedFiles.zip", "XMLFiles"}));
    QFile archive(paths::fromPath(folder.file("Uploaded/UploadedFiles.zip")));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(zipListing(archive.readAll()), QStringList{name + ".zip"});
}

TEST_F(SendPackage, ASecondSendAddsToTheArchiveAndRewritesTheMachineRow) {
    sendInTheWindow(true, QStringLiteral("Oak Court.raz"));
    mTransferToVeltrane();
    clock.reset();
    // One minute later the package gets a different name, so the archive gains a second entry
    // instead of replacing the first.
    clock.emplace(kPrepared.addSecs(60));
    sendInTheWindow(true, QStringLiteral("Oak Court.raz"));
    mTransferToVeltrane();
    QFile archive(paths::fromPath(folder.file("Uploaded/UploadedFiles.zip")));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(zipListing(archive.readAll()).size(), 2);
    db::Database log = transferlog::openTransferLog();
    // After two sends the log still has one SysParameters row, so the machine row is rewritten
    // each time instead of added.
    EXPECT_EQ(log.scalar(QStringLiteral("SELECT COUNT(*) FROM [SysParameters]")).toInt(), 1);
}

TEST_F(SendPackage, AFailedSendArchivesNothingAndKeepsTheXMLFilesForTheNextSend) {
    // A wrong password makes the upload fail. The settings are read again so the send uses it.
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Password"), QStringLiteral("wrong"));
    readFTPSettings();
    ui->expectModal(ScriptedUi::shown([this](QDialog& d) {
        ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("A Failure to Communicate"));
        d.findChild<QPushButton*>("cmdUpload")->click();
        d.findChild<QPushButton*>("cmdDone")->click();
    }));
    mTransferToVeltrane();
    EXPECT_FALSE(gTransferOK);
    // After a failed send no archive is made and the XML file stays for the next send.
    EXPECT_EQ(uploadedFolder(), (QStringList{"XMLFiles", "XMLFiles/vendor one.xml"}));
}

TEST_F(SendPackage, WhenZippingFailsTheCopyGoesUncompressedAndIsLogged) {
    gIsMonitor = true;
    const QString plain = QStringLiteral("Alder Court {[TX] and others Sent- 08-26-25, 03-04-05 PM}[XML]");
    // A folder with content sits at the path the zip would take, so compressing fails.
    fs::create_directories(folder.file("Uploaded/" + plain + ".zip/in the way"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("The file will still be sent"),
                     QStringLiteral("File Compression Failed"));
    sendInTheWindow(true, QStringLiteral("Oak Court.mdb"));
    mTransferToVeltrane();
    // The copy is sent uncompressed with the report's own extension, and the failure is logged as
    // "PSI Failure" with only a date.
    EXPECT_EQ(gTransferExt, ".mdb");
    EXPECT_TRUE(server.exists(plain + ".mdb"));
    db::Database log = transferlog::openTransferLog();
    db::Recordset row = log.openRecordset(QStringLiteral("SELECT * FROM [TransferLog] WHERE [Status] = 'PSI Failure'"));
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.field(QStringLiteral("DateSent")).toString(), "2025-08-26");
    EXPECT_EQ(row.field(QStringLiteral("OrigFileName")).toString(), "Oak Court.mdb");
    EXPECT_EQ(row.field(QStringLiteral("NewFileName")).toString(), plain);
    EXPECT_EQ(row.field(QStringLiteral("FailureMsg")).toString(),
              "File compression failed. File was sent uncompressed.");
}

TEST_F(SendPackage, APropertyNameNoFileNameCanCarryStopsBeforeAnythingIsMade) {
    execute(QStringLiteral("UPDATE [Property] SET [PropName] = 'Alder/Court' WHERE [PropName] = 'Alder Court'"));
    // The slash in the name is refused with a message naming it, before any package file is made
    // or anything reaches the server.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("FORWARD SLASH"), QStringLiteral("Processing Failed"));
    mTransferToVeltrane();
    EXPECT_EQ(uploadedFolder(), (QStringList{"XMLFiles", "XMLFiles/vendor one.xml"}));
    EXPECT_FALSE(fs::exists(server.root() / "zCA_HUDFiles"));
}

}  // namespace
