// The maintenance dialog's lifecycle: the task of each showing, the close guard and the progress
// of the job tasks.
#include "reportfile/frmAnnounce.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"
#include "reportfile/upgrade3.h"
#include "reportfile/upgrade3_0.h"
#include "reportfile/upgrade4.h"
#include "reportfile/upgrade4_1.h"
#include "reportfile/upgrademessages.h"
#include "verification/hudverification.h"

namespace {

// The progress bar: a row of filled squares that starts again after 35.
constexpr int kBarLength = 35;
const QChar kSquare(0x25A0);
const QChar kSmile(0x263A);  // a unit or building passed by a walk

// Pending window events run at most this often during a job, so repainting costs little.
constexpr qint64 kEventsInterval = 40;

const QString kUpdateTask = QStringLiteral("Update_DB");
const QString kHudTask = QStringLiteral("HUDLocateMissing_ALL_Data");

// Clears the busy flag however the job ends.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

frmAnnounce::frmAnnounce(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAnnounce"));
    // Fixed border and no title-bar buttons: the window closes when its task is done or answered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Veltrane Status Report File Maintenance"));
    buildControls();
    Form_Load();
}

// Each task takes its size and look before the window shows, so that it opens centred with the
// size it keeps.
void frmAnnounce::Form_Load() {
    cmdYesNo[2]->setEnabled(true);
    if (gAnnounceMode == kUpdateTask || gAnnounceMode == kHudTask) {
        fitSize(5775, 2475);
    } else if (gAnnounceMode == QLatin1String("XMLImport")) {
        showQuestion(fraXMLImport, QStringLiteral("XML Tenant Data Import Options"), 6300, 4000);
    } else if (gAnnounceMode == QLatin1String("HUDWarning")) {
        showQuestion(fraHUDWarning, QStringLiteral("Missing HUD Requested Information"), 5805, 2190);
    }
    QFont font = cmdYesNo[2]->font();
    font.setStrikeOut(gFileName.isEmpty());
    cmdYesNo[2]->setFont(font);
    cmdYesNo[2]->setEnabled(!gFileName.isEmpty());
}

// The designed size, taller only where this system's fonts need more room for the wrapped texts.
void frmAnnounce::fitSize(int widthTwips, int heightTwips) {
    const int width = formbuild::px(widthTwips);
    layout()->activate();
    const int needed =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalMinimumSize().height();
    setFixedSize(width, std::max(formbuild::px(heightTwips), needed));
}

void frmAnnounce::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!taskStarted_) {
        taskStarted_ = true;
        // The task starts once the window is on screen, and only once: a window that becomes active
        // again (after a message box over a running job) does not start it a second time.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

void frmAnnounce::Form_Activate() {
    FS_TRAP("frmAnnounce", "Sub Form_Activate");
    try {
        runTask();
    } catch (const AppError& e) {
        if (e.number != err::SilentExit) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    // A job that stopped on an error leaves nothing to wait for: the window must not stay open
    // without a button.
    if (gAnnounceMode == kUpdateTask || gAnnounceMode == kHudTask) {
        m_Busy = false;
        unloadDialog();
    }
}

void frmAnnounce::runTask() {
    if (gAnnounceMode == kHudTask) {
        if (!gDBFullPath.isEmpty()) {
            mHUDLocateMissing_ALL_Data(*this);
        }
        unloadDialog();
    } else if (gAnnounceMode == kUpdateTask) {
        const BusyFlag busy(m_Busy);
        mDoWhichDBUpgrade();
    }
    // The two questions were laid out by the load step; they wait for an answer.
}

void frmAnnounce::showQuestion(QFrame* frame, const QString& title, int widthTwips, int heightTwips) {
    setWindowTitle(title);
    pageJob->hide();
    frame->show();
    fitSize(widthTwips, heightTwips);
}

void frmAnnounce::mDoWhichDBUpgrade() {
    if (gDBVersion == QLatin1String("3.5.0")) {
        mUpdateDB_3_0(gUpgradeDBPath, gUpgradeFileName, gDBVersion, *this);
    } else if (gDBVersion == QLatin1String("3.5.1") || gDBVersion == QLatin1String("3.5.2") ||
               gDBVersion == QLatin1String("3.5.3")) {
        mUpdateDB_3(gUpgradeDBPath, gUpgradeFileName, gDBVersion, *this);
    } else if (gDBVersion == QLatin1String("4.0.0")) {
        mUpdateDB_4(gUpgradeDBPath, gUpgradeFileName, gDBVersion, *this);
    } else if (gDBVersion == QLatin1String("4.1.1")) {
        mUpdateDB_4_1(gUpgradeDBPath, gUpgradeFileName, gDBVersion, *this);
    }
    m_Busy = false;
    unloadDialog();
}

void frmAnnounce::unloadDialog() {
    if (isVisible()) {
        accept();
    }
}

void frmAnnounce::closeEvent(QCloseEvent* event) {
    // The window has no close button; a close asked of the window system answers like Esc.
    event->ignore();
    reject();
}

void frmAnnounce::reject() {
    if (Form_QueryUnload()) {
        return;
    }
    if (gAnnounceMode == QLatin1String("XMLImport")) {
        cmdYesNo_Click(4);
    }
}

void frmAnnounce::done(int result) {
    if (!Form_QueryUnload()) {
        QDialog::done(result);
    }
}

// ---- progress of the job tasks ------------------------------------------------------------------

void frmAnnounce::setTask(const QString& caption) { lblTask->setText(caption); }

void frmAnnounce::showProgressBar() { lblStatusBar->setVisible(true); }

void frmAnnounce::growBar(QChar mark) {
    QString bar = lblStatusBar->text();
    if (bar.size() >= kBarLength) {
        bar.clear();
    }
    lblStatusBar->setText(bar + mark);
}

void frmAnnounce::advance(qint64 done, qint64 total) {
    growBar(kSquare);
    m_RecordTotal = total;
    lblEventCount->setText(QStringLiteral("%1 of %2 Events Processed...").arg(done).arg(total));
    letEventsRun();
}

void frmAnnounce::advanceHistory(qint64 done, qint64 total) {
    growBar(kSquare);
    lblEventCount->setText(QStringLiteral("%1 of %2 Historical Events Processed...").arg(done).arg(total));
    letEventsRun();
}

void frmAnnounce::addMark() {
    growBar(kSmile);
    letEventsRun();
}

void frmAnnounce::fileSkipped(const QString& file, int reason) {
    ui::msgBox(upgrademsg::skippedFileText(file, reason), ui::vbOKOnly | ui::vbExclamation);
}

void frmAnnounce::letEventsRun() {
    const qint64 now = appclock::milliseconds();
    if (now - lastEventsRun_ >= kEventsInterval) {
        lastEventsRun_ = now;
        ui::doEvents();
    }
}
