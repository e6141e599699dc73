// The administration console: its switches, the error log, the HUD re-check, the FTP port and
// the hidden copies of the paths.
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <filesystem>

#include "common/global_paths.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/adminconsole.h"
#include "support/frmAbout.h"
#include "support/supportlinks.h"

using adminconsole::Switch;

namespace {

// The error log the trap writes (ErrCfg.ini names it), "AppErr.log" of the program folder when none.
std::filesystem::path trapLogFile() {
    fsSTART();
    std::filesystem::path file = modZizeVedi::state().settings.fsLogFile;
    return file.empty() ? paths::programFolder() / "AppErr.log" : file;
}

}  // namespace

void frmAbout::lblVersion_DblClick() {
    if (fraAdminConsole->isHidden()) {
        placeOverlays();
        fraAdminConsole->show();
        fraAdminConsole->raise();
    } else {
        fraAdminConsole->hide();
    }
}

void frmAbout::optErrLogs_Click(int index) {
    if (!mLoading) {
        adminconsole::writeOption(Switch::ErrLogs, index);
    }
}

void frmAbout::optIsMonitor_Click(int index) {
    if (mLoading || (index != 0 && index != 1)) {
        return;
    }
    adminconsole::writeOption(Switch::IsMonitor, index);
    gIsMonitor = index == 0;
}

// Either choice turns HUD auto-verify on; the choice decides whether the home page offers the menu
// command that turns it off again. Close then re-marks the missing HUD data.
void frmAbout::optSetHUDVerify_Click(int index) {
    if (mLoading || (index != 0 && index != 1)) {
        return;
    }
    mHUDMenuChanged = true;
    gVerifyHUD = QStringLiteral("ON");
    adminconsole::writeOption(Switch::SetHUDVerify, index);
    if (homePage_.hudSwitchesChanged) {
        homePage_.hudSwitchesChanged();
    }
}

void frmAbout::optTurnOffUpdate_Click(int index) { adminconsole::writeOption(Switch::TurnOffUpdate, index); }

void frmAbout::optVersion_Click(int index) { adminconsole::writeOption(Switch::Version, index); }

void frmAbout::optIncAvgMessage_Click(int index) { adminconsole::writeOption(Switch::IncAvgMessage, index); }

void frmAbout::cmdOpenAppErrLog_Click() {
    const std::filesystem::path log = trapLogFile();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(log, ec)) {
        ui::msgBox(QStringLiteral("There is no error log '") + paths::fromPath(log) +
                       QStringLiteral("' yet: no error has been written to it."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("No Error Log"));
        return;
    }
    if (!ui::shellOpen(paths::fromPath(log))) {
        ui::msgBox(QStringLiteral("The error log '") + paths::fromPath(log) + QStringLiteral("' could not be opened."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Error Log Not Opened"));
    }
}

void frmAbout::cmdCallgHUDLocateMissingALL_Data_Click() { runHUDRecheck(); }

// A port the connection cannot use is refused before anything is written.
void frmAbout::cmdReset_FTPPort_Click() {
    int port = 0;
    switch (adminconsole::checkPort(txtFTP_Port->text(), port)) {
        case adminconsole::PortCheck::Empty:
            ui::msgBox(QStringLiteral("Enter a port number"), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Missing Port Number"));
            return;
        case adminconsole::PortCheck::NotAPort:
            ui::msgBox(QStringLiteral("'") + txtFTP_Port->text() +
                           QStringLiteral("' is not a port number. Enter a whole number from 1 to 65535."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid Port Number"));
            return;
        case adminconsole::PortCheck::Port:
            break;
    }
    adminconsole::storePort(port);
    gFTPPort = port;
}

void frmAbout::txtAppPath_DblClick() { copyToClipboard(gChkBackSlash(txtAppPath->toPlainText())); }

void frmAbout::txtFileNameUsed_DblClick() {
    copyToClipboard(supportlinks::reportFileFolderWithSeparator(txtFileNameUsed->toPlainText()));
}
