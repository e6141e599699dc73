/*
 * The constructor builds the controls, then Form_Load sets the edition, sizes and centres the
 * window, and starts Timer1. Each tick looks at the run lock the main program holds. Once the lock
 * is free, or the wait has run out, the timer stops and one of two paths runs: the installation,
 * or the "did not close" message. Both paths end in endProgram, which sets ending_ so that
 * closeEvent lets the window close.
 */
#include "updaterprogram/frmMainWatcher.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/makerlogo_qt.h"
#include "common/updatepackage.h"
#include "errortrap/modZizeVedi.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/runlock.h"
#include "updaterprogram/updateinstall_texts.h"
#include "updaterprogram/updateredition.h"
#include "updaterprogram/updaterfinish.h"

using formbuild::named;
using formbuild::px;

namespace {

// The three greeting words share this bold Arial look. kMakerBlue is set as the WindowText colour
// of the label's own palette.
QLabel* momentLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = named(new QLabel(text, parent), name);
    label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kMakerBlue);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmMainWatcher::frmMainWatcher(WatcherTiming timing, QWidget* parent) : QWidget(parent), timing_(timing) {
    setObjectName(QStringLiteral("frmMainWatcher"));
    // A fixed border with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Both the Window and Base roles are white. Auto-fill makes the form paint its Window colour
    // behind the children.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Controls come first because Form_Load writes to List1 and starts Timer1.
    buildControls();
    Form_Load();
}

void frmMainWatcher::buildControls() {
    Frame1 = named(new QFrame(this), QStringLiteral("Frame1"));
    Picture1 = named(new QLabel(Frame1), QStringLiteral("Picture1"));
    Picture1->setFixedSize(px(2475), px(1815));
    Picture1->setPixmap(gMakerLogo(Picture1->size()));
    Label1 = momentLabel(QStringLiteral("One"), QStringLiteral("Label1"), Frame1);
    Label3 = momentLabel(QStringLiteral("Moment"), QStringLiteral("Label3"), Frame1);
    Label2 = momentLabel(QStringLiteral("Please . . ."), QStringLiteral("Label2"), Frame1);
    List1 = named(new QListWidget(Frame1), QStringLiteral("List1"));
    List1->setFixedSize(px(4275), px(4350));
    List1->setFocusPolicy(Qt::NoFocus);

    auto* labels = new QVBoxLayout;
    labels->addStretch();
    labels->addWidget(Label1);
    labels->addWidget(Label3);
    labels->addWidget(Label2);
    labels->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Picture1);
    top->addSpacing(px(240));
    // Stretch factor 1 gives the labels whatever width the logo and spacing leave.
    top->addLayout(labels, 1);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addLayout(top);
    frame->addWidget(List1, 0, Qt::AlignHCenter);
    frame->addStretch();
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(Frame1);

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    // The timer is only configured here; Form_Load starts it.
    Timer1->setInterval(timing_.tick);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmMainWatcher::Form_Load() {
    FS_TRAP("frmMainWatcher", "Function Form_Load");
    try {
        gSetUpdaterEdition();
        setWindowTitle(QStringLiteral("Veltrane Software Updater (v %1)").arg(kUpdaterVersion));
        setFixedSize(px(5370), px(7350));
        // screen() can be null, and the window then keeps its default position. Otherwise the
        // window's centre is moved onto the centre of the available area.
        if (const QScreen* shown = screen()) {
            move(shown->availableGeometry().center() - rect().center());
        }
        List1->addItem(updatertext::kFirstLine);
    } catch (...) {
        // The window opens with what was set until then.
    }
    // This is outside the try, so a failure in Form_Load still lets the ticks run and the run
    // reach its end.
    Timer1->start();
}

// The main program ends itself after starting the Updater; nothing is replaced while it runs.
void frmMainWatcher::Timer1_Timer() {
    // The busy cursor begins on the first tick and is held until endProgram resets it.
    if (!busy_) {
        busy_.emplace();
    }
    ++tickCount_;
    // working_ is never cleared, so any tick after the decision returns at once and neither path
    // runs twice.
    if (working_) {
        return;
    }
    // With the defaults (1000 ms, 30 ticks), a lock still held on the 30th tick fails the test 30
    // < 30. The Updater then gives up about thirty seconds after it started.
    const bool running = runlock::isHeld(paths::join(paths::programFolder(), kRunningLockFile));
    if (running && tickCount_ < timing_.waitTicks) {
        return;
    }
    working_ = true;
    Timer1->stop();
    // running can only be true here once waitTicks has been reached.
    if (running) {
        mainProgramDidNotEnd();
    } else {
        mExtractCopyFiles();
    }
}

void frmMainWatcher::mExtractCopyFiles() {
    // Each progress line of the installation is appended to List1.
    UpdateInstallation installation([this](const QString& line) { List1->addItem(line); }, timing_.pauses);
    installation.mExtractCopyFiles();
    endProgram();
}

void frmMainWatcher::mainProgramDidNotEnd() {
    ui::msgBox(updatertext::kStillRunning, ui::vbExclamation, updatertext::kUpdateFailedTitle);
    // Passes true as the failure flag, as UpdateInstallation::finish does for a failed run.
    gFinishUpdaterRun(true, timing_.pauses.beforeRestart);
    endProgram();
}

void frmMainWatcher::endProgram() {
    // ending_ must be set before close(), or closeEvent would ignore the close.
    ending_ = true;
    busy_.reset();
    close();
    QCoreApplication::quit();
}

// The user's Close (title bar, window menu, Alt+F4) does nothing: the run must reach its end.
void frmMainWatcher::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
    } else {
        event->ignore();
    }
}
