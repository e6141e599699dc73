/*
 * Builds the suggestion dialog, fills its subject list in a fixed sort order, and sends the typed
 * comment under the chosen subject through the FTP client. The three buttons share one click
 * handler, which picks Done, Send or Help About by index. A sending_ flag is set for the whole of
 * mSendComment, and while it is set that handler, the close box and Esc all do nothing. Progress
 * from the FTP client reaches the bar through ftpControl_OnTransfer. Send hands the comment to
 * suggestion::storeComment before uploading it, and a failure in either step goes to the error
 * trap.
 */
#include "filetransfer/frmContact.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ftpaccount.h"
#include "common/globals.h"
#include "common/makerlogo_qt.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/homepagehooks.h"
#include "filetransfer/suggestion.h"
#include "filetransfer/transferprogress_qt.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// "|General" is the only entry that starts with a mark, so subjectBefore always puts it at the top
// of the list.
const char* const kSubjects[] = {"|General",
                                 "Downloading the Software",
                                 "Installing the Software",
                                 "Video Tutorials",
                                 "User Guide",
                                 "Support",
                                 "Send the File to Veltrane",
                                 "Importing XML",
                                 "Understanding How to Use the Software",
                                 "CTCAC Property Database",
                                 "Veltrane Web Site",
                                 "CTCAC# Formatting",
                                 "BIN Formatting",
                                 "Working with Properties",
                                 "Working with BINs",
                                 "Working with Units",
                                 "Working with TICs",
                                 "Working with Affiliated Organizations",
                                 "XML Import",
                                 "Reports"};

// The list's order: without regard to case, punctuation ahead of letters and digits.
bool subjectBefore(const QString& a, const QString& b) {
    // A subject whose first character is not a letter or digit sorts ahead of every subject that
    // starts with one, and an empty string counts as unmarked. Without this step "|General" would
    // sort after "XML Import", because '|' has a higher code than any letter.
    const bool aMark = !a.isEmpty() && !a.front().isLetterOrNumber();
    const bool bMark = !b.isEmpty() && !b.front().isLetterOrNumber();
    if (aMark != bMark) {
        return aMark;
    }
    // Subjects of the same kind fall to a case-insensitive compare, so "CTCAC Property Database"
    // comes before "CTCAC# Formatting" because a space compares below '#'.
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Builds a fresh, sorted copy of kSubjects on each call.
QStringList sortedSubjects() {
    QStringList subjects;
    for (const char* subject : kSubjects) {
        subjects << QLatin1String(subject);
    }
    std::sort(subjects.begin(), subjects.end(), subjectBefore);
    return subjects;
}

// Entry 0 is empty and never shown: buildControls reads entries 1 to 4 only, and Label1[0] becomes
// the "Subject" caption instead.
const char* const kGreetings[] = {
    "", "Please help us make our software as easy to use and trouble free as possible.",
    "We welcome your comments, observations and suggestions.",
    "If you would like a response to your comments or questions please select the [Help About] button and send us "
    "an email. We will respond to you in a timely manner. Usually within a few hours.",
    "Thank for your interest in helping us improve our service to you."};

}  // namespace

frmContact::frmContact(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

frmContact::~frmContact() = default;

void frmContact::buildControls() {
    setObjectName(QStringLiteral("frmContact"));
    setWindowTitle(QStringLiteral("Veltrane Suggestion Box"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setStyleSheet(QStringLiteral("frmContact { background-color: white; }"));
    auto* grid = new QGridLayout(this);
    auto* text = new QVBoxLayout;
    for (int i = 1; i <= 4; ++i) {
        Label1[i] = named(new QLabel(QLatin1String(kGreetings[i]), this), indexed("Label1", i));
        Label1[i]->setWordWrap(true);
        text->addWidget(Label1[i]);
    }
    Label1[0] = named(new QLabel(QStringLiteral("Subject"), this), indexed("Label1", 0));
    cboSubject = named(new QComboBox(this), QStringLiteral("cboSubject"));
    cboSubject->setEditable(false);
    txtComment = named(new QPlainTextEdit(this), QStringLiteral("txtComment"));
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComment->setMinimumSize(px(6300), px(2400));
    text->addWidget(Label1[0]);
    text->addWidget(cboSubject);
    text->addWidget(txtComment, 1);
    auto* buttons = new QVBoxLayout;
    const char* captions[] = {"&Done", "&Send", "Help &About"};
    for (int i = 0; i < 3; ++i) {
        cmdOkCancel[i] = named(new QPushButton(QLatin1String(captions[i]), this), indexed("cmdOkCancel", i));
        // With auto-default off, a button does not become the default when it takes focus, so
        // Enter does not press Done or Send on its own.
        cmdOkCancel[i]->setAutoDefault(false);
        cmdOkCancel[i]->setMinimumWidth(px(1500));
        buttons->addWidget(cmdOkCancel[i]);
        // Each button passes its own index, so cmdOkCancel_Click receives 0 for Done, 1 for Send
        // and 2 for Help About, in the order of captions.
        connect(cmdOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
    }
    auto* logo = new QLabel(this);
    logo->setPixmap(gMakerLogo(QSize(px(1500), px(900))));
    buttons->addWidget(logo);
    buttons->addStretch();
    pb = named(new QProgressBar(this), QStringLiteral("pb"));
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    lblPercent = named(new QLabel(QStringLiteral("0 %"), this), QStringLiteral("lblPercent"));
    lblPercent->setMinimumWidth(px(700));
    auto* progress = new QHBoxLayout;
    progress->addWidget(pb, 1);
    progress->addWidget(lblPercent);
    grid->addLayout(text, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addLayout(progress, 1, 0, 1, 2);
    // The callback is set while the dialog is being built, so it is already in place before any
    // send can start.
    ftpControl.OnTransfer = [this](int percent) { ftpControl_OnTransfer(percent); };
}

void frmContact::Form_Load() {
    FS_TRAP("frmContact", "Sub Form_Load");
    readFTPSettings();
    ftpControl.settings = gFTPConnection(FtpAccount::Exchange, 1, 20);
    cboSubject->addItems(sortedSubjects());
    // Index -1 leaves no subject chosen, so currentText() stays empty and Send refuses to go on
    // until the user picks one.
    cboSubject->setCurrentIndex(-1);
}

void frmContact::cmdOkCancel_Click(int index) {
    // Clicks are ignored while a send is under way, including any that reach this handler through
    // ui::doEvents during the upload.
    if (sending_) {
        return;
    }
    if (index == 0) {
        accept();
    } else if (index == 1) {
        sendClicked();
    } else {
        helpAboutClicked();
    }
}

void frmContact::sendClicked() {
    FS_TRAP("frmContact", "Sub cmdOkCancel_Click");
    const auto missing = [](const QString& text) {
        // The box offers OK and Cancel, but its answer is not read: either way the send stops and
        // focus moves to the field that is missing.
        ui::msgBox(text, ui::vbOKCancel | ui::vbExclamation, QStringLiteral("Missing Information"));
    };
    if (cboSubject->currentText().isEmpty()) {
        missing(QStringLiteral("Please select a subject"));
        cboSubject->setFocus();
        return;
    }
    // A comment made only of spaces or line breaks is not empty, so it passes this check.
    if (txtComment->toPlainText().isEmpty()) {
        missing(QStringLiteral("Please enter a comment"));
        txtComment->setFocus();
        return;
    }
    try {
        // The comment is handed to storeComment before the upload; if that call throws,
        // mSendComment never runs and the exception goes to the trap.
        suggestion::storeComment(gPropNumber, cboSubject->currentText(), txtComment->toPlainText());
        ui::doEvents();
        mSendComment();
    } catch (...) {
        fsTrap.error();
    }
}

void frmContact::mSendComment() {
    FS_TRAP("frmContact", "Sub mSendComment");
    // The flag is set and the buttons disabled before the first ui::doEvents, so events that run
    // during the upload cannot start a second send or close the dialog.
    sending_ = true;
    setButtonsEnabled(false);
    try {
        ui::BusyCursor busy;
        ui::doEvents();
        const suggestion::Sent sent =
            suggestion::sendComment(ftpControl, gPropNumber, cboSubject->currentText(), txtComment->toPlainText());
        // Any result other than Delivered gets the same message, which carries the client's error
        // text. A delivered comment gets no message, and in both cases the subject and comment are
        // left as they are.
        if (sent.result != suggestion::Sent::Delivered) {
            ui::msgBox(QStringLiteral("Your comment could not be sent to Veltrane.\r\n\r\n") + sent.ftpError +
                           QStringLiteral("\r\n\r\nPlease try again later."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("A Failure to Communicate"));
        }
    } catch (...) {
        // The catch does not leave the method, so the flag and the buttons are still reset after
        // an exception.
        fsTrap.error();
    }
    sending_ = false;
    setButtonsEnabled(true);
}

void frmContact::helpAboutClicked() {
    const QString question =
        QStringLiteral("Do you want to go to Help\\About without sending any comment?") + QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            "YES - Closes the Comment form without sending a comment and opens "
            "Help\\About") +
        QStringLiteral("\r\n") + QStringLiteral("NO - Returns to the Comment form to send a comment");
    // Any answer but Yes keeps the dialog open with nothing sent.
    if (ui::msgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Action")) != ui::vbYes) {
        return;
    }
    // The dialog is accepted first; gShowMode is set to "About" before the home page's helpAbout
    // hook is called.
    accept();
    gShowMode = QStringLiteral("About");
    transfer::callHook(transfer::homePageHooks().helpAbout);
}

void frmContact::UpdateProgress(int& sPercent, int& sTotalPercent) {
    gShowTransferProgress(*pb, *lblPercent, sPercent, sTotalPercent);
}

void frmContact::ftpControl_OnTransfer(int percent) {
    // The client reports only a percent, so each call shows it out of a fixed 100. Local variables
    // are used because UpdateProgress takes non-const references.
    int total = 100;
    UpdateProgress(percent, total);
}

void frmContact::setButtonsEnabled(bool enabled) {
    for (QPushButton* button : cmdOkCancel) {
        button->setEnabled(enabled);
    }
}

// The close box is refused while sending, so it cannot end the dialog in the middle of an upload.
void frmContact::closeEvent(QCloseEvent* event) {
    if (sending_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc reaches this method; while sending it does nothing, and otherwise the dialog closes as
// rejected.
void frmContact::reject() {
    if (!sending_) {
        QDialog::reject();
    }
}
