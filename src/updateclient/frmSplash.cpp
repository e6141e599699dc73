// The start-up window's controls: the start panel (welcome, edition title and picture, version,
// status line and download progress) and, over it in the same place, the four notice frames.
#include "updateclient/frmSplash.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/makerlogo_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::named;
using formbuild::px;

namespace {

// A function-local static holds the window that the latest constructor registered, and instance()
// reads it. It returns a reference so the constructor and destructor can assign through it.
frmSplash*& currentInstance() {
    static frmSplash* window = nullptr;
    return window;
}

// A pointSize of 0 keeps the inherited size, and the font is replaced only when a size or bold is
// requested. Every label is centred and word-wrapped.
QLabel* label(QWidget* parent, const QString& name, const QString& text, double pointSize = 0, bool bold = false) {
    auto* l = named(new QLabel(text, parent), name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (pointSize > 0 || bold) {
        QFont font = l->font();
        if (pointSize > 0) {
            font.setPointSizeF(pointSize);
        }
        font.setBold(bold);
        l->setFont(font);
    }
    return l;
}

// The size is fixed before the pixmap is made, because gMakerLogo draws to image->size().
QLabel* picture(QWidget* parent, const QString& name, const QString& word, const QColor& panel) {
    auto* image = named(new QLabel(parent), name);
    image->setFixedSize(px(3300), px(2100));
    image->setPixmap(gMakerLogo(image->size(), word, panel));
    return image;
}

}  // namespace

// Registers itself before building, so instance() returns this window even while it is being
// constructed. Timer2 starts last, after buildControls has made it and connectHandlers has wired
// its timeout. Timer1 is left stopped.
frmSplash::frmSplash(SplashTiming timing, QWidget* parent) : QWidget(parent), timing_(timing) {
    setObjectName(QStringLiteral("frmSplash"));
    currentInstance() = this;
    // A fixed border, no minimise or maximise button, no taskbar entry; the Close box ends the program.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Veltrane"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    buildControls();
    connectHandlers();
    Timer2->start();
}

// Clears the registration only while it still points here, so destroying an older window after a
// newer one exists leaves the newer one registered.
frmSplash::~frmSplash() {
    if (currentInstance() == this) {
        currentInstance() = nullptr;
    }
}

frmSplash* frmSplash::instance() { return currentInstance(); }

// The start panel and all four notice frames share grid cell 0,0, so they stack; every frame
// starts hidden, leaving the start panel visible. The frames must be built before the loop reads
// their pointers. Both timers take the same interval from timing_.tick.
void frmSplash::buildControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The notice frames lie over the start panel; the one shown covers it.
    grid->addWidget(buildStartPanel(), 0, 0);
    buildCANotice();
    buildRAZNotice();
    buildWVNotice();
    buildMDNotice();
    for (QGroupBox* frame : {fraCANotice, fraRAZNotice, fraWVNotice, fraMDNotice}) {
        frame->setAutoFillBackground(true);
        frame->hide();
        grid->addWidget(frame, 0, 0);
    }
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(timing_.tick);
    Timer2 = named(new QTimer(this), QStringLiteral("Timer2"));
    Timer2->setInterval(timing_.tick);
}

// The edition-specific title, subtitle and picture start hidden, as does the progress strip picPB.
QWidget* frmSplash::buildStartPanel() {
    auto* panel = named(new QWidget(this), QStringLiteral("picStart"));
    lblWelcome = label(panel, QStringLiteral("lblWelcome"), QStringLiteral("Welcome"), 26, true);
    lblTitleVIZO = label(panel, QStringLiteral("lblTitleVIZO"),
                         QStringLiteral("Veltrane - VIZO Tenant Demographic Report"), 16, true);
    lblTitleRAZ = label(panel, QStringLiteral("lblTitleRAZ"), QStringLiteral("Veltrane - RAZ Tenant Data Collection"),
                        16, true);
    lblVIZO = label(panel, QStringLiteral("lblVIZO"),
                    QStringLiteral("RUDARUVURO  RUD  ADOZUZ  IVOZIRUVID  ERAVIZUVI"), 10, true);
    imgVIZO = picture(panel, QStringLiteral("imgVIZO"), QStringLiteral("VIZO"), QColor(0x00, 0x55, 0x2B));
    Image2 = picture(panel, QStringLiteral("Image2"), QStringLiteral("Veltrane"), kMakerBlue);
    for (QWidget* editionOnly : {static_cast<QWidget*>(lblTitleVIZO), static_cast<QWidget*>(lblTitleRAZ),
                                 static_cast<QWidget*>(lblVIZO), static_cast<QWidget*>(imgVIZO)}) {
        editionOnly->hide();
    }
    lblVersion = label(panel, QStringLiteral("lblVersion"), QStringLiteral("Version: "), 10);
    lblNotice = label(panel, QStringLiteral("lblNotice"),
                      QStringLiteral("Checking for updates. One moment please . . ."), 12, true);
    picPB = named(new QWidget(panel), QStringLiteral("picPB"));
    pb = named(new QProgressBar(picPB), QStringLiteral("pb"));
    pb->setTextVisible(false);
    lblPercent = label(picPB, QStringLiteral("lblPercent"), QStringLiteral("0 %"));
    // Reserves a fixed width for the percentage text beside the bar.
    lblPercent->setMinimumWidth(px(900));
    auto* progress = new QHBoxLayout(picPB);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addWidget(pb, 1);
    progress->addWidget(lblPercent);
    picPB->setFixedWidth(px(6000));
    picPB->hide();
    lblMinorVersion = label(panel, QStringLiteral("lblMinorVersion"), QString(), 7);
    lblMinorVersion->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(imgVIZO);
    pictures->addWidget(Image2);
    pictures->addStretch();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(px(240), px(240), px(240), px(120));
    column->addWidget(lblWelcome);
    column->addWidget(lblTitleVIZO);
    column->addWidget(lblTitleRAZ);
    column->addWidget(lblVIZO);
    column->addStretch();
    column->addLayout(pictures);
    column->addSpacing(px(240));
    column->addWidget(lblVersion);
    column->addStretch();
    column->addWidget(lblNotice);
    column->addWidget(picPB, 0, Qt::AlignHCenter);
    column->addSpacing(px(240));
    column->addWidget(lblMinorVersion);
    return panel;
}

// Must run after buildControls, because it connects widgets the build functions created. Each
// lambda captures its index, so one handler serves every control of an array: check boxes 0 and 1,
// close buttons 0, 2 and 3, and the other close buttons 0, 1 and 2. The transfer callback ignores
// its int argument.
void frmSplash::connectHandlers() {
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    ftpControl.OnTransfer = [this](int) { ftpControl_OnTransfer(); };
    for (int index : {0, 1}) {
        connect(chkDoNotShowAgain[index], &QCheckBox::clicked, this, [this, index] { chkDoNotShowAgain_Click(index); });
    }
    for (int index : {0, 2, 3}) {
        connect(cmdCloseNotice[index], &QPushButton::clicked, this, [this, index] { cmdCloseNotice_Click(index); });
    }
    for (int index : {0, 1, 2}) {
        connect(cmdWVCloseNotice[index], &QPushButton::clicked, this, [this, index] { cmdWVCloseNotice_Click(index); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Label8 and Label9 get their clicks through eventFilter.
    Label8->installEventFilter(this);
    Label9->installEventFilter(this);
}

// A mouse-button release on either label counts as its click. Returning true stops the label from
// handling the release itself; every other event goes to the base class.
bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label8 || watched == Label9)) {
        watched == Label8 ? Label8_Click() : Label9_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// spontaneous() is false for a close() called from code, so closes the program starts itself pass
// through, as do closes made while handingOver_ or ending_ is set.
void frmSplash::closeEvent(QCloseEvent* event) {
    // Unloaded by the program itself (the hand-over, the end of the program): nothing more to do.
    if (!event->spontaneous() || handingOver_ || ending_) {
        event->accept();
        return;
    }
    // The user's Close ends the program; the window goes with it.
    event->ignore();
    Form_QueryUnload(0);
}
