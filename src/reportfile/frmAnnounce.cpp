#include "reportfile/frmAnnounce.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/globals.h"
#include "platform/ui.h"
#include "reportfile/upgrade3.h"
#include "reportfile/upgrade3_0.h"
#include "reportfile/upgrade4.h"
#include "reportfile/upgrade4_1.h"

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kCaption = QStringLiteral("Veltrane Status Report File Maintenance");

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int pointSize) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSizeF(pointSize);
        label->setFont(font);
    }
    return label;
}

}  // namespace

frmAnnounce::frmAnnounce(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAnnounce"));
    // Fixed border and no title-bar buttons: the window closes only when its task is done.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    buildControls();
    Form_Load();
}

void frmAnnounce::buildControls() {
    lblTask = makeLabel(this, "lblTask", QStringLiteral("File maintenance is being performed"), 13);
    Label2 = makeLabel(this, "Label2", QStringLiteral(" One Moment Please ..."), 13);
    lblStatusBar = makeLabel(this, "lblStatusBar", QString(), 0);
    lblStatusBar->setFrameShape(QFrame::Box);
    lblStatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatusBar->setStyleSheet(QStringLiteral("color: #0000C0;"));
    lblEventCount = makeLabel(this, "lblEventCount", QString(), 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTask);
    layout->addWidget(Label2);
    layout->addWidget(lblStatusBar);
    layout->addWidget(lblEventCount);
}

void frmAnnounce::Form_Load() {
    const QString shownFile = gFileName.isEmpty() ? QStringLiteral("No RAZ File Loaded") : gFileName;
    setWindowTitle(kCaption + QStringLiteral(" - ") + shownFile);
    if (gAnnounceMode == QLatin1String("Update_DB") || gAnnounceMode == QLatin1String("HUDLocateMissing_ALL_Data")) {
        setFixedSize(5775 / kTwipsPerPixel, 2475 / kTwipsPerPixel);
    }
}

void frmAnnounce::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!taskStarted_) {
        taskStarted_ = true;
        // Start the task once the window is on screen, as its activation would.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

void frmAnnounce::Form_Activate() {
    if (gAnnounceMode == QLatin1String("Update_DB")) {
        m_Busy = true;
        mDoWhichDBUpgrade();
        m_Busy = false;
    } else {
        // The HUD verification, HUD-warning and XML-import tasks are not built yet: the window
        // closes at once so that its caller goes on, rather than leaving the user before a
        // window that never finishes.
        unloadDialog();
    }
    ui::resetCursor();
}

void frmAnnounce::mDoWhichDBUpgrade() {
    if (gDBVersion == QLatin1String("3.5.0")) {
        mUpdateDB_3_0(gUpgradeDBPath, gUpgradeFileName, gDBVersion);
    } else if (gDBVersion == QLatin1String("3.5.1") || gDBVersion == QLatin1String("3.5.2") ||
               gDBVersion == QLatin1String("3.5.3")) {
        mUpdateDB_3(gUpgradeDBPath, gUpgradeFileName, gDBVersion);
    } else if (gDBVersion == QLatin1String("4.0.0")) {
        mUpdateDB_4(gUpgradeDBPath, gUpgradeFileName, gDBVersion);
    } else if (gDBVersion == QLatin1String("4.1.1")) {
        mUpdateDB_4_1(gUpgradeDBPath, gUpgradeFileName, gDBVersion);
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
    if (Form_QueryUnload()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmAnnounce::reject() {
    if (!Form_QueryUnload()) {
        QDialog::reject();
    }
}

void frmAnnounce::done(int result) {
    if (!Form_QueryUnload()) {
        QDialog::done(result);
    }
}
