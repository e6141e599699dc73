// The suggestion box: its checks, the upload of the comment and the record of each attempt.
#include "filetransfer/suggestion.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "filetransfer/frmContact.h"
#include "platform/paths.h"
#include "support/fixed_clock.h"
#include "support/local_ftp_server.h"
#include "transfer_fixture.h"

namespace {

// SystemLog.dat's [Comments] rows as "PropNumber|Subject|Comment|DateSent".
QStringList attempts() {
    QStringList rows;
    // The log database is opened with the comment table's definition, and PropNumber is read as a
    // number.
    db::Database log = modZizeVedi::openLogDatabase(modZizeVedi::systemLogPath(), {suggestion::commentLogTable()});
    db::Recordset rs = log.openRecordset(QStringLiteral("SELECT * FROM [Comments] ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(rs.field(QStringLiteral("PropNumber")).toInt())
                    .arg(rs.field(QStringLiteral("Subject")).toString(), rs.field(QStringLiteral("Comment")).toString(),
                         rs.field(QStringLiteral("DateSent")).toString());
    }
    return rows;
}

class SuggestionBox : public TransferTest {
public:
    // The fixed clock gives the timestamp in the remote file name (month-day-year, 12-hour time
    // with AM/PM) and the DateSent column; gPropNumber 7 becomes each row's PropNumber.
    SuggestionBox() : clock(QDateTime(QDate(2025, 3, 7), QTime(14, 15, 9))) {
        gPropNumber = 7;
        // This window is built before any test chooses a server, so the upload test makes its own
        // box after useServer.
        window.show();
    }
    void fill(const QString& subject, const QString& comment) {
        window.cboSubject->setCurrentIndex(window.cboSubject->findText(subject));
        window.txtComment->setPlainText(comment);
    }

    FixedClock clock;
    frmContact window;
};

TEST_F(SuggestionBox, OffersTheSubjectsSortedWithNoneChosen) {
    // Twenty subjects, none selected at load.
    ASSERT_EQ(window.cboSubject->count(), 20);
    EXPECT_EQ(window.cboSubject->itemText(0), "|General");
    EXPECT_EQ(window.cboSubject->itemText(1), "BIN Formatting");
    EXPECT_EQ(window.cboSubject->itemText(19), "XML Import");
    EXPECT_EQ(window.cboSubject->currentIndex(), -1);
}

// Sending (button 1) checks the subject first, then the comment, and neither refusal writes a
// record.
TEST_F(SuggestionBox, SubjectAndCommentAreRequired) {
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Please select a subject"), QStringLiteral("Missing Information"));
    window.cmdOkCancel[1]->click();
    fill(QStringLiteral("Reports"), QString());
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Please enter a comment"), QStringLiteral("Missing Information"));
    window.cmdOkCancel[1]->click();
    EXPECT_TRUE(attempts().isEmpty());
}

TEST_F(SuggestionBox, ACommentIsUploadedAndRecorded) {
    LocalFtpServer server;
    useServer(server);
    std::filesystem::create_directories(server.root() / "Comments");
    // An earlier comment is stored first; the count of one afterwards shows it is not kept beside
    // the new one.
    suggestion::storeComment(1, QStringLiteral("old"), QStringLiteral("an earlier comment"));
    frmContact box;  // reads the server's settings at load
    box.show();
    box.cboSubject->setCurrentIndex(box.cboSubject->findText(QStringLiteral("Reports")));
    box.txtComment->setPlainText(QStringLiteral("The 538 report\nneeds a total."));
    box.cmdOkCancel[1]->click();
    const QString remote = QStringLiteral("Comments/Comments[03-07-25, 02-15-09 PM].dat");
    ASSERT_TRUE(server.exists(remote));
    EXPECT_EQ(attempts(), QStringList{"7|Reports|The 538 report\nneeds a total.|2025-03-07"});
    db::Database comments = db::Database::open(suggestion::commentsFile(), true);
    EXPECT_EQ(comments.scalar(QStringLiteral("SELECT COUNT(*) FROM [Comments]")).toInt(), 1);
    EXPECT_EQ(comments.scalar(QStringLiteral("SELECT [Subject] FROM [Comments]")).toString(), "Reports");
    // The box stays open after a successful send.
    EXPECT_TRUE(box.isVisible());
}

// The member window has no server set, so the attempt is recorded with "Failed Connection" in
// place of the chosen subject.
TEST_F(SuggestionBox, AFailedConnectionIsRecordedAndTold) {
    fill(QStringLiteral("Support"), QStringLiteral("Hello"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Your comment could not be sent"),
                     QStringLiteral("A Failure to Communicate"));
    window.cmdOkCancel[1]->click();
    const QStringList rows = attempts();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("7|Failed Connection|"))) << rows[0].toStdString();
}

// Button 2 asks first: No keeps the window and the typed text, Yes hides the window and sets
// gShowMode to "About".
TEST_F(SuggestionBox, HelpAboutAsksFirst) {
    fill(QStringLiteral("Support"), QStringLiteral("Hello"));
    ui->expectMsgBox(ui::vbNo, QStringLiteral("without sending any comment?"), QStringLiteral("Verify Action"));
    window.cmdOkCancel[2]->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txtComment->toPlainText(), "Hello");
    ui->expectMsgBox(ui::vbYes, {}, QStringLiteral("Verify Action"));
    window.cmdOkCancel[2]->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(gShowMode, "About");
}

}  // namespace
