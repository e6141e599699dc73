// The FTP client against a real FTP server on 127.0.0.1.
#include "platform/ftp/ftpclient.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/paths.h"
#include "support/local_ftp_server.h"
#include "support/temp_program_folder.h"

namespace {

// SetUpTestSuite builds one LocalFtpServer that every test of the suite shares. Each test gets a
// fresh TempProgramFolder and a client that takes that server's settings.
class FtpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new LocalFtpServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // If the shared server did not start, the test stops here, before any settings are copied.
        ASSERT_TRUE(server->running());
        client.settings = server->settings();
    }

    QByteArray readLocal(const QString& name) const { return folder.readFile(name); }

    static LocalFtpServer* server;
    TempProgramFolder folder;
    ftp::FtpClient client;
};

LocalFtpServer* FtpClientTest::server = nullptr;

struct NameCase {
    const char* remoteFolder;
    const char* name;
    bool passive;
};

// Gives each parameter a readable name in failure output, for example "plain/file.zip passive".
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.remoteFolder << "/" << c.name << (c.passive ? " passive" : " active");
}

class FtpNames : public FtpClientTest, public ::testing::WithParamInterface<NameCase> {};

// Names with blanks, brackets, commas, quotes, '!', '#' and '%' must pass unchanged through
// upload, download and delete. The contents include the name, so files mixed up between cases
// would show.
TEST_P(FtpNames, UploadDownloadAndDeleteKeepTheNameWhole) {
    const NameCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    const QString remote = QStringLiteral("/%1/%2").arg(QString::fromUtf8(c.remoteFolder), name);
    // Writing a .keep file makes the server hold the folder, because the client never creates
    // folders here.
    server->writeFile(QString::fromUtf8(c.remoteFolder) + QStringLiteral("/.keep"), {});
    client.settings.Passive = c.passive;
    const QByteArray contents = "contents of " + name.toUtf8();
    ASSERT_TRUE(client.Connect()) << client.ErrorText().toStdString();

    // Upload sends LocalPath to RemotePath. Download then reuses the same RemotePath, with
    // down.bin as its target.
    client.LocalPath = folder.writeFile(QStringLiteral("up.bin"), contents);
    client.RemotePath = remote;
    ASSERT_TRUE(client.Upload()) << client.ErrorText().toStdString();
    EXPECT_EQ(server->readFile(remote), contents);

    client.LocalPath = folder.file(QStringLiteral("down.bin"));
    ASSERT_TRUE(client.Download()) << client.ErrorText().toStdString();
    EXPECT_EQ(readLocal(QStringLiteral("down.bin")), contents);

    ASSERT_TRUE(client.DeleteFile(remote)) << client.ErrorText().toStdString();
    EXPECT_FALSE(server->exists(remote));
    EXPECT_TRUE(client.Disconnect());
}

// Three cases run in passive mode and two in active mode, covering folder names that hold blanks
// or start with "!_".
INSTANTIATE_TEST_SUITE_P(Names, FtpNames,
                         ::testing::Values(NameCase{"plain", "file.zip", true},
                                           NameCase{"with blanks", "Error Log [12-11-26, 03-04-05 PM].dat", true},
                                           NameCase{"!_TechSupport", "Ann O'Neil [1-2-3, 4].dat", true},
                                           NameCase{"!_PropsUpdate", "a,b!(c) #1%.dat", false},
                                           NameCase{"active mode", "ErrorLog[12-11-26, 03-04-05 PM].dat", false}));

// 530 is the server's FTP reply to a refused login. ErrorInfo carries the server's reply and
// ErrorText ends with "(530)", while neither the password nor the user name may appear in the
// text.
TEST_F(FtpClientTest, RefusedLoginGivesTheServersReplyAndNeverTheAccount) {
    client.settings.Password = QStringLiteral("wrong-Pw-123");
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.ErrorNumber(), 530);
    EXPECT_FALSE(client.ErrorInfo().isEmpty());
    EXPECT_TRUE(client.ErrorText().endsWith(QStringLiteral("(530)"))) << client.ErrorText().toStdString();
    EXPECT_FALSE(client.ErrorText().contains(QStringLiteral("wrong-Pw-123")));
    EXPECT_FALSE(client.ErrorText().contains(server->user()));
}

// closedPort gives a port where nothing listens, and even with RedoTimes 3 the client ends with
// error 7. A server name that carries a user, a password and a path is refused with error 3.
TEST_F(FtpClientTest, ClosedPortAndBadServerNameFailOnThisSide) {
    client.settings.Port = LocalFtpServer::closedPort();
    client.settings.RedoTimes = 3;
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.ErrorNumber(), 7) << client.ErrorText().toStdString();
    EXPECT_FALSE(client.ErrorText().contains(server->password()));

    client.settings.ServerName = QStringLiteral("user:pw@evil.example/x");
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.ErrorNumber(), 3);
}

// The missing remote file gets reply 550. The old UpdateTEMP.ini must keep its text, and the
// folder must hold exactly one entry, so no temporary download file is left behind.
TEST_F(FtpClientTest, FailedDownloadLeavesTheLocalFileAsItWas) {
    ASSERT_TRUE(client.Connect());
    client.LocalPath = folder.writeFile(QStringLiteral("UpdateTEMP.ini"), "old description");
    client.RemotePath = QStringLiteral("/Updates/CA/missing.ini");
    EXPECT_FALSE(client.Download());
    EXPECT_EQ(client.ErrorNumber(), 550);
    EXPECT_EQ(readLocal(QStringLiteral("UpdateTEMP.ini")), QByteArray("old description"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file left";
}

// With RemotePath empty, Upload uses the local file's name in the current remote folder, so
// "Report 2025.zip" lands in zCA_HUDFiles. After the failed change to /NoSuchFolder, the upload
// fails with 550. The absolute delete also gets 550, since the file was already deleted.
TEST_F(FtpClientTest, RelativeNamesStartAtTheCurrentFolder) {
    server->writeFile(QStringLiteral("zCA_HUDFiles/.keep"), {});
    ASSERT_TRUE(client.Connect());
    EXPECT_TRUE(client.SetCurrentDirectory(QStringLiteral("/zCA_HUDFiles")));
    client.LocalPath = folder.writeFile(QStringLiteral("Report 2025.zip"), "package");
    client.RemotePath.clear();
    ASSERT_TRUE(client.Upload()) << client.ErrorText().toStdString();
    EXPECT_EQ(server->readFile(QStringLiteral("zCA_HUDFiles/Report 2025.zip")), QByteArray("package"));
    EXPECT_TRUE(client.DeleteFile(QStringLiteral("Report 2025.zip"))) << client.ErrorText().toStdString();

    EXPECT_FALSE(client.SetCurrentDirectory(QStringLiteral("/NoSuchFolder")));
    EXPECT_FALSE(client.Upload()) << "a missing folder is not replaced by another";
    EXPECT_EQ(client.ErrorNumber(), 550);
    EXPECT_FALSE(client.DeleteFile(QStringLiteral("/zCA_HUDFiles/Report 2025.zip")));
    EXPECT_EQ(client.ErrorNumber(), 550);
}

// A name holding CR LF would split into a second command, so it is refused with error 3 before
// sending. A missing local file fails the upload with error 26 and creates nothing on the server.
TEST_F(FtpClientTest, NamesThatNoCommandCanCarryAndUnreadableFilesAreRefusedBeforeSending) {
    ASSERT_TRUE(client.Connect());
    EXPECT_FALSE(client.DeleteFile(QStringLiteral("x\r\nDELE other")));
    EXPECT_EQ(client.ErrorNumber(), 3);
    client.LocalPath = folder.file(QStringLiteral("missing.zip"));
    client.RemotePath = QStringLiteral("/x.zip");
    EXPECT_FALSE(client.Upload());
    EXPECT_EQ(client.ErrorNumber(), 26);
    EXPECT_FALSE(server->exists(QStringLiteral("x.zip")));
}

// A server that moves 64 KB a second, so that a Cancel arrives while bytes are on the way.
class FtpCancel : public ::testing::TestWithParam<bool> {};

// Runs once per direction. 4 << 20 is 4194304 bytes, which takes about 64 seconds at 64 KB a
// second, so the Abort in the first progress call lands mid-transfer. The test expects error 42,
// Percent below 100, the earlier local file kept on download, and a later download on the same
// client that succeeds.
TEST_P(FtpCancel, CancelDuringAThrottledTransferStopsItAndKeepsTheLocalFile) {
    const bool upload = GetParam();
    LocalFtpServer slow(64 * 1024);
    ASSERT_TRUE(slow.running());
    TempProgramFolder folder;
    const QByteArray big(4 << 20, 'x');
    slow.writeFile(QStringLiteral("Updates/big.zip"), big);
    ftp::FtpClient client;
    client.settings = slow.settings();
    int calls = 0;
    client.OnTransfer = [&](int percent) {
        ++calls;
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
        client.Abort();  // as a Cancel button handled while the transfer lets events run
    };
    ASSERT_TRUE(client.Connect());
    client.RemotePath = upload ? QStringLiteral("/Updates/sent.zip") : QStringLiteral("/Updates/big.zip");
    client.LocalPath = upload ? folder.writeFile(QStringLiteral("sent.zip"), big)
                              : folder.writeFile(QStringLiteral("big.zip"), "the earlier file");
    EXPECT_FALSE(upload ? client.Upload() : client.Download());
    EXPECT_EQ(client.ErrorNumber(), 42) << client.ErrorText().toStdString();
    EXPECT_GE(calls, 1);
    EXPECT_LT(client.Percent(), 100);
    if (!upload) {
        EXPECT_EQ(folder.readFile(QStringLiteral("big.zip")), QByteArray("the earlier file"));
    }

    // The next transfer starts afresh.
    client.OnTransfer = nullptr;
    client.RemotePath = QStringLiteral("/Updates/small.ini");
    slow.writeFile(QStringLiteral("Updates/small.ini"), "[Update]");
    client.LocalPath = folder.file(QStringLiteral("small.ini"));
    EXPECT_TRUE(client.Download()) << client.ErrorText().toStdString();
}

// The name generator gives the two instances the suffixes "Download" and "Upload".
INSTANTIATE_TEST_SUITE_P(Directions, FtpCancel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Upload" : "Download"; });

}  // namespace
