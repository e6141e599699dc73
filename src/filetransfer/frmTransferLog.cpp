/*
 * Shows the transfer log as a fixed-size modal dialog, with a heading, a read-only grid and Report
 * and Close buttons. The constructor builds the controls first and then loads. Loading binds the
 * grid to datTransferLog only when gTransferLogMode is "Transfer"; in any other mode the window
 * opens with its title and an unbound grid. Report, Enter (Report is the default button) and a
 * double-click on the grid all lead to cmdPrint_Click.
 */
#include "filetransfer/frmTransferLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/transferlog.h"
#include "filetransfer/transferlogreport_qt.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::named;
using formbuild::px;

namespace {

const QString kLogCaption = QStringLiteral("Veltrane Report File Transfer Log");

// Each entry gives the field, the header and the width. DateSent must stay first because
// showDateSent rewrites column 0.
std::vector<GridColumn> transferColumns() {
    return {{QStringLiteral("DateSent"), QStringLiteral("Date/Time"), px(2700)},
            {QStringLiteral("Status"), QStringLiteral("Status"), px(1500)},
            {QStringLiteral("OrigFileName"), QStringLiteral("Report File Name"), px(2000)},
            {QStringLiteral("NewFileName"), QStringLiteral("Name of File Sent"), px(3000)},
            {QStringLiteral("PropsSent"), QStringLiteral("Properties Sent"), px(2200)},
            {QStringLiteral("FailureMsg"), QStringLiteral("Failure Reason"), px(2200)},
            {QStringLiteral("TransmitTime"), QStringLiteral("Transmit Time"), px(1300)}};
}

// "8/26/2025 3:04:05 PM"; a row written with the day alone shows the day alone.
void showDateSent(RowLoadedContext& row) {
    const db::Value sent = row.value(QStringLiteral("DateSent"));
    const QDateTime at = sent.toDateTime();
    // A value that does not parse as a date keeps the grid's own text.
    if (!at.isValid()) {
        return;
    }
    // A stored text of at most ten characters is shown as the date alone; anything longer gets the
    // time as well.
    row.setText(0, sent.toString().size() <= 10 ? at.date().toString(QStringLiteral("M/d/yyyy"))
                                                : at.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")));
}

}  // namespace

frmTransferLog::frmTransferLog(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

frmTransferLog::~frmTransferLog() {
    // The grid listens to the data control, a member: let go of it first.
    delete grdTransfers;
}

void frmTransferLog::buildControls() {
    setObjectName(QStringLiteral("frmTransferLog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* page = new QVBoxLayout(this);
    lblDisplay = named(new QLabel(this), QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    lblDisplay->setStyleSheet(
        QStringLiteral("background-color: #000040; color: white; font-family: Verdana; font-size: 14pt;"));
    grdTransfers = named(new DataGrid(this), QStringLiteral("grdTransfers"));
    grdTransfers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTransfers->setMinimumSize(px(11310), px(5595));
    // The grid is hidden while it is built and bound; Form_Load shows it in every mode.
    grdTransfers->hide();
    cmdPrint = named(new QPushButton(QStringLiteral("&Report"), this), QStringLiteral("cmdPrint"));
    cmdPrint->setDefault(true);
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdClose"));
    // Only Report is the default, so Enter opens the report rather than closing the window.
    cmdClose->setAutoDefault(false);
    for (QPushButton* button : {cmdPrint, cmdClose}) {
        button->setMinimumWidth(px(1005));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    page->addWidget(lblDisplay);
    page->addWidget(grdTransfers, 1);
    page->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    grdTransfers->onDblClick = [this] { grdTransfers_DblClick(); };
}

void frmTransferLog::Form_Load() {
    FS_TRAP("frmTransferLog", "Sub Form_Load");
    try {
        if (gTransferLogMode == QLatin1String("Transfer")) {
            datTransferLog.setDatabase(transferlog::openTransferLog());
            datTransferLog.setRecordSource(QStringLiteral("SELECT * FROM [TransferLog] ORDER BY [DateSent] DESC"));
            grdTransfers->bind(datTransferLog, transferColumns());
            // The row hook is registered before refresh(), which loads the rows.
            grdTransfers->records().setRowLoaded(&showDateSent);
            datTransferLog.refresh();
            // An empty log has no first row to move to or select.
            if (!datTransferLog.isEmpty()) {
                datTransferLog.moveFirst();
                grdTransfers->setBookmark(0);
                grdTransfers->addSelectedRow(0);
            }
        }
        setWindowTitle(kLogCaption);
        lblDisplay->setText(kLogCaption);
        grdTransfers->show();
    } catch (...) {
        fsTrap.error();
    }
}

void frmTransferLog::cmdPrint_Click() {
    // A report generator that fails closes the log window too.
    if (gTransferLogMode == QLatin1String("Transfer") && !gShowTransferLogReport(this)) {
        reject();
    }
}

void frmTransferLog::grdTransfers_DblClick() { cmdPrint_Click(); }

void frmTransferLog::cmdClose_Click() { reject(); }
