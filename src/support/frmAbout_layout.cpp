// The about window's controls: the about and support panels in one column, the agency panel and
// the administration console laid over them, Close and help beside them.
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/makerlogo_qt.h"
#include "platform/formbuild_qt.h"
#include "support/adminconsole.h"
#include "support/frmAbout.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Plain text format, so a caption or a link text set later is shown literally and never read as
// rich text.
QLabel* aboutLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label that reads as a link: blue, underlined, with the pointing hand.
QLabel* aboutLink(QWidget* parent, const QString& name) {
    QLabel* label = aboutLabel(parent, name);
    label->setStyleSheet(QStringLiteral("color: #0000C0; text-decoration: underline;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Auto-default is off so Enter never lands on these buttons; it goes to Close, the window's
// default button.
QPushButton* aboutButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Read-only and without a vertical scroll bar, at the fixed height px(585) + 6 so every path box
// is the same size.
QPlainTextEdit* pathBox(QWidget* parent, const QString& name) {
    auto* box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setFixedHeight(px(585) + 6);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

// Arial at a possibly fractional point size, as 14.4 for the title.
QFont arialFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

void frmAbout::buildControls() {
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed dialog frame whose title bar offers no close box: "Close" is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* outer = new QHBoxLayout(this);
    // Frame2 and Frame1 share this column's layout; the agency panel and the console are its
    // children too but stay outside the layout, so placeOverlays must set their geometry by hand.
    column_ = new QWidget(this);
    column_->setObjectName(QStringLiteral("fraColumn"));
    auto* panels = new QVBoxLayout(column_);
    panels->setContentsMargins(0, 0, 0, 0);
    buildAboutPanel(column_);
    buildSupportPanel(column_);
    panels->addWidget(Frame2);
    // Frame1 takes the column's spare height, keeping Frame2 at its natural size.
    panels->addWidget(Frame1, 1);
    // Built after buildSupportPanel, which must already have put cmdMailTo[0] in the map:
    // buildAgencyPanel sets its tooltip, and a missing key would be inserted as a null pointer.
    buildAgencyPanel(column_);
    buildConsole(column_);
    // Every resize or layout pass of the column re-places the overlays through eventFilter.
    column_->installEventFilter(this);
    outer->addWidget(column_, 1);

    auto* side = new QVBoxLayout;
    cmdOK = named(new QPushButton(QStringLiteral("Close"), this), "cmdOK");
    // Enter presses Close, the only button made a default.
    cmdOK->setDefault(true);
    cmdHelp[1] = aboutButton(this, indexed("cmdHelp", 1), QStringLiteral("?"));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    side->addWidget(cmdOK);
    side->addWidget(cmdHelp[1]);
    side->addStretch(1);
    outer->addLayout(side);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdHelp[1], &QPushButton::clicked, this, [this] { cmdHelp_Click(1); });
    connectLinks();
}

void frmAbout::buildAboutPanel(QWidget* column) {
    Frame2 = named(new QGroupBox(column), "Frame2");
    auto* grid = new QGridLayout(Frame2);
    picIcon = aboutLabel(Frame2, "picIcon");
    picIcon->setPixmap(gMakerLogo(QSize(px(1500), px(600))));
    lblTitle = aboutLabel(Frame2, "lblTitle");
    lblTitle->setFont(arialFont(14.4, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblVersion = aboutLabel(Frame2, "lblVersion");
    lblVersion->setFont(arialFont(12));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblDescription = aboutLabel(Frame2, "lblDescription",
                                QStringLiteral("Collects, checks and sends the yearly tenant-data report of "
                                               "properties financed with low-income housing tax credits."));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignCenter);
    lblAddress[0] = aboutLabel(Frame2, indexed("lblAddress", 0), QStringLiteral("Veltrane Software Support"));
    lblAddress[1] = aboutLabel(Frame2, indexed("lblAddress", 1), QStringLiteral("P.O. Box 4120, Sacramento, CA 95812"));
    for (QLabel* line : lblAddress) {
        line->setAlignment(Qt::AlignCenter);
    }
    // A doubled && shows one ampersand; a single & marks the Alt key letter.
    cmdVIZOForms[0] = aboutButton(Frame2, indexed("cmdVIZOForms", 0), QStringLiteral("&VIZO Forms && Links"));
    cmdSysInfo = aboutButton(Frame2, "cmdSysInfo", QStringLiteral("&System Info..."));
    cmdImportBedRommData = aboutButton(Frame2, "cmdImportBedRommData", QStringLiteral("&Import Bedroom Data"));
    // Hidden until chooseSwitchesFromSettings finds [Misc] ShowExcelImport "True" in the settings
    // file.
    cmdImportBedRommData->hide();
    // The icon spans rows 0 and 1, beside the title and the version; the lower rows span both
    // columns.
    grid->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 0, 1, 2);
    grid->addWidget(lblAddress[0], 3, 0, 1, 2);
    grid->addWidget(lblAddress[1], 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdVIZOForms[0]);
    buttons->addWidget(cmdImportBedRommData);
    // The stretch pushes System Info to the right edge, away from the other two buttons.
    buttons->addStretch(1);
    buttons->addWidget(cmdSysInfo);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void frmAbout::buildSupportPanel(QWidget* column) {
    Frame1 = named(new QGroupBox(QStringLiteral("For Technical Support Information Contact:"), column), "Frame1");
    auto* box = new QVBoxLayout(Frame1);
    // Label3 holds keys 1, 3 and 4 only; cmdMailTo gets key 0 here and keys 2 and 3 in the agency
    // panel.
    Label3[1] = aboutLabel(Frame1, indexed("Label3", 1), QStringLiteral("Veltrane Software Support"));
    Label3[1]->setFont(arialFont(11, true));
    txteMailTo = named(new QLineEdit(Frame1), "txteMailTo");
    txteMailTo->setReadOnly(true);
    txteMailTo->setFrame(false);
    // A read-only, frameless line edit painted in the button colour, so it looks like a label
    // whose text can still be selected.
    txteMailTo->setStyleSheet(QStringLiteral("background: palette(button);"));
    box->addWidget(Label3[1]);
    box->addWidget(txteMailTo);

    lblVeltraneURLNote = aboutLabel(Frame1, "lblVeltraneURLNote", QStringLiteral("Click to go to Veltrane's web site"));
    lblVeltraneURL = aboutLink(Frame1, "lblVeltraneURL");
    lblMailToNote =
        aboutLabel(Frame1, "lblMailToNote", QStringLiteral("Click to go to send an email to the Veltrane Help Desk"));
    lblMailTo = aboutLink(Frame1, "lblMailTo");
    cmdMailTo[0] =
        aboutButton(Frame1, indexed("cmdMailTo", 0), QStringLiteral("Click to copy email address to clipboard"));
    lblLogMeInNote = aboutLabel(Frame1, "lblLogMeInNote",
                                QStringLiteral("Click when instructed to by a Veltrane support technician"));
    lblLogMeIn = aboutLink(Frame1, "lblLogMeIn");
    auto* mailRow = new QHBoxLayout;
    mailRow->addWidget(lblMailTo, 1);
    mailRow->addWidget(cmdMailTo[0]);
    box->addWidget(lblVeltraneURLNote);
    box->addWidget(lblVeltraneURL);
    box->addWidget(lblMailToNote);
    box->addLayout(mailRow);
    box->addWidget(lblLogMeInNote);
    box->addWidget(lblLogMeIn);

    pb = named(new QProgressBar(Frame1), "pb");
    // Starts at 0 of 100, matching lblPercent's "0 %".
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setTextVisible(false);
    lblPercent = aboutLabel(Frame1, "lblPercent", QStringLiteral("0 %"));
    auto* progress = new QHBoxLayout;
    progress->addWidget(pb, 1);
    progress->addWidget(lblPercent);
    box->addLayout(progress);

    Label3[3] = aboutLabel(Frame1, indexed("Label3", 3), QStringLiteral("Report File Location and Name"));
    Label4 = aboutLabel(Frame1, "Label4");
    // An 8-pixel strip left of the file path box; spacing 0 keeps it flush with the box.
    Label4->setFixedWidth(8);
    txtFileNameUsed = pathBox(Frame1, "txtFileNameUsed");
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(0);
    fileRow->addWidget(Label4);
    fileRow->addWidget(txtFileNameUsed, 1);
    Label3[4] = aboutLabel(Frame1, indexed("Label3", 4), QStringLiteral("Veltrane Application Location"));
    txtAppPath = pathBox(Frame1, "txtAppPath");
    box->addWidget(Label3[3]);
    box->addLayout(fileRow);
    box->addWidget(Label3[4]);
    box->addWidget(txtAppPath);
    box->addStretch(1);
}

void frmAbout::buildAgencyPanel(QWidget* column) {
    fraVIZO = named(new QGroupBox(QStringLiteral("VIZO Information && Links"), column), "fraVIZO");
    fraVIZO->setStyleSheet(QStringLiteral("QGroupBox#fraVIZO { font-weight: bold; }"));
    // Filled background, so the panel hides Frame1 when laid over it.
    fraVIZO->setAutoFillBackground(true);
    auto* grid = new QGridLayout(fraVIZO);
    int row = 0;
    // Each call adds a caption label named after the link plus "Note" and then the link, each
    // across both columns, and advances row twice: the first call uses rows 0 and 1, the fourth
    // rows 6 and 7.
    const auto linkRow = [&](QLabel*& link, const char* name, const QString& caption) {
        grid->addWidget(aboutLabel(fraVIZO, QStringLiteral("%1Note").arg(QLatin1String(name)), caption), row++, 0, 1,
                        2);
        link = aboutLink(fraVIZO, QLatin1String(name));
        grid->addWidget(link, row++, 0, 1, 2);
    };
    linkRow(lblVIZO_Home, "lblVIZO_Home", QStringLiteral("CTCAC home page:"));
    linkRow(lblVIZO_Compliance, "lblVIZO_Compliance", QStringLiteral("CTCAC compliance:"));
    linkRow(lblVIZO_TIC, "lblVIZO_TIC", QStringLiteral("Tenant Income Certification (TIC) form:"));
    linkRow(lblVIZO_THIF, "lblVIZO_THIF", QStringLiteral("Tenant Household Information Form (THIF):"));
    // After the four link rows this heading takes row 8.
    grid->addWidget(aboutLabel(fraVIZO, "lblVIZO_Contacts", QStringLiteral("CTCAC compliance contacts:")), row++, 0, 1,
                    2);
    // Contact label i pairs with copy button i + 1: label 1 with button 2 on row 9, label 2 with
    // button 3 on row 10.
    for (int i : {1, 2}) {
        lblVIZO_MailTo[i] = aboutLink(fraVIZO, indexed("lblVIZO_MailTo", i));
        cmdMailTo[i + 1] = aboutButton(fraVIZO, indexed("cmdMailTo", i + 1), QStringLiteral("Copy to Clipboard"));
        grid->addWidget(lblVIZO_MailTo[i], row, 0);
        grid->addWidget(cmdMailTo[i + 1], row++, 1);
    }
    for (int i : {0, 2, 3}) {
        cmdMailTo[i]->setToolTip(
            QStringLiteral("If your email doesn't open copy then paste the address in a message "
                           "you create."));
    }
    cmdVIZOForms[1] = aboutButton(fraVIZO, indexed("cmdVIZOForms", 1), QStringLiteral("Veltrane &Info"));
    // The empty stretching row 11 pushes cmdVIZOForms[1] down to row 12, in the right column.
    grid->setRowStretch(row++, 1);
    grid->addWidget(cmdVIZOForms[1], row, 1);
    grid->setColumnStretch(0, 1);
    // Hidden until cmdVIZOForms_Click(0) shows it.
    fraVIZO->hide();
}

void frmAbout::buildSwitch(QWidget* parent, int which, std::array<QRadioButton*, 2>& options, const char* name,
                           void (frmAbout::*handler)(int)) {
    // which picks both the switch's caption and option texts and its grid row in the console.
    const adminconsole::SwitchDef& def = adminconsole::definition(static_cast<adminconsole::Switch>(which));
    // The frame is named fra plus the name after its first three letters: "optErrLogs" gives
    // "fraErrLogs".
    auto* frame = named(new QGroupBox(def.caption, parent), QStringLiteral("fra%1").arg(QLatin1String(name).mid(3)));
    auto* line = new QHBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
        options[i] = named(new QRadioButton(def.options[i], frame), indexed(name, i));
        line->addWidget(options[i]);
        // clicked fires only on a user's click, not on setChecked, so chooseSwitchesFromSettings
        // calls the handler itself; each lambda passes its own option index.
        connect(options[i], &QRadioButton::clicked, this, [this, handler, i] { (this->*handler)(i); });
    }
    // The parent must already have a QGridLayout, as buildConsole gives it before its first
    // buildSwitch call.
    static_cast<QGridLayout*>(parent->layout())->addWidget(frame, which, 0);
}

void frmAbout::buildConsole(QWidget* column) {
    fraAdminConsole = named(new QGroupBox(QStringLiteral("Admin Console"), column), "fraAdminConsole");
    fraAdminConsole->setAutoFillBackground(true);
    auto* grid = new QGridLayout(fraAdminConsole);
    // Rows 0 to 5 in this order; chooseSwitchesFromSettings walks adminconsole::kSwitches with a
    // counter over the same six option arrays in the same order.
    buildSwitch(fraAdminConsole, 0, optErrLogs, "optErrLogs", &frmAbout::optErrLogs_Click);
    buildSwitch(fraAdminConsole, 1, optIsMonitor, "optIsMonitor", &frmAbout::optIsMonitor_Click);
    buildSwitch(fraAdminConsole, 2, optSetHUDVerify, "optSetHUDVerify", &frmAbout::optSetHUDVerify_Click);
    buildSwitch(fraAdminConsole, 3, optTurnOffUpdate, "optTurnOffUpdate", &frmAbout::optTurnOffUpdate_Click);
    buildSwitch(fraAdminConsole, 4, optVersion, "optVersion", &frmAbout::optVersion_Click);
    buildSwitch(fraAdminConsole, 5, optIncAvgMessage, "optIncAvgMessage", &frmAbout::optIncAvgMessage_Click);

    auto* tools = new QVBoxLayout;
    txtFTP_Port = named(new QLineEdit(fraAdminConsole), "txtFTP_Port");
    txtFTP_Port->setAlignment(Qt::AlignCenter);
    txtFTP_Port->setMaximumWidth(px(1200));
    cmdReset_FTPPort = aboutButton(fraAdminConsole, "cmdReset_FTPPort", QStringLiteral("Reset FTP Port"));
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(txtFTP_Port);
    portRow->addWidget(cmdReset_FTPPort);
    cmdOpenAppErrLog = aboutButton(fraAdminConsole, "cmdOpenAppErrLog", QStringLiteral("Open AppErr.log"));
    cmdCallgHUDLocateMissingALL_Data = aboutButton(fraAdminConsole, "cmdCallgHUDLocateMissingALL_Data",
                                                   QStringLiteral("Call gHUDLocateMissing ALL_Data"));
    tools->addLayout(portRow);
    tools->addWidget(cmdOpenAppErrLog);
    tools->addWidget(cmdCallgHUDLocateMissingALL_Data);
    tools->addSpacing(px(300));
    cmdUpdates[0] = aboutButton(fraAdminConsole, indexed("cmdUpdates", 0), QStringLiteral("Check for &Update"));
    cmdUpdates[1] = aboutButton(fraAdminConsole, indexed("cmdUpdates", 1), QStringLiteral("&Review Updates"));
    cmdCancelUpdate = aboutButton(fraAdminConsole, "cmdCancelUpdate", QStringLiteral("&Cancel Update"));
    cmdCancelUpdate->setEnabled(false);
    tools->addWidget(cmdUpdates[0]);
    tools->addWidget(cmdUpdates[1]);
    tools->addWidget(cmdCancelUpdate);
    tools->addStretch(1);
    // The tools column spans all six switch rows on the right.
    grid->addLayout(tools, 0, 1, 6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(cmdReset_FTPPort, &QPushButton::clicked, this, [this] { cmdReset_FTPPort_Click(); });
    connect(cmdOpenAppErrLog, &QPushButton::clicked, this, [this] { cmdOpenAppErrLog_Click(); });
    connect(cmdCallgHUDLocateMissingALL_Data, &QPushButton::clicked, this,
            [this] { cmdCallgHUDLocateMissingALL_Data_Click(); });
    // Both buttons run cmdUpdates_Click, which ignores its index.
    for (int i : {0, 1}) {
        connect(cmdUpdates[i], &QPushButton::clicked, this, [this, i] { cmdUpdates_Click(i); });
    }
    // Hidden until a double-click on the version shows it.
    fraAdminConsole->hide();
}

// The agency panel lies over the support panel; the console over both panels, below the title.
void frmAbout::placeOverlays() {
    // Covers exactly the rectangle of Frame1 in the column.
    fraVIZO->setGeometry(Frame1->geometry());
    // Below the version, whose double-click hides the console again.
    const int versionBottom = lblVersion->mapTo(column_, QPoint(0, lblVersion->height())).y();
    // The lower of two tops wins: with Frame2 at 0, px(840) at 56 and the version ending at 60,
    // the console starts at 64, leaving the version visible to double-click.
    const int top = std::max(Frame2->geometry().top() + px(840), versionBottom + 4);
    const int height = std::max(fraAdminConsole->sizeHint().height(), px(4845));
    // The height is cut to what remains of the column below top; fitPanels measures that shortfall
    // against the size hint and grows the window by it.
    fraAdminConsole->setGeometry(Frame2->geometry().left(), top, Frame2->width(),
                                 std::min(height, column_->height() - top));
    // Raised in this order, so the console lies above the agency panel when both are shown.
    fraVIZO->raise();
    fraAdminConsole->raise();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Only resize and layout-request events of the column re-place the overlays; every event then
    // goes on to the base filter.
    if (watched == column_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        placeOverlays();
    }
    return QDialog::eventFilter(watched, event);
}
