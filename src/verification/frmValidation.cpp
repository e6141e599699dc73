// The window around the list: its controls, its size, the always-on-top switch, activation and Close.
#include "verification/frmValidation.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/formbuild_qt.h"
#include "verification/validationgrid_qt.h"
#include "verification/validationtexts.h"

using formbuild::named;
using formbuild::px;

namespace {

// The smallest window, in twips: the window never shrinks below it.
constexpr int kMinimumHeight = 5985;
// Both values are in twips and pass through px wherever they are used: once as the minimum size
// and once as the floor for the size restored from the globals.
constexpr int kMinimumWidth = 10650;

// Word wrap lets a long help text break across lines within its grid cell.
QLabel* wrappedLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Counts nested handlers in busy_ so that changeEvent ignores activations while any handler runs,
// and notes whether the window was active on entry.
frmValidation::HandlerScope::HandlerScope(frmValidation& window)
    : window_(window), wasActive_(window.isActiveWindow()) {
    ++window_.busy_;
}

// If the handler left the window inactive, as a message box over it does, the activation that
// later returns focus is skipped once through skipActivation_. Closing the box therefore does not
// list the file again.
frmValidation::HandlerScope::~HandlerScope() {
    --window_.busy_;
    if (wasActive_ && !window_.isActiveWindow()) {
        window_.skipActivation_ = true;
    }
}

// Once the window closes, WA_DeleteOnClose deletes it and the QPointer turns null, so the next
// call builds a new window that reloads the saved size and switch.
frmValidation* frmValidation::showWindow() {
    static QPointer<frmValidation> window;
    // Set before the window shows, so the listing run on activation can clear it when something is
    // missing.
    gValidationRun = true;
    if (window.isNull()) {
        window = new frmValidation(nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    // Activation is what lists the file, because changeEvent reacts to it.
    window->activateWindow();
    gValidationOpen = true;
    return window;
}

// The controls must exist before Form_Load, which sizes the window and reads chkAlwaysOnTop.
frmValidation::frmValidation(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

frmValidation::~frmValidation() = default;

void frmValidation::buildControls() {
    setObjectName(QStringLiteral("frmValidation"));
    setWindowTitle(validationtext::kCaption);
    // With CustomizeWindowHint, only the listed hints appear, so the window has no maximize
    // button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    chkAlwaysOnTop = named(new QCheckBox(validationtext::alwaysOnTopCaption(), this), QStringLiteral("chkAlwaysOnTop"));
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), QStringLiteral("cmdClose"));
    cmdClose->setMinimumWidth(px(1110));
    cmdLocate = named(new QPushButton(QStringLiteral("Locate Problems"), this), QStringLiteral("cmdLocate"));
    cmdLocate->setMinimumSize(px(1095), px(615));
    // Neither button is auto-default, so Enter in the dialog presses neither of them.
    for (QPushButton* button : {cmdClose, cmdLocate}) {
        button->setAutoDefault(false);
    }
    Label3 = wrappedLabel(this, QStringLiteral("Label3"), validationtext::correctionHelp());
    Label1 = wrappedLabel(this, QStringLiteral("Label1"), validationtext::keepPlaceHelp());
    Label2 = wrappedLabel(this, QStringLiteral("Label2"), validationtext::enlargeHelp());
    lblHeader = named(new QLabel(validationtext::headerCaption(), this), QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setAutoFillBackground(true);
    lblHeader->setFrameShape(QFrame::Box);
    QPalette banner = lblHeader->palette();
    banner.setColor(QPalette::Window, ValidationGridModel::kRed);
    banner.setColor(QPalette::WindowText, Qt::black);
    lblHeader->setPalette(banner);
    grdValidation = named(new ValidationGrid(this), QStringLiteral("grdValidation"));
    grdValidation->setColumnWidth(0, px(3300));
    grdValidation->setColumnWidth(1, px(2400));
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    // Every 2 s, Timer1_Timer records the current row and its offset, which restorePosition uses
    // after the next listing.
    Timer1->setInterval(2000);

    auto* page = new QGridLayout(this);
    page->setContentsMargins(px(120), px(180), px(120), px(120));
    page->addWidget(chkAlwaysOnTop, 0, 0);
    page->addWidget(cmdClose, 0, 1, Qt::AlignRight | Qt::AlignTop);
    page->addWidget(Label3, 1, 0);
    page->addWidget(cmdLocate, 1, 1, Qt::AlignRight | Qt::AlignTop);
    page->addWidget(Label1, 2, 0, 1, 2);
    page->addWidget(Label2, 3, 0, 1, 2);
    page->addWidget(lblHeader, 4, 0, 1, 2);
    page->addWidget(grdValidation, 5, 0, 1, 2);
    page->setColumnStretch(0, 1);
    // Only the grid's row takes extra height and only column 0 takes extra width, so the buttons
    // keep their size.
    page->setRowStretch(5, 1);

    connect(chkAlwaysOnTop, &QCheckBox::clicked, this, [this] { chkAlwaysOnTop_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdLocate, &QPushButton::clicked, this, [this] { cmdLocate_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    grdValidation->onDblClick = [this] { grdValidation_DblClick(); };
}

// The size and switch that Close kept in this run of the program; the first opening takes the
// smallest size.
void frmValidation::Form_Load() {
    FS_TRAP("frmValidation", "Sub Form_Load");
    setMinimumSize(px(kMinimumWidth), px(kMinimumHeight));
    // The globals hold twips. Any saved width below 10650 twips gives 10650, and the same holds
    // for height.
    resize(std::max(px(gValidationWidth), px(kMinimumWidth)), std::max(px(gValidationHeight), px(kMinimumHeight)));
    chkAlwaysOnTop->setChecked(gValidationOnTop == 1);
    // The window is not visible yet, so this only sets the flag and nothing is shown again.
    applyAlwaysOnTop();
    Timer1->start();
}

void frmValidation::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only gaining activation matters. Losing it, or any activation while a handler runs (busy_ >
    // 0), is ignored.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || busy_ > 0) {
        return;
    }
    // A one-shot flag: it uses up the skip that a HandlerScope left and clears it.
    if (skipActivation_) {
        skipActivation_ = false;
        return;
    }
    Form_Activate();
}

void frmValidation::Form_Activate() {
    FS_TRAP("frmValidation", "Sub Form_Activate");
    try {
        ValidateReport();
    } catch (...) {
        fsTrap.error();
    }
}

void frmValidation::chkAlwaysOnTop_Click() {
    FS_TRAP("frmValidation", "Sub chkAlwaysOnTop_Click");
    // The scope keeps the reshow in applyAlwaysOnTop from listing the file again.
    HandlerScope scope(*this);
    applyAlwaysOnTop();
}

// Keeps the window's place and size; a window not shown yet stays hidden.
void frmValidation::applyAlwaysOnTop() {
    const bool onTop = chkAlwaysOnTop->isChecked();
    // Changing a shown window's flags hides it in Qt, so the flag is touched only when it actually
    // changes.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    const bool shown = isVisible();
    // The geometry is taken before the flag change so it can be restored once the window is shown
    // again.
    const QRect place = geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        setGeometry(place);
        show();
        activateWindow();
    }
}

// The size and switch last until the program ends; the next Validate opens a new window.
void frmValidation::cmdClose_Click() {
    FS_TRAP("frmValidation", "Sub cmdClose_Click");
    // The size is stored back in twips, the unit Form_Load reads, so it outlives this window.
    gValidationHeight = height() * formbuild::kTwipsPerPixel;
    gValidationWidth = width() * formbuild::kTwipsPerPixel;
    gValidationOnTop = chkAlwaysOnTop->isChecked() ? 1 : 0;
    gValidationRun = false;
    close();
    gValidationOpen = false;
}
