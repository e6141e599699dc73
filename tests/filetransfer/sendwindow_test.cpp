// The send window against a real FTP server: the upload with its log rows and messages, a refused
// or dead server, a Cancel during a throttled upload, the configuration panel and the progress.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common/globals.h"
#include "filetransfer/frmFTP.h"
#include "filetransfer/transferlog.h"
#include "platform/paths.h"
#include "support/local_ftp_server.h"
#include "transfer_fixture.h"

namespace {

// A TransferLog row as "Status|OrigFileName|NewFileName|PropsSent|FailureMsg|FTPErrMsg|TransmitTime".
QStringList logRows() {
    QStringList rows;
    db::Database log = transferlog::openTransferLog();
    // Rows come back in insertion order (by rowid), so the tests' last() is the most recent
    // attempt; each test that reads it must first cause at least one logged attempt.
    db::Recordset rs = log.openRecordset(QStringLiteral("SELECT * FROM [TransferLog] ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList cells;
        // The seven fields keep this order, so callers index them as 0 Status, 1 OrigFileName, 2
        // NewFileName, 3 PropsSent, 4 FailureMsg, 5 FTPErrMsg, 6 TransmitTime.
        for (const char* field :
             {"Status", "OrigFileName", "NewFileName", "PropsSent", "FailureMsg", "FTPErrMsg", "TransmitTime"}) {
            cells << rs.field(QLatin1String(field)).toString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The constructor prepares one completed property and the transfer globals, and writes the package
// where the window will look for it; open() builds a fresh window for each pass of a loop.
class SendWindow : public TransferTest {
public:
    SendWindow() {
        // "Alder" is the property the success row expects in PropsSent.
        completeProperty(QStringLiteral("Alder"), QStringLiteral("TX-1"), QStringLiteral("TX"));
        gTransferFileName = QStringLiteral("Oak Court");
        // The folder name plus gTransferExt is both the local file under Uploaded/ and the remote
        // name, e.g. "Alder {[TX] Sent- 08-26-25, 03-04-05 PM}.zip" as the log's NewFileName.
        gTransferFolder = QStringLiteral("Alder {[TX] Sent- 08-26-25, 03-04-05 PM}");
        gTransferExt = QStringLiteral(".zip");
        gTransferLocalFile =
            paths::fromPath(folder.writeFile(QStringLiteral("Uploaded/") + gTransferFolder + gTransferExt, package));
    }
    // The unique_ptr ends the window at the end of each loop pass, so no state carries over
    // through the frmFTP object itself.
    std::unique_ptr<frmFTP> open() {
        auto window = std::make_unique<frmFTP>();
        window->show();
        return window;
    }
    void expectTransferLogWindow() {
        // Queues the next modal dialog: it must be frmTransferLog opened with gTransferLogMode
        // "Transfer", and returning Rejected closes it so the upload call can return.
        ui->expectModal([this](QDialog& d) {
            EXPECT_EQ(d.objectName(), "frmTransferLog");
            EXPECT_EQ(gTransferLogMode, "Transfer");
            return QDialog::Rejected;
        });
    }

    // 64 KiB by default; the throttled-cancel test replaces it with a larger package.
    QByteArray package = QByteArray(64 * 1024, 'p');
};

TEST_F(SendWindow, ASuccessfulSendIsLoggedToldAndAnswered) {
    // The same upload runs once in plain mode and once in California mode, where the remote file
    // goes into zCA_HUDFiles/.
    for (const bool california : {false, true}) {
        SCOPED_TRACE(california);
        LocalFtpServer server;
        useServer(server);
        // The California subfolder must exist on the server before the upload; in the plain pass
        // it is simply unused.
        std::filesystem::create_directories(server.root() / "zCA_HUDFiles");
        gCAMode = california;
        auto window = open();
        // Each tick counts one second of transfer time: 67 calls give the logged TransmitTime
        // 00:01:07, i.e. 1 minute 7 seconds.
        for (int i = 0; i < 67; ++i) {
            window->Timer1_Timer();
        }
        // Expectations are queued before the click because the click runs the whole upload and
        // shows the success box and the log window before it returns.
        ui->expectMsgBox(ui::vbOK, QStringLiteral("The file 'Oak Court' has been successfully submitted to Veltrane."),
                         QStringLiteral("Transfer Successful"));
        expectTransferLogWindow();
        window->cmdUpload->click();
        const QString remote = (california ? QStringLiteral("zCA_HUDFiles/") : QString()) + gTransferFolder + ".zip";
        EXPECT_TRUE(server.readFile(remote) == package) << remote.toStdString();
        EXPECT_TRUE(gTransferOK);
        // Status, the display name, the uploaded file name, the property sent, two empty failure
        // fields and the 67-second time.
        EXPECT_EQ(logRows().last(), "Success|Oak Court|Alder {[TX] Sent- 08-26-25, 03-04-05 PM}.zip|Alder|||00:01:07");
        // After the upload the window is back to its idle state: disconnected title, Upload
        // enabled, Cancel Transfer disabled and the percent label reset.
        EXPECT_EQ(window->windowTitle(), "Send Report file to Veltrane (Disconnected)");
        EXPECT_TRUE(window->cmdUpload->isEnabled());
        EXPECT_FALSE(window->cmdCancelTransfer->isEnabled());
        EXPECT_EQ(window->lblPercent->text(), "0 %");
        // Done hides the window and leaves the success flag set.
        window->cmdDone->click();
        EXPECT_TRUE(gTransferOK);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(SendWindow, NoConnectionIsLoggedAndToldWithoutTheAccount) {
    // Without useServer the window has no reachable server; with it, the login is refused by a
    // wrong password.
    for (const bool refusedLogin : {false, true}) {
        SCOPED_TRACE(refusedLogin);
        LocalFtpServer server;
        if (refusedLogin) {
            useServer(server);
            setting(QStringLiteral("FTPConfig"), QStringLiteral("Password"), QStringLiteral("not-the-password"));
        }
        auto window = open();
        ui->expectMsgBox(ui::vbOK, QStringLiteral("An internet connection with Veltrane could not be established."),
                         QStringLiteral("A Failure to Communicate"));
        window->cmdUpload->click();
        EXPECT_FALSE(gTransferOK);
        const QStringList row = logRows().last().split(QLatin1Char('|'));
        // Status "No Connection", the display name, "None" for both the new file name and the
        // properties, and no FailureMsg.
        EXPECT_EQ(row.mid(0, 5), (QStringList{"No Connection", "Oak Court", "None", "None", ""}));
        // The FTP error text is always filled, never shows the typed password, and carries the 530
        // reply code only in the refused-login pass.
        EXPECT_FALSE(row[5].isEmpty());
        EXPECT_FALSE(row[5].contains(QStringLiteral("not-the-password")));
        EXPECT_EQ(row[5].contains(QStringLiteral("(530)")), refusedLogin) << row[5].toStdString();
    }
}

TEST_F(SendWindow, AFailedUploadIsToldWithItsLocation) {
    LocalFtpServer server;
    useServer(server);
    gIsMonitor = true;
    // The local package is pointed at a file that is never written, so the connection succeeds but
    // the upload itself fails.
    gTransferLocalFile = paths::fromPath(folder.file(QStringLiteral("Uploaded/missing.zip")));
    auto window = open();
    // With gIsMonitor set, the expected box text includes the failure location.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Failure Location: Line 20 ftpControl.Upload = False"),
                     QStringLiteral("File Submission Not Complete"));
    window->cmdUpload->click();
    EXPECT_FALSE(gTransferOK);
    const QStringList row = logRows().last().split(QLatin1Char('|'));
    EXPECT_EQ(row.mid(0, 5),
              (QStringList{"Failure", "Oak Court.mdb", gTransferFolder + ".zip", "None", "Other problem"}));
    EXPECT_TRUE(row[5].endsWith(QStringLiteral("Partial file NOT deleted from server."))) << row[5].toStdString();
}

TEST_F(SendWindow, CancelDuringAThrottledUpload) {
    LocalFtpServer slow(128 * 1024);
    useServer(slow);
    package = QByteArray(2 << 20, 'p');
    folder.writeFile(QStringLiteral("Uploaded/") + gTransferFolder + gTransferExt, package);
    // The No pass runs first, then the Yes pass, each on a new window.
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer);
        auto window = open();
        // Cancel Transfer is pressed while bytes are on the way, as the window lets events run then.
        const std::function<void(int)> progress = window->ftpControl.OnTransfer;
        bool pressed = false;
        // The click is made from inside the transfer callback, on the first call that finds Cancel
        // Transfer enabled; pressed keeps it to one click per pass.
        window->ftpControl.OnTransfer = [&](int percent) {
            progress(percent);
            if (!pressed && window->cmdCancelTransfer->isEnabled()) {
                pressed = true;
                window->cmdCancelTransfer->click();
            }
        };
        // The confirmation is asked once per pass; its answer chooses between going on and
        // stopping.
        ui->expectMsgBox(answer, QStringLiteral("Are you sure you want to cancel the file submission process?"),
                         QStringLiteral("Verify Cancel Transfer"));
        if (answer == ui::vbNo) {
            // The upload goes on to the end.
            package = QByteArray(64 * 1024, 'p');
            ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Transfer Successful"));
            expectTransferLogWindow();
        } else {
            ui->expectMsgBox(ui::vbOK, QStringLiteral("The file submission cancelled by user."),
                             QStringLiteral("File Submission Cancelled"));
        }
        folder.writeFile(QStringLiteral("Uploaded/") + gTransferFolder + gTransferExt, package);
        window->cmdUpload->click();
        // The transfer counts as done only when the cancel was declined.
        EXPECT_EQ(gTransferOK, answer == ui::vbNo);
        if (answer == ui::vbYes) {
            // FailureMsg and FTPErrMsg, fields 4 and 5 of the row.
            EXPECT_EQ(logRows().last().split(QLatin1Char('|')).mid(4, 2),
                      (QStringList{"Transfer cancelled by user.", "Partial file deleted from server."}));
            // The partial remote file is gone, as the log row states.
            EXPECT_FALSE(slow.exists(gTransferFolder + gTransferExt));
        }
        // Whichever answer was given, the window's cancel flag is cleared by the time the upload
        // call returns.
        EXPECT_FALSE(window->TransferCancelled);
    }
}

TEST_F(SendWindow, LoadListsThePropertiesAndTakesTheProgramsSettings) {
    struct Listing {
        QStringList names;
        const char* joined;
    };
    // Names are joined with ", " and the last one gets "and", with the comma kept even for two
    // names: "Alder, and Birch".
    const Listing listings[] = {{{}, ""},
                                {{"Alder"}, "Alder"},
                                {{"Alder", "Birch"}, "Alder, and Birch"},
                                {{"Alder", "Birch", "Cedar"}, "Alder, Birch, and Cedar"}};
    for (const Listing& listing : listings) {
        // Emptying the table each pass also removes the fixture's own Alder, so only the listing's
        // names are counted.
        execute(QStringLiteral("DELETE FROM [Property]"));
        for (const QString& name : listing.names) {
            property(name, QStringLiteral("TX-1"), QStringLiteral("TX"));
        }
        // Set beforehand to show that opening the window clears the success flag.
        gTransferOK = true;
        auto window = open();
        EXPECT_EQ(window->PropertiesToSend, QString::fromLatin1(listing.joined));
        EXPECT_EQ(window->lstProperties->count(), listing.names.size());
        EXPECT_FALSE(gTransferOK);
        EXPECT_EQ(window->windowTitle(), "Send Report file to Veltrane (Not Yet Connected)");
    }
    // Loading copies the program's port into the text box and turns mode 0 into the second radio
    // button, "Active", with passive off in the FTP settings.
    gFTPPort = 42057;
    gFTPMode = 0;
    auto window = open();
    EXPECT_EQ(window->txtPort->text(), "42057");
    EXPECT_TRUE(window->optActPassMode[1]->isChecked());
    EXPECT_EQ(window->ConfiguredMode, "Active");
    EXPECT_FALSE(window->ftpControl.settings.Passive);
}

TEST_F(SendWindow, OnlyDoneClosesTheWindow) {
    auto window = open();
    // A plain close request leaves the window shown; only Done hides it, and no transfer leaves
    // gTransferOK false.
    window->close();
    EXPECT_TRUE(window->isVisible());
    window->cmdDone->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(gTransferOK);
}

TEST_F(SendWindow, ConfigurationPanelStoresPortAndModeForTheProgram) {
    auto window = open();
    // Answering Cancel to the warning keeps the panel closed; only the tail of the warning's text
    // is given here.
    ui->expectMsgBox(ui::vbCancel, QStringLiteral("otherwise unexpected results may occur."),
                     QStringLiteral("Warning"));
    window->cmdConfigure->click();
    EXPECT_FALSE(window->fraConfigure->isVisible());

    ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Warning"));
    window->cmdConfigure->click();
    EXPECT_TRUE(window->fraConfigure->isVisible());
    // While the panel is open Done is disabled; a valid OK enables it and Cancel Transfer again.
    EXPECT_FALSE(window->cmdDone->isEnabled());
    // An empty port is refused with "Invalid Port" and the panel stays open.
    window->txtPort->clear();
    ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Invalid Port"));
    window->cmdConFigOkCancel[0]->click();
    EXPECT_TRUE(window->fraConfigure->isVisible());
    window->txtPort->setText(QStringLiteral("89"));
    // The second radio button is stored as Mode "0", the same mapping the load test checks in
    // reverse.
    window->optActPassMode[1]->setChecked(true);
    window->cmdConFigOkCancel[0]->click();
    EXPECT_FALSE(window->fraConfigure->isVisible());
    // OK stores the port and mode in the FTPConfig settings, in the globals and in the FTP
    // control's settings.
    EXPECT_EQ(readSetting(QStringLiteral("FTPConfig"), QStringLiteral("Port")), "89");
    EXPECT_EQ(readSetting(QStringLiteral("FTPConfig"), QStringLiteral("Mode")), "0");
    EXPECT_EQ(gFTPPort, 89);
    EXPECT_EQ(gFTPMode, 0);
    EXPECT_EQ(window->ftpControl.settings.Port, 89);
    EXPECT_TRUE(window->cmdDone->isEnabled());
    EXPECT_TRUE(window->cmdCancelTransfer->isEnabled());

    // Cancel keeps what is stored; the typed port stays in the box.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    // A double click on this label reopens the panel directly, with no warning box queued.
    QApplication::sendEvent(window->lblReportFileBeingSent, &doubleClick);
    EXPECT_TRUE(window->fraConfigure->isVisible());
    window->txtPort->setText(QStringLiteral("21"));
    window->optActPassMode[0]->setChecked(true);
    // Cancel stores nothing and puts the radio buttons back to the stored mode, but leaves the
    // typed "21" in the box.
    window->cmdConFigOkCancel[1]->click();
    EXPECT_EQ(readSetting(QStringLiteral("FTPConfig"), QStringLiteral("Port")), "89");
    EXPECT_TRUE(window->optActPassMode[1]->isChecked());
    EXPECT_EQ(window->txtPort->text(), "21");
    // Digits only, five at most.
    window->txtPort->clear();
    // Of "a8 12-345" the letter, the space and the hyphen are dropped, and of the digits
    // 8,1,2,3,4,5 only the first five fit, giving "81234".
    for (const QChar c : QStringLiteral("a8 12-345")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(window->txtPort, &key);
    }
    EXPECT_EQ(window->txtPort->text(), "81234");
}

TEST(SendWindowTexts, ElapsedTimes) {
    // Under a day the text is HH:MM:SS; from 86400 seconds a "N day(s), " prefix is added. 3725 is
    // 1 h 2 min 5 s; 1000000 is 11 days (950400) plus 49600 s, i.e. 13 h 46 min 40 s.
    const std::pair<int, const char*> times[] = {{0, "00:00:00"},
                                                 {59, "00:00:59"},
                                                 {3725, "01:02:05"},
                                                 {86399, "23:59:59"},
                                                 {86400, "1 day(s), 00:00:00"},
                                                 {1000000, "11 day(s), 13:46:40"}};
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(transferlog::mSecondsConverter(seconds), QString::fromLatin1(text)) << seconds;
    }
}

TEST_F(SendWindow, ProgressShowsPercentsUpToTheTotal) {
    auto window = open();
    int percent = 37;
    int total = 100;
    // Percent and total are passed as variables, then changed between calls.
    window->UpdateProgress(percent, total);
    EXPECT_EQ(window->pb->value(), 37);
    EXPECT_EQ(window->lblPercent->text(), "37 %");
    // A percent above the total is ignored: the bar and the label keep 37.
    percent = 120;
    window->UpdateProgress(percent, total);
    EXPECT_EQ(window->pb->value(), 37);
    EXPECT_EQ(window->lblPercent->text(), "37 %");
    // With a zero total the bar's maximum stays 100 and the label shows "0 %".
    percent = 0;
    total = 0;
    window->UpdateProgress(percent, total);
    EXPECT_EQ(window->pb->maximum(), 100);
    EXPECT_EQ(window->lblPercent->text(), "0 %");
}

}  // namespace
