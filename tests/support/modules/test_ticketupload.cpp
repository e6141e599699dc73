// The ticket's upload to a real FTP server on 127.0.0.1: sent, refused, unreachable.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "support/local_ftp_server.h"
#include "support/techsupportdb.h"
#include "support/temp_program_folder.h"
#include "support/ticketupload.h"

namespace {

// Each test gets a temporary program folder and a local FTP server; account() writes the server's
// login and the given port into the settings file the upload reads.
class TicketUpload : public ::testing::Test {
protected:
    void account(int port) { server.writeProgramSettings(folder.file(kSettingsIni), port); }

    TempProgramFolder folder;
    LocalFtpServer server;
    // Spaces, a comma, a period and brackets, as in the names ticketFileName makes.
    const QString name = QStringLiteral("Ann Lee, Jr. [08-26-25, 02-05-09 PM].dat");
};

TEST_F(TicketUpload, ASentTicketArrivesUnderItsNameAndLeavesTheFolder) {
    ASSERT_TRUE(server.running());
    account(server.port());
    // Creates the ticket folder on the server; without it the upload is refused, as the next test
    // shows.
    server.writeFile("Updates/!_TechSupport/.keep", {});
    folder.writeFile(name, "ticket bytes");
    int connected = 0;
    // The callback counts connections: once, when the server answers.
    const techsupport::UploadResult result = techsupport::uploadTicket(name, [&] { ++connected; });
    EXPECT_EQ(result.outcome, techsupport::UploadOutcome::Sent) << result.errorText.toStdString();
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(server.readFile("Updates/!_TechSupport/" + name), "ticket bytes");
    // A sent ticket is removed from the program folder.
    EXPECT_FALSE(std::filesystem::exists(folder.file(name)));
}

TEST_F(TicketUpload, ARefusedUploadKeepsTheTicket) {
    ASSERT_TRUE(server.running());
    account(server.port());  // the server has no ticket folder
    folder.writeFile(name, "ticket bytes");
    const techsupport::UploadResult result = techsupport::uploadTicket(name);
    EXPECT_EQ(result.outcome, techsupport::UploadOutcome::UploadFailed);
    EXPECT_FALSE(result.errorText.isEmpty());
    // The error text leaves out the account's password.
    EXPECT_FALSE(result.errorText.contains(server.password()));
    EXPECT_TRUE(std::filesystem::exists(folder.file(name)));
}

TEST_F(TicketUpload, NoServerIsNoConnection) {
    // Nothing listens on closedPort, so the callback never runs and the ticket stays.
    account(LocalFtpServer::closedPort());
    folder.writeFile(name, "ticket bytes");
    int connected = 0;
    const techsupport::UploadResult result = techsupport::uploadTicket(name, [&] { ++connected; });
    EXPECT_EQ(result.outcome, techsupport::UploadOutcome::NoConnection);
    EXPECT_EQ(connected, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.file(name)));
}

}  // namespace
