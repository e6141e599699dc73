// "Request Support ": the request is checked, written into the ticket file with both request
// lists, and uploaded. The window stays open, with everything the user entered, unless the ticket
// arrived.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <optional>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/frmTechSupport.h"
#include "support/supportlinks.h"
#include "support/techsupportdb.h"
#include "support/techsupporttexts.h"
#include "support/ticketupload.h"

// Sends one support request. mTicketSent is cleared first, so any refusal, failed write or
// exception leaves it false. The short-circuit writes the ticket only when every check passes, and
// uploads it only when the write succeeded.
void frmTechSupport::mTechSupportTicketSent() {
    FS_TRAP("frmTechSupport", "Sub mTechSupportTicketSent");
    try {
        mTicketSent = false;
        if (unusable_ || !checkRequest() || !writeTicket()) {
            return;
        }
        // Set before the upload because uploadTicket clears it again on either failure outcome, so
        // only a ticket that arrived leaves it true.
        mTicketSent = true;
        // The historical list's delete button is enabled only while that list holds at least one
        // row.
        cmdDeleteHistoricalProp->setEnabled(grdHistorical->rowCount() > 0);
        ui::doEvents();
        uploadTicket();
    } catch (const AppError& e) {
        // An AppError reaches the trap with its details, and any other exception is reported
        // without them. Both paths leave mTicketSent false, even when the failure comes after it
        // was set.
        mTicketSent = false;
        fsTrap.error(e);
    } catch (...) {
        mTicketSent = false;
        fsTrap.error();
    }
}

// The entries a request needs, each refusal told with the focus where it belongs.
bool frmTechSupport::checkRequest() {
    // Every condition is evaluated when the table is built, but only the first true one, in table
    // order, is reported. For example, with both the name and the phone empty, the user sees the
    // name message and the focus lands in the name box. chkIssues[3] and [4] are the historical
    // and property boxes that writeTicket also reads.
    const struct {
        bool missing;
        const char* message;
        QWidget* focus;
    } checks[] = {
        {txtUserInfo[0]->text().isEmpty(), "Please enter your First and Last name.", txtUserInfo[0]},
        {txtUserInfo[1]->text().isEmpty(), "Please enter your Phone Number.", txtUserInfo[1]},
        {txtUserInfo[2]->text().isEmpty(), "Please enter your eMail Address.", txtUserInfo[2]},
        {txtProblems->toPlainText().isEmpty(), "Please enter a description of the problem.", txtProblems},
        {chkIssues[3]->isChecked() && grdHistorical->rowCount() == 0,
         "[Historical Data] has been checked but you have not provided the names of properties to send to you.",
         nullptr},
        {chkIssues[4]->isChecked() && grdCAProps->rowCount() == 0,
         "[Add CTCAC Prop DB] has been checked but you have not provided the names of properties to add to the "
         "database.",
         nullptr},
    };
    for (const auto& check : checks) {
        if (check.missing) {
            ui::msgBox(QString::fromUtf8(check.message), ui::vbOKOnly);
            // The two list checks carry no focus target, so the focus stays where it was.
            if (check.focus != nullptr) {
                check.focus->setFocus();
            }
            return false;
        }
    }
    return true;
}

// The ticket file holds this request and the lists as they stand; one that cannot be written keeps
// the window open, so nothing the user typed is lost.
bool frmTechSupport::writeTicket() {
    // Runs the name box's lost-focus handler before any text is read, so the ticket takes the name
    // as that handler leaves it.
    txtUserInfo_LostFocus(0);
    techsupport::Ticket ticket;
    ticket.firstLastName = txtUserInfo[0]->text();
    ticket.userPhone = txtUserInfo[1]->text();
    ticket.userEmail = txtUserInfo[2]->text();
    // The organization comes from box 10, after the management and manager boxes 3 to 9.
    ticket.organization = txtUserInfo[10]->text();
    ticket.management = txtUserInfo[3]->text();
    ticket.complianceManagerName = txtUserInfo[4]->text();
    ticket.complianceManagerPhone = txtUserInfo[5]->text();
    ticket.complianceManagerEmail = txtUserInfo[6]->text();
    ticket.trainingManagerName = txtUserInfo[7]->text();
    ticket.trainingManagerPhone = txtUserInfo[8]->text();
    ticket.trainingManagerEmail = txtUserInfo[9]->text();
    ticket.problems = txtProblems->toPlainText();
    ticket.howToSendProperties = txtHistorical[6]->toPlainText();
    ticket.software = chkIssues[1]->isChecked();
    ticket.training = chkIssues[2]->isChecked();
    ticket.historical = chkIssues[3]->isChecked();
    ticket.property = chkIssues[4]->isChecked();
    // Stamped with the application clock in a year-first, 24-hour form.
    ticket.dateTime = appclock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The reasons of the last failed connection and upload, as uploadTicket stored them, travel
    // with this request.
    ticket.ftpConnectError = lastConnectError_;
    ticket.ftpUploadError = lastUploadError_;
    std::error_code ec;
    // The error_code overload never throws. A path that cannot be inspected counts as missing, and
    // the master copy is laid down before writing.
    if (!std::filesystem::is_regular_file(techsupport::ticketPath(mTicketFileName), ec)) {
        techsupport::copyMasterTo(mTicketFileName);
    }
    try {
        // Only an AppError is caught here; any other exception goes on to the catch-all in
        // mTechSupportTicketSent.
        techsupport::writeTicket(mTicketFileName, ticket, master_);
        return true;
    } catch (const AppError& e) {
        ui::msgBox(QStringLiteral("Your request could not be written to the file '") +
                       paths::fromPath(techsupport::ticketPath(mTicketFileName)) + QStringLiteral("': ") +
                       e.description + QStringLiteral("\r\n\r\nNothing was sent. Please try again."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Request Not Saved"));
        // Returning false stops the upload and leaves every entry in the window as the user typed
        // it.
        return false;
    }
}

// A ticket that did not arrive leaves the window open for another try, which sends the request
// afresh with the reason of this failure.
void frmTechSupport::uploadTicket() {
    // The busy cursor appears only once the upload calls back, and it is reset right afterwards,
    // so it is gone before any message box shows. A second callback replaces the first cursor.
    std::optional<ui::BusyCursor> busy;
    const techsupport::UploadResult result = techsupport::uploadTicket(mTicketFileName, [&busy] {
        busy.emplace();
        ui::doEvents();
    });
    busy.reset();
    // The help-desk mailbox of the current edition, named in both failure messages.
    const QString supportMail = supportlinks::helpDeskAddress(gCAMode);
    switch (result.outcome) {
        // A ticket that arrived leaves mTicketSent true and the stored error texts unchanged.
        case techsupport::UploadOutcome::Sent:
            ui::msgBox(QStringLiteral("Tech Support Request Sent"), ui::vbOKOnly);
            return;
        // The failure reason is kept for the next ticket and mTicketSent is cleared, so the window
        // stays open for another try.
        case techsupport::UploadOutcome::UploadFailed:
            lastUploadError_ = result.errorText;
            mTicketSent = false;
            ui::msgBox(techsupporttext::uploadFailed(supportMail), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Upload Error"));
            return;
        // Handled like an upload failure, but the reason goes into the connection-error slot
        // instead.
        case techsupport::UploadOutcome::NoConnection:
            lastConnectError_ = result.errorText;
            mTicketSent = false;
            ui::msgBox(techsupporttext::noConnection(supportMail), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Connection Error"));
            return;
    }
}
