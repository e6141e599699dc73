#include "support/frmAbout.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/announce_hook.h"
#include "common/global_system.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/updatecheck_hook.h"
#include "errortrap/modZizeVedi.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/adminconsole.h"
#include "support/supportlinks.h"

using formbuild::px;

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

void frmAbout::Form_Load() {
    FS_TRAP("frmAbout", "Sub Form_Load");
    mLoading = true;
    try {
        txtFTP_Port->setText(QString::number(gFTPPort));
        lblVersion->setText(QStringLiteral("Version ") + gProgramVersion());
        txtFileNameUsed->setPlainText(gDBFullPath);
        txtAppPath->setPlainText(paths::fromPath(paths::programFolder()));
        setEditionTexts();
        chooseSwitchesFromSettings();
    } catch (...) {
        fsTrap.error();
    }
    fitPanels();
    mLoading = false;
}

// Large enough for the console and the agency panel, which lie over the column, and never smaller
// than the window was designed.
void frmAbout::fitPanels() {
    column_->setMinimumWidth(std::max(fraAdminConsole->sizeHint().width(), fraVIZO->sizeHint().width()));
    setFixedSize(sizeHint().expandedTo(QSize(px(8745), px(8100))));
    layout()->activate();
    placeOverlays();
    const int shortfall = fraAdminConsole->sizeHint().height() - fraAdminConsole->height();
    if (shortfall > 0) {
        setFixedSize(width(), height() + shortfall);
        layout()->activate();
        placeOverlays();
    }
}

void frmAbout::setEditionTexts() {
    setWindowTitle(gCAMode ? QStringLiteral("About the Veltrane Report")
                           : QStringLiteral("About the Veltrane RAZ Data Collector"));
    lblTitle->setText(gCAMode ? QStringLiteral("Veltrane - CTCAC Tenant Demographic Report")
                              : QStringLiteral("Veltrane RAZ Data Collector"));
    const QString address = supportlinks::helpDeskAddress(gCAMode);
    txteMailTo->setText(address);
    lblMailTo->setText(address);
    lblVeltraneURL->setText(supportlinks::makerWebSite(gCAMode));
    lblLogMeIn->setText(supportlinks::remoteSupportPage());
    cmdVIZOForms[0]->setVisible(gCAMode);
    lblVIZO_Home->setText(supportlinks::agencyPage(supportlinks::AgencyPage::Home));
    lblVIZO_Compliance->setText(supportlinks::agencyPage(supportlinks::AgencyPage::Compliance));
    lblVIZO_TIC->setText(supportlinks::agencyPage(supportlinks::AgencyPage::TICForm));
    lblVIZO_THIF->setText(supportlinks::agencyPage(supportlinks::AgencyPage::THIFForm));
    for (auto& [index, label] : lblVIZO_MailTo) {
        label->setText(supportlinks::agencyContact(index));
    }
}

// Choosing an option here is a click on it: the handlers of the switches that only record a choice
// ignore it while the window loads; the others write what they show back, which settles their keys.
void frmAbout::chooseSwitchesFromSettings() {
    cmdImportBedRommData->setVisible(gReadIni(QStringLiteral("Misc"), QStringLiteral("ShowExcelImport"),
                                              settingsPath(kSettingsIni)) == QLatin1String("True"));
    const std::pair<std::array<QRadioButton*, 2>*, void (frmAbout::*)(int)> switches[] = {
        {&optErrLogs, &frmAbout::optErrLogs_Click},           {&optIsMonitor, &frmAbout::optIsMonitor_Click},
        {&optSetHUDVerify, &frmAbout::optSetHUDVerify_Click}, {&optTurnOffUpdate, &frmAbout::optTurnOffUpdate_Click},
        {&optVersion, &frmAbout::optVersion_Click},           {&optIncAvgMessage, &frmAbout::optIncAvgMessage_Click},
    };
    int which = 0;
    for (const auto& [options, handler] : switches) {
        const int option = adminconsole::optionFromSettings(adminconsole::kSwitches[which++]);
        if (option >= 0) {
            (*options)[option]->setChecked(true);
            (this->*handler)(option);
        }
    }
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverlays();
    if (!activated_) {
        activated_ = true;
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

// The mode acts once: it is cleared before it acts, so a later activation does nothing.
void frmAbout::Form_Activate() {
    FS_TRAP("frmAbout", "Sub Form_Activate");
    try {
        if (gShowMode == QLatin1String("Updates")) {
            gShowMode.clear();
            cmdUpdates_Click(0);
            return;
        }
        if (gShowMode == QLatin1String("VIZOInfo")) {
            gShowMode.clear();
            cmdVIZOForms_Click(0);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmAbout::cmdVIZOForms_Click(int index) {
    if (index == 0) {
        placeOverlays();
        fraVIZO->show();
        fraVIZO->raise();
        cmdVIZOForms[0]->setEnabled(false);
    } else if (index == 1) {
        fraVIZO->hide();
        cmdVIZOForms[0]->setEnabled(true);
    }
}

// The update check runs in a start-up window of its own once this window is gone.
void frmAbout::cmdUpdates_Click(int /*index*/) {
    done(QDialog::Rejected);
    ui::doEvents();
    gRunUpdateCheck();
}

void frmAbout::cmdOK_Click() {
    FS_TRAP("frmAbout", "Sub cmdOK_Click");
    try {
        if (mHUDMenuChanged) {
            runHUDRecheck();
        }
    } catch (...) {
        fsTrap.error();
    }
    done(QDialog::Accepted);
}

void frmAbout::reject() { cmdOK_Click(); }

// Escape belongs to the console's "Cancel Update", which no download here ever enables.
void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The maintenance dialog marks the missing HUD data of the whole report file, and the home page
// shows the new marks.
void frmAbout::runHUDRecheck() {
    gHUDCheckRun = false;
    gAnnounceMode = QStringLiteral("HUDLocateMissing_ALL_Data");
    gShowAnnounce();
    if (homePage_.refreshGrids) {
        homePage_.refreshGrids();
    }
    gHUDCheckRun = true;
}
