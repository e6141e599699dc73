// The error dialog's controls and layout.
#include "errortrap/frmZIZEVEDI.h"
#include "platform/formbuild_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "errortrap/modZizeVedi_messages.h"
#include "platform/ui.h"

namespace {

// The dialog's design is in twips, 15 to a pixel.
using formbuild::px;

// Sets the object name so each control can be looked up by the name the dialog's design gives it.
// Returns the same widget, so creating and naming fit in one expression.
template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A sunken panel frame marks these labels as value boxes, not captions.
QLabel* borderedLabel(const char* name, QWidget* parent) {
    QLabel* label = named(new QLabel(parent), name);
    // Names and descriptions come from components and file names: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// Captions share one fixed width of px(1275), which is 85 pixels at 15 twips each. Right alignment
// puts every caption's text against the value beside it.
QLabel* caption(const char* name, const QString& text, QWidget* parent) {
    QLabel* label = borderedLabel(name, parent);
    label->setText(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(px(1275));
    return label;
}

QLineEdit* readOnlyField(const char* name, QWidget* parent) {
    QLineEdit* field = named(new QLineEdit(parent), name);
    field->setReadOnly(true);
    return field;
}

// The module and procedure captions lose their trailing blank and gain a leading one.
QString shifted(int message) { return QLatin1Char(' ') + gErrorMessage(message).trimmed(); }

}  // namespace

// Order matters here. buildLayout creates panes_ and the visible controls. buildHiddenControls
// creates cmdWWW and nsHelp. connectHandlers needs all of them to exist. Form_Load runs last so
// that adding Combo1's first item already reaches Combo1_Click and brings pane 0 forward.
frmZIZEVEDI::frmZIZEVEDI(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmZIZEVEDI"));
    // CustomizeWindowHint with only WindowTitleHint asks for a bare title bar, without the window
    // buttons that the default hints add.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    buildLayout();
    buildHiddenControls();
    connectHandlers();
    Form_Load();
}

void frmZIZEVEDI::buildLayout() {
    Picture2 = named(new QLabel(this), "Picture2");
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    // The 32-pixel icon sits in a 495-twip box, which is 33 pixels.
    Picture2->setFixedSize(px(495), px(495));

    // The message is a read-only text edit, not a label, so a long message can scroll. The
    // vertical bar stays on.
    lblErrCnt = named(new QPlainTextEdit(this), "lblErrCnt");
    lblErrCnt->setReadOnly(true);
    lblErrCnt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblErrCnt->setBackgroundRole(QPalette::Button);
    // 1250 twips is the same height as CollapsedTextHeight, so Less gives back exactly this size.
    lblErrCnt->setFixedSize(px(5232), px(1250));

    nsCtrlContinue = named(new QPushButton(this), "nsCtrlContinue");
    fsPrint = named(new QPushButton(this), "fsPrint");
    cmdMore = named(new QPushButton(gErrorMessage(55), this), "cmdMore");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {nsCtrlContinue, fsPrint, cmdMore}) {
        b->setFixedWidth(px(1100));
        // With autoDefault off, none of these buttons becomes the default when focused, so Enter
        // does not press OK, Print or More.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // The stretch keeps the three buttons at the top of their column.
    buttons->addStretch();

    fraDetails = named(new QFrame(this), "fraDetails");
    fraDetails->setFrameShape(QFrame::StyledPanel);
    fraDetails->setFixedWidth(px(5600));
    auto* details = new QVBoxLayout(fraDetails);
    Combo1 = named(new QComboBox(fraDetails), "Combo1");
    details->addWidget(Combo1);
    // The stacked panes are added in the order details, trace, system. That order must match
    // Combo1's items, the switch in fsPrint_Click and the pane == 2 test in Combo1_Click.
    panes_ = new QStackedLayout;
    details->addLayout(panes_);
    buildDetailsPane();
    buildTracePane();
    buildSystemPane();
    Label1 = named(new QLabel(fraDetails), "Label1");
    Label1->setTextFormat(Qt::PlainText);
    lblErrorLogPath = borderedLabel("lblErrorLogPath", fraDetails);
    lblErrorLogPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details->addWidget(Label1);
    details->addWidget(lblErrorLogPath);
    // The details frame stays hidden until More is pressed.
    fraDetails->hide();

    auto* grid = new QGridLayout(this);
    // SetFixedSize makes the dialog take the size its content asks for. Showing or hiding
    // fraDetails therefore grows or shrinks the window.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Picture2, 0, 0, Qt::AlignTop);
    grid->addWidget(lblErrCnt, 0, 1, Qt::AlignTop);
    grid->addLayout(buttons, 0, 2);
    // The details frame spans the message and button columns, below both.
    grid->addWidget(fraDetails, 1, 1, 1, 2);
}

void frmZIZEVEDI::buildDetailsPane() {
    QWidget* pane = named(new QWidget(fraDetails), "Picture1[0]");
    Picture1[0] = pane;
    auto* rows = new QGridLayout(pane);
    rows->setContentsMargins(0, 0, 0, 0);
    nsCtrlLabel7 = caption("nsCtrlLabel7", gErrorMessage(38), pane);
    ErrType = readOnlyField("ErrType", pane);
    nsCtrlProjLab = caption("nsCtrlProjLab", gErrorMessage(61), pane);
    errProject = readOnlyField("errProject", pane);
    // The module and procedure captions use shifted, so they start with a blank and lose their
    // trailing one.
    nsCtrlLabel1 = caption("nsCtrlLabel1", shifted(19), pane);
    ErrModule = borderedLabel("ErrModule", pane);
    nsCtrlLabel2 = caption("nsCtrlLabel2", shifted(30), pane);
    ErrProcedure = borderedLabel("ErrProcedure", pane);
    nsCtrlLabel4 = caption("nsCtrlLabel4", gErrorMessage(35), pane);
    ErrLine = borderedLabel("ErrLine", pane);
    nsCtrlLabel5 = caption("nsCtrlLabel5", gErrorMessage(36), pane);
    ErrNo = borderedLabel("ErrNo", pane);
    nsCtrlLabel6 = caption("nsCtrlLabel6", gErrorMessage(37), pane);
    errText = named(new QComboBox(pane), "errText");
    errText->setEditable(true);
    // The row order here must match detailsText, which prints the same seven captions and values
    // in this order.
    const std::array<std::pair<QLabel*, QWidget*>, 7> pairs = {{{nsCtrlLabel7, ErrType},
                                                                {nsCtrlProjLab, errProject},
                                                                {nsCtrlLabel1, ErrModule},
                                                                {nsCtrlLabel2, ErrProcedure},
                                                                {nsCtrlLabel4, ErrLine},
                                                                {nsCtrlLabel5, ErrNo},
                                                                {nsCtrlLabel6, errText}}};
    for (int row = 0; row < static_cast<int>(pairs.size()); ++row) {
        rows->addWidget(pairs[static_cast<std::size_t>(row)].first, row, 0);
        rows->addWidget(pairs[static_cast<std::size_t>(row)].second, row, 1);
    }
    panes_->addWidget(pane);
}

void frmZIZEVEDI::buildTracePane() {
    QWidget* pane = named(new QWidget(fraDetails), "Picture1[1]");
    Picture1[1] = pane;
    auto* box = new QVBoxLayout(pane);
    box->setContentsMargins(0, 0, 0, 0);
    nsCtrlCalls = named(new QListWidget(pane), "nsCtrlCalls");
    nsCtrlCalls->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->addWidget(nsCtrlCalls);
    panes_->addWidget(pane);
}

void frmZIZEVEDI::buildSystemPane() {
    QWidget* pane = named(new QWidget(fraDetails), "Picture1[2]");
    Picture1[2] = pane;
    auto* box = new QVBoxLayout(pane);
    box->setContentsMargins(0, 0, 0, 0);
    nsCtrlArgs = named(new QPlainTextEdit(pane), "nsCtrlArgs");
    nsCtrlArgs->setLineWrapMode(QPlainTextEdit::NoWrap);
    nsCtrlArgs->setReadOnly(true);
    box->addWidget(nsCtrlArgs);
    panes_->addWidget(pane);
}

// The knowledge-base button, the help button and the comment box lie outside the window in the
// design and are never seen; they are kept hidden. F1 opens the help document.
void frmZIZEVEDI::buildHiddenControls() {
    // These controls are created even though they are never shown. connectHandlers connects them,
    // fill sets nsHelp's text, and it writes Text1's prompt.
    cmdWWW = named(new QPushButton(QStringLiteral("Check"), this), "cmdWWW");
    nsHelp = named(new QPushButton(QStringLiteral("Help"), this), "nsHelp");
    Picture1WRITELOG = named(new QWidget(this), "Picture1WRITELOG");
    Text1 = named(new QPlainTextEdit(Picture1WRITELOG), "Text1");
    for (QWidget* w : {static_cast<QWidget*>(cmdWWW), static_cast<QWidget*>(nsHelp), Picture1WRITELOG}) {
        w->hide();
    }
}

void frmZIZEVEDI::connectHandlers() {
    connect(nsCtrlContinue, &QPushButton::clicked, this, [this] { nsCtrlContinue_Click(); });
    connect(fsPrint, &QPushButton::clicked, this, [this] { fsPrint_Click(); });
    connect(cmdMore, &QPushButton::clicked, this, [this] { cmdMore_Click(); });
    connect(cmdWWW, &QPushButton::clicked, this, [this] { cmdWWW_Click(); });
    connect(nsHelp, &QPushButton::clicked, this, [this] { nsHelp_Click(); });
    // Combo1 reacts to every index change, including programmatic ones. errText reacts only to
    // activated, which fires on the user's choice, so fill calls errText_Click itself after it
    // sets the index.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(errText, &QComboBox::activated, this, [this] { errText_Click(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 goes through Form_KeyDown, which opens help through nsHelp_Click.
    connect(help, &QShortcut::activated, this, [this] { Form_KeyDown(Qt::Key_F1); });
}

void frmZIZEVEDI::Form_Load() {
    // A fresh dialog counts its system report as not yet built, so the first visit to pane 2
    // builds it.
    systemInfoBuilt_ = false;
    setWindowTitle(gErrorMessage(34) + QStringLiteral(":  ") + ui::appTitle());
    fsPrint->setText(QStringLiteral("Print"));
    nsCtrlContinue->setText(QStringLiteral("OK"));
    // Adding these items to the empty combo moves its index from -1 to 0. The connected
    // Combo1_Click then brings the details pane forward.
    Combo1->addItems({QStringLiteral("View detailed information about the error source"),
                      QStringLiteral("View error context and procedure trace"),
                      QStringLiteral("View local system information")});
    fillLogFileNote();
}
