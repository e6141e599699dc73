// The send window's configuration panel: the FTP port and transfer mode for the whole program,
// kept in [FTPConfig] Port and Mode of the settings file.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/frmFTP.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// The note's paragraphs; the box wraps them to its width.
const QString kConfigureNote = QStringLiteral(
    "Only change configuration settings if you're system and/or network is having trouble transmitting the report "
    "file to Veltrane otherwise unexpected results may occur.\r\n"
    "\r\n"
    "Problems may occur with your network's firewall setting or any anti-virus software that may be installed on "
    "your computer.\r\n"
    "\r\n"
    "If the problem persists please contact Veltrane support at the numbers found in the Help/About menu at the top "
    "of the main screen.\r\n");

// Writes one key of the [FTPConfig] section into the settings file. Each press of OK calls it
// twice, for Port and then Mode, so the two keys are saved independently.
void writeFTPConfig(const char* key, const QString& value) {
    gWriteIni(QStringLiteral("FTPConfig"), QLatin1String(key), value, settingsPath(kSettingsIni));
}

}  // namespace

// Builds and lays out the panel, then returns its group box; the caller shows it later with
// views_->setCurrentWidget. No port text and no checked option are set here.
QWidget* frmFTP::buildConfigure() {
    fraConfigure =
        named(new QGroupBox(QStringLiteral("Configure File Transfer Protocol"), this), QStringLiteral("fraConfigure"));
    auto* box = new QVBoxLayout(fraConfigure);
    fraActPassMode = named(new QGroupBox(QStringLiteral("Set Transfer Mode (Passive is Default)"), fraConfigure),
                           QStringLiteral("fraActPassMode"));
    auto* modes = new QHBoxLayout(fraActPassMode);
    // Index 0 is Passive and index 1 is Active; cmdConFigOkCancel_Click reads a checked index 0 as
    // passive mode.
    optActPassMode[0] =
        named(new QRadioButton(QStringLiteral("&Passive"), fraActPassMode), indexed("optActPassMode", 0));
    optActPassMode[1] =
        named(new QRadioButton(QStringLiteral("&Active"), fraActPassMode), indexed("optActPassMode", 1));
    modes->addWidget(optActPassMode[0]);
    modes->addWidget(optActPassMode[1]);
    auto* port = new QHBoxLayout;
    txtPort = named(new QLineEdit(fraConfigure), QStringLiteral("txtPort"));
    // Any port a server may listen on, not only the two-digit ones: a configured port of five digits
    // is shown and kept whole.
    txtPort->setMaxLength(5);
    txtPort->setAlignment(Qt::AlignCenter);
    txtPort->setFixedWidth(px(900));
    // Digits only, typed or pasted.
    txtPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), txtPort));
    port->addWidget(new QLabel(QStringLiteral("Port:"), fraConfigure));
    port->addWidget(txtPort);
    // This is only a label; nothing here fills in or enforces either value.
    port->addWidget(new QLabel(QStringLiteral("Default = 21, 89"), fraConfigure));
    port->addStretch();
    Text1 = named(new QPlainTextEdit(kConfigureNote, fraConfigure), QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    auto* okCancel = new QHBoxLayout;
    okCancel->addStretch();
    cmdConFigOkCancel[0] = named(new QPushButton(QStringLiteral("OK"), fraConfigure), indexed("cmdConFigOkCancel", 0));
    cmdConFigOkCancel[1] =
        named(new QPushButton(QStringLiteral("&Cancel"), fraConfigure), indexed("cmdConFigOkCancel", 1));
    // With auto-default off, focusing a button does not make it the default. The default is set
    // explicitly: OK by cmdConfigure_Click and cmdDone by closeConfigurePanel.
    for (QPushButton* button : cmdConFigOkCancel) {
        button->setAutoDefault(false);
        okCancel->addWidget(button);
    }
    box->addWidget(fraActPassMode);
    box->addLayout(port);
    // The stretch factor of 1 gives the note all the spare height.
    box->addWidget(Text1, 1);
    box->addLayout(okCancel);
    return fraConfigure;
}

void frmFTP::cmdConfigure_Click() {
    FS_TRAP("frmFTP", "Sub cmdConfigure_Click");
    // Any answer but OK leaves the panel hidden and changes nothing.
    if (ui::msgBox(QStringLiteral("Only change configuration settings if you're system and/or network is having "
                                  "trouble transmitting the report file to Veltrane") +
                       QStringLiteral(" otherwise unexpected results may occur."),
                   ui::vbOKCancel | ui::vbExclamation, QStringLiteral("Warning")) != ui::vbOK) {
        return;
    }
    views_->setCurrentWidget(fraConfigure);
    pb->hide();
    // Sending, cancelling and help stay disabled while the panel is open; closeConfigurePanel
    // turns each of them back on.
    setSendButtonsEnabled(false);
    cmdCancelTransfer->setEnabled(false);
    cmdHelp[1]->setEnabled(false);
    cmdDone->setDefault(false);
    cmdConFigOkCancel[0]->setDefault(true);
}

void frmFTP::cmdConFigOkCancel_Click(int index) {
    FS_TRAP("frmFTP", "Sub cmdConFigOkCancel_Click");
    // Index 0 is OK: it checks the port, then saves port and mode to the settings file, the
    // globals and ftpControl.settings, so the next connection uses them.
    if (index == 0) {
        // Start-up reads the port back: only a port it can use is kept.
        const int port = txtPort->text().toInt();
        if (port <= 0 || port > 65535) {
            ui::msgBox(QStringLiteral("Please enter the port number of the connection (for example 21)."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid Port"));
            txtPort->setFocus();
            // The panel stays open with the cursor in the port box so the user can correct it.
            return;
        }
        writeFTPConfig("Port", txtPort->text());
        gFTPPort = port;
        ftpControl.settings.Port = port;
        const bool passive = optActPassMode[0]->isChecked();
        // The settings file stores the mode as "1" for passive and "0" for active. ConfiguredMode
        // holds the word that Cancel compares against.
        writeFTPConfig("Mode", passive ? QStringLiteral("1") : QStringLiteral("0"));
        ConfiguredMode = passive ? QStringLiteral("Passive") : QStringLiteral("Active");
        gFTPMode = passive ? 1 : 0;
        ftpControl.settings.Passive = gFTPMode != 0;
    } else if (ConfiguredMode == QLatin1String("Passive")) {
        optActPassMode[0]->setChecked(true);
    } else if (ConfiguredMode == QLatin1String("Active")) {
        optActPassMode[1]->setChecked(true);
    } else {
        // A mode setting that was neither: neither option, as at load.
        for (QRadioButton* option : optActPassMode) {
            // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is
            // switched off around setChecked(false).
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    closeConfigurePanel();
}

// Undoes cmdConfigure_Click step for step: it shows fraFileInfo again, re-enables the controls,
// hands the default back to cmdDone and shows the progress bar.
void frmFTP::closeConfigurePanel() {
    views_->setCurrentWidget(fraFileInfo);
    setSendButtonsEnabled(true);
    cmdCancelTransfer->setEnabled(true);
    cmdHelp[1]->setEnabled(true);
    cmdConFigOkCancel[0]->setDefault(false);
    cmdDone->setDefault(true);
    pb->show();
}
