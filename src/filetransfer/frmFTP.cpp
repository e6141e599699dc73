/*
 * Builds the send window as a stack of two views, file information and configuration, beside a
 * column of buttons, and wires each control to its handler. Loading reads the FTP connection, port
 * and mode, lists the report's property names from the database and joins them into one phrase.
 * Two flags guard the window: uploading_ makes Done, Send, the transfer log and the configuration
 * panel do nothing during a send, and closing_, set only by Done, is what lets a close or Esc end
 * the dialog. Progress from the FTP client reaches the bar through ftpControl_OnTransfer, and
 * Timer1 adds one to TransferSeconds for each second it runs.
 */
#include "filetransfer/frmFTP.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ftpaccount.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/frmTransferLog.h"
#include "filetransfer/transferprogress_qt.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// This title replaces the constructor's "(Disconnected)" title only when loading gets through
// without an exception.
const QString kCaptionStart = QStringLiteral("Send Report file to Veltrane (Not Yet Connected)");

QPushButton* columnButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    button->setMinimumWidth(px(2200));
    return button;
}

// "Alder", "Alder, and Birch", "Alder, Birch, and Cedar".
QString joinPropertyNames(const QStringList& names) {
    QString text;
    for (int i = 0; i < names.size(); ++i) {
        // Every name but the last gets a trailing ", ", and the last gets "and " unless it is the
        // only one; an empty list gives an empty string.
        if (i + 1 < names.size()) {
            text += names[i] + QStringLiteral(", ");
        } else {
            text += (names.size() == 1 ? QString() : QStringLiteral("and ")) + names[i];
        }
    }
    return text;
}

}  // namespace

frmFTP::frmFTP(QWidget* parent) : QDialog(parent) {
    buildControls();
    // connectHandlers needs every control pointer that buildControls fills, and Form_Load needs
    // both of them, so these three calls must stay in this order.
    connectHandlers();
    Form_Load();
}

frmFTP::~frmFTP() = default;

void frmFTP::buildControls() {
    setObjectName(QStringLiteral("frmFTP"));
    setWindowTitle(QStringLiteral("Send Report file to Veltrane (Disconnected)"));
    // No close box: Done is the way out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* row = new QHBoxLayout(this);
    auto* left = new QWidget(this);
    // Both views share the left area and only one shows at a time; opening the panel replaces the
    // file view.
    views_ = new QStackedLayout(left);
    views_->setContentsMargins(0, 0, 0, 0);
    // The file view is added first, so it is the view that shows when the window opens.
    views_->addWidget(buildFileInfo());
    views_->addWidget(buildConfigure());
    row->addWidget(left, 1);
    row->addWidget(buildButtonColumn(), 0, Qt::AlignTop);
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    // With a 1000 ms interval, each Timer1_Timer call counts one second; the timer is not started
    // here.
    Timer1->setInterval(1000);
}

QWidget* frmFTP::buildFileInfo() {
    fraFileInfo = named(new QGroupBox(QStringLiteral("File Information "), this), QStringLiteral("fraFileInfo"));
    auto* box = new QVBoxLayout(fraFileInfo);
    lblReportFileBeingSent = named(new QLabel(QStringLiteral("Name of the Report file being sent to Veltrane"), this),
                                   QStringLiteral("lblReportFileBeingSent"));
    // The filter sends double-clicks on this label to lblReportFileBeingSent_DblClick, which is
    // the way into the configuration panel.
    lblReportFileBeingSent->installEventFilter(this);
    txtFileToSend = named(new QPlainTextEdit(this), QStringLiteral("txtFileToSend"));
    txtFileToSend->setReadOnly(true);
    txtFileToSend->setStyleSheet(QStringLiteral("background-color: #E0E0E0;"));
    txtFileToSend->setFixedHeight(fontMetrics().lineSpacing() * 2 + 12);
    lblPropertiesToSend = named(new QLabel(QStringLiteral("Properties that will be sent to Veltrane"), this),
                                QStringLiteral("lblPropertiesToSend"));
    lstProperties = named(new QListWidget(this), QStringLiteral("lstProperties"));
    lstProperties->setMinimumSize(px(5400), px(1200));
    pb = named(new QProgressBar(this), QStringLiteral("pb"));
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    pb->setValue(0);
    lblPercent = named(new QLabel(QStringLiteral("0 %"), this), QStringLiteral("lblPercent"));
    lblPercent->setMinimumWidth(px(700));
    lblPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* progress = new QHBoxLayout;
    progress->addWidget(pb, 1);
    progress->addWidget(lblPercent);
    box->addWidget(lblReportFileBeingSent);
    box->addWidget(txtFileToSend);
    box->addWidget(lblPropertiesToSend);
    box->addWidget(lstProperties, 1);
    box->addLayout(progress);
    return fraFileInfo;
}

QWidget* frmFTP::buildButtonColumn() {
    auto* column = new QWidget(this);
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    cmdDone = columnButton(this, QStringLiteral("cmdDone"), QStringLiteral("&Done"));
    // Done is the default button, so Enter presses it; Done does nothing while an upload runs.
    cmdDone->setDefault(true);
    cmdUpload = columnButton(this, QStringLiteral("cmdUpload"), QStringLiteral("&Send File to Veltrane"));
    cmdCancelTransfer = columnButton(this, QStringLiteral("cmdCancelTransfer"), QStringLiteral("&Cancel Transfer"));
    // Cancel Transfer starts disabled, and Esc presses it only once it has been enabled.
    cmdCancelTransfer->setEnabled(false);
    cmdHelp[1] = columnButton(this, indexed("cmdHelp", 1), QStringLiteral("?"));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    cmdTransferLog = columnButton(this, QStringLiteral("cmdTransferLog"), QStringLiteral("&Transfer  Log"));
    cmdConfigure = columnButton(this, QStringLiteral("cmdConfigure"), QStringLiteral("Con&figure"));
    for (QPushButton* button : {cmdDone, cmdUpload, cmdCancelTransfer, cmdHelp[1], cmdTransferLog, cmdConfigure}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    return column;
}

void frmFTP::connectHandlers() {
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    connect(cmdUpload, &QPushButton::clicked, this, [this] { cmdUpload_Click(); });
    connect(cmdCancelTransfer, &QPushButton::clicked, this, [this] { cmdCancelTransfer_Click(); });
    connect(cmdHelp[1], &QPushButton::clicked, this, [this] { cmdHelp_Click(1); });
    connect(cmdTransferLog, &QPushButton::clicked, this, [this] { cmdTransferLog_Click(); });
    connect(cmdConfigure, &QPushButton::clicked, this, [this] { cmdConfigure_Click(); });
    for (int i = 0; i < 2; ++i) {
        // Index 0 and index 1 reach cmdConFigOkCancel_Click; reject presses index 1 as the panel's
        // Cancel.
        connect(cmdConFigOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdConFigOkCancel_Click(i); });
    }
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    ftpControl.OnTransfer = [this](int percent) { ftpControl_OnTransfer(percent); };
}

void frmFTP::Form_Load() {
    FS_TRAP("frmFTP", "Sub Form_Load");
    // The window answers for the uploads made in it alone.
    gTransferOK = false;
    try {
        ftpControl.settings = gFTPConnection(FtpAccount::Exchange, 1, 20);
        txtPort->setText(QString::number(gFTPPort));
        // A mode of 1 checks option 0 as Passive, and 0 checks option 1 as Active. Any other value
        // checks neither option and leaves ConfiguredMode empty.
        if (gFTPMode == 1) {
            optActPassMode[0]->setChecked(true);
            ConfiguredMode = QStringLiteral("Passive");
        } else if (gFTPMode == 0) {
            optActPassMode[1]->setChecked(true);
            ConfiguredMode = QStringLiteral("Active");
        }
        listProperties();
        setWindowTitle(kCaptionStart);
    } catch (...) {
        fsTrap.error();
    }
}

void frmFTP::listProperties() {
    db::Database report = db::Database::open(paths::toPath(gDBFullPath), true);
    db::Recordset rs = report.openRecordset(QStringLiteral("SELECT [PropName] FROM [Property] ORDER BY [PropName]"));
    QStringList names;
    // Names arrive sorted by PropName; an empty table leaves both the list and PropertiesToSend
    // empty.
    for (; !rs.eof(); rs.moveNext()) {
        names << rs.field(QStringLiteral("PropName")).toString();
    }
    lstProperties->addItems(names);
    PropertiesToSend = joinPropertyNames(names);
}

void frmFTP::UpdateProgress(int& sPercent, int& sTotalPercent) {
    gShowTransferProgress(*pb, *lblPercent, sPercent, sTotalPercent);
}

void frmFTP::ftpControl_OnTransfer(int percent) {
    // The client reports only a percent, so each call shows it out of a fixed 100. A local
    // variable is used because UpdateProgress takes non-const references.
    int total = 100;
    UpdateProgress(percent, total);
}

void frmFTP::Timer1_Timer() { ++TransferSeconds; }

void frmFTP::cmdDone_Click() {
    if (uploading_) {
        return;
    }
    // closing_ is set before accept and never cleared, so from here on closeEvent and reject let
    // the dialog end.
    closing_ = true;
    accept();
}

void frmFTP::cmdUpload_Click() {
    if (!uploading_) {
        mSendToVeltrane();
    }
}

// The index is not used, since only one help button exists.
void frmFTP::cmdHelp_Click(int /*index*/) { gOpenGuideDocument(QStringLiteral("Submitting the Report File.pdf")); }

void frmFTP::cmdTransferLog_Click() {
    if (uploading_) {
        return;
    }
    gTransferLogMode = QStringLiteral("Transfer");
    // The log window lives on the stack and showModal returns only when it is closed.
    frmTransferLog log(this);
    ui::showModal(log);
}

void frmFTP::lblReportFileBeingSent_DblClick() {
    // The panel would give the window's commands back in the middle of an upload.
    if (uploading_) {
        return;
    }
    // Switching the stack hides the file view until the panel is closed.
    views_->setCurrentWidget(fraConfigure);
}

void frmFTP::closeEvent(QCloseEvent* event) {
    // Unless Done has set closing_, every close request is ignored, including one from the system.
    if (closing_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

// Esc is the cancel button's: Cancel Transfer, or the panel's Cancel while the panel is open.
void frmFTP::reject() {
    if (closing_) {
        QDialog::reject();
    } else if (views_->currentWidget() == fraConfigure) {
        cmdConFigOkCancel[1]->click();
    } else if (cmdCancelTransfer->isEnabled()) {
        cmdCancelTransfer->click();
    }
}

bool frmFTP::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the label from handling the double-click itself; all other events and
    // objects go to the base filter.
    if (watched == lblReportFileBeingSent && event->type() == QEvent::MouseButtonDblClick) {
        lblReportFileBeingSent_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmFTP::setSendButtonsEnabled(bool enabled) {
    // Cancel Transfer and the help button are not in this set, so they keep their own state while
    // sending.
    for (QPushButton* button : {cmdDone, cmdTransferLog, cmdConfigure, cmdUpload}) {
        button->setEnabled(enabled);
    }
}

void frmFTP::setCaption(const QString& state) {
    setWindowTitle(state);
    // The repaint draws the new title at once, and doEvents lets pending window events run before
    // control returns to the caller.
    repaint();
    ui::doEvents();
}
