// "Request Support ": the checks of the request, and the ticket sent to a real FTP server on
// 127.0.0.1, refused by it, or not sent for want of a connection.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/settings.h"
#include "support/local_ftp_server.h"
#include "techsupport_fixture.h"

namespace {

class TicketSend : public TechSupportTest {
protected:
    // Writes the program settings with the local server's account but the given port, so a closed
    // port makes the next send fail to connect while the server's own port lets it through.
    void account(int port) { server.writeProgramSettings(folder.file(kSettingsIni), port); }
    // A complete request with one property to add.
    std::unique_ptr<frmTechSupport> request() {
        auto window = open();
        contact(*window);
        window->txtProblems->setPlainText("The program cannot find my report file.");
        window->chkIssues[1]->click();
        window->chkIssues[4]->click();
        window->cmdHowTo[5]->click();
        typeProperty(*window, "CA-2020-123", "Elm Court");
        window->cmdAddDBProp->click();
        window->cmdHowTo[14]->click();
        return window;
    }
    // Where the sent ticket must land on the server: the expected ticket name under
    // Updates/!_TechSupport/.
    QString remote() const { return QStringLiteral("Updates/!_TechSupport/") + expectedTicketName(); }
    // Opens the ticket database at file and counts the rows of table, so a send repeated after
    // failures can be told apart from a single one.
    long long ticketCount(const std::filesystem::path& file, const char* table) {
        db::Database ticket = db::Database::open(file);
        return ticket.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(table))).toLongLong();
    }

    LocalFtpServer server;
};

// Each step clicks send with one more fault fixed than the step before, so the expected messages
// must come in the order the checks run; a name of a single space already passes the name check,
// since the next message asks for the phone number.
TEST_F(TicketSend, AnIncompleteRequestIsRefusedInOrder) {
    auto window = open();
    const struct {
        const char* message;
        QWidget* focus;
        std::function<void()> fix;
    } steps[] = {
        {"Please enter your First and Last name.", window->txtUserInfo[0],
         [&] { window->txtUserInfo[0]->setText(" "); }},
        {"Please enter your Phone Number.", window->txtUserInfo[1], [&] { window->txtUserInfo[1]->setText("555"); }},
        {"Please enter your eMail Address.", window->txtUserInfo[2], [&] { window->txtUserInfo[2]->setText("a@b"); }},
        {"Please enter a description of the problem.", window->txtProblems,
         [&] {
             // Fills in the problem text and checks issues 3 and 4 together, so the next click
             // shows that the Historical Data check runs before the Add CTCAC Prop DB check.
             window->txtProblems->setPlainText("Help");
             window->chkIssues[3]->click();
             window->chkIssues[4]->click();
         }},
        {"[Historical Data] has been checked but you have not provided the names of properties to send to you.",
         nullptr, [&] { window->chkIssues[3]->setChecked(false); }},
        {"[Add CTCAC Prop DB] has been checked but you have not provided the names of properties to add to the "
         "database.",
         nullptr,
         {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.message);
        // Registered before the click, so the scripted ui has an answer ready for the message box
        // the click raises.
        ui->expectMsgBox(ui::vbOK, step.message);
        window->cmdOkCancel[0]->click();
        // The refusal uses the application's title and icon 0, not a title of its own.
        EXPECT_EQ(ui->prompts().back().title, ui::appTitle()) << "no title of its own";
        EXPECT_EQ(ui->prompts().back().icon(), 0);
        // The two checkbox steps give nullptr because their refusals are not checked for a focused
        // widget.
        if (step.focus != nullptr) {
            EXPECT_EQ(window->focusWidget(), step.focus);
        }
        EXPECT_TRUE(window->isVisible());
        // After a refusal the window stays open and nothing is sent, ready for the fix that
        // follows.
        EXPECT_FALSE(window->ticketSent());
        if (step.fix) {
            step.fix();
        }
    }
}

TEST_F(TicketSend, ASentTicketArrivesWithTheRequestAndTheWindowCloses) {
    ASSERT_TRUE(server.running());
    account(server.port());
    // Writing a file into Updates/!_TechSupport/ makes that folder exist on the server; without it
    // the upload fails, as the retry test shows.
    server.writeFile("Updates/!_TechSupport/.keep", {});
    auto window = request();
    ui->expectMsgBox(ui::vbOK, "Tech Support Request Sent");
    window->cmdOkCancel[0]->click();
    EXPECT_TRUE(window->ticketSent());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    ASSERT_TRUE(server.exists(remote()));
    // After a successful send, the ticket file built in the program folder is gone.
    EXPECT_FALSE(std::filesystem::exists(folder.file(expectedTicketName())));
    const std::filesystem::path arrived = server.root() / remote().toStdString();
    EXPECT_EQ(ticketCount(arrived, "TechSupportTicket"), 1);
    EXPECT_EQ(ticketCount(arrived, "CAPropsDB"), 1);
    db::Database ticket = db::Database::open(arrived);
    db::Recordset row = ticket.openRecordset("SELECT * FROM [TechSupportTicket]");
    EXPECT_EQ(row["FirstLastName"].toString(), "Ann Lee");
    EXPECT_TRUE(row["Software"].toBool());
    EXPECT_TRUE(row["Property"].toBool());
    EXPECT_FALSE(row["Historical"].toBool());
    EXPECT_EQ(row["DateTime"].toString(), "2025-08-26 14:05:09");
}

TEST_F(TicketSend, AFailedTryKeepsTheWindowAndTheNextTrySendsTheRequestOnce) {
    ASSERT_TRUE(server.running());
    account(LocalFtpServer::closedPort());
    auto window = request();
    // The account points at a port no server listens on, so the first send fails at connecting.
    ui->expectMsgBox(ui::vbOK, "(No CONNECTION) Error. Please wait a brief time and try again.", "Connection Error");
    window->cmdOkCancel[0]->click();
    // The connection error ends with the help mail address in brackets.
    EXPECT_TRUE(ui->prompts().back().text.endsWith("[" + kDefaultHUDHelpMail + "]"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->ticketSent());
    // The ticket file built for the failed try stays in the program folder for the next try.
    EXPECT_TRUE(std::filesystem::exists(folder.file(expectedTicketName())));

    account(server.port());  // the server has no ticket folder yet
    // The server now accepts the login but has no ticket folder, so the upload fails and the
    // window stays open.
    ui->expectMsgBox(ui::vbOK, "(UPLOAD FAILED) Error. Please wait a brief time and try again.", "Upload Error");
    window->cmdOkCancel[0]->click();
    EXPECT_TRUE(window->isVisible()) << "the user may try again without typing the request anew";

    server.writeFile("Updates/!_TechSupport/.keep", {});
    ui->expectMsgBox(ui::vbOK, "Tech Support Request Sent");
    window->cmdOkCancel[0]->click();
    EXPECT_FALSE(window->isVisible());
    const std::filesystem::path arrived = server.root() / remote().toStdString();
    // Three tries still give one ticket row and one property row, so retrying does not add the
    // request again.
    EXPECT_EQ(ticketCount(arrived, "TechSupportTicket"), 1);
    EXPECT_EQ(ticketCount(arrived, "CAPropsDB"), 1);
    db::Database ticket = db::Database::open(arrived);
    // The ticket carries the texts of both earlier failures, and the connect error text does not
    // contain the server's password.
    EXPECT_FALSE(ticket.scalar("SELECT [FTPConnectError] FROM [TechSupportTicket]").toString().isEmpty());
    EXPECT_FALSE(ticket.scalar("SELECT [FTPUploadError] FROM [TechSupportTicket]").toString().isEmpty());
    EXPECT_FALSE(
        ticket.scalar("SELECT [FTPConnectError] FROM [TechSupportTicket]").toString().contains(server.password()));
}

}  // namespace
