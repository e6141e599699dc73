// The update check's downloads against a real FTP server: the description and the package, each
// trusted only with a valid signature, and the package unpacked only when it is safe.
#include "updateclient/updatefetch.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatepackage.h"
#include "platform/paths.h"
#include "support/local_ftp_server.h"
#include "support/temp_program_folder.h"
#include "support/test_signing_key.h"
#include "support/zip_builder.h"
#include "test_config.h"

namespace {

namespace fs = std::filesystem;

// The smallest description the fetch accepts, with CRLF line ends. Its Number 13 is read back
// through gReadIni.
const QByteArray kDescription("[Update]\r\nNumber=13\r\nVersion=5.0.1\r\nSubject=Fixes\r\n");

// One FTP server serves the whole suite. Each test gets its own program folder, signing key and
// connected client, and everything a test puts on the server is removed in TearDown.
class UpdateFetchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new LocalFtpServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // Installs the test key's public half so its signatures verify, and selects the CA edition,
    // whose remote paths the tests use. Connecting here means every test starts with a live
    // session.
    void SetUp() override {
        ASSERT_TRUE(server->running());
        setUpdatePublicKeyForTests(key.publicKey());
        gCAMode = true;
        client.settings = server->settings();
        ASSERT_TRUE(client.Connect());
    }
    // Restores the built-in key and the RAZ edition. It removes the server's Updates tree without
    // throwing if it is missing, since the server outlives each test.
    void TearDown() override {
        setUpdatePublicKeyForTests({});
        gCAMode = false;
        std::error_code ec;
        fs::remove_all(server->root() / "Updates", ec);
    }

    // Puts `contents` on the server under `remote`, with a signature made by `signer` unless null.
    void offer(const QString& remote, const QByteArray& contents, const TestSigningKey* signer) {
        const fs::path file = server->writeFile(remote, contents);
        if (signer) {
            signer->signFile(file);
        }
    }

    // Sorted names in the downloaded-files folder, or an empty list when the folder does not
    // exist.
    std::vector<QString> unpacked() const {
        std::vector<QString> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder.file(kDownLoadedFilesFolder), ec)) {
            names.push_back(paths::fromPath(e.path().filename()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static LocalFtpServer* server;
    TempProgramFolder folder;
    TestSigningKey key;
    ftp::FtpClient client;
};

// The suite's shared server, created in SetUpTestSuite and deleted in TearDownTestSuite.
LocalFtpServer* UpdateFetchTest::server = nullptr;

TEST_F(UpdateFetchTest, ASignedDescriptionIsKept) {
    offer(gUpdateDescriptionRemotePath(), kDescription, &key);
    const UpdateFetch fetch = gFetchUpdateDescription(client);
    EXPECT_EQ(fetch.status, UpdateFetch::Ready) << fetch.text.toStdString();
    // The description is copied byte for byte, then read as an INI from the settings path.
    EXPECT_EQ(folder.readFile(kUpdateTempIni), kDescription);
    EXPECT_EQ(gReadIni("Update", "Number", settingsPath(kUpdateTempIni)), QStringLiteral("13"));
}

TEST_F(UpdateFetchTest, ADescriptionWithoutAValidSignatureIsDeleted) {
    TestSigningKey stranger;
    struct Case {
        const char* what;
        const TestSigningKey* signer;
        UpdateFetch::Status status;
        const char* text;
    };
    const Case cases[] = {{"unsigned", nullptr, UpdateFetch::SignatureMissing, "Signature missing"},
                          {"signed by another key", &stranger, UpdateFetch::SignatureInvalid, "Signature not valid"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the signature before each case makes an unsigned offer really have none.
        // Otherwise a signature left by an earlier case would still sit beside it.
        fs::remove(server->root() / "Updates/CA/RAZUpdateTEMP.ini.sig");
        offer(gUpdateDescriptionRemotePath(), kDescription, c.signer);
        const UpdateFetch fetch = gFetchUpdateDescription(client);
        EXPECT_EQ(fetch.status, c.status);
        EXPECT_EQ(fetch.text, QString::fromLatin1(c.text));
        // A rejected description leaves neither the file nor its signature in the program folder.
        EXPECT_FALSE(fs::exists(folder.file(kUpdateTempIni)));
        EXPECT_FALSE(fs::exists(folder.file(kUpdateTempIni + kSignatureSuffix)));
    }
}

TEST_F(UpdateFetchTest, AMissingDescriptionGivesTheServersError) {
    // Nothing is offered under the RAZ edition's path, so the server answers 550. The text ends
    // with that code and never contains the password.
    gCAMode = false;  // nothing offered for the RAZ edition
    const UpdateFetch fetch = gFetchUpdateDescription(client);
    EXPECT_EQ(fetch.status, UpdateFetch::DownloadFailed);
    EXPECT_TRUE(fetch.text.endsWith(QStringLiteral("(550)"))) << fetch.text.toStdString();
    EXPECT_FALSE(fetch.text.contains(server->password()));
}

TEST_F(UpdateFetchTest, ASignedPackageIsUnpackedWithItsRunBits) {
    offer(gUpdatePackageRemotePath(),
          buildZip({{"Dovrekin", "new program", 0100755}, {"Resolving User Rights Issues.pdf", "guide"}}), &key);
    const UpdateFetch fetch = gFetchUpdatePackage(client);
    ASSERT_EQ(fetch.status, UpdateFetch::Ready) << fetch.text.toStdString();
    EXPECT_EQ(unpacked(), (std::vector<QString>{"Dovrekin", "Resolving User Rights Issues.pdf"}));
    // The 0100755 mode stored in the zip survives unpacking as the owner's run bit. The zip and
    // its signature stay in place.
    const fs::perms mode = fs::status(folder.file(kDownLoadedFilesFolder + "/Dovrekin")).permissions();
    EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::exists(folder.file(kDownloadZip)));
    EXPECT_TRUE(fs::exists(folder.file(kDownloadZip + kSignatureSuffix)));
}

TEST_F(UpdateFetchTest, APackageThatDoesNotCheckOutUnpacksNothing) {
    TestSigningKey stranger;
    const QByteArray good = buildZip({{"Dovrekin", "new program", 0100755}});
    struct Case {
        const char* what;
        QByteArray package;
        const TestSigningKey* signer;
        bool tamperAfterSigning;
        UpdateFetch::Status status;
        const char* text;
        bool packageKept;
    };
    // A signature failure deletes the downloaded zip, while an unpacking failure keeps it, as
    // packageKept says. Mode 0120777 makes the entry a link, refused with code 3.
    const Case cases[] = {
        {"no signature", good, nullptr, false, UpdateFetch::SignatureMissing, "Signature missing", false},
        {"another key", good, &stranger, false, UpdateFetch::SignatureInvalid, "Signature not valid", false},
        {"changed after signing", good, &key, true, UpdateFetch::SignatureInvalid, "Signature not valid", false},
        {"not a zip", "MZ this is no zip", &key, false, UpdateFetch::ExtractionFailed, "Extraction (1)", true},
        {"zip slip", buildZip({{"Dovrekin", "x"}, {"../Updater", "evil"}}), &key, false, UpdateFetch::ExtractionFailed,
         "Extraction (2)", true},
        {"a link", buildZip({{"Dovrekin", "/bin/sh", 0120777}}), &key, false, UpdateFetch::ExtractionFailed,
         "Extraction (3)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes any signature left by an earlier case before this case's offer, so the unsigned
        // case has none on the server.
        fs::remove(server->root() / "Updates/CA/CADownload.zip.sig");
        offer(gUpdatePackageRemotePath(), c.package, c.signer);
        if (c.tamperAfterSigning) {
            // The new content replaces the signed package while its old signature stays on the
            // server.
            server->writeFile(gUpdatePackageRemotePath(), buildZip({{"Dovrekin", "evil program", 0100755}}));
        }
        const UpdateFetch fetch = gFetchUpdatePackage(client);
        EXPECT_EQ(fetch.status, c.status);
        EXPECT_EQ(fetch.text, QString::fromLatin1(c.text));
        EXPECT_TRUE(unpacked().empty());
        // The zip-slip entry "../Updater", unpacked under Updates/DownLoadedFiles, would land at
        // Updates/Updater. Neither that path nor a top-level Updater may exist.
        EXPECT_FALSE(fs::exists(folder.file(QStringLiteral("Updates/Updater"))));
        EXPECT_FALSE(fs::exists(folder.file(QStringLiteral("Updater"))));
        EXPECT_EQ(fs::exists(folder.file(kDownloadZip)), c.packageKept);
    }
}

// Runs the release signing script on a package whose name has spaces and brackets, then checks the
// program accepts the result. Changing the package afterwards breaks the signature, and the
// built-in key rejects the test key's signature.
TEST(SigningScript, SignsSoThatTheProgramAccepts) {
    TempProgramFolder folder;
    TestSigningKey key;
    setUpdatePublicKeyForTests(key.publicKey());
    const fs::path pem = folder.writeFile(QStringLiteral("release.pem"), key.privateKeyPem());
    const fs::path package = folder.writeFile(QStringLiteral("CA Download (1).zip"), buildZip({{"Dovrekin", "x"}}));
    QProcess script;
    script.start(QStringLiteral(DOVREKIN_SOURCE_DIR "/scripts/sign-update.sh"),
                 {paths::fromPath(pem), paths::fromPath(package)});
    // The script gets up to 10000 ms before the test fails.
    ASSERT_TRUE(script.waitForFinished(10000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_EQ(checkSignedFile(package), SignatureCheck::Valid);
    folder.writeFile(QStringLiteral("CA Download (1).zip"), buildZip({{"Dovrekin", "y"}}));
    EXPECT_EQ(checkSignedFile(package), SignatureCheck::Invalid);
    setUpdatePublicKeyForTests({});
    EXPECT_EQ(checkSignedFile(package), SignatureCheck::Invalid) << "the built-in key is not the test's";
}

}  // namespace
