/*
 * Prepares the open report file for sending and hands it to the send window. gSendReportPackage
 * checks the first property's name, names the package, sets the gTransfer globals, makes a dated
 * copy and tries to zip it, then shows the send window modally. PackageCleanUp removes the working
 * files on return, judged by gTransferOK at that moment.
 */
#include "filetransfer/transferpackage_qt.h"

#include <QDir>
#include <QPlainTextEdit>

#include "common/globals.h"
#include "common/machineinfo_qt.h"
#include "common/settings.h"
#include "filetransfer/frmFTP.h"
#include "filetransfer/homepagehooks.h"
#include "filetransfer/sendpackage.h"
#include "filetransfer/transferlog.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// The working files go, however the send window ended.
struct PackageCleanUp {
    // Held by reference, so the package must be declared before the guard and outlive its
    // destructor.
    const sendpackage::Package& package;
    // gTransferOK is read at destruction, so it reflects the send window's outcome; the clean-up
    // also runs if an exception leaves the function.
    ~PackageCleanUp() { sendpackage::cleanUp(package, gTransferOK); }
};

void tellProcessingFailed(const QString& reason) {
    QString text =
        QStringLiteral("A File Copying error occurred (line 140). File submission to Veltrane was not sucessfull.") +
        QStringLiteral("\r\n\r\n") +
        QStringLiteral(
            "Probable cause is either a user rights issue(Vista/Windows 7)from trying to copy a "
            "file during this process or invalid characters in the property name such as /  \\  "
            "> or < . Remove any invalid characters that are present in the report file name and "
            "try again.");
    // A reason, such as the name refusal, is added after a blank line only when one is given.
    if (!reason.isEmpty()) {
        text += QStringLiteral("\r\n\r\n") + reason;
    }
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Processing Failed"));
}

void tellCompressionFailed() {
    ui::msgBox(QStringLiteral("A 'File Compression Before Transfer' error occurred. ") + QStringLiteral("\r\n\r\n") +
                   QStringLiteral("The file will still be sent but the transfer speed will be slow. Total transfer "
                                  "time should still only be a minute or two.") +
                   QStringLiteral("\r\n\r\n") +
                   QStringLiteral("If the problem persists please contact Veltrane support at the numbers found in the "
                                  "Help\\About menu at the top of the Home Page."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File Compression Failed"));
}

void showSendWindow(const QString& reportExt) {
    const transfer::HomePageHooks& hooks = transfer::homePageHooks();
    frmFTP window(hooks.owner ? hooks.owner() : nullptr);
    // The box shows the report name with the report's extension, even when the zip is what gets
    // sent.
    window.txtFileToSend->setPlainText(gTransferFileName + reportExt);
    ui::showModal(window);
}

}  // namespace

void gSendReportPackage(db::Database& report) {
    // The answer of an earlier send must not count for this one.
    gTransferOK = false;
    db::Recordset properties =
        report.openRecordset(QStringLiteral("SELECT [PropName] FROM [Property] ORDER BY [PropName]"));
    // With no property rows the first name is empty; otherwise the package is named after the
    // first property in name order.
    const QString firstName = properties.eof() ? QString() : properties.field(QStringLiteral("PropName")).toString();
    const bool oneProperty = properties.recordCount() == 1;
    properties.close();
    if (const std::optional<QString> refused = sendpackage::nameRefusal(firstName)) {
        tellProcessingFailed(QStringLiteral("For the Property '") + firstName + QStringLiteral("': ") + *refused);
        return;
    }
    const QDateTime now = appclock::now();
    const QString name =
        sendpackage::packageName(firstName, gState, oneProperty, now, !sendpackage::waitingXMLFiles().empty());
    QDir().mkpath(paths::fromPath(sendpackage::uploadedFolder()));
    const sendpackage::Package package = sendpackage::plan(name, gIsMonitor, now.date());
    gTransferFolder = name;
    gTransferLocalFile = paths::fromPath(package.datedCopy);
    gTransferFileName = gReadIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), settingsPath(kSettingsIni));
    sendpackage::writeMachineRow(gReadMachineInformation());
    sendpackage::copySystemLog(package.systemInformation);
    // A failed dated copy returns before the clean-up guard exists, so cleanUp is not called for
    // it.
    if (!sendpackage::makeDatedCopy(paths::toPath(gDBFullPath), package)) {
        tellProcessingFailed({});
        return;
    }
    PackageCleanUp cleanUp{package};
    const bool zipped = sendpackage::zipPackage(package);
    ui::doEvents();
    if (zipped) {
        // gTransferLocalFile moves from the dated copy to the zip only when zipping worked.
        gTransferLocalFile = paths::fromPath(package.zipFile);
        gTransferExt = QStringLiteral(".zip");
    } else {
        tellCompressionFailed();
        gTransferExt = package.reportExt;
    }
    showSendWindow(package.reportExt);
    // The compression note is written only after the send window has closed.
    if (!zipped) {
        db::Database log = transferlog::openTransferLog();
        transferlog::addCompressionFailureRow(log, {gTransferFileName, gTransferFolder, gTransferExt, gIsMonitor});
    }
    // The file last named in gTransferLocalFile, either the zip or the dated copy, is archived
    // before the guard's clean-up runs at return.
    if (gTransferOK) {
        sendpackage::archiveSentFile(paths::toPath(gTransferLocalFile));
    }
}
